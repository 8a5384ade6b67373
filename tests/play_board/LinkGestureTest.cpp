// The link rule, the chain gesture (start, extend, back up, glove cap, tutorial
// filter), the chain-length digits and the hammer's smash.

#include "BoardFixture.h"
#include "engine/render/Sprite.h"

namespace {

struct LinkCase {
  int endType;
  int touchedType;
  float endScale;
  float touchedScale;
  float distance;  // design units
  bool glove;
  bool links;
};

class LinkRuleTest : public BoardTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkRuleTest, ColourAndReachDecide) {
  const LinkCase c = GetParam();
  PlayScene* scene = newScene();
  scene->isGloveLink = c.glove;
  MyCandy* end = addPiece(scene, c.endType, {100.f, 300.f});
  MyCandy* touched = addPiece(scene, c.touchedType, {100.f + c.distance, 300.f});
  end->sizeScale = c.endScale;
  touched->sizeScale = c.touchedScale;
  EXPECT_EQ(scene->isSameColor_isNear(end, touched), c.links);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkRuleTest,
    ::testing::Values(
        LinkCase{1, 1, 1.f, 1.f, 140.f, false, true},   // touching plain candies
        LinkCase{1, 1, 1.f, 1.f, 141.f, false, false},  // just apart
        LinkCase{1, 2, 1.f, 1.f, 20.f, false, false},   // other colour
        LinkCase{0, 6, 1.f, 1.f, 147.5f, false, true},  // triangle first reaches further
        LinkCase{0, 6, 1.f, 1.f, 148.f, false, false},
        LinkCase{6, 0, 1.f, 1.f, 132.5f, false, true},  // triangle second reaches less
        LinkCase{6, 0, 1.f, 1.f, 133.f, false, false},
        LinkCase{0, 0, 1.f, 1.f, 140.f, false, true},   // 155 and 125
        LinkCase{7, 10, 1.f, 1.f, 100.f, false, true},  // any two diamond candies
        LinkCase{7, 1, 1.f, 1.f, 100.f, false, true},   // a diamond and its own colour
        LinkCase{7, 2, 1.f, 1.f, 100.f, false, false}, LinkCase{3, 9, 1.f, 1.f, 100.f, false, true},
        LinkCase{2, 2, 1.6f, 1.f, 210.f, false, true},  // giant 280 and 140
        LinkCase{2, 2, 1.6f, 1.f, 211.f, false, false},
        LinkCase{2, 2, 1.2f, 1.4f, 227.5f, false, true},  // 210 and 245
        LinkCase{2, 2, 1.1f, 1.f, 70.f, false, true},     // an odd size reaches nothing
        LinkCase{2, 2, 1.1f, 1.f, 71.f, false, false},
        LinkCase{4, 4, 1.f, 1.f, 900.f, true, true},    // the glove ignores distance
        LinkCase{4, 3, 1.f, 1.f, 10.f, true, false}));  // but not colour

TEST_F(BoardTest, LinkReachIsMeasuredInDesignUnits) {
  useFrame(1280.f, 960.f);  // x factor 2
  PlayScene* scene = newScene();
  MyCandy* a = addPiece(scene, 1, {200.f, 300.f});
  MyCandy* b = addPiece(scene, 1, {480.f, 300.f});  // 140 design units apart
  EXPECT_TRUE(scene->isSameColor_isNear(a, b));
  b->setPositionX(482.f);
  EXPECT_FALSE(scene->isSameColor_isNear(a, b));
}

class ChainGestureTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    scene = newScene();
    for (int i = 0; i < 4; ++i) row.push_back(addPiece(scene, 2, {100.f + 130.f * i, 300.f}));
    far = addPiece(scene, 2, {100.f, 700.f});
  }

  void expectChain(const std::vector<MyCandy*>& expected) {
    ASSERT_EQ(scene->linkChain.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(scene->linkChain[i], expected[i]) << i;
      EXPECT_TRUE(expected[i]->isLinked) << i;
      EXPECT_EQ(expected[i]->state, 1) << i;
      MyCandy* next = i + 1 < expected.size() ? expected[i + 1] : nullptr;
      EXPECT_EQ(expected[i]->nextCandy, next) << i;
    }
    if (!expected.empty()) {
      EXPECT_EQ(scene->chainEndCandy, expected.back());
      EXPECT_EQ(scene->chainLengthShown, static_cast<int>(expected.size()));
    }
  }

  PlayScene* scene = nullptr;
  std::vector<MyCandy*> row;
  MyCandy* far = nullptr;
};

