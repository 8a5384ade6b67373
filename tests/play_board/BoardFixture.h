#pragma once
// A play layer of a chapter level kept alive by the test, with a physics
// world, and helpers to put pieces on its board and to run frames of the
// candy run and of the engine's actions.

#include <vector>

#include "../play_setup/PlaySetupFixture.h"
#include "engine/core/ActionManager.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/Sprite.h"

class BoardTest : public PlaySetupTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    PlaySetupTest::SetUp();
    engine::SimpleAudioEngine::useRecordingBackendForTests(true);
    engine::SimpleAudioEngine::clearRecordedCalls();
    srand48(7);
  }

  void TearDown() override {
    for (PlayScene* scene : kept_) destroy(scene);
    kept_.clear();
    for (b2World* old : earlierWorlds_) {
      if (old != world) delete old;
    }
    earlierWorlds_.clear();
    engine::SimpleAudioEngine::useRecordingBackendForTests(false);
    PlaySetupTest::TearDown();
  }

  /// A set-up play layer of the level with its physics world; the intro is over.
  PlayScene* newScene(int level = 0) {
    if (world != nullptr) earlierWorlds_.push_back(world);  // kept for the earlier scene
    PlayScene* scene = newSceneWithWorld(level);
    scene->onEnter();  // on stage: its nodes' actions run
    kept_.push_back(scene);
    daibiyige = false;
    return scene;
  }

  /// A piece on the board at a layer position.
  static MyCandy* addPiece(PlayScene* scene, int type, engine::Vec2 at, int kind = 0, int count = 0,
                           float scale = -1.f) {
    MyCandy* piece =
        MyCandy::create(type, kind, 0, at, scale, count, false, nullptr, nullptr, false);
    scene->addCandyToBoard(piece, 10);
    return piece;
  }

  /// Runs the candy run for this many frames.
  static void runFrames(PlayScene* scene, int frames) {
    for (int i = 0; i < frames; ++i) scene->updateCandyRun(kFrame);
  }

  /// Runs the engine's actions for this long, in 60 Hz steps.
  static void stepActions(float seconds) {
    for (float t = 0.f; t < seconds; t += kFrame) {
      engine::Director::getInstance()->getActionManager()->update(kFrame);
    }
  }

  /// Touches a piece as the gesture does: the finger over its centre.
  static void touch(PlayScene* scene, const MyCandy* piece) {
    scene->touchPoint = piece->getPosition();
    scene->TouchBody();
  }

  static bool onBoard(const PlayScene* scene, const MyCandy* piece) {
    return scene->boardCandies.contains(piece);
  }

  /// Lets the selection pulse of every linked candy settle.
  static void settlePulses(PlayScene* scene) { runFrames(scene, 40); }

  /// How often an effect whose path holds `name` was started.
  static int timesPlayed(const std::string& name) {
    int count = 0;
    for (const engine::AudioCall& call : engine::SimpleAudioEngine::recordedCalls()) {
      if (call.op == "playEffect" && call.path.find(name) != std::string::npos) ++count;
    }
    return count;
  }

  std::vector<PlayScene*> kept_;
  std::vector<b2World*> earlierWorlds_;
};
