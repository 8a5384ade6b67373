#pragma once
// A renderer for the fuzz targets: draws nothing, aborts on an index outside
// the vertices it was given (which SDL would read out of bounds).

#include <cstdlib>

#include "engine/core/Renderer.h"

namespace fuzzing {

class CheckingRenderer : public engine::Renderer {
 public:
  void drawTriangles(engine::Texture*, const engine::Vertex*, int vertexCount, const int* indices,
                     int indexCount, engine::BlendMode) override {
    for (int i = 0; i < indexCount; ++i) {
      if (indices[i] < 0 || indices[i] >= vertexCount) std::abort();
    }
  }
  void pushClip(const engine::Rect&) override {}
  void popClip() override {}
  engine::Size targetSize() const override { return engine::Size(640, 960); }
};

}  // namespace fuzzing
