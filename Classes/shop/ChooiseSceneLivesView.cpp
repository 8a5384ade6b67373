// Secondary view 0, the lives view: the life count and countdown over the
// dimmed hub, a refill of every missing life for diamonds with its flying
// hearts, a daily share for three lives (Chinese) and a rewarded video for
// one life when the online switches allow it.

#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/WholeNumber.h"

namespace {
constexpr int kViewZ = 201;
constexpr int kPriceZ = 22;
constexpr int kHeartZ = 18;
constexpr int kClose = 0;
constexpr int kVideo = 100;
constexpr int kRefill = 1;
constexpr int kShare = 2;
// Steps of a refill, kept in gamekey[1] like the button codes 0, 1, 2 and 100 but clear of them,
// so a button's row cannot stand for one of them.
constexpr int kRefillWait = 786;
constexpr int kRefillBusy = 787;
constexpr int kIdle = -1;
constexpr int kShareSoonText = 114;
constexpr int kLivesShareKind = 10;
constexpr float kHeartInterval = 0.3f;
const engine::Color3B kBrown(104, 76, 64);

float& lives() { return MyGameData::MyDate_otherData[MyGameData::kSlotLives]; }

// With a maximum of 5 and 3 lives this is 2. It turns negative when lives exceed the maximum;
// callers must cope with that.
int missingLives() {
  return whole_number::toInt(static_cast<float>(MyGameData::maxLives()) - lives());
}

/// The hearts a refill flies in, one a missing life. Lives below zero come
/// only from a damaged save: however deep, no more hearts than a refill from
/// no lives at all brings, so that neither the hearts nor the wait for the
/// last of them grows without end.
int refillHearts() { return std::min(missingLives(), MyGameData::maxLives()); }

// Uses at least, not equal, so a count above the maximum also counts as full.
bool livesFull() { return lives() >= static_cast<float>(MyGameData::maxLives()); }
}  // namespace

// Both conditions must hold, and the online value is asked for only when the first one does. Used
// when the view is built and again for each set of touch rows.
bool ChooiseScene::livesVideoGateOpen() {
  if (!GameInfo::isAllOff()) return false;
  return GameInfo::handUM_ONLine_ios_android("candy_bb") == 1;
}

// Builds the panel above the screen and, if the gate is open, the video card below it, then slides
// both in. The dim fade is restarted before its layer is added at the end, so the layer starts
// from alpha 0.
void ChooiseScene::initLivesView() {
  using namespace shop::kit;
  livesViewClosing = false;
  // Resting height of the panel: 480 when it stands alone, 640 to leave room for the video card
  // beneath. The panel starts 1000 above whichever applies.
  float restY = 480;
  // Cleared first because closeLivesView takes a non-null pointer as the sign that there is a card
  // to slide out.
  livesVideoCard = nullptr;
  if (livesVideoGateOpen()) {
    livesVideoCard = addScaled(this, languagePicture("libao4"), at(320, -680), kViewZ);
    livesVideoCard->runAction(slideInFromBelow());
    restY = 640;
  }
  play(kSlideSound);
  restartSecDimFadeIn();

  livesPanel = addScaled(this, languagePicture("secaddlife0"), at(320, restY + 1000), kViewZ);
  livesPanel->runAction(slideInFromAbove());
  livesCountdownLabel = addTtfLabel(livesPanel, " 1 : 1 ", "Arial", 25, 100, 170);
  livesCountdownLabel->setColor(kBrown);
  // The digit list is handed in and replaced by the result. removeLivesPanel empties it, so a new
  // opening does not pass on digits of a removed panel.
  livesPanelDigits =
      GameInfo::addNumberShow(livesPanelDigits, whole_number::toInt(lives()), 20, "expnum",
                              livesPanel, kPriceZ, engine::Vec2(100, 224), 1.3f, false);
  livesCloseButton = addChildAt(livesPanel, "boxsecclose.png", 500, 340);
  livesBuyButton = addChildAt(livesPanel, languagePicture("secaddlife2"), 380, 220);
  // A starting value only: refillLives calls refreshRefillPrice before it charges anything.
  livesRefillPrice = 80;
  livesPriceLabel = addTtfLabel(livesBuyButton, "80", "Arial", 23, 135, 42, kPriceZ);
  livesBuyButtonGrey = addChildAt(livesPanel, languagePicture("secaddlife4"), 380, 220);
  livesBuyButtonGrey->setVisible(false);
  livesPriceLabelGrey = addTtfLabel(livesBuyButtonGrey, "80", "Arial", 20, 135, 42, kPriceZ);
  livesShareButton = addChildAt(livesPanel, languagePicture("secaddlife1"), 380, 85);
  livesShareButtonGrey = addChildAt(livesPanel, languagePicture("secaddlife3"), 380, 85);
  livesShareButtonGrey->setVisible(false);
  // Only full lives count here; the share's waiting time is taken in by refreshLivesShareFaces
  // from the first update on.
  if (livesFull()) {
    livesShareButton->setVisible(false);
    livesShareButtonGrey->setVisible(true);
  }
  addSecDimLayer();
}

