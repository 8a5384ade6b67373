/*
 * Builds button rectangles in world space and finds the first one under a tap, block by block, so
 * earlier blocks win where rectangles overlap.
 */
#include "hub/HubTouchTable.h"

#include "engine/core/Node.h"
#include "state/GameInfo.h"

namespace HubTouch {

engine::Rect buttonRect(const engine::Node& node, float w, float h) {
  const float s = GameInfo::get_minScale();
  const engine::Node* parent = node.getParent();
  const engine::Vec2 centre =
      parent != nullptr ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
  // At scale 2 a 100 x 60 button centred on (300, 400) becomes x 200, y 340, 200 wide and 120
  // high.
  return {centre.x - w * s / 2.f, centre.y - h * s / 2.f, w * s, h * s};
}

void addButton(HubTouchBlock& block, const engine::Node* node, float w, float h, int code,
               bool sound, std::function<void(engine::Vec2)> onHit) {
  if (node == nullptr) return;
  block.rows.push_back({block.view, buttonRect(*node, w, h), code, sound, std::move(onHit)});
}

engine::Rect wholeFrame() {
  return {0.f, 0.f, 640.f * GameInfo::get_xScale(), 960.f * GameInfo::get_yScale()};
}

const HubTouchRow* find(const HubTouchTable& table, engine::Vec2 point) {
  for (const HubTouchBlock& block : table) {
    for (const HubTouchRow& row : block.rows) {
      // The pointer leads into the table, so it is good only while the table lives unchanged.
      if (row.rect.containsPoint(point)) return &row;
    }
    if (block.keepsMissedTap) return nullptr;
  }
  return nullptr;
}

}  // namespace HubTouch
