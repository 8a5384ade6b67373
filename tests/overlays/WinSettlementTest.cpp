// The win settlement: the arithmetic of the bonus, coins, stars and rewards,
// and what a won level writes into the saved game.

#include <climits>
#include <limits>

#include "OverlaysFixture.h"
#include "engine/render/Label.h"

namespace {

struct BonusCase {
  int mode, timeLimit;
  float timeUsed;
  int moveLimit, movesMade, bonus;
};

struct CoinCase {
  int mode, score;
  float playerLevel;
  int coins;
};

}  // namespace

TEST(WinArithmetic, BonusForWhatIsLeft) {
  const BonusCase cases[] = {
      {0, 100, 87.3f, 0, 0, 1200},  // 12.7 s left
      {0, 100, 99.1f, 0, 0, 0},     // 0.9 s left
      {0, 0, 40.f, 30, 25, 5000},   // 5 moves left
      {0, 0, 40.f, 30, 30, 0},      // no move left
      {0, 100, 99.5f, 30, 10, 0},   // both limits: only the time counts
      {1, 100, 20.f, 30, 10, 0},    // tactics
      {2, 100, 20.f, 30, 10, 0},    // survival
      // Limits of a damaged level file: the bonus stops at the largest score.
      {0, 30000000, 0.f, 0, 0, INT_MAX},
      {0, INT_MAX, 0.f, 0, 0, INT_MAX},
      {0, 0, 0.f, 3000000, 0, INT_MAX},
  };
  for (const BonusCase& c : cases) {
    EXPECT_EQ(PlayScene::winBonus(c.mode, c.timeLimit, c.timeUsed, c.moveLimit, c.movesMade),
              c.bonus)
        << "mode " << c.mode << " time " << c.timeLimit << "-" << c.timeUsed << " moves "
        << c.moveLimit << "-" << c.movesMade;
  }
}

TEST(WinArithmetic, CoinsWonByTheScore) {
  const CoinCase cases[] = {
      {0, 123456, 10.f, 1123},  // the base is capped at 1000, the level bonus is not
      {0, 999, 1.f, 9},
      {0, 999, 50.f, 13},
      {1, 10000, 10.f, 20},  // endless: S / 500, no level bonus
      {2, 999, 30.f, 1},
      // A damaged save's player level: the bonus saturates, NaN gives none.
      {0, 100000, 1e9f, INT_MAX},
      {0, 100000, std::numeric_limits<float>::quiet_NaN(), 1000},
      {0, 100000, std::numeric_limits<float>::infinity(), INT_MAX},
  };
  for (const CoinCase& c : cases) {
    EXPECT_EQ(PlayScene::coinsForScore(c.mode, c.score, c.playerLevel), c.coins)
        << "mode " << c.mode << " score " << c.score;
  }
}

TEST(WinArithmetic, StarsAndLevelRewards) {
  const int thresholds[3] = {1000, 2000, 3000};
  EXPECT_EQ(PlayScene::starsForScore(999, thresholds), 0);
  EXPECT_EQ(PlayScene::starsForScore(1000, thresholds), 1);
  EXPECT_EQ(PlayScene::starsForScore(2999, thresholds), 2);
  EXPECT_EQ(PlayScene::starsForScore(3000, thresholds), 3);
  const int rewards[][2] = {{2, 1}, {3, 0}, {6, 2}, {12, 5}, {13, 14}, {26, 12}, {28, 0}, {30, 13}};
  for (const auto& [level, reward] : rewards) {
    EXPECT_EQ(PlayScene::levelUpRewardFor(level), reward) << "level " << level;
  }
}

class WinSettlementTest : public OverlaysTest {
 protected:
  /// Level `id` won with score `score` (thresholds 1000/2000/3000), then settled.
  void win(int id, int score) {
    sceneNumber = id / 20;
    levelNumber = id % 20;
    scene_->levelSettings[LevelSlot::starScore] = 1000;
    scene_->levelSettings[LevelSlot::starScore + 1] = 2000;
    scene_->levelSettings[LevelSlot::starScore + 2] = 3000;
    scene_->taskTitleAt[3] = score;
    scene_->levelWon = true;
    scene_->secMenuKind = 1;
    scene_->secInit();
  }

