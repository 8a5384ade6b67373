// The lives panel: the refill price, the countdown, the refill and its input
// hold, the share and video asks, and the way back to the menu it came from.

#include <climits>
#include <cmath>

#include "ToolsFixture.h"
#include "engine/core/Clock.h"
#include "engine/render/Label.h"

namespace {

// Returns a reference into the saved array itself, so the tests both set and read through these
// helpers, and after a reload they show what the file held.
float& slot(int index) { return MyGameData::MyDate_otherData[index]; }
float& lives() { return slot(MyGameData::kSlotLives); }
float& diamonds() { return slot(MyGameData::kSlotDiamonds); }

// The record of Java calls keeps growing until it is cleared, so a check that something was not
// called needs clearCalls first if an earlier step called it.
bool javaCalled(const std::string& method) {
  for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
    if (call.method == method) return true;
  }
  return false;
}

}  // namespace

TEST_F(ToolsTest, RefillCostsTenDiamondsPerMissingLife) {
  struct Case {
    float lives, maxLivesLevel, diamonds;
    int price;
    bool canBuy;
  };
  // The price is 10 for each life below the maximum and stops at 0: (7 - 5) * 10 = 20, (9 - 0) *
  // 10 = 90. Buying needs a price above 0 and at least that many diamonds, so 20 for 20 is allowed
  // and 30 for 40 is not.
  const Case cases[] = {
      {0.f, 0.f, 100.f, 70, true}, {0.f, 3.f, 100.f, 90, true},  // max lives 9
      {5.f, 0.f, 20.f, 20, true},  {3.f, 0.f, 30.f, 40, false},
      {7.f, 0.f, 100.f, 0, false}, {9.f, 0.f, 100.f, 0, false},  // above the maximum
      {0.f, 1.f, 100.f, 70, true},                               // level 1 keeps 7
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene();
    lives() = c.lives;
    slot(MyGameData::kSlotMaxLivesLevel) = c.maxLivesLevel;
    diamonds() = c.diamonds;
    scene->initAddLifeView();
    scene->fourId = 0;
    // Price, button and label are worked out in the panel's update, and a step of 0 does this
    // without moving the life timer.
    scene->updateAddLife(0.f);
    EXPECT_EQ(scene->addLifePrice, c.price) << c.lives << " lives, level " << c.maxLivesLevel;
    EXPECT_EQ(scene->addLifeCanBuy, c.canBuy) << c.lives;
    EXPECT_EQ(scene->addLifeBuyButton->isVisible(), c.canBuy) << c.lives;
    EXPECT_EQ(scene->addLifePriceLabel->getString(), std::to_string(c.price));
  }
}

TEST_F(ToolsTest, CountdownShowsMinutesAndSecondsUntilLivesAreFull) {
  struct Case {
    float lives, seconds;
    const char* shown;
  };
  // Both parts are padded to two digits: 125 s is 2 * 60 + 5. From 7 lives up the text replaces
  // the time, whatever seconds are still stored.
  const Case cases[] = {
      {3.f, 125.f, "02 : 05"},   {3.f, 1199.f, "19 : 59"},  {3.f, 9.f, "00 : 09"},
      {7.f, 300.f, "Life full"}, {8.f, 300.f, "Life full"},
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene();
    lives() = c.lives;
    slot(MyGameData::kSlotSecondsToNextLife) = c.seconds;
    scene->initAddLifeView();
    scene->updateAddLife(0.f);
    EXPECT_EQ(scene->addLifeTimeLabel->getString(), c.shown);
  }
}

TEST_F(ToolsTest, LifeTimerRunsWhileThePanelHoldsTheFrame) {
  PlayScene* scene = newScene();
  lives() = 2.f;
  slot(MyGameData::kSlotSecondsToNextLife) = 0.5f;
  scene->initAddLifeView();
  // Nothing but the panel's update runs here, so it has to drive the life timer itself. The 0.5 s
  // left run out within these frames and give one life.
  for (int i = 0; i < 40; ++i) scene->updateAddLife(kFrame);
  EXPECT_FLOAT_EQ(lives(), 3.f);
}

