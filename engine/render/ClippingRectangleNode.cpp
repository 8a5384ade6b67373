/*
 * Limits what a subtree draws to one rectangle: visit() brackets the ordinary node traversal with
 * a pushed and a popped clip, whose area is the node's region carried to world space as an upright
 * box.
 */
#include "engine/render/ClippingRectangleNode.h"

#include <cmath>

namespace engine {

namespace {

// The axis-aligned hull of an affinely mapped rectangle: the centre maps
// through, the half extents through the absolute linear part.
Rect worldBounds(const Rect& local, const AffineTransform& toWorld) {
  const Vec2 centre = toWorld.apply({local.getMidX(), local.getMidY()});
  const float halfW = local.size.width * 0.5f;
  const float halfH = local.size.height * 0.5f;
  // For a quarter turn a and d are 0 and b and c are 1 or -1, so a 100 by 40 region's half extents
  // 50 and 20 become 20 and 50.
  const float extentX = std::abs(toWorld.a) * halfW + std::abs(toWorld.c) * halfH;
  const float extentY = std::abs(toWorld.b) * halfW + std::abs(toWorld.d) * halfH;
  return {centre.x - extentX, centre.y - extentY, extentX * 2.f, extentY * 2.f};
}

}  // namespace

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect()); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
  auto* node = new ClippingRectangleNode();
  if (!node->init()) {
    node->release();
    return nullptr;
  }
  node->region_ = clippingRegion;
  node->autorelease();
  return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  if (!enabled_) {
    Node::visit(renderer, parentToWorld);
    return;
  }
  // This product serves the clip alone; the base visit still gets the parent's transform.
  const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
  renderer.pushClip(worldBounds(region_, toWorld));
  Node::visit(renderer, parentToWorld);
  renderer.popClip();
}

}  // namespace engine
