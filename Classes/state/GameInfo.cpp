// Design space, language, shared counters, geometry and text helpers.

#include "state/GameInfo.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/JavaBridge.h"
#include "state/LocalText.h"

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;
constexpr double kPi = 3.141592653589793;

// The factors stay 0 until initGameInfo has run, so layout code must not read them earlier.
float xScale = 0;
float yScale = 0;
float minScale = 0;
float xOffset = 0;
float yOffset = 0;
bool isChina = false;
int myPackage = 0;
int qvIosPackage = 0;
int myGameTime = 0;
int ADStime = 0;
int VedioAddPostion = -1;
bool soundSwitch = false;
bool musicSwitch = false;
std::string talkingDataTime;

// The device language as the desktop runner reports it; "" until it is set,
// and then the application's language stands in.
std::string desktopLanguage;

// Tries the runner's tag first, then the running application's code, and falls back to English
// when no application object exists yet.
std::string deviceLanguageTag() {
  if (!desktopLanguage.empty()) return desktopLanguage;
  if (const engine::Application* app = engine::Application::getInstance()) {
    return app->getCurrentLanguageCode();
  }
  return "en";
}

// The system only reports "Chinese"; the Java side tells the variants apart.
// On the desktop, whose Java side is a stand-in, a traditional-Chinese device
// has it answer so unless a script already does.
void letDesktopJavaSideKnowTheVariant() {
  if (deviceLanguageTag() != "zh-Hant") return;
  if (platform::JavaBridge::hasMethod(GameInfo::kActivityClass, "isChinaTwo", "()I")) return;
  platform::JavaBridge::setConstant(GameInfo::kActivityClass, "isChinaTwo", "()I", 1);
}

enum TextIndex { kSimplifiedChinese = 0, kTraditionalChinese = 1, kEnglish = 2 };

double radians(int degrees) { return degrees * kPi / 180.0; }

}  // namespace

const char* const GameInfo::kActivityClass = "com/Quendrix/Plimberry/AppActivity";
int GameInfo::youmijifenqiang = 0;
float GameInfo::youmijifenqiangTime = 0;

// ---- Start-up and language ------------------------------------------------

bool GameInfo::setDeviceLanguageForDesktop(const std::string& tag) {
  // An unknown tag is refused and the earlier one stays in force; an empty tag is accepted and
  // hands the choice back to the application's language.
  if (!tag.empty() && tag != "en" && tag != "zh-Hans" && tag != "zh-Hant") return false;
  desktopLanguage = tag;
  return true;
}

// rfind with position 0 is a prefix test, so "zh", "zh-Hans" and "zh-Hant" all count as Chinese.
bool GameInfo::deviceLanguageIsChinese() { return deviceLanguageTag().rfind("zh", 0) == 0; }

void GameInfo::initGameInfo(const engine::Size& frameSize) {
  engine::log("GameInfo初始化开始");
  youmijifenqiang = 0;
  youmijifenqiangTime = 0;

  xScale = frameSize.width / kDesignWidth;
  yScale = frameSize.height / kDesignHeight;
  // The smaller factor lets the whole design area fit, and the offsets centre it on the longer
  // side. A 1080 x 1920 frame gives factors 1.6875 and 2, so minScale is 1.6875, xOffset 0 and
  // yOffset (1920 - 1620) / 2 = 150.
  minScale = xScale > yScale ? yScale : xScale;
  xOffset = (frameSize.width - minScale * kDesignWidth) / 2;
  yOffset = (frameSize.height - minScale * kDesignHeight) / 2;
  soundSwitch = true;
  musicSwitch = true;

  int textIndex = kEnglish;
  // Has to come before isChinaFan() below, whose answer on the desktop may be set up by this call.
  letDesktopJavaSideKnowTheVariant();
  if (deviceLanguageIsChinese()) {
    isChina = true;
    engine::log("中文版 ");
    textIndex = isChinaFan() ? kTraditionalChinese : kSimplifiedChinese;
  } else {
    engine::log("英文版 ");
    isChina = false;
  }
  // getChangeName reads this index as well, so it decides which picture variant a Chinese device
  // gets.
  LocalText::text_Index = textIndex;
  engine::log("初始化 text_Index:%d ", textIndex);
  LocalText::TextInit();
}

