// The lives panel: shown when the player asks to play again with no life
// left. It shows the lives and the time to the next free life, refills every
// missing life for diamonds, asks for a share or a rewarded video, and on
// closing reopens the menu it came from (the pause menu or the lose screen).

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "overlays/BottomStrip.h"
#include "overlays/PlaySceneHitTable.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"
#include "state/WholeNumber.h"

using engine::Vec2;

namespace {

constexpr int kClose = 0;
constexpr int kRefill = 1;
constexpr int kShare = 2;
constexpr int kVideo = 300;
constexpr int kRefillHold = 786;
constexpr int kRefillHeld = 787;  // no handler: input stays locked until the hold ends
constexpr int kFromPause = 1;
constexpr int kFromLoseScreen = 0;

constexpr int kPanelZ = 201;
constexpr int kDimZ = 200;
constexpr int kPriceZ = 22;
constexpr int kDigitsZ = 22;
constexpr int kHeartZ = 18;
constexpr int kNotReadyBannerZ = 2008;
constexpr int kCooldownBannerZ = 208;
constexpr int kLivesShare = 10;
constexpr int kVideoGrantsLife = 1;
constexpr int kLifeFullText = 0;
constexpr int kSoonText = 114;
constexpr float kDiamondsPerLife = 10.f;
constexpr float kHeartInterval = 0.3f;
constexpr float kHeartFlight = 0.6f;
const engine::Color4B kTimeColour{104, 76, 64, 255};
const engine::Color4B kGreen{0, 255, 0, 255};

float& slot(int index) { return MyGameData::MyDate_otherData[index]; }
float& lives() { return slot(MyGameData::kSlotLives); }
float& diamonds() { return slot(MyGameData::kSlotDiamonds); }
float& secondsToNextLife() { return slot(MyGameData::kSlotSecondsToNextLife); }

/// The video is offered where ads are allowed and the online switch says so.
bool videoOffered() {
  const int value = GameInfo::isAllOff() ? GameInfo::handUM_ONLine_ios_android("candy_bb") : -1;
  return value == 1;
}

// The saved floats of a damaged save may hold no whole number: every count
// read from them here saturates, as the hub's lives view reads them.
int missingLives() {
  return whole_number::toInt(static_cast<float>(MyGameData::maxLives()) - lives());
}

/// The hearts a refill flies in, one a missing life; lives below zero (a
/// damaged save) bring no more than a refill from no lives at all.
int refillHearts() { return std::min(missingLives(), MyGameData::maxLives()); }

engine::Sprite* addPicture(engine::Node* parent, const std::string& file, Vec2 at, int z = 0) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

engine::Label* addPriceLabel(engine::Sprite* button, int price) {
  engine::Label* label = engine::Label::createWithSystemFont(std::to_string(price), "Arial", 20.f);
  label->setPosition(135.f, 42.f);
  button->addChild(label, kPriceZ);
  return label;
}

std::string clockText(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", seconds / 60, seconds % 60);
  return text;
}

std::string cooldownText(int seconds) {
  char text[96];
  std::snprintf(text, sizeof text, "今日已分享,下次分享 %d时%d分%d秒后", seconds / 3600,
                seconds % 3600 / 60, seconds % 60);
  return text;
}

bool videoRowLive(const PlayScene&) { return videoOffered(); }

/// The panel's buttons in the router's test order; refill and share on their
/// active faces whether those show or not.
constexpr HitTable::RowSpec kLivesRows[] = {
    {HitTable::View::lives, "addLifeCloseButton", 56, 57, HitTable::Centre::world, kClose,
     [](const PlayScene& s) -> engine::Node* { return s.addLifeCloseButton; }},
    {HitTable::View::lives, "addLifeVideoCard", 497, 166, HitTable::Centre::world, kVideo,
     [](const PlayScene& s) -> engine::Node* { return s.addLifeVideoCard; }, videoRowLive},
    {HitTable::View::lives, "addLifeBuyButton", 170, 80, HitTable::Centre::world, kRefill,
     [](const PlayScene& s) -> engine::Node* { return s.addLifeBuyButton; }},
    {HitTable::View::lives, "addLifeShareButton", 170, 80, HitTable::Centre::world, kShare,
     [](const PlayScene& s) -> engine::Node* { return s.addLifeShareButton; }},
};

}  // namespace

