/*
 * Builds shapes as pairs of a distance function and a bounding box. The basic makers compute the
 * distance from a formula or from a list of corners, and regular, star and heart all end in
 * polygon. The combining functions wrap the distance functions of their operands, so each layer
 * adds calls to every sample. Every function must return a box that covers the whole shape along
 * with the distance.
 */
#include "tools/paint/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Needs at least one point, since the box starts from pts[0].
Bounds boundsOf(const std::vector<Point>& pts) {
  Bounds b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const Point& p : pts) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

Bounds merge(const Bounds& a, const Bounds& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

Shape circle(float cx, float cy, float r) {
  return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; },
          {cx - r, cy - r, cx + r, cy + r}};
}

// The edge is exact, but the distance is only scaled by the smaller radius. With rx 20 and ry 10,
// a point 10 pixels beyond the right end gives (1.5 - 1) * 10 = 5, while 10 pixels above the top
// gives the true 10. Both radii must be non-zero.
Shape ellipse(float cx, float cy, float rx, float ry) {
  const float k = std::min(rx, ry);
  return {[=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * k; },
          {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape roundRect(float cx, float cy, float halfW, float halfH, float radius) {
  // A radius above the shorter half side would turn the inner rectangle negative. Halves of 50 and
  // 20 with radius 30 use 20, which gives fully round ends.
  radius = std::min({radius, halfW, halfH});
  return {[=](float x, float y) {
            const float qx = std::abs(x - cx) - (halfW - radius);
            const float qy = std::abs(y - cy) - (halfH - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            // The first term measures outside the inner rectangle, the second is negative only
            // within it; taking off the radius then moves the edge outwards.
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          {cx - halfW, cy - halfH, cx + halfW, cy + halfH}};
}

Shape polygon(std::vector<Point> pts) {
  // Taken before the lambda moves the points away.
  const Bounds box = boundsOf(pts);
  return {[pts = std::move(pts)](float x, float y) {
            float best = 1e30f;
            bool inside = false;
            // j trails i and starts at the last point, so the outline closes by itself.
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              const Point& a = pts[i];
              const Point& b = pts[j];
              const float ex = b.x - a.x, ey = b.y - a.y;
              const float wx = x - a.x, wy = y - a.y;
              const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
              best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
              // Even-odd test: each edge crossed to the right of the point flips `inside`. A
              // horizontal edge fails the first condition, so the division by b.y - a.y never
              // meets zero.
              if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
              }
            }
            return inside ? -best : best;
          },
          box};
}

std::vector<Point> regularPoints(float cx, float cy, float r, int n, float startDeg) {
  std::vector<Point> pts;
  for (int i = 0; i < n; ++i) {
    const float a =
        (startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180.0f;
    // y grows downwards, so minus cosine puts angle 0 at the top and angles run clockwise: with n
    // = 4 and startDeg 0 the second corner is at (cx + r, cy).
    pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return pts;
}

Shape regular(float cx, float cy, float r, int n, float startDeg) {
  return polygon(regularPoints(cx, cy, r, n, startDeg));
}

Shape star(float cx, float cy, float outer, float inner, int points) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Even corners lie on the outer radius and odd ones on the inner; five points make ten corners
    // 36 degrees apart, the first straight up.
    const float r = (i % 2 == 0) ? outer : inner;
    const float a = static_cast<float>(i) * kPi / static_cast<float>(points);
    pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return polygon(std::move(pts));
}

Shape heart(float cx, float cy, float size) {
  std::vector<Point> pts;
  const int steps = 64;
  for (int i = 0; i < steps; ++i) {
    const float t = 2.0f * kPi * static_cast<float>(i) / steps;
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    const float y =
        13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    // The curve spans 32 units across, so size 34 gives a heart 32 pixels wide. Its y runs from
    // -17 to about 12, and adding 2.5 centres it on cy.
    pts.push_back({cx + x * size / 34.0f, cy - (y + 2.5f) * size / 34.0f});
  }
  return polygon(std::move(pts));
}

Shape capsule(Point a, Point b, float r) {
  return {
      [=](float x, float y) {
        const float ex = b.x - a.x, ey = b.y - a.y;
        // The floor avoids dividing by zero when both ends coincide; the capsule is then a circle.
        const float len2 = std::max(ex * ex + ey * ey, 1e-6f);
        const float t = std::clamp(((x - a.x) * ex + (y - a.y) * ey) / len2, 0.0f, 1.0f);
        return std::hypot(x - a.x - ex * t, y - a.y - ey * t) - r;
      },
      Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(
          r)};
}

Shape unite(const Shape& a, const Shape& b) {
  // The lambda captures copies of both shapes, so the operands may be temporaries.
  return {[=](float x, float y) { return std::min(a.distance(x, y), b.distance(x, y)); },
          merge(a.bounds, b.bounds)};
}

Shape subtract(const Shape& a, const Shape& b) {
  // Negating b's distance swaps its inside and outside. The result can't reach beyond a, so a's
  // box still covers it.
  return {[=](float x, float y) { return std::max(a.distance(x, y), -b.distance(x, y)); },
          a.bounds};
}

Shape intersect(const Shape& a, const Shape& b) {
  return {[=](float x, float y) { return std::max(a.distance(x, y), b.distance(x, y)); }, a.bounds};
}

Shape inflate(const Shape& s, float by) {
  // Shrinking keeps the old box, which is larger than needed but still covers the shape.
  return {[=](float x, float y) { return s.distance(x, y) - by; },
          s.bounds.grown(std::max(by, 0.0f))};
}

Shape rotate(const Shape& s, float cx, float cy, float deg) {
  const float a = deg * kPi / 180.0f;
  const float c = std::cos(a), sn = std::sin(a);
  const Bounds& b = s.bounds;
  // The farthest box corner from the pivot sets a square that holds the shape at any angle, at the
  // price of a looser box.
  const float reach =
      std::max({std::hypot(b.x0 - cx, b.y0 - cy), std::hypot(b.x1 - cx, b.y0 - cy),
                std::hypot(b.x0 - cx, b.y1 - cy), std::hypot(b.x1 - cx, b.y1 - cy)});
  return {[=](float x, float y) {
            const float dx = x - cx, dy = y - cy;
            // Turns the sample point back instead of the shape forward: at 90 degrees, a sample 10
            // right of the pivot reads the original 10 above it.
            return s.distance(cx + dx * c + dy * sn, cy - dx * sn + dy * c);
          },
          {cx - reach, cy - reach, cx + reach, cy + reach}};
}

}  // namespace paint
