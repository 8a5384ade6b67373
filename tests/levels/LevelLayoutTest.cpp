/*
 * Checks the level layouts against the rules that act on them. kLayoutNeeds lists which records,
 * by level and index or code, those rules count on, and the first test looks each one up in the
 * parsed files. The other tests walk all levels: one keeps a code off levels that do not handle
 * it, and two place the candies with placeFixedCandy and measure the gaps between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "levels/LevelFileReader.h"
#include "levels/LevelRules.h"

// The layout rules of named levels move, recolour, skip or replace records by their index or
// code; the layouts hold the records those rules address.
namespace levels_test {
namespace {

enum class Group { Candies, Obstacles };
constexpr int kAnyRecord = -1;

// One expectation about a level's records. With first set to kAnyRecord a single match anywhere is
// enough and last is ignored; otherwise records first to last, both included, must each carry one
// of the codes.
struct LayoutNeed {
  int level;
  Group group;
  int first;  // kAnyRecord: at least one record of the group carries one of the codes
  int last;
  std::vector<int> codes;
};

// Both ends are included: codeRange(5, 9) gives 5, 6, 7, 8, 9.
std::vector<int> codeRange(int low, int high) {
  std::vector<int> codes;
  for (int code = low; code <= high; ++code) {
    codes.push_back(code);
  }
  return codes;
}

// These lists must stay above kLayoutNeeds: objects at namespace scope in one file are built top
// to bottom, and the table copies them.
const std::vector<int> kStarCodes = codeRange(0, 4);
const std::vector<int> kAnyCandy = codeRange(0, 14);
const std::vector<int> kAnyObstacle = codeRange(0, 9);
const std::vector<int> kNotDiamond = {0, 2, 3, 4};

// Several rows for one level must all hold. Rows with kAnyObstacle or kAnyCandy mainly demand that
// the index exists, since those lists span the full code range the format test allows. For
// example, the row for obstacle 16 of level 117 asks for at least 17 obstacles there.
const std::vector<LayoutNeed> kLayoutNeeds = {
    {2, Group::Candies, 0, 0, kStarCodes},
    {2, Group::Candies, 2, 2, kStarCodes},
    {111, Group::Obstacles, 0, 5, kAnyObstacle},
    {112, Group::Candies, kAnyRecord, 0, {0}},
    {112, Group::Candies, kAnyRecord, 0, codeRange(5, 9)},
    {112, Group::Obstacles, 0, 0, kAnyObstacle},
    {113, Group::Candies, kAnyRecord, 0, {0}},
    {117, Group::Obstacles, 2, 2, kAnyObstacle},
    {117, Group::Obstacles, 16, 16, kAnyObstacle},
    {118, Group::Candies, 0, 5, kAnyCandy},
    {119, Group::Candies, kAnyRecord, 0, {0}},
    {119, Group::Candies, kAnyRecord, 0, codeRange(10, 14)},
    {125, Group::Candies, kAnyRecord, 0, {12}},
    {129, Group::Candies, 3, 3, codeRange(10, 14)},
    {141, Group::Candies, kAnyRecord, 0, {10}},
    {141, Group::Obstacles, 6, 7, kAnyObstacle},
    {142, Group::Candies, kAnyRecord, 0, {1}},
    {142, Group::Candies, 12, 15, kNotDiamond},
    {142, Group::Candies, 17, 17, kNotDiamond},
    {143, Group::Candies, kAnyRecord, 0, {1}},
    {143, Group::Candies, 2, 3, kNotDiamond},
    {143, Group::Candies, 11, 14, kNotDiamond},
    {144, Group::Candies, 0, 14, kStarCodes},
    {144, Group::Obstacles, kAnyRecord, 0, kAnyObstacle},
    {145, Group::Candies, 0, 5, kStarCodes},
    {145, Group::Candies, 11, 12, codeRange(5, 9)},
    {145, Group::Obstacles, kAnyRecord, 0, kAnyObstacle},
    {146, Group::Candies, kAnyRecord, 0, {1}},
    {147, Group::Candies, kAnyRecord, 0, {1}},
    {147, Group::Obstacles, 0, 12, kAnyObstacle},
    {151, Group::Candies, kAnyRecord, 0, codeRange(0, 3)},
    {151, Group::Candies, kAnyRecord, 0, {4}},
    {151, Group::Obstacles, kAnyRecord, 0, kAnyObstacle},
    {152, Group::Candies, kAnyRecord, 0, codeRange(11, 14)},
    {153, Group::Candies, kAnyRecord, 0, codeRange(5, 9)},
    {153, Group::Candies, kAnyRecord, 0, codeRange(10, 14)},
    {154, Group::Candies, 3, 3, kStarCodes},
    {154, Group::Candies, 10, 16, kStarCodes},
    {155, Group::Candies, kAnyRecord, 0, {1}},
    {155, Group::Obstacles, 3, 5, kAnyObstacle},
    {155, Group::Obstacles, 9, 11, kAnyObstacle},
    {156, Group::Candies, 0, 0, kStarCodes},
    {157, Group::Candies, kAnyRecord, 0, {1}},
    {159, Group::Candies, kAnyRecord, 0, codeRange(5, 9)},
};

bool hasCode(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(LevelLayouts, HoldTheRecordsTheLayoutRulesAddress) {
  // The loop below uses the level id as an index, which is right only when no level was left out.
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  for (const auto& need : kLayoutNeeds) {
    const auto& level = allLevels()[static_cast<std::size_t>(need.level)];
    const auto& records = need.group == Group::Candies ? level.fixedCandies : level.obstacles;
    const char* group = need.group == Group::Candies ? "candy" : "obstacle";
    if (need.first == kAnyRecord) {
      const bool found =
          std::any_of(records.begin(), records.end(),
                      [&](const LayoutRecord& record) { return hasCode(need.codes, record.code); });
      EXPECT_TRUE(found) << "level " << need.level << " has no " << group
                         << " record with the code its rules expect";
      continue;
    }
    // Guards the indexing below: last 15 needs at least 16 records. ASSERT leaves the whole test,
    // so later rows go unchecked after a failure here.
    ASSERT_GT(records.size(), static_cast<std::size_t>(need.last))
        << "level " << need.level << " " << group;
    for (int k = need.first; k <= need.last; ++k) {
      EXPECT_TRUE(hasCode(need.codes, records[static_cast<std::size_t>(k)].code))
          << "level " << need.level << " " << group << " record " << k << " has code "
          << records[static_cast<std::size_t>(k)].code;
    }
  }
}

TEST(LevelLayouts, WindmillsOnlyWhereTheGameTurnsThem) {
  // Any obstacle of levels 145 and 151 becomes a turning windmill; elsewhere code 9 would make
  // one without a size.
  constexpr int kWindmill = 9;
  for (const auto& level : allLevels()) {
    // Goes by level.id and not by position, so the exception holds even if a level failed to load.
    if (level.id == 145 || level.id == 151) {
      continue;
    }
    for (const auto& record : level.obstacles) {
      EXPECT_NE(record.code, kWindmill) << "level " << level.id;
    }
  }
}

TEST(LevelLayouts, FixedCandiesDoNotOverlapWhereTheyAreMade) {
  constexpr float kMinDistance = 70;  // a candy is about 64 design units across
  for (const auto& level : allLevels()) {
    std::vector<PlacedStar> stars;
    for (std::size_t k = 0; k < level.fixedCandies.size(); ++k) {
      // The index k is passed along because layout rules pick records by index as well as by code.
      const auto star = placeFixedCandy(level.id, static_cast<int>(k), level.fixedCandies[k]);
      if (star.made) {
        stars.push_back(star);
      }
    }
    for (std::size_t a = 0; a < stars.size(); ++a) {
      // Starting at a + 1 compares each pair once and never a star with itself.
      for (std::size_t b = a + 1; b < stars.size(); ++b) {
        const float dx = stars[a].x - stars[b].x;
        const float dy = stars[a].y - stars[b].y;
        // Squares are compared, so no root is needed: dx 42 and dy 56 give 1764 + 3136 = 4900,
        // exactly 70 * 70, which passes.
        EXPECT_GE(dx * dx + dy * dy, kMinDistance * kMinDistance)
            << "level " << level.id << ": stars at (" << stars[a].x << ", " << stars[a].y
            << ") and (" << stars[b].x << ", " << stars[b].y << ")";
      }
    }
  }
}

TEST(LevelLayouts, DiamondStarsLeaveRoomForCandiesToPass) {
  // A chain only recolours a diamond star, so two of them closer than two candies would wall
  // off what lies below them for good.
  constexpr float kPassage = 130;
  for (const auto& level : allLevels()) {
    std::vector<PlacedStar> diamonds;
    for (std::size_t k = 0; k < level.fixedCandies.size(); ++k) {
      const auto star = placeFixedCandy(level.id, static_cast<int>(k), level.fixedCandies[k]);
      // Gaps to chainable stars do not matter here; the 70-unit rule above covers those.
      if (star.made && !star.chainable) {
        diamonds.push_back(star);
      }
    }
    for (std::size_t a = 0; a < diamonds.size(); ++a) {
      for (std::size_t b = a + 1; b < diamonds.size(); ++b) {
        const float dx = diamonds[a].x - diamonds[b].x;
        const float dy = diamonds[a].y - diamonds[b].y;
        // The limit is 16900: dx 50 and dy 120 give exactly that and pass, dx 50 and dy 119 give
        // 16661 and fail.
        EXPECT_GE(dx * dx + dy * dy, kPassage * kPassage)
            << "level " << level.id << ": diamond stars at (" << diamonds[a].x << ", "
            << diamonds[a].y << ") and (" << diamonds[b].x << ", " << diamonds[b].y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace levels_test
