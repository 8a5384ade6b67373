/*
 * Turns design points, experience values and random draws into numbers for layouts, and builds the
 * shake action for a node.
 */
#include "hub/HubLayout.h"

#include <algorithm>
#include <cstdlib>

#include "state/GameInfo.h"
#include "state/WholeNumber.h"

namespace HubLayout {

engine::Vec2 designPoint(float x, float y) {
  return {x * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
}

float experienceRatio(float experience, float playerLevel) {
  // Level 3 needs 2 * 120 + 300 = 540, so 270 experience gives 0.5; the ratio is not capped at 1
  // here.
  const int need = whole_number::toInt((playerLevel - 1.f) * 120.f + 300.f);
  if (need <= 0) return 0.f;
  return experience / static_cast<float>(need);
}

float experienceFillWidth(float ratio, float fullWidth) {
  return std::clamp(fullWidth * ratio, 0.f, fullWidth);
}

// 1 itself can come out, so an index made from this draw needs its own upper limit.
float random01() { return static_cast<float>(lrand48()) / 2147483647.f; }

}  // namespace HubLayout

#include "engine/core/Actions.h"
#include "engine/core/Node.h"

namespace HubLayout {

engine::Action* shake(float degrees) {
  return engine::Sequence::create(
      engine::RotateTo::create(0.05f, -degrees), engine::RotateTo::create(0.1f, degrees),
      engine::RotateTo::create(0.05f, -360.f),
      engine::CallFuncN::create([](engine::Node* node) { node->setRotation(0.f); }));
}

}  // namespace HubLayout
