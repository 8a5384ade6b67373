// The two endless modes: no level files and no objectives; the settings climb
// a ladder of bands by the moves made, so colours, rocks, special candies and
// batch sizes grow as the game goes on.

#include <algorithm>

#include "play/PlayScene.h"
#include "state/MyGameData.h"

namespace {

constexpr int kSkinSlot = 17;
constexpr int kTacticsMode = 1;

// One band of the ladder: weights and chances in percent, batch in candies.
struct Band {
  // The rock weight stands beside the colour weights: in band 4, 39 + 30 + 30 for the colours and
  // 1 for the rock make 100.
  int colour[5];
  int rock, mummy, frozen, ninja, giant, life;
  int batch;
};

// Band 1 is 0..10 moves, band k 10(k - 1) + 1 .. 10k moves, the last one every count above 300.
constexpr Band kBands[] = {
    {{50, 50, 0, 0, 0}, 0, 1, 0, 0, 1, 0, 5},     {{40, 30, 30, 0, 0}, 0, 1, 0, 0, 1, 0, 6},
    {{38, 32, 30, 0, 0}, 0, 1, 1, 1, 1, 0, 6},    {{39, 30, 30, 0, 0}, 1, 1, 1, 1, 1, 1, 6},
    {{22, 22, 30, 25, 0}, 1, 2, 1, 1, 2, 1, 6},   {{23, 23, 30, 24, 0}, 0, 0, 0, 0, 0, 0, 7},
    {{23, 23, 30, 23, 0}, 1, 0, 0, 0, 1, 0, 7},   {{21, 21, 21, 21, 16}, 0, 1, 1, 1, 1, 0, 7},
    {{19, 20, 20, 20, 20}, 1, 1, 1, 1, 1, 1, 7},  {{20, 20, 20, 20, 20}, 0, 3, 1, 1, 2, 1, 7},
    {{19, 20, 20, 20, 20}, 1, 0, 0, 0, 0, 0, 8},  {{19, 20, 20, 20, 20}, 1, 1, 0, 0, 0, 0, 8},
    {{20, 20, 20, 20, 20}, 0, 1, 1, 0, 1, 1, 8},  {{19, 20, 20, 20, 20}, 1, 1, 1, 1, 1, 1, 8},
    {{20, 20, 20, 20, 20}, 0, 2, 2, 1, 2, 1, 8},  {{20, 20, 20, 20, 20}, 0, 0, 0, 0, 0, 0, 9},
    {{20, 20, 20, 20, 20}, 0, 0, 0, 0, 1, 1, 8},  {{19, 20, 20, 20, 20}, 1, 0, 1, 0, 1, 1, 8},
    {{20, 20, 20, 20, 20}, 0, 1, 1, 1, 1, 2, 8},  {{20, 20, 19, 20, 20}, 1, 1, 1, 3, 1, 1, 8},
    {{20, 20, 19, 20, 20}, 1, 0, 0, 0, 0, 0, 9},  {{20, 20, 20, 20, 20}, 0, 0, 0, 0, 1, 1, 9},
    {{20, 20, 19, 20, 20}, 1, 1, 0, 0, 1, 1, 9},  {{20, 20, 19, 20, 20}, 1, 1, 1, 1, 1, 1, 9},
    {{20, 20, 20, 20, 20}, 0, 0, 0, 0, 0, 0, 10}, {{20, 20, 19, 20, 20}, 1, 0, 0, 0, 0, 1, 10},
    {{20, 20, 20, 20, 20}, 0, 0, 1, 1, 1, 1, 10}, {{20, 20, 19, 20, 20}, 1, 1, 1, 1, 1, 1, 10},
    {{20, 20, 20, 20, 20}, 0, 0, 0, 0, 0, 0, 11}, {{20, 20, 20, 20, 20}, 1, 0, 0, 0, 0, 1, 11},
    {{20, 20, 19, 20, 20}, 1, 1, 1, 1, 1, 1, 11},
};
// Taken from the table, so an added row lengthens the ladder and becomes the new open-ended last
// band.
constexpr int kBandCount = static_cast<int>(sizeof kBands / sizeof kBands[0]);
constexpr int kMovesPerBand = 10;

// Slots every band shares.
constexpr int kLifeHitsFrom = 9;
constexpr int kLifeHitsTo = 5;
constexpr int kUnusedSlotValue = 200000;
constexpr int kStarScore = 500000;
constexpr int kInitialCandies = 20;
constexpr int kClosedFloor = 1;

// Survival refills: 3000 ms, 100 ms quicker every 20 moves, 1 ms past the ladder.
constexpr int kSurvivalFirstInterval = 3000;
constexpr int kSurvivalStep = 100;
constexpr int kMovesPerStep = 20;
constexpr int kSurvivalTopInterval = 1;

// Subtracting 1 keeps each round number in the lower band: 10 moves give index 0, 11 and 20 give
// 1, 21 gives 2. From 301 moves on, the result stays at 30, the last row.
int bandIndex(int moves) {
  if (moves <= kMovesPerBand) return 0;
  return std::min((moves - 1) / kMovesPerBand, kBandCount - 1);
}

// Integer division makes the interval fall in steps: 45 moves give 3000 - 100 * 2 = 2800. The
// steps come at 20, 40 and so on, one move before a band changes. At 300 moves the interval is
// still 1500; at 301 the last band drops it to 1.
int dropIntervalFor(int gameMode, int moves, int band) {
  if (gameMode == kTacticsMode) return 0;
  if (band == kBandCount - 1) return kSurvivalTopInterval;
  return kSurvivalFirstInterval - kSurvivalStep * (moves / kMovesPerStep);
}

}  // namespace

