// Bomb sparks: flight along the arc and the hand-over to the target.

#include "play/FightBall.h"

#include <cstdlib>

#include "engine/core/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "level/MyCandy.h"
#include "play/PlayCodes.h"
#include "state/GameInfo.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {
// Flies a spark to its target and turns the contact there into a hit. create and init place the
// node; after that fightBallRun has to be called with the frame time to take it from state 0
// through 1 to 2. The target's position is read afresh on every frame of the flight, and handOver
// runs when the last short move has had its time.
constexpr float kTrailScale = 2.f;
constexpr float kTrailLife = 8.f;
}  // namespace

FightBall* FightBall::create(const Vec2& start, int bombKind, const Vec2& targetPoint,
                             MyCandy* target) {
  auto* ball = new (std::nothrow) FightBall();
  if (ball && ball->init(start, bombKind, targetPoint, target)) {
    ball->autorelease();
    return ball;
  }
  delete ball;
  return nullptr;
}

bool FightBall::init(const Vec2& start, int bombKind, const Vec2&, MyCandy* target) {
  if (!Node::init() || target == nullptr) return false;
  sparkGeneration = 0;
  sparkBombKind = bombKind;
  targetCandy = target;
  if (engine::ParticleSystem* trail = engine::ParticleSystem::create("tuowei.plist")) {
    trail->setScale(kTrailScale);
    trail->setAnchorPoint({0.5f, 0.5f});
    trail->setPosition(0.f, 0.f);
    trail->runAction(engine::Sequence::create(engine::DelayTime::create(kTrailLife),
                                              engine::RemoveSelf::create()));
    addChild(trail);
  }
  setPosition(start);
  setScale(GameInfo::get_minScale());
  // moveFly reads the node's own position, not its arguments, so setPosition(start) has to come
  // first.
  moveFly(start, target->getPosition());
  flightState = 0;
  return true;
}

FightBall::~FightBall() = default;

void FightBall::moveFly(const Vec2&, const Vec2&) {
  // Ends a hand-over move that may still be running, which would otherwise go on pulling the spark
  // to its old goal.
  stopAllActions();
  arcPath = std::make_unique<OffArcParticle>(getPosition(), targetCandy->getPosition());
  flightTime = 0.f;
  flightDuration = kFlightDuration;
  handOverTime = 0.f;
  firstArc = lrand48() % 101 < 50;
}

void FightBall::fightBallRun(float dt) {
  switch (flightState) {
    case 0: {
      flightTime += dt;
      const Vec2 target = targetCandy->getPosition();
      arcPath->setEndPos(target, true);
      // Once flightTime reaches flightDuration, getChangPoint returns the end itself, so the
      // distance is 0 and state 1 starts then at the latest. With an x factor of 1.5 the reach is
      // 75 units.
      setPosition(arcPath->getChangPoint(flightTime, flightDuration, firstArc));
      if (getPosition().distance(target) <= kReach * GameInfo::get_xScale()) {
        flightState = 1;
        handOverTime = 0.f;
        runAction(engine::MoveTo::create(kHandOverDuration, target));
      }
      break;
    }
    case 1:
      handOverTime += dt;
      if (handOverTime >= kHandOverDuration) {
        handOver();
        flightState = 2;
      }
      break;
    default:
      break;
  }
}

void FightBall::handOver() {
  MyCandy* target = targetCandy.get();
  // A target that left the board or joined the chain meanwhile is not touched.
  const bool inPlay = !target->isLinked && (!targetInPlay_ || targetInPlay_(target));
  if (inPlay) {
    passGenerations(target);
    target->setState(PieceState::kHit);
    target->bomKind = sparkBombKind;
    target->hasBom = true;
  }
  // No spark flies at it any more: a candy that was linked meanwhile and is
  // back on the board may be aimed at again.
  target->sparkTargeted = false;
  MySoundHander::playSound("bomb.mp3", 0.5f, false);
}

// A positive count only changes sign; a negative one climbs by one towards 0. A spark with 2 gives
// its target -2, one with -2 gives -1, and one with -1 gives 0, which sets sparkHit but makes no
// bomb.
void FightBall::passGenerations(MyCandy* target) {
  int& g = sparkGeneration;
  if (g == 0) return;
  if (g > 0) {
    g = -g;
    target->zuoguai = g;
  } else {
    g += 1;
    target->zuoguai = g;
  }
  target->sparkHit = true;
  if (target->zuoguai == 0) return;
  if (target->bombSprite != nullptr) {
    target->doubleBomb = true;
  } else {
    target->addBom(0);
  }
}
