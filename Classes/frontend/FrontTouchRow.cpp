/*
 * Turns design positions and sizes into frame-pixel rectangles and picks the row a point hits,
 * going through the table in order.
 */
#include "frontend/FrontTouchRow.h"

#include "engine/core/Director.h"
#include "state/GameInfo.h"

namespace FrontTouch {

engine::Rect centredRect(const engine::Vec2& p, float w, float h) {
  const float width = w * GameInfo::get_minScale();
  const float height = h * GameInfo::get_minScale();
  return engine::Rect(p.x - width / 2, p.y - height / 2, width, height);
}

engine::Rect wholeFrame() {
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  return engine::Rect(0, 0, frame.width, frame.height);
}

const FrontTouchRow* find(const FrontTouchTable& table, const engine::Vec2& point) {
  for (const FrontTouchRow& row : table) {
    // The result points into the caller's table, so that table has to outlive it.
    if (row.rect.containsPoint(point)) return &row;
  }
  return nullptr;
}

}  // namespace FrontTouch