  static float& saved(int slot) { return MyGameData::MyDate_otherData[slot]; }
};

TEST_F(WinSettlementTest, AFirstThreeStarWinRecordsTheStarsUnlocksTheNextLevelAndAddsALife) {
  saved(6) = 4.f;
  MyGameData::MyDate_levelLock[3] = 0;
  MyGameData::MyDate_levelLock[4] = -1;
  win(3, 3000);
  EXPECT_EQ(MyGameData::MyDate_levelLock[3], 3);
  EXPECT_EQ(MyGameData::MyDate_levelLock[4], 0);
  EXPECT_FLOAT_EQ(saved(6), 5.f);
  EXPECT_EQ(scene_->winStars, 0);  // the count-up shows the stars from here
  EXPECT_TRUE(scene_->isTouch_kuaisujiesuan);
}

TEST_F(WinSettlementTest, TheThreeStarLifeNeverLowersLivesAboveTheMaximum) {
  for (const float lives : {7.f, 9.f}) {
    MyGameData::MyDate_levelLock[3] = 0;
    saved(6) = lives;
    win(3, 5000);
    EXPECT_FLOAT_EQ(saved(6), lives) << "lives " << lives;
  }
}

TEST_F(WinSettlementTest, AWeakerReplayKeepsTheStarsAndStillCreditsCoinsAndExperience) {
  MyGameData::MyDate_levelLock[3] = 2;
  saved(0) = 100.f;
  saved(3) = 0.f;
  saved(4) = 1.f;
  win(3, 1500);
  EXPECT_EQ(MyGameData::MyDate_levelLock[3], 2);
  EXPECT_FLOAT_EQ(saved(0), 100.f + 15.f);
  EXPECT_FLOAT_EQ(saved(3), 15.f);
}

TEST_F(WinSettlementTest, WinningTheLastLevelUnlocksNothingBeyondIt) {
  MyGameData::MyDate_levelLock[159] = 0;
  win(159, 500);
  EXPECT_EQ(MyGameData::MyDate_levelLock[159], 0);  // below one star: 0 stars, still won
}

TEST_F(WinSettlementTest, ExperienceRaisesAtMostOneLevelAndOpensTheLevelUpView) {
  saved(4) = 1.f;
  saved(3) = 250.f;
  win(3, 20000);
  EXPECT_FLOAT_EQ(saved(4), 2.f);
  EXPECT_FLOAT_EQ(saved(3), 150.f);
  EXPECT_EQ(scene_->levelUpRewardId, 1);
  EXPECT_NE(scene_->levelUpPanels[0], nullptr);

  saved(3) = 5000.f;  // enough for many levels
  scene_->levelUpRewardId = -1;
  win(4, 100);
  EXPECT_FLOAT_EQ(saved(4), 3.f);
}

TEST_F(WinSettlementTest, PickupsAreCutAndCreditedAfterTheSave) {
  saved(0) = 0.f;
  saved(1) = 0.f;
  scene_->levelDiamondPickups = 3;
  scene_->levelCoinPickups = 50;
  win(3, 0);
  EXPECT_FLOAT_EQ(saved(1), 2.f);
  EXPECT_FLOAT_EQ(saved(0), 10.f);
  // The file was written before the pickups: it still has none.
  MyGameData::reSetData();
  MyGameData::readMyGameDataFile();
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[1], 0.f);
}

TEST_F(WinSettlementTest, AnAbsurdMoveLimitsBonusKeepsTheScoreAtTheLargestWholeNumber) {
  scene_->taskTitle[0] = 0;
  scene_->taskTitle[1] = 3000000;
  scene_->taskStepNumber = 10;
  win(3, 2500);
  EXPECT_EQ(scene_->winScore(), INT_MAX);
  EXPECT_EQ(MyGameData::MyDate_levelLock[3], 3);
  EXPECT_GT(scene_->secWinNumber_4, 0);
  // The count-up ends on the same largest score and records it.
  scene_->runResultScreen(1.f);
  scene_->gamekey[1] = 20000;
  scene_->runResultScreen(1.f / 60.f);
  EXPECT_EQ(MyGameData::MyDate_levelScore[3], INT_MAX);
}