TEST_F(ChainGestureTest, SlidingOverTouchingCandiesGrowsTheChain) {
  touch(scene, row[0]);
  touch(scene, row[1]);
  touch(scene, far);  // does not touch the end
  touch(scene, row[2]);
  expectChain({row[0], row[1], row[2]});
}

TEST_F(ChainGestureTest, SlidingBackOntoTheSecondToLastRemovesTheEnd) {
  touch(scene, row[0]);
  touch(scene, row[1]);
  touch(scene, row[2]);
  touch(scene, row[0]);  // an older member: nothing
  touch(scene, row[2]);  // the end itself: nothing
  expectChain({row[0], row[1], row[2]});
  touch(scene, row[1]);
  expectChain({row[0], row[1]});
  EXPECT_FALSE(row[2]->isLinked);
  settlePulses(scene);
  EXPECT_EQ(row[2]->state, 0);  // its own step took it back to idle
  EXPECT_EQ(row[1]->state, 1);  // still the chain's end
}

TEST_F(ChainGestureTest, OnlyAnIdleCandyStartsAChain) {
  row[0]->state = 2;
  touch(scene, row[0]);
  EXPECT_TRUE(scene->linkChain.empty());
}

// A released candy goes back to idle between the end of its selection pulse
// and its burst on the next frame; it is spent already and must not count in
// a second chain, neither as its start nor as its next link.
TEST_F(ChainGestureTest, ACandyMarkedByAReleasedChainDoesNotLinkAgain) {
  for (int i = 0; i < 3; ++i) touch(scene, row[i]);
  scene->gamekey[1] = 100;
  scene->touchHandler(kFrame);
  ASSERT_TRUE(scene->linkChain.empty());
  MyCandy* spent = row[2];
  for (int frame = 0; frame < 120 && !(spent->state == 0 && spent->hitPending); ++frame) {
    runFrames(scene, 1);
  }
  ASSERT_EQ(spent->state, 0);
  ASSERT_TRUE(spent->hitPending);

  touch(scene, spent);
  EXPECT_TRUE(scene->linkChain.empty());
  touch(scene, row[3]);  // a fresh chain next to it
  touch(scene, spent);
  expectChain({row[3]});
  EXPECT_FALSE(spent->isLinked);
}

TEST_F(ChainGestureTest, RocksBarriersAndFadedNinjasNeverLink) {
  MyCandy* rock = addPiece(scene, CandyType::kRock, {500.f, 500.f});
  MyCandy* barrier = addPiece(scene, 12, {300.f, 600.f});
  MyCandy* ninja = addPiece(scene, 2, {230.f, 420.f}, CandyKind::kNinja);
  ninja->candySprite->setOpacity(224);
  for (MyCandy* piece : {rock, barrier, ninja}) touch(scene, piece);
  EXPECT_TRUE(scene->linkChain.empty());
  ninja->candySprite->setOpacity(225);
  touch(scene, ninja);
  EXPECT_EQ(scene->linkChain.size(), 1u);
}

TEST_F(BoardTest, TheGloveCapsTheChainAtEight) {
  PlayScene* scene = newScene();
  scene->isGloveLink = true;
  std::vector<MyCandy*> pieces;
  for (int i = 0; i < 9; ++i) pieces.push_back(addPiece(scene, 3, {60.f + 60.f * i, 500.f}));
  for (MyCandy* piece : pieces) touch(scene, piece);
  EXPECT_EQ(scene->linkChain.size(), 8u);
  EXPECT_FALSE(pieces[8]->isLinked);
}

TEST_F(BoardTest, DuringAHintOnlyItsCandiesRespond) {
  PlayScene* scene = newScene();
  MyCandy* hinted = addPiece(scene, 1, {200.f, 300.f});
  MyCandy* other = addPiece(scene, 1, {400.f, 300.f});
  scene->guideThreeVector.pushBack(hinted);
  scene->gameGuideId = 0;
  touch(scene, other);
  EXPECT_TRUE(scene->linkChain.empty());
  touch(scene, hinted);
  EXPECT_EQ(scene->linkChain.size(), 1u);

  scene->linkChain.clear();
  hinted->state = 0;
  scene->gameGuideId = 16;  // both lists empty: every candy is refused
  scene->guideThreeVector.clear();
  touch(scene, hinted);
  EXPECT_TRUE(scene->linkChain.empty());
}

