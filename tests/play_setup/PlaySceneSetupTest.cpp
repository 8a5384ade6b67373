// The play scene's set-up at creation, its play screen, a restart from the
// menus and the runner's entry and dump.

#include <cmath>
#include <cstdlib>
#include <limits>

#include "PlaySetupFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "play/PlaySceneRunner.h"

namespace {

// Runs only the set-up done at creation: no initEngine, hence no physics world. The retain keeps
// the scene alive if the pool is drained; after the test's release the factory's reference remains
// until the next drain.
PlayScene* createKept() {
  PlayScene* scene = PlayScene::create();
  scene->retain();
  return scene;
}

// One director frame of a sixtieth of a second, which handles queued touches and scene changes as
// well as updates.
void runFrame() { engine::Director::getInstance()->mainLoop(1.f / 60.f); }

}  // namespace

TEST_F(PlaySetupTest, SetUpGivesTheInitialMembers) {
  // The counter is static and carries over from earlier tests, so only its growth by one can be
  // checked.
  const int gameTimeBefore = GameInfo::getGameTime();
  PlayScene* scene = createKept();
  EXPECT_EQ(GameInfo::getGameTime(), gameTimeBefore + 1);
  EXPECT_EQ(scene->gameMode, 0);
  EXPECT_EQ(scene->gamekey[0], -1);
  EXPECT_EQ(scene->gamekey[1], -1);
  for (const int value :
       {scene->secMenuKind, scene->secItemAction, scene->threeViewId, scene->fourId,
        scene->addLifeOrigin, scene->levelUpRewardId, scene->gameGuideId, scene->comboCount,
        scene->chainLengthShown, scene->lastChainLength, scene->tenComboSoundId,
        scene->waterSoundId, scene->warningSoundId, scene->cubeColor}) {
    EXPECT_EQ(value, -1);
  }
  // Starts at -2, unlike the -1 of the members above.
  EXPECT_EQ(scene->levelUpNoticeStep, -2);
  EXPECT_FLOAT_EQ(scene->shakeTime, 3.f);
  EXPECT_FLOAT_EQ(scene->comboWindow, 2.5f);
  EXPECT_FLOAT_EQ(scene->tenComboDuration, 10.f);
  EXPECT_FLOAT_EQ(scene->titleIconSpin, 3.f);
  EXPECT_FLOAT_EQ(scene->tenComboShadeAlpha, 188.f);
  // Far outside the 640 x 960 frame, so the initial point can't lie on a button or a piece.
  EXPECT_EQ(scene->touchPoint, engine::Vec2(-1000.f, -1000.f));
  EXPECT_EQ(scene->toolDragPoint, engine::Vec2(-1000.f, -1000.f));
  EXPECT_EQ(scene->scoreTotal, 0);
  EXPECT_EQ(scene->pendingStartBombs, 0);
  EXPECT_EQ(scene->shakeBombsLeft, 0);
  // Creation leaves the level unbuilt; that happens in the first frame, so the board is still
  // empty here.
  EXPECT_FALSE(scene->levelBuilt);
  EXPECT_FALSE(scene->levelWon || scene->levelLost);
  EXPECT_TRUE(daibiyige);
  EXPECT_TRUE(scene->boardCandies.empty());
  EXPECT_EQ(scene->elevatorCandy, nullptr);
  EXPECT_EQ(scene->modeAnchor, nullptr);  // chapter levels show no mode counter
  EXPECT_EQ(scene->menuDimLayer, nullptr);

  ASSERT_NE(scene->pauseShadeLayer, nullptr);
  EXPECT_FALSE(scene->pauseShadeLayer->isVisible());
  EXPECT_EQ(scene->pauseShadeLayer->getOpacity(), 0);
  EXPECT_EQ(scene->pauseShadeLayer->getLocalZOrder(), 101);
  EXPECT_EQ(scene->poolIconVector.size(), 6u);
  EXPECT_EQ(scene->dynamiteCursor->getPosition(), engine::Vec2(-1000.f, -1000.f));
  EXPECT_EQ(scene->cubeCursor->getLocalZOrder(), 45);
  EXPECT_EQ(scene->pauseButton->getLocalZOrder(), 34);
  EXPECT_EQ(scene->titleIcon->getLocalZOrder(), 51);
  EXPECT_EQ(scene->tenComboShade->getLocalZOrder(), 7);
  EXPECT_EQ(scene->tenComboTint->getLocalZOrder(), 8);
  EXPECT_FALSE(scene->tenComboTint->isVisible());
  // A score of 0 is still drawn, as one digit.
  EXPECT_EQ(scene->scoreDigits.size(), 1u);
  for (const auto& digits : scene->toolCountDigits) EXPECT_EQ(digits.size(), 1u);
  EXPECT_FLOAT_EQ(GameInfo::fadeOverlayOpacity(), 188.f);
  // GameInfo holds a single overlay, so a new scene has to take it over as its own child.
  EXPECT_EQ(GameInfo::fadeOverlay()->getParent(), scene);
  scene->release();
}

