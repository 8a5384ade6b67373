// The arc a bomb spark flies on: its ends, its circle, the mirror arc, and
// the degenerate chords (coincident ends, nearly flat or steep chords far from
// the origin) that must still give finite points on the way.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "play/OffArcParticle.h"

using engine::Vec2;

namespace {

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

struct Chord {
  const char* name;
  Vec2 start;
  Vec2 end;
};

const std::vector<Chord> kChords = {
    {"rising", {100.f, 200.f}, {400.f, 600.f}},
    {"horizontal", {100.f, 300.f}, {500.f, 300.f}},
    {"vertical", {320.f, 100.f}, {320.f, 700.f}},
    {"falling leftwards", {500.f, 800.f}, {150.f, 120.f}},
    {"nearly flat far out", {10000.f, 500.f}, {10300.f, 500.0001f}},
    {"nearly steep far out", {10000.f, 500.f}, {10000.001f, 900.f}},
};

}  // namespace

TEST(SparkArc, RadiusIsEightFifthsOfTheHalfChordAndBothCentresAreOnIt) {
  for (const Chord& c : kChords) {
    SCOPED_TRACE(c.name);
    const OffArcParticle arc(c.start, c.end);
    const float half = c.start.distance(c.end) / 2.f;
    EXPECT_NEAR(arc.halfChord, half, 1e-3f);
    EXPECT_NEAR(arc.extraRadius, half * 0.6f, 1e-3f);
    const float radius = arc.halfChord + arc.extraRadius;
    for (const Vec2& centre : arc.circleCentre) {
      EXPECT_NEAR(centre.distance(c.start), radius, radius * 1e-3f);
      EXPECT_NEAR(centre.distance(c.end), radius, radius * 1e-3f);
    }
    // The two centres mirror each other through the chord's midpoint.
    const Vec2 mid = (c.start + c.end) / 2.f;
    EXPECT_NEAR((arc.circleCentre[0] + arc.circleCentre[1]).x / 2.f, mid.x, 0.05f);
    EXPECT_NEAR((arc.circleCentre[0] + arc.circleCentre[1]).y / 2.f, mid.y, 0.05f);
  }
}

TEST(SparkArc, FirstCentreOnTheSideOfLargerXOrAboveAFlatChord) {
  const OffArcParticle rising({100.f, 200.f}, {400.f, 600.f});
  EXPECT_GT(rising.circleCentre[0].x, rising.circleCentre[1].x);
  const OffArcParticle flat({100.f, 300.f}, {500.f, 300.f});
  EXPECT_FLOAT_EQ(flat.circleCentre[0].x, 300.f);
  EXPECT_GT(flat.circleCentre[0].y, 300.f);
  EXPECT_LT(flat.circleCentre[1].y, 300.f);
  // sqrt(R^2 - 200^2) with R = 320.
  EXPECT_NEAR(flat.circleCentre[0].y - 300.f, std::sqrt(320.f * 320.f - 200.f * 200.f), 0.01f);
}

TEST(SparkArc, BothArcsRunFromStartToEndAndBendToOppositeSides) {
  for (const Chord& c : kChords) {
    SCOPED_TRACE(c.name);
    const OffArcParticle arc(c.start, c.end);
    for (const bool first : {true, false}) {
      EXPECT_EQ(arc.getChangPoint(0.f, 0.5f, first), c.start);
      EXPECT_EQ(arc.getChangPoint(0.5f, 0.5f, first), c.end);
      EXPECT_EQ(arc.getChangPoint(0.7f, 0.5f, first), c.end);
      // Close to the ends just after the start and just before the end (whole
      // degrees and a whole-unit radius make the arc a little coarse).
      const float radius = arc.halfChord + arc.extraRadius;
      const float slack = radius * 0.04f + 2.f;
      EXPECT_LT(arc.getChangPoint(0.001f, 0.5f, first).distance(c.start), slack);
      EXPECT_LT(arc.getChangPoint(0.499f, 0.5f, first).distance(c.end), slack);
    }
  }
  // Halfway, the two arcs stand on opposite sides of the straight line.
  const Vec2 a{100.f, 300.f}, b{500.f, 300.f};
  const OffArcParticle arc(a, b);
  const float up = arc.getChangPoint(0.25f, 0.5f, true).y - 300.f;
  const float down = arc.getChangPoint(0.25f, 0.5f, false).y - 300.f;
  EXPECT_LT(up * down, 0.f);
  EXPECT_NEAR(std::fabs(up), std::fabs(down), 1.5f);
}

