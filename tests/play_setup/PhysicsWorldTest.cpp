// The physics world: gravity by level, body types, fixture scaling, the
// node/body synchronisation, the point query and who deletes the world.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "PlaySetupFixture.h"
#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"

namespace {

// Pixels per metre. Nodes are placed in pixels and bodies in metres, so a node at 640 px matches a
// body at 20 m.
constexpr float kPtm = 32.f;

// Goes through the factory, which also makes the body, so a physics world has to exist first. A
// negative scale asks for the normal size, and the last argument, false here, means the piece gets
// no falling speed at the start.
MyCandy* makeCandy(int type, int kind = 0, engine::Vec2 at = {320.f, 480.f}, float scale = -1.f,
                   bool staticBody = false) {
  return MyCandy::create(type, kind, 0, at, scale, 0, staticBody, nullptr, nullptr, false);
}

// Box2D puts each new fixture at the head of its list, so the result is in reverse order of
// creation. The callers count or loop and don't rely on the order.
std::vector<b2Fixture*> fixturesOf(b2Body* body) {
  std::vector<b2Fixture*> out;
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) out.push_back(f);
  return out;
}

/// Area centroid of a convex polygon.
b2Vec2 centroidOf(const b2PolygonShape& p) {
  b2Vec2 c(0.f, 0.f);
  float area = 0.f;
  for (int i = 0; i < p.m_count; ++i) {
    const b2Vec2 a = p.m_vertices[i];
    const b2Vec2 b = p.m_vertices[(i + 1) % p.m_count];
    // Twice the signed area of the triangle between the origin, a and b.
    const float cross = b2Cross(a, b);
    area += cross;
    c += cross * (a + b);
  }
  // Each triangle has its centroid at (a + b) / 3 and the weight cross / 2; the divisor is 3 *
  // area because area holds twice the real area. For a unit square at the origin, c is (3, 3) and
  // area is 2, which gives (0.5, 0.5). The polygon must have an area, or this divides by zero.
  return (1.f / (3.f * area)) * c;
}

}  // namespace

// ---- Gravity ---------------------------------------------------------------

struct GravityCase {
  int level;
  // The flag as it goes in, before the rule for the level may overrule it.
  bool lowGravityFromData;
  float gravity;
  bool lowGravity;
};

class GravityRuleTest : public PlaySetupTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityRuleTest, LevelGivesGravityAndLowGravityFlag) {
  const GravityCase c = GetParam();
  // gravityForLevel reads this flag and writes it back, so it needs a variable of its own. For
  // level 92 it goes in true and comes out false.
  bool low = c.lowGravityFromData;
  EXPECT_FLOAT_EQ(PlayScene::gravityForLevel(c.level, low), c.gravity);
  EXPECT_EQ(low, c.lowGravity);
}

// Level 10 is listed with both flags: true gives -2 and false gives -18, so there the data
// decides. Levels 141 and 117 drop a flag that was set; 155, 159, 152 and 153 raise one that was
// not.
INSTANTIATE_TEST_SUITE_P(
    Levels, GravityRuleTest,
    ::testing::Values(GravityCase{155, false, -3.f, true}, GravityCase{159, false, -3.f, true},
                      GravityCase{92, true, -1.f, false}, GravityCase{126, false, -1.f, false},
                      GravityCase{141, true, -9.f, false}, GravityCase{137, false, -1.f, false},
                      GravityCase{117, true, -9.f, false}, GravityCase{129, false, -9.f, false},
                      GravityCase{124, false, -1.f, false}, GravityCase{152, false, -2.f, true},
                      GravityCase{153, false, -2.f, true}, GravityCase{10, true, -2.f, true},
                      GravityCase{10, false, -18.f, false}, GravityCase{154, false, -18.f, false}));

TEST_F(PlaySetupTest, WorldTakesLevelGravityAndGroundEdges) {
  PlayScene* scene = newSceneWithWorld(141);
  ASSERT_NE(world, nullptr);
  EXPECT_FLOAT_EQ(world->GetGravity().y, -9.f);
  EXPECT_FALSE(world->GetContinuousPhysics());
  ASSERT_NE(groudBody, nullptr);
  int edges = 0;
  // Counts edge shapes only, so another kind of fixture on the ground would not change the result.
  for (b2Fixture* f : fixturesOf(groudBody)) edges += f->GetType() == b2Shape::e_edge ? 1 : 0;
  EXPECT_EQ(edges, 3);
  scene->release();
}

