#pragma once
// A renderer that passes everything on to another one with every vertex's
// alpha scaled by a factor: draws a whole subtree at a lower opacity without
// an off-screen target (overlapping parts show through each other).

#include <vector>

#include "engine/core/Renderer.h"

namespace engine {

class FadingRenderer : public Renderer {
 public:
  FadingRenderer(Renderer& target, float alpha) : target_(target), alpha_(alpha) {}

  void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount, BlendMode blend) override;
  void pushClip(const Rect& worldRect) override { target_.pushClip(worldRect); }
  void popClip() override { target_.popClip(); }
  Size targetSize() const override { return target_.targetSize(); }

 private:
  Renderer& target_;
  float alpha_;
  std::vector<Vertex> scratch_;
};

}  // namespace engine
