#pragma once
// A level of the sample pack played in this process from a new game's save,
// the way the runner plays it: frames of 1/60 s, touches queued on the
// director. Helpers wait for hints, tap and draw chains through the candies a
// hint points at.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Touch.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SimpleAudioEngine.h"
#include "hub/ChooiseScene.h"
#include "play/PlayScene.h"
#include "play/PlaySceneRunner.h"
#include "play_setup/LevelRunFixture.h"
#include "play_setup/PlaySetupFixture.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"

class TutorialRunTest : public LevelRunTest {
 protected:
  static constexpr int kHoldFrames = 92;  // the overlay's 1.5 s input hold and a frame

  TutorialRunTest() : LevelRunTest("tutorial_run_") {}

  void SetUp() override {
    LevelRunTest::SetUp();
    LocalText::text_Index = 2;
    LocalText::TextInit();
    GameChooiseMode = -1;
    guiding_guideTime = 0.f;  // no earlier scene's hint holds input
    log_level_number = -1;    // a first start of the level: no gloves gift
    log_level_wan_number = 0;
  }

  static void tap(engine::Vec2 at) { tapHeld(at, 1); }
  static PlayScene* enterLevel(int levelId) { return enterLevelTapping(levelId, 1); }

  /// Frames until `done` holds, at most `limit`; false when it never did.
  static bool runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      runFrames(1);
    }
    return done();
  }

  /// Waits for the hint `id`; the frames waited, or -1 when it did not come.
  static int waitForHint(const PlayScene* scene, int id, int limit = 900) {
    for (int frames = 0; frames <= limit; ++frames) {
      if (scene->gameGuideId == id) return frames;
      runFrames(1);
    }
    return -1;
  }

  /// Draws a chain with the finger through the candies, in order.
  static void drawChain(const std::vector<MyCandy*>& chain) { drawChainThen(chain, 2); }

  static std::vector<MyCandy*> candiesOf(const PlayScene::CandyList& list) {
    return list.snapshot();
  }
};
