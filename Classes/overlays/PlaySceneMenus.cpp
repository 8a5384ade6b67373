// The play scene's secondary menus: their common start, the dim layer, the
// frame dispatch, and the pause menu, the lose screen and the continue offer.
// The result screen of a won level has its own unit.

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Actions.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "overlays/PlayLeaderboard.h"
#include "play/PlayScene.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

// The kinds secMenuKind can hold while a menu is up. Closing code stores -1, which matches no case
// in secInit or secOnTimer, so nothing runs.
constexpr int kPauseMenu = 0;
constexpr int kResultScreen = 1;
constexpr int kLoseScreen = 2;
constexpr int kContinueOffer = 3;

// The dim layer at 100 darkens the scene but stays under the menu pieces at 102. The continue
// offer also uses the neighbours: 101 for its text and 103 for the clipped time bar.
constexpr int kDimZ = 100;
constexpr int kMenuZ = 102;
constexpr std::uint8_t kDimOpacity = 200;
constexpr float kDimFade = 0.3f;

// Slots of MyDate_otherData, a float array. The two switch slots have an inverted sense: nonzero
// means off and 0 means on.
constexpr int kDiamondsSlot = 1;
constexpr int kMusicOffSlot = 21;
constexpr int kSoundOffSlot = 22;

constexpr int kContinueBasePrice = 25;
constexpr int kContinuePriceCap = 6400;

// Pause menu codes and lose screen codes.
constexpr int kSoundSwitch = 3;
// The switch codes are compared with gamekey[1], while the kAction values below go into
// secItemAction. The two fields are separate, so 4 can mean the music switch in one and a declined
// offer in the other.
constexpr int kMusicSwitch = 4;
constexpr int kActionReplayAfterLoss = 55;
constexpr int kActionContinueDeclined = 4;
constexpr int kActionContinueBought = 5;

// Scales each axis by its own factor from a 640 by 960 design space. A y well above 960 therefore
// lies above the screen, which is where the menus park their pieces before sliding them in.
Vec2 designPoint(float x, float y) {
  return {x * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
}

std::string languagePicture(const char* base) { return GameInfo::getChangeName(base, true); }

engine::Sprite* addMenuSprite(engine::Node* parent, const std::string& file, Vec2 at, int z) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setScale(GameInfo::get_minScale());
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

void removeNode(engine::Node* node) {
  if (node != nullptr) node->removeFromParentAndCleanup(true);
}

// Takes the pointer by reference so that the caller's own member becomes null. A second call on
// the same member then does nothing, because removeNode skips null.
template <typename T>
void removeAndForget(T*& node) {
  removeNode(node);
  node = nullptr;
}

/// Forever: up 7 in 0.4 s, down 7 in 0.6 s, rest 2 s.
engine::Action* bobbing() {
  using namespace engine;
  return RepeatForever::create(Sequence::create(
      MoveBy::create(0.4f, {0.f, 7.f}), MoveBy::create(0.6f, {0.f, -7.f}), DelayTime::create(2.f)));
}

}  // namespace

// Each continue costs 25 more than the last: 25, then 50, then 75. The cap of 6400 is reached with
// 255 already bought (25 * 256). The offer uses this for its label and again for the charge, so
// the two agree as long as the count has not changed between them.
int PlayScene::continuePrice(int continuesAlreadyBought) {
  return std::min(kContinueBasePrice * (continuesAlreadyBought + 1), kContinuePriceCap);
}

// ---- Common frame ------------------------------------------------------------

bool PlayScene::secInit() {
  paiming = nullptr;
  play_KtPlayList_update = false;
  play_KtPlayList_DataView = nullptr;
  isTouch_kuaisujiesuan = false;
  winStars = 0;
  // runPauseMenu and runLoseScreen take exactly 0 to mean that a button press has not been
  // answered yet, so a leftover value would skip the button's animation.
  secStepTime = 0.f;
  secItemAction = -1;
  winCountClock = 0.f;
  winCloseTimer = 0.f;
  winClosing = false;
  winScoreSoundId = -1;
  // -1 means no press is waiting. 0 can't serve for that, because it is a real button code in
  // these menus.
  gamekey[0] = gamekey[1] = -1;
  switch (secMenuKind) {
    case kPauseMenu:
      buildMenuDimLayer();
      buildPauseMenu();
      break;
    case kResultScreen:
      buildResultScreen();
      break;
    case kLoseScreen:
      buildMenuDimLayer();
      buildLoseScreen();
      break;
    case kContinueOffer:
      buildContinueOffer();
      break;
    default:
      return false;
  }
  return true;
}