TEST_F(PlaySetupTest, SpecialModeStartsAtChapterZeroWithModeCounter) {
  struct Case {
    int hubMode;
    int gameMode;
  };
  // The hub counts its special modes from 0 and the scene from 1, since gameMode 0 is the chapter
  // game that the hub marks with -1.
  for (const Case c : {Case{0, 1}, Case{1, 2}}) {
    GameChooiseMode = c.hubMode;
    PlayScene::setScenelevelNumber(-1, -1);
    PlayScene* scene = createKept();
    EXPECT_EQ(scene->gameMode, c.gameMode);
    // Both numbers were set to -1 above, so it is the set-up that brings the chapter to 0.
    EXPECT_EQ(sceneNumber, 0);
    ASSERT_NE(scene->modeAnchor, nullptr);
    EXPECT_EQ(scene->modeAnchor->getLocalZOrder(), 20);
    // As a child of the anchor, the icon moves and hides together with it.
    EXPECT_EQ(scene->modeIcon->getParent(), scene->modeAnchor);
    scene->release();
  }
}

TEST_F(PlaySetupTest, BoostersOfTheHubBecomeTheLevelsStock) {
  const int boosters[7] = {1, 0, 2, 3, 0, 5, 1};
  std::copy(std::begin(boosters), std::end(boosters), ChooiseScene::temporaryPoolNumber_chooise);
  // Locks the third booster although the hub has two of it: the stock is still copied, and only
  // the icon turns grey.
  MyGameData::MyDate_poolLock[2] = 0;
  PlayScene* scene = createKept();
  // Only the first six entries become stock; the seventh is not compared.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(scene->temporaryPoolNumber[i], boosters[i]);
  // Taken from entry 3 of the boosters, the only one that holds 3.
  EXPECT_EQ(scene->pendingStartBombs, 3);
  EXPECT_EQ(scene->poolIconVector[2]->getColor(), engine::Color3B(125, 125, 125));
  EXPECT_EQ(scene->poolIconVector[3]->getColor(), engine::Color3B(255, 255, 255));
  EXPECT_EQ(ChooiseScene::temporaryPoolNumber_chooise[6], 1);  // the hub's copy is only read
  scene->release();
}

TEST_F(PlaySetupTest, UnfinishedTutorialStepsRestartAtLevelStart) {
  int* guide = MyGameData::MyDate_guide;
  guide[23] = 3;
  guide[24] = 1;
  guide[25] = 2;
  guide[29] = 6;
  guide[22] = 1;  // not one of the restarted steps
  // The reset happens during creation, so the scene can be let go at once.
  createKept()->release();
  EXPECT_EQ(guide[23], 0);
  EXPECT_EQ(guide[24], 0);
  // The value that counts as finished differs by step: 2 is enough for step 25, while step 29 is
  // restarted even at 6.
  EXPECT_EQ(guide[25], 2);
  EXPECT_EQ(guide[29], 0);
  EXPECT_EQ(guide[22], 1);
  // For step 23, 6 is a finished value, whereas the 3 used above was not.
  guide[23] = 6;
  createKept()->release();
  EXPECT_EQ(guide[23], 6);
}

TEST_F(PlaySetupTest, ShakeUpgradeGivesBombsForTheShakeWindow) {
  struct Case {
    float upgrade;
    int bombs;
  };
  // A save holding a level beyond any count gives as many as a count holds.
  constexpr int kMost = std::numeric_limits<int>::max();
  // The count is the upgrade less one and not below 0, so 4 gives 3 bombs and both 0 and 1 give
  // none. Converting a float that doesn't fit an int is undefined in C++, so 1e10, infinity and
  // NaN have to be caught before the conversion.
  for (const Case c : {Case{0.f, 0}, Case{1.f, 0}, Case{2.f, 1}, Case{4.f, 3}, Case{1e10f, kMost},
                       Case{INFINITY, kMost}, Case{NAN, 0}}) {
    MyGameData::MyDate_otherData[11] = c.upgrade;
    PlayScene* scene = createKept();
    EXPECT_EQ(scene->shakeBombsLeft, c.bombs) << c.upgrade;
    scene->release();
  }
}

TEST_F(PlaySetupTest, StartsInARowCountOnlyForTheSameLevel) {
  PlayScene::setScenelevelNumber(1, 4);
  createKept()->release();
  // An arbitrary earlier count, to show that the next start adds one to it and doesn't set a fixed
  // value.
  log_level_wan_number = 3;
  createKept()->release();
  EXPECT_EQ(log_level_wan_number, 4);  // the same level started again
  // Another level breaks the row, so the count begins again at 1.
  PlayScene::setScenelevelNumber(1, 5);
  createKept()->release();
  EXPECT_EQ(log_level_wan_number, 1);
  // Chapter 1, level 5 gives 1 * 20 + 5 = 25.
  EXPECT_EQ(log_level_number, 25);
}

