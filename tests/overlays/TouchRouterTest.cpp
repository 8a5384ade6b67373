// The touch-down router: which view takes a tap in which state, the codes it
// writes, and the taps it carries out at once.

#include <functional>

#include "OverlaysFixture.h"
#include "engine/render/Sprite.h"

using engine::Vec2;
using HitTable::View;

namespace {

constexpr Vec2 kPauseButton{50.f, 920.f};
Vec2 toolIcon(int tool) { return {100.f + 85.f * static_cast<float>(tool), 37.f}; }

struct RouterCase {
  const char* name;
  std::function<void(PlayScene&)> setUp;
  Vec2 tap;
  int expectedCode;  // gamekey[0] after the touch-down
};

class TouchRouterTableTest : public OverlaysTest,
                             public ::testing::WithParamInterface<RouterCase> {};

}  // namespace

TEST_P(TouchRouterTableTest, WritesTheCodeOfTheViewOnTop) {
  const RouterCase& c = GetParam();
  c.setUp(*scene_);
  const int waiting = scene_->gamekey[1];
  down(c.tap);
  EXPECT_EQ(scene_->gamekey[0], c.expectedCode);
  EXPECT_EQ(scene_->gamekey[1], waiting);  // touch-down never touches the waiting code
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, TouchRouterTableTest,
    ::testing::Values(
        RouterCase{"PauseOnAnIdleBoard", [](PlayScene&) {}, kPauseButton, 777},
        RouterCase{"PauseWhileTheCardsAreUpIsTheCardsTap",
                   [](PlayScene& s) {
                     s.taskTitle[2] = 30;
                     s.createTask();
                   },
                   kPauseButton, 0},
        RouterCase{"PauseAfterAWin", [](PlayScene& s) { s.levelWon = true; }, kPauseButton, -1},
        RouterCase{"ToolAfterALoss", [](PlayScene& s) { s.levelLost = true; }, toolIcon(1), -1},
        RouterCase{"SecondFingerWhileACodeIsDown", [](PlayScene& s) { s.gamekey[0] = 100; },
                   kPauseButton, 100},
        RouterCase{"TapWhileACodeWaitsForTheFrame", [](PlayScene& s) { s.gamekey[1] = 0; },
                   kPauseButton, -1},
        RouterCase{"PauseUnderAChainHint", [](PlayScene& s) { s.gameGuideId = 0; }, kPauseButton,
                   -1},
        RouterCase{"NamedToolUnderItsHint", [](PlayScene& s) { s.gameGuideId = 1001; }, toolIcon(1),
                   601},
        RouterCase{"OtherToolUnderAToolHint", [](PlayScene& s) { s.gameGuideId = 1001; },
                   toolIcon(4), -1},
        RouterCase{"PauseUnderAToolHint", [](PlayScene& s) { s.gameGuideId = 1001; }, kPauseButton,
                   -1},
        RouterCase{"PauseUnderTheHammerHintStillWorks", [](PlayScene& s) { s.gameGuideId = 1004; },
                   kPauseButton, 777},
        RouterCase{"DynamiteDuringItsCooldown", [](PlayScene& s) { s.toolCooldown = 0.5f; },
                   toolIcon(3), -1},
        RouterCase{"Dynamite", [](PlayScene&) {}, toolIcon(3), 603},
        RouterCase{"ToolWithTheBuyPopupOpen", [](PlayScene& s) { s.threeViewId = 2; }, toolIcon(2),
                   -1},
        RouterCase{"CountUpTapOnTheNextButton",
                   [](PlayScene& s) {
                     s.secMenuKind = 1;
                     s.isTouch_kuaisujiesuan = true;
                   },
                   {240.f, 280.f},
                   20000}),
    [](const ::testing::TestParamInfo<RouterCase>& info) { return std::string(info.param.name); });

TEST_F(OverlaysTest, TheDraggedToolsKeepTheFingerPointOnlyWhenAccepted) {
  scene_->toolCooldown = 0.5f;
  down(toolIcon(5));
  EXPECT_EQ(scene_->toolDragPoint, Vec2(-1000.f, -1000.f));
  up(toolIcon(5));
  scene_->toolCooldown = 0.f;
  down(toolIcon(5));
  EXPECT_EQ(scene_->gamekey[0], 605);
  EXPECT_EQ(scene_->toolDragPoint, toolIcon(5));
}

TEST_F(OverlaysTest, ATapAnywhereDismissesAHintThatDoesNotWait) {
  scene_->gameGuideId = 23;
  tap({600.f, 600.f});
  EXPECT_EQ(scene_->gameGuideId, -1);
  EXPECT_EQ(scene_->gamekey[0], -1);
  EXPECT_EQ(scene_->gamekey[1], -1);  // the dismissal hands no code over
}

TEST_F(OverlaysTest, TheCubeTapUnderItsHintDismissesTheHintAndKeepsTheCode) {
  scene_->gameGuideId = 1008;
  down(toolIcon(5));
  EXPECT_EQ(scene_->gamekey[0], 605);
  EXPECT_EQ(scene_->gameGuideId, -1);
}

