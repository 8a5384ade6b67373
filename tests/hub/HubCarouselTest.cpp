// The chapter map's carousel driven by touches: drags and arrows turn, snap
// back or wrap, and a tap on the page in front enters, shakes or unlocks.

#include <cmath>

#include "hub/HubFixture.h"

namespace {

enum class Move { Drag, LeftArrow, RightArrow };

struct CarouselCase {
  const char* name;
  int startPage;
  Move move;
  float distance;  // drag distance, right positive
  int endPage;
};

void PrintTo(const CarouselCase& c, std::ostream* os) { *os << c.name; }

class CarouselTest : public HubTest, public ::testing::WithParamInterface<CarouselCase> {};

}  // namespace

TEST_P(CarouselTest, TheRowComesToRestWithTheRightPageInFront) {
  const CarouselCase& c = GetParam();
  sceneIndex = c.startPage;
  ChooiseScene* hub = openHub();
  wait(0.6f);  // the entry fade
  switch (c.move) {
    case Move::Drag:
      drag(320.f, 320.f + c.distance, 650.f);
      break;
    case Move::LeftArrow:
      tap(50.f, 650.f);
      break;
    case Move::RightArrow:
      tap(590.f, 650.f);
      break;
  }
  wait(1.5f);
  EXPECT_EQ(sceneIndex, c.endPage);
  for (int page = 0; page < 9; ++page) {
    EXPECT_NEAR(hub->mapItems[mapPageArt[page]]->getPositionX(), restX(page, c.endPage), 0.01f)
        << "page " << page;
  }
  EXPECT_FLOAT_EQ(hub->mapPageDot->getPositionX(), static_cast<float>(chooseItemSmallX[c.endPage]));
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
}

INSTANTIATE_TEST_SUITE_P(
    Map, CarouselTest,
    ::testing::Values(CarouselCase{"drag 120 right turns back", 3, Move::Drag, 120.f, 2},
                      CarouselCase{"drag 119 right snaps back", 3, Move::Drag, 119.f, 3},
                      CarouselCase{"drag 120 left turns on", 3, Move::Drag, -120.f, 4},
                      CarouselCase{"drag 40 left snaps back", 3, Move::Drag, -40.f, 3},
                      CarouselCase{"drag right on page 0 wraps to 8", 0, Move::Drag, 150.f, 8},
                      CarouselCase{"drag left on page 8 wraps to 0", 8, Move::Drag, -150.f, 0},
                      CarouselCase{"a tap that moved 6 on page 8 snaps back", 8, Move::Drag, 6.f,
                                   8},
                      CarouselCase{"left arrow on page 1", 1, Move::LeftArrow, 0.f, 0},
                      CarouselCase{"left arrow on page 0 wraps", 0, Move::LeftArrow, 0.f, 8},
                      CarouselCase{"right arrow on page 8 wraps", 8, Move::RightArrow, 0.f, 0},
                      CarouselCase{"right arrow on page 3", 3, Move::RightArrow, 0.f, 4}));

TEST_F(HubTest, RapidArrowTapsMoveSeveralPagesAndTheRowStillComesToRest) {
  sceneIndex = 2;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(590.f, 650.f);
  frames(1);
  tap(590.f, 650.f);
  frames(1);
  tap(590.f, 650.f);  // each step frees the input at once
  wait(1.f);
  EXPECT_EQ(sceneIndex, 5);
  EXPECT_NEAR(hub->mapItems[mapPageArt[5]]->getPositionX(), 320.f, 0.01f);
}

TEST_F(HubTest, AWrapRightAfterAStepEndsAtRest) {
  // A step still running when a wrap starts must not pull the row back.
  sceneIndex = 1;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(50.f, 650.f);  // step to page 0
  frames(2);
  tap(50.f, 650.f);  // wrap to page 8 while the step still runs
  wait(1.5f);
  EXPECT_EQ(sceneIndex, 8);
  for (int page = 0; page < 9; ++page) {
    EXPECT_NEAR(hub->mapItems[mapPageArt[page]]->getPositionX(), restX(page, 8), 0.01f) << page;
  }
}

