// Looks of the pieces on the board: candies, rocks, gems, overlays, barriers.

#include "tools/paint/LooksBoard.h"

#include <cmath>
#include <numbers>

#include "tools/paint/LookKit.h"

namespace paint {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// The polygons start smaller by the amount they are then inflated, so they still reach about r
// from the centre. "round" and any unknown kind give the circle.
Shape candyShape(const std::string& kind, float cx, float cy, float r) {
  if (kind == "tri") return inflate(regular(cx, cy, r - 3, 3, 0), 3);
  if (kind == "rect") return roundRect(cx, cy, r * 0.86f, r * 0.86f, r * 0.25f);
  if (kind == "pent") return inflate(regular(cx, cy, r - 2, 5, 0), 2);
  if (kind == "hex") return inflate(regular(cx, cy, r - 2, 6, 30), 2);
  return circle(cx, cy, r);
}

void lookCandy(Canvas& c, const Picture& p, TextPainter&) {
  // Two pixels are left free around the body for its soft edge.
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 2;
  const Rgba colour = colourOf(p, "pink");
  const Shape body = candyShape(p.option("shape", "round"), cx, cy, r);
  glossy(c, body, colour);
  const int skin = static_cast<int>(p.number("skin", 0));
  switch (skin) {
    case 1:  // stripes
      // Seven diagonals rising to the right, their centres 0.45 r apart from -1.35 r to 1.35 r, so
      // the outer ones reach the corners. Cutting them with the body shrunk by 3 keeps the outline
      // clear.
      for (int i = -3; i <= 3; ++i) {
        const float o = static_cast<float>(i) * r * 0.45f;
        c.fill(intersect(capsule({cx + o - r, cy + r}, {cx + o + r, cy - r}, r * 0.08f),
                         inflate(body, -3)),
               {1, 1, 1, 0.35f});
      }
      break;
    case 2:  // sprinkles
      for (int i = 0; i < 9; ++i) {
        // Steps of 2.4 radians, about 137.5 degrees, scatter the sprinkles without lining them up,
        // while the distance cycles through five values from 0.2 r to 0.48 r.
        const float a = static_cast<float>(i) * 2.4f,
                    d = r * (0.2f + 0.07f * static_cast<float>(i % 5));
        const Point m{cx + d * std::cos(a), cy + d * std::sin(a) + r * 0.1f};
        // White, light and dark take turns, so some sprinkles stand out on any body colour.
        const Rgba s = i % 3 == 0   ? Rgba{1, 1, 1, 0.9f}
                       : i % 3 == 1 ? lighter(colour, 0.6f)
                                    : darker(colour, 0.4f);
        c.fill(capsule({m.x - r * 0.08f, m.y - r * 0.05f}, {m.x + r * 0.08f, m.y + r * 0.05f},
                       r * 0.05f),
               s);
      }
      break;
    case 3:  // rings
      // Shrinking the body itself makes the rings follow its outline, so a square candy gets
      // square rings.
      c.stroke(inflate(body, -r * 0.3f), r * 0.1f, {1, 1, 1, 0.55f});
      c.stroke(inflate(body, -r * 0.6f), r * 0.08f, {1, 1, 1, 0.45f});
      break;
    case 4:  // a star in the middle
      c.fill(star(cx, cy + r * 0.05f, r * 0.42f, r * 0.18f, 5), {1, 1, 1, 0.8f});
      break;
    // Skin 0 and numbers without a case get a small spot at the lower right.
    default:
      c.fill(circle(cx + r * 0.3f, cy + r * 0.3f, r * 0.08f), {1, 1, 1, 0.5f});
      break;
  }
}

void lookWrap(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 2;
  // Uses the same radius and default shape as lookCandy, so a wrap matches the outline of a candy
  // of the same size and shape.
  const Shape body = candyShape(p.option("shape", "round"), cx, cy, r);
  const Rgba cloth{0.93f, 0.88f, 0.76f, 0.92f};
  for (int i = 0; i < 5; ++i) {
    // The five bands are centred at -0.9 r, -0.45 r, 0, 0.45 r and 0.9 r from the middle. Their
    // tilt alternates, and the canvas stays transparent in the gaps between them.
    const float y = cy - r + r * 0.45f * static_cast<float>(i) + r * 0.1f;
    const float tilt = (i % 2 == 0 ? 1.0f : -1.0f) * r * 0.25f;
    // Cut with the body grown by one pixel, so that the cloth also covers the candy's edge.
    c.fill(intersect(capsule({cx - r, y - tilt}, {cx + r, y + tilt}, r * 0.13f), inflate(body, 1)),
           cloth);
    c.stroke(
        intersect(capsule({cx - r, y - tilt}, {cx + r, y + tilt}, r * 0.13f), inflate(body, 1)),
        1.0f, {0.55f, 0.45f, 0.3f, 0.8f});
  }
  const Rgba eye = darker(colourOf(p, "pink"), 0.5f);
  // The eyes come last because the middle band runs across the same spot.
  c.fill(circle(cx - r * 0.3f, cy - r * 0.05f, r * 0.1f), eye);
  c.fill(circle(cx + r * 0.3f, cy - r * 0.05f, r * 0.1f), eye);
}

void lookRock(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 2;
  // Uneven corners listed clockwise on screen from the top left. No coordinate goes further than r
  // from the centre, which keeps the rock inside the canvas margin.
  const Shape rock = polygon({{cx - r * 0.55f, cy - r * 0.85f},
                              {cx + r * 0.45f, cy - r * 0.95f},
                              {cx + r, cy - r * 0.2f},
                              {cx + r * 0.8f, cy + r * 0.7f},
                              {cx + r * 0.1f, cy + r},
                              {cx - r * 0.75f, cy + r * 0.8f},
                              {cx - r, cy + r * 0.05f}});
  glossy(c, rock, colourOf(p, "grey"));
  const Rgba crack = {0.25f, 0.25f, 0.3f, 0.7f};
  // Both strokes share the point (0.1 r, 0.15 r) and so read as one bent crack.
  c.fill(capsule({cx - r * 0.4f, cy - r * 0.2f}, {cx + r * 0.1f, cy + r * 0.15f}, 1.2f), crack);
  c.fill(capsule({cx + r * 0.1f, cy + r * 0.15f}, {cx + r * 0.45f, cy + r * 0.05f}, 1.2f), crack);
  c.fill(circle(cx + r * 0.35f, cy + r * 0.45f, r * 0.12f), {0.3f, 0.3f, 0.35f, 0.4f});
}

void lookGem(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 2;
  const Rgba colour = colourOf(p, "cyan");
  // Flat top, widest at 0.3 r above the centre, with the tip at the bottom.
  const Shape gem = polygon({{cx - r, cy - r * 0.3f},
                             {cx - r * 0.5f, cy - r * 0.85f},
                             {cx + r * 0.5f, cy - r * 0.85f},
                             {cx + r, cy - r * 0.3f},
                             {cx, cy + r * 0.95f}});
  glossy(c, gem, colour);
  const Rgba facet = {1, 1, 1, 0.35f};
  // The facets reuse the gem's own corners and its widest line, so a change to the outline has to
  // be repeated here.
  c.fill(polygon({{cx - r * 0.5f, cy - r * 0.85f}, {cx, cy - r * 0.3f}, {cx - r, cy - r * 0.3f}}),
         facet);
  c.fill(polygon({{cx + r * 0.5f, cy - r * 0.85f}, {cx + r, cy - r * 0.3f}, {cx, cy - r * 0.3f}}),
         facet);
  c.fill(
      polygon(
          {{cx - r * 0.35f, cy - r * 0.3f}, {cx + r * 0.35f, cy - r * 0.3f}, {cx, cy + r * 0.8f}}),
      withAlpha(lighter(colour, 0.5f), 0.5f));
}

void lookIce(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 2;
  const Shape cube = roundRect(cx, cy, r, r, r * 0.3f);
  // The body's alpha stays at 0.55 to 0.6, so whatever this picture is laid over remains visible.
  c.fill(cube, vertical({0.85f, 0.95f, 1, 0.6f}, {0.5f, 0.75f, 0.95f, 0.55f}, cy - r, cy + r));
  c.stroke(cube, 2.5f, {1, 1, 1, 0.9f});
  c.fill(capsule({cx - r * 0.6f, cy - r * 0.55f}, {cx - r * 0.1f, cy - r * 0.7f}, 2.5f),
         {1, 1, 1, 0.8f});
  c.fill(tintDot(cx, cy, r, colourOf(p, "blue")), withAlpha(colourOf(p, "blue"), 0.25f));
  // Three cracks meet at (-0.1 r, 0.1 r); any other kind is drawn whole.
  if (p.option("kind") == "cracked") {
    const Rgba crack{1, 1, 1, 0.95f};
    c.fill(capsule({cx - r * 0.8f, cy - r * 0.3f}, {cx - r * 0.1f, cy + r * 0.1f}, 1.4f), crack);
    c.fill(capsule({cx - r * 0.1f, cy + r * 0.1f}, {cx + r * 0.3f, cy - r * 0.6f}, 1.4f), crack);
    c.fill(capsule({cx - r * 0.1f, cy + r * 0.1f}, {cx + r * 0.5f, cy + r * 0.8f}, 1.4f), crack);
  }
}

// Reaches at most 0.7 r from the centre on either axis, which keeps the spot inside the ice cube.
Shape tintDot(float cx, float cy, float r, Rgba) {
  return circle(cx + r * 0.55f, cy + r * 0.55f, r * 0.15f);
}

void lookNinja(Canvas& c, const Picture&, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 4;
  const Shape band = roundRect(cx, cy - r * 0.05f, r, r * 0.28f, r * 0.2f);
  c.fill(band, vertical({0.25f, 0.25f, 0.32f, 0.95f}, {0.1f, 0.1f, 0.15f, 0.95f}, cy - r * 0.3f,
                        cy + r * 0.3f));
  c.fill(capsule({cx + r * 0.85f, cy}, {cx + r * 1.0f, cy + r * 0.55f}, r * 0.08f),
         {0.15f, 0.15f, 0.2f, 0.95f});
  // Draws both eyes mirrored. The pupils sit at 0.33 r while the whites sit at 0.38 r, so the eyes
  // look slightly inwards.
  for (float side : {-1.0f, 1.0f}) {
    c.fill(ellipse(cx + side * r * 0.38f, cy - r * 0.05f, r * 0.2f, r * 0.12f), {1, 1, 1, 1});
    c.fill(circle(cx + side * r * 0.33f, cy - r * 0.05f, r * 0.07f), {0.1f, 0.1f, 0.1f, 1});
  }
}

void lookPin(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 2;
  glossy(c, circle(cx, cy, r), colourOf(p, "grey"), 1.5f);
  c.fill(circle(cx, cy, r * 0.35f), {0.3f, 0.3f, 0.35f, 0.9f});
}

void lookBomb(Canvas& c, const Picture& p, TextPainter&) {
  // r comes before cy because cy depends on it. The centre moves down by 0.12 r to give the fuse
  // room; the body, of radius 0.78 r, then ends 0.9 r below the middle of the canvas.
  const float cx = cxOf(c), r = minSide(c) / 2 - 2, cy = cyOf(c) + r * 0.12f;
  glossy(c, circle(cx, cy, r * 0.78f), {0.2f, 0.2f, 0.26f, 1});
  // The colour option tints only this core; the casing is always dark.
  c.fill(circle(cx, cy, r * 0.3f), colourOf(p, "orange"));
  c.fill(capsule({cx + r * 0.35f, cy - r * 0.6f}, {cx + r * 0.6f, cy - r * 0.9f}, r * 0.09f),
         {0.6f, 0.45f, 0.3f, 1});
  c.fill(star(cx + r * 0.65f, cy - r * 0.95f, r * 0.28f, r * 0.12f, 6), {1, 0.85f, 0.2f, 1});
}

void lookBurst(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 1;
  const Rgba colour = colourOf(p, "yellow");
  // Fades to zero alpha exactly at r, so the disc shows no hard rim. The star is drawn over it and
  // ends a little earlier, at 0.95 r.
  c.fill(circle(cx, cy, r),
         radial(cx, cy, r, withAlpha(lighter(colour, 0.6f), 0.9f), withAlpha(colour, 0)));
  c.fill(star(cx, cy, r * 0.95f, r * 0.35f, 10), withAlpha(lighter(colour, 0.3f), 0.7f));
}

void lookStar(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c) + minSide(c) * 0.04f, r = minSide(c) / 2 - 2;
  // The star is built 2 pixels smaller and then inflated by 1.5, which leaves half a pixel spare
  // at the tips.
  glossy(c, inflate(star(cx, cy, r - 2, r * 0.45f, 5), 1.5f), colourOf(p, "gold"));
}

