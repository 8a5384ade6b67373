#pragma once
// What a node needs to draw itself. The SDL implementation lives in
// engine/render; the scene graph only sees this interface.
//
// Coordinates handed to the renderer are world (frame) pixels with the origin
// at the bottom-left; the implementation flips to the backend's top-left.

#include <cstdint>

#include "engine/core/Types.h"

namespace engine {

class Texture;  // engine/render/Texture.h

struct Vertex {
  Vec2 position;  // world pixels, bottom-left origin
  Color4B color;  // tint and opacity already baked in
  Vec2 texCoord;  // 0..1 within the texture
};

enum class BlendMode : uint8_t {
  Alpha,     // src alpha, one minus src alpha
  Additive,  // one, one
  None,
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Draws indexed triangles; texture may be null (solid colour).
  virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) = 0;
  /// Restricts drawing to a world-space rectangle, intersected with the current clip.
  virtual void pushClip(const Rect& worldRect) = 0;
  virtual void popClip() = 0;
  /// Size of the current target in pixels.
  virtual Size targetSize() const = 0;
};

}  // namespace engine
