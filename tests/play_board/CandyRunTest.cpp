// The candy run: hits by kind, giant shrinking, bomb bursts, life loss, the
// bonus credit, candies let through an open bottom, the elevator crash, and a
// candy leaving the board while the chain still names it.

#include "BoardFixture.h"

namespace {

/// Marks the candy as a released chain does and runs frames until its hit
/// has been carried out; returns the piece that stands in its place (a
/// giant's copy) or null when it left the board.
MyCandy* hitOnce(PlayScene* scene, MyCandy* candy) {
  // Only the mark is set here; the state is left to the candy run, so the loop below has to step
  // frames until the hit shows its outcome.
  candy->hitPending = true;
  // The board size before the hit tells a replacement from a removal. If the candy is gone but the
  // size is the same, a copy was added at the back; if the size dropped, nothing took its place.
  // This holds only while no other piece joins or leaves during these frames.
  const std::size_t before = scene->boardCandies.size();
  for (int frame = 0; frame < 90; ++frame) {
    scene->updateCandyRun(1.f / 60.f);
    if (!scene->boardCandies.contains(candy)) {
      return scene->boardCandies.size() == before ? scene->boardCandies.back() : nullptr;
    }
    // A cleared mark is not enough, because the candy may still be in the middle of its reaction.
    // Only back in state 0 or 60 can it take the next hit.
    if (!candy->hitPending && (candy->state == 0 || candy->state == 60)) return candy;
  }
  // After 90 frames, 1.5 s, the candy is returned as it stands, so callers check its fields or the
  // board rather than rely on the pointer alone.
  return candy;
}

struct MultiHitCase {
  int kind;
  int hitsToRemove;
  int objective;       // taskTitleAt index counted on the way
  int objectiveAtHit;  // the hit that counts it
  bool countsAsCandy;  // the last hit counts objective 2
};

// Each hit works on the piece the previous one returned, so a giant's copies are followed through
// the same loop as a candy that stays the same object.
class MultiHitTest : public BoardTest, public ::testing::WithParamInterface<MultiHitCase> {};

TEST_P(MultiHitTest, HitsUntilRemovedAndTheObjectivesOnTheWay) {
  const MultiHitCase c = GetParam();
  PlayScene* scene = newScene();
  MyCandy* candy = addPiece(scene, 1, {300.f, 300.f}, c.kind);
  for (int hit = 1; hit <= c.hitsToRemove; ++hit) {
    // hitOnce writes through the pointer, so a candy removed too early must end the test here.
    ASSERT_NE(candy, nullptr) << "removed before hit " << hit;
    candy = hitOnce(scene, candy);
    // The count must reach 1 at the named hit and stay there. For the frozen kind, objective 7
    // reads 0 after hit 1, then 1 after hits 2 and 3, so a second count would fail.
    EXPECT_EQ(scene->taskTitleAt[c.objective], hit >= c.objectiveAtHit ? 1 : 0) << hit;
  }
  EXPECT_EQ(candy, nullptr);
  EXPECT_EQ(scene->boardCandies.size(), 0u);
  EXPECT_EQ(scene->taskTitleAt[2], c.countsAsCandy ? 1 : 0);
}

// The giant row needs four hits: three shrink it and the fourth removes it. Objective 6 is counted
// at the third, when it reaches plain size, and the last hit adds nothing to objective 2.
INSTANTIATE_TEST_SUITE_P(Kinds, MultiHitTest,
                         ::testing::Values(MultiHitCase{CandyKind::kPlain, 1, 2, 1, true},
                                           MultiHitCase{CandyKind::kMummy, 2, 9, 1, true},
                                           MultiHitCase{CandyKind::kFrozen, 3, 7, 2, true},
                                           MultiHitCase{CandyKind::kNinja, 1, 8, 1, false},
                                           MultiHitCase{CandyKind::kGiant, 4, 6, 3, false}));

TEST_F(BoardTest, AGiantShrinksThroughThreeCopies) {
  PlayScene* scene = newScene();
  MyCandy* giant = addPiece(scene, 2, {300.f, 300.f}, CandyKind::kGiant, 0, 1.6f);
  const float sizes[] = {1.4f, 1.2f, 1.f};
  for (float size : sizes) {
    MyCandy* copy = hitOnce(scene, giant);
    ASSERT_NE(copy, nullptr);
    // Shrinking replaces the object instead of rescaling it, so a pointer kept from before the hit
    // no longer names the piece on the board.
    EXPECT_NE(copy, giant);
    EXPECT_FALSE(onBoard(scene, giant));
    EXPECT_FLOAT_EQ(copy->sizeScale, size);
    // startKind survives the copying even when specialKind turns plain at size 1, so the last copy
    // can still be told from a candy that was plain from the start.
    EXPECT_EQ(copy->startKind, CandyKind::kGiant);
    EXPECT_EQ(giant->body, nullptr);
    giant = copy;
  }
  EXPECT_EQ(giant->specialKind, CandyKind::kPlain);
  EXPECT_EQ(giant->hitCount, 0);
}

TEST_F(BoardTest, ADiamondCandyChangesColourInsteadOfBursting) {
  PlayScene* scene = newScene();
  MyCandy* diamond = addPiece(scene, 8, {300.f, 300.f}, CandyKind::kSpawnerPlain);
  // Getting the same pointer back means the diamond took the hit in place: no copy and no removal.
  EXPECT_EQ(hitOnce(scene, diamond), diamond);
  EXPECT_TRUE(onBoard(scene, diamond));
  EXPECT_GE(diamond->candyType, 6);
  EXPECT_LE(diamond->candyType, 10);
  EXPECT_NE(diamond->candyType, 8);
  EXPECT_EQ(scene->taskTitleAt[2], 0);
}

TEST_F(BoardTest, ABombBurstsDiesAfterHalfASecondAndThrowsItsSparks) {
  PlayScene* scene = newScene();
  MyCandy* bomb = addPiece(scene, 1, {300.f, 300.f});
  bomb->addBom(0);
  addPiece(scene, 2, {100.f, 600.f});  // something for the sparks to aim at
  // State 2 is set directly, skipping the hitPending mark, so the burst starts on the very next
  // frame.
  bomb->state = 2;
  runFrames(scene, 1);
  EXPECT_EQ(bomb->state, 6);
  EXPECT_FALSE(bomb->bombSprite->isVisible());
  EXPECT_EQ(scene->flyingScores.size(), 1u);
  // One frame has run already, so this makes 29 frames, about 0.48 s, and the bomb is still there.
  // Four more make 33, or 0.55 s, which is past the half second.
  runFrames(scene, 28);
  EXPECT_TRUE(onBoard(scene, bomb));
  runFrames(scene, 4);
  EXPECT_FALSE(onBoard(scene, bomb));
  EXPECT_EQ(scene->taskTitleAt[2], 1);
  EXPECT_FALSE(scene->fightBalls.empty());
}

TEST_F(BoardTest, ABurstRockCountsForTheRocksObjective) {
  PlayScene* scene = newScene();
  MyCandy* rock = addPiece(scene, CandyType::kRock, {300.f, 300.f}, CandyKind::kSpawnerPlain);
  runFrames(scene, 1);
  rock->state = 2;  // without a bomb a hit rock stays hit
  runFrames(scene, 3);
  EXPECT_EQ(rock->state, 2);
  rock->hasBom = true;
  // 40 frames are about 0.67 s, enough for the burst to start and run out.
  runFrames(scene, 40);
  EXPECT_FALSE(onBoard(scene, rock));
  EXPECT_EQ(scene->taskTitleAt[10], 1);
}

struct LifeLossCase {
  int lastChainLength;
  bool toolBurst;
  int left;  // of 10 points
};

class LifeLossTest : public BoardTest, public ::testing::WithParamInterface<LifeLossCase> {};

TEST_P(LifeLossTest, ALifeCandyLosesPointsNeverGainsThem) {
  const LifeLossCase c = GetParam();
  PlayScene* scene = newScene();
  MyCandy* life = addPiece(scene, 3, {300.f, 300.f}, CandyKind::kLife, 10);
  // With -1 a plain subtraction would turn 10 points into 11. The last two cases expect 5 instead,
  // while a chain of 4 leaves 10 - 4 = 6.
  scene->lastChainLength = c.lastChainLength;
  scene->isDynamiteBurst = c.toolBurst;
  EXPECT_EQ(hitOnce(scene, life), life);
  EXPECT_EQ(life->hitCount, c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, LifeLossTest,
                         ::testing::Values(LifeLossCase{4, false, 6},  // the chain's length
                                           LifeLossCase{-1, true, 5},  // dynamite: half
                                           LifeLossCase{-1, false, 5}  // before any chain or
                                                                       // after a tool: half
                                           ));

TEST_F(BoardTest, ABonusIsCreditedOnceHoweverLongTheHitWaits) {
  PlayScene* scene = newScene();
  MyCandy* coin = addPiece(scene, 1, {300.f, 300.f});
  coin->setMoneyIndex(1);
  MyCandy* gem = addPiece(scene, 2, {100.f, 300.f});
  gem->setMoneyIndex(2);
  for (MyCandy* candy : {coin, gem}) {
    candy->state = 2;
    candy->stateTimer = 0.3f;
  }
  // The credit must not repeat on each frame of the wait: two credits would already give 20 coins
  // and 2 diamonds.
  runFrames(scene, 40);
  EXPECT_EQ(scene->levelCoinPickups, 10);
  EXPECT_EQ(scene->levelDiamondPickups, 1);
}

// ---- Open bottom ---------------------------------------------------------------

struct LetThroughCase {
  int level;
  float y;  // design units
  bool letThrough;
  int replacementType;  // -1 none, 6 any diamond, else that type
  float replacementX;
};

class LetThroughTest : public BoardTest, public ::testing::WithParamInterface<LetThroughCase> {};

TEST_P(LetThroughTest, IdleCandiesBelowTheExitLineLeaveAndMayComeBack) {
  const LetThroughCase c = GetParam();
  PlayScene* scene = newScene(c.level);
  scene->closedBottom = false;
  MyCandy* candy = addPiece(scene, 3, {300.f, c.y});
  runFrames(scene, 1);
  // Even where a candy comes back, the idle one itself has left the board; what stands there
  // afterwards is another object.
  EXPECT_EQ(onBoard(scene, candy), !c.letThrough);
  EXPECT_EQ(scene->taskTitleAt[11], c.letThrough ? 1 : 0);
  if (c.replacementType < 0) {
    EXPECT_EQ(scene->boardCandies.size(), c.letThrough ? 0u : 1u);
    return;
  }
  ASSERT_EQ(scene->boardCandies.size(), 1u);
  const MyCandy* fresh = scene->boardCandies[0];
  if (c.replacementType == 6) {
    EXPECT_GE(fresh->candyType, 6);
  } else {
    EXPECT_EQ(fresh->candyType, c.replacementType);
  }
  EXPECT_FLOAT_EQ(fresh->getPositionX(), c.replacementX);
}

// The exit line belongs to the level and is inclusive. In level 3 a candy at -399 stays and one at
// -400 leaves; in level 114 one at 0 leaves and one at 10 stays. Level 158 brings back the same
// type 3, while 157 and 146 bring a diamond.
INSTANTIATE_TEST_SUITE_P(Levels, LetThroughTest,
                         ::testing::Values(LetThroughCase{3, -399.f, false, -1, 0.f},
                                           LetThroughCase{3, -400.f, true, -1, 0.f},
                                           LetThroughCase{114, 0.f, true, -1, 0.f},
                                           LetThroughCase{114, 10.f, false, -1, 0.f},
                                           LetThroughCase{157, -400.f, true, 6, 320.f},
                                           LetThroughCase{146, -400.f, true, 6, 320.f},
                                           LetThroughCase{158, 0.f, true, 3, 430.f}));

TEST_F(BoardTest, HighlightedHitAndMarkedCandiesAreNeverLetThrough) {
  PlayScene* scene = newScene(3);
  scene->closedBottom = false;
  MyCandy* lit = addPiece(scene, 1, {100.f, -500.f});
  lit->state = 60;
  MyCandy* marked = addPiece(scene, 2, {300.f, -500.f});
  marked->hitPending = true;
  runFrames(scene, 1);
  EXPECT_TRUE(onBoard(scene, lit));
  // This counter covers the marked candy too: it stays 0 only if neither went out through the
  // bottom.
  EXPECT_EQ(scene->taskTitleAt[11], 0);
}

TEST_F(BoardTest, ABombSinkingNearAnOpenFloorGoesOff) {
  PlayScene* scene = newScene(3);
  scene->closedBottom = false;
  MyCandy* bomb = addPiece(scene, 1, {300.f, 150.f});
  bomb->addBom(0);
  runFrames(scene, 1);
  // No state was set and nothing hit the bomb; its height over the open floor alone starts the
  // burst.
  EXPECT_EQ(bomb->state, 6);
}

TEST_F(BoardTest, Level158ReentriesAlternateColumns) {
  PlayScene* scene = newScene(158);
  scene->closedBottom = false;
  MyCandy* selected = addPiece(scene, 2, {300.f, -1.f});
  // Unlike an idle candy, which is replaced, a selected and linked one is moved back to the top as
  // the same object, so pointers to it stay valid.
  selected->state = 1;
  selected->isLinked = true;
  runFrames(scene, 1);
  EXPECT_FLOAT_EQ(selected->getPositionX(), 430.f);
  EXPECT_FLOAT_EQ(selected->getPositionY(), 1060.f);
  ASSERT_NE(selected->body, nullptr);
  // The body has to move with the node. Physics positions are layer positions divided by 32, so
  // 430 becomes 13.4375.
  EXPECT_FLOAT_EQ(selected->body->GetPosition().x, 430.f / 32.f);
  selected->setPositionY(-1.f);
  runFrames(scene, 1);
  EXPECT_FLOAT_EQ(selected->getPositionX(), 160.f);
}

// ---- Elevator ------------------------------------------------------------------

TEST_F(BoardTest, RemovingTheRiderCrashesTheElevatorAndClearsItsMembers) {
  PlayScene* scene = newScene(84);
  // The rows and the level setting must be in place before createSpecialCandy, which builds the
  // elevator and its rider from them.
  data_candystar = {"1", "2", "3", "100", "0"};
  scene->levelSettings[1] = 20;  // one colour for the rider
  scene->createSpecialCandy();
  ASSERT_NE(scene->elevatorCandy, nullptr);
  ASSERT_NE(scene->elevatorRider, nullptr);
  ASSERT_NE(scene->elevatorSprite, nullptr);
  MyCandy* rider = scene->elevatorRider;
  EXPECT_EQ(rider->hitCount, 35);
  EXPECT_EQ(rider->candyType, 1);
  EXPECT_TRUE(rider->isStaticBody);
  rider->state = 20;
  runFrames(scene, 1);
  EXPECT_FALSE(onBoard(scene, rider));
  // The scene must drop its pointers to the rider and the sprite in the same frame, while
  // elevatorCandy stays to play the crash.
  EXPECT_EQ(scene->elevatorRider, nullptr);
  EXPECT_EQ(scene->elevatorSprite, nullptr);
  ASSERT_NE(scene->elevatorCandy, nullptr);
  EXPECT_EQ(timesPlayed("elevator_crash"), 1);
  EXPECT_EQ(scene->elevatorCandy->getNumberOfRunningActions(), 1u);  // the shake, no rise
  // This data is not part of the scene, so it is emptied here to keep it from later tests.
  data_candystar.clear();
}

// ---- A candy leaving the board mid-gesture ---------------------------------------

class LeavingMidGestureTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    scene = newScene();
    // Neighbours lie 60 apart, within the reach of plain candies, so touching them in order links
    // all four.
    for (int i = 0; i < 4; ++i) chain.push_back(addPiece(scene, 1, {100.f + 60.f * i, 300.f}));
    for (MyCandy* candy : chain) touch(scene, candy);
    scene->gamekey[0] = 100;
  }

