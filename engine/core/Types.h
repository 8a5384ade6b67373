/*
 * Supplies the small arithmetic and geometry types that positions, extents, colours and node
 * transforms are built from. They are plain values with no shared state, and much of their code is
 * constexpr. Rect is composed of a Vec2 and a Size and derives its edges on demand, while
 * AffineTransform maps Vec2 points and combines with other transforms by multiplication. Equality
 * on the float types is exact, with no tolerance for rounding.
 */
#pragma once
// Plain value types shared by every engine module: points, sizes, rectangles,
// colours and the 2D affine transform. World space has its origin at the
// bottom-left of the frame, y up, units are frame pixels.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

  float length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, which is enough when lengths are only compared with each other.
  constexpr float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
  // Scales to length 1, so (3, 4) with length 5 becomes (0.6, 0.8). A zero vector comes back as
  // zero instead of being divided by 0.
  Vec2 normalized() const {
    const float l = length();
    return l > 0.f ? Vec2{x / l, y / l} : Vec2{};
  }
  /// Angle of the vector in radians, counter-clockwise from +x.
  float angle() const { return std::atan2(y, x); }
};

// Lets the scalar stand on the left; the member operator covers only v * s.
constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
  float width = 0.f;
  float height = 0.f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(const Size& o) const { return !(*this == o); }
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// An axis-aligned rectangle. Sizes are not normalised, so one with a negative width or height
// contains no point.
struct Rect {
  Vec2 origin;  // bottom-left corner
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

  // All four edges are inclusive: a 10 by 10 rectangle at the origin contains (10, 10). Two
  // rectangles side by side therefore both contain a point on their shared edge.
  constexpr bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Looks for a gap on either axis and negates the result. The comparisons are strict, so touching
  // counts: x ranges 0 to 10 and 10 to 15 leave no gap, since 10 < 10 is false.
  constexpr bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// Defaults to white, unlike a zero-filled struct, which would be black.
struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
  // Joins a colour with a separate opacity, as drawing code needs when a node keeps the two apart.
  constexpr Color4B(Color3B c, uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
  constexpr bool operator==(const Color4B& o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
};

struct Color4F {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;
};

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // The defaults form the identity, which identity() relies on by returning an empty initialiser.
  // The field order matters too, because the functions below build results by position.
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

  static constexpr AffineTransform identity() { return {}; }

  constexpr Vec2 apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }

  /// Returns this ∘ other: first `other`, then `this`.
  constexpr AffineTransform operator*(const AffineTransform& o) const {
    // The linear parts multiply, and the other translation is mapped through this transform before
    // tx and ty are added. With scale 2 here and a shift of 3 in x as `o`, tx is 2 * 3 = 6, so x =
    // 1 maps to 2 + 6 = 8, the same as (1 + 3) * 2.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  AffineTransform inverted() const {
    const float det = a * d - b * c;
    // A zero determinant means the transform flattens the plane and has no inverse. The identity
    // is returned then, so a caller cannot tell this case from a real identity result.
    if (det == 0.f) return identity();
    const float id = 1.f / det;
    // For scale 2 with tx = 6, det is 4 and id is 0.25, giving scale 0.5 and tx = -12 * 0.25 = -3.
    // That takes x = 8 back to 4 - 3 = 1.
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
};

}  // namespace engine
