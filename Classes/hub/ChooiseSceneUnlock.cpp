// Unlocking chapters 1..7 and the two special modes: the unlock dialog that
// sells them for diamonds, and the three routines that record an unlock and
// play its effect on the gate or lock.

#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "hub/HubLayout.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;
using HubLayout::designPoint;

namespace {

constexpr int kDimZ = 99;
constexpr int kPanelZ = 100;
constexpr int kDiamondSlot = 1;
// Added to the chapter number: chapters 1 to 7 use slots 27 to 33, directly below the two mode
// slots, so an eighth gated chapter would collide with slot 34.
constexpr int kChapterUnlockSlot = 26;
constexpr int kTacticsUnlockSlot = 34;
constexpr int kSurvivalUnlockSlot = 35;
// Both codes must equal unlockClose and unlockPay in the touch table, which is where they come
// from.
constexpr int kCloseCode = 100;
constexpr int kPayCode = 200;
constexpr int kClosingLock = -1000;
constexpr int kSlideInLock = -100;
constexpr int kGateGuideEntry = 21;
constexpr int kGuideFinished = 6;

const engine::Color4B kTextColour(104, 76, 64, 255);
const engine::Color4B kNumberColour(50, 205, 50, 255);

/// What the dialog sells, by sixViewId.
struct UnlockOffer {
  int price;
  // Kept in gamekey[0] between payment and close. It differs per kind and is negative, so it
  // matches no button code.
  int pendingCode;
};
constexpr UnlockOffer kOffers[3] = {{50, -700}, {100, -600}, {100, -500}};

// Null for a kind outside 0..2, including -1 for no dialog, so callers have to test the result.
const UnlockOffer* offerFor(int kind) { return kind >= 0 && kind < 3 ? &kOffers[kind] : nullptr; }

engine::Label* addText(engine::Node* parent, const std::string& text, const char* font, float size,
                       Vec2 at, Vec2 anchor, const engine::Color4B& colour,
                       engine::Size area = engine::Size()) {
  // The position is in the parent's own space, so text on the panel scales with it. An area with a
  // width and height 0 wraps the text at that width; the default area sets no limit.
  engine::Label* label = engine::Label::createWithSystemFont(text, font, size, area);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  label->setTextColor(colour);
  parent->addChild(label);
  return label;
}

void addPicture(engine::Node* parent, const char* file, Vec2 at, float scale = 1.f) {
  engine::Sprite* picture = engine::Sprite::create(file);
  picture->setPosition(at);
  picture->setScale(scale);
  parent->addChild(picture);
}

/// Chinese body: lines of a first text, a star or diamond, a green number and a tail.
void addChineseBody(engine::Node* panel, int kind) {
  const Vec2 left{0.f, 0.5f};
  engine::Label* first = addText(panel,
                                 kind == 0   ? "上个章节获得"
                                 : kind == 1 ? "获得"
                                             : "通关第五章即可解锁,",
                                 "Helvetica", 25.f, {43.f, 213.f}, left, kTextColour);
  // The rest of the line is placed from the measured width, as fonts differ between devices. With
  // w1 = 150 the star is centred at x 225, which is 32 past the text's end at 43 + 150.
  const float w1 = first->getContentSize().width;
  // Kind 2 is earned by finishing a chapter, not by stars, so its first line is text alone.
  if (kind != 2) {
    addPicture(panel, "six_star.png", {w1 + 75.f, 213.f});
    if (kind == 0) {
      addText(panel, "50", "Arial", 25.f, {w1 + 110.f, 213.f}, {0.5f, 0.5f}, kNumberColour);
    } else {
      addText(panel, "350", "Helvetica", 25.f, {w1 + 115.f, 213.f}, {0.5f, 0.5f}, kNumberColour);
      addText(panel, "解锁,", "Helvetica", 25.f, {w1 + 145.f, 213.f}, left, kTextColour);
    }
  }
  engine::Label* second = addText(panel, kind == 0 ? "或者使用" : "或者用", "Helvetica", 25.f,
                                  {45.f, 169.f}, left, kTextColour);
  const float w2 = second->getContentSize().width;
  addPicture(panel, "money0.png", {w2 + 75.f, 169.f}, 0.6f);
  addText(panel,
          kind == 0   ? "解锁"
          : kind == 1 ? "解锁,"
                      : "立即解锁",
          "Helvetica", 25.f, {w2 + 105.f, 169.f}, left, kTextColour);
}

void addEnglishBody(engine::Node* panel, int kind) {
  const Vec2 left{0.f, 0.5f};
  if (kind == 0) {
    addText(panel, "get more stars in the previous chapter to unlock", "Helvetica", 20.f,
            {50.f, 213.f}, left, kTextColour, {300.f, 0.f});
    addText(panel, "or use diamond to unlock instantly!", "Helvetica", 20.f, {50.f, 169.f}, left,
            kTextColour, {300.f, 0.f});
  } else if (kind == 1) {
    addText(panel, "Get 350 stars to unlock.  Or use diamond to unlock instantly!", "Helvetica",
            20.f, {50.f, 200.f}, left, kTextColour, {235.f, 0.f});
  } else {
    addText(panel, "Complete chapter 5 to unlock. Or use diamonds to unlock instantly!",
            "Helvetica", 20.f, {50.f, 200.f}, left, kTextColour, {250.f, 0.f});
  }
}

/// Hides a lock or gate for good (it stays in the tree, invisible).
void fadeAwayLock(engine::Node* lock) {
  if (lock == nullptr) return;
  // Stopped first, because an action still running on the lock could change its opacity again
  // after the fade.
  lock->stopAllActions();
  lock->runAction(engine::FadeTo::create(0.01f, 0));
}

}  // namespace

