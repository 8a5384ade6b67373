// Who owns a frame, the first frame's level build, the pause opener, the
// title icon, the endless modes' overflow and the first drop of the special
// levels.

#include "PlayLoopFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

// Checks what a single call of update does: which part of the scene gets the frame, what the first
// frame builds, and what the following ones start. Scenes come from chapterScene or endlessScene,
// which record them in kept_ so that TearDown can destroy them all. builtScene then spends the
// first frame on the level build, so the next update is the first one of real play. Tests that
// loop over cases mostly delete the global world after each one, while the scenes themselves stay
// until the end.
class FrameTest : public PlayLoopTest {
 protected:
  // selectLevel reads the level files, so a test that writes its own must do so before this call.
  PlayScene* chapterScene(int level) {
    selectLevel(level);
    return keep(keptScene());
  }

  // Hub mode 0 is tactics, 1 is survival; the level pair -1, -1 goes with both.
  PlayScene* endlessScene(int hubMode) {
    GameChooiseMode = hubMode;
    PlayScene::setScenelevelNumber(-1, -1);
    return keep(keptScene());
  }

  // A list and not a single pointer, because the looping tests make one scene per case.
  PlayScene* keep(PlayScene* scene) {
    kept_.push_back(scene);
    return scene;
  }

  /// A scene whose level was built and whose intro is over.
  PlayScene* builtScene(PlayScene* scene) {
    // This update only builds the level; without it the caller's first frame would be used up by
    // the build.
    scene->update(kFrame);
    daibiyige = false;
    return scene;
  }

  void TearDown() override {
    for (PlayScene* scene : kept_) destroy(scene);
    PlayLoopTest::TearDown();
  }

  std::vector<PlayScene*> kept_;
};

TEST_F(FrameTest, OneOwnerTakesTheFrameInItsPrecedence) {
  struct Case {
    const char* what;
    int secMenuKind, secItemAction, threeViewId, fourId;
    bool clocksUnderPopupsRun;
    bool gameLoopRuns;
  };
  // In all four fields -1 means closed, while 0 is already a real menu or panel. A menu or its
  // action stops everything but the tool cooldown; a popup or panel stops only the game loop.
  const Case cases[] = {
      {"open menu", 0, -1, -1, -1, false, false},
      {"menu action", -1, 1, -1, -1, false, false},
      {"menu over popup", 2, -1, 3, 0, false, false},
      {"tool buy popup", -1, -1, 3, -1, true, false},
      {"lives panel", -1, -1, -1, 0, true, false},
      {"nothing open", -1, -1, -1, -1, true, true},
  };
  for (const Case& c : cases) {
    PlayScene* scene = chapterScene(0);
    scene->secMenuKind = c.secMenuKind;
    scene->secItemAction = c.secItemAction;
    scene->threeViewId = c.threeViewId;
    scene->fourId = c.fourId;
    scene->toolCooldown = 1.f;
    // So little time is left that one frame uses it up, and the clock must then stop at exactly 0.
    guiding_guideTime = 0.01f;
    scene->update(kFrame);
    EXPECT_LT(scene->toolCooldown, 1.f) << c.what;  // runs before any owner
    EXPECT_EQ(scene->boardShownTime > 0.f, c.clocksUnderPopupsRun) << c.what;
    EXPECT_EQ(guiding_guideTime == 0.f, c.clocksUnderPopupsRun) << c.what;
    // The scene was never updated before, so a built level is the sign that the game loop got this
    // frame.
    EXPECT_EQ(scene->levelBuilt, c.gameLoopRuns) << c.what;
  }
}