TEST_F(PlaySetupTest, SetUpSeedsTheGeneratorFromTheClock) {
  ASSERT_TRUE(engine::Clock::setFixed("2024-03-01 10:00:00"));
  createKept()->release();
  // Drawn straight after the set-up. With the clock standing still the second set-up uses the same
  // seed, so the same number has to come again.
  const long first = lrand48();
  createKept()->release();
  EXPECT_EQ(lrand48(), first);
  engine::Clock::advance(5.0);
  createKept()->release();
  EXPECT_NE(lrand48(), first);
  // The fixed time is global and would otherwise carry over into later tests.
  engine::Clock::useSystem();
}

TEST_F(PlaySetupTest, RestartFromTheMenuBuildsANewSceneAndSpendsALife) {
  MyGameData::MyDate_otherData[6] = 5.f;
  // Entering takes effect in a frame, so one must run before RunningPlayScene can return the new
  // scene.
  EnterPlaySceneForRunner(21);
  runFrame();
  PlayScene* first = RunningPlayScene();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(world, nullptr);  // the first frame built the level's world
  // Stands in for a press in the menu: the scene picks the code up in its next frame.
  first->secItemAction = 2;
  runFrame();                 // the action runs and the new scene replaces this one
  EXPECT_EQ(world, nullptr);  // the left attempt's world went with it
  runFrame();                 // the new attempt's first frame may build its own world
  PlayScene* second = RunningPlayScene();
  ASSERT_NE(second, nullptr);
  // The test holds no reference to the first scene, so after the replacement only its address may
  // be used.
  EXPECT_NE(second, first);
  // From 5 to 4: entering and restarting together cost one life.
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[6], 4.f);
  EXPECT_EQ(PlayScene::levelId(), 21);
  EXPECT_EQ(second->secItemAction, -1);
}

TEST_F(PlaySetupTest, RestartWithoutLivesOpensTheLivesPanel) {
  MyGameData::MyDate_otherData[6] = 0.f;
  EnterPlaySceneForRunner(3);
  runFrame();
  PlayScene* scene = RunningPlayScene();
  // Another code that asks for a restart; with no life left it keeps the running scene and opens
  // the panel.
  scene->secItemAction = 55;
  runFrame();  // the action opens the panel; the panel's own frames come after
  EXPECT_EQ(RunningPlayScene(), scene);
  EXPECT_EQ(scene->fourId, 0);
  // Set along with the panel, although nothing was played to a loss.
  EXPECT_TRUE(scene->levelLost);
  // The code is cleared once handled, or the next frame would run the action again.
  EXPECT_EQ(scene->secItemAction, -1);
}

TEST_F(PlaySetupTest, RunnerEntersLevelsAndModesAsTheHubDoes) {
  EnterPlaySceneForRunner(45);
  runFrame();
  PlayScene* level = RunningPlayScene();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(PlayScene::levelId(), 45);
  EXPECT_EQ(level->gameMode, 0);
  // Hub mode 1 becomes gameMode 2, the same mapping as when the hub starts it.
  EnterEndlessModeForRunner(1);
  runFrame();
  PlayScene* survival = RunningPlayScene();
  ASSERT_NE(survival, nullptr);
  EXPECT_EQ(survival->gameMode, 2);
  EXPECT_EQ(sceneNumber, 0);
}

