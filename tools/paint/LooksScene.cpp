// Looks of backgrounds and scenery.

#include "tools/paint/LooksScene.h"

#include <cmath>
#include <cstdint>

#include "tools/paint/LookKit.h"
#include "tools/paint/Looks.h"

namespace paint {

namespace {

float W(const Canvas& c) { return static_cast<float>(c.width()); }
float H(const Canvas& c) { return static_cast<float>(c.height()); }

// A fixed pseudo-random sequence so every build draws the same pictures.
float scatter(int i, int salt) {
  // Unsigned arithmetic wraps on overflow by definition, so the same i and salt give the same
  // value on every platform.
  uint32_t v = static_cast<uint32_t>(i) * 0x9E3779B9u ^ static_cast<uint32_t>(salt) * 0x85EBCA6Bu;
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  v ^= v >> 16;
  // Dropping 8 bits leaves 24, which a float holds exactly, so the result is at least 0 and stays
  // below 1.
  return static_cast<float>(v >> 8) / static_cast<float>(1u << 24);
}

// Draws two overlapping ridges, the lighter one first so that the darker one stands in front. With
// top 200 on a canvas 1000 high, the back crest runs between 160 and 240 and the front one, 60
// lower, between 220 and 300.
void hills(Canvas& c, Rgba colour, float top) {
  for (int layer = 0; layer < 2; ++layer) {
    // The outline starts at the bottom left corner and closes at the bottom right, so everything
    // below the crest is filled.
    std::vector<Point> pts{{0, H(c)}};
    for (int i = 0; i <= 32; ++i) {
      const float x = W(c) * static_cast<float>(i) / 32;
      pts.push_back({x, top + H(c) * 0.06f * static_cast<float>(layer) +
                            H(c) * 0.04f * std::sin(x / W(c) * 7 + static_cast<float>(layer) * 2)});
    }
    pts.push_back({W(c), H(c)});
    const Rgba hill = layer == 0 ? lighter(colour, 0.25f) : colour;
    c.fill(polygon(pts), vertical(hill, darker(hill, 0.25f), top, H(c)));
  }
}

}  // namespace

// Paints in layers: gradient, decoration, vignette, label. The label comes last so that the
// vignette does not darken it.
void lookBack(Canvas& c, const Picture& p, TextPainter& text) {
  const Rgba top = colourOf(p, "pink");
  const Rgba bottom =
      p.options.count("colour2") ? colourOf(p, "pink", "colour2") : darker(top, 0.25f);
  // The half sizes reach one pixel past the canvas, which keeps the edge of the shape out of the
  // picture.
  c.fill(roundRect(W(c) / 2, H(c) / 2, W(c) / 2 + 1, H(c) / 2 + 1, 0),
         vertical(lighter(top, 0.3f), bottom, 0, H(c)));
  const std::string deco = p.option("deco", "candies");
  // Width, index and red share vary the pattern between pictures. Width 720, index 2 and full red
  // give 720 + 62 + 100 = 882. The loop uses salt, salt + 1 and salt + 2, and the step of 31 keeps
  // these apart for neighbouring indices.
  const int salt = static_cast<int>(W(c)) + p.index * 31 + static_cast<int>(top.r * 100);
  if (deco == "candies" || deco == "stars") {
    for (int i = 0; i < 26; ++i) {
      const float x = scatter(i, salt) * W(c), y = scatter(i, salt + 1) * H(c);
      // Radii run from 10 to just under 40.
      const float r = 10 + scatter(i, salt + 2) * 30;
      const Rgba tint = withAlpha(lighter(top, 0.6f), 0.25f);
      c.fill(deco == "stars" ? star(x, y, r, r * 0.45f, 5) : circle(x, y, r), tint);
    }
  }
  // A deco value other than candies, stars or hills leaves the plain gradient.
  if (deco == "hills") hills(c, colourNamed("green"), H(c) * 0.68f);
  // a soft vignette gives depth
  c.fill(roundRect(W(c) / 2, H(c) / 2, W(c) / 2 + 1, H(c) / 2 + 1, 0),
         radial(W(c) / 2, H(c) * 0.45f, std::hypot(W(c), H(c)) * 0.6f, {0, 0, 0, 0},
                {0.1f, 0, 0.15f, 0.35f}));
  label(c, text, p.option("label"), W(c) / 2, H(c) * 0.2f, W(c) * 0.8f, 80);
}

void lookCloud(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  // The corner radius equals the half height, so the ends are full half circles. Uniting the puffs
  // with this base gives one gradient and one shadow without inner seams.
  Shape cloud = roundRect(w / 2, h * 0.68f, w * 0.45f, h * 0.22f, h * 0.22f);
  cloud = unite(cloud, circle(w * 0.35f, h * 0.52f, h * 0.28f));
  cloud = unite(cloud, circle(w * 0.6f, h * 0.45f, h * 0.34f));
  const Rgba colour = colourOf(p, "white");
  c.shadow(cloud, 0, 3, 6, 0.2f);
  c.fill(cloud, vertical(colour, darker(colour, 0.1f), 0, h));
}

void lookBalloon(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  // The string goes first because the body, which reaches down to 0.72h, has to cover its upper
  // end at 0.7h.
  c.fill(capsule({w / 2, h * 0.7f}, {w * 0.45f, h - 2}, 1), {0.4f, 0.35f, 0.3f, 1});
  glossy(c, ellipse(w / 2, h * 0.38f, w * 0.42f, h * 0.34f), colourOf(p, "red"));
  c.fill(polygon({{w * 0.44f, h * 0.74f}, {w * 0.56f, h * 0.74f}, {w / 2, h * 0.7f}}),
         darker(colourOf(p, "red"), 0.2f));
}

void lookTree(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  // The trunk starts at 0.64h and the crown hangs down to about 0.75h, so the crown must be drawn
  // later to hide the trunk's top.
  c.fill(roundRect(w / 2, h * 0.82f, w * 0.07f, h * 0.18f, 3), colourNamed("brown"));
  glossy(c, unite(circle(w * 0.38f, h * 0.45f, h * 0.3f), circle(w * 0.62f, h * 0.42f, h * 0.32f)),
         colourOf(p, "green"));
}

void lookHill(Canvas& c, const Picture& p, TextPainter&) {
  hills(c, colourOf(p, "green"), H(c) * 0.2f);
}

void lookLogo(Canvas& c, const Picture& p, TextPainter& text) {
  const float w = W(c), h = H(c);
  const Rgba colour = colourOf(p, "pink");
  const Shape plate = roundRect(w / 2, h / 2, w / 2 - 8, h * 0.32f, h * 0.3f);
  glossy(c, plate, colour, 4);
  static const char* const kColours[] = {"red", "blue", "green", "yellow", "purple"};
  static const char* const kShapes[] = {"tri", "rect", "pent", "hex", "round"};
  const int size = static_cast<int>(h * 0.28f);
  for (int i = 0; i < 5; ++i) {
    // The row spans 0.1w to 0.9w. With w 500 and h 200 the size is 56 and the left edges are 50,
    // 136, 222, 308 and 394, so the last candy ends at 450.
    drawInset(c, text, "candy", {{"shape", kShapes[i]}, {"colour", kColours[i]}},
              static_cast<int>(w * 0.1f + (w * 0.8f - size) * i / 4.0f),
              static_cast<int>(h * 0.02f), size, size);
  }
  label(c, text, p.option("label"), w / 2, h * 0.55f, w * 0.8f, h * 0.4f, {1, 1, 0.95f, 1},
        withAlpha(darker(colour, 0.6f), 1));
  languageMark(c, text, p.mark);
}

void lookEnemy(Canvas& c, const Picture& p, TextPainter& text) {
  const float w = W(c), h = H(c);
  const Rgba colour = colourOf(p, "red");
  // Indices 0 to 3 give three to six corners and index 4 starts again at three. The index must not
  // be negative, or the corner count falls below three.
  glossy(c, inflate(regular(w / 2, h * 0.55f, minSide(c) * 0.36f, 3 + p.index % 4, 0), 4), colour);
  for (float side : {-1.0f, 1.0f}) {
    c.fill(circle(w / 2 + side * w * 0.12f, h * 0.5f, w * 0.07f), {1, 1, 1, 1});
    c.fill(circle(w / 2 + side * w * 0.12f, h * 0.52f, w * 0.03f), {0.1f, 0.1f, 0.1f, 1});
  }
  label(c, text, std::to_string(p.index), w * 0.8f, h * 0.15f, w * 0.35f, h * 0.25f);
}

void lookTear(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  // Each index step lowers both tears by 0.15h. Index 3 still ends at 0.94h, while index 4 would
  // pass the bottom edge.
  const float drop = static_cast<float>(p.index) * h * 0.15f;
  for (float side : {-1.0f, 1.0f}) {
    const float x = w / 2 + side * w * 0.28f, y = h * 0.35f + drop;
    glossy(c,
           unite(circle(x, y, h * 0.14f), polygon({{x - h * 0.13f, y - h * 0.04f},
                                                   {x, y - h * 0.3f},
                                                   {x + h * 0.13f, y - h * 0.04f}})),
           colourOf(p, "cyan"), 1.5f);
  }
}

}  // namespace paint