void lookCoin(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 2;
  const Rgba gold = colourOf(p, "gold");
  glossy(c, circle(cx, cy, r), gold);
  // The ring lies at 0.75 r, clear of the star, whose reach with its offset is at most 0.6 r.
  c.stroke(circle(cx, cy, r * 0.75f), 1.5f, withAlpha(darker(gold, 0.35f), 0.8f));
  c.fill(star(cx, cy + r * 0.05f, r * 0.55f, r * 0.24f, 5), lighter(gold, 0.55f));
}

void lookHeart(Canvas& c, const Picture& p, TextPainter&) {
  // The last argument is a size across rather than a radius: 60 on a 64-pixel canvas, where the
  // round looks would use 30.
  glossy(c, heart(cxOf(c), cyOf(c), minSide(c) - 4), colourOf(p, "red"));
}

void lookJoint(Canvas& c, const Picture& p, TextPainter&) {
  const float r = minSide(c) / 2 - 1;
  const Rgba colour = colourOf(p, "white");
  c.fill(circle(cxOf(c), cyOf(c), r),
         radial(cxOf(c), cyOf(c), r, {1, 1, 1, 1}, withAlpha(colour, 0.85f)));
  // Centred one pixel inside the edge, so the 1.5-pixel line stays on the disc.
  c.stroke(circle(cxOf(c), cyOf(c), r - 1), 1.5f, withAlpha(darker(colour, 0.4f), 0.8f));
}