bool GameInfo::isChinaFan() {
  // When the Java call fails the answer is false, so a Chinese device then falls back to
  // simplified text.
  int answer = 0;
  if (!platform::JavaBridge::callStaticInt(kActivityClass, "isChinaTwo", "()I", {}, &answer)) {
    return false;
  }
  engine::log("返回安卓语言值 ：%d", answer);
  return answer == 1;
}

bool GameInfo::getIsChina() { return isChina; }

std::string GameInfo::getChangeName(const std::string& base, bool png) {
  // "menuitem0" as a png becomes "menuitem0_e.png" in English, "menuitem0_f.png" in traditional
  // Chinese and plain "menuitem0.png" in simplified Chinese.
  const char* suffix = "_e";
  if (isChina) suffix = LocalText::text_Index == kTraditionalChinese ? "_f" : "";
  return base + suffix + (png ? ".png" : ".jpg");
}

// ---- Design factors -------------------------------------------------------

float GameInfo::get_xScale() { return xScale; }
float GameInfo::get_yScale() { return yScale; }
float GameInfo::get_minScale() { return minScale; }
float GameInfo::get_xoffset() { return xOffset; }
float GameInfo::get_yoffset() { return yOffset; }

// ---- Shared counters and flags --------------------------------------------

int GameInfo::getMyPackage() { return myPackage; }
int GameInfo::getIOSPackage() { return qvIosPackage; }
void GameInfo::setGameTime(int levelsEntered) { myGameTime = levelsEntered; }
int GameInfo::getGameTime() { return myGameTime; }
void GameInfo::setADStime(int levelStarts) { ADStime = levelStarts; }
int GameInfo::getADStime() { return ADStime; }
void GameInfo::setVideoPositon(int grant) { VedioAddPostion = grant; }
int GameInfo::getVideoPostion() { return VedioAddPostion; }
void GameInfo::iosToAppStore() {}
void GameInfo::setTimeString(const std::string& text) { talkingDataTime = text; }
std::string GameInfo::getTimeString() { return talkingDataTime; }
void GameInfo::setSwitch(bool sound, bool music) {
  soundSwitch = sound;
  musicSwitch = music;
}
bool GameInfo::getSwitchSound() { return soundSwitch; }
bool GameInfo::getSwitchMusic() { return musicSwitch; }

// ---- Geometry helpers -----------------------------------------------------

float GameInfo::getAngle(const engine::Vec2& from, const engine::Vec2& to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  if (dy == 0) {
    if (dx < 0) return 270;
    return dx > 0 ? 90 : 0;
  }
  if (dx == 0) return dy > 0 ? 0 : 180;
  // The arguments are swapped from the usual atan2(y, x), which measures from straight up instead
  // of from +x: a target 3 right and 3 up gives 45.
  return static_cast<float>(std::atan2(dx, dy) * 180 / kPi);
}

bool GameInfo::isPointHitRound(const engine::Vec2& p, const engine::Vec2& centre, float r) {
  const float dx = p.x - centre.x;
  const float dy = p.y - centre.y;
  // Comparing squares avoids a square root; a point exactly on the edge counts as a hit.
  return dx * dx + dy * dy <= r * r;
}

float GameInfo::off_getAngle(const engine::Vec2& from, const engine::Vec2& to) {
  // The vector runs from the target back to the start, and adding 180 turns it round. For a target
  // 10 straight up, atan2(-10, 0) is -90 degrees and the result 90. A target straight to the right
  // comes out as 360, which off_absAngle wraps to 0.
  const float vx = from.x - to.x;
  const float vy = from.y - to.y;
  const float radiansFromX = std::atan2(vy, vx);
  return off_absAngle(radiansFromX * 57.29578f + 180);
}

// Wraps by whole turns, so -90 becomes 270 and 720 becomes 0; the loops take one pass per turn.
float GameInfo::off_absAngle(float angle) {
  while (angle >= 360) angle -= 360;
  while (angle < 0) angle += 360;
  return angle;
}