// Expects sixViewId to be set already: it selects price, title and body. An unknown kind is put
// back to -1, otherwise the touch table would keep giving all taps to a dialog that was never
// built.
void ChooiseScene::sixViewInit() {
  const UnlockOffer* offer = offerFor(sixViewId);
  if (offer == nullptr) {
    sixViewId = -1;
    return;
  }
  const float ys = GameInfo::get_yScale();
  const bool china = GameInfo::getIsChina();
  MySoundHander::playSound("sound/secrect.mp3", 1.f, false);

  sixDimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255),
                                           640.f * GameInfo::get_xScale(), 960.f * ys);
  sixDimLayer->setPosition(0.f, 0.f);
  // The layer starts clear and fades to 130 of 255, so the hub stays visible, dimmed to about
  // half.
  sixDimLayer->setOpacity(0);
  sixDimLayer->setCascadeOpacityEnabled(true);
  sixDimLayer->runAction(engine::FadeTo::create(0.8f, 130));
  addChild(sixDimLayer, kDimZ);

  sixGround = engine::Sprite::create("six_groud.png");
  sixGround->setAnchorPoint({0.5f, 0.5f});
  sixGround->setScale(GameInfo::get_minScale());
  // Starts above the 960 unit frame. The three moves add up to -1050 + 60 - 40 = -1030, which
  // brings the panel from 1480 to rest at 450 after 0.22 s.
  sixGround->setPosition(designPoint(320.f, 1480.f));
  addChild(sixGround, kPanelZ);
  sixGround->runAction(engine::Sequence::create(
      engine::EaseExponentialOut::create(engine::MoveBy::create(0.1f, Vec2(0.f, -1050.f * ys))),
      engine::MoveBy::create(0.08f, Vec2(0.f, 60.f * ys)),
      engine::MoveBy::create(0.04f, Vec2(0.f, -40.f * ys)), engine::CallFunc::create([this] {
        // Only the slide-in's own lock is freed: a payment made meanwhile
        // keeps its pending unlock in gamekey[0] until the close.
        if (gamekey[1] == kSlideInLock) resetGameKeys();
      })));

  sixCloseButton = engine::Sprite::create("boxsecclose.png");
  sixCloseButton->setPosition(500.f, 334.f);
  sixGround->addChild(sixCloseButton);

  // Chooses the button's picture only, once, at opening. The button stays in the touch table
  // either way, and the payment step compares the balance again.
  const bool affordable = MyGameData::MyDate_otherData[kDiamondSlot] >= offer->price;
  sixUnlockButton = engine::Sprite::create(
      GameInfo::getChangeName(affordable ? "six_unlock" : "six_unlock1", true));
  sixUnlockButton->setPosition(255.f, 60.f);
  sixGround->addChild(sixUnlockButton);
  engine::Label* price =
      engine::Label::createWithSystemFont(std::to_string(offer->price), "Arial", 23.f);
  price->setAnchorPoint({0.5f, 0.5f});
  price->setPosition(china ? 135.f : 152.f, 43.f);
  sixUnlockButton->addChild(price);

  const char* title = china ? (sixViewId == 0 ? "章节解锁" : "模式解锁")
                            : (sixViewId == 0 ? "Unlock chapter" : "Unlock this mode");
  addText(sixGround, title, sixViewId == 0 || china ? "Helvetica" : "Arial", 30.f, {255.f, 300.f},
          {0.5f, 0.5f}, kTextColour);
  if (china) {
    addChineseBody(sixGround, sixViewId);
  } else {
    addEnglishBody(sixGround, sixViewId);
  }
}