TEST_F(PlaySetupTest, DumpListsStateAndPiecesInFramePixels) {
  PlayScene* scene = newSceneWithWorld(7);
  MyCandy* candy =
      MyCandy::create(4, 5, 0, {100.f, 200.f}, -1.f, 6, false, nullptr, nullptr, false);
  scene->addChild(candy, 10);
  // The dump takes its pieces from this list, so adding the candy as a child alone would not be
  // enough.
  scene->boardCandies.pushBack(candy);
  scene->taskTitle[3] = 5000;
  scene->setPosition(3.f, -2.f);  // a screen shake moves the whole layer
  // Each slot gets a value of its own, so two swapped slots would show up in the dump.
  for (int slot = 0; slot < LevelSlot::kCount; ++slot) scene->levelSettings[slot] = 100 + slot;
  scene->waterLevelFlag = true;
  scene->lowGravityFlag = false;
  scene->closedBottom = true;
  scene->candySkin = 2;
  scene->taskTime = 12.5f;
  scene->taskStepNumber = 9;

  const Json::Value dump = PlaySceneDump(*scene);
  EXPECT_EQ(dump["levelId"].asInt(), 7);
  EXPECT_EQ(dump["gameMode"].asInt(), 0);
  EXPECT_EQ(dump["taskTitle"][3].asInt(), 5000);
  EXPECT_EQ(dump["taskTitleAt"].size(), 12u);
  // An assertion, because the loop below indexes the array.
  ASSERT_EQ(dump["levelSettings"].size(), 23u);
  for (int slot = 0; slot < LevelSlot::kCount; ++slot) {
    EXPECT_EQ(dump["levelSettings"][slot].asInt(), 100 + slot) << slot;
  }
  // The type is checked first because asBool() also converts numbers: a 1 in place of true would
  // pass otherwise.
  EXPECT_TRUE(dump["waterLevelFlag"].isBool() && dump["waterLevelFlag"].asBool());
  EXPECT_TRUE(dump["lowGravityFlag"].isBool() && !dump["lowGravityFlag"].asBool());
  EXPECT_TRUE(dump["closedBottom"].isBool() && dump["closedBottom"].asBool());
  EXPECT_EQ(dump["candySkin"].asInt(), 2);
  EXPECT_FLOAT_EQ(dump["taskTime"].asFloat(), 12.5f);
  EXPECT_EQ(dump["taskStepNumber"].asInt(), 9);
  EXPECT_EQ(dump["secMenuKind"].asInt(), -1);
  EXPECT_EQ(dump["linkChainLength"].asInt(), 0);
  ASSERT_EQ(dump["boardCandies"].size(), 1u);
  const Json::Value& piece = dump["boardCandies"][0];
  EXPECT_EQ(piece["candyType"].asInt(), 4);
  EXPECT_EQ(piece["specialKind"].asInt(), 5);
  EXPECT_EQ(piece["hitCount"].asInt(), 6);
  EXPECT_EQ(piece["colorIndex"].asInt(), 4);
  // The piece's own place plus the layer's offset: 100 + 3 = 103 and 200 - 2 = 198.
  EXPECT_FLOAT_EQ(piece["x"].asFloat(), 103.f);
  EXPECT_FLOAT_EQ(piece["y"].asFloat(), 198.f);
  // In pixels like the position, while the body's own shape is measured in metres.
  EXPECT_NEAR(piece["radius"].asFloat(), 30.f, 1e-3f);
  scene->release();
}

TEST_F(PlaySetupTest, TouchListenerHandsThePressedIdToTheNextFrame) {
  // A score to reach: a level without a counted objective would be won at its
  // first judgement, and a won level takes no pause press.
  writeLevelFile("candynext", 2, "5000");
  // The level file must be written before this, since the level is read from it when the scene
  // starts.
  EnterPlaySceneForRunner(2);
  runFrame();
  PlayScene* scene = RunningPlayScene();
  ASSERT_NE(scene, nullptr);
  engine::Director* director = engine::Director::getInstance();
  // The objective cards stay up and take every tap until one sends them away.
  director->queueTouch(engine::TouchPhase::Began, {320.f, 480.f});
  director->queueTouch(engine::TouchPhase::Ended, {320.f, 480.f});
  // Waits for the cards to leave and the pressed code to clear. The limit of 300 frames, five
  // seconds of play, turns a card that never leaves into a failed assertion instead of an endless
  // loop.
  for (int frame = 0; frame < 300 && (!scene->taskViews.empty() || scene->gamekey[1] != -1);
       ++frame) {
    runFrame();
  }
  ASSERT_TRUE(scene->taskViews.empty());
  ASSERT_EQ(scene->gamekey[1], -1);
  // Makes sure that the tap at (600, 500) can't hit a candy.
  ASSERT_TRUE(scene->boardCandies.empty());

  director->queueTouch(engine::TouchPhase::Began, {600.f, 500.f});  // the empty board
  director->queueTouch(engine::TouchPhase::Ended, {600.f, 500.f});
  runFrame();
  EXPECT_EQ(scene->touchPoint, engine::Vec2(600.f, 500.f));
  // The tap is recorded as a point but leaves no code behind, since nothing lies under it.
  EXPECT_EQ(scene->gamekey[1], -1);

  // Only the press is queued, so the code can be seen while the finger is still down.
  director->queueTouch(engine::TouchPhase::Began, {52.f, 918.f});  // the pause button
  runFrame();
  EXPECT_EQ(scene->gamekey[0], 777);
  EXPECT_EQ(scene->addLifeOrigin, 1);
  // The release is what lets the stored code take effect; until then the menu stays closed.
  director->queueTouch(engine::TouchPhase::Ended, {52.f, 918.f});
  runFrame();
  // The frame after touch-up acts on the code: the pause menu opens and frees input.
  EXPECT_EQ(scene->secMenuKind, 0);
  EXPECT_EQ(scene->gamekey[0], -1);
  EXPECT_EQ(scene->gamekey[1], -1);
}
