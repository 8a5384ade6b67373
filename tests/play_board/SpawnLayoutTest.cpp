// New pieces (type, kind and life draws), the board load and batch heights,
// the refill, the hand-placed layouts and the elevator, and the state
// machine's own steps.

#include <climits>

#include "BoardFixture.h"

namespace {

// Checks how new pieces are drawn, dropped in batches and laid out from level data, and how a
// piece steps through its states. The draw tests hand a fixed number to the scene's static
// functions, so chance plays no part. The board and layout tests fill levelSettings, and for
// layouts the global candydata and candystar fields, before the scene creates pieces; they then
// read boardCandies, where new pieces follow the old ones. The last tests set states or links by
// hand and look at the result.
TEST(SpawnDraws, TypeByRunningSumsOfTheWeights) {
  int settings[LevelSlot::kCount];
  std::fill(std::begin(settings), std::end(settings), -1);
  // The running sums are 20, 40, 60, 80, 90 and 95, and a draw takes the first one that is not
  // below it: 41 passes 40 and gives 2, 95 still gives 5, and 96 is beyond them all and gives -1.
  const int weights[] = {20, 20, 20, 20, 10, 5};
  std::copy(std::begin(weights), std::end(weights), settings);
  const std::pair<int, int> draws[] = {{1, 0},  {20, 0},  {21, 1},  {40, 1}, {41, 2},
                                       {61, 3}, {80, 3},  {81, 4},  {90, 4}, {91, 5},
                                       {95, 5}, {96, -1}, {100, -1}};
  for (const auto& [draw, type] : draws) {
    EXPECT_EQ(PlayScene::spawnTypeForDraw(settings, draw), type) << draw;
  }
  std::fill(settings, settings + 6, -1);  // no candydata file: every piece a diamond candy
  for (int draw : {1, 50, 100}) EXPECT_EQ(PlayScene::spawnTypeForDraw(settings, draw), -1);
}

TEST(SpawnDraws, SumsOfHugeWeightsAndChancesDoNotWrapRound) {
  // Two weights of -2,000,000,000 sum to -4,000,000,000: no colour's range
  // holds a draw, so the piece is a diamond candy.
  int settings[LevelSlot::kCount];
  std::fill(std::begin(settings), std::end(settings), 0);
  // Added up in 32 bits, the second sum would come round to 294,967,296, above each of these
  // draws, and colour 1 would be made instead.
  settings[0] = settings[1] = -2000000000;
  for (int draw : {1, 50, 100}) EXPECT_EQ(PlayScene::spawnTypeForDraw(settings, draw), -1) << draw;
}

struct KindCase {
  std::vector<int> closedObjectives;       // taskTitle indices already reached
  std::vector<std::pair<int, int>> draws;  // k -> kind
};

class SpawnKindTest : public BoardTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SpawnKindTest, ClosedKindsLeaveTheirRangeToOthers) {
  PlayScene* scene = newScene();
  for (int slot = LevelSlot::mummyChance; slot <= LevelSlot::lifeChance; ++slot) {
    scene->levelSettings[slot] = 10;
  }
  for (int objective : GetParam().closedObjectives) {
    scene->taskTitle[objective] = 2;
    scene->taskTitleAt[objective] = 2;
  }
  int thresholds[5];
  scene->spawnKindThresholds(thresholds);
  for (const auto& [draw, kind] : GetParam().draws) {
    EXPECT_EQ(PlayScene::spawnKindForDraw(thresholds, draw), kind) << draw;
  }
}

// Each open kind has a range of 10. With objectives 7 and 8 reached, kinds 2, 3 and 4 lose theirs,
// so kind 5 moves from 41..50 down to 11..20 and plain candies start at 21. With 9 reached, kind 1
// goes and kind 2 starts at draw 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnKindTest,
    ::testing::Values(
        KindCase{{}, {{1, 1}, {10, 1}, {11, 2}, {21, 3}, {31, 4}, {41, 5}, {50, 5}, {51, 0}}},
        KindCase{{7, 8}, {{1, 1}, {10, 1}, {11, 5}, {20, 5}, {21, 0}}},  // frozen and ninja done
        KindCase{{9}, {{1, 2}, {11, 3}, {21, 4}, {31, 5}, {40, 5}, {41, 0}}}));  // mummy done

