// New pieces: how one is chosen and made, how a batch is placed and when the
// board is too full for one, the automatic refill, and the bonus a hit piece
// carries.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"
#include "state/WholeNumber.h"

float time_temp = 0.f;

namespace {

constexpr int kCandyZ = 10;
constexpr int kSegmentZ = 11;
constexpr int kJointZ = 12;
constexpr int kEffectZ = 200;

constexpr int kNoBonusLevel = 5;
constexpr int kMaxCoinCandies = 10;
constexpr int kMaxDiamondCandies = 2;
constexpr int kItemDropSlot = 52;
constexpr float kGiantScale = 1.6f;

constexpr int kFullLoad = 90;
constexpr int kObstacleLoadCap = 20;
constexpr int kLevel19Load = 5;
constexpr int kDefaultBatch = 5;
constexpr float kRowHeight = 1000.f;
constexpr float kBoardTop = 960.f;
constexpr int kLowBoard = 29;

constexpr std::array<float, 5> kBatchColumns = {320.f, 200.f, 440.f, 80.f, 560.f};

/// Levels whose batches start just above the highest piece.
constexpr std::array<int, 9> kCloseRowLevels = {92, 93, 94, 96, 124, 126, 137, 139, 148};

/// Objective index that closes each special kind 1..5 (mummy, frozen, ninja, giant, life).
constexpr std::array<int, 5> kKindObjective = {9, 7, 8, 6, 5};

int drawUpTo(int n) { return static_cast<int>(lrand48() % (n + 1)); }  // 0..n

bool isColourType(int type) { return type >= 0 && type <= CandyType::kLastColour; }

int obstacleLoad(int type) {
  if (type == CandyType::kElevator || type == CandyType::kRotatingBarrier) return 6;
  if (type >= CandyType::kFirstBarrier) return 3;
  return 0;
}

int highestPieceY(const PlayScene::CandyList& pieces) {
  int highest = 0;
  for (const MyCandy* piece : pieces) {
    highest = std::max(highest, static_cast<int>(piece->getPositionY()));
  }
  return highest;
}

/// Tool chance divisor by the item-drop upgrade level.
int toolDivisor(int upgrade) {
  switch (upgrade) {
    case 2:
      return 167;
    case 3:
      return 133;
    case 4:
      return 100;
    default:
      return 200;
  }
}

void showBonusEffect(PlayScene& scene, const MyCandy& candy, const char* particle,
                     const char* sound) {
  if (auto* effect = engine::ParticleSystemQuad::create(particle)) {
    effect->setPosition(candy.getPosition());
    effect->setScale(1.5f * GameInfo::get_minScale());
    effect->setAutoRemoveOnFinish(true);
    scene.addChild(effect, kEffectZ);
  }
  MySoundHander::playSound(sound, 1.f, false);
}

}  // namespace

// The weights act as consecutive slices of a running sum, and the first slice that reaches the
// draw wins. With weights 20, 30 and 50, a draw of 20 gives type 0, 21 gives type 1 and 51 gives
// type 2. If the weights add up to less than the draw, the result is -1, which createOneCandy
// turns into a random diamond.
int PlayScene::spawnTypeForDraw(const int* settings, int draw) {
  // In 64 bits: the weights come from the level file and their sums must not wrap round.
  long long lower = 0;
  long long sum = 0;
  for (int type = 0; type <= CandyType::kRock; ++type) {
    sum += settings[LevelSlot::colorWeight + type];
    const bool aboveLower = type == 0 || lower <= draw;
    if (aboveLower && draw <= sum) return type;
    lower = sum;
  }
  return -1;
}

// The thresholds are cumulative and a zero marks a kind that is switched off. With {5, 15, 0, 20,
// 0}, a draw of 12 gives kind 2, 16 skips the zero and gives kind 4, and 21 gives a plain piece.
int PlayScene::spawnKindForDraw(const int thresholds[5], int draw) {
  for (int kind = 1; kind <= 5; ++kind) {
    const int a = thresholds[kind - 1];
    if (a != 0 && a >= draw) return kind;
  }
  return CandyKind::kPlain;
}

// Both ends are included: from 3 to 5 with draw 10 has span 3, 10 % 3 is 1, and the result is 4. A
// span of zero, when to is one below from, must return early because the remainder would divide by
// zero.
int PlayScene::lifeHitsForDraw(int from, int to, long draw) {
  const long span = static_cast<long>(to) - from + 1;
  if (span == 0) return from;
  return whole_number::toInt(static_cast<double>(from + draw % span));
}

