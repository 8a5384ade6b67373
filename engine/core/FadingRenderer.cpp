/*
 * Fades a copy of the incoming vertices and forwards it with the indices unchanged, so the
 * caller's array stays as it was.
 */
#include "engine/core/FadingRenderer.h"

#include <cmath>

namespace engine {

void FadingRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                   const int* indices, int indexCount, BlendMode blend) {
  if (vertexCount <= 0) return;
  scratch_.assign(vertices, vertices + vertexCount);
  // Rounds to nearest: with alpha_ 0.5, 255 becomes 127.5 and then 128.
  const auto scale = [this](uint8_t c) { return static_cast<uint8_t>(std::lround(c * alpha_)); };
  for (Vertex& v : scratch_) {
    v.color.a = scale(v.color.a);
    // Additive blending ignores alpha: fade the colour itself.
    if (blend == BlendMode::Additive) {
      v.color.r = scale(v.color.r);
      v.color.g = scale(v.color.g);
      v.color.b = scale(v.color.b);
    }
  }
  target_.drawTriangles(texture, scratch_.data(), vertexCount, indices, indexCount, blend);
}

}  // namespace engine
