/*
 * Checks the balance and teaching order of the parsed levels. The LevelPlayability tests run over
 * allLevels() and compare a level's targets with what its weights, chances and limits can supply,
 * using LevelRules for values that the files alone do not give. The LevelTutorial tests look for
 * what the lessons and later chapters need, and each first asserts that the full set was loaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "levels/LevelFileReader.h"
#include "levels/LevelRules.h"

// Design checks: every level can be won with chains alone, its objectives can spawn, its
// limits leave a fair pace, and the first chapter teaches in the order its hints expect.
namespace levels_test {
namespace {

// The file's flag alone is not enough, because the rules can open the floor of a level whose flag
// says closed.
bool openFloor(const LevelData& level) {
  return level.bottomFlag == 0 || floorForcedOpen(level.id);
}

// Counts how many targets are above zero, not how much they ask for: candies 30 and rocks 5 with
// the rest at 0 give 2. The star and let-through targets come from the rules, not straight from
// the level's fields.
int countedObjectives(const LevelData& level) {
  const std::vector<int> targets = {level.candies,
                                    level.score,
                                    playedStarTarget(level),
                                    level.lifeCandies,
                                    level.giantCandies,
                                    level.frozenCandies,
                                    level.ninjaCandies,
                                    level.mummyCandies,
                                    level.rocks,
                                    letThroughTarget(level.id)};
  return static_cast<int>(
      std::count_if(targets.begin(), targets.end(), [](int t) { return t > 0; }));
}

TEST(LevelPlayability, ColourAndRockWeightsAddUpTo100) {
  for (const auto& level : allLevels()) {
    const int colours = std::accumulate(level.colourWeight.begin(), level.colourWeight.end(), 0);
    // Rocks share the scale with the five colours: a weight of 18 for each colour leaves 10 for
    // rocks.
    EXPECT_EQ(colours + level.rockWeight, 100) << "level " << level.id;
  }
}

TEST(LevelPlayability, StarScoresAscendAndAreNotZero) {
  for (const auto& level : allLevels()) {
    EXPECT_GT(level.starScore[0], 0) << "level " << level.id;
    // Equal scores fail too, as two stars would then arrive together.
    EXPECT_LT(level.starScore[0], level.starScore[1]) << "level " << level.id;
    EXPECT_LT(level.starScore[1], level.starScore[2]) << "level " << level.id;
  }
}

TEST(LevelPlayability, EveryLevelHasSomethingToAchieve) {
  // Without a counted objective the level would be won at its first frame.
  for (const auto& level : allLevels()) {
    EXPECT_GT(countedObjectives(level), 0) << "level " << level.id;
  }
}

// Pairs a target with the condition for its pieces to turn up at all. canAppear is only asked when
// target gives more than 0.
struct SpawnNeed {
  const char* objective;
  std::function<int(const LevelData&)> target;
  std::function<bool(const LevelData&)> canAppear;
};

const std::vector<SpawnNeed> kSpawnNeeds = {
    {"mummy", [](const LevelData& l) { return l.mummyCandies; },
     [](const LevelData& l) { return l.mummyChance > 0; }},
    {"frozen", [](const LevelData& l) { return l.frozenCandies; },
     [](const LevelData& l) { return l.frozenChance > 0; }},
    {"ninja", [](const LevelData& l) { return l.ninjaCandies; },
     [](const LevelData& l) { return l.ninjaChance > 0; }},
    {"giant", [](const LevelData& l) { return l.giantCandies; },
     [](const LevelData& l) { return l.giantChance > 0; }},
    {"life", [](const LevelData& l) { return l.lifeCandies; },
     [](const LevelData& l) {
       // Without a life chance, an elevator with hits is accepted as the source of one life piece:
       // lifeCandies 1 passes, 2 fails.
       return l.lifeChance > 0 || (l.elevatorHits > 0 && l.lifeCandies <= 1);
     }},
    {"rocks", [](const LevelData& l) { return l.rocks; },
     [](const LevelData& l) { return l.rockWeight > 0; }},
    {"let through", [](const LevelData& l) { return letThroughTarget(l.id); }, openFloor},
};

TEST(LevelPlayability, ObjectivePiecesCanAppear) {
  for (const auto& level : allLevels()) {
    for (const auto& need : kSpawnNeeds) {
      if (need.target(level) > 0) {
        EXPECT_TRUE(need.canAppear(level))
            << "level " << level.id << " asks for " << need.objective << " pieces that never come";
      }
    }
  }
}

TEST(LevelPlayability, StarTargetsCanBeReachedWithChains) {
  // Diamond stars only change colour under a chain, skipped records make nothing, and a star of a
  // colour that never falls cannot be linked.
  for (const auto& level : allLevels()) {
    EXPECT_LE(playedStarTarget(level), chainableStars(level)) << "level " << level.id;
  }
}

TEST(LevelPlayability, LimitsLeaveAFairPace) {
  constexpr int kCandiesPerMove = 5;
  constexpr double kCandiesPerSecond = 2.6;
  for (const auto& level : allLevels()) {
    // 0 moves means no move limit, so there is no pace to check. With 20 moves, up to 100 candies
    // are allowed.
    if (level.moves > 0) {
      EXPECT_LE(level.candies, kCandiesPerMove * level.moves) << "level " << level.id;
    }
    // A level with both limits must pass both checks. 60 seconds allow 2.6 * 60 = 156 candies.
    if (level.timeSeconds > 0 && !timeFromSharedBudget(level.id)) {
      EXPECT_LE(level.candies, kCandiesPerSecond * level.timeSeconds) << "level " << level.id;
    }
  }
}

TEST(LevelPlayability, UnlimitedClosedLevelsDoNotRefillFasterThanAPlayerClears) {
  // Without a limit a closed board that holds 85 candies is lost.
  constexpr double kCandiesPerSecond = 2.0;
  for (const auto& level : allLevels()) {
    // The interval condition also keeps the division below from dividing by zero.
    if (level.timeSeconds == 0 && level.moves == 0 && !openFloor(level) && level.dropInterval > 0) {
      const int batch = level.dropBatch == 0 ? 5 : level.dropBatch;
      // 1000.0 turns pieces per interval in milliseconds into pieces per second and avoids integer
      // division: a batch of 5 each 2500 ms gives 2.0 and passes, each 2000 ms gives 2.5 and
      // fails.
      EXPECT_LE(1000.0 * batch / level.dropInterval, kCandiesPerSecond) << "level " << level.id;
    }
  }
}

TEST(LevelPlayability, ElevatorsCanBeStopped) {
  constexpr int kRiseUnits = 690;
  constexpr int kShortestRiseSeconds = 60;
  for (const auto& level : allLevels()) {
    if (level.elevatorHits == 0) {
      continue;
    }
    // Integer division rounds the seconds down: 87 ms per unit gives 60030 / 1000 = 60 and passes,
    // 86 gives 59340 / 1000 = 59 and fails.
    EXPECT_GE(level.elevatorMsPerUnit * kRiseUnits / 1000, kShortestRiseSeconds)
        << "level " << level.id;
    const bool riderColour = std::any_of(level.colourWeight.begin(), level.colourWeight.end(),
                                         [](int weight) { return weight > 0; });
    EXPECT_TRUE(riderColour) << "level " << level.id;
  }
}

// Index equals id only while no level was left out. at() throws for an id beyond the end but
// cannot notice shifted levels, hence the size check at the start of the tests below.
const LevelData& level(int id) { return allLevels().at(static_cast<std::size_t>(id)); }

TEST(LevelTutorial, FirstLevelsAskOnlyForCandiesWithoutLimits) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  for (int id : {0, 1}) {
    EXPECT_GT(level(id).candies, 0);
    // One objective in total, together with candies above 0, means candies are the only target.
    EXPECT_EQ(countedObjectives(level(id)), 1) << "level " << id;
    EXPECT_EQ(level(id).timeSeconds + level(id).moves, 0) << "level " << id;
  }
}

TEST(LevelTutorial, ChapterOneTeachesEveryObjectiveAndLimit) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  const std::vector<std::pair<const char*, std::function<bool(const LevelData&)>>> lessons = {
      {"time limit", [](const LevelData& l) { return l.timeSeconds > 0; }},
      {"move limit", [](const LevelData& l) { return l.moves > 0; }},
      {"star candies", [](const LevelData& l) { return playedStarTarget(l) > 0; }},
      {"rocks", [](const LevelData& l) { return l.rocks > 0; }},
      {"giant", [](const LevelData& l) { return l.giantCandies > 0; }},
      {"mummy", [](const LevelData& l) { return l.mummyCandies > 0; }},
      {"ninja", [](const LevelData& l) { return l.ninjaCandies > 0; }},
      {"frozen", [](const LevelData& l) { return l.frozenCandies > 0; }},
      {"life", [](const LevelData& l) { return l.lifeCandies > 0; }},
  };
  // One level among ids 0 to 19 is enough for a lesson; once it is found, the || skips the
  // remaining calls.
  for (const auto& [name, taught] : lessons) {
    bool found = false;
    for (int id = 0; id < 20; ++id) {
      found = found || taught(level(id));
    }
    EXPECT_TRUE(found) << "chapter 1 never teaches " << name;
  }
}

TEST(LevelTutorial, ChapterOneKeepsTheBoardPlain) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  for (int id = 0; id < 20; ++id) {
    EXPECT_EQ(level(id).kind, 0) << "level " << id;
    // Reads the raw flag, so a floor opened by the rules does not show here.
    EXPECT_EQ(level(id).bottomFlag, 1) << "level " << id;
    EXPECT_EQ(level(id).elevatorHits, 0) << "level " << id;
  }
}

TEST(LevelTutorial, ToolCoursesFindWhatTheyPointAt) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  // The dynamite (3) and mystic cube (6) courses wait for 50 pieces on the board.
  for (int id : {3, 6}) {
    EXPECT_GT(level(id).dropInterval, 0) << "level " << id;
    // The target of 80 exceeds the 50 pieces the courses wait for.
    EXPECT_GE(level(id).candies, 80) << "level " << id;
  }
  // The hammer course on level 2 starts when one star candy is left of several.
  EXPECT_GE(chainableStars(level(2)), 2);
  EXPECT_GT(playedStarTarget(level(2)), 0);
}

TEST(LevelTutorial, LaterChaptersBringTheNewBoards) {
  ASSERT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
  const std::vector<std::pair<const char*, std::function<bool(const LevelData&)>>> boards = {
      {"water", [](const LevelData& l) { return l.kind == 1; }},
      {"low gravity", [](const LevelData& l) { return l.kind == 2; }},
      {"elevator", [](const LevelData& l) { return l.elevatorHits > 0; }},
      {"barriers", [](const LevelData& l) { return !l.obstacles.empty(); }},
      {"open floor", openFloor},
  };
  for (const auto& [name, has] : boards) {
    // One level in the whole set is enough for each board; openFloor also counts floors opened by
    // the rules.
    EXPECT_TRUE(std::any_of(allLevels().begin(), allLevels().end(), has)) << name;
  }
}

}  // namespace
}  // namespace levels_test
