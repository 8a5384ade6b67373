// The two stocks of a tool: what the bar shows, the order units are spent in,
// where a held dynamite goes back, a tool won from a candy, an empty tool.

#include "ToolsFixture.h"

namespace {

int shownDigits(const PlayScene* scene, int tool) {
  return static_cast<int>(scene->toolCountDigits[tool].size());
}

}  // namespace

TEST_F(ToolsTest, UsesTakeTheLevelStockFirstThenTheSavedCount) {
  struct Case {
    const char* what;
    int saved, boosters, uses;
    int savedAfter, boostersAfter;
  };
  const Case cases[] = {
      {"boosters only", 0, 2, 2, 0, 0},
      {"boosters first", 1, 2, 2, 1, 0},
      {"then the saved count", 1, 2, 3, 0, 0},
      {"saved only", 3, 0, 2, 1, 0},
  };
  for (const Case& c : cases) {
    PlayScene* scene = newScene();
    setStock(Tool::kHammer, c.saved, c.boosters, scene);
    EXPECT_EQ(scene->toolCount(Tool::kHammer), c.saved + c.boosters) << c.what;
    for (int i = 0; i < c.uses; ++i) {
      scene->isHammerArmed = false;
      release(scene, Tool::kHammer);
      EXPECT_TRUE(scene->isHammerArmed) << c.what << ", use " << i;
    }
    EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kHammer], c.savedAfter) << c.what;
    EXPECT_EQ(scene->temporaryPoolNumber[Tool::kHammer], c.boostersAfter) << c.what;
    EXPECT_EQ(scene->threeViewId, -1) << c.what;
  }
}

TEST_F(ToolsTest, BarShowsTheSumOfBothStocks) {
  PlayScene* scene = newScene();
  setStock(Tool::kPickaxe, 7, 5, scene);  // 12: two digits
  EXPECT_EQ(shownDigits(scene, Tool::kPickaxe), 2);
  setStock(Tool::kPickaxe, 0, 0, scene);  // an empty tool still shows its 0
  EXPECT_EQ(shownDigits(scene, Tool::kPickaxe), 1);
}

TEST_F(ToolsTest, EmptyToolSpendsNothingAndOpensTheBuyPopup) {
  PlayScene* scene = newScene();
  for (const int tool : {Tool::kGloves, Tool::kPickaxe, Tool::kDetonator, Tool::kHammer}) {
    setStock(tool, 0, 0, scene);
    release(scene, tool);
    EXPECT_EQ(scene->threeViewId, tool);
    EXPECT_EQ(MyGameData::MyDate_poolNumber[tool], 0);
    EXPECT_EQ(scene->gamekey[0], -1);
    EXPECT_EQ(scene->gamekey[1], -1);
    scene->gamekey[1] = 103;  // closed again
    scene->threeUpdate(kFrame);
  }
  EXPECT_GE(timesPlayed("ouchsuccess"), 4);
}

TEST_F(ToolsTest, HeldDynamiteGoesBackToTheStockItCameFrom) {
  PlayScene* scene = newScene();
  setStock(Tool::kDynamite, 1, 0, scene);
  press(scene, Tool::kDynamite);
  ASSERT_TRUE(scene->isDynamiteHeld);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kDynamite], 0);

  // A dynamite won meanwhile joins the level's stock.
  scene->addNewPoolFirst(Tool::kDynamite, {300.f, 400.f});
  play(scene, 1.8f);
  ASSERT_EQ(scene->temporaryPoolNumber[Tool::kDynamite], 1);

  scene->toolDragPoint = {200.f, 30.f};  // over the tool bar
  release(scene, Tool::kDynamite);
  EXPECT_FALSE(scene->isDynamiteHeld);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kDynamite], 1);
  EXPECT_EQ(scene->temporaryPoolNumber[Tool::kDynamite], 1);
  EXPECT_EQ(scene->toolDragPoint, engine::Vec2(-1000.f, -1000.f));
  EXPECT_FLOAT_EQ(scene->toolCooldown, 0.f);
}

TEST_F(ToolsTest, ToolWonFromACandyCountsOnlyWhenItsShowEnds) {
  PlayScene* scene = newScene();
  setStock(Tool::kMysticCube, 0, 0, scene);
  scene->addNewPoolFirst(Tool::kMysticCube, {300.f, 400.f});
  play(scene, 1.6f);
  EXPECT_EQ(scene->toolCount(Tool::kMysticCube), 0);
  press(scene, Tool::kMysticCube);  // meets an empty tool
  EXPECT_FALSE(scene->isCubeArmed);
  EXPECT_EQ(scene->threeViewId, Tool::kMysticCube);
  play(scene, 0.2f);
  EXPECT_EQ(scene->temporaryPoolNumber[Tool::kMysticCube], 1);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kMysticCube], 0);
  EXPECT_EQ(timesPlayed("item.mp3"), 1);
}

TEST_F(ToolsTest, QuickTapOnTheDynamiteTakesAndGivesNothing) {
  PlayScene* scene = newScene();
  setStock(Tool::kDynamite, 2, 0, scene);
  release(scene, Tool::kDynamite);  // down and up before the frame saw the press
  EXPECT_EQ(scene->toolCount(Tool::kDynamite), 2);
  EXPECT_FALSE(scene->isDynamiteHeld);
  EXPECT_EQ(scene->gamekey[1], -1);
}

TEST_F(ToolsTest, QuickTapOnTheCubeAfterAUseSpendsNothingAndClearsNothing) {
  // The colour picked by the last drag stays behind; a tap whose touch-down
  // and touch-up come before the next frame never armed the cube.
  for (const int left : {0, 1}) {
    PlayScene* scene = newScene();
    MyCandy* green = addPiece(scene, 2, {300.f, 300.f});
    setStock(Tool::kMysticCube, 1 + left, 0, scene);
    press(scene, Tool::kMysticCube);
    scene->toolDragPoint = green->getPosition();
    scene->pool_update(kFrame);
    release(scene, Tool::kMysticCube);
    play(scene, 1.5f);
    ASSERT_FALSE(onBoard(scene, green)) << left;
    ASSERT_EQ(scene->cubeColor, 2) << left;
    MyCandy* late = addPiece(scene, 2, {500.f, 300.f});
    scene->toolCooldown = 0.f;

    release(scene, Tool::kMysticCube);
    EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kMysticCube], left) << left;
    EXPECT_FLOAT_EQ(scene->toolCooldown, 0.f) << left;
    EXPECT_EQ(scene->gamekey[1], -1) << left;
    play(scene, 1.f);
    EXPECT_TRUE(onBoard(scene, late)) << left;
    EXPECT_EQ(late->state, 0) << left;
  }
}