TEST_F(FrameTest, FirstGameLoopFrameOnlyBuildsTheLevel) {
  writeLevelFile("candydata", 0, "0,60000,50,5,0,20,20,20,20,20,0,0,0,0");
  PlayScene* scene = chapterScene(0);
  scene->update(kFrame);
  EXPECT_TRUE(scene->levelBuilt);
  EXPECT_EQ(scene->taskTitle[0], 60);
  ASSERT_NE(world, nullptr);
  // The build frame returns before the clocks and the physics, so all three are still at 0; the
  // next frame counts as the first.
  EXPECT_FLOAT_EQ(scene->playTime, 0.f);
  EXPECT_FLOAT_EQ(scene->taskTime, 0.f);
  EXPECT_FLOAT_EQ(scene->physicsWarmup, 0.f);

  daibiyige = false;
  scene->update(kFrame);
  EXPECT_FLOAT_EQ(scene->playTime, kFrame);
  EXPECT_FLOAT_EQ(scene->taskTime, kFrame);
}

TEST_F(FrameTest, HintHoldsPhysicsAndTheClockButNotTheOtherClocks) {
  PlayScene* scene = builtScene(chapterScene(0));
  scene->gameGuideId = 0;  // waits for the player
  scene->toolCooldown = 1.f;
  const float stuckTimer = scene->autoDropTimer;
  // Thirty frames have to move the free clocks by more than 0.4 s, while those the hint holds must
  // not move at all.
  for (int i = 0; i < 30; ++i) scene->update(kFrame);
  EXPECT_FLOAT_EQ(scene->physicsWarmup, 0.f);
  EXPECT_FLOAT_EQ(scene->taskTime, 0.f);
  EXPECT_GT(scene->boardShownTime, 0.4f);
  EXPECT_LT(scene->toolCooldown, 0.6f);
  EXPECT_FLOAT_EQ(scene->autoDropTimer, stuckTimer);  // the stuck check waits too
}

TEST_F(FrameTest, ReleasedPauseButtonOpensThePauseMenu) {
  PlayScene* scene = builtScene(chapterScene(0));
  // Slot 1 of gamekey carries the code of a released button, and 777 is the pause button's.
  scene->gamekey[1] = 777;
  scene->update(kFrame);
  EXPECT_EQ(scene->secMenuKind, 0);
  EXPECT_TRUE(scene->secSlideIn);
  EXPECT_FALSE(scene->secSlideOut);
  EXPECT_GT(scene->pauseOpenTime, 0.f);
  EXPECT_TRUE(scene->pauseShadeLayer->isVisible());
  EXPECT_EQ(scene->pauseShadeLayer->getOpacity(), 10);
  const float playTime = scene->playTime;
  scene->update(kFrame);  // the open menu owns the next frame
  EXPECT_FLOAT_EQ(scene->playTime, playTime);
}

TEST_F(FrameTest, TitleIconCoastsToAStopOnlyWithoutTimedRefills) {
  struct Case {
    int hubMode;            // -1 chapter level 0
    const char* candydata;  // level 0's file (drop interval in field 4)
    float restingSpin;
  };
  // Without timed refills the spin runs down from 6 to 0; with them it settles at 3. The endless
  // rows need no file text, since those modes take their drop interval from the ladder.
  const Case cases[] = {
      {-1, "0,0,0,5,0,20,20,20,20,20,0,0,0,0", 0.f},
      {-1, "0,0,0,5,3000,20,20,20,20,20,0,0,0,0", 3.f},
      {1, "", 3.f},  // survival
      {0, "", 0.f},  // tactics: no timed refill
  };
  for (const Case& c : cases) {
    writeLevelFile("candydata", 0, c.candydata);
    PlayScene* scene = c.hubMode == -1 ? chapterScene(0) : endlessScene(c.hubMode);
    builtScene(scene);
    scene->titleIconSpin = 6.f;
    for (int i = 0; i < 200; ++i) scene->update(kFrame);
    EXPECT_NEAR(scene->titleIconSpin, c.restingSpin, 1e-4) << c.hubMode << " " << c.candydata;
    // The angle has to wrap within 0 to 360, with 360 itself excluded.
    EXPECT_GE(scene->titleIconAngle, 0.f);
    EXPECT_LT(scene->titleIconAngle, 360.f);
    delete world;
    world = nullptr;
  }
}

