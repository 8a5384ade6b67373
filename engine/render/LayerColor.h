#pragma once
// A solid colour rectangle, anchored at its bottom-left corner. The colour's
// alpha becomes the node's opacity, so setOpacity later replaces it.

#include "engine/core/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  /// Full-frame layer of that colour.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  static LayerColor* create();

  bool initWithColor(const Color4B& color, float width, float height);
  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  LayerColor() = default;
};

}  // namespace engine
