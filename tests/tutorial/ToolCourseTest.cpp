// The hammer's course on its level, step by step through the same handlers a
// finger reaches: the gift, the tap on the hammer's icon, the smash of the
// star candy. A finished course does not come back at the next start; a
// course left half way starts again from its gift.

#include "engine/core/Touch.h"
#include "tools/ToolsFixture.h"
#include "tutorial/TutorialSave.h"

namespace {

constexpr int kHammerLevel = 2;
constexpr int kHammerCourse = 25;

class ToolCourseTest : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    tutorial::finishAllCourses();
    guiding_guideTime = 0.f;
  }

  /// Level 2 with its one star candy among plain ones.
  PlayScene* hammerLevel(MyCandy** star = nullptr) {
    PlayScene* scene = newScene(kHammerLevel);
    MyCandy* s = addPiece(scene, 1, {320.f, 700.f}, CandyKind::kStar);
    for (int i = 0; i < 3; ++i) addPiece(scene, 2, {100.f + 60.f * i, 200.f});
    if (star != nullptr) *star = s;
    return scene;
  }

  /// The hint's input hold is over and a finger taps the point.
  static void tapAfterHold(PlayScene* scene, engine::Vec2 at) {
    guiding_guideTime = 0.f;
    scene->gamekey[0] = scene->gamekey[1] = -1;
    engine::Touch touch;
    touch.begin(0, at);
    scene->onTouchBegan(&touch, nullptr);
  }
};

TEST_F(ToolCourseTest, TheHammerCourseGivesAHammerThenTeachesItsTapAndItsSmash) {
  MyCandy* star = nullptr;
  PlayScene* scene = hammerLevel(&star);
  int* step = MyGameData::MyDate_guide;
  step[kHammerCourse] = 0;
  const int hammers = MyGameData::MyDate_poolNumber[Tool::kHammer];

  scene->cherkGuide();
  ASSERT_EQ(scene->gameGuideId, 1002);
  EXPECT_EQ(step[kHammerCourse], 1);
  ASSERT_NE(scene->guideGiftIcon, nullptr);
  tapAfterHold(scene, {320.f, 480.f});
  EXPECT_EQ(scene->gameGuideId, -1);
  stepActions(0.3f);  // the gift flies to the tool bar
  EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kHammer], hammers + 1);
  EXPECT_FLOAT_EQ(scene->guideWaitTime, 1.f) << "the next step comes 0.5 s later";

  scene->cherkGuide();
  ASSERT_EQ(scene->gameGuideId, 1003);
  EXPECT_EQ(step[kHammerCourse], 3);
  EXPECT_EQ(scene->poolIconVector[Tool::kHammer]->getLocalZOrder(), 300);
  tapAfterHold(scene, {320.f, 480.f});  // anywhere but the hammer: the hint stays
  EXPECT_EQ(scene->gameGuideId, 1003);
  release(scene, Tool::kHammer);
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_TRUE(scene->isHammerArmed);
  EXPECT_EQ(scene->poolIconVector[Tool::kHammer]->getLocalZOrder(), 33);

  scene->cherkGuide();
  ASSERT_EQ(scene->gameGuideId, 1004);
  EXPECT_EQ(step[kHammerCourse], 2);
  EXPECT_EQ(scene->myGuideSprite0, star);
  EXPECT_EQ(star->getLocalZOrder(), 300);
  touch(scene, scene->boardCandies[1]);  // a plain candy: only the star is taken
  EXPECT_TRUE(scene->isHammerArmed);
  touch(scene, star);
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_FALSE(scene->isHammerArmed);
  EXPECT_EQ(star->getLocalZOrder(), 10);

  // The next start of the level: the finished course does not come back.
  PlayScene* again = hammerLevel();
  EXPECT_EQ(step[kHammerCourse], 2);
  again->cherkGuide();
  EXPECT_EQ(again->gameGuideId, -1);
}

TEST_F(ToolCourseTest, AHammerCourseLeftHalfWayStartsAgainFromItsGift) {
  MyGameData::MyDate_guide[kHammerCourse] = 3;  // left while the smash was asked for
  PlayScene* scene = hammerLevel();
  EXPECT_EQ(MyGameData::MyDate_guide[kHammerCourse], 0);
  scene->cherkGuide();
  EXPECT_EQ(scene->gameGuideId, 1002);
}

TEST_F(ToolCourseTest, InputIsFreedWhenTheStarTheNextToolHintNeedsHasLeftTheBoard) {
  // The gloves and the hammer hold input until their next hint opens; that
  // hint points at the star candy, which may have been chained away by then.
  struct Case {
    const char* what;
    int course, stepAsking, tool;
  };
  const Case cases[] = {
      {"gloves", 29, 1, Tool::kGloves},
      {"hammer", kHammerCourse, 1, Tool::kHammer},
  };
  for (const Case& c : cases) {
    MyCandy* star = nullptr;
    PlayScene* scene = hammerLevel(&star);
    MyGameData::MyDate_guide[c.course] = c.stepAsking;
    setStock(c.tool, 1, 0, scene);
    scene->cherkGuide();
    ASSERT_EQ(scene->gameGuideId, c.tool == Tool::kGloves ? 2001 : 1003) << c.what;
    scene->removeCandyFromBoard(star);
    guiding_guideTime = 0.f;
    release(scene, c.tool);
    ASSERT_EQ(scene->gameGuideId, -1) << c.what;
    EXPECT_EQ(scene->gamekey[0], -100) << c.what;

    scene->cherkGuide();
    EXPECT_EQ(scene->gameGuideId, -1) << c.what;
    EXPECT_EQ(scene->gamekey[0], -1) << c.what;
    EXPECT_EQ(scene->gamekey[1], -1) << c.what;
  }
}

}  // namespace
