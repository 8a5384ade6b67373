// Bomb sparks: how many a bomb throws and at which candies, their flight to a
// moving target, the hand-over with its generations, a target that is no
// longer in play, and the bomb-combo badge.

#include <cmath>
#include <set>

#include "ObjectivesFixture.h"
#include "engine/render/Sprite.h"
#include "play/FightBall.h"
#include "play/MyBoomComboEffect.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// The list holds a more general type and the cast is unchecked, so callers must keep the index
// below the list's size.
FightBall* sparkAt(const PlayScene* scene, std::size_t i) {
  return static_cast<FightBall*>(scene->fightBalls[i]);
}

/// Steps every spark until all are done (or two seconds pass).
void flyAll(PlayScene* scene) {
  // 120 steps of a sixtieth are the two seconds. The limit keeps a spark that never finishes from
  // hanging the test; the caller's own checks then fail instead.
  for (int frame = 0; frame < 120; ++frame) {
    bool flying = false;
    for (std::size_t i = 0; i < scene->fightBalls.size(); ++i) {
      FightBall* spark = sparkAt(scene, i);
      spark->fightBallRun(kFrame);
      // The state is read after the step, so a spark that finishes in this frame no longer counts
      // as flying. State 2 is done.
      flying = flying || spark->flightState != 2;
    }
    if (!flying) return;
  }
}

}  // namespace

// The base is 2, 3 or 4 sparks by bomb kind, and an upgrade above 1 adds the part over 1: kind 2
// with upgrade 4 throws 4 + 3 = 7. The sum is cut to a whole number and held at 8. A negative
// zuoguai throws a single spark, plus the usual number if the candy also had its own bomb, so 1 +
// 2 = 3.
TEST_F(ObjectivesTest, SparkCountByBombKindUpgradeAndGeneration) {
  struct Case {
    const char* name;
    int bomKind;
    float upgrade;
    int zuoguai;
    bool doubleBomb;
    std::size_t sparks;
  };
  const Case cases[] = {
      {"kind 0", 0, 0.f, 0, false, 2},
      {"kind 1", 1, 1.f, 0, false, 3},
      {"kind 2", 2, 0.f, 0, false, 4},
      {"kind 0, upgrade 3", 0, 3.f, 0, false, 4},
      {"kind 1, upgrade 2.5", 1, 2.5f, 0, false, 4},  // 3 + 1.5, fraction dropped
      {"kind 2, upgrade 4", 2, 4.f, 0, false, 7},
      {"kind 2, upgrade 9: never above 8", 2, 9.f, 0, false, 8},
      {"a save's huge upgrade: still 8", 0, 1e10f, 0, false, 8},
      {"a save's endless upgrade: still 8", 0, INFINITY, 0, false, 8},
      {"a save's unreadable upgrade counts as none", 0, NAN, 0, false, 2},
      {"down a cascade", 2, 0.f, -1, false, 1},
      {"down a cascade with its own bomb", 0, 0.f, -2, true, 3},
      {"first of a chain with two bombs", 0, 0.f, 1, false, 2},
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene();
    // The upgrade sits in the global save data and would carry over to the next case, so each case
    // sets it.
    MyGameData::MyDate_otherData[10] = c.upgrade;
    // Twenty idle candies are more than the limit of 8, so the count is decided by the bomb and
    // not by a shortage of targets.
    for (int i = 0; i < 20; ++i) addPiece(scene, i % 5, {30.f * i + 20.f, 400.f});
    MyCandy* bomb = addPiece(scene, 0, {320.f, 600.f});
    bomb->setState(2);
    bomb->bomKind = c.bomKind;
    bomb->zuoguai = c.zuoguai;
    bomb->doubleBomb = c.doubleBomb;
    // This global counter adds up over throws. Starting from zero makes it equal the sparks of
    // this one throw.
    isBegainCherkBomCombo = 0;
    scene->setFlayBall(bomb);
    ASSERT_EQ(scene->fightBalls.size(), c.sparks) << c.name;
    EXPECT_EQ(isBegainCherkBomCombo, static_cast<int>(c.sparks)) << c.name;
    for (std::size_t i = 0; i < c.sparks; ++i) {
      // With a double bomb only the first spark carries on the cascade's number. The others belong
      // to the candy's own bomb and start at 0, so the -2 case gives -2, 0, 0.
      const int expected = (i == 0 || !c.doubleBomb) ? c.zuoguai : 0;
      EXPECT_EQ(sparkAt(scene, i)->sparkGeneration, expected) << c.name << " spark " << i;
      EXPECT_EQ(sparkAt(scene, i)->getParent(), scene);
      EXPECT_EQ(sparkAt(scene, i)->getLocalZOrder(), 40);
    }
  }
}

