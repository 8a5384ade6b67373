// The win settlement: a won level becomes saved progress. The bonus for what
// is left, coins, stars and the next level's unlock, the first three-star
// life, experience with at most one player level-up, the records of the last
// four levels and of the endless modes, and the pickups after the save. The
// result screen calls the steps in their order while it builds itself.

#include <algorithm>
#include <array>

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"
#include "state/WholeNumber.h"

namespace {

constexpr int kChapterLevels = 0;
constexpr int kTactics = 1;
constexpr int kSurvival = 2;
constexpr int kLastLevel = 159;

namespace Slot {
constexpr int coins = 0;
constexpr int diamonds = 1;
constexpr int experience = 3;
constexpr int playerLevel = 4;
constexpr int lives = 6;
constexpr int tacticsBest = 19;
constexpr int survivalBest = 20;
constexpr int firstTimedLevelSlot = 23;  // seconds used on levels 155..158
}  // namespace Slot

constexpr int kFirstTimedLevel = 155;
constexpr int kLastTimedLevel = 158;
constexpr int kMaxCoinPickups = 10;
constexpr int kMaxDiamondPickups = 2;
constexpr int kBaseCoinCap = 1000;

struct LevelReward {
  int playerLevel;
  int rewardId;
};
// Tested in this order; level 13 gives the last reward.
constexpr std::array<LevelReward, 14> kLevelRewards = {{{2, 1},
                                                        {6, 2},
                                                        {8, 3},
                                                        {10, 4},
                                                        {12, 5},
                                                        {14, 6},
                                                        {16, 7},
                                                        {18, 8},
                                                        {20, 9},
                                                        {22, 10},
                                                        {24, 11},
                                                        {26, 12},
                                                        {30, 13},
                                                        {13, 14}}};

}  // namespace

int PlayScene::winBonus(int mode, int timeLimit, float timeUsed, int moveLimit, int movesMade) {
  if (mode != kChapterLevels) return 0;
  // The limits come from the level file: the bonus of an absurd one stops at
  // the largest whole number instead of wrapping round to a negative score.
  if (timeLimit > 0) {
    const int left = whole_number::toInt(static_cast<float>(timeLimit) - timeUsed);
    return left > 0 ? whole_number::toInt(100.0 * left) : 0;
  }
  const long long movesLeft = static_cast<long long>(moveLimit) - movesMade;
  if (moveLimit > 0 && movesLeft > 0) return whole_number::toInt(1000.0 * movesLeft);
  return 0;
}

int PlayScene::coinsForScore(int mode, int score, float playerLevel) {
  if (mode != kChapterLevels) return score / 500;
  const int base = std::min(score / 100, kBaseCoinCap);
  // The player level comes from the save: a damaged one may be NaN or too
  // large for the bonus to be a whole number, so both parts saturate.
  const int levelBonus =
      whole_number::toInt((playerLevel / 100.f) * static_cast<float>(score) / 100.f);
  return whole_number::toInt(static_cast<double>(base) + static_cast<double>(levelBonus));
}

int PlayScene::starsForScore(int score, const int thresholds[3]) {
  if (score >= thresholds[2]) return 3;
  if (score >= thresholds[1]) return 2;
  if (score >= thresholds[0]) return 1;
  return 0;
}

int PlayScene::levelUpRewardFor(int newPlayerLevel) {
  for (const LevelReward& row : kLevelRewards) {
    if (row.playerLevel == newPlayerLevel) return row.rewardId;
  }
  return 0;
}

float PlayScene::countUpTarget() const {
  if (gameMode == kTactics) return static_cast<float>(winMoves);
  if (gameMode == kSurvival) return taskTime;
  return static_cast<float>(winScore());
}

void PlayScene::settleWinFigures() {
  float* saved = MyGameData::MyDate_otherData;
  const int level = levelId();
  winCandies = taskTitleAt[2];
  winMoves = taskStepNumber;
  winBestCombo = bestCombo;
  secWinNumber_3 = winBonus(gameMode, taskTitle[0], taskTime, taskTitle[1], taskStepNumber);
  taskTitleAt[3] = whole_number::toInt(static_cast<double>(taskTitleAt[3]) + secWinNumber_3);
  const int score = winScore();
  secWinNumber_5 = 0.f;
  secWinNumber_4 = coinsForScore(gameMode, score, saved[Slot::playerLevel]);

  if (gameMode == kChapterLevels && level >= 0 && level <= kLastLevel) {
    isTouch_kuaisujiesuan = true;
    const int thresholds[3] = {starScore(0), starScore(1), starScore(2)};
    winStars = starsForScore(score, thresholds);
    int& recorded = MyGameData::MyDate_levelLock[level];
    if (recorded <= winStars) {
      if (recorded != 3 && winStars == 3) {
        MyGameData::writeMyGameDataFile();
        // A life up to the maximum; lives a share raised above it stay.
        float& lives = saved[Slot::lives];
        const float cap = static_cast<float>(MyGameData::maxLives());
        if (lives < cap) lives = std::min(lives + 1.f, cap);
      }
      recorded = winStars;
      if (level + 1 <= kLastLevel && MyGameData::MyDate_levelLock[level + 1] == -1) {
        MyGameData::MyDate_levelLock[level + 1] = 0;
      }
    }
    winStars = 0;
  }

  saved[Slot::coins] += static_cast<float>(secWinNumber_4);
  saved[Slot::experience] += static_cast<float>(score) * 0.01f;

  const float need = (saved[Slot::playerLevel] - 1.f) * 120.f + 300.f;
  if (saved[Slot::experience] >= need) {
    saved[Slot::experience] -= need;
    saved[Slot::playerLevel] += 1.f;
    levelUpRewardId = levelUpRewardFor(whole_number::toInt(saved[Slot::playerLevel]));
    initFiveView();
    MySoundHander::playSound("sound/secrect.mp3", 1.f, false);
    slideLevelUpPanels(670.f, [this] {
      levelUpNoticeStep = 1;
      gamekey[0] = gamekey[1] = -1;
    });
  }

  if (gameMode == kChapterLevels && level >= kFirstTimedLevel && level <= kLastTimedLevel) {
    saved[Slot::firstTimedLevelSlot + level - kFirstTimedLevel] = taskTime;
  }
}

void PlayScene::settleEndlessBests() {
  float* saved = MyGameData::MyDate_otherData;
  if (gameMode == kTactics && static_cast<float>(winMoves) > saved[Slot::tacticsBest]) {
    saved[Slot::tacticsBest] = static_cast<float>(winMoves);
  }
  if (gameMode == kSurvival) {
    const int seconds = static_cast<int>(taskTime);
    if (static_cast<float>(seconds) > saved[Slot::survivalBest]) {
      saved[Slot::survivalBest] = static_cast<float>(seconds);
    }
  }
}

void PlayScene::creditPickups() {
  float* saved = MyGameData::MyDate_otherData;
  winDiamondsCredited = 0;
  winCoinsCredited = 0;
  if (levelDiamondPickups > 0) {
    levelDiamondPickups = std::min(levelDiamondPickups, kMaxDiamondPickups);
    winDiamondsCredited = levelDiamondPickups;
    saved[Slot::diamonds] += static_cast<float>(levelDiamondPickups);
  }
  if (levelCoinPickups > 0) {
    levelCoinPickups = std::min(levelCoinPickups, kMaxCoinPickups);
    winCoinsCredited = levelCoinPickups;
    saved[Slot::coins] += static_cast<float>(levelCoinPickups);
  }
}
