/*
 * Builds a rectangle's four transformed corners and submits them as one indexed draw.
 */
#include "engine/render/Quads.h"

namespace engine {

namespace {
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Adding 127 rounds to the nearest step: 128 * 128 gives 16511 / 255 = 64, and 255 * 255 stays
// 255.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

void Quads::draw(Renderer& renderer, Texture* texture, const AffineTransform& nodeToWorld,
                 const Rect& local, const UvRect& uv, Color4B color, BlendMode blend) {
  // Zero alpha still draws under BlendMode::None, which overwrites the target instead of blending.
  if (local.size.width == 0.f || local.size.height == 0.f ||
      (color.a == 0 && blend != BlendMode::None))
    return;
  const float x0 = local.getMinX();
  const float x1 = local.getMaxX();
  const float y0 = local.getMinY();
  const float y1 = local.getMaxY();
  // Counter-clockwise from the bottom left, as kQuadIndices expects; y runs up but v runs down, so
  // y0 takes uv.bottom.
  const Vertex vertices[4] = {
      {nodeToWorld.apply({x0, y0}), color, {uv.left, uv.bottom}},
      {nodeToWorld.apply({x1, y0}), color, {uv.right, uv.bottom}},
      {nodeToWorld.apply({x1, y1}), color, {uv.right, uv.top}},
      {nodeToWorld.apply({x0, y1}), color, {uv.left, uv.top}},
  };
  renderer.drawTriangles(texture, vertices, 4, kQuadIndices, 6, blend);
}

Color4B Quads::displayedColor(Color3B color, uint8_t opacity, Color4B tint) {
  return {multiply(color.r, tint.r), multiply(color.g, tint.g), multiply(color.b, tint.b),
          multiply(opacity, tint.a)};
}

}  // namespace engine
