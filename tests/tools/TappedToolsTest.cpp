// Gloves, pickaxe, detonator and hammer on a small board: which pieces they
// change, which they spare, what a refused use spends, and the tutorial steps
// the gloves and the detonator move.

#include "ToolsFixture.h"
#include "play/FightBall.h"

namespace {

// Index into taskTitleAt under which broken rocks are counted. The count rises as a rock crumbles,
// not when the tool is used.
constexpr int kRocksObjective = 10;
constexpr float kSparkFrame = 1.f / 60.f;

/// One frame of the sparks in flight, the tools, the candy run and the actions.
void flySparks(PlayScene* scene) {
  // The list holds plain nodes; the cast gives null for one that is not a FightBall, and that node
  // is passed over.
  for (engine::Node* node : scene->fightBalls) {
    if (auto* spark = dynamic_cast<FightBall*>(node)) spark->fightBallRun(kSparkFrame);
  }
  scene->pool_update(kSparkFrame);
  scene->updateCandyRun(kSparkFrame);
  engine::Director::getInstance()->getActionManager()->update(kSparkFrame);
}

}  // namespace

TEST_F(ToolsTest, GlovesSwapTheLineSpritesOnceAndASecondTapSpendsNothing) {
  PlayScene* scene = newScene();
  MyCandy* candy = addPiece(scene, 1, {200.f, 300.f});
  MyCandy* barrier = addPiece(scene, 12, {400.f, 300.f});
  setStock(Tool::kGloves, 2, 0, scene);
  // Kept only to compare addresses after the swap; it is not read through again.
  engine::Sprite* oldSegment = candy->lineSegmentSprite;

  release(scene, Tool::kGloves);
  EXPECT_TRUE(scene->isGloveLink);
  EXPECT_EQ(scene->toolCount(Tool::kGloves), 1);
  EXPECT_TRUE(candy->gloveLineStyle);
  EXPECT_NE(candy->lineSegmentSprite, oldSegment);
  // The line sprites are children of the scene and not of the candy, so a swapped one must be
  // added there as well.
  EXPECT_EQ(candy->lineSegmentSprite->getParent(), scene);
  EXPECT_FALSE(barrier->gloveLineStyle);

  // Two pairs were stocked and one is in use. While isGloveLink is set another tap must neither
  // spend the second nor leave input held.
  release(scene, Tool::kGloves);
  EXPECT_EQ(scene->toolCount(Tool::kGloves), 1);
  EXPECT_EQ(scene->gamekey[0], -1);
  EXPECT_EQ(scene->gamekey[1], -1);
}

TEST_F(ToolsTest, PickaxeBreaksEveryRockWithABodyAndCountsEachAsItCrumbles) {
  PlayScene* scene = newScene();
  MyCandy* first = addPiece(scene, CandyType::kRock, {150.f, 300.f});
  MyCandy* second = addPiece(scene, CandyType::kRock, {450.f, 300.f});
  MyCandy* crumbling = addBodilessRock(scene, {300.f, 500.f});
  MyCandy* candy = addPiece(scene, 2, {300.f, 300.f});
  setStock(Tool::kPickaxe, 1, 0, scene);

  release(scene, Tool::kPickaxe);
  // The body goes at the tap and the rock itself stays for the flash. From then on a null body is
  // the sign that a rock is already being broken.
  EXPECT_EQ(first->body, nullptr);  // at once: it no longer collides
  EXPECT_EQ(second->body, nullptr);
  EXPECT_TRUE(onBoard(scene, first));
  EXPECT_TRUE(scene->isPickaxeDelay);
  EXPECT_EQ(scene->toolCount(Tool::kPickaxe), 0);

  // The crumbles are staggered: one rock has counted by 1.52 s and the other 0.05 s later. Both
  // sprites are gone from the board after another 0.6 s.
  play(scene, 1.52f);  // the last rock of the walk crumbles first
  EXPECT_EQ(scene->taskTitleAt[kRocksObjective], 1);
  play(scene, 0.05f);
  EXPECT_EQ(scene->taskTitleAt[kRocksObjective], 2);
  play(scene, 0.6f);
  EXPECT_FALSE(onBoard(scene, first));
  EXPECT_FALSE(onBoard(scene, second));
  EXPECT_TRUE(onBoard(scene, crumbling));  // an earlier stroke's rock is not broken again
  EXPECT_TRUE(onBoard(scene, candy));
  EXPECT_EQ(candy->state, 0);
  EXPECT_EQ(timesPlayed("tool1"), 2);
}

