// Unlocking chapters and the special modes: free once earned, or for
// diamonds in the unlock dialog; never a charge without the unlock.

#include <algorithm>
#include <climits>
#include <cmath>

#include "hub/HubFixture.h"

namespace {

enum class Target { Chapter2, Survival, Tactics };

struct UnlockCase {
  const char* name;
  Target target;
  int stars;      // stars won in chapter 1 (Chapter2) or over all levels (Survival)
  bool level100;  // level 100 open (Tactics)
  float diamonds;
  bool pays;      // tap the dialog's pay button
  bool unlocked;  // the saved flag after everything settled
  float diamondsAfter;
};

void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class UnlockTest : public HubTest, public ::testing::WithParamInterface<UnlockCase> {};

/// Gives exactly `stars` stars: chapter 1 for a chapter case, otherwise spread from level 0.
void giveStars(Target target, int stars) {
  const int first = target == Target::Chapter2 ? 20 : 0;
  for (int i = 0; stars > 0; ++i) {
    const int won = std::min(3, stars);
    MyGameData::MyDate_levelLock[first + i] = won;
    stars -= won;
  }
}

int flagSlot(Target target) {
  return target == Target::Chapter2 ? 28 : target == Target::Survival ? 35 : 34;
}

}  // namespace

TEST_P(UnlockTest, TheUnlockRulesHold) {
  const UnlockCase& c = GetParam();
  MyGameData::MyDate_levelLock[40] = 0;  // chapter 2's first level is reachable
  giveStars(c.target, c.stars);
  if (c.level100) MyGameData::MyDate_levelLock[100] = 0;
  MyGameData::MyDate_otherData[1] = c.diamonds;
  if (c.target == Target::Chapter2) sceneIndex = 2;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  const engine::Vec2 button = c.target == Target::Chapter2   ? engine::Vec2(320.f, 650.f)
                              : c.target == Target::Survival ? engine::Vec2(510.f, 150.f)
                                                             : engine::Vec2(130.f, 150.f);
  tap(button.x, button.y);
  frames(1);
  if (c.pays) {
    ASSERT_NE(hub->sixViewId, -1) << "the dialog opens";
    wait(0.4f);  // the slide-in frees the input
    // The pay button sits at (255, 60) on the 540 x 380 panel resting at (320, 450).
    tap(320.f - 270.f + 255.f, 450.f - 190.f + 60.f);
  }
  wait(3.f);
  EXPECT_EQ(MyGameData::MyDate_otherData[flagSlot(c.target)] == 1.f, c.unlocked);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], c.diamondsAfter);
  if (c.pays && !c.unlocked) {
    EXPECT_NE(hub->sixViewId, -1) << "too few diamonds: the dialog stays";
  } else {
    EXPECT_EQ(hub->sixViewId, -1);
    EXPECT_EQ(hub->gamekey[0], -1);
    EXPECT_EQ(hub->gamekey[1], -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Map, UnlockTest,
    ::testing::Values(
        UnlockCase{"chapter free at 50 stars", Target::Chapter2, 50, false, 0.f, false, true, 0.f},
        UnlockCase{"chapter paid at 49 stars", Target::Chapter2, 49, false, 60.f, true, true, 10.f},
        UnlockCase{"chapter with exactly the price", Target::Chapter2, 0, false, 50.f, true, true,
                   0.f},
        UnlockCase{"chapter too dear", Target::Chapter2, 49, false, 49.f, true, false, 49.f},
        UnlockCase{"survival free at 350", Target::Survival, 350, false, 0.f, false, true, 0.f},
        UnlockCase{"survival paid at 349", Target::Survival, 349, false, 100.f, true, true, 0.f},
        UnlockCase{"survival too dear", Target::Survival, 0, false, 99.f, true, false, 99.f},
        UnlockCase{"tactics free once level 100 opens", Target::Tactics, 0, true, 0.f, false, true,
                   0.f},
        UnlockCase{"tactics paid", Target::Tactics, 0, false, 150.f, true, true, 50.f}));

TEST_F(HubTest, ClosingTheDialogUnlocksNothing) {
  MyGameData::MyDate_levelLock[40] = 0;
  MyGameData::MyDate_otherData[1] = 500.f;
  sceneIndex = 2;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(320.f, 650.f);
  wait(0.4f);
  tap(320.f - 270.f + 500.f, 450.f - 190.f + 334.f);  // the close button
  wait(1.f);
  EXPECT_EQ(hub->sixViewId, -1);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[28], 0.f);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], 500.f);
}

