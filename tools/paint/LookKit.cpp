/*
 * Builds the shared shading out of layered Canvas calls. Order matters, as later layers cover
 * earlier ones: shadow, gradient body, highlight, then outlines. Most sizes derive from the
 * shape's bounds or from the canvas, so the same helpers serve small icons and large panels.
 */
#include "tools/paint/LookKit.h"

#include <algorithm>

namespace paint {

float cxOf(const Canvas& c) { return static_cast<float>(c.width()) / 2.0f; }
float cyOf(const Canvas& c) { return static_cast<float>(c.height()) / 2.0f; }
float minSide(const Canvas& c) { return static_cast<float>(std::min(c.width(), c.height())); }

// The fallback is a colour name, so it goes through the same lookup as a name from the options.
Rgba colourOf(const Picture& p, const std::string& fallback, const std::string& key) {
  return colourNamed(p.option(key, fallback));
}

void glossy(Canvas& canvas, const Shape& shape, Rgba colour, float outline) {
  const Bounds& b = shape.bounds;
  const float h = b.y1 - b.y0, w = b.x1 - b.x0;
  canvas.shadow(shape, 0, std::max(1.0f, h * 0.05f), std::max(1.5f, h * 0.06f), 0.35f);
  canvas.fill(shape, vertical(lighter(colour, 0.35f), darker(colour, 0.25f), b.y0, b.y1));
  // Cutting the ellipse with the shape keeps the highlight from spilling out of narrow outlines
  // such as stars.
  const Shape shine = intersect(
      ellipse((b.x0 + b.x1) / 2 - w * 0.08f, b.y0 + h * 0.3f, w * 0.32f, h * 0.2f), shape);
  canvas.fill(shine, vertical({1, 1, 1, 0.75f}, {1, 1, 1, 0.05f}, b.y0, b.y0 + h * 0.5f));
  if (outline > 0) canvas.stroke(shape, outline, withAlpha(darker(colour, 0.5f), 0.9f));
}

void box(Canvas& canvas, Rgba colour, float radius, float inset, float rim) {
  const float hw = cxOf(canvas) - inset, hh = cyOf(canvas) - inset;
  const Shape outer = roundRect(cxOf(canvas), cyOf(canvas), hw, hh, radius);
  canvas.shadow(outer, 0, std::max(1.0f, inset * 0.4f), std::max(1.5f, inset * 0.6f), 0.4f);
  canvas.fill(outer, vertical(lighter(colour, 0.2f), darker(colour, 0.15f), cyOf(canvas) - hh,
                              cyOf(canvas) + hh));
  const Shape gloss = intersect(
      roundRect(cxOf(canvas), cyOf(canvas) - hh * 0.5f, hw - rim, hh * 0.45f, radius), outer);
  canvas.fill(gloss, {1, 1, 1, 0.18f});
  // Shrinking by half the rim keeps the whole stroke inside the box: a rim of 6 covers the outer 6
  // pixels. The white line below is centred at 7, just inside it.
  canvas.stroke(inflate(outer, -rim / 2), rim, withAlpha(darker(colour, 0.45f), 0.9f));
  canvas.stroke(inflate(outer, -rim - 1.0f), 1.5f, {1, 1, 1, 0.45f});
}

void label(Canvas& canvas, TextPainter& text, const std::string& s, float cx, float cy, float w,
           float h, Rgba fill, Rgba outline) {
  TextStyle style;
  style.fill = fill;
  style.outline = outline;
  // A box 28 high gets an outline of 2; the limits act below 14 and above 56.
  style.outlineWidth = std::clamp(h / 14.0f, 1.0f, 4.0f);
  text.draw(canvas, s, cx, cy, w, h, style);
}

void languageMark(Canvas& canvas, TextPainter& text, const std::string& mark) {
  if (mark.empty()) return;
  const float s = std::clamp(minSide(canvas) * 0.32f, 14.0f, 30.0f);
  const float w = s * (mark == "EN" ? 1.5f : 1.15f);
  // Puts the tag's right and top edges 2 pixels from the canvas edges.
  const float x = static_cast<float>(canvas.width()) - w / 2 - 2, y = s / 2 + 2;
  const Shape tag = roundRect(x, y, w / 2, s / 2, s * 0.3f);
  canvas.fill(tag, {0.2f, 0.3f, 0.6f, 0.85f});
  // The transparent outline colour keeps the small text free of a dark edge.
  label(canvas, text, mark, x, y, w - 4, s - 3, {1, 1, 1, 1}, {0, 0, 0, 0});
}

}  // namespace paint
