// A chapter level's seven files as the play scene reads them, and the level
// settings its first frame builds from them.

#include <cmath>
#include <vector>

#include "PlayLoopFixture.h"
#include "level/LevelRules.h"

namespace {

// Level 0 has no per-level rule, so what the files say is what it plays.
constexpr int kPlainLevel = 0;

// Copies the settings array into a vector, so that one comparison covers all slots and a failure
// prints them all.
std::vector<int> slots(const PlayScene& scene) {
  return {std::begin(scene.levelSettings), std::end(scene.levelSettings)};
}

}  // namespace

// Level files are written first, then read by selectLevel and turned into targets, slots and flags
// by handleDataInit, which the tests call directly instead of playing a frame. A test that builds
// more than once has to destroy the scene, clear scene_ and delete the world between builds.
class LevelFilesTest : public PlayLoopTest {
 protected:
  /// Reads level 0's files and builds its settings in a kept scene.
  PlayScene* buildPlainLevel() {
    // Loading comes before the build, since handleDataInit works from the vectors that selectLevel
    // fills. Files written after this call have no effect on the scene.
    selectLevel(kPlainLevel);
    scene_ = keptScene();
    scene_->handleDataInit();
    return scene_;
  }

  void TearDown() override {
    // Null after a loop has destroyed its last scene, which keeps that scene from being destroyed
    // twice.
    if (scene_ != nullptr) destroy(scene_);
    PlayLoopTest::TearDown();
  }

  PlayScene* scene_ = nullptr;
};

TEST_F(LevelFilesTest, FieldsAreSplitOnCommasSkippingEmptyPieces) {
  // The empty piece takes up no index: 7 becomes field 1, not field 2.
  writeLevelFile("candystone", kPlainLevel, "5,,7");
  writeLevelFile("isbottom", kPlainLevel, "0");
  selectLevel(kPlainLevel);
  EXPECT_EQ(data_candystone, (std::vector<std::string>{"5", "7"}));
  EXPECT_EQ(data_isbottom, (std::vector<std::string>{"0"}));
  EXPECT_TRUE(date_candydata.empty());  // no such file

  writeLevelFile("candystone", kPlainLevel, "9");
  selectLevel(kPlainLevel);  // every load starts the vectors afresh
  EXPECT_EQ(data_candystone, (std::vector<std::string>{"9"}));
}

TEST_F(LevelFilesTest, EndlessModesReadNoLevelFiles) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  writeLevelFile("candystone", kPlainLevel, "5");
  writeLevelFile("candystone", -21, "9");  // the id that chapter -1, level -1 would name
  selectLevel(kPlainLevel);
  ASSERT_EQ(data_candystone, (std::vector<std::string>{"5"}));
  // selectLevel has just looked for files that were not written. Forgetting those misses makes the
  // empty list below prove that the endless start did not look for any.
  files->clearMissingFiles();

  PlayScene::setScenelevelNumber(-1, -1);  // as the hub starts either endless mode
  EXPECT_TRUE(data_candystone.empty());    // nothing of the last level is left over
  EXPECT_TRUE(files->missingFiles().empty());
}

TEST_F(LevelFilesTest, FieldsReadAsIntegersTheWayAtoiDoes) {
  struct Case {
    const char* text;
    int value;
  };
  // Leading blanks and line breaks are skipped and reading stops at the first character that is no
  // digit, so 148.75 gives 148 and text without a number gives 0.
  for (const Case c : {Case{"42", 42}, Case{" 42", 42}, Case{"-3", -3}, Case{"7x", 7},
                       Case{"abc", 0}, Case{"148.75", 148}, Case{"\n12", 12}}) {
    EXPECT_EQ(LevelRules::fieldInt({c.text}, 0), c.value) << c.text;
  }
  EXPECT_FLOAT_EQ(LevelRules::fieldFloat({"148.75"}, 0), 148.75f);
  // Index 2 is one past the last of two fields; it yields 0 instead of reading beyond the vector.
  EXPECT_EQ(LevelRules::fieldInt({"1", "2"}, 2), 0);  // past the end reads as nothing
  EXPECT_FLOAT_EQ(LevelRules::fieldFloat({}, 0), 0.f);
}

