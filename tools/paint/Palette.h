#pragma once
// The named colours of the manifest and small colour helpers.

#include <string>

#include "tools/paint/Canvas.h"

namespace paint {

/// A palette name ("red", "skyblue", ...) or "#rrggbb"; unknown names give pink.
Rgba colourNamed(const std::string& name);
Rgba lighter(Rgba c, float amount);  // towards white, 0..1
Rgba darker(Rgba c, float amount);   // towards black, 0..1
Rgba withAlpha(Rgba c, float a);

}  // namespace paint
