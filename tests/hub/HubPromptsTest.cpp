// The chapter-gate hint's saved steps, the rating prompt's once-only rule and
// the rules page's close.

#include "hub/HubFixture.h"

namespace {

int& gateStep() { return MyGameData::MyDate_guide[21]; }

/// Chapter 0 finished, chapter 1 reachable but still locked.
void reachChapterOne() {
  for (int level = 0; level < 20; ++level) MyGameData::MyDate_levelLock[level] = 1;
  MyGameData::MyDate_levelLock[20] = 0;
}

}  // namespace

TEST_F(HubTest, AFirstHintLeftAloneClosesItselfAndEndsTheSequence) {
  reachChapterOne();
  ChooiseScene* hub = openHub();
  wait(1.9f);
  EXPECT_EQ(hub->guideLayerId, -1);
  wait(0.2f);
  EXPECT_EQ(hub->guideLayerId, 1);
  EXPECT_EQ(gateStep(), 1);
  wait(5.f);
  EXPECT_EQ(hub->guideLayerId, -1);
  wait(0.6f);  // the fade's end callback
  EXPECT_EQ(gateStep(), 6);
  wait(3.f);
  EXPECT_EQ(hub->guideLayerId, -1) << "no second hint";
}

TEST_F(HubTest, ATappedFirstHintLeadsToTheSecond) {
  reachChapterOne();
  ChooiseScene* hub = openHub();
  wait(2.1f);
  ASSERT_EQ(hub->guideLayerId, 1);
  wait(1.3f);  // on screen 1.4 s: a tap presses the picture under it
  touch(engine::TouchPhase::Began, 320.f, 650.f);
  frames(1);
  EXPECT_EQ(hub->gamekey[0], 5000);
  EXPECT_EQ(hub->guideLayerId, 1);
  touch(engine::TouchPhase::Cancelled, 320.f, 650.f);
  frames(1);
  wait(0.2f);
  tap(320.f, 650.f);  // from 1.5 s on the tap only dismisses the hint
  EXPECT_EQ(hub->guideLayerId, -1);
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_EQ(gateStep(), 1);
  wait(1.1f);
  EXPECT_EQ(hub->guideLayerId, 2);
  EXPECT_EQ(gateStep(), 2);
  wait(1.6f);
  tap(320.f, 650.f);
  wait(0.6f);
  EXPECT_EQ(gateStep(), 6);
}

TEST_F(HubTest, ChapterOneOpenedUnderTheFirstHintEndsTheSequenceWhenTheHintIsTapped) {
  // Three stars on every level of chapter 0: chapter 1 opens for free.
  for (int level = 0; level < 20; ++level) MyGameData::MyDate_levelLock[level] = 3;
  MyGameData::MyDate_levelLock[20] = 0;
  sceneIndex = 1;
  ChooiseScene* hub = openHub();
  wait(2.1f);
  ASSERT_EQ(hub->guideLayerId, 1);
  tap(320.f, 650.f);  // before 1.5 s the tap reaches the chapter picture under the hint
  frames(1);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[27], 1.f);
  wait(1.9f);  // the unlock effect
  ASSERT_EQ(hub->guideLayerId, 1);
  tap(320.f, 650.f);
  wait(0.6f);
  EXPECT_EQ(gateStep(), 6) << "no second hint can come";
  EXPECT_FALSE(hub->gateHintSequenceRunning()) << "the hub's buttons answer again";
}

TEST_F(HubTest, AStaleGateStepIsFinishedAtSetUp) {
  struct Case {
    int saved;
    bool chapterOneUnlocked;
    int after;
  };
  for (const Case c : {Case{2, false, 6}, Case{1, true, 6}, Case{1, false, 1}, Case{0, false, 0},
                       Case{6, false, 6}}) {
    reachChapterOne();
    MyGameData::MyDate_otherData[27] = c.chapterOneUnlocked ? 1.f : 0.f;
    gateStep() = c.saved;
    openHub();
    EXPECT_EQ(gateStep(), c.after) << c.saved << " " << c.chapterOneUnlocked;
  }
}

TEST_F(HubTest, TheRatingPromptNeedsFifteenStartsAndAsksOnce) {
  struct Case {
    int starts;
    float answered;
    bool opens;
  };
  for (const Case c : {Case{14, 0.f, false}, Case{15, 0.f, true}, Case{40, 1.f, false}}) {
    GameInfo::setGameTime(c.starts);
    MyGameData::MyDate_otherData[53] = c.answered;
    ChooiseScene* hub = openHub();
    wait(0.6f);
    EXPECT_EQ(hub->pingjiaViewId == 1, c.opens) << c.starts;
  }
}

TEST_F(HubTest, RatingAnswersAreKeptOrResetTheCount) {
  GameInfo::setGameTime(15);
  ChooiseScene* hub = openHub();
  wait(0.6f);
  ASSERT_EQ(hub->pingjiaViewId, 1);
  tap(125.f + 70.f, 480.f - 150.f + 60.f);  // the later button inside the 500 x 300 panel
  EXPECT_EQ(hub->pingjiaViewId, -1);
  EXPECT_EQ(GameInfo::getGameTime(), 0);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[53], 0.f);

  GameInfo::setGameTime(15);
  hub = openHub();
  wait(0.6f);
  tap(375.f + 70.f, 480.f - 150.f + 60.f);  // rate
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[53], 1.f);
  wait(0.6f);
  EXPECT_EQ(hub->pingjiaPanel, nullptr);
  GameInfo::setGameTime(99);
  EXPECT_EQ(openHub()->pingjiaViewId, -1);
}

TEST_F(HubTest, AnyTapClosesTheRulesPageOnce) {
  ChooiseScene* hub = openHub();
  wait(0.6f);
  hub->tenViewId = 1;
  hub->tenInit();
  hub->gamekey[0] = hub->gamekey[1] = -100;
  wait(0.4f);  // the drop ends and frees the input
  ASSERT_EQ(hub->gamekey[1], -1);
  tap(10.f, 10.f);
  EXPECT_EQ(hub->gamekey[1], -100);
  tap(10.f, 10.f);  // ignored during the close
  wait(0.6f);
  EXPECT_EQ(hub->tenViewId, -1);
  EXPECT_EQ(hub->tenPage, nullptr);
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(HubTest, ATouchUnderWayWhenTheRatingPromptIsDueIsCarriedOutAndThePromptStillAnswers) {
  GameInfo::setGameTime(15);
  ChooiseScene* hub = openHub();
  wait(0.4f);
  touch(engine::TouchPhase::Began, 170.f, 910.f);  // the lives tile, held past 0.5 s
  wait(0.2f);
  touch(engine::TouchPhase::Ended, 170.f, 910.f);
  wait(0.6f);
  EXPECT_EQ(hub->secViewId, 0) << "the tile's code ran";
  ASSERT_EQ(hub->pingjiaViewId, 1) << "the prompt came once input was free";
  const engine::Vec2 later =
      hub->pingjiaPanel->convertToWorldSpace(hub->pingjiaButtons[0]->getPosition());
  tap(later.x, later.y);
  EXPECT_EQ(hub->pingjiaViewId, -1) << "the prompt answers a tap";
  EXPECT_EQ(hub->gamekey[1], -1);
}
