#pragma once
// One row of a front-end scene's touch-down table: the rectangle a touch-down
// is tested against (frame pixels, bottom-left origin, edges inside) and the
// code it writes. The scenes build their live rows on demand, so the runner's
// dump lists exactly what a tap would hit.

#include <vector>

#include "engine/core/Types.h"

struct FrontTouchRow {
  /// A row that acts at once and writes no code (the story's next panel).
  static constexpr int kNoCode = -1;

  const char* view = "";
  const char* button = "";
  int code = kNoCode;
  engine::Rect rect;
};

using FrontTouchTable = std::vector<FrontTouchRow>;

namespace FrontTouch {

/// A rectangle of design size w x h (times the smaller design factor) centred on p.
engine::Rect centredRect(const engine::Vec2& p, float w, float h);
/// The whole frame, for rows that take any tap.
engine::Rect wholeFrame();
/// The first row the point falls in; null when it hits none.
const FrontTouchRow* find(const FrontTouchTable& table, const engine::Vec2& point);

}  // namespace FrontTouch