void lookSegment(Canvas& c, const Picture& p, TextPainter&) {
  const float h = static_cast<float>(c.height()), w = static_cast<float>(c.width());
  const Rgba colour = colourOf(p, "white");
  // The corner radius equals the half height, which makes the ends half round, and the bar spans
  // the full width of the canvas. The gradient limits 0.14 h and 0.86 h are its top and bottom.
  const Shape bar = roundRect(w / 2, h / 2, w / 2, h * 0.36f, h * 0.36f);
  c.fill(bar,
         vertical({1, 1, 1, 1}, withAlpha(darker(colour, 0.15f), 0.95f), h * 0.14f, h * 0.86f));
  c.stroke(bar, 1.2f, withAlpha(darker(colour, 0.45f), 0.8f));
}

void lookRing(Canvas& c, const Picture& p, TextPainter&) {
  // Positions 0 to 7 map to f from 0 to 1, the steps of a ring that spreads and fades. On a
  // 64-pixel canvas the radius grows from 8.7 to 29, the line thins from 7 to 1 and its alpha
  // falls from 1 to 0.2.
  const float f = static_cast<float>(p.position) / 7.0f;
  const float r = (minSide(c) / 2 - 3) * (0.3f + 0.7f * f);
  const Rgba colour = colourOf(p, "yellow");
  c.stroke(circle(cxOf(c), cyOf(c), r), 6.0f * (1.0f - f) + 1.0f,
           withAlpha(lighter(colour, 0.3f), 1.0f - 0.8f * f));
  for (int i = 0; i < 8; ++i) {
    // One spark every 45 degrees, just outside the ring; they vanish completely at the last
    // position.
    const float a = static_cast<float>(i) * kPi / 4, d = r * 1.05f;
    c.fill(star(cxOf(c) + d * std::cos(a), cyOf(c) + d * std::sin(a), 5, 2, 4),
           withAlpha(colour, 1.0f - f));
  }
}

