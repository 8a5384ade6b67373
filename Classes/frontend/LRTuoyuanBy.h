#pragma once
// Moves a node once around an ellipse over the action's duration: from the
// left end of the long axis over the top, the right end and the bottom back
// to the start (clockwise on screen).

#include "engine/core/Action.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
}

struct _lrTuoyuanConfig {
  engine::Vec2 centerPosition;
  float aLength = 0.f;  // half the long axis
  float cLength = 0.f;  // centre-to-focus distance
};

/// The ellipse's y offset at progress p: b * sin(2 pi p), with b the half short
/// axis (0 when c is longer than a, so the path flattens instead of failing).
float tuoyuanYat(float a, float centreY, float c, float p);
/// The x offset from the left vertex at progress p: a - a * cos(2 pi p).
float ellipseX(float a, float centreX, float c, float p);

class LRTuoyuanBy : public engine::ActionInterval {
 public:
  /// `node` is moved (not retained; none is allowed and moves nothing).
  static LRTuoyuanBy* actionWithDuration(float duration, engine::Node* node,
                                         const engine::Vec2& centre, float a, float c);

  void update(float progress) override;

 protected:
  LRTuoyuanBy() = default;
  ~LRTuoyuanBy() override = default;

 private:
  bool initEllipse(float duration, engine::Node* node, const engine::Vec2& centre, float a,
                   float c);

  _lrTuoyuanConfig config_;
  engine::Node* node_ = nullptr;
};