TEST_F(FrameTest, EndlessBoardOverflowsAtEightyFiveIdleCandies) {
  for (const int candies : {84, 85}) {
    PlayScene* scene = builtScene(endlessScene(0));
    // builtScene cleared this flag, so it has to be set again after that call.
    daibiyige = true;  // no refill adds candies meanwhile
    for (int i = 0; i < candies; ++i) {
      // Ten to a row, 60 apart both ways: candy 84 lands in column 4 of row 8, at x = 40 + 240 =
      // 280 and y = 120 + 480 = 600. The spacing spreads the candies over the board.
      addCandy(scene, i % 5, {40.f + 60.f * (i % 10), 120.f + 60.f * (i / 10)});
    }
    scene->update(kFrame);
    EXPECT_EQ(scene->levelLost, candies == 85) << candies;
    if (candies == 85) {
      EXPECT_EQ(scene->failReason, 2);
      EXPECT_EQ(scene->secMenuKind, 3);  // the continue offer opens in the same frame
    }
    delete world;
    world = nullptr;
  }
}

TEST_F(FrameTest, SpecialLevelsGetTheirFirstDropOnce) {
  struct Case {
    int level;
    std::vector<engine::Vec2> at;
  };
  const Case cases[] = {
      {154, {{320.f, 300.f}}},
      {152, {{320.f, 1000.f}}},
      {150, {{320.f, 1000.f}, {320.f, 1000.f}}},
      {155, {{580.f, 300.f}}},
      {158, {{160.f, 960.f}, {160.f, 1060.f}, {160.f, 1160.f}, {160.f, 1260.f}, {160.f, 1360.f}}},
  };
  for (const Case& c : cases) {
    PlayScene* scene = builtScene(chapterScene(c.level));
    // Counted after the build, so candies the level itself placed are left out and index before +
    // i is the i-th dropped one.
    const std::size_t before = scene->boardCandies.size();
    scene->update(kFrame);
    scene->update(kFrame);  // once only
    ASSERT_EQ(scene->boardCandies.size(), before + c.at.size()) << c.level;
    for (std::size_t i = 0; i < c.at.size(); ++i) {
      const MyCandy* candy = scene->boardCandies[before + i];
      EXPECT_NEAR(candy->getPositionX(), c.at[i].x, 1.f) << c.level;
      EXPECT_NEAR(candy->getPositionY(), c.at[i].y, 1.f) << c.level;
      // Level 158 drops types 0 to 4 in order from the bottom up and level 152 drops type 10;
      // elsewhere any type from 6 to 10 will do.
      if (c.level == 158) {
        EXPECT_EQ(candy->candyType, static_cast<int>(i));
      } else if (c.level == 152 && i == 0) {
        EXPECT_EQ(candy->candyType, 10);
      } else {
        EXPECT_GE(candy->candyType, 6);
        EXPECT_LE(candy->candyType, 10);
      }
      EXPECT_EQ(candy->getLocalZOrder(), 10);
    }
    EXPECT_TRUE(isFirstDrop);
    delete world;
    world = nullptr;
  }
}

TEST_F(FrameTest, StuckCheckDropsABatchOnlyOnTheLevelsThatHaveIt) {
  useLevelFolder(samplePackFolder());
  struct Case {
    int level;
    bool dropsWhenStuck;
  };
  for (const Case c : {Case{154, true}, Case{153, false}, Case{145, false}, Case{156, false}}) {
    PlayScene* scene = builtScene(chapterScene(c.level));
    // Each card leaves its parent before the list is emptied, because afterwards the test could no
    // longer reach it.
    for (engine::Node* card : scene->taskViews) card->removeFromParent();
    scene->taskViews.clear();  // as if the cards were tapped away
    scene->update(kFrame);     // the first special drop
    // Taken after the special drop, so that any growth from here on comes from the stuck check.
    const std::size_t afterFirstDrop = scene->boardCandies.size();
    for (int i = 0; i < 200; ++i) scene->update(kFrame);  // past one 3-s period
    EXPECT_EQ(scene->boardCandies.size() > afterFirstDrop, c.dropsWhenStuck) << c.level;
    delete world;
    world = nullptr;
  }
}