void lookCrumble(Canvas& c, const Picture& p, TextPainter&) {
  // Positions 0 to 4 run from whole to scattered. At 0 the pieces are 0.35 r in size and crowd
  // 0.15 r from the centre; at 4 they are 0.15 r, 0.9 r out and have sunk by 0.3 r.
  const float f = static_cast<float>(p.position) / 4.0f;
  const float cx = cxOf(c), cy = cyOf(c), r = minSide(c) / 2 - 4;
  const Rgba grey = colourOf(p, "grey");
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 0.9 radians add up to 6.3, almost exactly one turn, so the pieces spread
    // evenly.
    const float a = static_cast<float>(i) * 0.9f, d = r * (0.15f + 0.75f * f);
    const float s = r * (0.35f - 0.2f * f);
    glossy(c,
           regular(cx + d * std::cos(a), cy + d * std::sin(a) + r * f * 0.3f, s, 5,
                   static_cast<float>(i) * 20),
           grey, 1);
  }
}

void lookDigit(Canvas& c, const Picture& p, TextPainter& text) {
  const Rgba colour = colourOf(p, "white");
  TextStyle style;
  // Near-white colours are kept as they are: white sums to 3 and passes, while anything at or
  // below 2.7 is lightened a little.
  style.fill = colour.r + colour.g + colour.b > 2.7f ? colour : lighter(colour, 0.15f);
  style.outline = {0.2f, 0.1f, 0.1f, 0.85f};
  // A height of 42 gives an outline of 3; below 21 the minimum of 1.5 applies.
  style.outlineWidth = std::max(1.5f, static_cast<float>(c.height()) / 14);
  text.draw(c, p.option("label"), cxOf(c), cyOf(c), static_cast<float>(c.width()),
            static_cast<float>(c.height()), style);
}

