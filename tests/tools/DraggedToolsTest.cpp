// The dynamite's burst and blast, and the mystic cube's colour pick, highlight
// and removal, on a small board.

#include "ToolsFixture.h"

namespace {

// The pieces of the first test are placed by their distance from this point, so moving it shifts
// every reach case there: (420, 400) is 100 away and (320, 600) is 200 away.
const engine::Vec2 kBlastPoint{320.f, 400.f};

}  // namespace

// The release only starts the burst; the hits land when the scheduled actions have run for about
// half a second. That is why the states are checked once straight after the release and again
// after stepActions.
TEST_F(ToolsTest, DynamiteBlastsEveryPieceInReachHalfASecondAfterTheRelease) {
  PlayScene* scene = newScene();
  MyCandy* nearby = addPiece(scene, 1, {420.f, 400.f});    // 100 away
  // A distance of exactly 200 still counts as a hit, and 601.5 - 400 = 201.5 does not, so these
  // two pieces pin the limit from both sides.
  MyCandy* edge = addPiece(scene, 7, {320.f, 600.f});      // 200 away, a diamond candy
  MyCandy* beyond = addPiece(scene, 2, {320.f, 601.5f});   // just out of reach
  // It stands 100 from the blast, as far as the first piece, so its kind and not its distance must
  // be what spares it.
  MyCandy* barrier = addPiece(scene, 12, {220.f, 400.f});  // never hit
  MyCandy* rock = addPiece(scene, CandyType::kRock, {320.f, 330.f});
  // About 54 away and so well inside the reach: what spares this rock is that it has no body left.
  MyCandy* crumbling = addBodilessRock(scene, {300.f, 450.f});  // under the pickaxe
  setStock(Tool::kDynamite, 0, 1, scene);

  press(scene, Tool::kDynamite);
  // The test writes the finger's position directly. pool_update is what carries the cursor there,
  // so the position check needs one frame in between.
  scene->toolDragPoint = kBlastPoint;
  scene->pool_update(kFrame);
  EXPECT_EQ(scene->dynamiteCursor->getPosition(), kBlastPoint);
  release(scene, Tool::kDynamite);
  EXPECT_FLOAT_EQ(scene->toolCooldown, 1.f);
  // Between release and blast the tool still counts as held although its cursor is hidden. The
  // blast reverses both: the flag falls and the cursor shows again.
  EXPECT_TRUE(scene->isDynamiteHeld);  // until the blast
  EXPECT_FALSE(scene->dynamiteCursor->isVisible());
  EXPECT_EQ(nearby->state, 0);

  stepActions(0.52f);
  EXPECT_EQ(nearby->state, 2);
  EXPECT_EQ(edge->state, 2);
  EXPECT_EQ(beyond->state, 0);
  EXPECT_EQ(barrier->state, 0);
  EXPECT_EQ(crumbling->state, 0);
  // A rock in reach is marked as a bomb hit: state 2 with hasBom set, without a burst particle and
  // without a counted hit. The candy run then takes it off the board.
  EXPECT_EQ(rock->state, 2);
  EXPECT_TRUE(rock->hasBom);
  EXPECT_FALSE(rock->burstParticle);
  EXPECT_EQ(rock->hitCount, 0);
  EXPECT_TRUE(scene->isDynamiteBurst);
  // One score for each piece hit: the near candy, the one on the edge and the rock.
  EXPECT_EQ(scene->flyingScores.size(), 3u);
  EXPECT_FALSE(scene->isDynamiteHeld);
  EXPECT_TRUE(scene->dynamiteCursor->isVisible());
  EXPECT_EQ(scene->temporaryPoolNumber[Tool::kDynamite], 0);

  play(scene, 1.5f);
  EXPECT_FALSE(onBoard(scene, nearby));
  EXPECT_FALSE(onBoard(scene, rock));
  EXPECT_TRUE(onBoard(scene, crumbling));
  // Only the blasted rock has counted by now; the crumbling one is still on the board and adds
  // nothing here.
  EXPECT_EQ(scene->taskTitleAt[10], 1);
}

TEST_F(ToolsTest, DynamiteReachScalesWithTheSmallerScaleFactor) {
  useFrame(320.f, 480.f);  // min scale 0.5: a reach of 100 pixels
  PlayScene* scene = newScene();
  MyCandy* inside = addPiece(scene, 1, {200.f, 200.f});
  // From (100, 200) this piece is 120 away: inside an unscaled reach of 200, outside the scaled
  // 200 * 0.5 = 100. The other piece, at exactly 100, is on the limit and is hit.
  MyCandy* outside = addPiece(scene, 1, {100.f, 320.f});  // 120 pixels away
  setStock(Tool::kDynamite, 1, 0, scene);
  press(scene, Tool::kDynamite);
  scene->toolDragPoint = {100.f, 200.f};
  // No pool_update runs between setting the drag point and this release, so the blast centre must
  // come from toolDragPoint itself and not depend on a frame having moved the cursor.
  release(scene, Tool::kDynamite);
  stepActions(0.52f);
  EXPECT_EQ(inside->state, 2);
  EXPECT_EQ(outside->state, 0);
}

