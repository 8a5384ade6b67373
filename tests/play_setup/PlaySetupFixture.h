#pragma once
// Shared set-up for the play-scene tests: a frame of a given size, the test
// shape file on the search path, a fresh save in a temporary writable folder,
// a folder that tests fill with level files, and the hub's state of a chapter
// level with no boosters.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PhysicsShapeCache.h"
#include "hub/ChooiseScene.h"
#include "level/MyCandy.h"
#include "play/PlayScene.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

/// Ends every scene and frees the play scene's world and shapes.
inline void releasePlayState() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::drain();
  delete world;
  world = nullptr;
  groudBody = nullptr;
  engine::PhysicsShapeCache::getInstance()->reset();
}

class PlaySetupTest : public ::testing::Test {
 protected:
  void SetUp() override { useFrame(640.f, 960.f); }

  void useFrame(float width, float height) {
    engine::Log::setQuiet(true);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize({width, height});
    GameInfo::setDeviceLanguageForDesktop("en");
    GameInfo::initGameInfo({width, height});

    engine::FileUtils* files = engine::FileUtils::getInstance();
    writable_ =
        std::filesystem::temp_directory_path() / ("play_setup_" + std::to_string(::getpid()) + "/");
    folder_ = writable_ / "levels";
    std::filesystem::create_directories(folder_ / "candydata");
    useLevelFolder(folder_.string());
    files->setWritablePath(writable_.string());
    MyGameData::reSetData();

    GameChooiseMode = -1;
    for (int& booster : ChooiseScene::temporaryPoolNumber_chooise) booster = 0;
    sceneNumber = 0;
    levelNumber = 0;
  }

  void TearDown() override {
    releasePlayState();
    std::filesystem::remove_all(writable_);
  }

  /// A play layer that the test keeps alive; its physics world exists.
  PlayScene* newSceneWithWorld(int level) {
    sceneNumber = level / 20;
    levelNumber = level % 20;
    PlayScene* scene = PlayScene::create();
    scene->retain();
    scene->initEngine();
    return scene;
  }

  /// Lets go of a kept scene and of its factory reference: it is destroyed now.
  static void destroy(PlayScene* scene) {
    scene->release();
    engine::AutoreleasePool::drain();
  }

  /// Level files are looked up in `levels` (the test shape file stays found).
  static void useLevelFolder(const std::string& levels) {
    engine::FileUtils::getInstance()->setSearchPaths(
        {levels, std::string(CANDY_SOURCE_DIR) + "/tests/play_setup/fixtures"});
  }

  /// Writes "candydata/<prefix><id>.dat" in the test's level folder.
  void writeLevelFile(const std::string& prefix, int id, const std::string& text) const {
    std::ofstream out(folder_ / "candydata" / (prefix + std::to_string(id) + ".dat"),
                      std::ios::binary);
    out << text;
  }

  std::filesystem::path saveFile() const { return MyGameData::saveFilePath(); }

  std::filesystem::path writable_;
  std::filesystem::path folder_;  // the test's level files
};