void lookPlatform(Canvas& c, const Picture& p, TextPainter&) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  glossy(c, roundRect(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 6), colourOf(p, "steel"));
  // Rivets every 60 pixels, none within 20 of the right edge: a width of 200 gets them at 30, 90
  // and 150.
  for (float x = 30; x < w - 20; x += 60) c.fill(circle(x, h / 2, 3), {0.3f, 0.3f, 0.35f, 0.8f});
}

void lookPlatformFront(Canvas& c, const Picture& p, TextPainter&) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Rgba steel = colourOf(p, "steel");
  // The rim spans 0.53 h to 0.97 h, so the upper half of the picture stays transparent. The teeth
  // below, from 0.55 h to 0.95 h, fit inside it.
  const Shape rim = roundRect(w / 2, h * 0.75f, w / 2 - 2, h * 0.22f, 6);
  glossy(c, rim, darker(steel, 0.1f));
  for (float x = 20; x < w; x += 40) {
    c.fill(polygon({{x, h * 0.55f}, {x + 20, h * 0.55f}, {x + 10, h * 0.95f}}),
           {1, 0.8f, 0.2f, 0.7f});
  }
}

void lookRail(Canvas& c, const Picture& p, TextPainter&) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  glossy(c, roundRect(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 5), colourOf(p, "steel"));
  // Each slat ends 8 pixels lower than it starts, hence the stop 8 before the bottom.
  for (float y = 14; y < h - 8; y += 22)
    c.fill(capsule({6, y}, {w - 6, y + 8}, 2), {0.3f, 0.3f, 0.38f, 0.7f});
}

