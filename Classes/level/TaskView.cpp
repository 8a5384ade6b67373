// Objective cards.

#include "level/TaskView.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "level/ObjectiveKinds.h"
#include "state/GameInfo.h"

namespace {
constexpr float kIconX = -260.f;
constexpr float kCaptionSize = 32.f;
constexpr float kWiggleAngle = 30.f;
}  // namespace

TaskView* TaskView::create(int kind, const std::string& caption, const engine::Vec2& position) {
  auto* card = new (std::nothrow) TaskView();
  if (card && card->init(kind, caption, position)) {
    card->autorelease();
    return card;
  }
  delete card;
  return nullptr;
}

// The background and the caption may be missing, but the icon may not, because runWiggle uses it
// without a check.
bool TaskView::init(int objectiveKind, const std::string& caption, const engine::Vec2& position) {
  if (!Node::init()) return false;
  kind = objectiveKind;
  cardState = kWaiting;
  cardTimer = 0.f;

  char background[32];
  std::snprintf(background, sizeof background, "winbackicon%ld.png", lrand48() % 4);
  if (engine::Sprite* back = engine::Sprite::create(background)) {
    back->setPosition(0.f, 0.f);
    addChild(back);
  }
  iconSprite = engine::Sprite::create(Objective::iconFile(kind));
  if (iconSprite == nullptr) return false;
  iconSprite->setPosition(kIconX, 0.f);
  addChild(iconSprite);
  engine::Label* text = engine::Label::createWithSystemFont(
      caption, "Arial", kCaptionSize, engine::Size(), engine::TextHAlignment::Center);
  if (text != nullptr) {
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(0.f, 0.f);
    addChild(text);
  }
  setScale(GameInfo::get_minScale());
  // This is the point the card falls from: landing moves it down by 960 design units, so the
  // caller passes a position that far above the resting place.
  setPosition(position);
  return true;
}

TaskView::~TaskView() = default;

// Runs waiting, landing, settled, then wiggle and pause in turn without end. No step here leads to
// kDismissed; it is set from outside and starts the hop and the fall. Once gone, the card does
// nothing more.
void TaskView::TaskRun(float dt) {
  using namespace engine;
  const float ys = GameInfo::get_yScale();
  switch (cardState) {
    case kWaiting:
      // Waiting counts down, so a cardTimer set after create delays the drop by that many seconds;
      // left at zero, the card drops on the first call. kDismissed uses the timer in the same way.
      cardTimer -= dt;
      if (cardTimer <= 0.f) {
        cardState = kLanding;
        cardTimer = 0.f;
        // The moves take 0.89 s together, longer than the 0.8 s of kLanding, but the 0.5 s of
        // kSettled covers the rest before the icon starts to wiggle.
        runAction(Sequence::create(EaseIn::create(MoveBy::create(0.75f, {0.f, -960.f * ys}), 1.f),
                                   MoveBy::create(0.08f, {0.f, 20.f * ys}),
                                   MoveBy::create(0.06f, {0.f, -20.f * ys})));
      }
      break;
    case kLanding:
      cardTimer += dt;
      if (cardTimer >= 0.8f) {
        cardState = kSettled;
        cardTimer = 0.f;
      }
      break;
    case kSettled:
      cardTimer += dt;
      if (cardTimer >= 0.5f) {
        cardState = kWiggle;
        cardTimer = 0.f;
      }
      break;
    case kWiggle:
      runWiggle(dt);
      break;
    case kPause:
      cardTimer += dt;
      if (cardTimer >= 2.f) {
        cardState = kWiggle;
        cardTimer = 0.f;
      }
      break;
    case kDismissed:
      cardTimer -= dt;
      if (cardTimer <= 0.f) {
        cardState = kHop;
        cardTimer = 0.f;
      }
      break;
    case kHop:
      runAction(EaseIn::create(MoveBy::create(0.08f, {0.f, 30.f * ys}), 1.f));
      cardTimer = 0.f;
      cardState = kBeforeFall;
      break;
    case kBeforeFall:
      cardTimer += dt;
      // Matches the length of the hop, so that the rise and the fall do not run on the card at the
      // same time.
      if (cardTimer >= 0.08f) {
        runAction(EaseExponentialIn::create(MoveBy::create(0.35f, {0.f, -800.f * ys})));
        cardTimer = 0.f;
        cardState = kFalling;
      }
      break;
    case kFalling:
      cardTimer += dt;
      // The fall takes 0.35 s, so the card has come to its end before the gone state tells the
      // owner to remove it.
      if (cardTimer >= 0.5f) cardState = kGone;
      break;
    default:
      break;
  }
}

// cardTimer serves as the phase. At zero the icon tilts by -30 degrees, and from 0.1 s an endless
// swing carries it between there and upright.
void TaskView::runWiggle(float dt) {
  using namespace engine;
  if (cardTimer <= 0.f) {
    iconSprite->runAction(RotateBy::create(0.05f, -kWiggleAngle));
  } else if (cardTimer >= 0.1f && cardTimer <= 0.3f) {
    iconSprite->runAction(RepeatForever::create(Sequence::create(
        RotateBy::create(0.1f, kWiggleAngle), RotateBy::create(0.1f, -kWiggleAngle))));
    // Jumps past the 0.3 limit so that the endless swing is started once and not again on the next
    // frame.
    cardTimer = 0.35f;
  } else if (cardTimer > 1.f) {
    // The endless swing must be stopped before the turn back to zero is started; the other way
    // round, that turn would be stopped too.
    iconSprite->stopAllActions();
    iconSprite->runAction(RotateTo::create(0.08f, 0.f));
    cardState = kPause;
    cardTimer = 0.f;
    return;
  }
  cardTimer += dt;
}