TEST_F(ToolsTest, DynamiteBurstMovesItsTutorialStepAndTheCooldownRunsOut) {
  PlayScene* scene = newScene();
  setStock(Tool::kDynamite, 1, 0, scene);
  MyGameData::MyDate_guide[26] = 3;
  press(scene, Tool::kDynamite);
  scene->toolDragPoint = kBlastPoint;
  release(scene, Tool::kDynamite);
  EXPECT_EQ(MyGameData::MyDate_guide[26], 2);
  scene->levelBuilt = true;  // the frame builds no level (and no second world)
  // The release set the cooldown to 1. These frames have to use it up, and it must then read 0,
  // not a value below it.
  for (int i = 0; i < 61; ++i) scene->update(kFrame);
  EXPECT_FLOAT_EQ(scene->toolCooldown, 0.f);
}

TEST_F(ToolsTest, CubeLightsTheColourUnderTheFingerAndSwitchesWithIt) {
  PlayScene* scene = newScene();
  MyCandy* red1 = addPiece(scene, 0, {100.f, 300.f});
  MyCandy* red2 = addPiece(scene, 0, {500.f, 300.f});
  MyCandy* green1 = addPiece(scene, 2, {300.f, 300.f});
  MyCandy* green2 = addPiece(scene, 2, {300.f, 600.f});
  MyCandy* rock = addPiece(scene, CandyType::kRock, {100.f, 600.f});
  setStock(Tool::kMysticCube, 1, 0, scene);

  press(scene, Tool::kMysticCube);
  ASSERT_TRUE(scene->isCubeArmed);
  EXPECT_EQ(scene->toolCount(Tool::kMysticCube), 1);  // nothing spent yet
  scene->toolDragPoint = red1->getPosition();
  // A lit piece starts at state 1 and reaches 60 only after a while, so this check needs a longer
  // run than the single frame used for the green pieces below.
  play(scene, 1.f);
  EXPECT_EQ(scene->cubeColor, 0);
  EXPECT_EQ(red1->state, 60);
  EXPECT_EQ(red2->state, 60);
  EXPECT_EQ(green1->state, 0);

  scene->toolDragPoint = green1->getPosition();
  // One call does the whole switch: it puts out the old colour across the board, including red2
  // far from the finger, and lights every piece of the new one.
  scene->pool_update(kFrame);
  EXPECT_EQ(red1->state, 0);
  EXPECT_FALSE(red2->keepLight);
  EXPECT_EQ(green2->state, 1);
  EXPECT_TRUE(green2->keepLight);

  scene->toolDragPoint = rock->getPosition();
  scene->pool_update(kFrame);
  EXPECT_EQ(scene->cubeColor, CandyType::kRock);
  EXPECT_EQ(rock->state, 0);  // rocks are picked, never lit

  scene->toolDragPoint = {600.f, 900.f};  // empty board
  play(scene, 1.f);
  EXPECT_EQ(scene->cubeColor, -1);
  for (const MyCandy* piece : {red1, red2, green1, green2}) EXPECT_EQ(piece->state, 0);
}

TEST_F(ToolsTest, CubeReleasedOverAColourClearsItAndSpendsOneUnit) {
  PlayScene* scene = newScene();
  MyCandy* green1 = addPiece(scene, 2, {300.f, 300.f});
  MyCandy* green2 = addPiece(scene, 2, {300.f, 600.f});
  MyCandy* greenBomb = addPiece(scene, 2, {500.f, 600.f});
  greenBomb->addBom(0);
  MyCandy* red = addPiece(scene, 0, {100.f, 300.f});
  setStock(Tool::kMysticCube, 1, 0, scene);

  press(scene, Tool::kMysticCube);
  scene->toolDragPoint = green1->getPosition();
  // This frame lets the cube pick the colour under the finger, so that the release has one to
  // clear.
  scene->pool_update(kFrame);
  release(scene, Tool::kMysticCube);
  EXPECT_FALSE(scene->isCubeArmed);
  EXPECT_EQ(scene->toolCount(Tool::kMysticCube), 0);
  EXPECT_FLOAT_EQ(scene->toolCooldown, 1.f);
  EXPECT_FALSE(scene->cubeCursor->isVisible());

  stepActions(0.52f);
  // Plain candies of the colour are removed through state 3, while the one carrying a bomb goes to
  // 2, the state a dynamite hit gives, so it goes off instead of just vanishing.
  EXPECT_EQ(green1->state, 3);
  EXPECT_EQ(green2->state, 3);
  EXPECT_EQ(greenBomb->state, 2);
  EXPECT_EQ(red->state, 0);
  play(scene, 1.5f);
  EXPECT_FALSE(onBoard(scene, green1));
  EXPECT_FALSE(onBoard(scene, green2));
  EXPECT_TRUE(onBoard(scene, red));
}