TEST_F(OverlaysTest, ABoardTapWithNoMovesLeftBeginsAChainButHandsNoCodeOver) {
  ASSERT_NE(addCandy(scene_, 0, {320.f, 300.f})->body, nullptr);
  scene_->taskTitle[1] = 10;
  scene_->taskStepNumber = 10;
  down({320.f, 300.f});
  EXPECT_FALSE(scene_->linkChain.empty());
  EXPECT_EQ(scene_->gamekey[0], -1);
  up({320.f, 300.f});

  // With a move left, a chain begun on another candy hands 100 over.
  EXPECT_FALSE(scene_->linkChain.empty());
  scene_->linkChain.clear();
  scene_->chainEndCandy = nullptr;
  addCandy(scene_, 1, {160.f, 300.f});
  scene_->taskStepNumber = 9;
  down({160.f, 300.f});
  EXPECT_EQ(scene_->gamekey[0], 100);
}

TEST_F(OverlaysTest, AQuickDoubleTapPagesTheLevelUpNoticeOnce) {
  scene_->secMenuKind = 1;
  scene_->levelUpRewardId = 0;
  scene_->initFiveView();
  scene_->levelUpNoticeStep = 1;
  engine::SimpleAudioEngine::clearRecordedCalls();
  tap({320.f, 480.f});
  EXPECT_EQ(scene_->gamekey[1], -100);  // the slide's lock moved over at touch-up
  tap({320.f, 480.f});                  // within the 0.2 s slide
  EXPECT_EQ(timesPlayed("sound/secrect.mp3"), 1);
  for (int i = 0; i < 20; ++i) engine::Director::getInstance()->mainLoop(kFrame);
  EXPECT_EQ(scene_->levelUpNoticeStep, 2);
  EXPECT_EQ(scene_->gamekey[0], -1);
  EXPECT_EQ(scene_->gamekey[1], -1);
}

TEST_F(OverlaysTest, LiveRowsFollowThePrecedence) {
  // Idle: the six icons, the pause button (the board is empty, so no board row).
  HitTable::Rows rows = scene_->liveHitRows();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].view, View::tools);
  EXPECT_EQ(rows[6].view, View::hud);
  EXPECT_EQ(rows[6].code, 777);

  // A pause menu: only its five buttons, and each row's rectangle takes its own code.
  scene_->secMenuKind = 0;
  scene_->secInit();
  rows = scene_->liveHitRows();
  ASSERT_EQ(rows.size(), 5u);
  for (const HitTable::Row& row : rows) {
    EXPECT_EQ(row.view, View::pause);
    down(centreOf(row));
    EXPECT_EQ(scene_->gamekey[0], row.code) << row.button;
    scene_->gamekey[0] = -1;
  }
  EXPECT_EQ(rows[1].button, "pauseResumeButton");
  EXPECT_FLOAT_EQ(rows[1].rect.size.width, 218.f);
}

// The gloves' gift locks input for the gloves' next hint when it lands on its
// icon, 0.2 s after the tap that dismissed the hint. A menu or popup opened
// in that time stops the play loop that would show the hint, so it keeps its
// input and can be closed.
struct GiftFlightCase {
  const char* name;
  Vec2 opener;
  View view;
  int closeCode;
  bool (*isOpen)(const PlayScene&);
};

class GiftFlightTest : public OverlaysTest, public ::testing::WithParamInterface<GiftFlightCase> {
 protected:
  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.f / 60.f);
  }
};

TEST_P(GiftFlightTest, AViewOpenedWhileTheGiftFliesCanStillBeClosed) {
  const GiftFlightCase& c = GetParam();
  playPastTheObjectiveCard();
  MyGameData::MyDate_poolNumber[0] = 0;
  MyGameData::MyDate_poolNumber[1] = 0;
  scene_->gameGuideId = 2000;
  scene_->createMyGuide({320.f, 480.f}, {320.f, 600.f}, nullptr);
  frames(100);  // the hint's input hold ends
  ASSERT_EQ(scene_->gamekey[0], -1);
  tap({600.f, 600.f});  // dismissed: the gloves fly to their icon
  ASSERT_EQ(scene_->gameGuideId, -1);
  tap(c.opener);
  frames(40);  // opened, and the gift has landed
  ASSERT_TRUE(c.isOpen(*scene_));
  EXPECT_EQ(MyGameData::MyDate_poolNumber[0], 1);

  const auto close = rowWithCode(c.view, c.closeCode);
  ASSERT_TRUE(close.has_value()) << "input locked under the open view";
  tap(centreOf(*close));
  frames(60);
  EXPECT_FALSE(c.isOpen(*scene_));
}

INSTANTIATE_TEST_SUITE_P(
    GiftLock, GiftFlightTest,
    ::testing::Values(GiftFlightCase{"PauseMenu", kPauseButton, View::pause, 1,
                                     [](const PlayScene& s) { return s.secMenuKind != -1; }},
                      GiftFlightCase{"BuyPopupOfTheEmptyPickaxe", toolIcon(1), View::popup, 103,
                                     [](const PlayScene& s) { return s.threeViewId != -1; }}),
    [](const ::testing::TestParamInfo<GiftFlightCase>& info) {
      return std::string(info.param.name);
    });
