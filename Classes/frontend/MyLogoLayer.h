#pragma once
// The start-up logo: three pictures for 3.5 s, then a cross-fade into the
// opening story while the audio engine restarts with the front-end music.

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

class MyLogoLayer : public engine::Layer {
 public:
  static constexpr float kLogoSeconds = 3.5f;
  static constexpr float kCrossFadeSeconds = 0.5f;

  static MyLogoLayer* create();
  /// A new scene holding a new logo layer as its only child.
  static engine::Scene* MyLogoLayerCreate();

  /// The logo's hand-over: a new opening story through a 0.5 s cross-fade,
  /// the audio engine ended and the front-end music started.
  static void startStory();

  bool init() override;

 protected:
  MyLogoLayer() = default;
  ~MyLogoLayer() override = default;

 private:
  void logoFinished();
};
