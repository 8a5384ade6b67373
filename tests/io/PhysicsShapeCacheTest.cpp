/*
 * Feeds hand-written plist text to the shape cache and checks both what the cache stores and the
 * Box2D fixtures it builds from that. The usual path is: build XML from string helpers, write it
 * to a temporary directory, load it with addShapesWithFile, put a named shape on a fresh body,
 * then inspect the body or the stored shape. The cache is one shared instance, so its state is
 * cleared around each test and again between the cases of a table. Several tests also count
 * captured log lines, which ties a refused piece of input to exactly one message.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PhysicsShapeCache.h"

using engine::Log;
using engine::PhysicsShapeCache;
using engine::ShapeFixture;
using engine::Vec2;
using iotest::TempDir;

namespace {

// Both arguments are XML fragments of key and value pairs, pasted unescaped into the "bodies" and
// "metadata" dictionaries. An empty metadata string still leaves an empty dictionary in place,
// which is how tests ask for the default pixel ratio.
std::string shapeFile(const std::string& bodies, const std::string& metadata) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>bodies</key><dict>" +
         bodies + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

// Turns point strings into one plist array. The text is passed through as is, so a caller can also
// hand in malformed points such as "{ nope }".
std::string polygon(std::initializer_list<const char*> points) {
  std::string out = "<array>";
  for (const char* p : points) out += std::string("<string>") + p + "</string>";
  return out + "</array>";
}

// "jelly": one fixture of two polygons plus a circle sensor; "plain": no material keys.
const std::string kBodies =
    "<key>jelly</key><dict>"
    "<key>anchorpoint</key><string>{ 0.25,0.75 }</string>"
    "<key>fixtures</key><array>"
    "<dict><key>density</key><real>2</real><key>friction</key><real>0.5</real>"
    "<key>restitution</key><real>0.25</real>"
    "<key>filter_categoryBits</key><integer>2</integer>"
    "<key>filter_maskBits</key><integer>65533</integer>"
    "<key>filter_groupIndex</key><integer>-3</integer>"
    "<key>isSensor</key><false/><key>id</key><string></string>"
    "<key>fixture_type</key><string>POLYGON</string>"
    "<key>polygons</key><array>" +
    polygon({"{ -64,-64 }", "{ 64,-64 }", "{ 64,64 }", "{ -64,64 }"}) +
    polygon({"{ 0,64 }", "{ 32,128 }", "{ -32,128 }"}) +
    "</array></dict>"
    "<dict><key>density</key><real>1</real><key>isSensor</key><true/>"
    "<key>fixture_type</key><string>CIRCLE</string>"
    "<key>circle</key><dict><key>radius</key><real>32</real>"
    "<key>position</key><string>{ 64,0 }</string></dict></dict>"
    "</array></dict>"
    "<key>plain</key><dict><key>fixtures</key><array><dict>"
    "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>" +
    polygon({"{ 0,0 }", "{ 32,0 }", "{ 0,32 }"}) + "</array></dict></array></dict>";

class PhysicsShapeCacheTest : public ::testing::Test {
 protected:
  // The cache and FileUtils outlive a single test, so shapes, remembered files or search paths
  // from an earlier test would leak in here without these resets. Quiet logging does not stop Log
  // capture from collecting lines.
  void SetUp() override {
    Log::setQuiet(true);
    cache->reset();
    engine::FileUtils::getInstance()->reset();
  }
  void TearDown() override {
    cache->reset();
    Log::setQuiet(false);
  }

  // The world owns the body; tests must not delete it. It is dynamic because Box2D gives static
  // bodies no mass, and it sits unrotated at the origin, so world and body coordinates agree.
  b2Body* newBody() {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    return world->CreateBody(&def);
  }

  // Walks the body's linked fixture list, so a body without fixtures gives 0.
  static int fixtureCount(const b2Body* body) {
    int n = 0;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
  }

  PhysicsShapeCache* cache = PhysicsShapeCache::getInstance();
  // Made anew for each test, as gtest constructs a new fixture object per test; bodies left over
  // by a test go with it.
  std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0.f, -10.f));
  TempDir dir;
};

}  // namespace

TEST_F(PhysicsShapeCacheTest, AddsEveryFixtureWithItsMaterialFilterAndGeometry) {
  const std::string file = dir.write("shapes.plist", shapeFile(kBodies,
                                                               "<key>format</key>"
                                                               "<integer>1</integer>"
                                                               "<key>ptm_ratio</key>"
                                                               "<real>64</real>"));
  // At ptm_ratio 64 the square's corners at 64 px land at 1 m and the circle's 32 px radius
  // becomes 0.5 m.
  ASSERT_TRUE(cache->addShapesWithFile(file));
  b2Body* body = newBody();
  ASSERT_TRUE(cache->addFixturesToBody(body, "jelly"));
  // The file lists two fixtures for "jelly", but Box2D takes one convex shape per fixture, so the
  // two polygons count separately: 2 + 1 circle = 3.
  ASSERT_EQ(fixtureCount(body), 3);
  // Mass is density times area: the 2 m by 2 m square alone gives 2 x 4 = 8.
  EXPECT_GT(body->GetMass(), 0.f);

  int polygons = 0;
  // Tells the fixtures apart by shape type and not by position, so this loop does not depend on
  // the order in which Box2D lists them.
  for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetType() == b2Shape::e_circle) {
      const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
      EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);  // 32 px at 64 px per metre
      EXPECT_FLOAT_EQ(circle->m_p.x, 1.f);
      EXPECT_TRUE(f->IsSensor());
      EXPECT_FLOAT_EQ(f->GetDensity(), 1.f);
      EXPECT_EQ(f->GetFilterData().categoryBits, 1);  // defaults when the file has none
      EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
      continue;
    }
    ++polygons;
    EXPECT_FLOAT_EQ(f->GetDensity(), 2.f);
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.5f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
    EXPECT_FALSE(f->IsSensor());
    EXPECT_EQ(f->GetFilterData().categoryBits, 2);
    // 65533 is 0xFFFD, every bit but the 2 used as category. It fits an unsigned 16-bit field;
    // read as signed it would come back as -3, the value the group index below must keep with its
    // sign.
    EXPECT_EQ(f->GetFilterData().maskBits, 65533);
    EXPECT_EQ(f->GetFilterData().groupIndex, -3);
  }
  EXPECT_EQ(polygons, 2);
  // The triangle spans y 1..2 m above the square's top edge at 1 m.
  const auto anyFixtureContains = [body](b2Vec2 p) {
    // A single fixture covers only part of the shape, so the point may lie in any of them.
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      if (f->TestPoint(p)) return true;
    return false;
  };
  // At x = 0 the square ends at y = 1, so a hit at 1.5 can come only from the triangle; 2.5 lies
  // above its top edge at 2.
  EXPECT_TRUE(anyFixtureContains(b2Vec2(0.f, 1.5f)));
  EXPECT_FALSE(anyFixtureContains(b2Vec2(0.f, 2.5f)));

  const engine::PhysicsShape* stored = cache->findShape("jelly");
  ASSERT_NE(stored, nullptr);
  // The stored shape is already split per polygon, in file order with the square first.
  ASSERT_EQ(stored->fixtures.size(), 3u);
  EXPECT_EQ(stored->fixtures[0].vertices.size(), 4u);
  // The second corner is "{ 64,-64 }", so x = 64 / 64 = 1: vertices are kept in metres, not
  // pixels.
  EXPECT_FLOAT_EQ(stored->fixtures[0].vertices[1].x, 1.f);
  EXPECT_EQ(cache->anchorPointForShape("jelly"), Vec2(0.25f, 0.75f));
}

TEST_F(PhysicsShapeCacheTest, DefaultsToThirtyTwoPixelsPerMetre) {
  const std::string file = dir.write("shapes.plist", shapeFile(kBodies, ""));
  ASSERT_TRUE(cache->addShapesWithFile(file));
  const engine::PhysicsShape* plain = cache->findShape("plain");
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(plain->fixtures.size(), 1u);
  EXPECT_FLOAT_EQ(plain->fixtures[0].vertices[1].x, 1.f);  // 32 px
  // "plain" has no anchorpoint key, so the centre is used.
  EXPECT_EQ(plain->anchorPoint, Vec2(0.5f, 0.5f));
}

TEST_F(PhysicsShapeCacheTest, LoadingTheSameFileAgainAddsNothing) {
  dir.write("shapes.plist", shapeFile(kBodies, ""));
  // With the directory as search path, the bare name and the full path below lead to the same
  // file, and the cache must recognise it under either spelling.
  engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
  ASSERT_TRUE(cache->addShapesWithFile("shapes.plist"));
  ASSERT_TRUE(cache->addShapesWithFile("shapes.plist"));
  ASSERT_TRUE(cache->addShapesWithFile(dir.path() + "shapes.plist"));
  // "jelly" and "plain", counted once despite three loads. A repeated load still returns true.
  EXPECT_EQ(cache->shapeCount(), 2u);
  b2Body* body = newBody();
  // Had the repeated loads appended fixtures to the stored shape, the body would get 6 or 9 here.
  ASSERT_TRUE(cache->addFixturesToBody(body, "jelly"));
  EXPECT_EQ(fixtureCount(body), 3);
}

TEST_F(PhysicsShapeCacheTest, UnknownNamesAddNothingAndLog) {
  ASSERT_TRUE(cache->addShapesWithFile(dir.write("shapes.plist", shapeFile(kBodies, ""))));
  b2Body* body = newBody();
  Log::startCapture();
  EXPECT_FALSE(cache->addFixturesToBody(body, "candy_nope"));
  EXPECT_FALSE(cache->addFixturesToBody(nullptr, "jelly"));
  EXPECT_EQ(cache->anchorPointForShape("candy_nope"), Vec2(0.5f, 0.5f));
  // One line for each of the three calls above: unknown shape, null body, and unknown anchor
  // point, which also falls back to the centre.
  EXPECT_EQ(Log::stopCapture().size(), 3u);
  EXPECT_EQ(fixtureCount(body), 0);
}

TEST_F(PhysicsShapeCacheTest, ResetForgetsShapesAndFiles) {
  const std::string file = dir.write("shapes.plist", shapeFile(kBodies, ""));
  ASSERT_TRUE(cache->addShapesWithFile(file));
  cache->reset();
  EXPECT_EQ(cache->findShape("jelly"), nullptr);
  EXPECT_EQ(cache->shapeCount(), 0u);
  // The same path is read again after a reset, so the memory of loaded files must be cleared along
  // with the shapes; otherwise this load would add nothing.
  ASSERT_TRUE(cache->addShapesWithFile(file));
  EXPECT_NE(cache->findShape("jelly"), nullptr);
}

// A polygon Box2D would refuse goes alone; a value no body can hold takes its fixture.
TEST_F(PhysicsShapeCacheTest, UnusablePolygonsGoAloneAndUnusableFixturesWhole) {
  // A valid triangle placed ahead of each bad polygon, to show whether the refusal reaches beyond
  // the bad one.
  const std::string good = polygon({"{ 0,0 }", "{ 32,0 }", "{ 0,32 }"});
  const std::string badFixtures[] = {
      polygon({"{ 0,0 }", "{ 10,10 }", "{ 20,20 }"}),  // collinear
      polygon({"{ 0,0 }", "{ 32,0 }"}),                // two points
      polygon({"{ 0,0 }", "{ 1,0 }", "{ 2,0 }", "{ 3,1 }", "{ 4,2 }", "{ 5,3 }", "{ 6,4 }",
               "{ 7,5 }", "{ 8,6 }"}),  // more than Box2D's eight
      polygon({"{ 0,0 }", "{ nope }", "{ 0,32 }"}),
  };
  std::string fixtures;
  for (const std::string& bad : badFixtures)
    fixtures += "<dict><key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>" +
                good + bad + "</array></dict>";
  fixtures +=
      "<dict><key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
      "<key>radius</key><real>0</real></dict></dict>";
  fixtures += "<dict><key>fixture_type</key><string>EDGE</string></dict>";
  fixtures +=
      "<dict><key>density</key><real>3</real><key>fixture_type</key><string>POLYGON"
      "</string><key>polygons</key><array>" +
      good + "</array></dict>";
  const std::string file = dir.write(
      "shapes.plist",
      shapeFile("<key>odd</key><dict><key>fixtures</key><array>" + fixtures + "</array></dict>",
                ""));
  Log::startCapture();
  ASSERT_TRUE(cache->addShapesWithFile(file));
  // One line per problem: four bad polygons, the circle of radius 0 and the unsupported EDGE type,
  // 4 + 1 + 1 = 6.
  EXPECT_EQ(Log::stopCapture().size(), 6u);
  b2Body* body = newBody();
  ASSERT_TRUE(cache->addFixturesToBody(body, "odd"));
  ASSERT_EQ(fixtureCount(body), 4);  // the good polygon of the first three, and the last
  // Box2D puts a new fixture at the head of its list, so the head is the one added last, whose
  // density is 3. The bad entries before it did not stop the load.
  EXPECT_FLOAT_EQ(body->GetFixtureList()->GetDensity(), 3.f);
}

// Each file holds one bad fixture beside a good square; whatever it holds,
// loading, adding and stepping never trip a Box2D assertion, the bad one is
// refused with one line and the square stays.
TEST_F(PhysicsShapeCacheTest, HostileNumbersNeverReachBox2D) {
  // A 1 m square at the default 32 px per metre; it is the fixture that must survive in each case.
  const std::string square = polygon({"{ -16,-16 }", "{ 16,-16 }", "{ 16,16 }", "{ -16,16 }"});
  const auto polygonFixture = [](const std::string& material, const std::string& polygons) {
    return "<dict>" + material +
           "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>" + polygons +
           "</array></dict>";
  };
  const auto circleFixture = [](const std::string& radius, const std::string& position) {
    return "<dict><key>density</key><real>1</real><key>fixture_type</key><string>CIRCLE</string>"
           "<key>circle</key><dict><key>radius</key><real>" +
           radius + "</real><key>position</key><string>" + position + "</string></dict></dict>";
  };
  const std::string unit = "<key>density</key><real>1</real>";
  struct Case {
    // Shown through SCOPED_TRACE when a check fails inside the loop.
    const char* what;
    std::string fixture;
    std::string metadata = "";
  };
  // Several cases are finite and look harmless but fail on float precision. A circle of 0.2 px has
  // a radius of 0.00625 m, while its centre lies 937.5 m out on both axes. Box2D gets the inertia
  // about the centre of mass by subtracting mass times squared distance, about 1.76 million here,
  // so the circle's own tiny term is lost in rounding, and Box2D asserts that the result is above
  // zero.
  const Case cases[] = {
      {"flat triangle far from the origin",
       polygonFixture(unit, polygon({"{ 30000,30000 }", "{ 30320,30000 }", "{ 30160,30000.02 }"}))},
      {"collinear far from the origin",
       polygonFixture(
           unit, polygon({"{ 30000.3,30000.7 }", "{ 30100.3,30100.7 }", "{ 30200.3,30200.7 }"}))},
      {"vertex at 1e15", polygonFixture(unit, polygon({"{ 0,0 }", "{ 1e15,0 }", "{ 0,32 }"}))},
      {"vertex not a number", polygonFixture(unit, polygon({"{ 0,0 }", "{ nan,0 }", "{ 0,32 }"}))},
      {"density infinite", polygonFixture("<key>density</key><string>inf</string>",
                                          polygon({"{ 0,0 }", "{ 32,0 }", "{ 0,32 }"}))},
      {"density 1e30", polygonFixture("<key>density</key><real>1e30</real>",
                                      polygon({"{ 0,0 }", "{ 32,0 }", "{ 0,32 }"}))},
      {"negative density", polygonFixture("<key>density</key><real>-1</real>",
                                          polygon({"{ 0,0 }", "{ 32,0 }", "{ 0,32 }"}))},
      {"restitution 1e10", polygonFixture(unit + "<key>restitution</key><real>1e10</real>",
                                          polygon({"{ 0,0 }", "{ 32,0 }", "{ 0,32 }"}))},
      {"tiny triangle far out",
       polygonFixture(unit, polygon({"{ 31000,0 }", "{ 31001,0 }", "{ 31000,1 }"}))},
      {"radius not a number", circleFixture("nan", "{ 0,0 }")},
      {"radius 1e30", circleFixture("1e30", "{ 0,0 }")},
      {"tiny circle far out", circleFixture("0.2", "{ 30000,30000 }")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one file name, so without a reset the cache would take the next file for one
    // it has already loaded.
    cache->reset();
    const std::string file = dir.write(
        "hostile.plist", shapeFile("<key>odd</key><dict><key>fixtures</key><array>" +
                                       polygonFixture(unit, square) + c.fixture + "</array></dict>",
                                   c.metadata));
    Log::startCapture();
    ASSERT_TRUE(cache->addShapesWithFile(file));
    EXPECT_EQ(Log::stopCapture().size(), 1u);
    b2Body* body = newBody();
    ASSERT_TRUE(cache->addFixturesToBody(body, "odd"));
    EXPECT_EQ(fixtureCount(body), 1);
    // One simulated second of free fall, enough for a bad mass or inertia to show as a non-finite
    // position.
    for (int i = 0; i < 60; ++i) world->Step(1.f / 60, 3, 1);
    EXPECT_TRUE(std::isfinite(body->GetPosition().y));
    // Bodies are created at the origin, so one left behind could collide with the next case's
    // body.
    world->DestroyBody(body);
  }
}

TEST_F(PhysicsShapeCacheTest, AnUnusablePixelsPerMetreFallsBackToThirtyTwo) {
  // Not a number, far too large, a zero divisor, and infinity given as a string; each is refused
  // with one line while the shapes still load.
  for (const char* ratio :
       {"<real>nan</real>", "<real>1e30</real>", "<real>0</real>", "<string>inf</string>"}) {
    SCOPED_TRACE(ratio);
    cache->reset();
    const std::string file =
        dir.write("ratio.plist", shapeFile(kBodies, std::string("<key>ptm_ratio</key>") + ratio));
    Log::startCapture();
    ASSERT_TRUE(cache->addShapesWithFile(file));
    EXPECT_EQ(Log::stopCapture().size(), 1u);
    EXPECT_FLOAT_EQ(cache->findShape("plain")->fixtures[0].vertices[1].x, 1.f);  // 32 px
  }
}

TEST_F(PhysicsShapeCacheTest, MissingOrEmptyFilesLoadNothing) {
  EXPECT_FALSE(cache->addShapesWithFile(dir.path() + "absent.plist"));
  // Well-formed, but a file without a single body counts as a failed load, just like a missing or
  // unparsable one.
  EXPECT_FALSE(cache->addShapesWithFile(dir.write("empty.plist", shapeFile("", ""))));
  EXPECT_FALSE(cache->addShapesWithFile(dir.write("broken.plist", "<plist><dict>")));
  EXPECT_EQ(cache->shapeCount(), 0u);
}
