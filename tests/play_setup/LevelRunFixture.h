#pragma once
// A level of the sample pack played in this process from a new game's save,
// the way the runner plays it: frames of 1/60 s without drawing, touches
// queued on the director, a writable folder of the test's own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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
#include "state/MyGameData.h"

class LevelRunTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  /// `folder` names the writable folder (the process id is added).
  explicit LevelRunTest(std::string folder) : folder_(std::move(folder)) {}

  void SetUp() override {
    engine::Log::setQuiet(true);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize({640.f, 960.f});
    director->setRenderer(nullptr);
    GameInfo::setDeviceLanguageForDesktop("en");
    GameInfo::initGameInfo({640.f, 960.f});
    engine::SimpleAudioEngine::useRecordingBackendForTests(true);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({std::string(CANDY_BINARY_DIR) + "/assets/"});
    writable_ =
        std::filesystem::temp_directory_path() / (folder_ + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(writable_);
    files->setWritablePath(writable_.string());
    MyGameData::reSetData();
    for (int& booster : ChooiseScene::temporaryPoolNumber_chooise) booster = 0;
    srand48(7);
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

  /// A touch held for `heldFrames` frames, then let go.
  static void tapHeld(engine::Vec2 at, int heldFrames) {
    engine::Director* director = engine::Director::getInstance();
    director->queueTouch(engine::TouchPhase::Began, at);
    runFrames(heldFrames);
    director->queueTouch(engine::TouchPhase::Ended, at);
    runFrames(1);
  }

  /// Enters the level and taps its objective cards away once they are up
  /// (the tap held for `heldFrames`); null when the level did not build.
  static PlayScene* enterLevelTapping(int levelId, int heldFrames) {
    EnterPlaySceneForRunner(levelId);
    runFrames(90);
    PlayScene* scene = RunningPlayScene();
    if (scene == nullptr || !scene->levelBuilt) return nullptr;
    tapHeld({320.f, 480.f}, heldFrames);
    return scene;
  }

  /// Draws a chain with the finger through the candies, in order, and lets
  /// `framesAfter` frames pass once the finger is lifted.
  static void drawChainThen(const std::vector<MyCandy*>& chain, int framesAfter) {
    engine::Director* director = engine::Director::getInstance();
    director->queueTouch(engine::TouchPhase::Began, chain.front()->getPosition());
    runFrames(1);
    for (std::size_t i = 1; i < chain.size(); ++i) {
      director->queueTouch(engine::TouchPhase::Moved, chain[i]->getPosition());
      runFrames(1);
    }
    director->queueTouch(engine::TouchPhase::Ended, chain.back()->getPosition());
    runFrames(framesAfter);
  }

  std::filesystem::path writable_;

 private:
  std::string folder_;
};