TEST_F(BoardTest, ChainLengthDigitsSitAboveTheEnd) {
  PlayScene* scene = newScene();
  std::vector<MyCandy*> pieces;
  for (int i = 0; i < 10; ++i) pieces.push_back(addPiece(scene, 4, {40.f + 60.f * i, 400.f}));
  scene->isGloveLink = false;
  for (MyCandy* piece : pieces) touch(scene, piece);
  ASSERT_EQ(scene->linkChain.size(), 10u);
  engine::Sprite* tens = scene->chainDigitSprites[0];
  engine::Sprite* ones = scene->chainDigitSprites[1];
  ASSERT_NE(tens, nullptr);
  ASSERT_NE(ones, nullptr);
  const engine::Vec2 end = pieces.back()->getPosition();
  EXPECT_FLOAT_EQ(tens->getPositionX(), end.x - 10.f);
  EXPECT_FLOAT_EQ(ones->getPositionX(), end.x + 10.f);
  EXPECT_FLOAT_EQ(ones->getPositionY(), end.y + 28.f);
  touch(scene, pieces[8]);  // back to nine: one digit
  EXPECT_NE(scene->chainDigitSprites[0], nullptr);
  EXPECT_EQ(scene->chainDigitSprites[1], nullptr);
}

TEST_F(BoardTest, TheHammerStrikesItsCandyAfterTheSwing) {
  PlayScene* scene = newScene();
  MyCandy* candy = addPiece(scene, 1, {300.f, 300.f});
  scene->isHammerArmed = true;
  touch(scene, candy);
  EXPECT_FALSE(scene->isHammerArmed);
  EXPECT_EQ(scene->lastChainLength, -1);
  EXPECT_TRUE(scene->linkChain.empty());
  EXPECT_EQ(candy->state, 0);
  stepActions(0.45f);
  EXPECT_EQ(candy->state, 2);
  EXPECT_TRUE(candy->hasBom);
  EXPECT_FALSE(candy->burstParticle);
}

TEST_F(BoardTest, TheHammerRefusesAGuardedDiamondAndStaysArmed) {
  PlayScene* scene = newScene();
  MyCandy* diamond = addPiece(scene, 8, {300.f, 300.f}, CandyKind::kSpawnerPlain);
  scene->isHammerArmed = true;
  touch(scene, diamond);
  EXPECT_TRUE(scene->isHammerArmed);
  MyCandy* rock = addPiece(scene, CandyType::kRock, {300.f, 600.f}, CandyKind::kSpawnerPlain);
  touch(scene, rock);
  EXPECT_FALSE(scene->isHammerArmed);
}

// The strike lands 0.4 s after the pick: by then its candy may be gone or linked.
TEST_F(BoardTest, TheHammerStrikeSkipsACandyThatLeftTheBoardOrWasLinked) {
  PlayScene* scene = newScene();
  MyCandy* gone = addPiece(scene, 1, {300.f, 300.f});
  const engine::RefPtr<MyCandy> watched(gone);
  MyCandy* linked = addPiece(scene, 2, {300.f, 600.f});
  scene->isHammerArmed = true;
  touch(scene, gone);
  scene->isHammerArmed = true;
  touch(scene, linked);
  scene->removeCandyFromBoard(gone);
  engine::AutoreleasePool::drain();
  EXPECT_EQ(gone->getReferenceCount(), 2u);  // the test's and the strike's
  touch(scene, linked);                      // linked into a chain before the strike
  stepActions(0.45f);
  EXPECT_EQ(gone->state, 0);
  EXPECT_EQ(linked->state, 1);
  EXPECT_FALSE(linked->hasBom);
}

// A rock already bursting (a spark or a tool set it off) is smashed by nothing
// more: it counts once for the rocks goal and pops one score.
TEST_F(BoardTest, TheHammerStrikeLeavesABurstingRockAlone) {
  PlayScene* scene = newScene();
  MyCandy* rock = addPiece(scene, CandyType::kRock, {300.f, 300.f});
  const engine::RefPtr<MyCandy> watched(rock);
  rock->hitCount = 0;
  rock->hasBom = true;
  rock->state = 2;
  runFrames(scene, 1);
  ASSERT_EQ(rock->state, 6);
  ASSERT_EQ(scene->taskTitleAt[10], 1);
  const std::size_t tokens = scene->flyingScores.size();
  scene->isHammerArmed = true;
  touch(scene, rock);
  for (int frame = 0; frame < 27; ++frame) {  // the swing, 0.45 s
    stepActions(kFrame);
    runFrames(scene, 1);
  }
  ASSERT_TRUE(onBoard(scene, rock));  // the strike came while it burst
  runFrames(scene, 60);
  EXPECT_FALSE(onBoard(scene, rock));
  EXPECT_EQ(scene->taskTitleAt[10], 1);
  EXPECT_EQ(scene->flyingScores.size(), tokens);
}

}  // namespace