TEST_F(BoardTest, KindThresholdsOfHugeChancesDoNotWrapRound) {
  PlayScene* scene = newScene();
  for (int slot = LevelSlot::mummyChance; slot <= LevelSlot::lifeChance; ++slot) {
    scene->levelSettings[slot] = 0;
  }
  scene->levelSettings[LevelSlot::frozenChance] = -2000000000;
  scene->levelSettings[LevelSlot::ninjaChance] = -2000000000;
  int thresholds[5];
  scene->spawnKindThresholds(thresholds);
  for (int draw : {1, 50, 100}) {
    EXPECT_EQ(PlayScene::spawnKindForDraw(thresholds, draw), CandyKind::kPlain) << draw;
  }
}

TEST_F(BoardTest, AKindIsClosedByThePiecesAlreadyOnTheBoard) {
  PlayScene* scene = newScene();
  scene->levelSettings[LevelSlot::mummyChance] = 10;
  scene->taskTitle[9] = 2;
  // One reached plus the one mummy on the board makes the 2 asked for, so the range for further
  // mummies shrinks to 0.
  scene->taskTitleAt[9] = 1;
  addPiece(scene, 1, {100.f, 100.f}, CandyKind::kMummy);
  int thresholds[5];
  scene->spawnKindThresholds(thresholds);
  EXPECT_EQ(thresholds[0], 0);
  scene->gameMode = 1;  // the endless modes close nothing
  scene->spawnKindThresholds(thresholds);
  EXPECT_EQ(thresholds[0], 10);
}

TEST(SpawnDraws, LifeHitsFromTheBounds) {
  for (long draw = 0; draw < 10; ++draw) {
    // Both bounds are included: 3 and 7 give a divisor of 7 - 3 + 1 = 5, so draw 4 gives 7 and
    // draw 5 starts again at 3.
    EXPECT_EQ(PlayScene::lifeHitsForDraw(3, 7, draw), 3 + draw % 5);
    const int endless = PlayScene::lifeHitsForDraw(9, 5, draw);  // divisor -3
    EXPECT_TRUE(endless >= 9 && endless <= 11) << endless;
    EXPECT_EQ(PlayScene::lifeHitsForDraw(6, 5, draw), 6);  // no division by zero
  }
  // Bounds at the int limits: the hits stay the most there are, not a negative count.
  EXPECT_EQ(PlayScene::lifeHitsForDraw(INT_MAX, INT_MIN, 5), INT_MAX);
}

TEST_F(BoardTest, BoardLoadDecidesWhetherABatchDrops) {
  PlayScene* scene = newScene(3);
  scene->levelSettings[LevelSlot::dropBatchSize] = 5;
  addPiece(scene, CandyType::kElevator, {320.f, 100.f}, CandyKind::kMummyStar, 7);
  for (int i = 0; i < 4; ++i) addPiece(scene, 12 + i, {100.f * i, 200.f});
  for (int i = 0; i < 70; ++i) addPiece(scene, i % 5, {5.f * i, 400.f});
  // The 70 plain pieces count one each, so the elevator and the four pieces of types 12 to 15 make
  // up the other 18. 88 is below the limit of 90 and a batch drops: 75 + 5 = 80.
  EXPECT_EQ(scene->boardLoad(), 88);
  scene->createCandyAuto();
  EXPECT_EQ(scene->boardCandies.size(), 80u);
  PlayScene* full = newScene(3);
  full->levelSettings[LevelSlot::dropBatchSize] = 5;
  for (int i = 0; i < 90; ++i) addPiece(full, i % 5, {5.f * i, 400.f});
  full->boardCandies[0]->state = 1;  // a selected candy does not count
  EXPECT_EQ(full->boardLoad(), 89);
  // The load is checked before the batch, not after: 89 lets all 5 pieces in and the board goes to
  // 95. The next call finds the load past the limit and adds nothing.
  full->createCandyAuto();
  EXPECT_EQ(full->boardCandies.size(), 95u);
  full->createCandyAuto();
  EXPECT_EQ(full->boardCandies.size(), 95u);
}

struct BatchCase {
  int level;
  float highest;  // design y of the highest piece, 0 for an empty board
  int batch;
  std::vector<float> rows;  // design y of each new piece's row, in order of five
};