// Driven by gamekey[1]. Paying and closing take two calls: a payment leaves the close code behind
// and returns, and the next call starts the slide-out. Other values, the closing lock among them,
// do nothing.
void ChooiseScene::onTimerSixView(float) {
  if (gamekey[1] == kPayCode) {
    const UnlockOffer* offer = offerFor(sixViewId);
    float& diamonds = MyGameData::MyDate_otherData[kDiamondSlot];
    // A chapter sale needs a gated chapter in front. Without this test the diamonds would be taken
    // and handleUpLockputong would then record nothing.
    const bool chapterOnSale = sixViewId != 0 || (sceneIndex >= 1 && sceneIndex < kChapters);
    // Written as "not at least the price" so that a damaged save's NaN pays nothing.
    if (offer == nullptr || !chapterOnSale || !(diamonds >= static_cast<float>(offer->price))) {
      resetGameKeys();
      return;
    }
    // Changes the balance in memory; the file is written by the unlock routine after the close, so
    // price and unlock reach it in the same save. With 120 diamonds and a chapter at 50, 70 remain
    // and the keys become -700 and 100.
    diamonds -= static_cast<float>(offer->price);
    gamekey[0] = offer->pendingCode;
    GameInfo::runJellyAction(sixUnlockButton, 1.f);
    gamekey[1] = kCloseCode;
    return;
  }
  if (gamekey[1] != kCloseCode) return;
  const float ys = GameInfo::get_yScale();
  GameInfo::runJellyAction(sixCloseButton, 1.f);
  if (sixDimLayer != nullptr) sixDimLayer->runAction(engine::FadeTo::create(0.8f, 0));
  // Replaces the close code, so the following frames do not start the slide-out again while it
  // runs.
  gamekey[1] = kClosingLock;
  MySoundHander::playSound("sound/secrect.mp3", 1.f, false);
  // Without a panel no action would call back, so the close is done directly.
  if (sixGround == nullptr) {
    closeSixView();
    return;
  }
  sixGround->runAction(engine::Sequence::create(
      engine::MoveBy::create(0.08f, Vec2(0.f, -40.f * ys)),
      engine::EaseExponentialIn::create(engine::MoveBy::create(0.3f, Vec2(0.f, 1050.f * ys))),
      engine::CallFunc::create([this] { closeSixView(); })));
}

// Ends the dialog and only then carries out a paid unlock, so the effect plays on a hub that is no
// longer covered.
void ChooiseScene::closeSixView() {
  engine::Node* panel = sixGround;
  if (sixDimLayer != nullptr) sixDimLayer->removeFromParent();
  sixDimLayer = nullptr;
  sixGround = nullptr;
  // Code and kind are copied before the reset below wipes them. The reset in turn has to precede
  // the unlock routines, which set their own lock.
  const int pending = gamekey[0];
  const int kind = sixViewId;
  resetGameKeys();
  sixViewId = -1;
  if (panel != nullptr) {
    panel->removeAllChildren();
    panel->removeFromParent();
  }
  // The pending code must match the dialog's kind: a payment never unlocks
  // something else.
  const UnlockOffer* offer = offerFor(kind);
  if (offer == nullptr || pending != offer->pendingCode) return;
  engine::log("处理开锁");
  if (kind == 0) {
    handleUpLockputong(sceneIndex);
  } else if (kind == 1) {
    handleUpLocktiaozhan();
  } else {
    handleUpLockchengsi();
  }
}

// Records and shows one chapter. For chapter 3 this sets slot 29, fades chapterGates[2], as
// chapter 0 has no gate, and plays the effect on the picture of page 3.
void ChooiseScene::handleUpLockputong(int chapter) {
  gamekey[0] = gamekey[1] = kClosingLock;
  if (chapter < 1 || chapter >= kChapters) {
    // Not a gated chapter: nothing to record and no effect to wait for.
    resetGameKeys();
    return;
  }
  MyGameData::MyDate_otherData[kChapterUnlockSlot + chapter] = 1.f;
  fadeAwayLock(chapterGates[chapter - 1]);
  // The second chapter open ends a gate-hint sequence that can no longer show.
  int& step = MyGameData::MyDate_guide[kGateGuideEntry];
  // Left at step 1, gateHintSequenceRunning would stay true and keep the back button, top bar and
  // arrows without rows. A hint that is showing, or one at step 2, is left to run on.
  if (chapter == 1 && guideLayerId == -1 && step == 1) step = kGuideFinished;
  const float ms = GameInfo::get_minScale();
  // (227, 161) is the middle of a map picture, the same half sizes its touch rectangle uses.
  runUnlockEffect(mapItems[mapPageArt[chapter]], {227.f, 161.f}, 1.f, 3.f * ms);
  MyGameData::writeMyGameDataFile();
}

