#pragma once
// A hub running in the director on a 640 x 960 frame (design units are frame
// pixels), with the sample pack on the search path, a fresh save in a
// temporary writable folder, a fixed clock and the hub globals as at launch.
// Frames and touches go through the director as the runner drives them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PhysicsShapeCache.h"
#include "hub/ChooiseScene.h"
#include "hub/ChooiseSceneRunner.h"
#include "platform/JavaBridge.h"
#include "play/PlayScene.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

class HubTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    engine::Log::setQuiet(true);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize({640.f, 960.f});
    ASSERT_TRUE(engine::Clock::setFixed("2026-03-01 10:00:00"));
    platform::JavaBridge::reset();
    GameInfo::setDeviceLanguageForDesktop("en");
    GameInfo::initGameInfo({640.f, 960.f});

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    const std::string pack = std::string(CANDY_BINARY_DIR) + "/assets/";
    files->setSearchPaths({pack, pack + "img/", pack + "sound/"});
    writable_ =
        std::filesystem::temp_directory_path() / ("hub_test_" + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(writable_);
    files->setWritablePath(writable_.string());
    MyGameData::reSetData();

    sceneId = 0;
    SceneLevelId = 0;
    KtPlayList_unanswered.clear();  // a reset drops answers still on their way
    sceneIndex = 0;
    GameChooiseMode = 0;
    addNumber = -1;
    GameInfo::setGameTime(0);
    GameInfo::setADStime(0);
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    delete world;
    world = nullptr;
    groudBody = nullptr;
    engine::PhysicsShapeCache::getInstance()->reset();
    engine::Clock::useSystem();
    platform::JavaBridge::reset();
    std::filesystem::remove_all(writable_);
  }

  /// Opens a new hub as the running scene (map or grid by SceneLevelId) and
  /// runs its first frame (a replace takes effect at the end of a frame).
  ChooiseScene* openHub() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
      director->runWithScene(ChooiseScene::Mycreate());
    } else {
      // A level the test leaves without its menus frees its world as they would.
      for (engine::Node* child : director->getRunningScene()->getChildren()) {
        if (auto* play = dynamic_cast<PlayScene*>(child)) play->releasePhysicsWorld();
      }
      director->replaceScene(ChooiseScene::Mycreate());
    }
    frames(2);
    return RunningHub();
  }

  static void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
  }

  /// Runs frames for `seconds` of frame time.
  static void wait(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  static void touch(engine::TouchPhase phase, float x, float y) {
    engine::Director::getInstance()->queueTouch(phase, {x, y});
  }

  /// A tap: down in one frame, up in the next.
  static void tap(float x, float y) {
    touch(engine::TouchPhase::Began, x, y);
    frames(1);
    touch(engine::TouchPhase::Ended, x, y);
    frames(1);
  }

  /// A drag from x0 to x1 at height y in `steps` moves, one a frame.
  static void drag(float x0, float x1, float y, int steps = 6) {
    touch(engine::TouchPhase::Began, x0, y);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      touch(engine::TouchPhase::Moved, x0 + (x1 - x0) * static_cast<float>(i) / steps, y);
      frames(1);
    }
    touch(engine::TouchPhase::Ended, x1, y);
    frames(1);
  }

  /// Where page `page`'s picture rests with page `front` centred.
  static float restX(int page, int front) {
    return 640.f * static_cast<float>(page - front) + 320.f;
  }

  /// Taps the centre of the first live touch-down row with `code`; false
  /// when no such row is live.
  static bool tapCode(ChooiseScene* hub, int code) {
    for (const HubTouchBlock& block : hub->touchTable()) {
      for (const HubTouchRow& row : block.rows) {
        if (row.code != code) continue;
        tap(row.rect.getMidX(), row.rect.getMidY());
        return true;
      }
    }
    return false;
  }

  /// Taps the level-start dialog's start button once the dialog has slid in.
  static bool startFromDialog(ChooiseScene* hub) {
    wait(0.8f);
    return tapCode(hub, 888);
  }

  /// Opens every level of the chapters before `chapter` with `stars` stars.
  static void winChaptersBefore(int chapter, int stars) {
    for (int level = 0; level < chapter * 20; ++level) MyGameData::MyDate_levelLock[level] = stars;
  }

  std::filesystem::path writable_;
};
