#pragma once
// Static services every screen leans on: the 640 x 960 design space, the
// language, shared counters, geometry and text helpers, drawing helpers (digit
// numbers, the fade overlay, the button wobble, grey copies), the bridge to the
// game's Java activity and the online parameters.
//
// The ad, reward, share and KTPlay operations declared at the end live in
// their own units.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
class Sprite;
class LayerColor;
}  // namespace engine

class GameInfo {
 public:
  // ---- Start-up and language -------------------------------------------
  /// Design factors, language and text table from the frame size in pixels.
  static void initGameInfo(const engine::Size& frameSize);
  /// Asks the Java side whether the device language is traditional Chinese.
  static bool isChinaFan();
  static bool getIsChina();
  /// The language variant of a picture name ("menuitem0" -> "menuitem0_e.png").
  static std::string getChangeName(const std::string& base, bool png);

  /// The device language as the desktop runner reports it ("zh-Hans", "zh-Hant"
  /// or "en"); read by initGameInfo in place of the system's language (the
  /// application's language until this is called, or after it is called with
  /// ""). False for any other tag.
  /// On a "zh-Hant" device the desktop's Java stand-in answers "isChinaTwo"
  /// with 1 unless a script already answers it.
  static bool setDeviceLanguageForDesktop(const std::string& tag);
  /// Whether the device language (as set above) is a Chinese one.
  static bool deviceLanguageIsChinese();

  // ---- Design factors ---------------------------------------------------
  static float get_xScale();
  static float get_yScale();
  static float get_minScale();
  static float get_xoffset();
  static float get_yoffset();

  // ---- Shared counters and flags ---------------------------------------
  static int getMyPackage();
  static int getIOSPackage();
  static void setGameTime(int levelsEntered);
  static int getGameTime();
  static void setADStime(int levelStarts);
  static int getADStime();
  static void setVideoPositon(int grant);
  static int getVideoPostion();
  static void iosToAppStore();
  static void setTimeString(const std::string& text);
  static std::string getTimeString();
  static void setSwitch(bool sound, bool music);
  static bool getSwitchSound();
  static bool getSwitchMusic();

  // ---- Geometry helpers -------------------------------------------------
  /// Bearing of `to` seen from `from`, degrees from straight up towards the right.
  static float getAngle(const engine::Vec2& from, const engine::Vec2& to);
  static bool isPointHitRound(const engine::Vec2& p, const engine::Vec2& centre, float r);
  /// Direction from `from` to `to`, degrees anticlockwise from +x, in [0, 360).
  static float off_getAngle(const engine::Vec2& from, const engine::Vec2& to);
  static float off_absAngle(float angle);
  static float off_getAngleX(int angle, int dist);
  static float off_getAngleY(int angle, int dist);
  static engine::Vec2 off_getNextPointForAngle(const engine::Vec2& p, float angle, float dist);
  static engine::Vec2 off_getNextPointForSpeed(const engine::Vec2& p, const engine::Vec2& target,
                                               int speed);
  static bool isPoint_Hit_Rect(const engine::Vec2& p, engine::Sprite* sprite, int mode);

  // ---- Text helpers -----------------------------------------------------
  static std::string readFileName(const std::string& name);
  static void split(const std::string& text, const std::string& separator,
                    std::vector<std::string>& out);
  static int getIntLength(int n);
  static void saveFileName(const std::string& text, const char* name);
  static void getImg_StringPoint(float pictureWidth, engine::Node* label,
                                 const std::vector<float>& values);

  // ---- Drawing helpers --------------------------------------------------
  using SpriteList = engine::RefVector<engine::Sprite>;
  /// Replaces the digits of `old` in `parent` with `value` drawn from the
  /// pictures "<prefix><digit>.png", centred on `pos`.
  static SpriteList addNumberShow(SpriteList old, int value, float spacing,
                                  const std::string& prefix, engine::Node* parent, int z,
                                  const engine::Vec2& pos, float scale, bool anchorBottom);
  /// Creates the scene's fade overlay on `node` at the given opacity.
  static void add_my_Color(engine::Node* node, float opacity);
  /// One frame of the fade; true when the overlay has arrived at 0 or 255.
  static bool myColorRun(engine::Node* node, float dt, int k);
  /// The overlay's current opacity (0..255) and direction (true: darkening).
  static float fadeOverlayOpacity();
  static bool fadeOverlayDarkening();
  /// The overlay layer of the running scene, or null.
  static engine::LayerColor* fadeOverlay();
  /// Called by the overlay when it leaves its scene.
  static void forgetFadeOverlay(engine::LayerColor* overlay);
  /// The 0.4 s squash-and-skew wobble of a pressed button.
  static void runJellyAction(engine::Node* sprite, float scale);
  /// A grey copy of the sprite's picture (not added, not placed).
  static engine::Sprite* addGray(engine::Sprite* sprite);

  // ---- Java activity bridge and online parameters ----------------------
  static int handUM_ONLine_ios_android(const std::string& key);
  static int getAndroidOffIndex();
  static int getAndroidPackageIndex();
  static void geogleGameCenterShow();
  static void geogleGameCenter(int board, int score);
  static void setTalkData1(int levelId);
  static void lumekPause();
  static void touchAndroid_more();
  static void ConfigOut();
  static void ResRead();
  /// Seconds until the lives are full, from a published snapshot of the
  /// lives values (may run on any thread).
  static int secondsUntilLivesFull();
  static void AddAndroidPush();
  static void setPush(int slot, int seconds);
  static void deletePush(int slot);
  static void setTalkData2(const char* event, const char* label);
  static void initSDKBox_Fackbook();
  static void initTalkData();
  static void handleLifePush();
  static void handleDayPush();
  static void handleForPush();

  /// The Java activity class every native-to-Java call goes to.
  static const char* const kActivityClass;
  /// One online-parameter key per distribution channel (channel n at n - 1).
  static const std::vector<std::string>& channelSwitchKeys();

  // ---- Reward poller state (shared with the reward units) ---------------
  /// Polls made since the last ad or share was started.
  static int youmijifenqiang;
  /// Seconds since the last poll.
  static float youmijifenqiangTime;

  // ---- Ads, rewards, shares, KTPlay (defined in their own units) --------
  static bool isAllOff();
  static int handle_Add_off_turn0(engine::Node* scene);
  static int handle_Add_off_value();
  static int handle_Add_off_turn1(engine::Node* scene);
  static void runjifenqiangTime(float dt, engine::Node* scene);
  static void handleJifen_chang(engine::Node* scene);
  static void handleUMi_falshHave(engine::Node* scene);
  static void getHeayzapAdd_value(engine::Node* scene);
  static void showUMi_flash(engine::Node* scene);
  static void showUmi_jifen_wall();
  static void showHeyzapAdd(int kind, engine::Node* scene);
  static void showUMi_chaping();
  static void handlepppt(engine::Node* scene);
  static void setWxShare(int kind, engine::Node* scene);
  static void getWXshareIndex(engine::Node* scene);
  static int isTimeOut();
  static void getCutScreen(const char* fileName, int levelId, int score,
                           std::function<void(const std::string&)> done);
  static void showDM_View(int kind);
  static void showDMwall();
  static void findDMscore();
  static void getDomoMoney();
  static void checkDMwall(float dt);
  static void addKTPlayListener();
};
