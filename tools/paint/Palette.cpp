/*
 * Looks up colours by name or hex code and derives lighter, darker and translucent ones from them.
 * Channels are floats from 0 to 1, converted from 0..255 by rgb. The helpers take and return
 * colours by value, so a palette entry is never changed.
 */
#include "tools/paint/Palette.h"

#include <cstdlib>
#include <map>

namespace paint {

namespace {

Rgba rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// The map is built on the first call and shared by later ones, hence the const reference.
const std::map<std::string, Rgba>& palette() {
  // Candy colours are far apart in hue and lightness so they stay distinct
  // for colour-blind players too; every candy also has its own shape.
  static const std::map<std::string, Rgba> colours = {
      {"red", rgb(232, 62, 72)},       {"orange", rgb(250, 146, 40)}, {"yellow", rgb(255, 214, 52)},
      {"green", rgb(76, 196, 86)},     {"blue", rgb(52, 120, 230)},   {"purple", rgb(150, 84, 214)},
      {"pink", rgb(250, 128, 180)},    {"cyan", rgb(60, 204, 230)},   {"teal", rgb(40, 170, 160)},
      {"skyblue", rgb(120, 196, 250)}, {"navy", rgb(40, 52, 120)},    {"brown", rgb(150, 96, 60)},
      {"cream", rgb(255, 244, 220)},   {"white", rgb(255, 255, 255)}, {"black", rgb(30, 24, 30)},
      {"grey", rgb(150, 150, 160)},    {"steel", rgb(120, 136, 156)}, {"gold", rgb(255, 196, 40)},
      {"silver", rgb(200, 206, 216)},  {"bronze", rgb(200, 124, 70)},
  };
  return colours;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

Rgba colourNamed(const std::string& name) {
  if (name.size() == 7 && name[0] == '#') {
    // Two hex digits per channel, red highest: "#ff8000" gives 255, 128 and 0.
    const long v = std::strtol(name.c_str() + 1, nullptr, 16);
    return rgb(static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
               static_cast<int>(v & 255));
  }
  const auto it = palette().find(name);
  // "pink" has to stay in the palette, because at() throws if it is missing.
  return it == palette().end() ? palette().at("pink") : it->second;
}

// Moves each channel the fraction t of its way to 1 and keeps alpha: 0.2 with t = 0.5 becomes 0.6.
// t is not clamped.
Rgba lighter(Rgba c, float t) { return {lerp(c.r, 1, t), lerp(c.g, 1, t), lerp(c.b, 1, t), c.a}; }

Rgba darker(Rgba c, float t) { return {lerp(c.r, 0, t), lerp(c.g, 0, t), lerp(c.b, 0, t), c.a}; }

Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace paint
