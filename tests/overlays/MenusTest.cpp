// The pause, lose and continue menus and what their choices leave behind:
// resume, restart with a life, a bought continue, the way back to the hub.

#include <climits>

#include "OverlaysFixture.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

engine::Node* runningLayer() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return scene == nullptr || scene->getChildren().empty() ? nullptr : scene->getChildren().front();
}

}  // namespace

TEST(ContinuePrice, GrowsBy25AndStopsAt6400) {
  EXPECT_EQ(PlayScene::continuePrice(0), 25);
  EXPECT_EQ(PlayScene::continuePrice(1), 50);
  EXPECT_EQ(PlayScene::continuePrice(255), 6400);
  EXPECT_EQ(PlayScene::continuePrice(1000), 6400);
}

class MenusTest : public OverlaysTest {
 protected:
  void openMenu(int kind) {
    scene_->secMenuKind = kind;
    scene_->secSlideIn = true;
    scene_->secInit();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(kFrame);
  }
  /// Hands a code over as a tap's touch-up does, then runs frames.
  void press(int code, int n = 1) {
    scene_->gamekey[1] = code;
    frames(n);
  }
  void tapRow(HitTable::View view, int code) {
    const auto row = rowWithCode(view, code);
    ASSERT_TRUE(row.has_value()) << "no live row with code " << code;
    tap(centreOf(*row));
  }
  /// With no life left: pause, restart, and close the lives panel that opens
  /// instead; the panel is on its way out when this returns.
  void closeLivesPanelOpenedByRestart() {
    MyGameData::MyDate_otherData[6] = 0.f;
    playPastTheObjectiveCard();
    tapRow(HitTable::View::hud, 777);
    frames(30);
    ASSERT_EQ(scene_->secMenuKind, 0);
    tapRow(HitTable::View::pause, 2);
    for (int guard = 0; guard < 60 && scene_->fourId == -1; ++guard) frames(1);
    ASSERT_EQ(scene_->fourId, 0);
    frames(20);
    tapRow(HitTable::View::lives, 0);
    frames(2);
    ASSERT_EQ(scene_->fourId, -1);
  }
};

TEST_F(MenusTest, ABoughtContinueGivesBackAQuarterOfTheMovesOrAThirdOfTheTime) {
  struct Case {
    int failReason, moveLimit, timeLimit;
    int stepsAfter;
    float timeAfter;
  };
  for (const Case c : {Case{0, 30, 0, 23, 0.f}, Case{1, 0, 100, 0, 67.f}}) {
    MyGameData::MyDate_otherData[1] = 30.f;
    scene_->continuesBought = 0;
    scene_->levelLost = true;
    scene_->failReason = c.failReason;
    scene_->taskTitle[1] = c.moveLimit;
    scene_->taskTitle[0] = c.timeLimit;
    scene_->taskStepNumber = c.moveLimit;
    scene_->taskTime = static_cast<float>(c.timeLimit);
    openMenu(3);
    press(0, 2);  // paid, then carried out on the next frame
    EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], 5.f);
    EXPECT_EQ(scene_->continuesBought, 1);
    EXPECT_EQ(scene_->secItemAction, -1);
    EXPECT_FALSE(scene_->levelLost);
    EXPECT_EQ(scene_->failReason, -1);
    EXPECT_EQ(scene_->taskStepNumber, c.stepsAfter);
    EXPECT_FLOAT_EQ(scene_->taskTime, c.timeAfter);
  }
}

TEST_F(MenusTest, ShortOfDiamondsTheContinueOnlyBuzzesAndTheCountdownSkipsIt) {
  MyGameData::MyDate_otherData[1] = 24.f;
  scene_->levelLost = true;
  scene_->failReason = 0;
  openMenu(3);
  engine::SimpleAudioEngine::clearRecordedCalls();
  press(0);
  EXPECT_EQ(timesPlayed("sound/touchfail.mp3"), 1);
  EXPECT_EQ(scene_->secMenuKind, 3);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], 24.f);
  frames(8 * 60 + 2);
  EXPECT_EQ(scene_->secMenuKind, -1);
  EXPECT_EQ(scene_->failReason, -1);  // skipped: the lose screen comes later
  EXPECT_TRUE(scene_->levelLost);
  EXPECT_EQ(scene_->continueButton, nullptr);
}

