/*
 * Compares the parsed level files with the values that the game's rules impose. kReplacements
 * drives the largest check through pointers to LevelData fields, while array settings and rules
 * other than plain equality have tests of their own. The tests read levels through level(), which
 * uses the id as an index, so each asserts the number of levels first. They only read, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "levels/LevelFileReader.h"
#include "levels/LevelRules.h"

// The game replaces some settings of named levels after reading their files. The files hold the
// same values, so the level-start preview and the played level agree and the level is designed
// around what is played.
namespace levels_test {
namespace {

// One value that a setting must have on a list of levels. The setting text serves the failure
// message alone; field decides what is compared. As a pointer to an int member, field cannot name
// array settings such as colourWeight.
struct Replacement {
  const char* setting;
  int LevelData::*field;
  int value;
  std::vector<int> levels;
};

// A level may stand under many settings but, for one field, under one value: level 5 listed with
// drop batch 6 and again with 7 would fail whatever its file holds. A 0 demands a 0 in the file;
// it does not mean that the setting is left unchecked.
const std::vector<Replacement> kReplacements = {
    {"time limit", &LevelData::timeSeconds, 0, {5, 118}},
    {"time limit", &LevelData::timeSeconds, 90, {29, 76}},
    {"time limit", &LevelData::timeSeconds, 120, {125, 143}},
    {"time limit", &LevelData::timeSeconds, 140, {142, 148}},
    {"time limit", &LevelData::timeSeconds, 150, {12, 25, 111, 147, 151, 154}},
    {"time limit", &LevelData::timeSeconds, 160, {85}},
    {"time limit", &LevelData::timeSeconds, 180, {56, 57, 64, 71, 88, 126}},
    {"time limit", &LevelData::timeSeconds, 200, {79, 107}},
    {"time limit", &LevelData::timeSeconds, 230, {146}},
    {"time limit", &LevelData::timeSeconds, 240, {75, 95, 117}},
    {"time limit", &LevelData::timeSeconds, 250, {106}},
    {"time limit", &LevelData::timeSeconds, 260, {132, 141}},
    {"time limit", &LevelData::timeSeconds, 280, {94, 96, 150}},
    {"time limit", &LevelData::timeSeconds, 300, {98, 114, 122}},
    {"time limit", &LevelData::timeSeconds, 320, {99, 112}},
    {"time limit", &LevelData::timeSeconds, 360, {124, 129}},
    {"move limit", &LevelData::moves, 0, {71}},
    {"move limit", &LevelData::moves, 20, {33, 70, 116}},
    {"move limit", &LevelData::moves, 22, {28}},
    {"move limit", &LevelData::moves, 24, {69}},
    {"move limit", &LevelData::moves, 25, {7, 38}},
    {"move limit", &LevelData::moves, 30, {27, 37, 104, 119}},
    {"move limit", &LevelData::moves, 35, {24, 32, 113}},
    {"move limit", &LevelData::moves, 40, {101}},
    {"candies", &LevelData::candies, 0, {38}},
    {"candies", &LevelData::candies, 120, {20, 79}},
    {"candies", &LevelData::candies, 140, {21, 37}},
    {"candies", &LevelData::candies, 150, {80}},
    {"candies", &LevelData::candies, 160, {23}},
    {"candies", &LevelData::candies, 200, {81, 83, 85, 86, 87, 93}},
    {"candies", &LevelData::candies, 220, {82}},
    {"candies", &LevelData::candies, 230, {16, 29}},
    {"candies", &LevelData::candies, 300, {5, 64}},
    {"candies", &LevelData::candies, 350, {89}},
    {"score", &LevelData::score, 0, {25, 128}},
    {"score", &LevelData::score, 10000, {147}},
    {"score", &LevelData::score, 23000, {26}},
    {"score", &LevelData::score, 25000, {97}},
    {"score", &LevelData::score, 32000, {88}},
    {"score", &LevelData::score, 50000, {69, 140}},
    {"star candies", &LevelData::starCandies, 12, {38}},
    {"star candies", &LevelData::starCandies, 6, {143}},
    {"star candies", &LevelData::starCandies, 5, {144, 118}},
    {"star candies", &LevelData::starCandies, 7, {145}},
    {"star candies", &LevelData::starCandies, 19, {153}},
    {"star candies", &LevelData::starCandies, 3, {129}},
    {"life candies", &LevelData::lifeCandies, 3, {24}},
    {"life candies", &LevelData::lifeCandies, 25, {84}},
    {"life candies", &LevelData::lifeCandies, 0, {86}},
    {"life candies", &LevelData::lifeCandies, 50, {94}},
    {"life candies", &LevelData::lifeCandies, 40, {99}},
    {"giant candies", &LevelData::giantCandies, 0, {5}},
    {"giant candies", &LevelData::giantCandies, 10, {62, 90, 95}},
    {"giant candies", &LevelData::giantCandies, 12, {86}},
    {"frozen candies", &LevelData::frozenCandies, 10, {98}},
    {"frozen candies", &LevelData::frozenCandies, 12, {122}},
    {"frozen candies", &LevelData::frozenCandies, 25, {120}},
    {"frozen candies", &LevelData::frozenCandies, 30, {128}},
    {"ninja candies", &LevelData::ninjaCandies, 8, {83}},
    {"mummy candies", &LevelData::mummyCandies, 0, {5}},
    {"mummy candies", &LevelData::mummyCandies, 15, {25}},
    {"rocks", &LevelData::rocks, 8, {61}},
    {"rock weight", &LevelData::rockWeight, 0, {5, 19, 112, 113, 119}},
    {"rock weight", &LevelData::rockWeight, 5, {35}},
    {"rock weight", &LevelData::rockWeight, 10, {72}},
    {"mummy chance", &LevelData::mummyChance, 0, {5}},
    {"frozen chance", &LevelData::frozenChance, 0, {5}},
    {"ninja chance", &LevelData::ninjaChance, 0, {5}},
    {"ninja chance", &LevelData::ninjaChance, 18, {46}},
    {"giant chance", &LevelData::giantChance, 0, {5}},
    {"giant chance", &LevelData::giantChance, 7, {86}},
    {"life chance", &LevelData::lifeChance, 0, {5, 129}},
    {"drop interval", &LevelData::dropInterval, 0, {1, 5}},
    {"drop interval", &LevelData::dropInterval, 3200, {51}},
    {"drop interval", &LevelData::dropInterval, 3300, {34}},
    {"drop interval", &LevelData::dropInterval, 3500, {30, 87}},
    {"drop interval", &LevelData::dropInterval, 3800, {52}},
    {"drop interval", &LevelData::dropInterval, 4000, {84, 90}},
    {"drop interval",
     &LevelData::dropInterval,
     5000,
     {19, 72, 92, 93, 94, 96, 107, 118, 126, 137, 139, 148}},
    {"drop batch", &LevelData::dropBatch, 3, {45, 127, 129}},
    {"drop batch", &LevelData::dropBatch, 4, {30, 48, 67, 77, 103}},
    {"drop batch", &LevelData::dropBatch, 5, {34, 36, 44, 86, 87, 90}},
    {"drop batch", &LevelData::dropBatch, 6, {5, 43, 53, 61, 81}},
    {"drop batch", &LevelData::dropBatch, 7, {35, 62}},
    {"drop batch", &LevelData::dropBatch, 20, {92, 93, 94, 96, 107, 126, 137, 139, 148}},
    {"elevator rider", &LevelData::elevatorHits, 8, {83, 91}},
    {"elevator rider", &LevelData::elevatorHits, 10, {81, 87, 90}},
    {"elevator rider", &LevelData::elevatorHits, 20, {82}},
    {"elevator rider", &LevelData::elevatorHits, 35, {84}},
    {"elevator rider", &LevelData::elevatorHits, 80, {89}},
};

// Using the id as the index is right as long as allLevels() holds one entry per id, in order from
// 0. For an id past the end, at() throws instead of reading beyond the list.
const LevelData& level(int id) { return allLevels().at(static_cast<std::size_t>(id)); }

TEST(LevelRulesAgreement, FilesHoldTheValuesTheGameImposes) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  for (const auto& rule : kReplacements) {
    for (int id : rule.levels) {
      // EXPECT lets the loops go on after a mismatch, so one run lists all the levels that differ.
      // For a move-limit entry the member pointer reads level(id).moves.
      EXPECT_EQ(level(id).*rule.field, rule.value) << rule.setting << " of level " << id;
    }
  }
}

TEST(LevelRulesAgreement, ColourWeightsOfTheLevelsWithFixedColours) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  const std::array<int, 5> onlyPentagons = {0, 0, 100, 0, 0};
  const std::array<int, 5> noTriangles = {0, 25, 25, 25, 25};
  // Five times 19 is 95, and the rock weight of 5 that kReplacements asks of level 35 brings the
  // sum to 100. The two arrays above reach 100 by themselves, and their levels have a rock weight
  // of 0.
  const std::array<int, 5> evenFive = {19, 19, 19, 19, 19};
  EXPECT_EQ(level(5).colourWeight, onlyPentagons);
  for (int id : {112, 113, 119}) {
    EXPECT_EQ(level(id).colourWeight, noTriangles) << "level " << id;
  }
  EXPECT_EQ(level(35).colourWeight, evenFive);
  // Level 49 has just its last two colours pinned; the first three weights may change without
  // failing here.
  EXPECT_EQ(level(49).colourWeight[3], 20);
  EXPECT_EQ(level(49).colourWeight[4], 20);
}

TEST(LevelRulesAgreement, StarScoresOfTheLevelsWithFixedStars) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  // The order of the three scores counts as well as their values. The brackets around the array
  // keep its commas from splitting the macro's arguments.
  EXPECT_EQ(level(41).starScore, (std::array<int, 3>{7000, 15000, 25000}));
  EXPECT_EQ(level(68).starScore, (std::array<int, 3>{3000, 4000, 5000}));
}

TEST(LevelRulesAgreement, AddedObjectivesAreNotAlsoInTheFiles) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  // The cards count an added objective as one more card, except on level 157, which must
  // already have star candies in its files for its cards to fit their places.
  for (int id : {142, 151, 154, 159}) {
    // A 0 in the file does not lower the target in play: playedStarTarget looks at the added
    // objective first, so level 159 is still played to 14.
    EXPECT_EQ(level(id).starCandies, 0) << "level " << id;
  }
  // The expected number comes from the rule table, now 8, so a change of the target there makes
  // this fail until the file follows.
  EXPECT_EQ(level(157).starCandies, extraStarTarget(157));
}

TEST(LevelRulesAgreement, StarTargetsReadTheSameInThePreviewAndInPlay) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  // With "every fixed candy" the preview and the play disagree on levels 38 and 156.
  EXPECT_NE(level(38).starCandies, 1);
  // A 1 is read as a marker and not as a count: playedStarTarget would turn it into 11 on level
  // 156, and into the number of fixed-candy records on level 38.
  EXPECT_NE(level(156).starCandies, 1);
}

TEST(LevelRulesAgreement, LevelKindsAgreeWithTheGravityRule) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  constexpr int kLowGravity = 2;
  // These levels may have any kind but 2, whereas the second list demands exactly 2. Levels in
  // neither list, such as 154, are not checked.
  for (int id : {92, 93, 94, 95, 99, 117, 120, 121, 122, 124, 126, 128, 129, 137, 139, 141, 148}) {
    EXPECT_NE(level(id).kind, kLowGravity) << "the game clears low gravity on level " << id;
  }
  for (int id : {152, 153, 155, 156, 157, 158, 159}) {
    EXPECT_EQ(level(id).kind, kLowGravity) << "the game sets low gravity on level " << id;
  }
}

}  // namespace
}  // namespace levels_test
