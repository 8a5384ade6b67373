#pragma once
// Shared set-up for the play loop's tests: the play scene tests' frame, shape
// file, fresh save, level folder and hub state, plus a silent recording audio
// engine.

#include <string>

#include "engine/core/Scene.h"
#include "engine/io/SimpleAudioEngine.h"
#include "overlays/PlayLeaderboard.h"
#include "play_setup/PlaySetupFixture.h"

class PlayLoopTest : public PlaySetupTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    PlaySetupTest::SetUp();
    engine::SimpleAudioEngine::useRecordingBackendForTests(true);
    Leaderboard::forgetUnansweredRequests();  // a reset drops answers still on their way
  }

  void TearDown() override {
    PlaySetupTest::TearDown();
    engine::SimpleAudioEngine::useRecordingBackendForTests(false);
  }

  /// The level files of the sample pack.
  static std::string samplePackFolder() { return std::string(CANDY_BINARY_DIR) + "/assets"; }

  static void selectLevel(int id) { PlayScene::setScenelevelNumber(id / 20, id % 20); }

  /// A play layer the test keeps alive, not running in any scene.
  static PlayScene* keptScene() {
    PlayScene* scene = PlayScene::create();
    scene->retain();
    return scene;
  }

  /// A play layer running in the director's scene; frames drive it.
  static PlayScene* runningScene() {
    engine::Scene* scene = engine::Scene::create();
    PlayScene* layer = PlayScene::create();
    scene->addChild(layer);
    engine::Director::getInstance()->runWithScene(scene);
    return layer;
  }

  static void runFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(kFrame);
  }

  /// Runs frames until `seconds` of frame time have gone by.
  static void runSeconds(float seconds) { runFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

  /// A plain candy of the colour on the board of the scene.
  static MyCandy* addCandy(PlayScene* scene, int type, engine::Vec2 at, int kind = 0) {
    MyCandy* candy = MyCandy::create(type, kind, 0, at, -1.f, 0, false, nullptr, nullptr, false);
    scene->addCandyToBoard(candy, 10);
    return candy;
  }

  static int playedMusicCount(const std::string& track) {
    int count = 0;
    for (const auto& call : engine::SimpleAudioEngine::recordedCalls()) {
      if (call.op == "playBackgroundMusic" && call.path == track) ++count;
    }
    return count;
  }
};
