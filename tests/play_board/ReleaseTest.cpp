// The chain release: minimum lengths, marking, move and batch, score formula
// and tokens, praise, bombs for long chains and chains holding bombs, the
// neighbour push.

#include <cmath>

#include "BoardFixture.h"
#include "play/CandyScore.h"

namespace {

// Checks what releasing a chain of candies does, from the bare length and score rules to whole
// releases on a board. The rule tests compare numbers from the scene with rows of a table. The
// release tests add pieces, touch them in order, set gamekey[1] to 100 and call touchHandler, then
// read the marks, counters and score tokens; settings such as the drop interval must be in place
// before that call. The push tests call handleRemoveForce directly and step the physics world to
// turn the push into a velocity.
struct ScoreCase {
  int length;
  int combo;
  bool tenCombo;
  int points;
};

class ScoreFormulaTest : public BoardTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreFormulaTest, PointsOfAChain) {
  const ScoreCase c = GetParam();
  PlayScene* scene = newScene();
  EXPECT_EQ(scene->getRemoveScroce(c.length, c.combo, c.tenCombo), c.points);
}

// A candy is worth 100 up to length 5 here, then 20 more for each further step: 6 x 120 = 720, 7 x
// 140 = 980, 10 x 200 = 2000. The rows with combo 4 and 5 pin where the bonus starts.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreFormulaTest,
                         ::testing::Values(ScoreCase{3, 0, false, 300}, ScoreCase{5, 0, false, 500},
                                           ScoreCase{6, 0, false, 720}, ScoreCase{7, 0, false, 980},
                                           ScoreCase{10, 0, false, 2000},
                                           ScoreCase{10, 4, false, 2000},
                                           ScoreCase{10, 5, false, 2400},
                                           ScoreCase{10, 5, true, 2600}));

TEST(ChainLengthRules, PraiseAndBombKindByLength) {
  struct Row {
    int length, praise, bombKind;
  };
  // The rows sit on both sides of each step: bombs start at 7 and change kind at 9 and 11, praise
  // starts at 7 and changes at 10, 12 and 14. Length 30 keeps the last index of both.
  const Row rows[] = {{3, -1, -1}, {6, -1, -1}, {7, 0, 0},  {8, 0, 0},  {9, 0, 1}, {10, 1, 1},
                      {11, 1, 2},  {12, 2, 2},  {13, 2, 2}, {14, 3, 2}, {30, 3, 2}};
  for (const Row& r : rows) {
    EXPECT_EQ(PlayScene::praiseIndexForLength(r.length), r.praise) << r.length;
    EXPECT_EQ(PlayScene::bombKindForLength(r.length), r.bombKind) << r.length;
  }
}

class ReleaseTest : public BoardTest {
 protected:
  /// A drawn chain of n touching candies of one colour, released on this frame.
  std::vector<MyCandy*> drawChain(PlayScene* scene, int n, int type = 1, float y = 300.f) {
    std::vector<MyCandy*> chain;
    for (int i = 0; i < n; ++i) chain.push_back(addPiece(scene, type, {50.f + 60.f * i, y}));
    for (MyCandy* candy : chain) touch(scene, candy);
    // With this value the next touchHandler call treats the gesture as ended; the tests expect -1
    // here afterwards.
    scene->gamekey[1] = 100;
    return chain;
  }
};

TEST_F(ReleaseTest, AChainBelowTheMinimumIsDroppedSilently) {
  PlayScene* scene = newScene();
  const std::vector<MyCandy*> chain = drawChain(scene, 2);
  scene->touchHandler(kFrame);
  EXPECT_TRUE(scene->linkChain.empty());
  EXPECT_EQ(scene->gamekey[1], -1);
  EXPECT_EQ(scene->taskStepNumber, 0);
  EXPECT_TRUE(scene->flyingScores.empty());
  EXPECT_EQ(timesPlayed("removecandy"), 0);
  for (MyCandy* candy : chain) {
    EXPECT_FALSE(candy->isLinked);
    EXPECT_FALSE(candy->hitPending);
  }
  settlePulses(scene);
  for (MyCandy* candy : chain) EXPECT_EQ(candy->state, 0);
}

TEST_F(ReleaseTest, MinimumLengthFollowsTheHint) {
  struct Row {
    int hint, minimum;
  };
  PlayScene* scene = newScene();
  // The minimum of hint 2002 follows the number of pieces gathered here, 5 in this test; the glove
  // test below gathers three, and a chain of 3 completes it.
  for (int i = 0; i < 5; ++i) scene->cherkBoomVector.pushBack(addPiece(scene, 0, {0.f, 0.f}));
  for (const Row r :
       {Row{-1, 3}, Row{1, 4}, Row{100, 7}, Row{103, 10}, Row{104, 5}, Row{2002, 5}, Row{16, 3}}) {
    scene->gameGuideId = r.hint;
    EXPECT_EQ(scene->minimumChainLength(), r.minimum) << r.hint;
  }
}