void PlayScene::secOnTimer(float dt, engine::Node*) {
  switch (secMenuKind) {
    case kPauseMenu:
      runPauseMenu(dt);
      break;
    case kResultScreen:
      runResultScreen(dt);
      break;
    case kLoseScreen:
      runLoseScreen(dt);
      break;
    case kContinueOffer:
      runContinueOffer(dt);
      break;
    default:
      break;
  }
}

void PlayScene::secRelease() {}

void PlayScene::buildMenuDimLayer() {
  // Without this, building twice would overwrite the pointer and leave the first layer on screen
  // with nothing left to remove it.
  removeMenuDimLayer();
  menuDimLayer = engine::LayerColor::create({0, 0, 0, 255}, 640.f * GameInfo::get_xScale(),
                                            960.f * GameInfo::get_yScale());
  menuDimLayer->setAnchorPoint({0.f, 0.f});
  menuDimLayer->setPosition(0.f, 0.f);
  menuDimLayer->setOpacity(0);
  menuDimLayer->setVisible(true);
  addChild(menuDimLayer, kDimZ);
  menuDimLayer->runAction(engine::FadeTo::create(kDimFade, kDimOpacity));
}

void PlayScene::removeMenuDimLayer() { removeAndForget(menuDimLayer); }

// ---- Pause menu ----------------------------------------------------------------

void PlayScene::buildPauseMenu() {
  // The pieces are built at y 1300 to 1550, above the 960-high design screen, and stay there until
  // runPauseMenu sees secSlideIn.
  pauseBoard = engine::Sprite::create("stopbackrect.png");
  pauseBoard->setScale(GameInfo::get_xScale(), GameInfo::get_minScale());
  pauseBoard->setPosition(designPoint(320.f, 1550.f));
  addChild(pauseBoard, kMenuZ);
  pauseMapButton = addMenuSprite(this, "stopback.png", designPoint(100.f, 1550.f), kMenuZ);
  pauseResumeButton = addMenuSprite(this, "stopcontiune.png", designPoint(320.f, 1550.f), kMenuZ);
  pauseRestartButton = addMenuSprite(this, "stopreset.png", designPoint(540.f, 1550.f), kMenuZ);
  // Each switch is a pair of faces at one point with just one of them visible. Both faces have to
  // make the same slides, or a toggle would show the other face in the wrong place.
  soundOnIcon =
      addMenuSprite(this, languagePicture("stopsound0"), designPoint(320.f, 1400.f), kMenuZ);
  soundOffIcon =
      addMenuSprite(this, languagePicture("stopsound1"), designPoint(320.f, 1400.f), kMenuZ);
  musicOnIcon =
      addMenuSprite(this, languagePicture("stopsound2"), designPoint(320.f, 1300.f), kMenuZ);
  musicOffIcon =
      addMenuSprite(this, languagePicture("stopsound3"), designPoint(320.f, 1300.f), kMenuZ);
  const bool soundOff = MyGameData::MyDate_otherData[kSoundOffSlot] != 0.f;
  soundOffIcon->setVisible(soundOff);
  soundOnIcon->setVisible(!soundOff);
  const bool musicOff = MyGameData::MyDate_otherData[kMusicOffSlot] != 0.f;
  musicOffIcon->setVisible(musicOff);
  musicOnIcon->setVisible(!musicOff);
}

