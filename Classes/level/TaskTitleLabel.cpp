// Objective progress labels.

#include "level/TaskTitleLabel.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "level/ObjectiveKinds.h"

namespace {
constexpr float kDigitStep = 20.f;
constexpr int kDigitZ = 1;
constexpr float kGlowPeriod = 1.f;
constexpr float kGlowFrameTime = 1.f / 15.f;
constexpr const char* kDigitPrefix = "choosemapnum";
}  // namespace

TaskTitleLabel* TaskTitleLabel::create(int kind, int target, int extra) {
  auto* label = new (std::nothrow) TaskTitleLabel();
  if (label && label->init(kind, target, extra)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

// Fails when the icon cannot be loaded, and create then deletes the label and returns null, so
// callers must check the result.
bool TaskTitleLabel::init(int objectiveKind, int objectiveTarget, int extraValue) {
  if (!Node::init()) return false;
  kind = objectiveKind;
  target = objectiveTarget;
  extra = extraValue;
  announcedTarget = 0;
  lastShownCount = 0;
  glowTimer = 0.f;
  engine::Sprite* icon = engine::Sprite::create(Objective::iconFile(kind));
  if (icon == nullptr) return false;
  icon->setScale(0.5f);
  icon->setPosition(0.f, 0.f);
  addChild(icon);
  // The drawn values start at -1, so this call always builds the digits for a target of zero or
  // more. With a count of 0 and no time passed it cannot set off a glow.
  drawNumber(0, target, 0.f);
  return true;
}

TaskTitleLabel::~TaskTitleLabel() = default;

// Below the target, any change of the count glows at once, a fall as well as a rise. At or above
// it the timer takes over: going from 4 to 5 of 5 glows only after a full second of dt has added
// up, then once a second.
void TaskTitleLabel::drawNumber(int current, int shownTarget, float dt) {
  if (current >= shownTarget) {
    glowTimer += dt;
    if (glowTimer >= kGlowPeriod) {
      glowTimer = 0.f;
      addLiang();
    }
  } else if (current != lastShownCount) {
    lastShownCount = current;
    addLiang();
  }
  // The pictures only change with the numbers, so unchanged numbers keep theirs.
  if (current != drawnCurrent_ || shownTarget != drawnTarget_) redrawDigits(current, shownTarget);
  setScale(GameInfo::get_minScale());
}

void TaskTitleLabel::redrawDigits(int current, int shownTarget) {
  drawnCurrent_ = current;
  drawnTarget_ = shownTarget;
  const int currentLength = GameInfo::getIntLength(current);
  const int targetLength = GameInfo::getIntLength(shownTarget);
  // Integer division steps the offset once per two digits: lengths 2 and 3 both give 60, length 1
  // gives 40.
  const float currentX = currentLength == 1 ? 40.f : 20.f * (currentLength / 2 + 2);
  currentDigits = GameInfo::addNumberShow(currentDigits, current, kDigitStep, kDigitPrefix, this,
                                          kDigitZ, {currentX + 10.f, 0.f}, 1.f, false);
  // The old slash has to go before a new one is made, or each change of the count would leave
  // another sprite behind.
  if (slashSprite != nullptr) removeChild(slashSprite, true);
  slashSprite = engine::Sprite::create("choosemapstr9.png");
  if (slashSprite != nullptr) {
    slashSprite->setScale(1.f);
    slashSprite->setPosition(20.f * currentLength + 70.f, 0.f);
    addChild(slashSprite);
  }
  // For 12 over 30 the slash stands at 110 and the target at 160; for 5 over 8 they stand at 90
  // and 130.
  const float targetX = targetLength == 1
                            ? 20.f * currentLength + 110.f
                            : 20.f * currentLength + 20.f * (targetLength / 2) + 100.f;
  targetDigits = GameInfo::addNumberShow(targetDigits, shownTarget, kDigitStep, kDigitPrefix, this,
                                         kDigitZ, {targetX, 0.f}, 1.f, false);
}

// Each glow is a sprite of its own that plays three frames in 0.2 s and removes itself, so glows
// may overlap and nothing needs to keep track of them.
void TaskTitleLabel::addLiang() {
  engine::Sprite* glow = engine::Sprite::create("test.png");
  if (glow == nullptr) return;
  glow->setPosition(0.f, 0.f);
  addChild(glow);
  std::vector<std::string> frames;
  for (int frame = 0; frame < 3; ++frame) {
    char name[32];
    std::snprintf(name, sizeof name, "iconanimation%d.png", frame);
    frames.emplace_back(name);
  }
  using namespace engine;
  glow->runAction(Sequence::create(
      Animate::create(Animation::createWithFiles(frames, kGlowFrameTime)), RemoveSelf::create()));
}