TEST_F(ReleaseTest, AThreeChainIsMarkedMovedScoredAndBurst) {
  PlayScene* scene = newScene();
  scene->levelSettings[LevelSlot::dropInterval] = 4000;  // no batch with the release
  const std::vector<MyCandy*> chain = drawChain(scene, 3);
  scene->touchHandler(kFrame);
  EXPECT_TRUE(scene->linkChain.empty());
  EXPECT_EQ(scene->gamekey[1], -1);
  EXPECT_EQ(scene->taskStepNumber, 1);
  EXPECT_FLOAT_EQ(scene->moveLimitWait, 3.f);
  EXPECT_EQ(scene->lastChainLength, 3);
  EXPECT_EQ(scene->comboCount, 0);
  for (MyCandy* candy : chain) {
    EXPECT_TRUE(candy->hitPending);
    EXPECT_EQ(candy->nextCandy, nullptr);
    EXPECT_FALSE(candy->lineSegmentSprite->isVisible());
  }
  ASSERT_EQ(scene->flyingScores.size(), 1u);
  auto* token = static_cast<CandyScore*>(scene->flyingScores[0]);
  EXPECT_EQ(token->value, 300);
  EXPECT_EQ(token->getPosition(), chain.back()->getPosition());

  // The candies burst as their pulses settle; the points count on arrival.
  for (int frame = 0; frame < 80; ++frame) {
    scene->updateCandyRun(kFrame);
    stepActions(kFrame);
    scene->updateFlyScroce(kFrame);
  }
  for (MyCandy* candy : chain) EXPECT_FALSE(onBoard(scene, candy));
  EXPECT_EQ(scene->taskTitleAt[2], 3);
  EXPECT_EQ(scene->scoreTotal, 300);
  EXPECT_EQ(scene->taskTitleAt[3], 300);
  EXPECT_TRUE(scene->flyingScores.empty());
}

TEST_F(ReleaseTest, ALevelWithoutDropIntervalGetsABatchBeforeLevel150) {
  struct Row {
    int level, interval;
    bool batch;
  };
  for (const Row r : {Row{3, 0, true}, Row{3, 2000, false}, Row{152, 0, false}}) {
    PlayScene* scene = newScene(r.level);
    scene->levelSettings[LevelSlot::dropInterval] = r.interval;
    scene->levelSettings[LevelSlot::dropBatchSize] = 5;
    for (int w = 0; w < 5; ++w) scene->levelSettings[w] = 20;
    drawChain(scene, 3);
    scene->touchHandler(kFrame);
    // The three released candies are marked but still on the board, so a batch of 5 makes 8.
    EXPECT_EQ(scene->boardCandies.size(), r.batch ? 8u : 3u) << r.level;
  }
}

TEST_F(ReleaseTest, AReleasedChainScoresWithTheComboItCompletes) {
  struct Row {
    int comboBefore;  // the release counts one more
    bool tenComboBefore;
    int points;
  };
  // A 10-chain: 2000 plain, 20% more from the fifth combo on, 30% in the ten-combo mode.
  const Row rows[] = {{-1, false, 2000}, {3, false, 2000}, {4, false, 2400},
                      {8, false, 2400},  {9, false, 2600}, {12, true, 2600}};
  for (const Row& r : rows) {
    PlayScene* scene = newScene();
    scene->levelSettings[LevelSlot::dropInterval] = 4000;
    scene->comboCount = r.comboBefore;
    scene->tenComboActive = r.tenComboBefore;
    drawChain(scene, 10);
    scene->touchHandler(kFrame);
    ASSERT_EQ(scene->flyingScores.size(), 1u) << r.comboBefore;
    EXPECT_EQ(static_cast<CandyScore*>(scene->flyingScores[0])->value, r.points) << r.comboBefore;
  }
}

TEST_F(ReleaseTest, ALongChainPraisesAndPutsABombOnAFreeIdleCandy) {
  PlayScene* scene = newScene();
  scene->levelSettings[LevelSlot::dropInterval] = 4000;
  // Of the three pieces outside the chain this is the sole candidate, so the expected carrier does
  // not depend on a random pick.
  MyCandy* free = addPiece(scene, 3, {300.f, 800.f});
  addPiece(scene, 3, {100.f, 800.f}, CandyKind::kFrozen);  // not plain: no candidate
  MyCandy* carrier = addPiece(scene, 3, {500.f, 800.f});
  carrier->addPool(2);  // carries a tool: no candidate
  drawChain(scene, 11);
  scene->touchHandler(kFrame);
  ASSERT_NE(free->bombSprite, nullptr);
  EXPECT_EQ(free->bomKind, 2);
  EXPECT_EQ(carrier->bombSprite, nullptr);
  EXPECT_EQ(timesPlayed("evaluation2"), 1);
}

