// Water levels' buoyancy and waves, and the device shake: its thresholds, its
// pushes and the five-second window in which new candies may arrive as bombs.

#include <cmath>
#include <vector>

#include "ObjectivesFixture.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

/// Vertical and horizontal speed a piece gains in one world step, beyond
/// what gravity alone gives it.
b2Vec2 extraSpeedAfterStep(MyCandy* piece) {
  const b2Vec2 before = piece->body->GetLinearVelocity();
  world->Step(kFrame, 3, 1);
  const b2Vec2 after = piece->body->GetLinearVelocity();
  return b2Vec2(after.x - before.x, after.y - before.y - world->GetGravity().y * kFrame);
}

/// The same for several pieces over one shared step.
std::vector<b2Vec2> extraSpeedsAfterStep(const std::vector<MyCandy*>& pieces) {
  std::vector<b2Vec2> before;
  for (const MyCandy* piece : pieces) before.push_back(piece->body->GetLinearVelocity());
  world->Step(kFrame, 3, 1);
  std::vector<b2Vec2> gains;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const b2Vec2 after = pieces[i]->body->GetLinearVelocity();
    gains.emplace_back(after.x - before[i].x,
                       after.y - before[i].y - world->GetGravity().y * kFrame);
  }
  return gains;
}

}  // namespace

TEST_F(ObjectivesTest, BuoyancyRuleOnATallFrame) {
  struct Case {
    float y;
    bool floats;
    float factor;
  };
  // 640 x 960: factors 1; the water line at 480, the point tested 50 below the centre.
  const Case cases[] = {
      {530.f, true, 15.f}, {530.5f, false, 0.f}, {300.f, true, 15.f},
      {200.f, true, 15.f}, {199.f, true, 20.f},  {60.f, true, 20.f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayScene::floatsInWater(c.y), c.floats) << c.y;
    if (c.floats) {
      EXPECT_FLOAT_EQ(PlayScene::buoyancyFactor(c.y), c.factor) << c.y;
    }
  }
}

TEST_F(ObjectivesTest, BuoyancyShrinksWhenTheXFactorExceedsTheSmallerOne) {
  useFrame(720.f, 960.f);  // x factor 1.125, smaller factor 1
  EXPECT_FLOAT_EQ(PlayScene::buoyancyFactor(300.f), 15.f - 0.125f * 5.f);
  EXPECT_FLOAT_EQ(PlayScene::buoyancyFactor(100.f), 20.f - 0.125f * 5.f);
  useFrame(640.f, 1136.f);  // y factor 1.18: the line and the depth move up
  EXPECT_TRUE(PlayScene::floatsInWater(480.f * 1136.f / 960.f + 50.f));
  EXPECT_FALSE(PlayScene::floatsInWater(480.f * 1136.f / 960.f + 51.f));
}

TEST_F(ObjectivesTest, WaterLiftsOnlyThePiecesBelowItsLine) {
  PlayScene* scene = newScene(0, true);
  MyCandy* wet = addPiece(scene, 1, {150.f, 300.f});
  MyCandy* deep = addPiece(scene, 1, {320.f, 150.f});
  MyCandy* dry = addPiece(scene, 1, {500.f, 700.f});
  ASSERT_TRUE(wet->body && deep->body && dry->body);
  scene->runWater(kFrame);
  const float g = std::fabs(world->GetGravity().y);
  const b2Vec2 wetGain = extraSpeedAfterStep(wet);
  EXPECT_NEAR(wetGain.y, 15.f * g / wet->body->GetMass() * kFrame, 1e-3f);
  scene->runWater(kFrame);
  EXPECT_NEAR(extraSpeedAfterStep(deep).y, 20.f * g / deep->body->GetMass() * kFrame, 1e-3f);
  scene->runWater(kFrame);
  EXPECT_NEAR(extraSpeedAfterStep(dry).y, 0.f, 1e-4f);
  // Out past a wall under an open floor it sinks on to the exit line.
  for (const engine::Vec2 at : {engine::Vec2{800.f, -20.f}, engine::Vec2{-60.f, -20.f}}) {
    MyCandy* out = addPiece(scene, 1, at);
    scene->runWater(kFrame);
    EXPECT_NEAR(extraSpeedAfterStep(out).y, 0.f, 1e-4f) << at.x;
  }
}