void PlayScene::initAddLifeView() {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const float m = GameInfo::get_minScale();
  using namespace engine;

  const bool video = videoOffered();
  const float height = video ? 640.f : 480.f;
  addLifeVideoCard = nullptr;
  if (video) {
    addLifeVideoCard = Sprite::create(GameInfo::getChangeName("libao4", true));
    addLifeVideoCard->setPosition(320.f * xs, -680.f * ys);
    addLifeVideoCard->setScale(m);
    addChild(addLifeVideoCard, kPanelZ);
    addLifeVideoCard->runAction(Sequence::create(MoveBy::create(0.1f, Vec2{0.f, 1020.f * ys}),
                                                 MoveBy::create(0.08f, Vec2{0.f, -60.f * ys}),
                                                 MoveBy::create(0.04f, Vec2{0.f, 40.f * ys})));
  }
  addLifePanel = Sprite::create(GameInfo::getChangeName("secaddlife0", true));
  addLifePanel->setPosition(320.f * xs, (height + 1000.f) * ys);
  addLifePanel->setScale(m);
  addChild(addLifePanel, kPanelZ);
  addLifePanel->runAction(Sequence::create(MoveBy::create(0.1f, Vec2{0.f, -1020.f * ys}),
                                           MoveBy::create(0.08f, Vec2{0.f, 60.f * ys}),
                                           MoveBy::create(0.04f, Vec2{0.f, -40.f * ys})));

  addLifeTimeLabel = Label::createWithSystemFont(" 1 : 1 ", "Arial", 25.f);
  addLifeTimeLabel->setTextColor(kTimeColour);
  addLifeTimeLabel->setPosition(100.f, 170.f);
  addLifePanel->addChild(addLifeTimeLabel);
  addLifeDigits = GameInfo::addNumberShow({}, whole_number::toInt(lives()), 20.f, "expnum",
                                          addLifePanel, kDigitsZ, {100.f, 224.f}, 1.3f, false);
  addLifeCloseButton = addPicture(addLifePanel, "boxsecclose.png", {500.f, 340.f});

  addLifePrice = 80;
  addLifeBuyButton =
      addPicture(addLifePanel, GameInfo::getChangeName("secaddlife2", true), {380.f, 220.f});
  addLifePriceLabel = addPriceLabel(addLifeBuyButton, addLifePrice);
  addLifeBuyButtonOff =
      addPicture(addLifePanel, GameInfo::getChangeName("secaddlife4", true), {380.f, 220.f});
  addLifeBuyButtonOff->setVisible(false);
  addLifePriceLabelOff = addPriceLabel(addLifeBuyButtonOff, addLifePrice);

  addLifeShareButton =
      addPicture(addLifePanel, GameInfo::getChangeName("secaddlife1", true), {380.f, 85.f});
  addLifeShareButtonOff =
      addPicture(addLifePanel, GameInfo::getChangeName("secaddlife3", true), {380.f, 100.f});
  addLifeShareButtonOff->setVisible(false);

  menuDimLayer = LayerColor::create({0, 0, 0, 255}, 640.f * xs, 960.f * ys);
  menuDimLayer->setOpacity(0);
  addChild(menuDimLayer, kDimZ);
  menuDimLayer->runAction(FadeTo::create(0.3f, 200));
}