TEST_F(LevelFilesTest, TimeLimitIsWholeSecondsOfTheMilliseconds) {
  struct Case {
    const char* milliseconds;
    int seconds;
  };
  // The division drops the remainder: 59999 / 1000 = 59, and 999 ms leave a target of 0.
  for (const Case c :
       {Case{"59999", 59}, Case{"60000", 60}, Case{"1000", 1}, Case{"999", 0}, Case{"0", 0}}) {
    writeLevelFile("candydata", kPlainLevel, std::string("0,") + c.milliseconds);
    PlayScene* scene = buildPlainLevel();
    EXPECT_EQ(scene->taskTitle[0], c.seconds) << c.milliseconds;
    destroy(scene);
    scene_ = nullptr;
    delete world;
    world = nullptr;
  }
}

TEST_F(LevelFilesTest, EveryFieldGoesToItsTargetOrSlot) {
  writeLevelFile("candydata", kPlainLevel,
                 "0,90000,120,6,2500,30,25,20,15,10,4,3,2,1,"
                 "0,100,200,1,300,400,9,500,600");
  writeLevelFile("candynext", kPlainLevel, "8000,30,4,5,6,7,8,9,10,11,12,13,14,15");
  writeLevelFile("candystar", kPlainLevel, "1000,2000,3000,0,0");
  writeLevelFile("candystone", kPlainLevel, "16");
  writeLevelFile("backstage", kPlainLevel, "3");
  writeLevelFile("initcandynum", kPlainLevel, "25");
  writeLevelFile("isbottom", kPlainLevel, "1");
  PlayScene* scene = buildPlainLevel();

  // Target 0 is 90000 ms as 90 s and target 2 is candydata's 120. Target 10 is the 16 from
  // candystone; target 3 and most of the others come from candynext, whose first field is the
  // 8000.
  const int targets[12] = {90, 30, 120, 8000, 4, 5, 9, 11, 13, 15, 16, 0};
  for (int kind = 0; kind < 12; ++kind) {
    EXPECT_EQ(scene->taskTitle[kind], targets[kind]) << kind;
    EXPECT_EQ(scene->taskTitleAt[kind], 0);
  }
  // Slots 0 to 4 are candydata's fields 5 to 9, and slots 18 to 20 the first three of candystar.
  // The last two are the 25 from initcandynum and the 1 from isbottom. A slot fed from a
  // neighbouring field would show a different number.
  EXPECT_EQ(slots(*scene), (std::vector<int>{30, 25,  20, 15, 10,   4, 3,    12,   14,   10, 6, 7,
                                             8,  120, 2,  1,  2500, 6, 1000, 2000, 3000, 25, 1}));
  EXPECT_TRUE(scene->closedBottom);
  EXPECT_FALSE(scene->waterLevelFlag || scene->lowGravityFlag);
  EXPECT_NE(world, nullptr);  // the build ends with the physics world
}

TEST_F(LevelFilesTest, StarTargetOneMeansEveryPlacedStarCandy) {
  writeLevelFile("candydata", kPlainLevel, "0,0,0,0,0,20,20,20,20,20,0,0,4,0");
  writeLevelFile("candynext", kPlainLevel, "0,0,1,0,0,0,0,0,0,0,0,0,0,0");
  // Field 2 of candynext is 1, which is not taken as a count here: the target becomes field 12 of
  // candydata, the 4. Other values, such as the 4 in the test above, are used as they are.
  EXPECT_EQ(buildPlainLevel()->taskTitle[4], 4);
}

TEST_F(LevelFilesTest, ShortFilesReadTheMissingFieldsAsZero) {
  writeLevelFile("candydata", kPlainLevel, "0,90000");
  writeLevelFile("candynext", kPlainLevel, "700");
  writeLevelFile("candystar", kPlainLevel, "10,20");
  PlayScene* scene = buildPlainLevel();
  EXPECT_EQ(scene->taskTitle[0], 90);
  EXPECT_EQ(scene->taskTitle[3], 700);
  // These targets take their values from fields beyond the end of the shortened files.
  for (const int kind : {1, 2, 4, 5, 9}) EXPECT_EQ(scene->taskTitle[kind], 0) << kind;
  EXPECT_EQ(scene->levelSettings[LevelSlot::colorWeight], 0);
  EXPECT_EQ(scene->levelSettings[LevelSlot::lifeHitsTo], 0);
  EXPECT_EQ(scene->levelSettings[LevelSlot::dropBatchSize], 0);
  EXPECT_EQ(scene->starScore(0), 10);
  EXPECT_EQ(scene->starScore(1), 20);
  EXPECT_EQ(scene->starScore(2), 0);
}

