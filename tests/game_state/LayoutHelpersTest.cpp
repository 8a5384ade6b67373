/*
 * Runs the static layout helpers of GameInfo against tables of inputs and expected results, from
 * frame scales and language choice to angles, hit tests and string splitting. initGameInfo sets
 * shared static state, the scales and offsets as well as LocalText::text_Index, so the tests that
 * read these call it first, once the frame size or language is chosen. The geometry, split and
 * digit helpers are checked on their arguments alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameStateFixture.h"
#include "engine/core/Application.h"
#include "platform/JavaBridge.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"

using engine::Vec2;
using platform::JavaBridge;

class LayoutHelpers : public GameStateFixture {};

TEST_F(LayoutHelpers, DesignFactorsFollowTheFrame) {
  struct Case {
    float w, h, x, y, min, xOff, yOff;
  };
  // The numbers follow from a 640 x 960 design. For 720 x 1280 the scales are 720/640 = 1.125 and
  // 1280/960 = 1.3333; the smaller fits the design into the frame, and half of what is left, (1280
  // - 960 * 1.125) / 2 = 100, is the y offset.
  const Case cases[] = {
      {720, 1280, 1.125f, 1.333333f, 1.125f, 0, 100},
      {1536, 2048, 2.4f, 2.133333f, 2.133333f, 85.33333f, 0},
      {640, 960, 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    GameInfo::initGameInfo(engine::Size(c.w, c.h));
    EXPECT_NEAR(GameInfo::get_xScale(), c.x, 1e-4) << c.w;
    EXPECT_NEAR(GameInfo::get_yScale(), c.y, 1e-4) << c.w;
    EXPECT_NEAR(GameInfo::get_minScale(), c.min, 1e-4) << c.w;
    EXPECT_NEAR(GameInfo::get_xoffset(), c.xOff, 1e-3) << c.w;
    EXPECT_NEAR(GameInfo::get_yoffset(), c.yOff, 1e-3) << c.w;
  }
}

TEST_F(LayoutHelpers, LanguageChoosesTextIndexAndPictureVariant) {
  struct Case {
    const char* lang;
    bool javaSaysTraditional;
    bool javaHasMethod;
    int textIndex;
    const char* png;
    const char* jpg;
  };
  // For zh-Hans the Java method isChinaTwo decides between index 1 and 0, and a missing method
  // counts as no; zh-Hant gives 1 even without it.
  const Case cases[] = {
      {"en", false, false, 2, "menuitem0_e.png", "menuitem0_e.jpg"},
      {"zh-Hans", true, true, 1, "menuitem0_f.png", "menuitem0_f.jpg"},
      {"zh-Hans", false, true, 0, "menuitem0.png", "menuitem0.jpg"},
      {"zh-Hans", false, false, 0, "menuitem0.png", "menuitem0.jpg"},
      {"zh-Hant", false, false, 1, "menuitem0_f.png", "menuitem0_f.jpg"},
  };
  for (const Case& c : cases) {
    // Drops the answer set by the previous row, so that a row with javaHasMethod false really runs
    // without the method.
    JavaBridge::reset();
    if (c.javaHasMethod) {
      JavaBridge::setConstant(GameInfo::kActivityClass, "isChinaTwo", "()I",
                              c.javaSaysTraditional ? 1 : 0);
    }
    ASSERT_TRUE(GameInfo::setDeviceLanguageForDesktop(c.lang));
    GameInfo::initGameInfo(engine::Size(640, 960));
    EXPECT_EQ(LocalText::text_Index, c.textIndex) << c.lang;
    EXPECT_EQ(GameInfo::getIsChina(), std::string(c.lang) != "en") << c.lang;
    EXPECT_EQ(GameInfo::getChangeName("menuitem0", true), c.png) << c.lang;
    EXPECT_EQ(GameInfo::getChangeName("menuitem0", false), c.jpg) << c.lang;
  }
  EXPECT_FALSE(GameInfo::setDeviceLanguageForDesktop("fr"));
}

TEST_F(LayoutHelpers, WithoutADesktopLanguageTheApplicationsLanguageCounts) {
  ASSERT_TRUE(GameInfo::setDeviceLanguageForDesktop(""));
  engine::Application app;
  ASSERT_TRUE(app.setCurrentLanguageCode("zh-Hant"));
  GameInfo::initGameInfo(engine::Size(640, 960));
  EXPECT_EQ(LocalText::text_Index, 1);
  ASSERT_TRUE(app.setCurrentLanguageCode("en"));
  // Runs again after the change of language, which moves the index from 1 to 2.
  GameInfo::initGameInfo(engine::Size(640, 960));
  EXPECT_EQ(LocalText::text_Index, 2);
  EXPECT_EQ(LocalText::my_Text[0], "Life full");
}

TEST_F(LayoutHelpers, BearingFromStraightUp) {
  struct Case {
    Vec2 to;
    float degrees;
  };
  // Bearings grow clockwise from the positive y axis, and equal points give 0. Up and to the left
  // the result is the plain arc tangent, atan(-10/1) = -84.29, so callers can't count on a range
  // of 0 to 360.
  const Case cases[] = {
      {{-10, 0}, 270}, {{10, 0}, 90},         {{0, 0}, 0},    {{0, 5}, 0},
      {{0, -5}, 180},  {{-10, 1}, -84.2894f}, {{10, 10}, 45},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GameInfo::getAngle(Vec2(0, 0), c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
  }
}

// These angles grow counterclockwise from the positive x axis, and off_absAngle brings them to 0
// or more and below 360: 725 - 2 * 360 = 5, -30 + 360 = 330.
TEST_F(LayoutHelpers, DirectionFromPositiveX) {
  EXPECT_NEAR(GameInfo::off_getAngle(Vec2(0, 0), Vec2(0, 10)), 90, 1e-3);
  EXPECT_NEAR(GameInfo::off_getAngle(Vec2(0, 0), Vec2(-10, 0)), 180, 1e-3);
  EXPECT_NEAR(GameInfo::off_getAngle(Vec2(0, 0), Vec2(10, -10)), 315, 1e-3);
  EXPECT_NEAR(GameInfo::off_absAngle(725), 5, 1e-4);
  EXPECT_NEAR(GameInfo::off_absAngle(-30), 330, 1e-4);
  EXPECT_NEAR(GameInfo::off_absAngle(360), 0, 1e-4);
}

TEST_F(LayoutHelpers, StepComponentsAreExactOnTheAxes) {
  struct Case {
    int angle, dist;
    float x, y;
  };
  const double r = 3.141592653589793 / 180;
  const Case cases[] = {
      {0, 7, 7, 0},
      {90, 7, 0, 7},
      {180, 7, -7, 0},
      {270, 7, 0, -7},
      {45, 0, 0, 0},
      {30, 10, static_cast<float>(10 * std::cos(30 * r)), 5},
      {150, 10, static_cast<float>(-10 * std::cos(30 * r)), 5},
      {210, 10, static_cast<float>(-10 * std::cos(30 * r)), -5},
      {330, 10, static_cast<float>(10 * std::cos(30 * r)), -5},
  };
  for (const Case& c : cases) {
    // EXPECT_FLOAT_EQ allows only 4 units in the last place, so at 90 and 270 x has to be 0; the
    // 4e-16 that 7 * cos(90 degrees) yields in doubles would fail.
    EXPECT_FLOAT_EQ(GameInfo::off_getAngleX(c.angle, c.dist), c.x) << c.angle;
    EXPECT_NEAR(GameInfo::off_getAngleY(c.angle, c.dist), c.y, 1e-5) << c.angle;
  }
}

TEST_F(LayoutHelpers, StepTowardsATargetTruncatesTheAngle) {
  const double r = 3.141592653589793 / 180;
  const Vec2 p = GameInfo::off_getNextPointForSpeed(Vec2(0, 0), Vec2(10, 10), 5);
  EXPECT_NEAR(p.x, 5 * std::cos(45 * r), 1e-4);
  EXPECT_NEAR(p.y, 5 * std::sin(45 * r), 1e-4);
  // atan(1/2) is 26.57 degrees: the step is taken at 26.
  const Vec2 q = GameInfo::off_getNextPointForSpeed(Vec2(1, 1), Vec2(21, 11), 10);
  EXPECT_NEAR(q.x, 1 + 10 * std::cos(26 * r), 1e-4);
  EXPECT_NEAR(q.y, 1 + 10 * std::sin(26 * r), 1e-4);
  // Angle and distance both lose their fractions: 90.9 becomes 90 and 4.7 becomes 4, so the step
  // is (0, 4).
  const Vec2 s = GameInfo::off_getNextPointForAngle(Vec2(2, 3), 90.9f, 4.7f);
  EXPECT_FLOAT_EQ(s.x, 2);
  EXPECT_FLOAT_EQ(s.y, 7);
}

TEST_F(LayoutHelpers, RoundHitCountsTheEdge) {
  // 3 * 3 + 4 * 4 = 25 is exactly the squared radius, and this still counts as a hit.
  EXPECT_TRUE(GameInfo::isPointHitRound(Vec2(3, 4), Vec2(0, 0), 5));
  EXPECT_FALSE(GameInfo::isPointHitRound(Vec2(3, 4.01f), Vec2(0, 0), 5));
}

TEST_F(LayoutHelpers, SplitDropsEmptyPieces) {
  struct Case {
    const char* text;
    const char* sep;
    std::vector<std::string> pieces;
  };
  // Matches are taken from the left without overlap: "aaa" on "aa" matches at 0 and leaves "a".
  const Case cases[] = {
      {"a;b", ";", {"a", "b"}},  {"1,,2,", ",", {"1", "2"}},
      {",1,2", ",", {"1", "2"}}, {",", ",", {}},
      {"abc", "", {}},           {"", ",", {}},
      {"abc", ",", {"abc"}},     {"a::b::::c", "::", {"a", "b", "c"}},
      {"aaa", "aa", {"a"}},
  };
  for (const Case& c : cases) {
    // The old content checks that split clears the vector instead of appending to it.
    std::vector<std::string> out = {"stale"};
    GameInfo::split(c.text, c.sep, out);
    EXPECT_EQ(out, c.pieces) << "'" << c.text << "' on '" << c.sep << "'";
  }
}

TEST_F(LayoutHelpers, DigitCount) {
  // Zero has one digit, and -123 gives 1, so the result is a digit count only for numbers from 0
  // up.
  const std::pair<int, int> cases[] = {{0, 1},   {9, 1},    {10, 2},         {99, 2},
                                       {100, 3}, {-123, 1}, {2147483647, 10}};
  for (const auto& [n, digits] : cases) EXPECT_EQ(GameInfo::getIntLength(n), digits) << n;
}
