#pragma once
// Drawing helpers shared by the looks: glossy fills, boxes, labels, marks.

#include <string>

#include "tools/paint/Canvas.h"
#include "tools/paint/Manifest.h"
#include "tools/paint/Palette.h"
#include "tools/paint/Shape.h"
#include "tools/paint/TextPainter.h"

namespace paint {

float cxOf(const Canvas& c);
float cyOf(const Canvas& c);
float minSide(const Canvas& c);
Rgba colourOf(const Picture& p, const std::string& fallback, const std::string& key = "colour");

/// A shaded, outlined fill with a highlight near the top: the candy look.
void glossy(Canvas& canvas, const Shape& shape, Rgba colour, float outline = 2.0f);
/// A rounded box with a soft gradient, a rim and a drop shadow.
void box(Canvas& canvas, Rgba colour, float radius, float inset, float rim);
/// Label in white with a dark outline, fitted into the given box.
void label(Canvas& canvas, TextPainter& text, const std::string& s, float cx, float cy, float w,
           float h, Rgba fill = {1, 1, 1, 1}, Rgba outline = {0.25f, 0.12f, 0.1f, 0.8f});
/// The corner tag that tells the language variants apart.
void languageMark(Canvas& canvas, TextPainter& text, const std::string& mark);

}  // namespace paint