// Each piece but the last two breaks one condition for a target: its kind, its type, its height,
// its state or a spark already on its way. Only the rock and the diamond remain, so a bomb that
// wants four sparks throws two. Missing targets shorten the throw and no candy is aimed at twice.
TEST_F(ObjectivesTest, SparksOnlyAimAtIdleFreeCandiesAboveTheFloorEachOnce) {
  PlayScene* scene = newScene();
  scene->closedBottom = false;  // open floor: the line is at 150
  addPiece(scene, 1, {100.f, 400.f}, CandyKind::kStar);
  addPiece(scene, 1, {120.f, 400.f}, CandyKind::kFrozenStar);
  addPiece(scene, 1, {140.f, 400.f}, CandyKind::kMummyStar);
  addPiece(scene, 12, {160.f, 400.f});                       // barrier
  addPiece(scene, 11, {180.f, 400.f});                       // elevator
  addPiece(scene, 2, {200.f, 150.f});                        // on the floor line
  addPiece(scene, 2, {220.f, 400.f})->setState(1);           // selected
  addPiece(scene, 2, {240.f, 400.f})->sparkTargeted = true;  // another spark's
  MyCandy* rock = addPiece(scene, 5, {260.f, 400.f});
  MyCandy* diamond = addPiece(scene, 7, {280.f, 400.f});
  MyCandy* bomb = addPiece(scene, 0, {320.f, 600.f});
  bomb->setState(2);
  bomb->bomKind = 2;  // wants 4
  scene->setFlayBall(bomb);
  ASSERT_EQ(scene->fightBalls.size(), 2u);
  std::set<const MyCandy*> targets;
  for (std::size_t i = 0; i < 2; ++i) targets.insert(sparkAt(scene, i)->targetCandy.get());
  EXPECT_EQ(targets, (std::set<const MyCandy*>{rock, diamond}));
  EXPECT_TRUE(rock->sparkTargeted && diamond->sparkTargeted);

  // A second bomb finds nothing left to aim at.
  scene->setFlayBall(bomb);
  // Both targets are still marked from the first throw, so the second adds no spark, and the list
  // keeps its size.
  EXPECT_EQ(scene->fightBalls.size(), 2u);

  PlayScene* closed = newScene();
  closed->closedBottom = true;
  // With a closed floor the line at 150 doesn't apply, so even a piece at height 1 can be aimed
  // at.
  MyCandy* low = addPiece(closed, 2, {200.f, 1.f});
  MyCandy* closedBomb = addPiece(closed, 0, {320.f, 600.f});
  closedBomb->setState(2);
  closed->setFlayBall(closedBomb);
  ASSERT_EQ(closed->fightBalls.size(), 1u);
  EXPECT_EQ(sparkAt(closed, 0)->targetCandy.get(), low);
}

// The flight state goes from 0, flying, to 1, arrived, to 2, handed over. The bomb would throw two
// sparks, but the board has one other candy, so there is one to follow.
TEST_F(ObjectivesTest, SparkBendsTowardsAMovingTargetAndHandsOver) {
  PlayScene* scene = newScene();
  MyCandy* target = addPiece(scene, 3, {500.f, 300.f});
  MyCandy* bomb = addPiece(scene, 0, {100.f, 700.f});
  bomb->setState(2);
  scene->setFlayBall(bomb);
  ASSERT_EQ(scene->fightBalls.size(), 1u);
  FightBall* spark = sparkAt(scene, 0);
  EXPECT_EQ(spark->getPosition(), engine::Vec2(100.f, 700.f));
  int frames = 0;
  while (spark->flightState == 0 && frames < 60) {
    // The target moves before every step, so a spark flying to the place where the candy stood at
    // the throw would miss it.
    target->setPosition(target->getPosition() + engine::Vec2(-2.f, 0.f));  // rolling away
    spark->fightBallRun(kFrame);
    EXPECT_TRUE(std::isfinite(spark->getPositionX()) && std::isfinite(spark->getPositionY()));
    ++frames;
  }
  ASSERT_EQ(spark->flightState, 1);
  // 31 frames are just over half a second, so the flight time stays bounded although the target
  // moves.
  EXPECT_LE(frames, 31);
  EXPECT_LE(spark->getPosition().distance(target->getPosition()), 50.f);
  // Arriving changes nothing on the candy yet. It is set off only when the spark reaches state 2,
  // within the next three frames.
  EXPECT_EQ(target->getState(), 0);
  for (int i = 0; i < 3; ++i) spark->fightBallRun(kFrame);
  EXPECT_EQ(spark->flightState, 2);
  EXPECT_EQ(target->getState(), 2);
  EXPECT_TRUE(target->hasBom);
  EXPECT_FALSE(target->sparkTargeted);
  EXPECT_EQ(target->bomKind, 0);
  // A spark of generation 0 starts no cascade: the target bursts as a plain bomb with zuoguai 0
  // and without the sparkHit mark that the cascade cases below expect.
  EXPECT_EQ(target->zuoguai, 0);
  EXPECT_FALSE(target->sparkHit);
}