TEST_F(WinSettlementTest, TheLastLevelsRecordTheirTime) {
  scene_->taskTime = 321.5f;
  win(156, 5000);
  EXPECT_FLOAT_EQ(saved(24), 321.5f);
}

TEST_F(WinSettlementTest, EndlessModesKeepTheirBests) {
  saved(20) = 100.f;
  scene_->gameMode = 2;
  scene_->taskTime = 125.9f;
  win(-1, 0);
  EXPECT_FLOAT_EQ(saved(20), 125.f);
  EXPECT_EQ(scene_->secWinNumber_3, 0);

  saved(19) = 10.f;
  scene_->gameMode = 1;
  scene_->taskStepNumber = 40;
  win(-1, 0);
  EXPECT_FLOAT_EQ(saved(19), 40.f);
}

TEST_F(WinSettlementTest, TheCountUpRaisesTheRecordToTheScoreAndATapFinishesIt) {
  MyGameData::MyDate_levelScore[3] = 400;
  win(3, 2500);
  scene_->runResultScreen(1.f);  // the count starts at 1 s
  EXPECT_FLOAT_EQ(scene_->secWinNumber_5, 48.f);
  EXPECT_EQ(MyGameData::MyDate_levelScore[3], 400);
  scene_->gamekey[1] = 20000;
  scene_->runResultScreen(1.f / 60.f);
  EXPECT_FLOAT_EQ(scene_->secWinNumber_5, 2500.f);
  EXPECT_EQ(scene_->winStars, 2);  // every star that S reaches, at once
  EXPECT_EQ(MyGameData::MyDate_levelScore[3], 2500);
  EXPECT_FALSE(scene_->isTouch_kuaisujiesuan);
  EXPECT_EQ(scene_->gamekey[1], -1);
}

TEST_F(WinSettlementTest, ACountUpTapLandingAfterTheCountHasEndedDoesNotHoldLaterTaps) {
  win(3, 100);
  scene_->runResultScreen(1.f);
  for (int frame = 0; frame < 10 && scene_->isTouch_kuaisujiesuan; ++frame) {
    scene_->runResultScreen(1.f / 60.f);
  }
  ASSERT_FALSE(scene_->isTouch_kuaisujiesuan);  // counted to the end by itself
  scene_->gamekey[1] = 20000;                   // the touch-up of a tap begun while counting
  scene_->runResultScreen(1.f / 60.f);
  EXPECT_EQ(scene_->gamekey[1], -1);
}

namespace {

/// Whether a label on the board reads `text`.
bool boardHasText(const engine::Node& board, const std::string& text) {
  for (const engine::Node* child : board.getChildren()) {
    const auto* label = dynamic_cast<const engine::Label*>(child);
    if (label != nullptr && label->getString() == text) return true;
  }
  return false;
}

}  // namespace

TEST_F(WinSettlementTest, ADamagedSavesEndlessBestReadsAsTheLargestWholeNumber) {
  struct Case {
    int mode, slot;
    const char* line;
  };
  const Case cases[] = {{1, 19, "Highest score ：2147483647  step"},
                        {2, 20, "Highest score ：2147483647  Seconds"}};
  for (const Case& c : cases) {
    saved(c.slot) = 1e30f;
    scene_->gameMode = c.mode;
    win(-1, 0);
    ASSERT_NE(scene_->winBoard, nullptr);
    EXPECT_TRUE(boardHasText(*scene_->winBoard, c.line)) << c.line;
  }
}

TEST_F(WinSettlementTest, ADamagedSavesPlayerLevelRaisesAPlainLevelUp) {
  // Beyond any whole number: read as the largest one (the sanitizer run
  // catches a plain conversion), which has no reward of its own.
  saved(4) = 3e9f;
  saved(3) = std::numeric_limits<float>::infinity();
  win(3, 100);
  EXPECT_EQ(scene_->levelUpRewardId, 0);
  EXPECT_NE(scene_->levelUpPanels[0], nullptr);
}