// Puts the scene into its endless-mode starting state. The real settings come from runDataChange1,
// which has to run before the slots hold usable values.
void PlayScene::initDataMode1() {
  candySkin = MyCandy::skinForSaved(MyGameData::MyDate_otherData[kSkinSlot]);
  waterLevelFlag = false;
  lowGravityFlag = false;
  // With every target at 0, createTask finds no kind to make a card or progress label for; its
  // extra objectives apply only to game mode 0.
  for (int kind = 0; kind < kObjectiveKinds; ++kind) taskTitle[kind] = taskTitleAt[kind] = 0;
  // Marks every slot as unset, so no value of an earlier game remains in slots that runDataChange1
  // does not write.
  for (int& value : levelSettings) value = -1;
  closedBottom = true;
  initEngine();
}

// Rewrites the settings from the move count alone, so repeating it at the same count changes
// nothing. A negative count leaves the settings as they are.
void PlayScene::runDataChange1() {
  const int moves = taskStepNumber;
  if (moves < 0) return;
  const int index = bandIndex(moves);
  const Band& band = kBands[index];
  int* s = levelSettings;
  // The five colour weights lie in consecutive slots, in the order of the table's columns.
  for (int colour = 0; colour < 5; ++colour)
    s[LevelSlot::colorWeight + colour] = band.colour[colour];
  s[LevelSlot::rockWeight] = band.rock;
  s[LevelSlot::mummyChance] = band.mummy;
  s[LevelSlot::frozenChance] = band.frozen;
  s[LevelSlot::ninjaChance] = band.ninja;
  s[LevelSlot::giantChance] = band.giant;
  s[LevelSlot::lifeChance] = band.life;
  s[LevelSlot::lifeHitsFrom] = kLifeHitsFrom;
  s[LevelSlot::lifeHitsTo] = kLifeHitsTo;
  s[13] = kUnusedSlotValue;
  // Zero counts here, because these modes have no level file to supply fixed candies or obstacles.
  s[LevelSlot::fixedCandyCount] = 0;
  s[LevelSlot::obstacleCount] = 0;
  // Depends on the mode as well as the moves: tactics mode gets 0 whatever the band.
  s[LevelSlot::dropInterval] = dropIntervalFor(gameMode, moves, index);
  s[LevelSlot::dropBatchSize] = band.batch;
  // All three star slots get the same score, so no band changes them.
  for (int star = 0; star < 3; ++star) s[LevelSlot::starScore + star] = kStarScore;
  s[LevelSlot::initialCandyCount] = kInitialCandies;
  s[LevelSlot::bottomFlag] = kClosedFloor;
}