namespace {

/// Move-to (ease-in) then a hop of 20 up and back.
engine::FiniteTimeAction* slideInTo(float seconds, Vec2 to) {
  using namespace engine;
  // The hop goes up and back by the same amount, so the piece ends exactly at `to`. It adds 0.12
  // s: a 0.3 s slide lasts 0.42 s in total.
  const float hop = 20.f * GameInfo::get_yScale();
  return Sequence::create(EaseIn::create(MoveTo::create(seconds, to), 1.f),
                          MoveBy::create(0.08f, {0.f, hop}), MoveBy::create(0.04f, {0.f, -hop}));
}

engine::FiniteTimeAction* slideBackTo(float seconds, Vec2 to) {
  return engine::EaseOut::create(engine::MoveTo::create(seconds, to), 1.f);
}

}  // namespace

void PlayScene::runPauseMenu(float dt) {
  using namespace engine;
  // secSlideIn and secSlideOut are one-shot requests: each is cleared in the frame that starts its
  // actions, or the slides would start again on every frame. Button codes are handled last, so a
  // slide-out they request begins on the next frame.
  const float ys = GameInfo::get_yScale();
  if (secSlideIn) {
    secSlideOutRunning = false;
    for (Sprite* piece : {pauseBoard, pauseMapButton, pauseResumeButton, pauseRestartButton}) {
      piece->runAction(slideInTo(0.3f, {piece->getPositionX(), 550.f * ys}));
    }
    for (Sprite* face : {soundOnIcon, soundOffIcon}) {
      face->runAction(slideInTo(0.27f, designPoint(320.f, 400.f)));
    }
    musicOnIcon->runAction(slideInTo(0.24f, designPoint(320.f, 300.f)));
    // Read once here and captured by value, so the callback uses the value from the moment the
    // slide began. It fires after 0.24 + 0.12 = 0.36 s.
    const int adSwitch = GameInfo::handUM_ONLine_ios_android("candy_pp_c");
    musicOffIcon->runAction(
        Sequence::create(slideInTo(0.24f, designPoint(320.f, 300.f)),
                         CallFunc::create([this, adSwitch] { onPauseMenuSlidIn(adSwitch); })));
    secSlideIn = false;
  }
  if (secSlideOut) {
    secSlideOut = false;
    secSlideOutRunning = true;
    pauseBoard->runAction(slideBackTo(0.35f, designPoint(320.f, 1550.f)));
    pauseMapButton->runAction(slideBackTo(0.25f, designPoint(100.f, 1550.f)));
    pauseResumeButton->runAction(slideBackTo(0.25f, designPoint(320.f, 1550.f)));
    pauseRestartButton->runAction(slideBackTo(0.25f, designPoint(540.f, 1550.f)));
    for (Sprite* face : {soundOnIcon, soundOffIcon}) {
      face->runAction(slideBackTo(0.35f, designPoint(320.f, 1400.f)));
    }
    musicOffIcon->runAction(slideBackTo(0.35f, designPoint(320.f, 1300.f)));
    // This slide is the longest, at 0.45 s against 0.35 s for the slowest of the others, so the
    // pieces are off the screen before onPauseMenuClosed removes them.
    musicOnIcon->runAction(Sequence::create(slideBackTo(0.45f, designPoint(320.f, 1300.f)),
                                            CallFunc::create([this] { onPauseMenuClosed(); })));
    secStepTime = 0.f;
  }
  if (secSlideOutRunning) {
    secStepTime += dt;
    if (secStepTime >= 0.3f) secSlideOutRunning = false;
  }
  float* switches = MyGameData::MyDate_otherData;
  SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
  switch (gamekey[1]) {
    case kSoundSwitch: {
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      gamekey[1] = -1;
      const bool wasOff = switches[kSoundOffSlot] != 0.f;
      soundOnIcon->setVisible(wasOff);
      soundOffIcon->setVisible(!wasOff);
      switches[kSoundOffSlot] = wasOff ? 0.f : 1.f;
      audio->setEffectsVolume(wasOff ? 1.f : 0.f);
      break;
    }
    case kMusicSwitch: {
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      gamekey[1] = -1;
      const bool wasOff = switches[kMusicOffSlot] != 0.f;
      musicOnIcon->setVisible(wasOff);
      musicOffIcon->setVisible(!wasOff);
      switches[kMusicOffSlot] = wasOff ? 0.f : 1.f;
      audio->setBackgroundMusicVolume(wasOff ? 0.1f : 0.f);
      break;
    }
    case 0:
    case 1:
    case 2: {
      resumSound();
      setElevatorPaused(false);
      secItemAction = gamekey[1];
      // A press takes two frames. The first finds secStepTime at 0, starts the button's jelly
      // action and adds dt, leaving the code in gamekey[1]. The second finds it nonzero, clears
      // the code and requests the slide-out. This needs a dt above 0.
      if (secStepTime == 0.f) {
        // The order must match the codes: 0 map, 1 resume, 2 restart.
        Sprite* pressed[] = {pauseMapButton, pauseResumeButton, pauseRestartButton};
        GameInfo::runJellyAction(pressed[gamekey[1]], GameInfo::get_minScale());
        secStepTime += dt;
      } else {
        gamekey[1] = -1;
        secStepTime = 0.f;
        secSlideOut = true;
        MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      }
      break;
    }
    default:
      break;
  }
}