TEST_F(ReleaseTest, BombsInOneChainGiveEachOtherGenerations) {
  PlayScene* scene = newScene();
  scene->levelSettings[LevelSlot::dropInterval] = 4000;
  std::vector<MyCandy*> chain;
  for (int i = 0; i < 4; ++i) chain.push_back(addPiece(scene, 1, {50.f + 60.f * i, 300.f}));
  // The bombs go on before the candies are touched, which is why this chain is built by hand and
  // not with drawChain.
  chain[0]->addBom(0);
  chain[2]->addBom(1);
  for (MyCandy* candy : chain) touch(scene, candy);
  scene->gamekey[1] = 100;
  scene->touchHandler(kFrame);
  EXPECT_EQ(chain[0]->zuoguai, 1);
  EXPECT_EQ(chain[2]->zuoguai, 1);
  EXPECT_EQ(chain[1]->zuoguai, 0);

  // A single bomb keeps its generations.
  std::vector<MyCandy*> other;
  for (int i = 0; i < 3; ++i) other.push_back(addPiece(scene, 2, {50.f + 60.f * i, 600.f}));
  other[1]->addBom(0);
  for (MyCandy* candy : other) touch(scene, candy);
  scene->gamekey[1] = 100;
  scene->touchHandler(kFrame);
  EXPECT_EQ(other[1]->zuoguai, 0);
}

TEST_F(ReleaseTest, AReleaseClosesTheHintItCompletedAndEndsTheGlove) {
  PlayScene* scene = newScene();
  scene->levelSettings[LevelSlot::dropInterval] = 4000;
  scene->gameGuideId = 2002;
  for (int i = 0; i < 3; ++i) scene->cherkBoomVector.pushBack(addPiece(scene, 4, {0.f, 900.f}));
  scene->isGloveLink = true;
  // Only the three hinted pieces are on the board at this point. The loop after the release covers
  // the chain as well, since its candies are merely marked by then.
  for (MyCandy* piece : scene->boardCandies) piece->changLine(1);
  drawChain(scene, 3);
  scene->touchHandler(kFrame);
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_EQ(MyGameData::MyDate_guide[29], 2);
  EXPECT_TRUE(scene->cherkBoomVector.empty());
  EXPECT_FALSE(scene->isGloveLink);
  for (MyCandy* piece : scene->boardCandies) {
    EXPECT_FALSE(piece->gloveLineStyle);
    EXPECT_EQ(piece->lineSegmentSprite->getParent(), scene);
  }
}

// The push is stated as the point s pixels from the end candy towards the
// piece, where s = F * 130 / distance; the board has no gravity here.
TEST_F(ReleaseTest, NeighboursWithinReachArePushedAsStated) {
  PlayScene* scene = newScene();
  world->SetGravity({0.f, 0.f});
  const engine::Vec2 centre{320.f, 480.f};
  MyCandy* same = addPiece(scene, 1, centre);
  MyCandy* near = addPiece(scene, 2, {420.f, 480.f});
  // Exactly 300 from the centre and still pushed, so the limit is inclusive; the next piece is
  // about 300.002 away and gets nothing.
  MyCandy* edge = addPiece(scene, 3, {320.f, 780.f});
  MyCandy* outside = addPiece(scene, 3, {20.f, 479.f});  // just beyond 300
  scene->handleRemoveForce(centre, 3);
  world->Step(kFrame, 3, 1);
  // This piece stands on the centre itself, where the distance is 0 and s has no value, so no push
  // may come.
  EXPECT_EQ(same->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
  EXPECT_EQ(outside->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
  EXPECT_GT(edge->body->GetLinearVelocity().y, 0.f);
  const b2Vec2 v = near->body->GetLinearVelocity();
  const float s = 8000.f * 130.f / 100.f;
  // At distance 100, s is 10400 and the stated point is (10720, 480). Its coordinates serve as the
  // push vector, so the slope is 480 / 10720, about 0.045, although the piece lies level with the
  // centre.
  EXPECT_NEAR(v.y / v.x, 480.f / (320.f + s), 1e-4f);
}

TEST_F(ReleaseTest, LowGravityPushesWithItsOwnStrength) {
  PlayScene* scene = newScene();
  world->SetGravity({0.f, 0.f});
  MyCandy* heavy = addPiece(scene, 2, {420.f, 480.f});
  scene->handleRemoveForce({320.f, 480.f}, 5);
  world->Step(kFrame, 3, 1);
  const float normal = heavy->body->GetLinearVelocity().x;
  // The same piece takes both pushes, so its mass drops out of the ratio; without this reset the
  // second reading would include the first push.
  heavy->body->SetLinearVelocity({0.f, 0.f});
  scene->lowGravityFlag = true;
  scene->handleRemoveForce({320.f, 480.f}, 5);
  world->Step(kFrame, 3, 1);
  const float low = heavy->body->GetLinearVelocity().x;
  // (4200 x 2 x 1.3 + 320) against (5400 x 1.3 + 320)
  EXPECT_NEAR(low / normal, (5400.f * 1.3f + 320.f) / (8400.f * 1.3f + 320.f), 1e-3f);
}

}  // namespace