void PlayScene::spawnKindThresholds(int thresholds[5]) const {
  int onBoard[6] = {};
  for (const MyCandy* piece : boardCandies) {
    if (piece->specialKind >= 1 && piece->specialKind <= 5) ++onBoard[piece->specialKind];
  }
  bool closed[6] = {};
  for (int kind = 1; kind <= 5; ++kind) {
    const int objective = kKindObjective[static_cast<std::size_t>(kind - 1)];
    // Pieces still on the board count as progress, so a goal of 10 with 7 done and 3 on the board
    // already stops that kind. This applies in game mode 0 only, and a goal of zero never closes a
    // kind.
    closed[kind] = gameMode == 0 && taskTitle[objective] != 0 &&
                   taskTitleAt[objective] + onBoard[kind] >= taskTitle[objective];
  }
  const int* s = levelSettings;
  // In 64 bits and held at the int limits: the chances come from the level file.
  auto held = [](long long value) { return whole_number::toInt(static_cast<double>(value)); };
  int a[6] = {};
  a[1] = closed[1] ? 0 : s[LevelSlot::mummyChance];
  a[2] = closed[2] ? 0 : held(static_cast<long long>(s[LevelSlot::frozenChance]) + a[1]);
  // Each threshold looks back at most two places.
  for (int kind = 3; kind <= 5; ++kind) {
    // A closed kind holds zero, so the sum goes on from the one before it. With chances 5, 10 and
    // 5 and kind 2 closed, the thresholds start 5, 0, 10, and kind 3 keeps its own five draws, 6
    // to 10.
    const int back = a[kind - 1] != 0 ? a[kind - 1] : a[kind - 2];
    a[kind] = closed[kind]
                  ? 0
                  : held(static_cast<long long>(s[LevelSlot::mummyChance + kind - 1]) + back);
  }
  std::copy(a + 1, a + 6, thresholds);
}

void PlayScene::addCandyToBoard(MyCandy* candy, int z) {
  addChild(candy, z);
  // The segment and joint sprites become children of the scene, not of the piece, so that their z
  // orders place them above all pieces added at kCandyZ.
  if (candy->lineSegmentSprite != nullptr) addChild(candy->lineSegmentSprite, kSegmentZ);
  if (candy->lineJointSprite != nullptr) addChild(candy->lineJointSprite, kJointZ);
  boardCandies.pushBack(candy);
}

