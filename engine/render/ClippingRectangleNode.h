#pragma once
// Shows its children only inside a rectangle of its own space (measured from
// its origin). The region may change every frame; a rotated node clips to the
// region's axis-aligned bounds on screen.

#include "engine/core/Node.h"

namespace engine {

class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create(const Rect& clippingRegion);
  static ClippingRectangleNode* create();

  void setClippingRegion(const Rect& region) { region_ = region; }
  const Rect& getClippingRegion() const { return region_; }
  void setClippingEnabled(bool enabled) { enabled_ = enabled; }
  bool isClippingEnabled() const { return enabled_; }

  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

 protected:
  ClippingRectangleNode() = default;

 private:
  Rect region_;
  bool enabled_ = true;
};

}  // namespace engine