// Runs as the last step of musicOnIcon's slide-out. secMenuKind keeps its value until here, so
// runPauseMenu goes on ticking during the slide.
void PlayScene::onPauseMenuClosed() {
  secMenuKind = -1;
  gamekey[0] = gamekey[1] = -1;
  physicsWarmup = 0.f;
  removeMenuDimLayer();
  // The pieces have slid back above the screen; the next pause builds new ones.
  for (engine::Sprite** piece :
       {&pauseBoard, &pauseMapButton, &pauseResumeButton, &pauseRestartButton, &soundOnIcon,
        &soundOffIcon, &musicOnIcon, &musicOffIcon}) {
    removeAndForget(*piece);
  }
}

void PlayScene::onPauseMenuSlidIn(int adSwitch) {
  // The two returns after this one leave pauseAdPending set, so a later pause can try again; it is
  // cleared once the call has been made.
  if (!pauseAdPending) return;
  if (GameInfo::getADStime() < GameInfo::handUM_ONLine_ios_android("candy_ads_time")) return;
  if (adSwitch != 1) return;
  GameInfo::handle_Add_off_turn0(this);
  pauseAdPending = false;
}

// ---- Lose screen ---------------------------------------------------------------

void PlayScene::buildLoseScreen() {
  using namespace engine;
  SimpleAudioEngine::getInstance()->stopAllEffects();
  MySoundHander::playSound("sound/playfial.mp3", 1.f, false);
  const float ys = GameInfo::get_yScale();
  loseBoard = addMenuSprite(this, languagePicture("lostback"), designPoint(320.f, 1500.f), kMenuZ);
  // The moves add up to -1000: the board falls from 1500 to 460, rebounds to 540 and settles at
  // 500.
  loseBoard->runAction(Sequence::create(MoveBy::create(0.3f, {0.f, -1040.f * ys}),
                                        MoveBy::create(0.08f, {0.f, 80.f * ys}),
                                        MoveBy::create(0.04f, {0.f, -40.f * ys})));
  const Vec2 levelAt = GameInfo::getIsChina() ? Vec2{320.f, 440.f} : Vec2{370.f, 440.f};
  winLevelDigits = GameInfo::addNumberShow(winLevelDigits, levelNumber + 1, 30.f, "playscore1_",
                                           loseBoard, 105, levelAt, 1.f, false);

  // These pictures are children of loseBoard, so their positions are in the board's own unscaled
  // units, and they move, scale and disappear with it.
  auto picture = [this](const char* file, Vec2 at, bool bobs) {
    Sprite* sprite = Sprite::create(file);
    sprite->setScale(0.6f);
    sprite->setPosition(at);
    loseBoard->addChild(sprite);
    if (bobs) sprite->runAction(bobbing());
    return sprite;
  };
  picture("lostimage0.png", {320.f, 330.f}, false);
  picture("lostimage1.png", {320.f, 325.f}, true);
  Sprite* tears = picture("lostimagep0.png", {320.f, 325.f}, true);
  if (Animation* frames =
          Animation::createWithFiles({"lostimagep0.png", "lostimagep1.png"}, 0.1f)) {
    tears->runAction(RepeatForever::create(Animate::create(frames)));
  }
  picture("lostimage4.png", {320.f, 330.f}, false);
  picture("lostimage5.png", {320.f, 325.f}, true);

  loseMapButton = Sprite::create(languagePicture("playsecbackbutton"));
  loseMapButton->setPosition(220.f, 190.f);
  loseBoard->addChild(loseMapButton);
  loseRetryButton = Sprite::create(languagePicture("playsecresetbutton"));
  loseRetryButton->setPosition(420.f, 190.f);
  loseBoard->addChild(loseRetryButton);
}