void ChooiseScene::handleUpLocktiaozhan() {
  gamekey[0] = gamekey[1] = kClosingLock;
  MyGameData::MyDate_otherData[kSurvivalUnlockSlot] = 1.f;
  // The saved slot and this field are changed together, so the hub open now agrees with what was
  // stored. The save comes before the effect and does not depend on its finishing.
  survivalLocked = 0;
  MyGameData::writeMyGameDataFile();
  fadeAwayLock(survivalLock);
  runUnlockEffect(survivalButton, {70.f, 70.f}, 0.4f, GameInfo::get_minScale());
}

// The counterpart of handleUpLocktiaozhan for the tactics button, with its own slot, flag and lock
// picture.
void ChooiseScene::handleUpLockchengsi() {
  gamekey[0] = gamekey[1] = kClosingLock;
  MyGameData::MyDate_otherData[kTacticsUnlockSlot] = 1.f;
  tacticsLocked = 0;
  MyGameData::writeMyGameDataFile();
  fadeAwayLock(tacticsLock);
  runUnlockEffect(tacticsButton, {70.f, 70.f}, 0.4f, GameInfo::get_minScale());
}

void ChooiseScene::runUnlockEffect(engine::Node* target, Vec2 at, float scale,
                                   float particleScale) {
  // Callers arrive with both keys locked and this routine takes over their release: at once when
  // there is nothing to play on, otherwise in the last step of the sequence.
  if (target == nullptr) {
    resetGameKeys();
    return;
  }
  engine::Sprite* effect = engine::Sprite::create("test.png");
  // Lets the final fade-out on the parent reach padlock and shackle, which would otherwise stay
  // opaque.
  effect->setCascadeOpacityEnabled(true);
  effect->setPosition(at);
  effect->setScale(scale);
  engine::Sprite* padlock = engine::Sprite::create("unlockflash1.png");
  padlock->setOpacity(0);
  padlock->runAction(engine::FadeIn::create(0.3f));
  effect->addChild(padlock);
  engine::Sprite* shackle = engine::Sprite::create("unlockflash2.png");
  shackle->setPosition(53.f, 20.f);
  // The lower right corner becomes the hinge the shackle swings open around.
  shackle->setAnchorPoint({1.f, 0.f});
  shackle->setOpacity(0);
  shackle->runAction(engine::Sequence::create(engine::FadeIn::create(0.3f),
                                              engine::DelayTime::create(1.2f),
                                              engine::RotateTo::create(0.8f, 90.f)));
  effect->addChild(shackle);
  target->addChild(effect);

  // The burst is added to the target, not to the effect, so it neither shakes nor vanishes with
  // the padlock and removes itself when finished. The closures run after this routine has
  // returned, hence the captures by value.
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::DelayTime::create(0.3f), engine::CallFunc::create([target, at, particleScale] {
        if (engine::ParticleSystem* burst = engine::ParticleSystem::create("uplock.plist")) {
          burst->setPosition(at);
          burst->setScale(particleScale);
          burst->setAutoRemoveOnFinish(true);
          target->addChild(burst);
        }
        MySoundHander::playSound("sound/mp_star.mp3", 1.f, false);
      }),
      engine::RotateTo::create(0.1f, -20.f), engine::CallFunc::create([] {
        MySoundHander::playSound("sound/mp_unlock.mp3", 1.f, false);
      })};
  // Continues the first swing to -20: even steps go to 20 and odd ones to -20, so the eight swings
  // alternate before the turn back to 0.
  for (int i = 0; i < 7; ++i)
    steps.push_back(engine::RotateTo::create(0.1f, i % 2 == 0 ? 20.f : -20.f));
  steps.push_back(engine::RotateTo::create(0.1f, 0.f));
  steps.push_back(engine::DelayTime::create(0.3f));
  // An absolute scale, so the effects that start at 1 and at 0.4 both grow to 2.
  steps.push_back(engine::ScaleTo::create(0.3f, 2.f));
  steps.push_back(engine::CallFunc::create([this, effect] {
    resetGameKeys();
    effect->removeFromParent();
  }));
  effect->runAction(engine::Sequence::create(steps));
  // Runs beside the main sequence, which lasts 1.8 s: the fade begins at 1.6 s, while the padlock
  // is growing from 1.5 s on.
  effect->runAction(
      engine::Sequence::create(engine::DelayTime::create(1.6f), engine::FadeOut::create(0.3f)));
}