namespace {

// (x, y) of a step of `dist` at `angle` whole degrees, worked out by quadrant
// so the axes come out exact.
engine::Vec2 stepComponents(int angle, int dist) {
  while (angle < 0) angle += 360;
  const double d = dist;
  // Angles of 360 and more are not reduced first, but the last branch still handles them: 450
  // gives cos(-90) = 0 for x and -sin(-90) = 1 for y, the same direction as 90.
  if (angle == 0 || dist == 0) return {static_cast<float>(d), 0};
  if (angle == 90) return {0, static_cast<float>(d)};
  if (angle == 180) return {static_cast<float>(-d), 0};
  if (angle == 270) return {0, static_cast<float>(-d)};
  double x = 0;
  double y = 0;
  if (angle < 90) {
    x = std::cos(radians(angle)) * d;
    y = std::sin(radians(angle)) * d;
  } else if (angle < 180) {
    x = -std::cos(radians(180 - angle)) * d;
    y = std::sin(radians(180 - angle)) * d;
  } else if (angle < 270) {
    // Each quadrant works with the acute angle to the x axis and sets the signs itself: 210 at
    // distance 10 uses 30 and gives about (-8.66, -5).
    x = -std::cos(radians(angle - 180)) * d;
    y = -std::sin(radians(angle - 180)) * d;
  } else {
    x = std::cos(radians(360 - angle)) * d;
    y = -std::sin(radians(360 - angle)) * d;
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

float GameInfo::off_getAngleX(int angle, int dist) { return stepComponents(angle, dist).x; }
float GameInfo::off_getAngleY(int angle, int dist) { return stepComponents(angle, dist).y; }

engine::Vec2 GameInfo::off_getNextPointForAngle(const engine::Vec2& p, float angle, float dist) {
  // Both values are cut to whole numbers towards zero, so 45.9 degrees steps at 45 and a distance
  // below 1 does not move the point.
  const int a = static_cast<int>(angle);
  const int d = static_cast<int>(dist);
  return {p.x + off_getAngleX(a, d), p.y + off_getAngleY(a, d)};
}

engine::Vec2 GameInfo::off_getNextPointForSpeed(const engine::Vec2& p, const engine::Vec2& target,
                                                int speed) {
  // The step is speed long whatever the distance left, so a nearer target is passed; callers have
  // to test for arrival themselves.
  const int a = static_cast<int>(off_getAngle(p, target));
  return {p.x + off_getAngleX(a, speed), p.y + off_getAngleY(a, speed)};
}

// ---- Text helpers ---------------------------------------------------------

std::string GameInfo::readFileName(const std::string& name) {
  auto* files = engine::FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(name);
  // A file that can't be found reads as "", just like an empty one.
  if (path.empty()) return "";
  return files->getStringFromFile(path);
}

void GameInfo::split(const std::string& text, const std::string& separator,
                     std::vector<std::string>& out) {
  out.clear();
  // An empty separator would match at every start without moving it on, so the loop below would
  // never end; out is already cleared here.
  if (separator.empty() || text.empty()) return;
  std::string::size_type start = 0;
  while (start <= text.size()) {
    const std::string::size_type found = text.find(separator, start);
    const std::string::size_type end = found == std::string::npos ? text.size() : found;
    // Empty pieces are dropped, so "a,,b," split at "," gives just "a" and "b". Positions in out
    // therefore need not match the field numbers in the text.
    if (end > start) out.push_back(text.substr(start, end - start));
    if (found == std::string::npos) break;
    start = found + separator.size();
  }
}

int GameInfo::getIntLength(int n) {
  // Starts at 1 so that 0 counts as one digit. 305 shrinks to 30, 3 and 0, which gives 3.
  int count = 1;
  n /= 10;
  while (n > 0) {
    ++count;
    n /= 10;
  }
  return count;
}

void GameInfo::saveFileName(const std::string& /*text*/, const char* /*name*/) {}

void GameInfo::getImg_StringPoint(float /*pictureWidth*/, engine::Node* /*label*/,
                                  const std::vector<float>& /*values*/) {}