// A positive generation turns negative on the candy it hits, so 2 becomes -2 and 1 becomes -1. A
// negative one moves a step towards zero, -2 to -1 to 0, and at 0 the candy gets no new bomb. That
// is what ends a cascade.
TEST_F(ObjectivesTest, HandOverPassesTheGenerationsDownTheCascade) {
  struct Case {
    int generation;
    bool targetHasBomb;
    int zuoguai;
    bool getsBomb;
    bool doubleBomb;
  };
  const Case cases[] = {
      {2, false, -2, true, false},
      {1, false, -1, true, false},
      {1, true, -1, false, true},  // its own bomb stays; it throws more later
      {-2, false, -1, true, false},
      {-1, false, 0, false, false},  // the end of the cascade: only the 150 pop-up
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene();
    MyCandy* target = addPiece(scene, 1, {300.f, 400.f});
    if (c.targetHasBomb) target->addBom(1);
    // Taken before the hit. It is null for a candy without a bomb, so the comparison at the end
    // covers both a bomb that stays and a candy that gets none.
    engine::Sprite* ownBomb = target->bombSprite;
    MyCandy* bomb = addPiece(scene, 0, {320.f, 420.f});
    bomb->setState(2);
    bomb->zuoguai = c.generation;
    scene->setFlayBall(bomb);
    flyAll(scene);
    EXPECT_EQ(target->getState(), 2) << c.generation;
    EXPECT_TRUE(target->sparkHit) << c.generation;
    EXPECT_EQ(target->zuoguai, c.zuoguai) << c.generation;
    EXPECT_EQ(target->doubleBomb, c.doubleBomb) << c.generation;
    if (c.getsBomb) {
      EXPECT_NE(target->bombSprite, nullptr) << c.generation;
    } else {
      EXPECT_EQ(target->bombSprite, ownBomb) << c.generation;
    }
  }
}

// The spark was thrown at an idle candy, which then either joins the player's chain or leaves the
// board. In both cases the spark must finish its flight, change nothing on the candy and take its
// mark off it.
TEST_F(ObjectivesTest, HandOverToATargetNoLongerInPlayLeavesTheBoardAlone) {
  for (const bool linked : {false, true}) {
    PlayScene* scene = newScene();
    MyCandy* target = addPiece(scene, 1, {300.f, 400.f});
    // Keeps the candy alive after the board lets go of it, because its fields are read after the
    // flight.
    target->retain();
    MyCandy* bomb = addPiece(scene, 0, {320.f, 420.f});
    bomb->setState(2);
    // A hand-over would write -1 to the target, so the 0 expected below shows that none took
    // place.
    bomb->zuoguai = 1;
    scene->setFlayBall(bomb);
    ASSERT_EQ(scene->fightBalls.size(), 1u);
    if (linked) {
      target->setState(1);
      target->isLinked = true;
      scene->linkChain.pushBack(target);
    } else {
      scene->removeChild(target, true);  // a chain or a tool took it meanwhile
      scene->boardCandies.eraseObject(target);
    }
    flyAll(scene);
    EXPECT_EQ(sparkAt(scene, 0)->flightState, 2) << linked;
    EXPECT_EQ(target->getState(), linked ? 1 : 0) << linked;
    EXPECT_FALSE(target->hasBom) << linked;
    EXPECT_EQ(target->zuoguai, 0) << linked;
    EXPECT_EQ(target->bombSprite, nullptr) << linked;
    // No spark flies at it any more: once back on the board idle, sparks may
    // aim at it again.
    EXPECT_FALSE(target->sparkTargeted) << linked;
    target->release();
  }
}