TEST_F(PlaySetupTest, OpenFloorLetsCandiesOutClosedFloorHoldsThem) {
  for (const bool closed : {false, true}) {
    PlayScene* scene = PlayScene::create();
    scene->retain();
    // Must be set between creation and initEngine, which builds the ground. newSceneWithWorld does
    // both in one go and leaves no room for it.
    scene->closedBottom = closed;
    scene->initEngine();
    MyCandy* candy = makeCandy(4, 0, {60.f, 200.f});
    // Steps the world directly for 600 * 0.03 = 18 simulated seconds. Nothing copies the result to
    // the node, so the height is read from the body.
    for (int i = 0; i < 600; ++i) world->Step(0.03f, 3, 1);
    const float y = candy->body->GetPosition().y;
    if (closed) {
      // The candy's centre comes to rest at 104 px, or 3.25 m, of which 30 px are its radius. The
      // tolerance of 0.1 m is about 3 px.
      EXPECT_NEAR(y, (74.f + 30.f) / kPtm, 0.1f);
    } else {
      EXPECT_LT(y, -886.f / kPtm);  // slid down the slope and out at the bottom right
    }
    scene->release();
    // release() gives up only the test's own reference, so the world is deleted by hand before the
    // next round. The pointer must then be nulled, because TearDown deletes whatever it still
    // points to.
    delete world;
    world = nullptr;
  }
}

// ---- Bodies ------------------------------------------------------------------

struct BodyTypeCase {
  int type;
  int kind;
  // Asks for a static body at creation. The case {1, 0, true} is static through this flag alone;
  // the same piece without it falls.
  bool staticBody;
  b2BodyType expected;
};

class BodyTypeTest : public PlaySetupTest, public ::testing::WithParamInterface<BodyTypeCase> {};

TEST_P(BodyTypeTest, TypeKindAndStaticFlagChooseTheBody) {
  PlayScene* scene = newSceneWithWorld(0);
  const BodyTypeCase c = GetParam();
  MyCandy* candy =
      makeCandy(c.type, c.kind, {320.f, 480.f}, c.type == 21 ? 1.f : -1.f, c.staticBody);
  ASSERT_NE(candy->body, nullptr);
  EXPECT_EQ(candy->body->GetType(), c.expected);
  // The body's user data holds the address of its piece, which lets code that meets a body get
  // back to the piece by a cast.
  EXPECT_EQ(reinterpret_cast<MyCandy*>(candy->body->GetUserData().pointer), candy);
  scene->release();
}

// Kinds 6, 7 and 8 are static on types 0, 2 and 3, and types 12 and 21 are static with kinds 0 and
// 1. Kinds -1 and 4 leave the body dynamic.
INSTANTIATE_TEST_SUITE_P(Pieces, BodyTypeTest,
                         ::testing::Values(BodyTypeCase{0, 0, false, b2_dynamicBody},
                                           BodyTypeCase{5, -1, false, b2_dynamicBody},
                                           BodyTypeCase{8, -1, false, b2_dynamicBody},
                                           BodyTypeCase{0, 4, false, b2_dynamicBody},
                                           BodyTypeCase{1, 0, true, b2_staticBody},
                                           BodyTypeCase{0, 6, false, b2_staticBody},
                                           BodyTypeCase{2, 7, false, b2_staticBody},
                                           BodyTypeCase{3, 8, false, b2_staticBody},
                                           BodyTypeCase{11, 8, false, b2_staticBody},
                                           BodyTypeCase{12, 0, false, b2_staticBody},
                                           BodyTypeCase{21, 1, false, b2_staticBody}));

TEST_F(PlaySetupTest, DroppingCandyStartsFallingAtTenMetresPerSecond) {
  PlayScene* scene = newSceneWithWorld(0);
  MyCandy* falling =
      MyCandy::create(1, 0, 0, {320.f, 640.f}, -1.f, 0, false, nullptr, nullptr, true);
  MyCandy* resting = makeCandy(1);
  // Read before any step, so this is the speed given at creation; gravity has added nothing yet.
  EXPECT_FLOAT_EQ(falling->body->GetLinearVelocity().y, -10.f);
  EXPECT_FLOAT_EQ(resting->body->GetLinearVelocity().y, 0.f);
  EXPECT_FLOAT_EQ(falling->body->GetPosition().y, 640.f / kPtm);
  scene->release();
}

