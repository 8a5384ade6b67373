// The hub's one per-frame function: timers, the view on top, the codes the
// touch handlers left in gamekey[1], the level start with its music and
// interstitial rules, and the fades.

#include <algorithm>
#include <cstdlib>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "hub/HubLayout.h"
#include "play/PlayScene.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

#if __has_include("frontend/MenuScene.h")
#include "frontend/MenuScene.h"
// Set only when the menu header exists, so a build without frontend/MenuScene.h still compiles.
// mainMenuScene() tests the same macro to pick its target.
#define CANDY_HUB_HAS_MENU 1
#else
#include "frontend/MyLogoLayer.h"
#endif

namespace {

namespace Code {
constexpr int idle = -1;
// No switch in the hub's code handlers has a case for this value, so a frame that finds it does
// nothing until other code writes a new one.
constexpr int locked = -100;
constexpr int shopSliding = 288;
constexpr int chapterSwitch = 300;
constexpr int back = 400;
constexpr int livesView = 250;
constexpr int levelView = 251;
constexpr int coinsShop = 252;
constexpr int diamondsShop = 253;
constexpr int shop = 1000;
constexpr int tactics = 1001;
constexpr int survival = 1002;
constexpr int leaderboards = 1003;
}  // namespace Code

constexpr int kLevelGrid = 1;
constexpr int kSecDimZ = 200;
constexpr int kLivesSlot = 6;
constexpr int kTacticsUnlockSlot = 34;
constexpr int kSurvivalUnlockSlot = 35;
// An index into the lock table, not a level number within a chapter. With 20 levels to a chapter,
// 100 / 20 = 5, so it is the first level of the sixth chapter.
constexpr int kTacticsFreeLevel = 100;
constexpr int kSurvivalFreeStars = 350;

constexpr const char* kLevelTracks[3] = {"sound/gameback2.mp3", "sound/gameback1.mp3",
                                         "sound/ps_bg3.mp3"};

// A null scene leaves the running one in place, so a failed create keeps the player where they
// are.
void replaceRunningScene(engine::Scene* scene) {
  if (scene != nullptr) engine::Director::getInstance()->replaceScene(scene);
}

/// The main menu the back button returns to (the start-up scene while the
/// game has no menu).
engine::Scene* mainMenuScene() {
#ifdef CANDY_HUB_HAS_MENU
  return MenuScene::MenuSceneCreate();
#else
  return MyLogoLayer::MyLogoLayerCreate();
#endif
}

bool hasLives() { return MyGameData::MyDate_otherData[kLivesSlot] > 0.f; }

}  // namespace

// Runs the stages in a fixed order, and a stage that holds the frame returns early. Codes in
// gamekey[1] are only consumed in stage 9, so a code set while a view above it holds the frame
// waits or is overwritten there.
void ChooiseScene::update(float dt) {
  // 1. The rating rule, once per hub, half a second after its set-up. The
  // prompt holds the whole frame, so it waits for input to be free: a touch
  // or a code under way would stay pending with nothing left to run it.
  if (pingjiaDelay != -1.f && MyGameData::MyDate_otherData[53] == 0.f) {
    // -1 marks the rule as spent. The sum keeps growing past 0.5 while input is busy, so the check
    // falls on the first idle frame after that.
    pingjiaDelay += dt;
    if (pingjiaDelay >= 0.5f && gamekey[0] == -1 && gamekey[1] == -1) {
      // Spent before the count is tested, so fewer than 15 games also ends the check for this hub.
      pingjiaDelay = -1.f;
      if (GameInfo::getGameTime() >= 15) pingjiaLayerInit();
    }
  }
  // 2. Views that hold the whole frame.
  if (pingjiaViewId != -1) {
    pingjiaUpdate(dt);
    return;
  }
  if (tenViewId != -1) {
    tenUpdate(dt);
    return;
  }
  // 3. The chapter-gate hint.
  runGateHint(dt);
  // 4. The leaderboard overlay.
  if (ktViewId != -1) KtPlayList_onTimer(dt);
  // 5. The hub-entry ad rule, once after a level.
  if (addNumber != -1) {
    const int showAfterReturn = GameInfo::handUM_ONLine_ios_android("candy_pp_b");
    const int every = GameInfo::handUM_ONLine_ios_android("candy_ads_time");
    // The counter goes back to 0 once it reaches the limit, even when the switch is off and no ad
    // is shown. With a limit of 3, a counter of 3 is reset and a counter of 2 is kept.
    if (every <= GameInfo::getADStime()) {
      GameInfo::setADStime(0);
      if (showAfterReturn == 1) GameInfo::handle_Add_off_turn0(this);
    }
    addNumber = -1;
  }
  // 6. Rewards.
  GameInfo::runjifenqiangTime(dt, this);
  // 7., 8. The unlock dialog and the level start hold the rest of the frame.
  if (sixViewId != -1) {
    onTimerSixView(dt);
    return;
  }
  if (isStartGame) {
    runLevelStart(dt);
    return;
  }
  // 9. Everything else, in order.
  stepSkinUseMark();
  if (helpViewId != -1) updateHelp(dt);
  // Runs before the split into grid and map, so the top bar's icons answer on both screens.
  handleTopBarCodes();
  if (threeItemId != -1) threeUpdate(dt);
  if (secViewId != -1) secUpdate(dt);
  updateLabelRun(dt);
  if (isFadeIn && GameInfo::myColorRun(this, dt, 2)) isFadeIn = false;
  // The grid must return here: back is code 400 on both screens, but updateLevel() leads to the
  // map and handleMapHubCode() to the main menu.
  if (SceneLevelId == kLevelGrid) {
    updateLevel(dt);
    return;
  }
  runChooseMapItem(dt);
  runMapCarousel(dt);
}