  PlayScene* scene = nullptr;
  // Plain pointers in linking order. An entry stays after its candy has left the board, so it must
  // not be read once the pool has let that candy go.
  std::vector<MyCandy*> chain;
};

TEST_F(LeavingMidGestureTest, OutsideMarkersSkipLinkedCandies) {
  for (MyCandy* candy : chain) EXPECT_FALSE(scene->isHittableFromOutside(candy));
  MyCandy* loose = addPiece(scene, 2, {500.f, 700.f});
  EXPECT_TRUE(scene->isHittableFromOutside(loose));
  // Leaving the board is a second reason for refusal, besides being linked.
  scene->removeCandyFromBoard(loose);
  EXPECT_FALSE(scene->isHittableFromOutside(loose));
}

// A marker that ignores the rule (a spark landing on a chain member) must
// still leave no dangling pointer: the chain forgets the candy that leaves.
TEST_F(LeavingMidGestureTest, ACandyBurstOutOfTheChainLeavesItConsistent) {
  MyCandy* victim = chain[1];
  // State and bomb flag are set by hand, which goes around isHittableFromOutside and bursts a
  // candy that is still linked.
  victim->state = 2;
  victim->hasBom = true;
  runFrames(scene, 40);
  ASSERT_FALSE(onBoard(scene, victim));
  EXPECT_EQ(victim->body, nullptr);
  EXPECT_EQ(victim->lineSegmentSprite, nullptr);
  ASSERT_EQ(scene->linkChain.size(), 3u);
  EXPECT_FALSE(scene->linkChain.contains(victim));
  // The gap is not bridged: chain[0] ends up with no next candy rather than pointing at chain[2],
  // though both remain in linkChain.
  EXPECT_EQ(chain[0]->nextCandy, nullptr);
  EXPECT_EQ(scene->chainEndCandy, chain[3]);
  EXPECT_EQ(scene->chainLengthShown, 3);
  engine::AutoreleasePool::drain();  // nothing holds the victim now

  // The gesture goes on and the release runs over what is left.
  MyCandy* more = addPiece(scene, 1, {340.f, 300.f});
  // The new candy is 60 from chain[3], which is still the end, so the shortened chain can grow
  // again.
  touch(scene, more);
  // This key together with touchHandler makes the release: the chain empties at once, and its
  // candies burst over the following frames.
  scene->gamekey[1] = 100;
  scene->touchHandler(kFrame);
  EXPECT_TRUE(scene->linkChain.empty());
  runFrames(scene, 60);
  for (MyCandy* piece : {chain[0], chain[2], chain[3], more}) EXPECT_FALSE(onBoard(scene, piece));
}

TEST_F(LeavingMidGestureTest, TheChainsEndLeavingMovesTheEndBack) {
  scene->removeCandyFromBoard(chain[3]);
  EXPECT_EQ(scene->chainEndCandy, chain[2]);
  EXPECT_EQ(chain[2]->nextCandy, nullptr);
  EXPECT_EQ(scene->chainLengthShown, 3);
  // With chain[3] gone, chain[2] is the end and chain[1] the second to last, so touching it drops
  // chain[2] and leaves two.
  touch(scene, chain[1]);  // backing up still works on the shorter chain
  EXPECT_EQ(scene->linkChain.size(), 2u);
}

}  // namespace
