#pragma once
// A loading screen meant to stand between a level choice and the play scene:
// black with "加载中" or "loading", it waits about 5 s after its opening fade
// and then replaces itself, once, with the play scene of the chapter and
// level stored with setNumber.

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

class MidScene : public engine::Layer {
 public:
  static constexpr float kWaitSeconds = 5;

  /// The chapter and level the play scene is made for (0, 0 until set).
  static void setNumber(int chapter, int level);
  static int getChapter();
  static int getLevel();

  static MidScene* create();
  /// A new scene holding a new interstitial layer.
  static engine::Scene* MidSceneCreate();

  bool init() override;
  void update(float dt) override;

  float getTimer() const { return timer; }
  bool isFading() const { return fading; }
  bool hasReplaced() const { return replaced; }

 protected:
  MidScene() = default;
  ~MidScene() override = default;

 private:
  float timer = 0.f;      // seconds after the opening fade ended
  bool fading = false;    // the opening fade runs
  bool replaced = false;  // the play scene has been asked for
};