TEST_F(ToolsTest, PickaxeWithOnlyCrumblingRocksIsRefusedAndSpendsNothing) {
  PlayScene* scene = newScene();
  // Such a rock is no target, so with nothing else on the board the tap is refused with a buzz,
  // the unit stays and no delay starts.
  addBodilessRock(scene, {300.f, 300.f});
  setStock(Tool::kPickaxe, 1, 0, scene);
  release(scene, Tool::kPickaxe);
  EXPECT_EQ(scene->toolCount(Tool::kPickaxe), 1);
  EXPECT_FALSE(scene->isPickaxeDelay);
  EXPECT_EQ(timesPlayed("buzz"), 1);
}

TEST_F(ToolsTest, RockTakenOffTheBoardBeforeItsCrumbleIsNeitherCountedNorRemovedTwice) {
  PlayScene* scene = newScene();
  MyCandy* rock = addPiece(scene, CandyType::kRock, {300.f, 300.f});
  setStock(Tool::kPickaxe, 1, 0, scene);
  release(scene, Tool::kPickaxe);
  // The crumble scheduled at the tap still comes due. It has to find that the rock has left the
  // board and then do nothing: no count, no sound, no second removal.
  scene->removeCandyFromBoard(rock);  // gone another way during the flash
  play(scene, 2.2f);
  EXPECT_EQ(scene->taskTitleAt[kRocksObjective], 0);
  EXPECT_EQ(timesPlayed("tool1"), 0);
}

TEST_F(ToolsTest, RockDroppedInDuringThePickaxeDelayBreaksWhenItEnds) {
  PlayScene* scene = newScene();
  addPiece(scene, CandyType::kRock, {300.f, 300.f});
  setStock(Tool::kPickaxe, 1, 0, scene);
  release(scene, Tool::kPickaxe);
  // Added after the tap, so it is not part of the stroke. It stays idle at 1.7 s and breaks only
  // when the delay ends, within the next 0.1 s.
  MyCandy* late = addPiece(scene, CandyType::kRock, {100.f, 600.f});
  play(scene, 1.7f);
  EXPECT_EQ(late->state, 0);
  EXPECT_TRUE(scene->isPickaxeDelay);
  play(scene, 0.1f);  // broken by the candy run like a bomb hit
  EXPECT_NE(late->state, 0);
  EXPECT_FALSE(scene->isPickaxeDelay);
  EXPECT_EQ(scene->taskTitleAt[kRocksObjective], 2);  // with the first rock's crumble
}

TEST_F(ToolsTest, DetonatorSetsOffEveryBombAfterItsDelay) {
  struct Case {
    int bombs;
    int bannerSounds;
  };
  for (const Case c : {Case{1, 0}, Case{3, 1}}) {
    // The sound record outlives a scene, so without this the second case would also count the
    // sounds of the first.
    engine::SimpleAudioEngine::clearRecordedCalls();
    PlayScene* scene = newScene();
    std::vector<MyCandy*> bombs;
    for (int i = 0; i < c.bombs; ++i) {
      bombs.push_back(addPiece(scene, 1, {100.f + 120.f * static_cast<float>(i), 300.f}));
      bombs.back()->addBom(0);
    }
    MyCandy* plain = addPiece(scene, 2, {300.f, 600.f});
    setStock(Tool::kDetonator, 1, 0, scene);
    release(scene, Tool::kDetonator);
    EXPECT_TRUE(scene->isDetonatorDelay);
    EXPECT_EQ(scene->toolCount(Tool::kDetonator), 0);
    // The banner sound belongs to setting off several bombs: three play it, one does not.
    EXPECT_EQ(timesPlayed("celebrate"), c.bannerSounds) << c.bombs;
    release(scene, Tool::kDetonator);  // a tap during the delay does nothing
    EXPECT_EQ(scene->gamekey[1], -1);

    // The delay is counted down by pool_update alone; no actions are stepped here. All bombs must
    // have gone off within these seven frames, with one sound each.
    for (int i = 0; i < 7; ++i) scene->pool_update(kFrame);
    for (const MyCandy* bomb : bombs) EXPECT_EQ(bomb->state, 2) << c.bombs;
    EXPECT_EQ(plain->state, 0);
    EXPECT_EQ(timesPlayed("bomb.mp3"), c.bombs);
    EXPECT_FALSE(scene->isDetonatorDelay);
  }
}

TEST_F(ToolsTest, DetonatorWithoutBombsIsRefusedButMovesItsTutorialStep) {
  PlayScene* scene = newScene();
  addPiece(scene, 1, {300.f, 300.f});
  setStock(Tool::kDetonator, 1, 0, scene);
  MyGameData::MyDate_guide[28] = 3;
  release(scene, Tool::kDetonator);
  // The tutorial step moves from 3 to 2 although the use is refused, so a player without bombs
  // does not get stuck in it. The unit is kept.
  EXPECT_EQ(MyGameData::MyDate_guide[28], 2);
  EXPECT_EQ(scene->toolCount(Tool::kDetonator), 1);
  EXPECT_FALSE(scene->isDetonatorDelay);
  EXPECT_EQ(timesPlayed("buzz"), 1);
  EXPECT_EQ(scene->gamekey[0], -1);
  EXPECT_EQ(scene->gamekey[1], -1);
}

