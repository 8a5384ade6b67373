/*
 * Turns nodes and design points into tap rows, each with a view, a name, a code and a rectangle.
 * appendLiveRows asks each spec for its node, drops the row if the node is missing or its
 * condition fails, and measures the rest with buttonRect. It adds to the caller's list in the
 * order of the specs, so rows appended earlier keep their precedence.
 */
#include "overlays/PlaySceneHitTable.h"

#include "engine/core/Node.h"
#include "state/GameInfo.h"

namespace HitTable {

namespace {
// Indexed by the value of View, so the order must follow the enum.
constexpr const char* kViewNames[] = {"hud",  "tools",    "popup", "lives",   "pause", "result",
                                      "lose", "continue", "cards", "levelup", "hint",  "board"};
}  // namespace

const char* viewName(View view) { return kViewNames[static_cast<int>(view)]; }

engine::Rect buttonRect(const engine::Node& node, Centre centre, float width, float height) {
  engine::Vec2 at = node.getPosition();
  if (centre == Centre::world && node.getParent() != nullptr) {
    at = node.getParent()->convertToWorldSpace(at);
  }
  const float m = GameInfo::get_minScale();
  const float w = width * m;
  const float h = height * m;
  return {at.x - w / 2.f, at.y - h / 2.f, w, h};
}

void appendLiveRows(const PlayScene& scene, std::span<const RowSpec> specs, Rows& out) {
  for (const RowSpec& spec : specs) {
    const engine::Node* node = spec.node(scene);
    if (node == nullptr) continue;
    if (spec.live != nullptr && !spec.live(scene)) continue;
    out.push_back({spec.view, spec.button, spec.code,
                   buttonRect(*node, spec.centre, spec.width, spec.height)});
  }
}

Row wholeFrameRow(View view, const char* name, int code) {
  return {
      view, name, code, {0.f, 0.f, 640.f * GameInfo::get_xScale(), 960.f * GameInfo::get_yScale()}};
}

Row fixedRow(View view, const char* name, int code, engine::Vec2 lowerLeft, engine::Size size) {
  const float m = GameInfo::get_minScale();
  return {view,
          name,
          code,
          {lowerLeft.x * GameInfo::get_xScale(), lowerLeft.y * GameInfo::get_yScale(),
           size.width * m, size.height * m}};
}

}  // namespace HitTable
