/*
 * Each update computes the node's place afresh from the progress and the stored ellipse, so
 * rounding errors don't add up and the node's position before the action has no effect.
 */
#include "frontend/LRTuoyuanBy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace {
constexpr float kTurn = 6.2831852f;
}

float tuoyuanYat(float a, float /*centreY*/, float c, float p) {
  // A focus beyond the vertex has no real short axis: keep the path on the long one.
  const float halfShortAxis = std::sqrt(std::max(0.f, a * a - c * c));
  // For a = 5 and c = 3 the half short axis is 4, so y goes from 0 up to 4 at p = 0.25 and down to
  // -4 at 0.75.
  return halfShortAxis * std::sin(kTurn * p);
}

float ellipseX(float a, float /*centreX*/, float /*c*/, float p) {
  return a - a * std::cos(kTurn * p);
}

LRTuoyuanBy* LRTuoyuanBy::actionWithDuration(float duration, engine::Node* node,
                                             const engine::Vec2& centre, float a, float c) {
  auto* action = new LRTuoyuanBy();
  action->initEllipse(duration, node, centre, a, c);
  action->autorelease();
  return action;
}

bool LRTuoyuanBy::initEllipse(float duration, engine::Node* node, const engine::Vec2& centre,
                              float a, float c) {
  if (!initWithDuration(duration)) return false;
  node_ = node;
  config_.centerPosition = centre;
  config_.aLength = a;
  config_.cLength = c;
  return true;
}

void LRTuoyuanBy::update(float progress) {
  if (!node_) return;
  const engine::Vec2& centre = config_.centerPosition;
  const float x = ellipseX(config_.aLength, centre.x, config_.cLength, progress);
  const float y = tuoyuanYat(config_.aLength, centre.y, config_.cLength, progress);
  // ellipseX measures from the left vertex, so taking off aLength makes the offset relative to the
  // centre: progress 0 gives centre.x - a, progress 0.5 gives centre.x + a.
  node_->setPosition(centre.x + x - config_.aLength, centre.y + y);
}
