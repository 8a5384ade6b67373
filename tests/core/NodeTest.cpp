/*
 * Checks the node tree itself: coordinate conversion, child order, cascading opacity and colour,
 * visibility, lookup and entering the stage. Trees are built by hand under a root and queried or
 * visited directly, without stepping frames. Only the last test needs a running scene.
 */
#include "CoreTestSupport.h"

using namespace engine;
using namespace coretest;

namespace {

using Nodes = CoreTest;

// The tolerance absorbs float rounding from the rotation, and the labels tell which axis was off.
void expectNear(const Vec2& got, const Vec2& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
  EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

TEST_F(Nodes, ConversionsFollowPositionAnchorScaleAndClockwiseRotation) {
  RefPtr<Node> parent(Node::create());
  parent->setPosition(100.f, 50.f);
  parent->setScale(2.f);
  Node* child = Node::create();
  child->setContentSize({10.f, 20.f});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(10.f, 0.f);
  child->setRotation(90.f);  // clockwise: the child's +x points down
  parent->addChild(child);

  // The AR calls measure from the anchor point, so (0, 0) is the child's position: 100 + 2 * 10 =
  // 120 and 50 + 2 * 0 = 50. A step of (1, 0) turns clockwise into (0, -1) and is doubled by the
  // parent's scale, giving (120, 48).
  expectNear(child->convertToWorldSpaceAR({0.f, 0.f}), {120.f, 50.f});
  expectNear(child->convertToWorldSpaceAR({1.f, 0.f}), {120.f, 48.f});
  expectNear(child->convertToWorldSpaceAR({0.f, 1.f}), {122.f, 50.f});
  expectNear(child->convertToNodeSpaceAR({120.f, 48.f}), {1.f, 0.f});
  expectNear(child->convertToNodeSpace(child->convertToWorldSpace({3.f, 4.f})), {3.f, 4.f});
  // The box is in the parent's space, so the parent's scale of 2 plays no part: x starts at 10 -
  // 20 / 2 = 0 and y at 0 - 10 / 2 = -5.
  const Rect box = child->getBoundingBox();  // rotated: 20 wide, 10 high, centred on (10, 0)
  EXPECT_NEAR(box.origin.x, 0.f, 1e-3);
  EXPECT_NEAR(box.origin.y, -5.f, 1e-3);
  EXPECT_NEAR(box.size.width, 20.f, 1e-3);
  EXPECT_NEAR(box.size.height, 10.f, 1e-3);
}

TEST_F(Nodes, ChildrenSortByZThenOrderOfAddingAndDrawAroundTheParent) {
  RecordingRenderer renderer;
  RefPtr<Probe> root(Probe::create("root"));
  for (const auto& [name, z] : std::vector<std::pair<std::string, int>>{
           {"z1a", 1}, {"zm1", -1}, {"z0", 0}, {"z1b", 1}, {"zm2", -2}}) {
    root->addChild(Probe::create(name), z);
  }
  // The z stays 1, yet the call still counts as a fresh adding and moves the child behind its
  // equals.
  root->reorderChild(root->getChildByName("z1a"), 1);  // reordered: now after z1b
  root->visit(renderer, AffineTransform::identity());
  EXPECT_EQ(linesStartingWith("z"),
            (std::vector<std::string>{"zm2.draw", "zm1.draw", "z0.draw", "z1b.draw", "z1a.draw"}));
  // The filter above leaves the root out, so its place is checked here: after the two children
  // with negative z, before the others.
  EXPECT_EQ(journal()[2], "root.draw");
  // The child list itself is sorted, not just the drawing order.
  EXPECT_EQ(root->getChildren().front()->getName(), "zm2");
}

TEST_F(Nodes, OpacityAndColourCascadeOnlyWhereEnabled) {
  RefPtr<Node> parent(Node::create());
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor({255, 0, 128});
  child->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);  // off by default
  EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 255, 255));
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  // The two opacities multiply: 128 * 128 / 255 is about 64.3, stored as 64. The white child takes
  // the parent's colour unchanged. Switching the cascade on is enough; nothing has to be set again
  // on the child.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(Nodes, InvisibleNodeHidesItsSubtree) {
  RecordingRenderer renderer;
  RefPtr<Probe> root(Probe::create("root"));
  Probe* hidden = Probe::create("hidden");
  hidden->addChild(Probe::create("under"));
  hidden->setVisible(false);
  root->addChild(hidden);
  root->visit(renderer, AffineTransform::identity());
  // "under" is visible itself but is skipped along with its hidden parent.
  EXPECT_EQ(journal(), (std::vector<std::string>{"root.draw"}));
}

TEST_F(Nodes, TagsNamesAndRemovalByTag) {
  RefPtr<Node> root(Node::create());
  Node* tagged = Node::create();
  root->addChild(tagged, 0, 12);
  root->addChild(Node::create(), 0, std::string("named"));
  EXPECT_EQ(root->getChildByTag(12), tagged);
  EXPECT_NE(root->getChildByName("named"), nullptr);
  EXPECT_EQ(root->getChildByTag(99), nullptr);
  root->removeChildByTag(12);
  EXPECT_EQ(root->getChildrenCount(), 1u);
  // The removed node can still be read because its factory reference lasts until the end of a
  // frame, and this test runs none.
  EXPECT_EQ(tagged->getParent(), nullptr);
}

TEST_F(Nodes, AddingToARunningParentEntersAtOnce) {
  director()->runWithScene(Scene::create());
  Probe* p = Probe::create("p");
  p->addChild(Probe::create("c"));
  director()->getRunningScene()->addChild(p);
  // Adding c to p noted nothing, as p was not on stage yet. Joining the running scene enters the
  // whole subtree, parent before child, without waiting for a frame.
  EXPECT_EQ(journal(), (std::vector<std::string>{"p.onEnter", "c.onEnter"}));
  EXPECT_TRUE(p->isRunning());
}

}  // namespace
