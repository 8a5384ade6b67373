#pragma once
// A bomb spark: flies from the bursting bomb on a circular arc that bends
// towards its (possibly moving) target candy, then marks the target to burst
// and, when it carries generations, turns it into a bomb of its own.

#include <functional>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "play/OffArcParticle.h"

class MyCandy;

class FightBall : public engine::Node {
 public:
  static constexpr float kFlightDuration = 0.5f;
  static constexpr float kHandOverDuration = 0.05f;
  /// Reach, in design units times the x factor, at which the hand-over starts.
  static constexpr float kReach = 50.f;

  /// Whether the target still takes part in play (on the board, not in the chain).
  using TargetCheck = std::function<bool(const MyCandy*)>;

  static FightBall* create(const engine::Vec2& start, int bombKind, const engine::Vec2& targetPoint,
                           MyCandy* target);
  bool init(const engine::Vec2& start, int bombKind, const engine::Vec2& targetPoint,
            MyCandy* target);
  ~FightBall() override;

  /// Restarts the flight from the spark's position to the target's (the two
  /// points are not used).
  void moveFly(const engine::Vec2& from, const engine::Vec2& to);
  void fightBallRun(float dt);
  /// Without a check every target is taken as still in play.
  void setTargetCheck(TargetCheck check) { targetInPlay_ = std::move(check); }

  int sparkGeneration = 0;
  int sparkBombKind = 0;
  engine::RefPtr<MyCandy> targetCandy;
  std::unique_ptr<OffArcParticle> arcPath;
  float flightTime = 0.f;
  float flightDuration = kFlightDuration;
  float handOverTime = 0.f;
  int flightState = 0;  // 0 flying, 1 handing over, 2 done
  bool firstArc = true;

 protected:
  FightBall() = default;

 private:
  void handOver();
  void passGenerations(MyCandy* target);

  TargetCheck targetInPlay_;
};