class FixtureScalingTest : public PlaySetupTest {
 protected:
  // Wider than 2:3 so that x, y and the smaller factor all differ.
  void SetUp() override { useFrame(720.f, 1280.f); }
};

TEST_F(FixtureScalingTest, CircleRadiusFollowsSmallerFactorAndSize) {
  PlayScene* scene = newSceneWithWorld(0);
  MyCandy* giant = makeCandy(4, 4, {320.f, 480.f}, 1.6f);
  const b2Fixture* circle = giant->body->GetFixtureList();
  ASSERT_EQ(circle->GetType(), b2Shape::e_circle);
  // 30 px is 0.9375 m, and size 1.6 makes that 1.5 m before the frame's factor. A circle has a
  // single radius, so it can take only one factor.
  EXPECT_NEAR(circle->GetShape()->m_radius, 30.f / kPtm * GameInfo::get_minScale() * 1.6f, 1e-5f);
  scene->release();
}

struct PolygonScaleCase {
  int type;
  float scale;
  // A name and not a value: the table is built before SetUp has set the frame, so the factors
  // can't be read yet. The test looks them up through factorNamed.
  const char* factorX;  // "x", "y" or "min"
  const char* factorY;
};

class PolygonScalingTest : public FixtureScalingTest,
                           public ::testing::WithParamInterface<PolygonScaleCase> {};

float factorNamed(const char* name) {
  const std::string n = name;
  if (n == "x") return GameInfo::get_xScale();
  if (n == "y") return GameInfo::get_yScale();
  return GameInfo::get_minScale();
}

TEST_P(PolygonScalingTest, VerticesScaleByTypeAndShapeStaysConsistent) {
  PlayScene* scene = newSceneWithWorld(0);
  const PolygonScaleCase c = GetParam();
  MyCandy* piece = makeCandy(c.type, 0, {320.f, 480.f}, c.scale);
  // A negative scale stands for normal size, so it must not enter the product as -1.
  const float size = c.scale < 0.f ? 1.f : c.scale;
  const float fx = factorNamed(c.factorX) * size;
  const float fy = factorNamed(c.factorY) * size;

  // The first polygon of every test shape has a corner at (+a, -b) pixels.
  b2PolygonShape unscaled;
  for (b2Fixture* f : fixturesOf(piece->body)) {
    // Stops the test before the cast below could treat another shape as a polygon.
    ASSERT_EQ(f->GetType(), b2Shape::e_polygon);
    const auto& polygon = *static_cast<const b2PolygonShape*>(f->GetShape());
    for (int i = 0; i < polygon.m_count; ++i) {
      const b2Vec2 v = polygon.m_vertices[i];
      const b2Vec2 next = polygon.m_vertices[(i + 1) % polygon.m_count];
      const b2Vec2 n = polygon.m_normals[i];
      EXPECT_NEAR(n.Length(), 1.f, 1e-5f);
      // Normal i belongs to the edge from vertex i to vertex i + 1. Unequal x and y factors turn a
      // slanted edge, so a normal kept from before the scaling would no longer be perpendicular to
      // it, and Box2D uses these normals for its contacts.
      EXPECT_NEAR(b2Dot(n, next - v), 0.f, 1e-5f) << "normal " << i << " is stale";
      // A positive product means that the normal points outwards, away from the centroid.
      EXPECT_GT(b2Dot(n, v - polygon.m_centroid), 0.f);
    }
    const b2Vec2 c2 = centroidOf(polygon);
    EXPECT_NEAR(polygon.m_centroid.x, c2.x, 1e-5f);
    EXPECT_NEAR(polygon.m_centroid.y, c2.y, 1e-5f);
  }
  // The body's bounding reach follows the factors.
  float maxX = 0.f, minY = 0.f;
  // Both extremes can start at 0 because each listed shape has a corner with positive x and
  // negative y.
  for (b2Fixture* f : fixturesOf(piece->body)) {
    const auto& polygon = *static_cast<const b2PolygonShape*>(f->GetShape());
    for (int i = 0; i < polygon.m_count; ++i) {
      maxX = std::max(maxX, polygon.m_vertices[i].x);
      minY = std::min(minY, polygon.m_vertices[i].y);
    }
  }
  // The unscaled corner of each type in pixels. at() throws for a type that has no entry, so a new
  // case needs one here too.
  const std::map<int, b2Vec2> corner = {{1, {28.f, -28.f}},
                                        {11, {290.f, -10.f}},
                                        {13, {40.f, -10.f}},
                                        {20, {40.f, -10.f}},
                                        {5, {30.f, -20.f}}};
  // For type 13 at size 2 this is 40 / 32 * 2 = 2.5 m times the x factor; the depth below is 10 /
  // 32 * 2 = 0.625 m times the y factor.
  EXPECT_NEAR(maxX, corner.at(c.type).x / kPtm * fx, 1e-4f);
  EXPECT_NEAR(minY, corner.at(c.type).y / kPtm * fy, 1e-4f);
  scene->release();
}

