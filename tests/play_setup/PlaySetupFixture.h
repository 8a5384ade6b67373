#pragma once
// Shared set-up for the play-scene tests: a frame of a given size, the test
// shape file on the search path, a fresh save in a temporary writable folder
// and the hub's state of a chapter level with no boosters.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChooiseScene.h"
#include "GameInfo.h"
#include "MyCandy.h"
#include "MyGameData.h"
#include "PlayScene.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PhysicsShapeCache.h"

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
    files->setSearchPaths({std::string(CANDY_SOURCE_DIR) + "/tests/play_setup/fixtures"});
    writable_ =
        std::filesystem::temp_directory_path() / ("play_setup_" + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(writable_);
    files->setWritablePath(writable_.string());
    MyGameData::reSetData();

    GameChooiseMode = -1;
    for (int& booster : ChooiseScene::temporaryPoolNumber_chooise) booster = 0;
    sceneNumber = 0;
    levelNumber = 0;
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    delete world;
    world = nullptr;
    groudBody = nullptr;
    engine::PhysicsShapeCache::getInstance()->reset();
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

  std::filesystem::path saveFile() const { return MyGameData::saveFilePath(); }

  std::filesystem::path writable_;
};
