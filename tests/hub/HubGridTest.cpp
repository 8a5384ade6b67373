// The level grid from a save, and the level start from it: a life taken and
// saved before the play scene is built, then the level's play scene.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/Texture.h"
#include "hub/HubFixture.h"

namespace {

bool showsPicture(const engine::Sprite* sprite, const std::string& name) {
  const std::string& path = sprite->getTexture()->getPath();
  // Only the end of the path is compared, so leading folders do not matter; the size check keeps
  // the subtraction from wrapping on a shorter path.
  return path.size() >= name.size() &&
         path.compare(path.size() - name.size(), name.size(), name) == 0;
}

/// Lives in the save file on disk (the arrays in memory are put back).
float savedLives() {
  // Reading the file loads over the value in memory, so it is set aside first and the running hub
  // keeps its count.
  const float inMemory = MyGameData::MyDate_otherData[6];
  MyGameData::readMyGameDataFile();
  const float onDisk = MyGameData::MyDate_otherData[6];
  MyGameData::MyDate_otherData[6] = inMemory;
  return onDisk;
}

}  // namespace

TEST_F(HubTest, TheGridShowsStarsLocksAndPulsesTheLastOpenLevel) {
  // With 20 levels to a chapter, chapter 2 starts at level 40. Here 0 is open without stars and -1
  // is locked.
  const int stars[6] = {3, 2, 1, 0, 0, -1};
  for (int i = 0; i < 6; ++i) MyGameData::MyDate_levelLock[40 + i] = stars[i];
  SceneLevelId = 1;
  sceneId = 2;
  ChooiseScene* hub = openHub();
  const char* pictures[6] = {"chooseplayitem3.png", "chooseplayitem2.png", "chooseplayitem1.png",
                             "chooseplayitem0.png", "chooseplayitem0.png", "chooseplayitem4.png"};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(showsPicture(hub->levelItems[i], pictures[i])) << i;
  // Items 3 and 4 are both open without stars; the later one gets the pulse.
  EXPECT_EQ(hub->levelNextItem, hub->levelItems[4]);
  EXPECT_FLOAT_EQ(hub->levelItems[5]->getPositionX(), 250.f);
  EXPECT_FLOAT_EQ(hub->levelItems[5]->getPositionY(), 570.f);
  int lowest = 255, highest = 0, previous = hub->levelNextItem->getOpacity();
  // From 255 down to 180 is 75 steps of opacity, about 38 frames at 2 a frame, so 100 frames reach
  // both ends whatever the starting phase.
  for (int i = 0; i < 100; ++i) {
    frames(1);
    const int now = hub->levelNextItem->getOpacity();
    EXPECT_LE(std::abs(now - previous), 2) << "2 a frame, less at the clamps";
    // The pulse has to turn round at a clamp without resting there for a frame.
    EXPECT_NE(now, previous);
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
    previous = now;
  }
  EXPECT_EQ(lowest, 180);
  EXPECT_EQ(highest, 255);
}

TEST_F(HubTest, AChapterWithNothingToPlayNextHasNoPulse) {
  // Chapter 1 owns levels 20 to 39; with stars on all of them no level is left at 0 to pulse.
  for (int i = 0; i < 20; ++i) MyGameData::MyDate_levelLock[20 + i] = 2;
  SceneLevelId = 1;
  sceneId = 1;
  EXPECT_EQ(openHub()->levelNextItem, nullptr);
}

TEST_F(HubTest, AThreeStarLevelBurstsOnceAndTheRecordIsSaved) {
  MyGameData::MyDate_levelLock[3] = 3;
  // The record of -1 means the burst is still to come, and 0 that it has been played. The two
  // frames of openHub() must leave it at -1; it changes during the wait that follows.
  MyGameData::MyDate_levelLock_threeStar[3] = -1;
  SceneLevelId = 1;
  sceneId = 0;
  openHub();
  EXPECT_EQ(MyGameData::MyDate_levelLock_threeStar[3], -1);
  wait(1.1f);
  EXPECT_EQ(MyGameData::MyDate_levelLock_threeStar[3], 0);
  // A value that differs from the saved one proves that the next check reads the file and not what
  // was left in memory.
  MyGameData::MyDate_levelLock_threeStar[3] = 5;  // the disk still says 0
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(MyGameData::MyDate_levelLock_threeStar[3], 0);
}

TEST_F(HubTest, StartingALevelTakesALifeAndSavesBeforeThePlaySceneIsBuilt) {
  SceneLevelId = 1;
  sceneId = 0;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  const float lives = MyGameData::MyDate_otherData[6];
  tap(110.f, 700.f);  // level 0
  EXPECT_EQ(hub->secViewId, 5);
  EXPECT_EQ(hub->chooiseLevelIndex, 0);
  ASSERT_TRUE(startFromDialog(hub));
  // Steps one frame at a time, for two seconds at most, and stops as soon as the start flag is
  // set. The hub is then still the running scene, so the checks below see the life taken and saved
  // before the fade ends.
  for (int i = 0; i < 120 && !hub->isStartGame; ++i) frames(1);
  ASSERT_TRUE(hub->isStartGame);
  EXPECT_EQ(RunningHub(), hub);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[6], lives - 1.f);
  EXPECT_FLOAT_EQ(savedLives(), lives - 1.f);
  wait(1.1f);  // the level start's fade to black
  EXPECT_EQ(RunningHub(), nullptr);
  EXPECT_EQ(MyGameData::MyDate_guide[22], 6) << "the pointing hand is done with";
  ASSERT_EQ(PlayScene::levelId(), 0);
  EXPECT_EQ(GameInfo::getADStime(), 1);
}

TEST_F(HubTest, WithoutLivesAnOpenLevelDoesNotStart) {
  // Level 0 is tapped just as in the start test, so the empty life count is what makes the
  // difference.
  MyGameData::MyDate_otherData[6] = 0.f;
  SceneLevelId = 1;
  sceneId = 0;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(110.f, 700.f);
  wait(1.1f);
  EXPECT_FALSE(hub->isStartGame);
  EXPECT_EQ(hub->secViewId, 0) << "the lives view opens instead";
  EXPECT_EQ(RunningHub(), hub);
}

TEST_F(HubTest, BackFromTheGridOpensTheMap) {
  SceneLevelId = 1;
  sceneId = 4;
  ChooiseScene* grid = openHub();
  wait(0.6f);
  tap(60.f, 910.f);
  // Code 400 stays in gamekey[1] for the length of the fade; a second tap that got through would
  // replace it.
  EXPECT_EQ(grid->gamekey[1], 400);
  tap(320.f, 650.f);  // ignored while the back fade runs
  EXPECT_EQ(grid->gamekey[1], 400);
  wait(0.7f);
  ChooiseScene* map = RunningHub();
  ASSERT_NE(map, grid);
  // SceneLevelId chooses between grid and map when a hub is built, so it has to be back at 0 for
  // the map to appear.
  EXPECT_EQ(SceneLevelId, 0);
  EXPECT_NE(map->mapItems[0], nullptr);
}
