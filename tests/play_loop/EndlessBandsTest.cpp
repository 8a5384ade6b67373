// The endless modes' set-up and the ladder of bands by moves made.

#include <cmath>

#include "PlayLoopFixture.h"

// Checks how an endless mode is prepared and which settings the number of moves selects. Most
// tests make a scene with endlessScene and then call bandAt, which sets the move count and runs
// the ladder directly, without playing a frame. The result is read from the scene's own settings
// array, so each call overwrites what the one before it showed. A test that needs several scenes
// destroys each one and clears scene_ before making the next.
class EndlessBandsTest : public PlayLoopTest {
 protected:
  // Hub mode 0 is tactics and 1 is survival. The scene is remembered for TearDown, so an earlier
  // one must be destroyed first or it is lost.
  PlayScene* endlessScene(int hubMode) {
    GameChooiseMode = hubMode;
    PlayScene::setScenelevelNumber(-1, -1);
    scene_ = keptScene();
    return scene_;
  }

  /// The slots the ladder writes at this many moves.
  const int* bandAt(int moves) {
    // Needs a scene from endlessScene. The returned pointer is into that scene, so read it before
    // the next call.
    scene_->taskStepNumber = moves;
    scene_->runDataChange1();
    return scene_->levelSettings;
  }

  void TearDown() override {
    if (scene_ != nullptr) destroy(scene_);
    PlayLoopTest::TearDown();
  }

  PlayScene* scene_ = nullptr;
};

TEST_F(EndlessBandsTest, SetUpClearsObjectivesAndSettingsAndClosesTheFloor) {
  MyGameData::MyDate_otherData[17] = 2.f;
  PlayScene* scene = endlessScene(1);
  // Leftover values are planted here so that the checks below prove a reset and not merely
  // untouched defaults.
  scene->taskTitle[3] = 500;
  scene->levelSettings[4] = 30;
  scene->waterLevelFlag = scene->lowGravityFlag = true;
  scene->initDataMode1();
  EXPECT_EQ(scene->candySkin, 2);
  EXPECT_FALSE(scene->waterLevelFlag || scene->lowGravityFlag);
  for (const int target : scene->taskTitle) EXPECT_EQ(target, 0);
  for (const int slot : scene->levelSettings) EXPECT_EQ(slot, -1);
  EXPECT_TRUE(scene->closedBottom);
  ASSERT_NE(world, nullptr);
  EXPECT_NEAR(world->GetGravity().y, -18.f, 1e-4);
}

TEST_F(EndlessBandsTest, ASavedSkinThatNamesNoPictureSetPlaysTheFirst) {
  // A damaged save may hold any number in the skin slot; only 0..4 name a set.
  struct Case {
    float saved;
    int skin;
  };
  // 3.7 is cut to 3. Neither 1e10 nor NAN has a defined conversion to int, so the range has to be
  // tested while the value is still a float.
  const Case cases[] = {{4.f, 4}, {3.7f, 3}, {5.f, 0}, {-1.f, 0}, {1e10f, 0}, {NAN, 0}};
  for (const Case& c : cases) {
    MyGameData::MyDate_otherData[17] = c.saved;
    PlayScene* scene = endlessScene(1);
    scene->initDataMode1();
    EXPECT_EQ(scene->candySkin, c.skin) << c.saved;
    destroy(scene);
    scene_ = nullptr;
    delete world;
    world = nullptr;
  }
}

TEST_F(EndlessBandsTest, BandsChangeAtTheirBoundaries) {
  endlessScene(0);
  struct Case {
    int moves;
    int colour2;
    int colour4;
    int rock;
    int giant;
    int batch;
  };
  // The rows sit in pairs around the edges: 10 moves leave slot 2 at 0 and 11 make it 30. The
  // batch size may also shrink, from 9 at 160 moves to 8 at 161. 5000 moves give the same as 301,
  // as the last band has no upper end.
  const Case cases[] = {
      {0, 0, 0, 0, 1, 5},       {10, 0, 0, 0, 1, 5},     {11, 30, 0, 0, 1, 6},
      {50, 30, 0, 1, 2, 6},     {51, 30, 0, 0, 0, 7},    {60, 30, 0, 0, 0, 7},
      {71, 21, 16, 0, 1, 7},    {151, 20, 20, 0, 0, 9},  {160, 20, 20, 0, 0, 9},
      {161, 20, 20, 0, 1, 8},   {300, 20, 20, 1, 0, 11}, {301, 19, 20, 1, 1, 11},
      {5000, 19, 20, 1, 1, 11},
  };
  for (const Case& c : cases) {
    const int* s = bandAt(c.moves);
    EXPECT_EQ(s[2], c.colour2) << c.moves;
    EXPECT_EQ(s[4], c.colour4) << c.moves;
    EXPECT_EQ(s[LevelSlot::rockWeight], c.rock) << c.moves;
    EXPECT_EQ(s[LevelSlot::giantChance], c.giant) << c.moves;
    EXPECT_EQ(s[LevelSlot::dropBatchSize], c.batch) << c.moves;
  }
  const int* quiet = bandAt(55);  // band 6 has no rocks and no special candies at all
  // Relies on the slots from rockWeight to lifeChance being numbered without a gap that belongs to
  // something else.
  for (int slot = LevelSlot::rockWeight; slot <= LevelSlot::lifeChance; ++slot) {
    EXPECT_EQ(quiet[slot], 0) << slot;
  }
}

TEST_F(EndlessBandsTest, EveryBandSharesTheFixedSlots) {
  endlessScene(1);
  for (const int moves : {0, 123, 400}) {
    const int* s = bandAt(moves);
    EXPECT_EQ(s[LevelSlot::lifeHitsFrom], 9);
    EXPECT_EQ(s[LevelSlot::lifeHitsTo], 5);
    EXPECT_EQ(s[13], 200000);
    EXPECT_EQ(s[LevelSlot::fixedCandyCount], 0);
    EXPECT_EQ(s[LevelSlot::obstacleCount], 0);
    for (int star = 0; star < 3; ++star) EXPECT_EQ(s[LevelSlot::starScore + star], 500000);
    EXPECT_EQ(s[LevelSlot::initialCandyCount], 20);
    EXPECT_EQ(s[LevelSlot::bottomFlag], 1);
  }
}

TEST_F(EndlessBandsTest, SurvivalRefillsQuickenWithMovesTacticsNeverRefillsByTime) {
  struct Case {
    int moves;
    int survival;
  };
  // Up to 300 moves the interval loses 100 for every full 20 moves: 300 / 20 = 15, so 3000 - 1500
  // = 1500. From 301 on it drops to 1.
  const Case cases[] = {{0, 3000},  {19, 3000},  {20, 2900}, {39, 2900},
                        {40, 2800}, {300, 1500}, {301, 1},   {1000, 1}};
  for (const int hubMode : {0, 1}) {
    PlayScene* scene = endlessScene(hubMode);
    for (const Case& c : cases) {
      // Game mode 2 is survival; in the other mode an interval of 0 means no refill by time.
      const int expected = scene->gameMode == 2 ? c.survival : 0;
      EXPECT_EQ(bandAt(c.moves)[LevelSlot::dropInterval], expected)
          << "mode " << scene->gameMode << " at " << c.moves;
    }
    destroy(scene);
    scene_ = nullptr;
  }
}

TEST_F(EndlessBandsTest, NegativeMoveCountWritesNothing) {
  endlessScene(1);
  // A count below zero matches no band, so every slot keeps the -1 it had before the call.
  bandAt(-1);
  for (const int slot : scene_->levelSettings) EXPECT_EQ(slot, -1);
}
