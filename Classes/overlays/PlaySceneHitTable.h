#pragma once
// The play scene's touch-down table: which rectangle of which view yields
// which code. Each view lists its rows as data (button size in design units,
// centred on a node's own or world position, the code, when the row is live);
// the router collects the live rows in its precedence and the first row under
// the finger wins. The runner's dump shows the same rows as `hitAreas`.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Types.h"

class PlayScene;

namespace engine {
class Node;
}

namespace HitTable {

/// The views of the play scene that take taps.
enum class View {
  hud,     // the pause button
  tools,   // the six tool icons
  popup,   // the tool buy popup
  lives,   // the lives panel
  pause,   // the pause menu
  result,  // the result screen and its leaderboard panel
  lose,    // the lose screen
  continueOffer,
  cards,    // the objective cards
  levelup,  // the level-up view
  hint,     // a tutorial hint that any tap dismisses
  board,    // the candies
};

/// The view's short name in the dump.
const char* viewName(View view);

/// Where a row's rectangle is centred: the node's own position (a direct child
/// of the scene) or its position converted through its parent.
enum class Centre { local, world };

/// One button of a view as the table holds it.
struct RowSpec {
  View view;
  const char* button;  // the member holding the button (or the row's name)
  float width;         // design units, times the smaller scale factor
  float height;
  Centre centre;
  int code;
  engine::Node* (*node)(const PlayScene&);
  /// Extra condition; null: the row is live while its node exists.
  bool (*live)(const PlayScene&) = nullptr;
};

/// A live row: the rectangle the router tests, in the play scene's node space.
struct Row {
  View view;
  std::string button;
  int code;
  engine::Rect rect;
};

using Rows = std::vector<Row>;

/// The rectangle of a button of design size w x h around the node.
engine::Rect buttonRect(const engine::Node& node, Centre centre, float width, float height);

/// Appends, in order, the rows of `specs` whose node exists and whose condition holds.
void appendLiveRows(const PlayScene& scene, std::span<const RowSpec> specs, Rows& out);

/// A row that takes a tap anywhere on the frame.
Row wholeFrameRow(View view, const char* name, int code);

/// A row over a fixed rectangle of design points (x and y scaled by their own factors,
/// the size by the smaller one).
Row fixedRow(View view, const char* name, int code, engine::Vec2 lowerLeft, engine::Size size);

}  // namespace HitTable