TEST_F(ToolsTest, RefillLandsEveryMissingLifeSavesAndHoldsInputUntilTheLastHeart) {
  PlayScene* scene = newScene();
  lives() = 0.f;
  diamonds() = 100.f;
  slot(MyGameData::kSlotLifeRecoveryLevel) = 1.f;
  scene->initAddLifeView();
  scene->fourId = 0;
  // The first update works out the price and whether it can be paid. Only then does the buy code 1
  // have something to act on in the next one.
  scene->updateAddLife(kFrame);
  scene->gamekey[1] = 1;
  scene->updateAddLife(kFrame);
  // The 70 diamonds for seven lives are taken at the press, before any heart has landed.
  EXPECT_FLOAT_EQ(diamonds(), 30.f);
  EXPECT_EQ(scene->gamekey[1], 786);
  scene->updateAddLife(kFrame);
  EXPECT_EQ(scene->gamekey[1], 787);

  // At 2.3 s hearts are still in flight, so lives stay below 7 and input stays held. The last one
  // lands within the next 0.2 s, and only then does gamekey go back to -1.
  stepActions(2.3f);
  EXPECT_LT(lives(), 7.f);
  EXPECT_EQ(scene->gamekey[1], 787);  // the close button cannot take flying hearts
  stepActions(0.2f);
  EXPECT_FLOAT_EQ(lives(), 7.f);
  EXPECT_FLOAT_EQ(slot(MyGameData::kSlotSecondsToNextLife), 1200.f);
  EXPECT_EQ(scene->gamekey[1], -1);
  EXPECT_EQ(timesPlayed("ps_lifefull"), 1);

  // Both values are wiped in memory before the reload, so the 7 and 30 read back can only come
  // from the save.
  lives() = 0.f;
  diamonds() = 0.f;
  MyGameData::readMyGameDataFile();
  EXPECT_FLOAT_EQ(lives(), 7.f);
  EXPECT_FLOAT_EQ(diamonds(), 30.f);
}

TEST_F(ToolsTest, ADamagedSavesCountsShowAndPriceAtTheNearestEnd) {
  // Saved values no whole number holds read as the hub's lives view reads
  // them, not through an undefined conversion.
  struct Case {
    float lives, seconds;
    int price;
    const char* countdown;
  };
  // Seven lives plus a debt of 1e12, times 10, is far past an int, so the price stops at INT_MAX.
  // The seconds of 3e9 stop there too: 2147483647 = 35791394 * 60 + 7. A count that is not a
  // number prices at 0.
  const Case cases[] = {
      {-1e12f, 100.f, INT_MAX, "01 : 40"},
      {std::nanf(""), 100.f, 0, nullptr},
      {3.f, 3e9f, 40, "35791394 : 07"},
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene();
    lives() = c.lives;
    slot(MyGameData::kSlotSecondsToNextLife) = c.seconds;
    diamonds() = 0.f;
    scene->initAddLifeView();
    scene->updateAddLife(0.f);
    EXPECT_EQ(scene->addLifePrice, c.price) << c.lives;
    EXPECT_EQ(scene->addLifePriceLabel->getString(), std::to_string(c.price)) << c.lives;
    // The case that is not a number gives no expected countdown, so only its price is checked.
    if (c.countdown != nullptr) {
      EXPECT_EQ(scene->addLifeTimeLabel->getString(), c.countdown) << c.lives;
    }
  }
}

TEST_F(ToolsTest, ARefillOfAHugeLifeDebtFliesAFullRefillsHeartsAndFreesInput) {
  PlayScene* scene = newScene();
  lives() = -1e12f;  // a damaged save, with diamonds for any price
  diamonds() = 1e30f;
  scene->initAddLifeView();
  scene->fourId = 0;
  scene->updateAddLife(kFrame);
  ASSERT_TRUE(scene->addLifeCanBuy);
  const std::size_t before = scene->addLifePanel->getChildrenCount();
  scene->gamekey[1] = 1;
  scene->updateAddLife(kFrame);
  // The debt is a million million lives, yet the panel may gain at most 7 children, the hearts of
  // a refill from 0. One heart per missing life would also stretch the input hold without end.
  EXPECT_LE(scene->addLifePanel->getChildrenCount(), before + 7);
  scene->updateAddLife(kFrame);
  ASSERT_EQ(scene->gamekey[1], 787);
  stepActions(2.6f);
  EXPECT_EQ(scene->gamekey[1], -1) << "input comes back once a full refill's hearts have landed";
}