TEST(SparkArc, PointsOnTheWayLieOnTheChosenCircle) {
  const OffArcParticle arc({120.f, 150.f}, {460.f, 720.f});
  const int radius = static_cast<int>(arc.halfChord + arc.extraRadius);
  for (float t = 0.05f; t < 0.5f; t += 0.05f) {
    EXPECT_NEAR(arc.getChangPoint(t, 0.5f, true).distance(arc.circleCentre[0]), radius, 0.01f);
    EXPECT_NEAR(arc.getChangPoint(t, 0.5f, false).distance(arc.circleCentre[1]), radius, 0.01f);
  }
}

TEST(SparkArc, DegenerateChordsNeverGiveANaN) {
  const std::vector<Chord> degenerate = {
      {"coincident", {200.f, 300.f}, {200.f, 300.f}},
      {"sub-pixel", {200.f, 300.f}, {200.4f, 300.3f}},
      {"nearly flat far out", {10000.f, 500.f}, {10300.f, 500.0001f}},
      {"nearly steep far out", {10000.f, 500.f}, {10000.001f, 900.f}},
      {"tiny slope", {0.f, 0.f}, {1.f, 1e-7f}},
  };
  for (const Chord& c : degenerate) {
    SCOPED_TRACE(c.name);
    OffArcParticle arc(c.start, c.end);
    for (const Vec2& centre : arc.circleCentre) EXPECT_TRUE(finite(centre));
    EXPECT_TRUE(std::isfinite(arc.startAngle) && std::isfinite(arc.endAngle));
    for (float t = 0.f; t <= 0.6f; t += 0.01f) {
      EXPECT_TRUE(finite(arc.getChangPoint(t, 0.5f, true))) << t;
      EXPECT_TRUE(finite(arc.getChangPoint(t, 0.5f, false))) << t;
    }
    // The end moving onto the start and away again keeps the arc sound.
    arc.setEndPos(c.start, true);
    EXPECT_TRUE(finite(arc.getChangPoint(0.2f, 0.5f, true)));
    arc.setEndPos(c.start + Vec2(80.f, 0.f), true);
    EXPECT_TRUE(finite(arc.getChangPoint(0.2f, 0.5f, false)));
  }
}

TEST(SparkArc, NearZeroChordMovesStraightToTheTarget) {
  const Vec2 start{200.f, 300.f};
  const Vec2 end{200.8f, 300.6f};
  const OffArcParticle arc(start, end);
  const Vec2 halfway = arc.getChangPoint(0.25f, 0.5f, true);
  EXPECT_NEAR(halfway.x, 200.4f, 1e-4f);
  EXPECT_NEAR(halfway.y, 300.3f, 1e-4f);
  const OffArcParticle same(start, start);
  EXPECT_EQ(same.getChangPoint(0.25f, 0.5f, false), start);
}

TEST(SparkArc, EndFollowsTheTargetAndRecomputesTheRadius) {
  OffArcParticle arc({0.f, 0.f}, {100.f, 0.f});
  arc.setEndPos({300.f, 0.f}, true);
  EXPECT_FLOAT_EQ(arc.halfChord, 150.f);
  EXPECT_FLOAT_EQ(arc.extraRadius, 90.f);
  arc.setEndPos({200.f, 0.f}, false);  // keeps its extra radius
  EXPECT_FLOAT_EQ(arc.extraRadius, 90.f);
  EXPECT_NEAR(arc.circleCentre[0].distance({200.f, 0.f}), 190.f, 1e-3f);
  arc.setRoundR(-5.f);  // below 0 changes nothing
  EXPECT_FLOAT_EQ(arc.extraRadius, 90.f);
  EXPECT_NEAR(arc.circleCentre[0].distance({200.f, 0.f}), 190.f, 1e-3f);
}
