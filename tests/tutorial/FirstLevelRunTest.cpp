// A new player's first levels, played frame by frame from a new game's save:
// the welcome, the first chain of three, the longer chain of four and the
// goals on level 1; the bomb course of level 6 holding input between its
// steps.

#include <filesystem>

#include "engine/io/FileUtils.h"
#include "tutorial/TutorialRunFixture.h"

namespace {

/// Each pair in a row touches by the game's own link rule.
bool linkable(PlayScene* scene, const std::vector<MyCandy*>& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i) {
    if (!scene->isSameColor_isNear(chain[i - 1], chain[i])) return false;
  }
  return true;
}

/// The saved file holds the step: the save was written when the hint opened.
std::string savedGuide() {
  const std::string path =
      engine::FileUtils::getInstance()->getWritablePath() + "candygamedata.plist";
  return engine::FileUtils::getInstance()->getStringFromFile(path);
}

}  // namespace

TEST_F(TutorialRunTest, TheFirstLevelWelcomesThenTeachesChainsOfThreeAndFourThenTheGoals) {
  if (!assetPackBuilt()) GTEST_SKIP() << "the asset pack is not built";
  PlayScene* scene = enterLevel(0);
  ASSERT_NE(scene, nullptr);
  int* step = MyGameData::MyDate_guide;

  // The welcome comes 3 s after the cards have gone.
  ASSERT_TRUE(runUntil([&] { return scene->taskViews.empty(); }, 300));
  ASSERT_GE(waitForHint(scene, 23), 0);
  EXPECT_GE(scene->boardShownTime, 3.f);
  EXPECT_EQ(step[0], 1);
  EXPECT_NE(scene->guideShade, nullptr);
  EXPECT_NE(scene->guideHand, nullptr);
  EXPECT_NE(scene->guideBox, nullptr);
  EXPECT_NE(savedGuide().find("myGuideData"), std::string::npos);

  // A tap inside the input hold does nothing; after it the same tap closes.
  tap({320.f, 480.f});
  EXPECT_EQ(scene->gameGuideId, 23);
  runFrames(kHoldFrames);
  tap({320.f, 480.f});
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_EQ(scene->guideShade, nullptr);

  // Three touching candies of one colour, raised above the dark layer.
  const int waited = waitForHint(scene, 0);
  ASSERT_GE(waited, 0);
  EXPECT_NEAR(waited * kFrame, 1.5f, 0.1f) << "the next check comes 1.5 s after the close";
  const std::vector<MyCandy*> three = candiesOf(scene->guideThreeVector);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_TRUE(linkable(scene, three));
  for (const MyCandy* candy : three) EXPECT_EQ(candy->getLocalZOrder(), 300);
  EXPECT_EQ(step[0], 2);

  // The hint waits: no time-out, and a tap does not close it.
  runFrames(60 * 8);
  EXPECT_EQ(scene->gameGuideId, 0);
  drawChain(three);
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_TRUE(scene->guideThreeVector.empty());

  // Then four, linked the same way.
  ASSERT_GE(waitForHint(scene, 1), 0);
  const std::vector<MyCandy*> four = candiesOf(scene->guideFourVector);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_TRUE(linkable(scene, four));
  EXPECT_EQ(step[1], 1);
  runFrames(kHoldFrames);
  drawChain(four);
  EXPECT_EQ(scene->gameGuideId, -1);

  // Then the goals, closed by the 7 s time-out when nobody taps.
  ASSERT_GE(waitForHint(scene, 24), 0);
  EXPECT_EQ(step[1], 2);
  runFrames(60 * 7 + 2);
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_LT(scene->guideWaitTime, 0.1f) << "the close starts the wait again";
  for (int s : {0, 1}) EXPECT_EQ(step[s], 2) << s;
}

TEST_F(TutorialRunTest, TheBombCourseHoldsInputBetweenItsStepsAndMovesOnWithItsChains) {
  if (!assetPackBuilt()) GTEST_SKIP() << "the asset pack is not built";
  PlayScene* scene = enterLevel(5);
  ASSERT_NE(scene, nullptr);
  int* step = MyGameData::MyDate_guide;
  ASSERT_TRUE(runUntil([&] { return scene->taskViews.empty(); }, 300));

  ASSERT_GE(waitForHint(scene, 102), 0);
  EXPECT_EQ(step[23], 7);
  runFrames(kHoldFrames);
  tap({320.f, 480.f});
  ASSERT_EQ(scene->gameGuideId, -1);

  // The wait before the next step: both codes held, every frame.
  int heldFrames = 0;
  while (scene->gameGuideId == -1 && heldFrames < 200) {
    runFrames(1);
    if (scene->gameGuideId != -1) break;
    EXPECT_EQ(scene->gamekey[0], -100) << heldFrames;
    EXPECT_EQ(scene->gamekey[1], -100) << heldFrames;
    ++heldFrames;
  }
  EXPECT_NEAR(heldFrames * kFrame, 1.5f, 0.1f);

  // Seven candies to link; they make a bomb.
  ASSERT_EQ(scene->gameGuideId, 100);
  EXPECT_EQ(step[23], 1);
  const std::vector<MyCandy*> seven = candiesOf(scene->cherkBoomVector);
  ASSERT_EQ(seven.size(), 7u);
  EXPECT_TRUE(linkable(scene, seven));
  runFrames(kHoldFrames);
  EXPECT_EQ(scene->gamekey[0], -1);
  drawChain(seven);
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_TRUE(scene->cherkBoomVector.empty());
  EXPECT_LT(scene->boardShownTime, 0.1f) << "the play clock starts again";

  // The bomb that chain made, pointed at 3 s later.
  ASSERT_GE(waitForHint(scene, 101), 0);
  ASSERT_NE(scene->myGuideSprite0, nullptr);
  EXPECT_NE(scene->myGuideSprite0->bombSprite, nullptr);
  EXPECT_EQ(scene->myGuideSprite0->getLocalZOrder(), 300);
  EXPECT_EQ(step[23], 2);
  MyCandy* bomb = scene->myGuideSprite0;
  runFrames(kHoldFrames);
  tap({320.f, 480.f});
  EXPECT_EQ(bomb->getLocalZOrder(), 10);
  EXPECT_EQ(scene->myGuideSprite0, nullptr);

  // Ten candies next, and the input freed at once for them.
  ASSERT_GE(waitForHint(scene, 103), 0);
  EXPECT_EQ(step[23], 3);
  EXPECT_EQ(scene->gamekey[0], -1);
  EXPECT_EQ(scene->gamekey[1], -1);
  EXPECT_EQ(scene->cherkBoomVector.size(), 10u);
}