void PlayScene::updateAddLifeLabelRun(float dt) {
  const int maximum = MyGameData::maxLives();
  const int price = whole_number::toInt((static_cast<float>(maximum) - lives()) * kDiamondsPerLife);
  addLifePrice = price < 1 ? 0 : price;
  const std::string priceText = std::to_string(addLifePrice);
  addLifePriceLabel->setString(priceText);
  addLifePriceLabelOff->setString(priceText);
  addLifeCanBuy = addLifePrice != 0 && static_cast<float>(addLifePrice) <= diamonds();
  addLifeBuyButton->setVisible(addLifeCanBuy);
  addLifeBuyButtonOff->setVisible(!addLifeCanBuy);
  addLifeDigits =
      GameInfo::addNumberShow(addLifeDigits, whole_number::toInt(lives()), 20.f, "expnum",
                              addLifePanel, kDigitsZ, {100.f, 224.f}, 1.3f, false);
  if (lives() < static_cast<float>(maximum)) {
    // The play loop, which runs the life timer otherwise, stands still.
    MyGameData::gameLifeRun(dt);
    addLifeTimeLabel->setString(clockText(whole_number::toInt(secondsToNextLife())));
  } else {
    addLifeTimeLabel->setString(LocalText::my_Text[kLifeFullText]);
  }
}

void PlayScene::updateAddLife(float dt) {
  if (addLifePanel == nullptr) initAddLifeView();  // flagged open without its nodes
  updateAddLifeLabelRun(dt);
  using namespace engine;
  switch (gamekey[1]) {
    case kClose: {
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      const float ys = GameInfo::get_yScale();
      engine::Sprite* panel = addLifePanel;
      // Held until the panel has left: a menu opened meanwhile replaces and
      // removes the dim layer.
      const engine::RefPtr<engine::LayerColor> dim(menuDimLayer);
      const int origin = addLifeOrigin;
      panel->runAction(
          Sequence::create(MoveBy::create(0.2f, Vec2{0.f, -50.f * ys}),
                           EaseExponentialIn::create(MoveBy::create(0.3f, Vec2{0.f, 800.f * ys})),
                           CallFunc::create([this, panel, dim, origin] {
                             panel->removeFromParentAndCleanup(true);
                             if (dim) dim->removeFromParentAndCleanup(true);
                             if (menuDimLayer == dim.get()) menuDimLayer = nullptr;
                             reopenMenuAfterLives(origin);
                           })));
      if (addLifeVideoCard != nullptr) {
        addLifeVideoCard->runAction(Sequence::create(
            MoveBy::create(0.2f, Vec2{0.f, 50.f * ys}),
            EaseExponentialIn::create(MoveBy::create(0.3f, Vec2{0.f, -800.f * ys})),
            RemoveSelf::create()));
      }
      if (dim) dim->runAction(FadeTo::create(0.3f, 0));
      if (origin == kFromPause) setElevatorPaused(false);
      fourId = -1;
      gamekey[1] = -1;
      forgetLivesPanel();
      break;
    }
    case kRefill:
      refillLives();
      gamekey[1] = kRefillHold;
      break;
    case kRefillHold: {
      // Until the last heart has landed; lives above the maximum hold nothing.
      const float hold =
          std::max(0.f, static_cast<float>(refillHearts() - 1) * kHeartInterval + kHeartFlight);
      addLifePanel->runAction(
          Sequence::create(DelayTime::create(hold), CallFunc::create([this] { gamekey[1] = -1; })));
      gamekey[1] = kRefillHeld;
      break;
    }
    case kShare:
      shareForLives();
      gamekey[1] = -1;
      break;
    case kVideo:
      if (addLifeVideoCard != nullptr) {
        GameInfo::runJellyAction(addLifeVideoCard, GameInfo::get_minScale());
      }
      gamekey[1] = -1;
      if (!GameInfo::getIsChina()) {
        GameInfo::showHeyzapAdd(1, this);
      } else {
        GameInfo::showUMi_flash(this);
      }
      GameInfo::setVideoPositon(kVideoGrantsLife);
      break;
    default:
      break;
  }
}

