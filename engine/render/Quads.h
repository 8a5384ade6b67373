#pragma once
// Turns a node-space rectangle into two world-space triangles for the renderer.

#include "engine/core/Renderer.h"
#include "engine/core/Types.h"

namespace engine {

/// Texture coordinates of a quad's corners (0..1, v down the picture).
struct UvRect {
  float left = 0.f;
  float top = 0.f;
  float right = 1.f;
  float bottom = 1.f;
};

class Quads {
 public:
  /// Draws `local` (node space) through `nodeToWorld`, textured or (null) solid.
  static void draw(Renderer& renderer, Texture* texture, const AffineTransform& nodeToWorld,
                   const Rect& local, const UvRect& uv, Color4B color, BlendMode blend);
  /// The colour a node draws with: displayed colour and opacity, times a tint.
  static Color4B displayedColor(Color3B color, uint8_t opacity, Color4B tint = {});
};

}  // namespace engine