TEST_F(ObjectivesTest, FourthSparkInTheWindowShowsTheBombComboBadge) {
  PlayScene* scene = newScene();
  // The three throws need six different targets, since a candy already aimed at is passed over.
  for (int i = 0; i < 20; ++i) addPiece(scene, i % 5, {30.f * i + 20.f, 400.f});
  MyCandy* bomb = addPiece(scene, 0, {320.f, 600.f});
  bomb->setState(2);
  isBegainCherkBomCombo = 0;
  myBoomCombo_effect = nullptr;
  scene->setFlayBall(bomb);  // 2 sparks
  EXPECT_EQ(myBoomCombo_effect, nullptr);
  scene->setFlayBall(bomb);  // 4
  ASSERT_NE(myBoomCombo_effect, nullptr);
  auto* first = static_cast<MyBoomComboEffect*>(myBoomCombo_effect);
  EXPECT_EQ(first->getParent(), scene);
  EXPECT_EQ(first->getPosition(), engine::Vec2(450.f, 830.f));
  EXPECT_EQ(first->comboDigits.size(), 1u);
  // The next throw takes this badge off the scene. The extra reference keeps it readable for the
  // checks and stops the new badge from getting the same address.
  first->retain();
  scene->setFlayBall(bomb);  // 6 replaces it
  EXPECT_EQ(first->getParent(), nullptr);
  ASSERT_NE(myBoomCombo_effect, nullptr);
  EXPECT_NE(myBoomCombo_effect, first);
  first->release();

  // The badge forgets itself once it has removed itself.
  stepActions(1.1f);
  // Objects waiting in the pool are let go only when it is drained, which outside the main loop
  // has to be done by hand.
  engine::AutoreleasePool::drain();
  EXPECT_EQ(myBoomCombo_effect, nullptr);
}

TEST_F(ObjectivesTest, BombComboBadgeLooksByCount) {
  struct Case {
    int count;
    float digitsCentreX;  // English layout: a = 20
    std::size_t digits;
  };
  for (const Case& c :
       {Case{4, 98.f, 1}, Case{9, 98.f, 1}, Case{10, 112.f, 2}, Case{14, 112.f, 2}}) {
    MyBoomComboEffect* badge = MyBoomComboEffect::createEffect(c.count);
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->comboDigits.size(), c.digits);
    // The mean of the digits' positions is the middle of the number, so one check fits one digit
    // or two. The second digit moves the middle from 98 to 112.
    float sum = 0.f;
    for (const engine::Sprite* digit : badge->comboDigits) sum += digit->getPositionX();
    EXPECT_NEAR(sum / static_cast<float>(c.digits), c.digitsCentreX, 1e-3f) << c.count;
    EXPECT_EQ(badge->getOpacity(), 0);
  }
}

// A tool took the target while the spark flew: the rock is already bursting
// (dying) when the spark arrives, and it counts once for the rocks goal.
TEST_F(ObjectivesTest, HandOverToATargetAlreadyBurstingLeavesItAlone) {
  PlayScene* scene = newScene();
  MyCandy* rock = addPiece(scene, 5, {300.f, 400.f});
  rock->retain();
  MyCandy* bomb = addPiece(scene, 0, {320.f, 420.f});
  bomb->setState(2);
  scene->setFlayBall(bomb);
  ASSERT_EQ(scene->fightBalls.size(), 1u);
  FightBall* spark = sparkAt(scene, 0);

  // As the dynamite marks a rock: no hit points left, bursts as a bomb.
  rock->hitCount = 0;
  rock->hasBom = true;
  rock->state = 2;
  rock->stateTimer = 0.f;
  // One step takes the rock from state 2 to 6, bursting, and counts it for the goal. The spark is
  // still in the air.
  scene->updateCandyRun(kFrame);
  ASSERT_EQ(rock->getState(), 6);
  ASSERT_EQ(scene->taskTitleAt[10], 1);
  const std::size_t tokens = scene->flyingScores.size();

  for (int frame = 0; frame < 120 && spark->flightState != 2; ++frame) {
    spark->fightBallRun(kFrame);
    // Left out in the frame of the hand-over, so the checks below see the rock just as the spark
    // left it, before another candy step could hide a change.
    if (spark->flightState != 2) scene->updateCandyRun(kFrame);
  }
  ASSERT_EQ(spark->flightState, 2);
  ASSERT_TRUE(scene->boardCandies.contains(rock));  // still bursting
  EXPECT_NE(rock->getState(), 2);
  EXPECT_FALSE(rock->hasBom);
  // A second of steps lets the burst finish. Had the spark set the rock off again, the goal count
  // or the number of pop-ups would have grown by now.
  for (int frame = 0; frame < 60; ++frame) scene->updateCandyRun(kFrame);
  EXPECT_FALSE(scene->boardCandies.contains(rock));
  EXPECT_EQ(scene->taskTitleAt[10], 1);
  EXPECT_EQ(scene->flyingScores.size(), tokens);  // no second pop-up
  rock->release();
}