class BatchHeightTest : public BoardTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchHeightTest, RowsStartAboveTheBoard) {
  const BatchCase c = GetParam();
  PlayScene* scene = newScene(c.level);
  for (int w = 0; w < 5; ++w) scene->levelSettings[w] = 20;
  scene->levelSettings[LevelSlot::dropBatchSize] = c.batch;
  if (c.highest > 0.f) addPiece(scene, 1, {320.f, c.highest});
  const std::size_t before = scene->boardCandies.size();
  scene->createCandyAuto();
  const int made = c.batch == 0 ? 5 : c.batch;
  ASSERT_EQ(scene->boardCandies.size(), before + static_cast<std::size_t>(made));
  const float columns[] = {320.f, 200.f, 440.f, 80.f, 560.f};
  for (int j = 0; j < made; ++j) {
    const MyCandy* piece = scene->boardCandies[before + static_cast<std::size_t>(j)];
    EXPECT_FLOAT_EQ(piece->getPositionX(), columns[j % 5]) << j;
    EXPECT_FLOAT_EQ(piece->getPositionY(), c.rows[static_cast<std::size_t>(j / 5)]) << j;
  }
}

// An empty board starts at 1000 and adds 100 per row. With the highest piece at 1200, level 3
// starts 350 above it and level 92 only 100 above; a highest piece at 900 leaves the first row at
// 1000.
INSTANTIATE_TEST_SUITE_P(Cases, BatchHeightTest,
                         ::testing::Values(BatchCase{3, 0.f, 10, {1000.f, 1100.f}},
                                           BatchCase{3, 1200.f, 5, {1550.f}},
                                           BatchCase{92, 1200.f, 5, {1300.f}},
                                           BatchCase{3, 900.f, 0, {1000.f}}));  // 0 means 5

TEST_F(BoardTest, AnAbsurdBatchSizeMakesNoMoreThanTheBoardHolds) {
  // The batch size comes from the level file; one batch never makes more
  // pieces than the load at which no batch drops.
  for (const int batch : {200, 2000000000}) {
    PlayScene* scene = newScene(3);
    for (int w = 0; w < 5; ++w) scene->levelSettings[w] = 20;
    scene->levelSettings[LevelSlot::dropBatchSize] = batch;
    scene->createCandyAuto();
    EXPECT_EQ(scene->boardCandies.size(), 90u) << batch;
  }
}

TEST_F(BoardTest, ALowBoardRefillsEveryFrameAFullOneByTheInterval) {
  PlayScene* scene = newScene(3);
  for (int w = 0; w < 5; ++w) scene->levelSettings[w] = 20;
  scene->levelSettings[LevelSlot::dropBatchSize] = 5;
  scene->levelSettings[LevelSlot::dropInterval] = 1000;
  // With so few pieces each call drops a batch of 5, whatever the 1000 ms interval says, hence 10
  // after two frames.
  scene->myDropRun(kFrame);
  scene->myDropRun(kFrame);
  EXPECT_EQ(scene->boardCandies.size(), 10u);
  for (int i = 0; i < 25; ++i) addPiece(scene, 1, {10.f * i, 300.f});
  // At 35 pieces the interval rules. 59 frames fall short of it; the call after them passes two
  // frames at once, so the sum clears the limit without hanging on float rounding.
  for (int frame = 0; frame < 59; ++frame) scene->myDropRun(kFrame);
  EXPECT_EQ(scene->boardCandies.size(), 35u);
  scene->myDropRun(2.f * kFrame);
  EXPECT_EQ(scene->boardCandies.size(), 40u);
  daibiyige = true;  // nothing during the intro
  for (int frame = 0; frame < 120; ++frame) scene->myDropRun(kFrame);
  EXPECT_EQ(scene->boardCandies.size(), 40u);
}

// ---- Layouts -------------------------------------------------------------------

class LayoutTest : public BoardTest {
 protected:
  void TearDown() override {
    // Both lists are globals, so records left here could be read by a later test that creates a
    // layout.
    date_candydata.clear();
    data_candystar.clear();
    BoardTest::TearDown();
  }

  /// candydata fields with the given candy and obstacle records.
  static void setRecords(PlayScene* scene, const std::vector<std::array<float, 3>>& candies,
                         const std::vector<std::array<float, 3>>& obstacles) {
    // Records start at field 14 and take three fields each: code, x, y. Obstacles follow the
    // candies without a gap, so the candy count tells where they begin.
    date_candydata.assign(14, "0");
    for (const auto* group : {&candies, &obstacles}) {
      for (const auto& r : *group) {
        date_candydata.push_back(std::to_string(static_cast<int>(r[0])));
        date_candydata.push_back(std::to_string(r[1]));
        date_candydata.push_back(std::to_string(r[2]));
      }
    }
    scene->levelSettings[LevelSlot::fixedCandyCount] = static_cast<int>(candies.size());
    scene->levelSettings[LevelSlot::obstacleCount] = static_cast<int>(obstacles.size());
  }
};