TEST_F(ToolsTest, GlovesStepOutlivingItsHintLeavesInputFree) {
  struct Case {
    const char* what;
    int hintOnScreen;
    int stock;
    int gamekeyAfter;
    int popup;
  };
  // The -100 lock is freed by the next hint, so it may be set only when a hint was up and the
  // gloves were really used. With an empty stock the popup opens instead, and a lock under it
  // would leave its buttons dead.
  const Case cases[] = {
      {"hint up, gloves owned: locked until the next hint", 2001, 1, -100, -1},
      {"hint up, gloves empty: the popup frees input", 2001, 0, -1, 0},
      {"no hint: nothing to free a lock, so none", -1, 1, -1, -1},
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene();
    addPiece(scene, 1, {300.f, 300.f});
    setStock(Tool::kGloves, c.stock, 0, scene);
    MyGameData::MyDate_guide[29] = 3;
    scene->gameGuideId = c.hintOnScreen;
    release(scene, Tool::kGloves);
    EXPECT_EQ(MyGameData::MyDate_guide[29], 4) << c.what;
    EXPECT_EQ(scene->gameGuideId, -1) << c.what;
    EXPECT_EQ(scene->gamekey[0], c.gamekeyAfter) << c.what;
    EXPECT_EQ(scene->gamekey[1], c.gamekeyAfter) << c.what;
    EXPECT_EQ(scene->threeViewId, c.popup) << c.what;
  }
}

TEST_F(ToolsTest, HammerArmsAndTheNextTouchedCandyIsSmashed) {
  PlayScene* scene = newScene();
  MyCandy* target = addPiece(scene, 3, {300.f, 300.f});
  // One unit in each of the two counts. Arming spends one at the tap, before any candy is touched,
  // so one is left and a second tap must not take it.
  setStock(Tool::kHammer, 1, 1, scene);
  release(scene, Tool::kHammer);
  ASSERT_TRUE(scene->isHammerArmed);
  release(scene, Tool::kHammer);  // already armed: nothing more spent
  EXPECT_EQ(scene->toolCount(Tool::kHammer), 1);

  // The armed hammer takes this touch for itself: it is used up by it and no chain starts with the
  // candy.
  touch(scene, target);
  EXPECT_FALSE(scene->isHammerArmed);
  EXPECT_TRUE(scene->linkChain.empty());
  play(scene, 1.5f);
  EXPECT_FALSE(onBoard(scene, target));
  EXPECT_EQ(timesPlayed("tool4"), 1);
}

TEST_F(ToolsTest, HammerUnderItsHintClosesItAndHoldsInput) {
  PlayScene* scene = newScene();
  setStock(Tool::kHammer, 1, 0, scene);
  // With this hint on screen the tap has to do both jobs: close the hint and hold input with a 1 s
  // wait, and still arm the hammer.
  scene->gameGuideId = 1003;
  release(scene, Tool::kHammer);
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_EQ(scene->gamekey[0], -100);
  EXPECT_FLOAT_EQ(scene->guideWaitTime, 1.f);
  EXPECT_TRUE(scene->isHammerArmed);
}

TEST_F(ToolsTest, ARockCrumblingUnderThePickaxeIsNoSparkTargetAndCountsOnce) {
  PlayScene* scene = newScene();
  MyCandy* rock = addPiece(scene, CandyType::kRock, {300.f, 500.f});
  setStock(Tool::kPickaxe, 1, 0, scene);
  release(scene, Tool::kPickaxe);
  // One second in, the rock has lost its body but has not crumbled yet. It still looks idle, which
  // is why the choice of spark targets must look at the body too.
  play(scene, 1.f);

  // A bomb bursts while the rock crumbles; the rock is the only idle piece.
  MyCandy* bomb = addPiece(scene, 2, {300.f, 200.f});
  bomb->state = PieceState::kDying;
  scene->setFlayBall(bomb);
  EXPECT_TRUE(scene->fightBalls.empty());
  // These 120 frames of 1/60 s are 2 s, enough for the pickaxe's own crumble to finish. A spark
  // that also hit the rock would show as a count of 2.
  for (int i = 0; i < 120; ++i) flySparks(scene);
  EXPECT_FALSE(onBoard(scene, rock));
  EXPECT_EQ(scene->taskTitleAt[kRocksObjective], 1);
}