// Called once a frame while isStartGame is set. Until the fade reports its end only the first two
// lines run; the rest then runs once, because the last line clears isStartGame.
void ChooiseScene::runLevelStart(float dt) {
  // Written again each frame, so a code that a touch leaves during the fade is overwritten before
  // anything can act on it.
  gamekey[0] = gamekey[1] = Code::locked;
  if (!GameInfo::myColorRun(this, dt, 1)) return;
  engine::SimpleAudioEngine::getInstance()->stopAllEffects();
  // playCreate() takes no arguments, so chapter and level have to be handed over before it is
  // called.
  PlayScene::setScenelevelNumber(sceneId, chooiseLevelIndex);
  replaceRunningScene(PlayScene::playCreate());
  // lrand48() is never negative, so the remainder is 0, 1 or 2 and fits the three entries of
  // kLevelTracks.
  const int track = static_cast<int>(lrand48() % 3);
  PlayScene::setSoundIndex(track);
  MySoundHander::playMusic(kLevelTracks[track], 0.5f, false);
  gamekey[0] = gamekey[1] = Code::idle;

  const int showEveryStart = GameInfo::handUM_ONLine_ios_android("candy_pp_a");
  const int every = GameInfo::handUM_ONLine_ios_android("candy_ads_time");
  // This start is counted before the test. With a limit of 3 and a counter at 0, the first two
  // starts pass and the third meets the limit. The counter is not reset in this function; the
  // hub-entry rule in update() does that.
  GameInfo::setADStime(GameInfo::getADStime() + 1);
  if (GameInfo::getADStime() >= every && showEveryStart == 1) GameInfo::handle_Add_off_turn0(this);
  if (GameChooiseMode != -1) SceneLevelId = 0;  // after a special mode the map opens
  gamekey[0] = gamekey[1] = Code::idle;
  isStartGame = false;
}

// Each case replaces its code so that it runs for one frame only. Other codes are left untouched
// for the grid or map handlers later in the frame.
void ChooiseScene::handleTopBarCodes() {
  const float m = GameInfo::get_minScale();
  switch (gamekey[1]) {
    case Code::livesView:
      gamekey[1] = Code::idle;
      chooise_secInit(0);
      GameInfo::runJellyAction(titleIcon[0], m);
      break;
    case Code::levelView:
      gamekey[1] = Code::locked;  // the player-level view's callback frees it
      chooise_secInit(1);
      GameInfo::runJellyAction(titleIcon[1], m);
      break;
    case Code::coinsShop:
      gamekey[1] = Code::idle;
      GameInfo::runJellyAction(titleIcon[2], m);
      openShopOnDiamonds();
      break;
    case Code::diamondsShop:
      gamekey[1] = Code::idle;
      openShopOnDiamonds();
      GameInfo::runJellyAction(titleIcon[3], m);
      break;
    default:
      break;
  }
}

void ChooiseScene::openShopOnDiamonds() {
  secViewId = 2;
  shopTabId = 2;
  // Replaces the idle value the caller has just set, so the hub does not count as free for input
  // while the panel slides in.
  gamekey[1] = Code::shopSliding;
  initFisrtShop(2);
  MySoundHander::playSound("sound/secrect.mp3", 1.f, false);
  secDimFadeIn = true;
  secDimFadeOut = false;
  // Must be set before addSecDimLayer(), which copies it into the new layer's opacity. A leftover
  // value would make the layer start dark instead of fading in.
  secDimAlpha = 0.f;
  initShop(2, 1580.f);
  if (shopPanel != nullptr) {
    const float ys = GameInfo::get_yScale();
    // The moves add up to -1020 + 60 - 40 = -1000 design units: the panel overshoots, springs back
    // and settles.
    shopPanel->runAction(
        engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(0.f, -1020.f * ys)),
                                 engine::MoveBy::create(0.08f, engine::Vec2(0.f, 60.f * ys)),
                                 engine::MoveBy::create(0.04f, engine::Vec2(0.f, -40.f * ys))));
  }
  addSecDimLayer();
}