TEST_F(ToolsTest, CubeReleasedOverNothingSpendsNothing) {
  PlayScene* scene = newScene();
  addPiece(scene, 2, {300.f, 300.f});
  MyCandy* barrier = addPiece(scene, 12, {300.f, 600.f});
  setStock(Tool::kMysticCube, 1, 0, scene);
  MyGameData::MyDate_guide[27] = 3;
  // Both passes share one scene and one unit. The second press works only because the first
  // refused release left the unit in stock.
  for (const engine::Vec2 over : {barrier->getPosition(), engine::Vec2{600.f, 900.f}}) {
    press(scene, Tool::kMysticCube);
    scene->toolDragPoint = over;
    scene->pool_update(kFrame);
    release(scene, Tool::kMysticCube);
    EXPECT_EQ(scene->toolCount(Tool::kMysticCube), 1);
    EXPECT_FLOAT_EQ(scene->toolCooldown, 0.f);
  }
  EXPECT_EQ(MyGameData::MyDate_guide[27], 1);  // the cube hint shows again
  EXPECT_FLOAT_EQ(scene->guideWaitTime, 1.5f);
}

TEST_F(ToolsTest, CubeOverARockClearsEveryRockButNotOneCrumbling) {
  PlayScene* scene = newScene();
  MyCandy* rock1 = addPiece(scene, CandyType::kRock, {300.f, 300.f});
  MyCandy* rock2 = addPiece(scene, CandyType::kRock, {100.f, 600.f});
  MyCandy* crumbling = addBodilessRock(scene, {500.f, 600.f});
  setStock(Tool::kMysticCube, 1, 0, scene);
  press(scene, Tool::kMysticCube);
  scene->toolDragPoint = rock1->getPosition();
  scene->pool_update(kFrame);
  release(scene, Tool::kMysticCube);
  stepActions(0.52f);
  // The cube removes rocks through state 3, unlike the dynamite, which marks them as bomb hits in
  // state 2. Both whole rocks count towards the objective; the bodiless one is passed over.
  EXPECT_EQ(rock1->state, 3);
  EXPECT_EQ(rock2->state, 3);
  EXPECT_EQ(crumbling->state, 0);
  play(scene, 1.f);
  EXPECT_EQ(scene->taskTitleAt[10], 2);
}

TEST_F(ToolsTest, ACubeInTheFingerWhenTheLevelIsLostIsPutDownForTheContinue) {
  // The lose flow's menu takes the touch-up; after a bought continue the
  // board must take chains again, not keep feeding a cube nobody holds.
  PlayScene* scene = newScene();
  MyCandy* green = addPiece(scene, 2, {300.f, 300.f});
  MyCandy* red = addPiece(scene, 0, {100.f, 300.f});
  setStock(Tool::kMysticCube, 1, 0, scene);
  press(scene, Tool::kMysticCube);
  scene->toolDragPoint = green->getPosition();
  play(scene, 0.5f);
  // The piece must be fully lit first, or the later checks that the light went out would pass
  // without proving anything.
  ASSERT_EQ(green->state, 60);

  scene->levelBuilt = true;  // the frame builds no level (and no second world)
  scene->levelLost = true;
  scene->failReason = FailReason::kTime;
  scene->update(kFrame);
  ASSERT_EQ(scene->secMenuKind, MenuKind::kContinueOffer);
  EXPECT_FALSE(scene->isCubeArmed);
  EXPECT_FALSE(scene->cubeCursor->isVisible());
  EXPECT_EQ(scene->toolCount(Tool::kMysticCube), 1);
  EXPECT_EQ(green->state, 0);
  EXPECT_FALSE(green->keepLight);

  scene->secMenuKind = MenuKind::kNone;  // the continue was bought
  scene->levelLost = false;
  // The drag point still rests on the green piece. A cube left armed would light it again in this
  // frame and keep the touch below from starting a chain.
  scene->pool_update(kFrame);
  touch(scene, red);
  EXPECT_EQ(scene->linkChain.size(), 1u);
}