INSTANTIATE_TEST_SUITE_P(Types, PolygonScalingTest,
                         ::testing::Values(PolygonScaleCase{1, -1.f, "min", "min"},
                                           PolygonScaleCase{5, -1.f, "min", "min"},
                                           PolygonScaleCase{11, -1.f, "x", "x"},
                                           PolygonScaleCase{13, 2.f, "x", "y"},
                                           PolygonScaleCase{20, 0.5f, "min", "min"}));

TEST_F(FixtureScalingTest, ScaledCandyKeepsTheMassOfItsUnscaledShape) {
  PlayScene* scene = newSceneWithWorld(0);
  MyCandy* square = makeCandy(1);
  const float side = 56.f / kPtm;
  // Box2D works out the mass when a fixture is added, and vertices changed later don't update it.
  // A side of 56 px is 1.75 m, so the area is 3.0625 and the mass 6.125 at density 2, without any
  // frame factor.
  EXPECT_NEAR(square->body->GetMass(), 2.f * side * side, 1e-4f);
  scene->release();
}

TEST_F(FixtureScalingTest, ScaledStaticPieceIsFoundOverItsWholeScaledShape) {
  PlayScene* scene = newSceneWithWorld(0);
  // 80 x 20 pixels in the file; twice the x factor wide on the board.
  MyCandy* barrier = makeCandy(12, 0, {360.f, 640.f}, 2.f);
  const float halfWidth = 40.f * GameInfo::get_xScale() * 2.f;
  // Probes 2 px inside the scaled edge, then 2 px outside. Box2D's broad phase keeps a box for
  // each fixture, and a static body doesn't refresh it by moving; a box left at the old size would
  // hide the outer part from a box query.
  EXPECT_EQ(PlayScene::pieceAtPoint({360.f + halfWidth - 2.f, 640.f}), barrier);
  EXPECT_EQ(PlayScene::pieceAtPoint({360.f + halfWidth + 2.f, 640.f}), nullptr);
  scene->release();
}

TEST_F(PlaySetupTest, ShapeFileLoadedAgainWithoutResetGivesNoExtraFixtures) {
  PlayScene* first = newSceneWithWorld(0);
  // A level left without its reset, then the next level's world.
  delete world;
  world = nullptr;
  // The shape cache was not reset, so this load meets entries that are already there. Appending to
  // them would give type 13 four fixtures where two are expected.
  PlayScene* second = newSceneWithWorld(1);
  EXPECT_EQ(fixturesOf(makeCandy(13)->body).size(), 2u);
  EXPECT_EQ(fixturesOf(makeCandy(1)->body).size(), 1u);
  second->release();
  first->release();
}

// ---- Synchronisation ----------------------------------------------------------

struct SyncCase {
  const char* name;
  int type;
  int kind;
  bool staticBody;
  bool runningAction;
  // The expected direction: true when the node's place is written to the body, false when the
  // body's place is written to the node.
  bool bodyFollowsNode;
};

class SyncRuleTest : public PlaySetupTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(SyncRuleTest, StepMovesNodeOrBodyByTheRules) {
  PlayScene* scene = newSceneWithWorld(0);
  const SyncCase c = GetParam();
  MyCandy* piece =
      makeCandy(c.type, c.kind, {320.f, 480.f}, c.type == 21 ? 1.f : -1.f, c.staticBody);
  // The delay doesn't move the node; it only keeps an action running beyond the single update.
  if (c.runningAction) piece->runAction(engine::DelayTime::create(10.f));
  piece->setPosition(200.f, 300.f);
  piece->setRotation(30.f);
  // Node and body are set apart on purpose: the node at (200, 300) px, the body at (8 * 32, 20 *
  // 32) = (256, 640) px. The place they share afterwards shows which one led.
  piece->body->SetTransform({8.f, 20.f}, 0.25f);

