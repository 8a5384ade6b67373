#pragma once
// Small layout helpers shared by the editor's views: the design-space factors
// applied to points and boxes, and the editor's one label style.

#include <string>

#include "editor/Editor_Enter_Layer.h"
#include "engine/core/Types.h"
#include "engine/render/Label.h"

namespace editor {

inline constexpr const char* kFont = "Helvetica Bold";
inline const engine::Color3B kBlack{0, 0, 0};
inline const engine::Color3B kRed{255, 0, 0};
inline const engine::Color3B kWhite{255, 255, 255};

/// A design point on the screen.
inline engine::Vec2 at(float x, float y) { return engine::Vec2(x * at_xScale, y * at_yScale); }

/// A box of the given size centred on a screen point.
inline engine::Rect boxAround(const engine::Vec2& centre, float width, float height) {
  return engine::Rect(centre.x - width / 2, centre.y - height / 2, width, height);
}

/// The area above a barrier's foot (its bottom centre) that takes a touch.
inline engine::Rect footBox(const engine::Vec2& foot) {
  return engine::Rect(foot.x - 50 * at_xScale, foot.y, 100 * at_xScale, 100 * at_yScale);
}

/// A system-font label in the editor's font, centred, in the given colour.
inline engine::Label* makeLabel(const std::string& text, float size,
                                const engine::Color3B& colour) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
  label->setColor(colour);
  return label;
}

/// printf into a std::string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

}  // namespace editor