void PlayScene::runLoseScreen(float dt) {
  using namespace engine;
  // The code stays in gamekey[1] until the closing move is over, so each frame comes back through
  // here and lets secStepTime grow.
  const int code = gamekey[1];
  if (code != 0 && code != 1) return;
  secItemAction = code == 0 ? 0 : kActionReplayAfterLoss;
  if (code == 1) addLifeOrigin = 0;
  // The first frame of the press starts the exit: -50 and then +1050 gives +1000, which takes the
  // board from 500 back to 1500.
  if (secStepTime == 0.f) {
    GameInfo::runJellyAction(code == 0 ? loseMapButton : loseRetryButton, 1.f);
    const float ys = GameInfo::get_yScale();
    loseBoard->runAction(
        Sequence::create(MoveBy::create(0.2f, {0.f, -50.f * ys}),
                         EaseExponentialIn::create(MoveBy::create(0.3f, {0.f, 1050.f * ys}))));
    secStepTime += dt;
    return;
  }
  secStepTime += dt;
  // Matches the 0.2 s + 0.3 s of the board's exit; closing earlier would remove it in mid-flight.
  if (secStepTime < 0.5f) return;
  gamekey[1] = -1;
  secStepTime = 0.f;
  levelLost = false;
  secMenuKind = -1;
  removeMenuDimLayer();
  // Both buttons are children of loseBoard and go with it, so their pointers are cleared without a
  // removal of their own.
  loseMapButton = loseRetryButton = nullptr;
  removeAndForget(loseBoard);
}

// ---- Continue offer --------------------------------------------------------------

void PlayScene::buildContinueOffer() {
  using namespace engine;
  SimpleAudioEngine::getInstance()->stopAllEffects();
  buildMenuDimLayer();
  continueGlowAlpha = 128.f;
  continueGlowRising = true;
  continueTimeTotal = continueTimeLeft = 8.f;

  const int price = continuePrice(continuesBought);
  // An exact balance is enough: 25 diamonds pay a price of 25. runContinueOffer checks the balance
  // again on a press.
  const bool affordable = static_cast<float>(price) <= MyGameData::MyDate_otherData[kDiamondsSlot];
  const std::string face = languagePicture(affordable ? "playsechelpbutton" : "playsechelpbutton1");
  continueButton = addMenuSprite(this, face, designPoint(320.f, 550.f), kMenuZ);
  continuePriceGlow = Sprite::create(face);
  continuePriceGlow->setOpacity(128);
  continuePriceGlow->setPosition(118.f, 82.f);
  continueButton->addChild(continuePriceGlow);
  Label* priceLabel = Label::createWithSystemFont(std::to_string(price), "Helvetica Bold", 30.f);
  priceLabel->setPosition(138.f, 42.f);
  continuePriceGlow->addChild(priceLabel);
  continuePriceGlow->runAction(RepeatForever::create(Sequence::create(
      ScaleTo::create(0.7f, 1.3f), ScaleTo::create(0.7f, 1.f), DelayTime::create(2.f))));

  continueSkipButton =
      addMenuSprite(this, languagePicture("playsechelpbreak"), designPoint(320.f, 70.f), kMenuZ);

  continueTimeFrame =
      addMenuSprite(this, "playsechelptime0.png", designPoint(320.f, 400.f), kMenuZ);
  continueTimeHolder = addMenuSprite(this, "test.png", designPoint(320.f, 400.f), kMenuZ + 1);
  // 236 wide and centred on the holder: x runs from -118 to 118. The bar picture is centred on the
  // same point, and runContinueOffer narrows this window instead of scaling the bar.
  continueTimeClip = ClippingRectangleNode::create({-118.f, -14.f, 236.f, 29.f});
  continueTimeHolder->addChild(continueTimeClip);
  continueTimeBar = Sprite::create("playsechelptime1.png");
  continueTimeBar->setPosition(0.f, 0.f);
  continueTimeClip->addChild(continueTimeBar);

  // Text 58 "Moves +%d", 57 "Time +%d seconds", 59 "Remove half of the candies".
  char text[128];
  // The divisions drop the remainder: with taskTitle[1] at 30 the moves text shows 30 / 4 = 7.
  // Text 59 goes through "%s", so a percent sign in it is not read as a format.
  if (failReason == 0) {
    std::snprintf(text, sizeof text, LocalText::my_Text[58].c_str(), taskTitle[1] / 4);
  } else if (failReason == 1) {
    std::snprintf(text, sizeof text, LocalText::my_Text[57].c_str(), taskTitle[0] / 3);
  } else {
    std::snprintf(text, sizeof text, "%s", LocalText::my_Text[59].c_str());
  }
  Label* label = Label::createWithSystemFont(text, "Helvetica Bold", 30.f);
  label->setScale(GameInfo::get_minScale());
  label->setPosition(designPoint(320.f, 450.f));
  addChild(label, kMenuZ - 1);
  continueText = label;
}

