#pragma once
// The score token: pops where points were earned and flies to the score in
// the title bar; the points count only when it has arrived.

#include "engine/core/Node.h"

class CandyScore : public engine::Node {
 public:
  static constexpr int kFlying = -1;
  static constexpr int kArrived = 0;
  static constexpr int kSettling = 1;
  static constexpr int kDone = 2;

  /// A token at `position` (layer units), already flying; null when its set-up fails.
  static CandyScore* create(engine::Vec2 position);
  bool initAt(engine::Vec2 position);
  ~CandyScore() override = default;

  /// Advances arrived -> settling -> done; the target is not used.
  void CandyScoreRun(float dt, engine::Vec2 target);

  int value = 0;
  int state = kFlying;
  float timer = 0.f;

 protected:
  CandyScore() = default;
};