TEST_F(LayoutTest, CodesMakeStarCandiesAndUnknownCodesNothing) {
  PlayScene* scene = newScene(3);
  // Code 7 is 5 + 2 and makes colour 2 as a mummy star, 13 is 10 + 3 and makes colour 3 as a
  // frozen star, and obstacle 4 becomes type 12 + 4 = 16. Codes 15 and -1 make nothing.
  setRecords(scene, {{2, 100, 200}, {15, 0, 0}, {-1, 0, 0}, {7, 300, 400}, {13, 500, 600}},
             {{4, 320, 500}});
  scene->createSpecialCandy();
  ASSERT_EQ(scene->boardCandies.size(), 4u);
  const int expected[][3] = {{2, CandyKind::kStar, 10},
                             {2, CandyKind::kMummyStar, 10},
                             {3, CandyKind::kFrozenStar, 10},
                             {16, 0, 10}};
  for (std::size_t i = 0; i < 4; ++i) {
    const MyCandy* piece = scene->boardCandies[i];
    EXPECT_EQ(piece->candyType, expected[i][0]) << i;
    EXPECT_EQ(piece->specialKind, expected[i][1]) << i;
    EXPECT_EQ(piece->getLocalZOrder(), expected[i][2]) << i;
  }
  EXPECT_FLOAT_EQ(scene->boardCandies[1]->getPositionX(), 300.f);
  EXPECT_EQ(scene->elevatorCandy, nullptr);  // no candystar file: no elevator
}

TEST_F(LayoutTest, LevelExceptionsApply) {
  PlayScene* l118 = newScene(118);
  setRecords(l118, std::vector<std::array<float, 3>>(8, {1, 100, 100}), {});
  l118->createSpecialCandy();
  EXPECT_EQ(l118->boardCandies.size(), 5u);

  PlayScene* l145 = newScene(145);
  std::vector<std::array<float, 3>> candies(8, {1, 100, 100});
  setRecords(l145, candies, {{0, 200, 300}, {6, 400, 300}});
  l145->createSpecialCandy();
  // Ten records give eight pieces: candy records 6 and 7 are left out, and the two obstacles take
  // index 6 and 7.
  ASSERT_EQ(l145->boardCandies.size(), 8u);  // records 0..5 become diamond stars
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_GE(l145->boardCandies[i]->candyType, 6);
    EXPECT_FLOAT_EQ(l145->boardCandies[i]->getPositionY(), 30.f);
  }
  for (std::size_t i = 6; i < 8; ++i) {
    EXPECT_EQ(l145->boardCandies[i]->candyType, CandyType::kRotatingBarrier);
    EXPECT_FLOAT_EQ(l145->boardCandies[i]->sizeScale, 0.25f);
  }

  PlayScene* l147 = newScene(147);
  std::vector<std::array<float, 3>> obstacles(13, {0, 200, 300});
  setRecords(l147, {{2, 100, 100}}, obstacles);
  l147->createSpecialCandy();
  EXPECT_EQ(l147->boardCandies[0]->getLocalZOrder(), 11);
  // The 13 obstacles were all given the place (200, 300), so another value shows that the level
  // moved that one. Index 0 is the candy, hence the 1 + in front; obstacle 11 changes its x alone.
  EXPECT_FLOAT_EQ(l147->boardCandies[1 + 7]->getPositionX(), 503.f);  // obstacle 7
  EXPECT_FLOAT_EQ(l147->boardCandies[1 + 7]->getPositionY(), 290.f);
  EXPECT_FLOAT_EQ(l147->boardCandies[1 + 11]->getPositionX(), 130.f);
  EXPECT_FLOAT_EQ(l147->boardCandies[1 + 11]->getPositionY(), 300.f);
}

