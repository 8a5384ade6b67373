#include <cmath>

#include "FrontEndFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Node.h"
#include "frontend/CircleMoveAct.h"
#include "frontend/LRTuoyuanBy.h"

namespace {

const engine::Vec2 kCentre(300, 400);
constexpr float kRadius = 100;

/// Where the orbit puts its node on the step that reads counter c.
engine::Vec2 onCircle(float step, float counter) {
  const double angle = step * counter;
  return engine::Vec2(static_cast<float>(kCentre.x + kRadius * std::sin(angle)),
                      static_cast<float>(kCentre.y + kRadius * std::cos(angle)));
}

}  // namespace

class MotionActions : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    engine::Scene* scene = engine::Scene::create();
    mover_ = engine::Node::create();
    runner_ = engine::Node::create();
    scene->addChild(mover_);
    scene->addChild(runner_);
    runScene(scene);
  }

  void expectAt(const engine::Vec2& want, float tolerance = 0.01f) const {
    EXPECT_NEAR(mover_->getPositionX(), want.x, tolerance);
    EXPECT_NEAR(mover_->getPositionY(), want.y, tolerance);
  }

  engine::Node* mover_ = nullptr;
  engine::Node* runner_ = nullptr;  // runs the actions: the moved node need not be it
};

TEST_F(MotionActions, TheFirstStepPutsTheNodeAtTheStartAngle) {
  const struct {
    float degrees;
    engine::Vec2 first;
  } cases[] = {
      {0, engine::Vec2(300, 500)},
      {90, engine::Vec2(400, 400)},
      {180, engine::Vec2(300, 300)},
      {270, engine::Vec2(200, 400)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    runner_->stopAllActions();
    runner_->runAction(CircleMoveAct::create(2, kCentre, kRadius, mover_, c.degrees, 0.2f));
    frames(1);
    expectAt(c.first);
  }
}

TEST_F(MotionActions, OneIncrementAStepClockwiseAtTheMenuSpeed) {
  auto* orbit = CircleMoveAct::create(2, kCentre, kRadius, mover_, 0, 0.2f);
  runner_->runAction(orbit);
  // 2 s at 60 frames a second: one increment is a 120th of a turn.
  EXPECT_FLOAT_EQ(orbit->getAngleStep(), static_cast<float>(6.283185307179586 / 120));
  EXPECT_TRUE(orbit->isClockwise());
  frames(30);
  // The 30th step read the counter after 29 advances: a twentieth of a turn, to the right.
  expectAt(onCircle(orbit->getAngleStep(), 29 * 0.2f));
  EXPECT_GT(mover_->getPositionX(), kCentre.x);
  // A long frame is still one increment.
  frames(1, 0.5f);
  expectAt(onCircle(orbit->getAngleStep(), 30 * 0.2f));
}

TEST_F(MotionActions, AnyOtherSpeedTakesItsDirectionFromTheSeededSource) {
  for (long seed : {1L, 2L, 3L, 4L, 5L, 6L}) {
    srand48(seed);
    const bool expected = lrand48() % 101 <= 49;
    srand48(seed);
    auto* orbit = CircleMoveAct::create(2, kCentre, kRadius, mover_, 0, 1);
    EXPECT_EQ(orbit->isClockwise(), expected) << seed;
  }
  srand48(9);
  const long before = lrand48();
  srand48(9);
  CircleMoveAct::create(2, kCentre, kRadius, mover_, 0, 0.2f);
  EXPECT_EQ(lrand48(), before);  // the menu's speed draws nothing
}

TEST_F(MotionActions, SpeedZeroHoldsTheNodeAtItsStart) {
  runner_->runAction(CircleMoveAct::create(2, kCentre, kRadius, mover_, 90, 0));
  frames(50);
  expectAt(engine::Vec2(400, 400));
}

TEST_F(MotionActions, AnOrbitWithNoTimeToTurnInHoldsItsStartInsteadOfGoingNowhere) {
  // No duration (or one so short that a turn per step overflows) gives no
  // usable increment: the node must stay on the circle, not at NaN.
  const struct {
    float duration;
    float degrees;
    engine::Vec2 at;
  } cases[] = {
      {0, 0, engine::Vec2(300, 500)},
      {0, 90, engine::Vec2(400, 400)},
      {1e-40f, 180, engine::Vec2(300, 300)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    runner_->stopAllActions();
    runner_->runAction(engine::RepeatForever::create(
        CircleMoveAct::create(c.duration, kCentre, kRadius, mover_, c.degrees, 0.2f)));
    frames(3);
    ASSERT_FALSE(std::isnan(mover_->getPositionX()) || std::isnan(mover_->getPositionY()));
    expectAt(c.at);
  }
}

TEST_F(MotionActions, WithoutANodeTheOrbitMovesNothing) {
  runner_->setPosition(5, 6);
  runner_->runAction(engine::RepeatForever::create(
      CircleMoveAct::create(0.5f, kCentre, kRadius, nullptr, 0, 0.2f)));
  frames(70);  // through a restart
  EXPECT_EQ(runner_->getPosition(), engine::Vec2(5, 6));
}

TEST_F(MotionActions, ARepeatForeverRestartStepsThreeTimesAndCarriesOn) {
  auto* orbit = CircleMoveAct::create(2, kCentre, kRadius, mover_, 0, 0.2f);
  runner_->runAction(engine::RepeatForever::create(orbit));
  frames(119);
  EXPECT_NEAR(orbit->getCounter(), 119 * 0.2f, 1e-3f);
  // The frame the 2 s run out: the last step, the restart's step with 0 and
  // its step with what was left over, each one increment.
  frames(1);
  EXPECT_NEAR(orbit->getCounter(), 122 * 0.2f, 1e-3f);
  expectAt(onCircle(orbit->getAngleStep(), 121 * 0.2f));
  // The counter is not reset: the orbit goes on from there.
  frames(10);
  EXPECT_NEAR(orbit->getCounter(), 132 * 0.2f, 1e-3f);
}

TEST_F(MotionActions, TheEllipseGoesLeftTopRightBottomAndBack) {
  const struct {
    float c;
    float halfShortAxis;
  } shapes[] = {{60, 80}, {0, 100}, {130, 0}};  // an ellipse, a circle, a focus past the vertex
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.c);
    const struct {
      float progress;
      engine::Vec2 at;
    } stops[] = {
        {0, engine::Vec2(200, 400)},    {0.25f, engine::Vec2(300, 400 + shape.halfShortAxis)},
        {0.5f, engine::Vec2(400, 400)}, {0.75f, engine::Vec2(300, 400 - shape.halfShortAxis)},
        {1, engine::Vec2(200, 400)},
    };
    auto* ellipse = LRTuoyuanBy::actionWithDuration(4, mover_, kCentre, 100, shape.c);
    ellipse->retain();
    for (const auto& stop : stops) {
      ellipse->update(stop.progress);
      EXPECT_FALSE(std::isnan(mover_->getPositionX()) || std::isnan(mover_->getPositionY()));
      expectAt(stop.at, 0.05f);
    }
    ellipse->release();
  }
}

TEST_F(MotionActions, TheEllipseWithoutANodeRunsItsTimeAndMovesNothing) {
  runner_->setPosition(5, 6);
  auto* ellipse = LRTuoyuanBy::actionWithDuration(0.5f, nullptr, kCentre, 100, 60);
  runner_->runAction(ellipse);
  frames(40);
  EXPECT_EQ(runner_->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(runner_->getPosition(), engine::Vec2(5, 6));
}
