#pragma once
// A scene change under a cover: an overlay layer that swallows every touch
// and holds a factory for the next scene. CusTransitionFade is the kind the
// game has; this base keeps what they share.

#include <cstdint>
#include <functional>

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

/// 1 pushes the next scene onto the scene stack; any other value replaces.
using TransSceneMode = uint8_t;
inline constexpr TransSceneMode kTransReplace = 0;
inline constexpr TransSceneMode kTransPush = 1;

class CusTransition : public engine::Layer {
 public:
  using SceneFactory = std::function<engine::Scene*()>;

  void setTransMode(TransSceneMode mode) { mode_ = mode; }
  TransSceneMode getTransMode() const { return mode_; }
  /// Builds the next scene with the factory and keeps it (retained).
  void loadOutScene();
  engine::Scene* getNextScene() const { return nextScene_; }
  float getDuration() const { return duration_; }

  /// Leaving the stage removes the overlay, so a scene that comes back after a
  /// push shows no cover.
  void onExit() override;

 protected:
  CusTransition() = default;
  ~CusTransition() override;

  bool initWithFactory(float duration, SceneFactory factory);

  float duration_ = 0.f;
  engine::Scene* nextScene_ = nullptr;  // retained once built
  SceneFactory factory_;
  TransSceneMode mode_ = kTransReplace;
};