TEST_F(HubTest, TappingTheFrontChapterEntersItsGrid) {
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(320.f, 650.f);
  EXPECT_EQ(hub->gamekey[1], 55);
  wait(1.2f);
  ChooiseScene* grid = RunningHub();
  ASSERT_NE(grid, hub);
  EXPECT_EQ(SceneLevelId, 1);
  EXPECT_EQ(sceneId, 0);
  EXPECT_EQ(grid->levelItems.size(), 20u);
}

TEST_F(HubTest, ALockedChapterShakesAndStays) {
  sceneIndex = 3;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(320.f, 650.f);
  wait(1.f);
  EXPECT_EQ(RunningHub(), hub);
  EXPECT_EQ(sceneIndex, 3);
  EXPECT_FLOAT_EQ(hub->mapItems[mapPageArt[3]]->getRotation(), 0.f);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(HubTest, ACancelledTouchLeavesTheCodesIdleAndTheRowAtRest) {
  sceneIndex = 4;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  touch(engine::TouchPhase::Began, 320.f, 650.f);
  frames(1);
  touch(engine::TouchPhase::Moved, 380.f, 650.f);
  frames(1);
  EXPECT_NEAR(hub->mapItems[mapPageArt[4]]->getPositionX(), 380.f, 0.01f);
  touch(engine::TouchPhase::Cancelled, 380.f, 650.f);
  frames(1);
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_NEAR(hub->mapItems[mapPageArt[4]]->getPositionX(), 320.f, 0.01f);
}

TEST_F(HubTest, APressOnThePageLeavingDuringAStepKeepsTheMarkerOnThePageInFront) {
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(590.f, 650.f);  // a step to page 1; input is free while it runs
  frames(2);
  ASSERT_LT(hub->mapItems[mapPageArt[0]]->getPositionX() - 227.f, 250.f)
      << "page 0 is still under the finger";
  drag(250.f, 40.f, 650.f);  // presses page 0 and turns one page on
  wait(1.f);
  // Whatever was pressed, the page at rest in front is the one the marker shows,
  // and stepping from there never leaves the middle empty.
  for (int arrowTap = 0; arrowTap < 3; ++arrowTap) {
    EXPECT_NEAR(hub->mapItems[mapPageArt[sceneIndex]]->getPositionX(), 320.f, 0.01f)
        << "page " << sceneIndex << " after " << arrowTap << " left arrow taps";
    tap(50.f, 650.f);
    wait(1.5f);
  }
}

TEST_F(HubTest, ATapThatUnlocksOrOpensTheDialogLeavesTheRowAtRest) {
  struct Case {
    const char* name;
    int starsBefore;  // stars of chapter 1, which gate chapter 2
  };
  for (const Case c : {Case{"unlock dialog", 0}, Case{"free unlock", 60}}) {
    MyGameData::reSetData();
    MyGameData::MyDate_levelLock[40] = 0;
    for (int level = 20; level < 40; ++level)
      MyGameData::MyDate_levelLock[level] = c.starsBefore / 20;
    sceneIndex = 2;
    ChooiseScene* hub = openHub();
    wait(0.6f);
    // A tap whose finger slid 6 points: still a tap, and the row followed it.
    drag(320.f, 326.f, 650.f, 1);
    frames(1);
    if (hub->sixViewId != -1) {
      wait(0.4f);
      tap(320.f - 270.f + 500.f, 450.f - 190.f + 334.f);  // the dialog's close button
    }
    wait(2.5f);
    ASSERT_EQ(hub->gamekey[1], -1) << c.name;
    EXPECT_NEAR(hub->mapItems[mapPageArt[2]]->getPositionX(), 320.f, 0.01f) << c.name;
    // A drag of a page's turning distance turns the page from there.
    drag(320.f, 200.f, 650.f);
    wait(1.f);
    EXPECT_EQ(sceneIndex, 3) << c.name;
  }
}
