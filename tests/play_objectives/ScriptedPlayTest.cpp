// Whole levels played in-process with the asset pack, frame by frame without
// drawing: a player that keeps drawing chains wins a candies level; one that
// only taps the objective cards away loses a timed level and is offered a
// continue.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PhysicsShapeCache.h"
#include "engine/io/SimpleAudioEngine.h"
#include "hub/ChooiseScene.h"
#include "play/PlayScene.h"
#include "play/PlaySceneRunner.h"
#include "play_setup/LevelRunFixture.h"
#include "play_setup/PlaySetupFixture.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "tutorial/TutorialSave.h"

namespace {

class ScriptedPlayTest : public LevelRunTest {
 protected:
  ScriptedPlayTest() : LevelRunTest("scripted_play_") {}

  static PlayScene* enterLevel(int levelId) { return enterLevelTapping(levelId, 2); }

  /// Idle candies in view that can be linked, in board order.
  static std::vector<MyCandy*> linkable(const PlayScene* scene) {
    std::vector<MyCandy*> out;
    for (MyCandy* piece : scene->boardCandies) {
      const float y = piece->getPositionY();
      if (piece->getState() == 0 && piece->candyType <= CandyType::kLastDiamond &&
          piece->candyType != CandyType::kRock && y > 60.f && y < 860.f) {
        out.push_back(piece);
      }
    }
    return out;
  }

  /// The longest chain (up to six) grown greedily from some candy, or empty.
  static std::vector<MyCandy*> findChain(PlayScene* scene) {
    const std::vector<MyCandy*> pieces = linkable(scene);
    std::vector<MyCandy*> best;
    for (MyCandy* first : pieces) {
      std::vector<MyCandy*> chain = {first};
      while (chain.size() < 6) {
        MyCandy* next = nullptr;
        for (MyCandy* c : pieces) {
          const bool used = std::find(chain.begin(), chain.end(), c) != chain.end();
          // Well inside the reach, so that a little rolling does not break the chain.
          if (!used && scene->isSameColor_isNear(chain.back(), c) &&
              c->getPosition().distance(chain.back()->getPosition()) < 100.f) {
            next = c;
            break;
          }
        }
        if (next == nullptr) break;
        chain.push_back(next);
      }
      if (chain.size() > best.size()) best = chain;
    }
    if (best.size() < 3) best.clear();
    return best;
  }

  /// Draws the chain with the finger: down on the first candy, over the others, up.
  static void drawChain(const std::vector<MyCandy*>& chain) { drawChainThen(chain, 1); }
};

}  // namespace

TEST_F(ScriptedPlayTest, KeepingOnDrawingChainsWinsACandiesLevel) {
  if (!assetPackBuilt()) GTEST_SKIP() << "the asset pack is not built";
  PlayScene* scene = enterLevel(0);
  ASSERT_NE(scene, nullptr);  // the level is built and its cards tapped away
  ASSERT_GT(scene->taskTitle[2], 0);
  ASSERT_EQ(scene->taskTitle[0], 0);
  int chainsDrawn = 0;
  for (int second = 0; second < 240 && !scene->levelWon && !scene->levelLost; ++second) {
    runFrames(60);
    if (!scene->linkChain.empty() || scene->gamekey[0] != -1 || scene->gamekey[1] != -1) continue;
    const std::vector<MyCandy*> chain = findChain(scene);
    if (chain.empty()) continue;
    drawChain(chain);
    ++chainsDrawn;
  }
  EXPECT_TRUE(scene->levelWon) << chainsDrawn << " chains, " << scene->taskTitleAt[2] << " of "
                               << scene->taskTitle[2] << " candies";
  EXPECT_FALSE(scene->levelLost);
  EXPECT_GE(scene->taskTitleAt[2], scene->taskTitle[2]);
  EXPECT_GT(scene->scoreTotal, 0);
}

TEST_F(ScriptedPlayTest, DoingNothingLosesATimedLevelAndOffersAContinue) {
  if (!assetPackBuilt()) GTEST_SKIP() << "the asset pack is not built";
  tutorial::finishAllCourses();  // no hint stops the clock meanwhile
  PlayScene* scene = enterLevel(4);
  ASSERT_NE(scene, nullptr);  // the level is built and its cards tapped away
  const int limit = scene->taskTitle[0];
  ASSERT_GT(limit, 0);
  runFrames(60 * (limit - 5));
  EXPECT_FALSE(scene->levelLost);
  EXPECT_EQ(scene->secMenuKind, -1);
  runFrames(60 * 7);  // within the continue offer's 8 s
  EXPECT_TRUE(scene->levelLost);
  EXPECT_FALSE(scene->levelWon);
  EXPECT_EQ(scene->failReason, 1);
  EXPECT_EQ(scene->secMenuKind, 3);
  EXPECT_FLOAT_EQ(scene->taskTime, static_cast<float>(limit));
}