TEST_F(ToolsTest, RefusedRefillAboveTheMaximumHoldsInputForNoTime) {
  PlayScene* scene = newScene();
  lives() = 10.f;  // a share raised them over 7
  diamonds() = 100.f;
  scene->initAddLifeView();
  scene->gamekey[1] = 1;
  scene->updateAddLife(kFrame);
  EXPECT_EQ(timesPlayed("touchfail"), 1);
  // Even a refused press goes through the 787 hold. With 10 lives against a maximum of 7 there are
  // no hearts to wait for, so a single frame of actions must end it.
  scene->updateAddLife(kFrame);
  ASSERT_EQ(scene->gamekey[1], 787);
  stepActions(kFrame);
  EXPECT_EQ(scene->gamekey[1], -1);
  EXPECT_FLOAT_EQ(lives(), 10.f);
  EXPECT_FLOAT_EQ(diamonds(), 100.f);
}

TEST_F(ToolsTest, ClosingReopensTheMenuThePanelCameFrom) {
  struct Case {
    const char* what;
    int origin;
    int menuAfter;
    int gamekeyAfter;
  };
  const Case cases[] = {
      {"pause menu: the next frame opens it", 1, -1, 777},
      {"lose screen: open again at once", 0, 2, -1},
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene();
    scene->addLifeOrigin = c.origin;
    scene->initAddLifeView();
    scene->fourId = 0;
    // A value other than 0 shows which way back was taken: the lose screen restarts its sequence
    // from 0, the pause menu leaves the 2 alone.
    scene->loseSequenceTime = 2.f;
    scene->gamekey[1] = 0;
    scene->updateAddLife(kFrame);
    EXPECT_EQ(scene->fourId, -1) << c.what;
    // The pointer is dropped at the press although the panel is still leaving. The menu behind it
    // returns only when that has finished, within 0.55 s.
    EXPECT_EQ(scene->addLifePanel, nullptr) << c.what;
    EXPECT_EQ(scene->gamekey[1], -1) << c.what;
    EXPECT_EQ(scene->secMenuKind, -1) << c.what;  // not before the panel has left
    stepActions(0.55f);
    EXPECT_EQ(scene->gamekey[1], c.gamekeyAfter) << c.what;
    EXPECT_EQ(scene->secMenuKind, c.menuAfter) << c.what;
    EXPECT_EQ(scene->loseBoard != nullptr, c.origin == 0) << c.what;
    EXPECT_FLOAT_EQ(scene->loseSequenceTime, c.origin == 0 ? 0.f : 2.f) << c.what;
  }
}

TEST_F(ToolsTest, ShareOutsideChineseOnlySaysItIsComing) {
  PlayScene* scene = newScene();
  scene->initAddLifeView();
  scene->gamekey[1] = 2;
  scene->updateAddLife(kFrame);
  EXPECT_FALSE(javaCalled("setWxShare"));
  EXPECT_EQ(scene->gamekey[1], -1);
}

TEST_F(ToolsTest, ChineseShareAsksTheJavaSideOncePerDay) {
  GameInfo::setDeviceLanguageForDesktop("zh-Hans");
  // Run again after the language change so that the game's info is set up with it. The clock is
  // then fixed, because the once a day rule compares today with a saved stamp.
  GameInfo::initGameInfo({640.f, 960.f});
  ASSERT_TRUE(engine::Clock::setFixed("2026-12-20 23:00:00"));
  PlayScene* scene = newScene();
  scene->initAddLifeView();
  scene->gamekey[1] = 2;
  scene->updateAddLife(kFrame);
  EXPECT_TRUE(javaCalled("setWxShare"));

  platform::JavaBridge::clearCalls();
  // Slots 40 to 45 hold the last share as year, month, day, hour, minute and second. This one lies
  // on the fixed clock's own day, so the second ask is refused.
  const float stamp[] = {2026, 12, 20, 22, 0, 0};  // an hour ago
  std::copy(std::begin(stamp), std::end(stamp), MyGameData::MyDate_otherData + 40);
  scene->gamekey[1] = 2;
  scene->updateAddLife(kFrame);
  EXPECT_FALSE(javaCalled("setWxShare"));
  EXPECT_EQ(timesPlayed("touchfail"), 1);
  EXPECT_TRUE(scene->addLifeShareButtonOff->isVisible());
  // The clock is shared by the whole test program, so the fixed time has to be taken back before
  // other tests run.
  engine::Clock::useSystem();
}