// The shape option picks an outline, and all outlines then share the same shading and decoration.
// "bar", "post" and unknown names keep the plain rounded rectangle, so a bar and a post differ
// only in the proportions of the canvas.
void lookBarrier(Canvas& c, const Picture& p, TextPainter&) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float cx = w / 2, cy = h / 2;
  const Rgba colour = colourOf(p, "brown");
  const std::string shape = p.option("shape", "bar");
  Shape s = roundRect(cx, cy, w / 2 - 1, h / 2 - 1, std::min(w, h) * 0.3f);
  if (shape == "slopel" || shape == "sloper") {
    // Thickness of the sloping band. Each polygon runs from corner to corner with its ends cut
    // flush to the canvas sides; "sloper" is "slopel" mirrored left to right, so the two must
    // change together.
    const float t = 12;
    s = shape == "slopel" ? polygon({{2, 2},
                                     {2 + t * 1.4f, 2},
                                     {w - 2, h - 2 - t},
                                     {w - 2, h - 2},
                                     {w - 2 - t * 1.4f, h - 2},
                                     {2, 2 + t}})
                          : polygon({{w - 2, 2},
                                     {w - 2, 2 + t},
                                     {2 + t * 1.4f, h - 2},
                                     {2, h - 2},
                                     {2, h - 2 - t},
                                     {w - 2 - t * 1.4f, 2}});
  } else if (shape == "block") {
    s = roundRect(cx, cy, w / 2 - 1, h / 2 - 1, 6);
  } else if (shape == "wedge") {
    // Corners inset by 4 and inflated by 2 leave a margin of 2 pixels.
    s = inflate(polygon({{4, h - 4}, {w / 2, 4}, {w - 4, h - 4}}), 2);
  } else if (shape == "bumper") {
    s = circle(cx, cy, std::min(w, h) / 2 - 1);
  } else if (shape == "cross") {
    // Taken from the width for both arms, so they are equally thick even on a canvas that is not
    // square.
    const float arm = w * 0.07f;
    s = unite(roundRect(cx, cy, w / 2 - 2, arm, arm * 0.6f),
              roundRect(cx, cy, arm, h / 2 - 2, arm * 0.6f));
  }
  glossy(c, s, colour, 2.5f);
  if (shape == "bar" || shape == "post" || shape == "block") {
    const bool tall = h > w;
    const float len = tall ? h : w;
    // Stripes are spaced along the longer side: a length of 100 gives 14, 36, 58 and 80. Starting
    // at 14 and stopping 8 before the end keeps the 8-pixel slant within the barrier at both ends.
    for (float t = 14; t < len - 8; t += 22) {
      const Point a = tall ? Point{4, t} : Point{t, h - 4};
      const Point b = tall ? Point{w - 4, t - 8} : Point{t + 8, 4};
      // Cut with the shape shrunk by 3 so that the stripes do not cross the outline.
      c.fill(intersect(capsule(a, b, 2.5f), inflate(s, -3)), {1, 1, 1, 0.3f});
    }
  }
  if (shape == "bumper" || shape == "cross")
    c.fill(circle(cx, cy, std::min(w, h) * 0.09f), {1, 1, 1, 0.6f});
}