TEST_F(LevelFilesTest, LevelKindChoosesWaterOrLowGravity) {
  struct Case {
    const char* kind;
    bool water;
    bool lowGravity;
  };
  // The first field of candydata decides: 1 is water, 2 is low gravity, and other numbers such as
  // 3 leave both flags off.
  for (const Case c : {Case{"1", true, false}, Case{"2", false, true}, Case{"3", false, false},
                       Case{"0", false, false}}) {
    writeLevelFile("candydata", kPlainLevel, c.kind);
    PlayScene* scene = buildPlainLevel();
    EXPECT_EQ(scene->waterLevelFlag, c.water) << c.kind;
    EXPECT_EQ(scene->lowGravityFlag, c.lowGravity) << c.kind;
    destroy(scene);
    scene_ = nullptr;
    delete world;
    world = nullptr;
  }
}

TEST_F(LevelFilesTest, WithoutCandydataTheLevelIsPlainAndFlagsStartFalse) {
  selectLevel(kPlainLevel);
  scene_ = keptScene();
  // Both flags are set beforehand, so the test fails if the build only ever turns them on and
  // never off.
  scene_->waterLevelFlag = true;
  scene_->lowGravityFlag = true;
  scene_->handleDataInit();
  EXPECT_FALSE(scene_->waterLevelFlag);
  EXPECT_FALSE(scene_->lowGravityFlag);
  EXPECT_NEAR(world->GetGravity().y, -18.f, 1e-4);
}

TEST_F(LevelFilesTest, ASavedSkinThatNamesNoPictureSetPlaysTheFirst) {
  struct Case {
    float saved;
    int skin;
  };
  // 3e9 is above the largest 32-bit int, 2147483647, and NAN fits no range, so both must be turned
  // down before any conversion.
  const Case cases[] = {{2.f, 2}, {7.f, 0}, {-3.f, 0}, {3e9f, 0}, {NAN, 0}};
  for (const Case& c : cases) {
    MyGameData::MyDate_otherData[17] = c.saved;
    PlayScene* scene = buildPlainLevel();
    EXPECT_EQ(scene->candySkin, c.skin) << c.saved;
    destroy(scene);
    scene_ = nullptr;
    delete world;
    world = nullptr;
  }
}

TEST_F(LevelFilesTest, FloorIsClosedUnlessTheFileSaysZero) {
  struct Case {
    const char* isbottom;  // null: no file
    bool closed;
  };
  for (const Case c : {Case{"2", true}, Case{"1", true}, Case{"0", false}, Case{nullptr, true}}) {
    // The file of the previous case would otherwise still be there, and the last case, which
    // writes none, would read its 0 and find the floor open.
    std::filesystem::remove(folder_ / "candydata" / "isbottom0.dat");
    if (c.isbottom != nullptr) writeLevelFile("isbottom", kPlainLevel, c.isbottom);
    PlayScene* scene = buildPlainLevel();
    EXPECT_EQ(scene->closedBottom, c.closed) << (c.isbottom ? c.isbottom : "none");
    destroy(scene);
    scene_ = nullptr;
    delete world;
    world = nullptr;
  }
}

TEST_F(LevelFilesTest, OnlyStarScoresWhenOnlyCandystarExists) {
  writeLevelFile("candystar", kPlainLevel, "100,200,300,0,0");
  PlayScene* scene = buildPlainLevel();
  // Slots whose file is absent stay at -1. Slots 13, 21 and 22 are filled even so, with 120, 20
  // candies at the start and a closed floor.
  std::vector<int> expected(23, -1);
  expected[13] = 120;
  expected[18] = 100;
  expected[19] = 200;
  expected[20] = 300;
  expected[21] = 20;
  expected[22] = 1;
  EXPECT_EQ(slots(*scene), expected);
  // Star scores are no objectives, so having only candystar leaves every target at 0.
  for (const int target : scene->taskTitle) EXPECT_EQ(target, 0);
}