TEST_F(MenusTest, DecliningTheContinueOfAnEndlessRunEndsItAsAWin) {
  scene_->gameMode = 2;
  scene_->levelLost = true;
  scene_->failReason = 2;
  openMenu(3);
  press(1, 2);
  EXPECT_TRUE(scene_->levelWon);
  EXPECT_FALSE(scene_->levelLost);
}

TEST_F(MenusTest, RestartWithALifeLeftSavesOneLessAndStartsANewScene) {
  MyGameData::MyDate_otherData[6] = 3.f;
  openMenu(0);
  press(2, 2);  // pressed, released: the menu slides out
  frames(40);   // the close callback, then the restart
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[6], 2.f);
  MyGameData::reSetData();
  MyGameData::readMyGameDataFile();
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[6], 2.f);  // saved before the new scene
  EXPECT_NE(runningLayer(), scene_);
  EXPECT_NE(dynamic_cast<PlayScene*>(runningLayer()), nullptr);
}

TEST_F(MenusTest, ReplayWithNoLifeLeftOpensTheLivesPanelWithTheLevelStillLost) {
  MyGameData::MyDate_otherData[6] = 0.f;
  scene_->levelLost = true;
  openMenu(2);
  press(1);
  for (int guard = 0; guard < 60 && (scene_->secMenuKind != -1 || scene_->secItemAction != -1);
       ++guard) {
    frames(1);
  }
  EXPECT_EQ(runningLayer(), scene_);
  EXPECT_EQ(scene_->fourId, 0);
  EXPECT_TRUE(scene_->levelLost);
  EXPECT_EQ(scene_->addLifeOrigin, 0);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[6], 0.f);
}

TEST_F(MenusTest, ThePauseSwitchesActAtOnceAndResumeClosesTheMenu) {
  MyGameData::MyDate_otherData[21] = 1.f;  // music off
  MyGameData::MyDate_otherData[22] = 0.f;
  openMenu(0);
  press(4);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[21], 0.f);
  EXPECT_FLOAT_EQ(engine::SimpleAudioEngine::getInstance()->getBackgroundMusicVolume(), 0.1f);
  EXPECT_TRUE(scene_->musicOnIcon->isVisible());
  press(3);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[22], 1.f);
  EXPECT_EQ(scene_->secMenuKind, 0);

  press(1, 2);
  for (int guard = 0; guard < 60 && scene_->secMenuKind != -1; ++guard) frames(1);
  EXPECT_EQ(scene_->secMenuKind, -1);
  EXPECT_FLOAT_EQ(scene_->physicsWarmup, 0.f);  // the physics waits its warm-up again
  frames(1);
  EXPECT_EQ(scene_->secItemAction, -1);
  EXPECT_EQ(scene_->menuDimLayer, nullptr);
}

TEST_F(MenusTest, TheWayToTheMapTakesNoLifeAndTheOldSceneEndsBeforeTheHubRuns) {
  MyGameData::MyDate_otherData[6] = 3.f;
  scene_->retain();
  openMenu(0);
  press(0, 2);
  frames(30);  // slide-out
  ASSERT_EQ(scene_->secMenuKind, -1);
  ASSERT_EQ(scene_->secItemAction, 0);
  int guard = 0;
  while (runningLayer() == scene_ && guard++ < 60) frames(1);
  EXPECT_EQ(runningLayer()->getParent(), engine::Director::getInstance()->getRunningScene());
  EXPECT_NE(dynamic_cast<ChooiseScene*>(runningLayer()), nullptr);
  EXPECT_EQ(world, nullptr);  // the old scene's world went with it
  EXPECT_FALSE(scene_->isRunning());
  const float before = scene_->playTime;
  frames(3);
  EXPECT_FLOAT_EQ(scene_->playTime, before);  // no frame of the old scene once it is replaced
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[6], 3.f);
  scene_->release();
}