// Handles one code a frame. Each button's branch replaces the code, directly or through the method
// it calls, so one tap acts once.
void ChooiseScene::livesViewUpdate() {
  bool shareFacesHeld = false;
  switch (gamekey[1]) {
    case kClose:
      closeLivesView();
      break;
    case kVideo:
      gamekey[1] = kIdle;
      GameInfo::runJellyAction(livesVideoCard, GameInfo::get_minScale());
      if (GameInfo::getIsChina()) {
        GameInfo::showUMi_flash(this);
      } else {
        GameInfo::showHeyzapAdd(1, this);
      }
      GameInfo::setVideoPositon(1);
      break;
    case kRefill:
      refillLives();
      break;
    case kRefillWait:
      startRefillWait();
      break;
    case kShare:
      // Decided before shareForLives runs. In these two cases that method settles the faces itself
      // or leaves them alone, and the general refresh is skipped for this frame.
      shareFacesHeld = !GameInfo::getIsChina() || livesFull();
      shareForLives();
      break;
    default:
      break;
  }
  if (!shareFacesHeld) refreshLivesShareFaces();
}

// Shows exactly one of the two faces: the active one needs no waiting time left and at least one
// missing life. The null test covers the time after removeLivesPanel.
void ChooiseScene::refreshLivesShareFaces() {
  if (livesShareButton == nullptr || livesShareButtonGrey == nullptr) return;
  const bool shareOpen = GameInfo::isTimeOut() == 0 && !livesFull();
  livesShareButton->setVisible(shareOpen);
  livesShareButtonGrey->setVisible(!shareOpen);
}

// Starts the slides and the dim's fade-out; the nodes live on until the slides' callbacks remove
// them. Meanwhile livesViewClosing keeps secViewTouchBlock from offering any rows.
void ChooiseScene::closeLivesView() {
  using namespace shop::kit;
  play(kSlideSound);
  livesViewClosing = true;
  livesPanel->runAction(slideOut(50, true, [this] { removeLivesPanel(); }));
  if (livesVideoCard != nullptr) {
    livesVideoCard->runAction(slideOut(50, false, [this] { removeLivesVideoCard(); }));
  }
  secDimFadeOut = true;
  gamekey[1] = kIdle;
}

// Buttons and labels are children of the panel and go with it, so only the pointers are cleared.
// The flag is released here, not earlier, so that no touch row is built during the slide.
void ChooiseScene::removeLivesPanel() {
  livesPanel->removeFromParent();
  livesPanel = nullptr;
  livesBuyButton = livesBuyButtonGrey = livesShareButton = livesShareButtonGrey = nullptr;
  livesCloseButton = nullptr;
  livesPriceLabel = livesPriceLabelGrey = livesCountdownLabel = nullptr;
  livesPanelDigits.clear();
  livesViewClosing = false;
  secViewId = -1;
}

void ChooiseScene::removeLivesVideoCard() {
  livesVideoCard->removeFromParent();
  livesVideoCard = nullptr;
  secViewId = -1;
}