void ChooiseScene::addSecDimLayer() {
  // A layer still fading from an earlier view gives way to the new one.
  if (secDimLayer != nullptr) secDimLayer->removeFromParent();
  secDimLayer = engine::LayerColor::create(
      engine::Color4B(0, 0, 0, 79), 640.f * GameInfo::get_xScale(), 960.f * GameInfo::get_yScale());
  secDimLayer->setPosition(0.f, 0.f);
  secDimLayer->setOpacity(static_cast<uint8_t>(secDimAlpha));
  secDimLayer->setVisible(true);
  addChild(secDimLayer, kSecDimZ);
}

// The mode is 0 for tactics and 1 for survival. It stays in GameChooiseMode, where runLevelStart()
// reads anything but -1 as a special mode.
void ChooiseScene::openModeDialog(int mode) {
  GameChooiseMode = mode;
  initChooiseInit();
  secViewId = 5;
  secDimFadeOut = false;
  secDimFadeIn = true;
  secDimAlpha = 0.f;
  addSecDimLayer();
  for (int& slot : chooisePoolSelected) slot = -1;
  SceneLevelId = 0;
  MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
}

// Ends in one of four ways: the mode dialog, the lives view when none are left, the unlock, or a
// shake with the unlock dialog. Chapter and level are set to -1 first, as a special mode belongs
// to neither; chooiseLevel() turns that -1 back into chapter 0.
void ChooiseScene::handleTacticsCode() {
  sceneId = -1;
  chooiseLevelIndex = -1;
  gamekey[1] = Code::idle;
  const float m = GameInfo::get_minScale();
  if (tacticsLocked == 0) {
    if (hasLives()) {
      openModeDialog(0);
    } else {
      MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
      chooise_secInit(0);
    }
    GameInfo::runJellyAction(tacticsButton, m);
    return;
  }
  // A lock value of 0 or more means the level is open. The unlock slot must still be 0, otherwise
  // the tap goes on to the dialog.
  if (MyGameData::MyDate_levelLock[kTacticsFreeLevel] >= 0 &&
      MyGameData::MyDate_otherData[kTacticsUnlockSlot] == 0.f) {
    handleUpLockchengsi();
    return;
  }
  MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
  if (tacticsButton != nullptr) tacticsButton->runAction(HubLayout::shake(10.f));
  sixViewId = 2;
  // Overrides the idle value set at the top. From the next frame sixViewId makes update() return
  // before any code is handled.
  gamekey[1] = Code::locked;
  sixViewInit();
}

void ChooiseScene::handleSurvivalCode() {
  sceneId = -1;
  chooiseLevelIndex = -1;
  gamekey[1] = Code::idle;
  if (survivalLocked == 0) {
    GameInfo::runJellyAction(survivalButton, GameInfo::get_minScale());
    if (hasLives()) {
      openModeDialog(1);
    } else {
      chooise_secInit(0);
      MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
    }
    return;
  }
  // Same pattern as the tactics mode, but the condition is the star total: 350 stars pass, 349
  // open the dialog.
  if (totalStars() >= kSurvivalFreeStars &&
      MyGameData::MyDate_otherData[kSurvivalUnlockSlot] == 0.f) {
    handleUpLocktiaozhan();
    return;
  }
  MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
  if (survivalButton != nullptr) survivalButton->runAction(HubLayout::shake(10.f));
  sixViewId = 1;
  gamekey[1] = Code::locked;
  sixViewInit();
}

// Returns true when the code was handled here or by the leaderboard. Back and chapterSwitch leave
// their code in place, so they run again frame after frame until their fade or wait is over.
bool ChooiseScene::handleMapHubCode(float dt) {
  switch (gamekey[1]) {
    case Code::shop:
      gamekey[1] = Code::idle;
      chooise_secInit(2);
      GameInfo::runJellyAction(shopButton, GameInfo::get_minScale());
      return true;
    case Code::tactics:
      handleTacticsCode();
      return true;
    case Code::survival:
      handleSurvivalCode();
      return true;
    case Code::leaderboards:
      if (GameInfo::getIsChina()) {
        initKtPlayListView();
        // Input stays locked while the overlay slides in; the callback at the end of that slide
        // frees it.
        gamekey[0] = gamekey[1] = Code::locked;
      } else {
        GameInfo::geogleGameCenterShow();
        gamekey[0] = gamekey[1] = Code::idle;
      }
      return true;
    case Code::back:
      // The timer is 0 only on the first frame of the fade, so the button wobbles once and not on
      // each frame.
      if (backJellyTime == 0.f) GameInfo::runJellyAction(backItem, GameInfo::get_minScale());
      backJellyTime += dt;
      if (GameInfo::myColorRun(this, dt, 3)) {
        gamekey[1] = Code::idle;
        replaceRunningScene(mainMenuScene());
      }
      return true;
    case Code::chapterSwitch:
      // Holds the code for half a second, about 30 frames at 60 a second, then frees input and
      // resets the wait for the next switch.
      chapterSwitchWait += dt;
      if (chapterSwitchWait >= 0.5f) {
        chapterSwitchWait = 0.f;
        gamekey[1] = Code::idle;
      }
      return true;
    default:
      return handleLeaderboardCode();
  }
}