TEST_F(HubTest, AChapterDialogOffPageNeverCharges) {
  ChooiseScene* hub = openHub();
  MyGameData::MyDate_otherData[1] = 500.f;
  sceneIndex = 0;  // page 0 has no gate to sell
  hub->sixViewId = 0;
  hub->gamekey[1] = 200;
  hub->onTimerSixView(kFrame);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], 500.f);
  EXPECT_EQ(hub->gamekey[0], -1);
  hub->handleUpLockputong(9);  // no such chapter: nothing recorded, input free
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(HubTest, AnOpenModeWithLivesStartsItsLevel) {
  MyGameData::MyDate_otherData[34] = 1.f;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(130.f, 150.f);
  EXPECT_EQ(GameChooiseMode, 0);
  EXPECT_EQ(sceneId, -1);
  EXPECT_EQ(hub->chooiseLevelIndex, -1);
  EXPECT_EQ(hub->secViewId, 5);
  ASSERT_TRUE(startFromDialog(hub));
  wait(2.f);
  EXPECT_EQ(SceneLevelId, 0) << "after a special mode the map opens";
  EXPECT_EQ(RunningHub(), nullptr);
}

TEST_F(HubTest, DiamondsThatAreNotANumberPayForNoChapter) {
  MyGameData::MyDate_levelLock[40] = 0;
  MyGameData::MyDate_otherData[1] = std::nanf("");  // a damaged save
  sceneIndex = 2;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(320.f, 650.f);
  wait(0.4f);
  tap(320.f - 270.f + 255.f, 450.f - 190.f + 60.f);  // the pay button
  wait(3.f);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[28], 0.f);
  EXPECT_NE(hub->sixViewId, -1) << "the dialog stays, as for too few diamonds";
}

TEST_F(HubTest, StarMarksBeyondAnyWholeNumberStillCountAsEnoughStars) {
  // A damaged save: two star marks that no sum of ints can hold.
  MyGameData::MyDate_levelLock[20] = INT_MAX;
  MyGameData::MyDate_levelLock[21] = INT_MAX;
  MyGameData::MyDate_levelLock[40] = 0;
  sceneIndex = 2;
  openHub();
  wait(0.6f);
  tap(320.f, 650.f);  // chapter 2's picture
  wait(3.f);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[28], 1.f) << "chapter 1 holds over 50 stars";
  tap(510.f, 150.f);  // the survival button
  wait(3.f);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[35], 1.f) << "the game holds over 350 stars";
}

TEST_F(HubTest, APaymentMadeWhileTheDialogSlidesInStillUnlocks) {
  MyGameData::MyDate_otherData[1] = 100.f;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(510.f, 150.f);  // the locked survival button opens the dialog
  ASSERT_EQ(hub->sixViewId, 1);
  // Something else frees input before the slide-in is over; the pay tap lands
  // while the panel still moves.
  hub->gamekey[0] = hub->gamekey[1] = -1;
  hub->gamekey[1] = 200;
  frames(1);
  wait(3.f);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[35], 1.f) << "the paid mode unlocks";
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], 0.f);
  EXPECT_EQ(hub->sixViewId, -1);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(HubTest, TheLeavingGiftCardsFreeNoLockOfAViewOpenedAfterTheDialogClosed) {
  MyGameData::MyDate_otherData[34] = 1.f;  // tactics open
  ChooiseScene* hub = openHub();
  wait(0.6f);
  tap(130.f, 150.f);  // the tactics dialog
  ASSERT_EQ(hub->secViewId, 5);
  ASSERT_TRUE(hub->secGiftShown);
  wait(1.2f);
  hub->gamekey[1] = 4;  // its close
  frames(1);
  // The panel has left (0.45 s) while the gift cards still leave (0.5 s).
  int waited = 0;
  while (hub->secViewId != -1 && waited < 60) {
    frames(1);
    ++waited;
  }
  ASSERT_EQ(hub->secViewId, -1);
  ASSERT_EQ(hub->gamekey[1], -1);
  hub->gamekey[1] = 1002;  // the locked survival button, in that window
  frames(1);
  ASSERT_EQ(hub->sixViewId, 1);
  ASSERT_EQ(hub->gamekey[1], -100) << "the unlock dialog slides in";
  frames(6);  // the gift cards are gone now; the dialog's panel still moves
  EXPECT_EQ(hub->gamekey[1], -100) << "its lock holds until its own slide-in ends";
}