TEST_F(LayoutTest, AShortFileMakesPiecesOnlyOfTheRecordsItHolds) {
  struct Case {
    const char* name;
    int candyCount, obstacleCount;
    std::size_t extraFields;  // fields of a record cut short at the end
    std::size_t pieces;
  };
  // The file holds two candy records and one obstacle record.
  const Case cases[] = {
      {"as counted", 2, 1, 0, 3},
      {"candies counted beyond the file", 5, 0, 0, 3},
      {"obstacles counted beyond the file", 2, 4, 0, 3},
      {"absurd counts", 2000000000, 2000000000, 0, 3},
      {"negative counts", -3, -1, 0, 0},
      {"a record cut short", 2, 2, 2, 3},
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene(3);
    setRecords(scene, {{2, 100, 200}, {7, 300, 400}}, {{4, 320, 500}});
    for (std::size_t i = 0; i < c.extraFields; ++i) date_candydata.push_back("3");
    // These replace the true counts that setRecords has just stored, so they must come after it.
    // With 5 candies and no obstacles counted, the obstacle record is read as a third candy, which
    // still gives 3 pieces.
    scene->levelSettings[LevelSlot::fixedCandyCount] = c.candyCount;
    scene->levelSettings[LevelSlot::obstacleCount] = c.obstacleCount;
    scene->createSpecialCandy();
    EXPECT_EQ(scene->boardCandies.size(), c.pieces) << c.name;
    for (const MyCandy* piece : scene->boardCandies) {
      EXPECT_NE(piece->getPosition(), engine::Vec2(0.f, 0.f)) << c.name;  // no record of nothing
    }
  }
}

TEST_F(LayoutTest, ARecordWithoutARealPlaceMakesNoPiece) {
  // A coordinate that reads as not a number or infinity has no place for a
  // body; the record is passed over and the others are made as usual.
  for (const char* value : {"nan", "inf", "-inf", "1e39"}) {
    PlayScene* scene = newScene(3);
    setRecords(scene, {{2, 100, 200}, {7, 0, 0}}, {{4, 320, 500}, {1, 0, 0}});
    date_candydata[14 + 3 + 1] = value;  // candy record 1's x
    date_candydata[14 + 9 + 2] = value;  // obstacle record 1's y
    scene->createSpecialCandy();
    ASSERT_EQ(scene->boardCandies.size(), 2u) << value;
    EXPECT_EQ(scene->boardCandies[0]->candyType, 2) << value;
    EXPECT_EQ(scene->boardCandies[1]->candyType, 16) << value;
    scene->updateEngine(kFrame);
  }
}

TEST_F(LayoutTest, TheRiderTakesItsHitsFromTheLevelRules) {
  struct Case {
    int level;
    const char* fromFile;
    int hits;
  };
  // Level 85 takes the 5 from the file; levels 84, 89 and 91 use their own 35, 80 and 8 in place
  // of the last field.
  const Case cases[] = {{84, "0", 35}, {89, "5", 80}, {91, "5", 8}, {85, "5", 5}};
  for (const Case& c : cases) {
    PlayScene* scene = newScene(c.level);
    setRecords(scene, {}, {});
    data_candystar = {"1", "2", "3", "100", c.fromFile};
    scene->createSpecialCandy();
    ASSERT_NE(scene->elevatorRider, nullptr) << c.level;
    EXPECT_EQ(scene->elevatorRider->hitCount, c.hits) << c.level;
  }
}

TEST_F(LayoutTest, TheElevatorNeedsItsCandystarFieldsAndAColourForTheRider) {
  PlayScene* shortFile = newScene(84);
  setRecords(shortFile, {}, {});
  data_candystar = {"1", "2", "3", "100"};
  shortFile->createSpecialCandy();
  EXPECT_EQ(shortFile->elevatorCandy, nullptr);

  PlayScene* noColour = newScene(84);
  data_candystar = {"1", "2", "3", "100", "0"};
  // With no weight above 0 the draw gives no colour, and the rider must fall back to type 0. Its
  // 35 hits come from the level, so the 0 in the file does not cancel it as it does at level 3
  // below.
  for (int w = 0; w < 5; ++w) noColour->levelSettings[w] = 0;
  noColour->createSpecialCandy();
  ASSERT_NE(noColour->elevatorRider, nullptr);
  EXPECT_EQ(noColour->elevatorRider->candyType, 0);
  EXPECT_EQ(noColour->elevatorRider->hitCount, 35);

  PlayScene* noRider = newScene(3);
  data_candystar = {"1", "2", "3", "100", "0"};
  noRider->createSpecialCandy();
  EXPECT_EQ(noRider->elevatorCandy, nullptr);
}

