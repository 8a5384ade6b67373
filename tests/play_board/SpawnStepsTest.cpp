// The steps that dress a new candy: the coin and diamond caps of an attempt,
// the bombs owed from the hub's booster and from a device shake, and the tools
// that new candies carry in the endless modes.

#include <array>
#include <cmath>

#include "BoardFixture.h"

namespace {

class SpawnStepsTest : public BoardTest {
 protected:
  /// A scene whose new pieces are all plain colour candies.
  PlayScene* plainScene(int level = 3) {
    PlayScene* scene = newScene(level);
    srand48(7);  // after the scene's own seed from the clock
    for (int w = 0; w < 5; ++w) scene->levelSettings[LevelSlot::colorWeight + w] = 20;
    for (int s = LevelSlot::rockWeight; s <= LevelSlot::lifeChance; ++s)
      scene->levelSettings[s] = 0;
    return scene;
  }

  /// Makes one new candy and returns it (it stays on the board).
  static MyCandy* spawn(PlayScene* scene) {
    scene->createOneCandy(320.f, 1000.f);
    return scene->boardCandies.back();
  }

  struct Tally {
    int coins = 0, diamonds = 0, bombs = 0;
    std::array<int, 6> tools{};
    int badTools = 0;
  };

  /// Makes n new candies one by one, taking each off the board again.
  static Tally spawnMany(PlayScene* scene, int n) {
    Tally t;
    for (int i = 0; i < n; ++i) {
      MyCandy* candy = spawn(scene);
      t.coins += candy->moneyIndex == 1 ? 1 : 0;
      t.diamonds += candy->moneyIndex == 2 ? 1 : 0;
      t.bombs += candy->hasBom ? 1 : 0;
      if (candy->poolIndex >= 0 && candy->poolIndex < 6) {
        ++t.tools[static_cast<std::size_t>(candy->poolIndex)];
        if (candy->moneyIndex != -1) ++t.badTools;  // a tool never rides on a coin
      } else if (candy->poolIndex != -1) {
        ++t.badTools;
      }
      scene->removeCandyFromBoard(candy);
    }
    return t;
  }
};

TEST_F(SpawnStepsTest, AnAttemptMakesAtMostTenCoinAndTwoDiamondCandies) {
  struct Case {
    int coinsMade, diamondsMade;
    int newCoins, newDiamonds;
  };
  // 8000 candies: about 40 coins and 13 diamonds would come without the caps.
  const Case cases[] = {{0, 0, 10, 2}, {9, 1, 1, 1}, {10, 2, 0, 0}};
  for (const Case& c : cases) {
    PlayScene* scene = plainScene();
    scene->coinCandiesMade = c.coinsMade;
    scene->diamondCandiesMade = c.diamondsMade;
    const Tally t = spawnMany(scene, 8000);
    EXPECT_EQ(t.coins, c.newCoins) << c.coinsMade;
    EXPECT_EQ(t.diamonds, c.newDiamonds) << c.diamondsMade;
    EXPECT_EQ(scene->coinCandiesMade, 10);
    EXPECT_EQ(scene->diamondCandiesMade, 2);
  }
  PlayScene* level5 = plainScene(5);  // the course level makes none
  const Tally t = spawnMany(level5, 5000);
  EXPECT_EQ(t.coins + t.diamonds, 0);
}

TEST_F(SpawnStepsTest, TheBoosterBombsGoToTheFirstPlainCandies) {
  PlayScene* scene = plainScene(5);  // no coin or diamond to get in the way
  scene->pendingStartBombs = 3;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(spawn(scene)->hasBom) << i;
  EXPECT_EQ(scene->pendingStartBombs, 0);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(spawn(scene)->hasBom) << "owed none after three";

  PlayScene* rocks = plainScene();  // a rock is no plain candy: it takes no bomb
  for (int w = 0; w < 5; ++w) rocks->levelSettings[LevelSlot::colorWeight + w] = 0;
  rocks->levelSettings[LevelSlot::rockWeight] = 100;
  rocks->pendingStartBombs = 3;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(spawn(rocks)->hasBom);
  EXPECT_EQ(rocks->pendingStartBombs, 3);
}

TEST_F(SpawnStepsTest, AShakeBombGoesOnlyToACandyWithoutOne) {
  PlayScene* scene = plainScene(5);  // no coin or diamond to get in the way
  scene->shakeWindowOpen = true;
  scene->shakeBombsLeft = 2;
  scene->pendingStartBombs = 1;
  EXPECT_TRUE(spawn(scene)->hasBom);  // the booster's bomb
  EXPECT_EQ(scene->shakeBombsLeft, 2) << "a candy that already has a bomb takes no shake bomb";
  EXPECT_TRUE(spawn(scene)->hasBom);
  EXPECT_TRUE(spawn(scene)->hasBom);
  EXPECT_EQ(scene->shakeBombsLeft, 0);
  EXPECT_FALSE(spawn(scene)->hasBom);

  scene->shakeBombsLeft = 2;
  scene->shakeWindowOpen = false;  // the window closed: no more
  EXPECT_FALSE(spawn(scene)->hasBom);
  EXPECT_EQ(scene->shakeBombsLeft, 2);
}

TEST_F(SpawnStepsTest, EndlessCandiesCarryToolsByTheItemDropUpgrade) {
  struct Case {
    int gameMode;
    float upgrade;
    int fromTools, toTools;  // of 12000 candies
  };
  // Some tool with chance 6 / (6 D + 1): D 200 at upgrades 0 and 1, 100 at 4,
  // and 200 for any level the table does not name (a damaged save's too).
  const Case cases[] = {{1, 0, 30, 90},
                        {2, 4, 85, 160},
                        {0, 4, 0, 0},
                        {1, 1e30f, 30, 90},
                        {2, std::nanf(""), 30, 90}};
  for (const Case& c : cases) {
    PlayScene* scene = plainScene(5);
    scene->gameMode = c.gameMode;
    MyGameData::MyDate_otherData[52] = c.upgrade;
    const Tally t = spawnMany(scene, 12000);
    int tools = 0;
    for (const int n : t.tools) tools += n;
    EXPECT_GE(tools, c.fromTools) << "mode " << c.gameMode << " upgrade " << c.upgrade;
    EXPECT_LE(tools, c.toTools) << "mode " << c.gameMode << " upgrade " << c.upgrade;
    if (c.toTools > 0) {
      for (const int n : t.tools) EXPECT_GT(n, 0) << "every one of the six tools comes";
    }
    EXPECT_EQ(t.badTools, 0);
  }
}

}  // namespace