  scene->updateEngine(1.f / 60.f);

  // Read after the update, because the step itself may have moved a dynamic body.
  const b2Vec2 p = piece->body->GetPosition();
  if (c.bodyFollowsNode) {
    EXPECT_FLOAT_EQ(p.x, 200.f / kPtm) << c.name;
    EXPECT_FLOAT_EQ(p.y, 300.f / kPtm) << c.name;
    // Among these cases only type 21 passes its rotation on: 330 degrees, about 5.76 rad. The
    // other followers are held at angle 0.
    const float angle = c.type == 21 ? (360.f - 30.f) * 0.0174533f : 0.f;
    EXPECT_NEAR(piece->body->GetAngle(), angle, 1e-5f) << c.name;
  } else {
    EXPECT_FLOAT_EQ(piece->getPositionX(), p.x * kPtm) << c.name;
    EXPECT_FLOAT_EQ(piece->getPositionY(), p.y * kPtm) << c.name;
    // Node and body turn in opposite senses, in degrees and radians: 0.25 rad gives about -14.3
    // degrees.
    EXPECT_NEAR(piece->getRotation(), -piece->body->GetAngle() * 57.29578f, 1e-4f) << c.name;
  }
  scene->release();
}

// A static body alone doesn't decide the direction: the static rider still leads its node, while
// the star candies and barriers follow theirs.
INSTANTIATE_TEST_SUITE_P(
    Rules, SyncRuleTest,
    ::testing::Values(SyncCase{"plain candy", 2, 0, false, false, false},
                      SyncCase{"candy running an action", 2, 0, false, true, true},
                      SyncCase{"star candy", 2, 6, false, false, true},
                      SyncCase{"mummy star candy", 2, 8, false, false, true},
                      SyncCase{"static rider", 1, 5, true, true, false},
                      SyncCase{"barrier", 12, 0, false, false, true},
                      SyncCase{"rotating barrier", 21, 1, false, false, true}));

TEST_F(PlaySetupTest, NinjaBlinkHoldsTheBodyAtTheNode) {
  PlayScene* scene = newSceneWithWorld(0);
  MyCandy* ninja = makeCandy(2, 3);
  ninja->ninjaFlash = true;
  ninja->effectClock = 7.5f;
  ninja->candySprite->setOpacity(170);
  ninja->runEffectId_3(0.1f);  // the fade-in passes 180: the blink starts
  // The running action is what ties the body to the node, so without it the checks below would say
  // nothing about the blink.
  ASSERT_GT(ninja->getNumberOfRunningActions(), 0u);
  ninja->setPosition(100.f, 200.f);
  scene->updateEngine(1.f / 60.f);
  EXPECT_FLOAT_EQ(ninja->body->GetPosition().x, 100.f / kPtm);
  EXPECT_FLOAT_EQ(ninja->body->GetAngle(), 0.f);
  scene->release();
}

TEST_F(PlaySetupTest, ElevatorCarriesRiderUntilTheLevelEnds) {
  PlayScene* scene = newSceneWithWorld(0);
  MyCandy* platform = makeCandy(11, 8);
  MyCandy* rider = makeCandy(1, 5, {320.f, 480.f}, -1.f, true);
  scene->elevatorCandy = platform;
  scene->elevatorRider = rider;
  platform->setPosition(320.f, 640.f);
  scene->updateEngine(1.f / 60.f);
  // The rider's own node was not moved; its body takes the height of the platform, 640 / 32 = 20
  // m.
  EXPECT_FLOAT_EQ(rider->body->GetPosition().y, 640.f / kPtm);

  scene->levelWon = true;
  platform->setPosition(320.f, 700.f);
  scene->updateEngine(1.f / 60.f);
  // The platform's node is now at 700 px, or 21.875 m, but after the win neither body follows it.
  EXPECT_FLOAT_EQ(platform->body->GetPosition().y, 640.f / kPtm);
  EXPECT_FLOAT_EQ(rider->body->GetPosition().y, 640.f / kPtm);
  scene->release();
}