// Takes design units and scales them itself, so callers must pass unscaled coordinates. Special
// kinds are drawn for colour types alone; other types keep kSpawnerPlain and so fail every
// plainColour test below.
void PlayScene::createOneCandy(float x, float y) {
  int type = spawnTypeForDraw(levelSettings, 1 + drawUpTo(99));
  if (type < 0) type = CandyType::kFirstDiamond + drawUpTo(4);

  int kind = CandyKind::kSpawnerPlain;
  int hits = 0;
  float scale = -1.f;
  if (isColourType(type)) {
    int thresholds[5];
    spawnKindThresholds(thresholds);
    kind = spawnKindForDraw(thresholds, 1 + drawUpTo(99));
    if (kind == CandyKind::kLife) {
      hits = lifeHitsForDraw(levelSettings[LevelSlot::lifeHitsFrom],
                             levelSettings[LevelSlot::lifeHitsTo], lrand48());
    }
    if (kind == CandyKind::kGiant) scale = kGiantScale;
  }

  const engine::Vec2 at{x * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
  MyCandy* candy = MyCandy::create(type, kind, candySkin, at, scale, hits, false, nullptr, nullptr,
                                   lowGravityFlag);
  // Leaving here, before any counter changes, means a failed creation uses up no coin, diamond or
  // bomb allowance.
  if (candy == nullptr) return;

  const bool plainColour = isColourType(type) && kind == CandyKind::kPlain;
  if (plainColour && levelId() != kNoBonusLevel) {
    // The first draw picks a side, 0 to 50 for coins and 51 to 100 for diamonds, and the second
    // decides: 1 in 101 for a coin, 1 in 301 for a diamond. A side that has reached its cap yields
    // nothing; its share does not pass to the other.
    const int b = drawUpTo(100);
    if (b <= 50 && coinCandiesMade < kMaxCoinCandies) {
      if (drawUpTo(100) == 1) {
        candy->setMoneyIndex(1);
        ++coinCandiesMade;
      }
    } else if (b > 50 && diamondCandiesMade < kMaxDiamondCandies) {
      if (drawUpTo(300) == 1) {
        candy->setMoneyIndex(2);
        ++diamondCandiesMade;
      }
    }
  }
  // Must be read after the bonus draw above, since a piece that has just received a coin or
  // diamond may take neither a bomb nor a tool.
  const bool noBonus = candy->moneyIndex == -1;
  if (pendingStartBombs != 0 && plainColour && noBonus) {
    --pendingStartBombs;
    candy->addBom(0);
  }
  if (shakeBombsLeft > 0 && shakeWindowOpen && plainColour && !candy->hasBom && noBonus) {
    candy->addBom(0);
    --shakeBombsLeft;
  }
  addCandyToBoard(candy, kCandyZ);

  if (gameMode != 0 && plainColour && noBonus) {
    const int upgrade = whole_number::toInt(MyGameData::MyDate_otherData[kItemDropSlot]);
    // Six of the possible values win, one for each pool index 0 to 5. With divisor 200 the draw
    // runs from 0 to 1200, so the chance of any tool is 6 in 1201, about 1 in 200.
    const int t = drawUpTo(6 * toolDivisor(upgrade));
    if (t >= 1 && t <= 6) candy->addPool(t - 1);
  }
}

int PlayScene::boardLoad() const {
  int obstacles = 0;
  int idle = 0;
  for (const MyCandy* piece : boardCandies) {
    obstacles += obstacleLoad(piece->candyType);
    if (piece->candyType <= CandyType::kLastDiamond && piece->state == PieceState::kIdle) ++idle;
  }
  // Two elevators and four barriers weigh 24 but count as 20, so obstacles alone can never reach
  // kFullLoad and stop the refill. Level 19 replaces the figure with 5, even when no obstacle is
  // present.
  obstacles = std::min(obstacles, kObstacleLoadCap);
  if (levelId() == 19) obstacles = kLevel19Load;
  return obstacles + idle;
}

void PlayScene::createCandyAuto() {
  // The load is tested once per batch, not per piece, so a board at 89 still receives the whole
  // batch.
  if (boardLoad() >= kFullLoad) return;
  // A reference, so the default is written back into the level settings and later batches read it
  // from there.
  int& batch = levelSettings[LevelSlot::dropBatchSize];
  if (batch == 0) batch = kDefaultBatch;

  const float ys = GameInfo::get_yScale();
  const int highest = highestPieceY(boardCandies);
  float row = kRowHeight;
  if (static_cast<float>(highest) > kBoardTop * ys) {
    const bool close = std::find(kCloseRowLevels.begin(), kCloseRowLevels.end(), levelId()) !=
                       kCloseRowLevels.end();
    // Piece positions are in screen units while rows are in design units, hence the division. At
    // scale 1 a highest piece at 1100 starts the batch at 1450, or at 1200 on the close-row
    // levels.
    row = static_cast<float>(highest) / ys + (close ? 100.f : 350.f);
  }
  // The size comes from the level file: one batch never makes more pieces
  // than the load at which no batch drops at all.
  const int pieces = std::min(batch, kFullLoad);
  for (int j = 0; j < pieces; ++j) {
    createOneCandy(kBatchColumns[static_cast<std::size_t>(j % 5)], row);
    // After five pieces the columns start over, so the row is measured again with the new pieces
    // included. A top at 1000 puts the next five at 1100, clear of the row just made.
    if (j % 5 == 4) {
      const float top = static_cast<float>(highestPieceY(boardCandies)) / ys;
      row = top > kBoardTop ? top + 100.f : kRowHeight;
    }
  }
}

void PlayScene::myDropRun(float dt) {
  // Neither timer advances while this holds, so a hint on screen freezes the refill instead of
  // letting time build up.
  if (daibiyige || gameGuideId != -1) return;
  if (boardCandies.size() <= kLowBoard) {
    time_temp += dt;
    // The limit is zero, so a board of kLowBoard pieces or fewer is refilled on the call itself,
    // without waiting. dropTimer is left as it is and resumes once the board is fuller.
    if (time_temp >= 0.f) {
      time_temp = 0.f;
      createCandyAuto();
    }
    return;
  }
  if (dropInterval() == 0) return;
  dropTimer += dt;
  // The interval is in milliseconds and dt in seconds: 2500 means a batch every 2.5 s. An interval
  // of zero has already turned timed drops off above.
  if (dropTimer >= static_cast<float>(dropInterval()) / 1000.f) {
    dropTimer = 0.f;
    createCandyAuto();
  }
}

void PlayScene::handleMoneyFly(MyCandy* candy) {
  // moneyCredited makes the payout happen once, however often the same piece is reported. A piece
  // with no bonus passes through unmarked.
  if (candy == nullptr || candy->moneyCredited) return;
  if (candy->moneyIndex == 1) {
    showBonusEffect(*this, *candy, "money_diao1.plist", "sound/mp_coindrop.mp3");
    levelCoinPickups += 10;
    candy->moneyCredited = true;
  } else if (candy->moneyIndex == 2) {
    showBonusEffect(*this, *candy, "money_diao2.plist", "sound/mp_gemdrop.mp3");
    levelDiamondPickups += 1;
    candy->moneyCredited = true;
  }
}
