/*
 * Paints into a buffer of float pixels whose colours are not multiplied by their alpha. Fill,
 * stroke and shadow each turn a shape's signed distance, negative inside, into a coverage
 * function. cover() evaluates that function over a clipped box of pixels and passes the result to
 * blend(), through which every pixel change goes. Saving converts the buffer to bytes and hands
 * them to SDL_image.
 */
#include "tools/paint/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace paint {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Rgba mix(Rgba a, Rgba b, float t) {
  // Clamping makes gradients hold their end colours beyond their range.
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

Paint solid(Rgba c) {
  return [c](float, float) { return c; };
}

Paint vertical(Rgba top, Rgba bottom, float y0, float y1) {
  // Keeps the division finite when y0 and y1 coincide.
  const float span = std::max(y1 - y0, 1e-3f);
  return [=](float, float y) { return mix(top, bottom, (y - y0) / span); };
}

Paint radial(float cx, float cy, float r, Rgba inner, Rgba outer) {
  return [=](float x, float y) { return mix(inner, outer, std::hypot(x - cx, y - cy) / r); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

void Canvas::blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = clamp01(c.a * coverage);
  // Past this point outA is above zero, which the divisions below rely on.
  if (a <= 0.0f) return;
  Rgba& d = pixels_[index(x, y)];
  const float outA = a + d.a * (1.0f - a);
  const float keep = d.a * (1.0f - a);
  d.r = (c.r * a + d.r * keep) / outA;
  d.g = (c.g * a + d.g * keep) / outA;
  d.b = (c.b * a + d.b * keep) / outA;
  d.a = outA;
}

template <typename Coverage>
void Canvas::cover(const Bounds& box, const Coverage& coverage, const Paint& paint) {
  // The box grows by a pixel for the soft edge and is clipped to the canvas; a box wholly outside
  // leaves the loops empty.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x0)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y0)) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(box.x1)) + 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(box.y1)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float k = coverage(px, py);
      if (k > 0.0f) blend(x, y, paint(px, py), k);
    }
  }
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
  cover(
      shape.bounds, [&](float x, float y) { return clamp01(0.5f - shape.distance(x, y)); }, paint);
}

void Canvas::stroke(const Shape& shape, float width, Rgba c) {
  const float half = width / 2.0f;
  cover(
      shape.bounds.grown(half + 1.0f),
      [&](float x, float y) { return clamp01(half + 0.5f - std::abs(shape.distance(x, y))); },
      solid(c));
}

void Canvas::shadow(const Shape& shape, float dx, float dy, float softness, float alpha) {
  const Bounds b = shape.bounds.grown(softness + 1.0f);
  const Bounds moved{b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
  cover(
      moved,
      [&](float x, float y) {
        // Sampling at the point moved back by the offset shifts the shadow. With softness 6 it
        // fades from full alpha 3 pixels inside the edge to nothing 3 pixels outside.
        return alpha * clamp01(0.5f - shape.distance(x - dx, y - dy) / std::max(softness, 1.0f));
      },
      solid({0.1f, 0.05f, 0.1f, 1.0f}));
}

void Canvas::draw(const Canvas& other, int x, int y) {
  for (int j = 0; j < other.height_; ++j) {
    for (int i = 0; i < other.width_; ++i) blend(x + i, y + j, other.at(i, j), 1.0f);
  }
}

bool Canvas::save(const std::string& path, std::string* error) const {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    *error = SDL_GetError();
    return false;
  }
  const bool jpeg = endsWith(path, ".jpg");
  auto* row = static_cast<uint8_t*>(surface->pixels);
  // Rows advance by the pitch, which may be larger than four bytes per pixel times the width.
  for (int y = 0; y < height_; ++y, row += surface->pitch) {
    for (int x = 0; x < width_; ++x) {
      Rgba p = pixels_[index(x, y)];
      // Flattens onto white: black at alpha 0.25 becomes 0.75 grey.
      if (jpeg) p = mix({1, 1, 1, 1}, {p.r, p.g, p.b, 1}, p.a);  // no alpha in JPEG
      uint8_t* out = row + x * 4;
      out[0] = toByte(p.r);
      out[1] = toByte(p.g);
      out[2] = toByte(p.b);
      out[3] = jpeg ? 255 : toByte(p.a);
    }
  }
  const int rc = jpeg ? IMG_SaveJPG(surface, path.c_str(), 90) : IMG_SavePNG(surface, path.c_str());
  if (rc != 0) *error = IMG_GetError();
  SDL_FreeSurface(surface);
  return rc == 0;
}

}  // namespace paint