void PlayScene::refillLives() {
  if (!addLifeCanBuy) {
    MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
    GameInfo::runJellyAction(addLifeBuyButtonOff, 1.f);
    return;
  }
  MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
  GameInfo::runJellyAction(addLifeBuyButton, 1.f);
  diamonds() -= static_cast<float>(addLifePrice);
  const int hearts = refillHearts();
  const float ys = GameInfo::get_yScale();
  using namespace engine;
  for (int i = 0; i < hearts; ++i) {
    Sprite* heart = addPicture(addLifePanel, "lifeicon.png", {96.f, 226.f}, kHeartZ);
    heart->setCascadeOpacityEnabled(true);
    Label* plusOne = Label::createWithSystemFont(" + 1 ", "Marker Felt", 25.f);
    plusOne->setTextColor(kGreen);
    plusOne->setPosition(120.f, 50.f);
    heart->addChild(plusOne);
    const bool last = i == hearts - 1;
    auto lands = [heart, last] {
      heart->removeFromParentAndCleanup(true);
      // Up to the maximum, never lowering lives a share raised above it; kept at once.
      const float cap = std::max(lives(), static_cast<float>(MyGameData::maxLives()));
      lives() = std::min(lives() + 1.f, cap);
      MySoundHander::playSound("sound/ps_life.mp3", 1.f, false);
      if (last) {
        secondsToNextLife() = static_cast<float>(MyGameData::lifeRecoveryPeriod());
        MySoundHander::playSound("sound/ps_lifefull.mp3", 1.f, false);
      }
      MyGameData::writeMyGameDataFile();
    };
    heart->runAction(Sequence::create(
        DelayTime::create(static_cast<float>(i) * kHeartInterval),
        Spawn::create(MoveBy::create(0.3f, Vec2{0.f, 50.f * ys}), FadeOut::create(kHeartFlight)),
        CallFunc::create(lands)));
  }
}

void PlayScene::shareForLives() {
  GameInfo::runJellyAction(addLifeShareButton, 1.f);
  if (!GameInfo::getIsChina()) {
    showBottomStrip(this, LocalText::my_Text[kSoonText], {kNotReadyBannerZ, 60.f, 5.f});
  } else if (const int left = GameInfo::isTimeOut(); left == 0) {
    GameInfo::setWxShare(kLivesShare, this);
    MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
  } else {
    MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
    showBottomStrip(this, cooldownText(left), {kCooldownBannerZ, 60.f, 2.f});
  }
  const bool available = GameInfo::isTimeOut() == 0;
  addLifeShareButton->setVisible(available);
  addLifeShareButtonOff->setVisible(!available);
}

void PlayScene::reopenMenuAfterLives(int origin) {
  if (origin == kFromPause) {
    // The board is live while the panel slides away: a pause, a tool or a
    // chain taken meanwhile keeps the frame, and a pause code handed to a
    // view that ignores it would hold every later tap. A level won or lost
    // meanwhile runs its end sequence, which takes no pause.
    const bool frameTaken = secMenuKind != -1 || threeViewId != -1 || fourId != -1 ||
                            gamekey[0] != -1 || gamekey[1] != -1 || levelWon || levelLost;
    if (frameTaken) return;
    gamekey[1] = ActionCode::kMenuOpen;
    pauseOpenTime = 0.f;
  } else if (origin == kFromLoseScreen) {
    secMenuKind = MenuKind::kLose;
    gamekey[1] = ActionCode::kMenuOpen;
    pauseOpenTime = engine::Director::getInstance()->getDeltaTime();
    secSlideIn = true;
    secSlideOut = false;
    secInit();
    loseSequenceTime = 0.f;
  }
}

void PlayScene::forgetLivesPanel() {
  addLifePanel = nullptr;
  addLifeVideoCard = nullptr;
  addLifeCloseButton = nullptr;
  addLifeBuyButton = addLifeBuyButtonOff = nullptr;
  addLifePriceLabel = addLifePriceLabelOff = nullptr;
  addLifeShareButton = addLifeShareButtonOff = nullptr;
  addLifeTimeLabel = nullptr;
  addLifeDigits.clear();
}

HitTable::Rows PlayScene::livesPanelHitRows() const {
  HitTable::Rows rows;
  HitTable::appendLiveRows(*this, kLivesRows, rows);
  return rows;
}
