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
#include "play_setup/PlaySetupFixture.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"

class TutorialRunTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;
  static constexpr int kHoldFrames = 92;  // the overlay's 1.5 s input hold and a frame

  void SetUp() override {
    engine::Log::setQuiet(true);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize({640.f, 960.f});
    director->setRenderer(nullptr);
    GameInfo::setDeviceLanguageForDesktop("en");
    GameInfo::initGameInfo({640.f, 960.f});
    LocalText::text_Index = 2;
    LocalText::TextInit();
    engine::SimpleAudioEngine::useRecordingBackendForTests(true);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({std::string(CANDY_BINARY_DIR) + "/assets/"});
    writable_ = std::filesystem::temp_directory_path() /
                ("tutorial_run_" + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(writable_);
    files->setWritablePath(writable_.string());
    MyGameData::reSetData();
    for (int& booster : ChooiseScene::temporaryPoolNumber_chooise) booster = 0;
    GameChooiseMode = -1;
    srand48(7);
    guiding_guideTime = 0.f;  // no earlier scene's hint holds input
    log_level_number = -1;    // a first start of the level: no gloves gift
    log_level_wan_number = 0;
  }

  void TearDown() override {
    releasePlayState();
    engine::SimpleAudioEngine::useRecordingBackendForTests(false);
    std::filesystem::remove_all(writable_);
  }

  static bool assetPackBuilt() {
    return engine::FileUtils::getInstance()->isFileExist("candydata/candydata0.dat");
  }

  static void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrame);
  }

  static void tap(engine::Vec2 at) {
    engine::Director* director = engine::Director::getInstance();
    director->queueTouch(engine::TouchPhase::Began, at);
    runFrames(1);
    director->queueTouch(engine::TouchPhase::Ended, at);
    runFrames(1);
  }

  /// Enters the level and taps its objective cards away once they are up.
  static PlayScene* enterLevel(int levelId) {
    EnterPlaySceneForRunner(levelId);
    runFrames(90);
    PlayScene* scene = RunningPlayScene();
    if (scene == nullptr || !scene->levelBuilt) return nullptr;
    tap({320.f, 480.f});
    return scene;
  }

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
  static void drawChain(const std::vector<MyCandy*>& chain) {
    engine::Director* director = engine::Director::getInstance();
    director->queueTouch(engine::TouchPhase::Began, chain.front()->getPosition());
    runFrames(1);
    for (std::size_t i = 1; i < chain.size(); ++i) {
      director->queueTouch(engine::TouchPhase::Moved, chain[i]->getPosition());
      runFrames(1);
    }
    director->queueTouch(engine::TouchPhase::Ended, chain.back()->getPosition());
    runFrames(2);
  }

  static std::vector<MyCandy*> candiesOf(const PlayScene::CandyList& list) {
    return list.snapshot();
  }

  std::filesystem::path writable_;
};
