#pragma once
// An RGBA picture in floating point, painted with anti-aliased shapes.

#include <functional>
#include <string>
#include <vector>

#include "tools/paint/Shape.h"

namespace paint {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

/// Colour at a pixel centre; lets a fill be a gradient.
using Paint = std::function<Rgba(float x, float y)>;

Paint solid(Rgba c);
/// Top-to-bottom blend between y0 and y1.
Paint vertical(Rgba top, Rgba bottom, float y0, float y1);
/// Blend from the centre outwards, reaching `outer` at radius r.
Paint radial(float cx, float cy, float r, Rgba inner, Rgba outer);

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }

  /// Blends `c` over the pixel with the given coverage (0..1).
  void blend(int x, int y, Rgba c, float coverage);
  void fill(const Shape& shape, const Paint& paint);
  void fill(const Shape& shape, Rgba c) { fill(shape, solid(c)); }
  void stroke(const Shape& shape, float width, Rgba c);
  /// Soft shadow: the shape blurred by `softness` pixels, offset by (dx, dy).
  void shadow(const Shape& shape, float dx, float dy, float softness, float alpha);
  /// Lays another canvas over this one with its top-left corner at (x, y).
  void draw(const Canvas& other, int x, int y);

  /// Writes the picture; the format follows the extension (.png or .jpg).
  bool save(const std::string& path, std::string* error) const;

 private:
  int index(int x, int y) const { return y * width_ + x; }
  template <typename Coverage>
  void cover(const Bounds& box, const Coverage& coverage, const Paint& paint);

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace paint