TEST_F(ObjectivesTest, WaveRowsDriftApartAndWrapRound) {
  PlayScene* scene = newScene();
  scene->initWater(scene);
  ASSERT_NE(scene->waveBackStrips[0], nullptr);
  EXPECT_FLOAT_EQ(scene->waveBackStrips[0]->getScaleX(), 330.f / 243.f);
  EXPECT_FLOAT_EQ(scene->waveFrontStrips[2]->getPositionX(), -160.f);
  scene->runWater(kFrame);  // starts the moves
  stepActions(10.f);
  scene->runWater(kFrame);
  EXPECT_NEAR(scene->waveBackStrips[0]->getPositionX(), 160.f - 240.f, 1.f);
  EXPECT_NEAR(scene->waveFrontStrips[0]->getPositionX(), 480.f + 240.f, 1.f);
  stepActions(10.f);
  scene->runWater(kFrame);  // both rows have gone 480: one strip of each wraps
  EXPECT_NEAR(scene->waveBackStrips[0]->getPositionX(), 800.f, 1e-3f);
  EXPECT_NEAR(scene->waveBackStrips[1]->getPositionX(), 480.f, 1e-3f);
  EXPECT_NEAR(scene->waveBackStrips[2]->getPositionX(), 160.f, 1e-3f);
  EXPECT_NEAR(scene->waveFrontStrips[0]->getPositionX(), -160.f, 1e-3f);
  EXPECT_NEAR(scene->waveFrontStrips[1]->getPositionX(), 480.f, 1e-3f);
  EXPECT_NEAR(scene->waveFrontStrips[2]->getPositionX(), 160.f, 1e-3f);
  EXPECT_FLOAT_EQ(scene->waveTimer, 0.f);
  scene->runWater(kFrame);  // and the moves start again
  EXPECT_FLOAT_EQ(scene->waveTimer, 1.f);
}

TEST_F(ObjectivesTest, HardTiltsPushEveryCandyAlongTheTilt) {
  struct Case {
    const char* name;
    float tiltX, tiltY;
    int pushX, pushY;  // direction of the extra speed
    bool opens;
  };
  const Case cases[] = {
      {"up", 0.f, 2.f, 0, 1, true},       {"down", 0.f, -2.5f, 0, -1, true},
      {"right", 2.f, 0.f, 1, 0, true},    {"left", -3.f, 0.f, -1, 0, true},
      {"diagonal", 2.f, 2.f, 1, 1, true}, {"just below", 1.99f, -1.99f, 0, 0, false},
      {"still", 0.f, 0.f, 0, 0, false},
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene(0, true);
    MyCandy* candy = addPiece(scene, 2, {320.f, 600.f});
    MyCandy* rock = addPiece(scene, 5, {320.f, 400.f});
    MyCandy* diamond = addPiece(scene, 10, {500.f, 400.f});
    MyCandy* barrier = addPiece(scene, 12, {150.f, 600.f});
    ASSERT_NE(barrier->body, nullptr);
    // Barriers stand still anyway; with a moving body a push would show.
    barrier->body->SetType(b2_dynamicBody);
    scene->tiltX = c.tiltX;
    scene->tiltY = c.tiltY;
    scene->shakeScreenRun(kFrame);
    EXPECT_EQ(scene->shakeWindowOpen, c.opens) << c.name;
    const std::vector<b2Vec2> gains = extraSpeedsAfterStep({candy, rock, diamond, barrier});
    const float g = std::fabs(world->GetGravity().y);
    for (std::size_t i = 0; i < 3; ++i) {
      // Candies, rocks and diamond candies (types up to 10) are all pushed.
      const MyCandy* piece = std::vector<MyCandy*>{candy, rock, diamond}[i];
      const float expectedX = 100.f * g / piece->body->GetMass() * kFrame;
      const float expectedY = 25.f * g / piece->body->GetMass() * kFrame;
      EXPECT_NEAR(gains[i].x, c.pushX * expectedX, 1e-3f) << c.name << " type " << piece->candyType;
      EXPECT_NEAR(gains[i].y, c.pushY * expectedY, 1e-3f) << c.name << " type " << piece->candyType;
    }
    EXPECT_NEAR(gains[3].x, 0.f, 1e-4f) << c.name;  // the barrier beside them is not
    EXPECT_NEAR(gains[3].y, 0.f, 1e-4f) << c.name;
    delete world;
    world = nullptr;
  }
}

TEST_F(ObjectivesTest, LowGravityShakesHarder) {
  PlayScene* scene = newScene(0, true);
  scene->lowGravityFlag = true;
  MyCandy* candy = addPiece(scene, 2, {320.f, 600.f});
  scene->tiltX = 2.f;
  scene->shakeScreenRun(kFrame);
  const float g = std::fabs(world->GetGravity().y);
  EXPECT_NEAR(extraSpeedAfterStep(candy).x, 800.f * g / candy->body->GetMass() * kFrame, 1e-3f);
}

TEST_F(ObjectivesTest, ShakeWindowStaysOpenFiveSecondsFromItsOpening) {
  PlayScene* scene = newScene();
  scene->tiltY = 2.f;
  scene->shakeScreenRun(kFrame);
  ASSERT_TRUE(scene->shakeWindowOpen);
  EXPECT_NEAR(scene->shakeWindowTime, 5.f - kFrame, 1e-5f);
  scene->tiltY = 0.f;
  for (int frame = 0; frame < 120; ++frame) scene->shakeScreenRun(kFrame);
  scene->tiltY = -2.f;  // a second hard shake does not extend it
  scene->shakeScreenRun(kFrame);
  scene->tiltY = 0.f;
  int frames = 122;
  while (scene->shakeWindowOpen && frames < 400) {
    scene->shakeScreenRun(kFrame);
    ++frames;
  }
  EXPECT_NEAR(frames, 300, 1);
  EXPECT_FLOAT_EQ(scene->shakeWindowTime, 0.f);
}