TEST_F(LayoutTest, AHugeRiseTimeKeepsTheElevatorLow) {
  // 4,000,000 ms per unit over the 690-unit rise: a climb of 2,760,000 s, not
  // a product that wraps round to a jump to the top.
  PlayScene* scene = newScene(3);
  setRecords(scene, {}, {});
  for (int w = 0; w < 5; ++w) scene->levelSettings[w] = 20;
  // 4,000,000 x 690 is 2,760,000,000 ms, more than the 2,147,483,647 an int holds. In the one
  // second stepped below, the elevator should rise only 690 / 2,760,000 = 0.00025 units.
  data_candystar = {"1", "2", "3", "4000000", "5"};
  scene->createSpecialCandy();
  ASSERT_NE(scene->elevatorCandy, nullptr);
  stepActions(1.f);
  EXPECT_LT(scene->elevatorCandy->getPositionY(), 151.f * GameInfo::get_yScale());
}

// ---- State machine -------------------------------------------------------------

TEST_F(BoardTest, ASelectedCandyPulsesThenRestsOrStaysLit) {
  PlayScene* scene = newScene();
  MyCandy* plain = addPiece(scene, 1, {100.f, 100.f});
  MyCandy* lit = addPiece(scene, 2, {300.f, 100.f});
  lit->keepLight = true;
  runFrames(scene, 1);  // idle first, as every candy the gesture picks
  for (MyCandy* candy : {plain, lit}) candy->setState(1);
  runFrames(scene, 5);
  EXPECT_GT(plain->pulseScale, 1.f);
  // The pulse ends within these frames and keepLight then decides: without it the candy returns to
  // 0, with it the candy waits in 60 with its light on.
  runFrames(scene, 40);
  EXPECT_EQ(plain->state, 0);
  EXPECT_FLOAT_EQ(plain->pulseScale, 1.f);
  EXPECT_EQ(lit->state, 60);
  EXPECT_TRUE(lit->lightSprite->isVisible());
  lit->hitPending = true;  // a marked candy leaves 60 like 0
  lit->myCandyRun(kFrame);
  EXPECT_EQ(lit->state, 2);
}

TEST_F(BoardTest, DyingEndsByHitPointsAndKind) {
  PlayScene* scene = newScene();
  MyCandy* life = addPiece(scene, 1, {100.f, 100.f}, CandyKind::kLife, 5);
  life->addBom(0);
  MyCandy* giant = addPiece(scene, 2, {300.f, 100.f}, CandyKind::kGiant, 0, 1.6f);
  MyCandy* barrier = addPiece(scene, 12, {500.f, 100.f});
  for (MyCandy* candy : {life, giant}) {
    candy->state = 6;
    candy->stateTimer = 0.f;
  }
  for (int frame = 0; frame < 31; ++frame) {
    for (MyCandy* candy : {life, giant, barrier}) candy->myCandyRun(kFrame);
  }
  // The life candy was made with 5 hits and returns to idle, while the giant goes on to state 7.
  // The barrier was never put into state 6 and just keeps its 0.
  EXPECT_EQ(life->state, 0);
  EXPECT_FLOAT_EQ(life->stateTimer, 0.f);  // the sparks mark is not kept
  EXPECT_EQ(giant->state, 7);
  EXPECT_EQ(barrier->state, 0);
}

TEST_F(BoardTest, TheSegmentReachesTheNextCandy) {
  PlayScene* scene = newScene();
  MyCandy* a = addPiece(scene, 1, {100.f, 100.f});
  MyCandy* b = addPiece(scene, 1, {236.f, 100.f});
  a->nextCandy = b;
  a->handLineLengthAndAngle();
  // A distance of 136 gives a scale of 2, so the segment is 68 long at scale 1. The next candy
  // lies level to the right, an angle of 90, and the sprite is turned 270 further, to 360.
  EXPECT_FLOAT_EQ(a->lineSegmentSprite->getScaleX(), 2.f);
  EXPECT_FLOAT_EQ(a->lineAngle, 90.f);
  EXPECT_FLOAT_EQ(a->lineSegmentSprite->getRotation(), 360.f);
  // On the same spot the distance is 0, and the segment must shrink to nothing rather than keep
  // its last length.
  b->setPosition(a->getPosition());
  a->handLineLengthAndAngle();
  EXPECT_FLOAT_EQ(a->lineSegmentSprite->getScaleX(), 0.f);
  a->nextCandy = nullptr;
}

}  // namespace