TEST_F(PlaySetupTest, StepLengthByLevel) {
  struct Case {
    int level;
    float dt;
    float expectedStep;
  };
  // Level 10 steps by 0.03 whatever the frame time, so its candy reaches -18 * 0.03 = -0.54 m/s.
  // Level 16 steps by 0.015 after a short frame and by 0.02 after a long one.
  for (const Case c : {Case{10, 1.f / 60.f, 0.03f}, Case{10, 0.1f, 0.03f}, Case{16, 0.01f, 0.015f},
                       Case{16, 0.1f, 0.02f}, Case{65, 0.1f, 0.02f}}) {
    PlayScene* scene = newSceneWithWorld(c.level);
    MyCandy* candy = makeCandy(1, 0, {320.f, 2000.f});  // far above the floor: free fall
    scene->updateEngine(c.dt);
    // After one step from rest the speed is gravity times the step.
    EXPECT_NEAR(candy->body->GetLinearVelocity().y, -18.f * c.expectedStep, 1e-4f) << c.level;
    scene->release();
    delete world;
    world = nullptr;
  }
}

// ---- Point query ------------------------------------------------------------------

TEST_F(PlaySetupTest, PointQueryFindsThePieceUnderThePoint) {
  PlayScene* scene = newSceneWithWorld(0);
  MyCandy* square = makeCandy(1, 0, {320.f, 480.f});
  // Kind 6 has a static body, so the query has to find static and dynamic pieces alike.
  MyCandy* star = makeCandy(2, 6, {100.f, 480.f});
  EXPECT_EQ(PlayScene::pieceAtPoint({320.f, 480.f}), square);
  // 25 px from the centre on both axes, within the half side of 28 px; the miss at y = 540 is 60
  // px above the centre.
  EXPECT_EQ(PlayScene::pieceAtPoint({345.f, 505.f}), square);
  EXPECT_EQ(PlayScene::pieceAtPoint({100.f, 490.f}), star);
  EXPECT_EQ(PlayScene::pieceAtPoint({320.f, 540.f}), nullptr);
  EXPECT_EQ(PlayScene::pieceAtPoint({5.f, 5.f}), nullptr);  // the ground's edges never count
  scene->release();
}

// ---- Who deletes the world ------------------------------------------------------------

TEST_F(PlaySetupTest, DestructorAfterShortPlayKeepsWorldAndWritesNoSave) {
  std::filesystem::remove(saveFile());
  PlayScene* scene = newSceneWithWorld(0);
  b2World* own = world;
  // This 8 and the 12 of the next test lie on either side of the limit; its exact value is not
  // pinned down.
  scene->playTime = 8.f;
  // Drains the pool as well, so the destructor has run before the checks and not only in TearDown.
  destroy(scene);
  EXPECT_EQ(world, own);
  EXPECT_FALSE(std::filesystem::exists(saveFile()));
}

TEST_F(PlaySetupTest, DestructorAfterLongPlayDeletesWorldResetsShapesAndSaves) {
  std::filesystem::remove(saveFile());
  PlayScene* scene = newSceneWithWorld(0);
  scene->playTime = 12.f;
  destroy(scene);
  EXPECT_EQ(world, nullptr);
  // The world owns the ground body and frees it, so this pointer must be cleared along with the
  // world.
  EXPECT_EQ(groudBody, nullptr);
  EXPECT_TRUE(std::filesystem::exists(saveFile()));
}

TEST_F(PlaySetupTest, ReplacedSceneLeavesItsSuccessorsWorldAlone) {
  PlayScene* old = newSceneWithWorld(0);
  // Kept because the global is about to point to the next world, after which nothing else here
  // leads to this one.
  b2World* olds = world;
  old->playTime = 12.f;
  PlayScene* next = newSceneWithWorld(0);  // the successor's world replaces the global
  b2World* successors = world;
  // The drain also drops the factory's reference to the successor, which lives on through the
  // retain in newSceneWithWorld.
  destroy(old);
  EXPECT_EQ(world, successors);
  // The old scene left its own world undeleted because the global no longer pointed to it, so the
  // test frees it.
  delete olds;
  // The shape cache still serves the successor.
  EXPECT_EQ(fixturesOf(makeCandy(1)->body).size(), 1u);
  next->release();
}
