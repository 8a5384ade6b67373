#include "frontend/CircleMoveAct.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace {
constexpr double kTurn = 6.283185307179586;
constexpr float kRadiansPerDegree = 0.017453292f;
// The menu's speed: its buttons always turn clockwise.
constexpr float kMenuSpeed = 0.2f;
}  // namespace

CircleMoveAct* CircleMoveAct::create(float duration, const engine::Vec2& centre, float radius,
                                     engine::Node* node, float startDegrees, float speed) {
  auto* action = new CircleMoveAct();
  action->initCircle(duration, centre, radius, node, startDegrees, speed);
  action->autorelease();
  return action;
}

bool CircleMoveAct::initCircle(float duration, const engine::Vec2& centre, float radius,
                               engine::Node* node, float startDegrees, float speed) {
  if (!initWithDuration(duration)) return false;
  centre_ = centre;
  radius_ = radius;
  node_ = node;
  speed_ = speed;
  const double interval = engine::Director::getInstance()->getAnimationInterval();
  step_ = static_cast<float>(kTurn / (duration / interval));
  if (std::isfinite(step_) && step_ != 0) {
    counter_ = startDegrees * kRadiansPerDegree / step_;
  } else {
    // No time to turn in: the increment would be infinite and the angle NaN,
    // so the node keeps its start angle instead.
    step_ = 0;
    counter_ = 0;
    heldAngle_ = startDegrees * kRadiansPerDegree;
  }
  // Any other speed picks its direction once, by the game's random source.
  clockwise_ = speed == kMenuSpeed || lrand48() % 101 <= 49;
  return true;
}

void CircleMoveAct::update(float /*progress*/) {
  if (!node_) return;
  const double angle = step_ != 0 ? step_ * counter_ : heldAngle_;
  node_->setPosition(static_cast<float>(centre_.x + radius_ * std::sin(angle)),
                     static_cast<float>(centre_.y + radius_ * std::cos(angle)));
  counter_ += clockwise_ ? speed_ : -speed_;
}
