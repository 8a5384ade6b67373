#pragma once
// The engine's fade transition with separate lengths for the cover-in and the
// reveal: the cover comes in over the enter duration, the scenes swap, and it
// goes out over the rest. An enter duration of -1 is the plain fade.

#include "engine/core/Transition.h"

class FreeDurationFade : public engine::TransitionFade {
 public:
  /// Null when the engine's fade set-up fails (no incoming scene).
  static FreeDurationFade* create(float duration, engine::Scene* incoming,
                                  const engine::Color3B& colour);

  void setEnterDuration(float seconds) { enterDuration_ = seconds; }
  float getEnterDuration() const { return enterDuration_; }

  void onEnter() override;

 protected:
  FreeDurationFade() = default;
  ~FreeDurationFade() override = default;

 private:
  float enterDuration_ = -1.f;
};