// Charges and saves first, then sends the hearts; the lives rise one by one as landRefillHeart
// runs for each. A refused refill plays the grey button and the fail sound. Both outcomes go on to
// kRefillWait.
void ChooiseScene::refillLives() {
  using namespace shop::kit;
  // A reward may have added lives since the last refresh: the price is that
  // of the lives missing now, the same ones the hearts bring.
  refreshRefillPrice();
  if (livesBuyAllowed) {
    play(kTapSound);
    GameInfo::runJellyAction(livesBuyButton, 1);
    MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds] -= static_cast<float>(livesRefillPrice);
    MyGameData::writeMyGameDataFile();
    // Taken once before the loop, so the number of hearts and the choice of the last one stay
    // fixed. A negative count runs no round.
    const int n = refillHearts();
    for (int i = 0; i < n; ++i) {
      engine::Sprite* heart = addChildAt(livesPanel, "lifeicon.png", 96, 226, kHeartZ);
      // Lets the " + 1 " label fade together with its heart.
      heart->setCascadeOpacityEnabled(true);
      engine::Label* plus = engine::Label::createWithSystemFont(
          " + 1 ", "Marker Felt", 25, engine::Size(), engine::TextHAlignment::Center);
      plus->setTextColor(engine::Color4B(0, 255, 0, 255));
      plus->setPosition(120, 50);
      heart->addChild(plus);
      const float delay = static_cast<float>(i) * kHeartInterval;
      const bool last = i == n - 1;
      // Two actions run side by side after the same delay: a rise of 0.3 s and a fade of 0.6 s.
      // The landing hangs on the longer one. With 5 hearts the delays run from 0 to 1.2 s, and the
      // last lands at 1.8 s.
      heart->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                engine::MoveBy::create(0.3f, engine::Vec2(0, 50))));
      heart->runAction(
          engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(0.6f),
                                   engine::CallFuncN::create([this, last](engine::Node* node) {
                                     landRefillHeart(node, last);
                                   })));
    }
  } else {
    GameInfo::runJellyAction(livesBuyButtonGrey, 1);
    play(kFailSound);
  }
  gamekey[1] = kRefillWait;
}

// Called at the end of each heart's fade. Every landing adds a life and saves; only the last also
// sets the countdown back to a full recovery period.
void ChooiseScene::landRefillHeart(engine::Node* heart, bool last) {
  heart->removeFromParent();
  // A life the timer added meanwhile must not push the count past the maximum.
  lives() = std::min(lives() + 1, static_cast<float>(MyGameData::maxLives()));
  shop::kit::play("sound/ps_life.mp3");
  if (last) {
    MyGameData::MyDate_otherData[MyGameData::kSlotSecondsToNextLife] =
        static_cast<float>(MyGameData::lifeRecoveryPeriod());
    shop::kit::play("sound/ps_lifefull.mp3");
  }
  MyGameData::writeMyGameDataFile();
}

void ChooiseScene::startRefillWait() {
  // Equals the landing time of the last heart: 5 hearts give 4 * 0.3 + 0.6 = 1.8 s. No missing
  // life gives 0.3 s, and the lower bound of 0 catches negative counts, such as -2, which would
  // give -0.3 s.
  const float wait = std::max(0.0f, static_cast<float>(refillHearts() - 1) * kHeartInterval + 0.6f);
  livesPanel->runAction(engine::Sequence::create(
      engine::DelayTime::create(wait), engine::CallFunc::create([this] { gamekey[1] = kIdle; })));
  // livesViewUpdate has no case for this code, so the wait is not started again on each frame; the
  // callback above ends it.
  gamekey[1] = kRefillBusy;
}

// Tests the language first, then full lives, then the waiting time. No life is added here: the
// method only starts the share or tells why it can't.
void ChooiseScene::shareForLives() {
  using namespace shop::kit;
  GameInfo::runJellyAction(livesShareButton, 1);
  gamekey[1] = kIdle;
  if (!GameInfo::getIsChina()) {
    addNotice(this, LocalText::my_Text[kShareSoonText], false, 5, 2008);
    return;
  }
  if (livesFull()) {
    livesShareButton->setVisible(false);
    livesShareButtonGrey->setVisible(true);
    return;
  }
  // The same real elapsed-time rule as the share reward itself.
  const int left = GameInfo::isTimeOut();
  if (left == 0) {
    GameInfo::setWxShare(kLivesShareKind, this);
    play(kTapSound);
  } else {
    play(kFailSound);
    addNotice(this, shop::shareCooldownText(left), false, 2, 208);
  }
}