void lookTower(Canvas& c, const Picture& p, TextPainter& text) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Rgba colour = colourOf(p, "brown");
  glossy(c, roundRect(w / 2, h * 0.6f, w * 0.32f, h * 0.38f, 6), colour);
  // Drawn after the walls, which start at 0.22 h, so the roof's base at 0.28 h hides their top
  // edge.
  glossy(c, polygon({{w * 0.12f, h * 0.28f}, {w / 2, 3}, {w * 0.88f, h * 0.28f}}),
         darker(colour, 0.2f));
  label(c, text, std::to_string(p.index), w / 2, h * 0.62f, w * 0.5f, h * 0.3f);
}

void lookWave(Canvas& c, const Picture& p, TextPainter&) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Rgba colour = colourOf(p, "blue");
  // The outline starts at the bottom left, follows 49 surface points and closes through the bottom
  // right. Two full sine periods fit the width, so the surface has the same height and slope at
  // both sides and copies set side by side join up.
  std::vector<Point> pts{{0, h}};
  for (int i = 0; i <= 48; ++i) {
    const float x = w * static_cast<float>(i) / 48;
    pts.push_back({x, h * 0.45f + h * 0.3f * std::sin(x / w * 4 * kPi)});
  }
  pts.push_back({w, h});
  const Shape wave = polygon(pts);
  c.fill(wave, vertical(withAlpha(lighter(colour, 0.45f), 0.85f), withAlpha(colour, 0.7f), 0, h));
  c.stroke(wave, 2, {1, 1, 1, 0.7f});
}

void lookWaterBody(Canvas& c, const Picture& p, TextPainter&) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Rgba colour = colourOf(p, "blue");
  c.fill(roundRect(w / 2, h / 2, w / 2, h / 2, 0),
         vertical(withAlpha(lighter(colour, 0.3f), 0.45f), withAlpha(darker(colour, 0.2f), 0.6f), 0,
                  h));
  for (int i = 0; i < 14; ++i) {
    // Multiples of 97 and 53 wrapped to the canvas scatter the bubbles the same way on every run:
    // on 256 x 100 the fourth lands at (35, 59) with radius 9.
    const float x = std::fmod(static_cast<float>(i) * 97.0f, w),
                y = std::fmod(static_cast<float>(i) * 53.0f, h);
    c.stroke(circle(x, y, 3 + static_cast<float>(i % 4) * 2), 1.2f, {1, 1, 1, 0.35f});
  }
}

void lookDot(Canvas& c, const Picture& p, TextPainter&) {
  const float r = minSide(c) / 2;
  const Rgba colour = colourOf(p, "white");
  c.fill(circle(cxOf(c), cyOf(c), r), radial(cxOf(c), cyOf(c), r, colour, withAlpha(colour, 0)));
  // Only dots wider than 18 pixels get a solid core; smaller ones stay a plain soft spot.
  if (r > 9) c.fill(circle(cxOf(c), cyOf(c), r * 0.55f), withAlpha(colour, 0.9f));
}

void lookGlow(Canvas& c, const Picture& p, TextPainter&) {
  const float rx = static_cast<float>(c.width()) / 2, ry = static_cast<float>(c.height()) / 2;
  const Rgba colour = colourOf(p, "yellow");
  c.fill(ellipse(rx, ry, rx, ry),
         radial(rx, ry, std::max(rx, ry), withAlpha(lighter(colour, 0.5f), 0.85f),
                withAlpha(colour, 0)));
  // Rays appear only when both sides of the canvas exceed 200 pixels. The twelve wedges stand 30
  // degrees apart, each 0.16 radians wide, and their corners scale with rx and ry so they end on
  // the ellipse.
  if (std::min(rx, ry) > 100) {
    for (int i = 0; i < 12; ++i) {
      const float a = static_cast<float>(i) * kPi / 6;
      c.fill(polygon({{rx, ry},
                      {rx + rx * std::cos(a - 0.08f), ry + ry * std::sin(a - 0.08f)},
                      {rx + rx * std::cos(a + 0.08f), ry + ry * std::sin(a + 0.08f)}}),
             withAlpha(colour, 0.18f));
    }
  }
}

}  // namespace paint
