#pragma once
// Shapes as signed distance fields: negative inside, positive outside, in
// pixels. The distance gives anti-aliased edges and strokes for free.

#include <functional>
#include <vector>

namespace paint {

struct Point {
  float x = 0, y = 0;
};

struct Bounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Bounds grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

struct Shape {
  std::function<float(float x, float y)> distance;
  Bounds bounds;
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundRect(float cx, float cy, float halfW, float halfH, float radius);
Shape polygon(std::vector<Point> points);
/// A regular polygon of n corners on a circle of radius r; the first corner
/// points at `startDeg` (0 = straight up, clockwise).
Shape regular(float cx, float cy, float r, int n, float startDeg);
Shape star(float cx, float cy, float outer, float inner, int points);
Shape heart(float cx, float cy, float size);
Shape capsule(Point a, Point b, float r);
/// Points of the regular polygon above, for shapes built from corners.
std::vector<Point> regularPoints(float cx, float cy, float r, int n, float startDeg);

/// Parts of both shapes / the first shape without the second.
Shape unite(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
/// Grows (positive) or shrinks the shape by `by` pixels.
Shape inflate(const Shape& s, float by);
/// The shape turned by `deg` degrees clockwise about (cx, cy).
Shape rotate(const Shape& s, float cx, float cy, float deg);

}  // namespace paint