void PlayScene::removeContinueOffer() {
  if (continueTimeBar != nullptr) continueTimeBar->setVisible(false);
  // The bar, the clip and the glow are descendants of nodes removed here, so their pointers are
  // just cleared. runContinueOffer tests the clip and the glow for null.
  continueTimeBar = nullptr;
  continueTimeClip = nullptr;
  removeAndForget(continueTimeHolder);
  continuePriceGlow = nullptr;
  removeAndForget(continueButton);
  removeAndForget(continueSkipButton);
  removeAndForget(continueTimeFrame);
  removeAndForget(continueText);
  removeMenuDimLayer();
}

void PlayScene::runContinueOffer(float dt) {
  if (gamekey[1] == 0) {
    gamekey[1] = -1;
    const int price = continuePrice(continuesBought);
    // A reference, so the subtraction below changes the stored balance directly. With 60 diamonds
    // and one continue bought, the price is 50, 10 remain and the next offer costs 75.
    float& diamonds = MyGameData::MyDate_otherData[kDiamondsSlot];
    if (static_cast<float>(price) <= diamonds) {
      // Not saved here: the next save of the game carries the diamonds.
      diamonds -= static_cast<float>(price);
      ++continuesBought;
      secMenuKind = -1;
      secItemAction = kActionContinueBought;
      continueRecoverTime = 2.f;
      removeContinueOffer();
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      return;
    }
    MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
  } else if (gamekey[1] == 1) {
    gamekey[1] = -1;
    MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
    secMenuKind = -1;
    failReason = -1;
    secItemAction = kActionContinueDeclined;
    removeContinueOffer();
    return;
  }
  // The step is per frame, not per second. From 128 it takes 43 frames to pass 255, and the clamps
  // keep the value within what the byte cast below can hold.
  if (continueGlowRising) {
    continueGlowAlpha += 3.f;
    if (continueGlowAlpha >= 255.f) {
      continueGlowAlpha = 255.f;
      continueGlowRising = false;
    }
  } else {
    continueGlowAlpha -= 3.f;
    if (continueGlowAlpha <= 128.f) {
      continueGlowAlpha = 128.f;
      continueGlowRising = true;
    }
  }
  if (continuePriceGlow != nullptr) {
    continuePriceGlow->setOpacity(static_cast<std::uint8_t>(continueGlowAlpha));
  }
  continueTimeLeft -= dt;
  // Running out of time goes through the same branch as the skip button, so there is one path for
  // declining.
  if (continueTimeLeft <= 0.f) {
    continueTimeLeft = 0.f;
    gamekey[1] = 1;  // the next frame skips
  }
  if (continueTimeClip != nullptr) {
    // The left edge stays put and the width follows the time: with 4 s of 8 left it is 118, so the
    // bar empties from the right.
    continueTimeClip->setClippingRegion(
        {-118.f, -14.f, continueTimeLeft * 236.f / continueTimeTotal, 29.f});
  }
}