TEST_F(MenusTest, TheLevelUpRewardsOnlyRaise) {
  struct Case {
    int reward, slot;
    float before, after;
  };
  const Case cases[] = {
      {2, 8, 0.f, 1.f},    // life-recovery unlocked
      {2, 8, 3.f, 3.f},    // an upgrade already bought stays
      {4, 13, -1.f, 0.f},  // skin 1 unlocked
      {4, 13, 1.f, 1.f},   // an owned skin stays owned
      {14, 52, 0.f, 1.f},
  };
  for (const Case& c : cases) {
    MyGameData::MyDate_otherData[c.slot] = c.before;
    scene_->handPoolUp(c.reward);
    EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[c.slot], c.after) << "reward " << c.reward;
  }
  MyGameData::MyDate_poolNumber[5] = 0;
  MyGameData::MyDate_otherData[1] = 0.f;
  MyGameData::MyDate_otherData[6] = 7.f;
  MyGameData::MyDate_otherData[9] = 0.f;
  scene_->handPoolUp(11);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[5], 1);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], 1.f);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[6], 7.f);  // at the maximum
  MyGameData::MyDate_otherData[9] = 3.f;                  // maximum 9
  MyGameData::MyDate_otherData[6] = 8.f;
  scene_->handPoolUp(0);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[6], 9.f);
  MyGameData::MyDate_poolNumber[5] = INT_MAX;  // a damaged save's stock
  scene_->handPoolUp(11);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[5], INT_MAX);
}

TEST_F(MenusTest, RewardZeroClosesAfterTwoTapsAndSaves) {
  scene_->secMenuKind = 1;
  scene_->levelUpRewardId = 0;
  scene_->initFiveView();
  scene_->slideLevelUpPanels(670.f, [this] { scene_->levelUpNoticeStep = 1; });
  frames(15);
  ASSERT_EQ(scene_->levelUpNoticeStep, 1);
  MyGameData::MyDate_otherData[1] = 0.f;
  for (int t = 0; t < 2; ++t) {
    tap({320.f, 480.f});
    frames(15);
  }
  EXPECT_EQ(scene_->levelUpRewardId, -1);
  EXPECT_EQ(scene_->levelUpNoticeStep, -2);
  EXPECT_EQ(scene_->levelUpPanels[0], nullptr);
  MyGameData::reSetData();
  MyGameData::readMyGameDataFile();
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], 1.f);
}

TEST_F(MenusTest, StartsOfTheSameLevelInARowAreCounted) {
  selectLevel(3);
  for (int start = 1; start <= 3; ++start) {
    PlayScene::create();
    EXPECT_EQ(log_level_wan_number, start);
  }
  selectLevel(4);
  PlayScene::create();
  EXPECT_EQ(log_level_wan_number, 1);
}

// Restart from the pause menu with no life opens the lives panel; while it
// slides away the board is live again, and the pause button may be pressed
// before the panel's way back to the pause menu runs.
TEST_F(MenusTest, PausingWhileTheLivesPanelLeavesKeepsThePauseMenuUsable) {
  ASSERT_NO_FATAL_FAILURE(closeLivesPanelOpenedByRestart());
  tapRow(HitTable::View::hud, 777);
  frames(60);

  ASSERT_EQ(scene_->secMenuKind, 0);
  EXPECT_EQ(scene_->gamekey[0], -1);
  EXPECT_EQ(scene_->gamekey[1], -1);
  tapRow(HitTable::View::pause, 1);  // resume still works
  for (int guard = 0; guard < 60 && scene_->secMenuKind != -1; ++guard) frames(1);
  EXPECT_EQ(scene_->secMenuKind, -1);
}

// The board runs on while the lives panel slides away: a level won meanwhile
// keeps its end sequence, with no pause menu forced over it.
TEST_F(MenusTest, ALevelWonWhileTheLivesPanelLeavesGoesOnToItsResultScreen) {
  ASSERT_NO_FATAL_FAILURE(closeLivesPanelOpenedByRestart());
  scene_->taskTitleAt[2] = 1000;  // the last candies counted while the panel leaves
  frames(60);

  ASSERT_TRUE(scene_->levelWon);
  EXPECT_NE(scene_->secMenuKind, 0);
  EXPECT_EQ(scene_->gamekey[1], -1);
  for (int guard = 0; guard < 600 && scene_->secMenuKind != 1; ++guard) frames(1);
  EXPECT_EQ(scene_->secMenuKind, 1);
}

