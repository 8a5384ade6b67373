// Colour layers and the clipping rectangle node.

#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::ClippingRectangleNode;
using engine::LayerColor;
using engine::Rect;

// Draws colour layers and clip nodes into the fixture's frame and reads single pixels back, so the
// checks are about what reached the frame. Each check pairs pixels just inside an edge with pixels
// just outside it. Edges are half open: a 10 by 10 layer at (20, 20) covers 20 to 29 on both axes
// and leaves 30 black.
TEST_F(RenderFixture, ColourLayerIsAnchoredAtItsCornerAndTakesItsAlphaAsOpacity) {
  LayerColor* layer = LayerColor::create(engine::Color4B(255, 0, 0, 255), 10, 10);
  layer->setPosition(20, 20);
  engine::PixelBuffer frame = drawFrame(layer);
  EXPECT_EQ(frame.at(20, 20), kRed);
  EXPECT_EQ(frame.at(29, 29), kRed);
  EXPECT_EQ(frame.at(30, 30), kBlack);
  EXPECT_EQ(frame.at(19, 19), kBlack);

  // With no size given the layer fills the frame. setOpacity replaces the alpha of 79: white at
  // 128 over black reads 128, whereas multiplying the two would give about 40.
  LayerColor* dim = LayerColor::create(engine::Color4B(255, 255, 255, 79));
  EXPECT_EQ(dim->getContentSize(), engine::Size(kFrame, kFrame));
  dim->setOpacity(128);
  EXPECT_NEAR(drawFrame(dim).at(5, 5).r, 128, 2);
}

TEST_F(RenderFixture, ClipRegionFollowsTheNodeAndChangesEveryFrame) {
  engine::Node* root = engine::Node::create();
  // The region is in the node's own coordinates. At (20, 20) it spans x 15 to 25 and y 15 to 35,
  // and the layer fills it only from 20 up.
  ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(-5, -5, 10, 20));
  clip->setPosition(20, 20);
  clip->addChild(LayerColor::create(engine::Color4B(255, 0, 0, 255), 100, 100), 0);
  root->addChild(clip);
  // The layer starts at the clip node's origin: (20, 20) onwards in the world.
  engine::PixelBuffer frame = drawFrame(root);
  EXPECT_EQ(frame.at(20, 20), kRed);
  EXPECT_EQ(frame.at(24, 34), kRed);
  EXPECT_EQ(frame.at(25, 20), kBlack);
  EXPECT_EQ(frame.at(20, 35), kBlack);
  EXPECT_EQ(frame.at(40, 40), kBlack);

  // The window is now x 20 to 50 and y 20 to 25, so (45, 22) turns red and (22, 30), visible
  // before, turns black.
  clip->setClippingRegion(Rect(0, 0, 30, 5));
  frame = drawFrame(root);
  EXPECT_EQ(frame.at(45, 22), kRed);
  EXPECT_EQ(frame.at(22, 30), kBlack);

  clip->setClippingRegion(Rect(-5, -5, 0, 20));  // an empty window hides everything
  frame = drawFrame(root);
  EXPECT_EQ(frame.at(20, 20), kBlack);
  EXPECT_EQ(frame.at(40, 40), kBlack);
}

TEST_F(RenderFixture, NestedClipsIntersectAndScaleWithTheirParent) {
  engine::Node* root = engine::Node::create();
  // The scale doubles both regions: outer becomes 0 to 20, inner 10 to 50, and only their overlap
  // shows.
  root->setScale(2.f);
  ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0, 0, 10, 10));
  ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(5, 5, 20, 20));
  inner->addChild(LayerColor::create(engine::Color4B(255, 0, 0, 255), 64, 64));
  outer->addChild(inner);
  root->addChild(outer);
  // World window: (10..20) x (10..20).
  const engine::PixelBuffer frame = drawFrame(root);
  EXPECT_EQ(frame.at(10, 10), kRed);
  EXPECT_EQ(frame.at(19, 19), kRed);
  EXPECT_EQ(frame.at(9, 15), kBlack);
  EXPECT_EQ(frame.at(21, 15), kBlack);
  EXPECT_EQ(frame.at(15, 21), kBlack);

  // Drawing after the clip nodes is not clipped.
  renderer->pushClip(Rect(0, 0, 1, 1));
  // Were the one-pixel clip still in force after the pop, (40, 40) would stay black.
  renderer->popClip();
  EXPECT_EQ(drawFrame(LayerColor::create(engine::Color4B(255, 0, 0, 255))).at(40, 40), kRed);
}

}  // namespace
}  // namespace rendertest
