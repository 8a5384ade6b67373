#pragma once
// Moves a node around a circle by one fixed angle increment on every step of
// the action, however much time passed; the main menu's buttons orbit the
// start button with it, wrapped in an endless repeat. The counter is never
// reset, so a repeat that restarts the action carries on where it was.

#include "engine/core/Action.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
}

class CircleMoveAct : public engine::ActionInterval {
 public:
  /// `node` is moved (not retained; none moves nothing); the first step puts it
  /// at `startDegrees` (0 straight above the centre, growing clockwise). One
  /// turn takes `duration` seconds at the nominal frame rate when `speed` is 1;
  /// with no duration to turn in the node stays at `startDegrees`.
  static CircleMoveAct* create(float duration, const engine::Vec2& centre, float radius,
                               engine::Node* node, float startDegrees, float speed);

  void update(float progress) override;

  float getAngleStep() const { return step_; }
  float getCounter() const { return counter_; }
  bool isClockwise() const { return clockwise_; }

 protected:
  CircleMoveAct() = default;
  ~CircleMoveAct() override = default;

 private:
  bool initCircle(float duration, const engine::Vec2& centre, float radius, engine::Node* node,
                  float startDegrees, float speed);

  engine::Vec2 centre_;
  float radius_ = 0.f;
  float step_ = 0.f;     // radians of one increment
  float counter_ = 0.f;  // increments; the angle is step_ * counter_
  engine::Node* node_ = nullptr;
  float speed_ = 0.f;
  bool clockwise_ = true;
  float heldAngle_ = 0.f;  // radians, for an orbit with no time to turn in
};
