#pragma once
// A play layer set up as for a chapter level, kept alive by the test, with
// helpers to put pieces on its board. The frame is 640 x 960 unless a test
// picks another size.

#include <vector>

#include "../play_setup/PlaySetupFixture.h"
#include "engine/core/ActionManager.h"
#include "engine/io/SimpleAudioEngine.h"

class ObjectivesTest : public PlaySetupTest {
 protected:
  void SetUp() override {
    PlaySetupTest::SetUp();
    engine::SimpleAudioEngine::useRecordingBackendForTests(true);
  }

  void TearDown() override {
    for (PlayScene* scene : kept_) {
      scene->onExit();
      destroy(scene);
    }
    kept_.clear();
    engine::SimpleAudioEngine::useRecordingBackendForTests(false);
    PlaySetupTest::TearDown();
  }

  /// A set-up play layer of the level, on stage (its actions run when the
  /// test steps them); with a physics world when asked.
  PlayScene* newScene(int level = 0, bool withWorld = false) {
    sceneNumber = level / 20;
    levelNumber = level % 20;
    PlayScene* scene = PlayScene::create();
    scene->retain();
    if (withWorld) scene->initEngine();
    scene->onEnter();
    kept_.push_back(scene);
    return scene;
  }

  /// A piece added to the board (and to the layer) at a layer position.
  static MyCandy* addPiece(PlayScene* scene, int type, engine::Vec2 at, int kind = 0) {
    MyCandy* piece = MyCandy::create(type, kind, 0, at, -1.f, 0, false, nullptr, nullptr, false);
    scene->addChild(piece, 10);
    scene->boardCandies.pushBack(piece);
    return piece;
  }

  /// How often an effect file was started since the last clear.
  static int timesPlayed(const std::string& name) {
    int count = 0;
    for (const engine::AudioCall& call : engine::SimpleAudioEngine::recordedCalls()) {
      if (call.op == "playEffect" && call.path.find(name) != std::string::npos) ++count;
    }
    return count;
  }

  static bool wasCalled(const std::string& op, unsigned id) {
    for (const engine::AudioCall& call : engine::SimpleAudioEngine::recordedCalls()) {
      if (call.op == op && call.id == id) return true;
    }
    return false;
  }

  /// Runs the engine's actions for this long, in 60 Hz steps.
  static void stepActions(float seconds) {
    for (float t = 0.f; t < seconds; t += 1.f / 60.f) {
      engine::Director::getInstance()->getActionManager()->update(1.f / 60.f);
    }
  }

  std::vector<PlayScene*> kept_;
};
