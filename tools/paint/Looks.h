#pragma once
// The looks of the manifest: one drawing function per look name.

#include <string>

#include "tools/paint/Canvas.h"
#include "tools/paint/Manifest.h"
#include "tools/paint/TextPainter.h"

namespace paint {

using Look = void (*)(Canvas&, const Picture&, TextPainter&);

/// The drawing function of a look, or null when there is none of that name.
Look findLook(const std::string& name);

/// Draws look `name` with `options` into a w x h box at (x, y) of `canvas`.
void drawInset(Canvas& canvas, TextPainter& text, const std::string& name,
               const std::map<std::string, std::string>& options, int x, int y, int w, int h);

}  // namespace paint
