#pragma once
// The hub's touch-down table: which rectangle of which view yields which
// action code, in precedence order. The hub builds it afresh for every
// touch-down (and for the runner's dump) from the views that are open, so a
// row is listed only while it is live.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {
class Node;
}

/// One button: its rectangle in frame pixels (bottom-left origin, edges
/// inside), the code it writes into gamekey[0] and what else the press does.
struct HubTouchRow {
  /// A row that acts at once and leaves no code (the gate hint's dismissal).
  static constexpr int kNoCode = -1;

  std::string view;
  engine::Rect rect;
  int code = kNoCode;
  /// Plays the pressed sound at touch-down.
  bool sound = false;
  /// Done at touch-down after the code is written; gets the touch point.
  std::function<void(engine::Vec2)> onHit;
};

/// The buttons of one view, tested in order. A view that holds the screen
/// (a dialog, a page) keeps a tap that hits none of its buttons.
struct HubTouchBlock {
  std::string view;
  bool keepsMissedTap = true;
  std::vector<HubTouchRow> rows;
};

using HubTouchTable = std::vector<HubTouchBlock>;

namespace HubTouch {

/// The rectangle of a button of design size w x h: w and h times the smaller
/// design factor, centred on the node's world position.
engine::Rect buttonRect(const engine::Node& node, float w, float h);
/// A row for the button; nothing is appended when the node is null.
void addButton(HubTouchBlock& block, const engine::Node* node, float w, float h, int code,
               bool sound = false, std::function<void(engine::Vec2)> onHit = {});
/// The whole frame, for views that take any tap.
engine::Rect wholeFrame();
/// The first row of the table a point falls in, following the blocks' rules;
/// null when the tap writes nothing.
const HubTouchRow* find(const HubTouchTable& table, engine::Vec2 point);

}  // namespace HubTouch