TEST_F(MenusTest, AnElevatorContinueRestartsTheRiseAtTheLevelsOwnPaceWhateverItsFileSays) {
  // A rise time far beyond any real level: the elevator must still climb at
  // the pace the level's build gave it, not wrap round to an instant rise
  // that loses the bought continue at once.
  for (const char* riseField : {"100", "4000000", "99999999999"}) {
    SCOPED_TRACE(riseField);
    data_candystar = {"1", "2", "3", riseField, "5"};
    scene_->levelSettings[1] = 20;  // one colour for the rider
    scene_->createSpecialCandy();
    ASSERT_NE(scene_->elevatorCandy, nullptr);
    ASSERT_NE(scene_->elevatorRider, nullptr);
    scene_->levelLost = true;
    scene_->failReason = 2;
    scene_->secMenuKind = -1;
    scene_->secItemAction = 5;
    scene_->continueRecoverTime = 2.f;
    for (int i = 0; i < 60 && scene_->secItemAction != -1; ++i) scene_->handleSecItemOver(kFrame);
    ASSERT_EQ(scene_->secItemAction, -1);
    // The drop to the bottom ends, then the rise alone runs for a second.
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    actions->update(1.f);
    actions->update(1.f);
    const float y = scene_->elevatorCandy->getPositionY() / GameInfo::get_yScale();
    EXPECT_GE(y, 150.f);
    EXPECT_LE(y, 171.f) << "100 in the file rises 690 units in 69 s: 20 in 2 s";
    scene_->elevatorCandy = nullptr;
    scene_->elevatorRider = nullptr;
    scene_->elevatorSprite = nullptr;
  }
  data_candystar.clear();
}

// A pause pressed just before the elevator reaches the top opens its menu in
// the frame the level is lost: the continue offer takes its place, and the
// elevator the pause held must rise again once the continue is bought.
TEST_F(MenusTest, APausePressedBeforeAWinAndReleasedAfterItLeavesTheWinToItsResult) {
  playPastTheObjectiveCard();
  ASSERT_TRUE(scene_->taskViews.empty());
  scene_->levelWon = true;   // the last chain met the objectives meanwhile
  scene_->gamekey[1] = 777;  // the pause button, let go after the win
  frames(1);
  EXPECT_NE(scene_->secMenuKind, 0) << "a pause menu over the win's end would leave it unsettled";
  EXPECT_EQ(scene_->pauseBoard, nullptr);
  for (int guard = 0; guard < 900 && scene_->secMenuKind == -1; ++guard) frames(1);
  EXPECT_EQ(scene_->secMenuKind, 1) << "the won level goes on to its result screen";
}

TEST_F(MenusTest, APauseOpenedInTheFrameOfALossGivesWayToTheContinueOffer) {
  playPastTheObjectiveCard();
  ASSERT_TRUE(scene_->taskViews.empty());
  data_candystar = {"1", "2", "3", "100", "5"};
  scene_->levelSettings[1] = 20;  // one colour for the rider
  scene_->createSpecialCandy();
  ASSERT_NE(scene_->elevatorCandy, nullptr);
  ASSERT_NE(scene_->elevatorRider, nullptr);
  scene_->taskTitle[0] = scene_->taskTitle[1] = 0;  // judged by the elevator alone
  scene_->elevatorCandy->setPositionY(900.f * GameInfo::get_yScale());
  scene_->gamekey[1] = 777;
  scene_->pauseOpenTime = 0.f;
  frames(1);

  ASSERT_TRUE(scene_->levelLost);
  ASSERT_FALSE(scene_->levelWon);
  ASSERT_EQ(scene_->secMenuKind, 3);
  EXPECT_EQ(scene_->pauseBoard, nullptr) << "the pause menu is left under the offer";
  MyGameData::MyDate_otherData[1] = 100.f;
  press(0, 2);
  for (int guard = 0; guard < 120 && scene_->secItemAction != -1; ++guard) frames(1);
  ASSERT_EQ(scene_->secItemAction, -1);
  EXPECT_FALSE(scene_->levelLost);
  for (engine::Node* node : {static_cast<engine::Node*>(scene_->elevatorCandy),
                             static_cast<engine::Node*>(scene_->elevatorRider)}) {
    EXPECT_FALSE(node->isPaused()) << "the elevator stays held by a pause menu long gone";
  }
  frames(120);  // the continue takes the elevator back down to rise anew
  EXPECT_LT(scene_->elevatorCandy->getPositionY(), 600.f * GameInfo::get_yScale())
      << "the elevator stays frozen at the top";
  data_candystar.clear();
}
