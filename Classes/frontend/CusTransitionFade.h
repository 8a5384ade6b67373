#pragma once
// Fades a coloured cover in over the running scene, has the next scene built
// only once the cover is full, then uncovers it through a FreeDurationFade.
// The fade-in and the reveal can have lengths of their own.

#include "engine/core/Types.h"
#include "frontend/CusTransition.h"

class CusTransitionFade : public CusTransition {
 public:
  /// Sets the overlay up and adds it over the running scene (z 10), which
  /// starts the cover at once. Null when the set-up fails or no scene runs;
  /// nothing is added then.
  static CusTransitionFade* create(float duration, SceneFactory factory,
                                   const engine::Color3B& colour, TransSceneMode mode);

  /// The cover's fade-in length; -1 (the default) uses the whole duration.
  /// Read when the overlay enters (for the cover) and when the reveal starts.
  void setEnterDuration(float seconds) { enterDuration_ = seconds; }
  float getEnterDuration() const { return enterDuration_; }

  void onEnter() override;
  /// Starts the reveal: a FreeDurationFade pushed or replacing by the mode.
  /// When the factory built no scene the change is dropped and the overlay
  /// removed, so the running scene carries on uncovered.
  void runTransition();

 protected:
  CusTransitionFade() = default;
  ~CusTransitionFade() override = default;

 private:
  bool initWithColour(float duration, SceneFactory factory, const engine::Color3B& colour);

  float enterDuration_ = -1.f;
  engine::Color3B colour_;
};
