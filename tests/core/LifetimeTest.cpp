/*
 * Checks how long nodes live and when the actions, timers and listeners attached to them stop. The
 * fixture puts an empty scene on stage; tests hang nodes in it, let them remove themselves or
 * their parents from inside callbacks, and read the outcome from the journal, where a destroyed
 * node leaves a ".destroyed" line. A node fresh from its factory lasts until the end of the frame
 * unless a parent, RefPtr or RefVector holds it.
 */
#include "CoreTestSupport.h"
#include "engine/core/Actions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"

using namespace engine;
using namespace coretest;

namespace {

class Lifetime : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    scene_ = ProbeScene::create("S");
    director()->runWithScene(scene_);
    // Drops the line the scene noted on entering, so tests can compare the journal from empty.
    journal().clear();
  }
  // Not owned here: the director keeps the scene alive while it is the running one.
  ProbeScene* scene_ = nullptr;
};

// Matches a whole line anywhere in the journal. It says nothing about order or count, so tests
// that need those compare journal() itself.
bool noted(const std::string& line) {
  for (const auto& l : journal()) {
    if (l == line) return true;
  }
  return false;
}

TEST_F(Lifetime, FactoryNodeLivesToTheEndOfTheFrameUnlessHeld) {
  Probe::create("loose");
  RefPtr<Probe> held(Probe::create("held"));
  EXPECT_FALSE(noted("loose.destroyed"));
  frames(1);
  EXPECT_TRUE(noted("loose.destroyed"));
  EXPECT_FALSE(noted("held.destroyed"));
  // The factory's own hold ended with the frame, so this drops the last reference and the node is
  // destroyed at once, without another frame.
  held.reset();
  EXPECT_TRUE(noted("held.destroyed"));
}

TEST_F(Lifetime, NodeRemovingItselfInItsOwnActionStopsItsLaterSteps) {
  Probe* node = Probe::create("n");
  scene_->addChild(node);
  // The removal takes effect inside the callback, so "n.onExit" follows "first" directly. The
  // object itself must outlast the running action, and neither the rest of the sequence nor the
  // node's second action may start afterwards.
  node->runAction(Sequence::create(CallFunc::create([node] {
                                     note("first");
                                     node->removeFromParent();
                                   }),
                                   CallFunc::create([] { note("second"); })));
  node->runAction(CallFunc::create([] { note("other action"); }));
  journal().clear();
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"first", "n.onExit", "n.destroyed"}));
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  frames(2);
  EXPECT_EQ(journal().size(), 3u);
}

TEST_F(Lifetime, NodeRemovingItsParentInsideItsCallbackLeavesNothingDangling) {
  Probe* parent = Probe::create("p");
  Probe* child = Probe::create("c");
  scene_->addChild(parent);
  parent->addChild(child);
  // `self` is used after its parent has left the stage, so the child must stay alive until its
  // callback returns, even though nothing in the tree holds it any more.
  child->runAction(Sequence::create(CallFuncN::create([](Node* self) {
                                      self->getParent()->removeFromParent();
                                      note("still here: " + self->getName());
                                    }),
                                    CallFunc::create([] { note("child later"); })));
  parent->runAction(CallFunc::create([] { note("parent action"); }));
  child->scheduleUpdate();
  child->schedule([](float) { note("child timer"); }, 0.f, "t");
  frames(3);
  EXPECT_TRUE(noted("still here: c"));
  EXPECT_TRUE(noted("p.destroyed"));
  EXPECT_TRUE(noted("c.destroyed"));
  for (const char* never : {"child later", "parent action", "c.update", "child timer"}) {
    EXPECT_FALSE(noted(never)) << never;
  }
}

TEST_F(Lifetime, NodeRemovingItselfInUpdateMissesItsTimersOfThatFrame) {
  Probe* node = Probe::create("n");
  scene_->addChild(node);
  // Both timers are due in the same frame and this one runs first, so the other must be skipped
  // although its turn had already come.
  node->schedule([node](float) { node->removeFromParent(); }, 0.f, "leave");
  node->schedule([](float) { note("late timer"); }, 0.f, "late");
  frames(2);
  EXPECT_TRUE(noted("n.destroyed"));
  EXPECT_FALSE(noted("late timer"));
}

TEST_F(Lifetime, RemovedNodesPendingCallbacksNeverRunWithOrWithoutCleanup) {
  struct Case {
    bool cleanup;
    std::size_t actionsAfter;
  };
  // With cleanup the pending action is discarded, leaving 0; without it the action stays on the
  // node, paused, and still counts as 1.
  for (const Case c : {Case{true, 0}, Case{false, 1}}) {
    journal().clear();
    // The RefPtr keeps the node alive while it has no parent, so its actions can be counted and it
    // can be added again.
    RefPtr<Probe> node(Probe::create("n"));
    scene_->addChild(node.get());
    node->runAction(Sequence::create(DelayTime::create(kDt), CallFunc::create([] { note("cb"); })));
    node->scheduleOnce([](float) { note("once"); }, kDt, "once");
    node->removeFromParentAndCleanup(c.cleanup);
    // Both callbacks wait for kDt only, so four frames are ample for them to show up if they were
    // still running.
    frames(4);
    EXPECT_FALSE(noted("cb")) << c.cleanup;
    EXPECT_FALSE(noted("once")) << c.cleanup;
    EXPECT_EQ(node->getNumberOfRunningActions(), c.actionsAfter) << c.cleanup;
    if (!c.cleanup) {
      // Put back on stage, the paused work carries on.
      scene_->addChild(node.get());
      frames(2);
      EXPECT_TRUE(noted("cb"));
      EXPECT_TRUE(noted("once"));
      node->removeFromParent();
    }
  }
}

TEST_F(Lifetime, TouchHandlerMayRemoveItsOwnNode) {
  Probe* node = Probe::create("n");
  scene_->addChild(node);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [node](Touch*, Event*) {
    node->removeFromParent();
    return true;
  };
  listener->onTouchEnded = [](Touch*, Event*) { note("ended"); };
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  // Both touches arrive in the same frame. Returning true claims the touch, so "ended" would
  // normally follow, but removing the node in the first handler also unregisters its listener
  // before the second is delivered.
  director()->queueTouch(TouchPhase::Began, {1.f, 1.f});
  director()->queueTouch(TouchPhase::Ended, {1.f, 1.f});
  frames(1);
  EXPECT_TRUE(noted("n.destroyed"));
  EXPECT_FALSE(noted("ended"));
  EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(Lifetime, RefVectorHoldsWhatItKeeps) {
  RefVector<Probe> list;
  list.pushBack(Probe::create("a"));
  list.pushBack(Probe::create("b"));
  // Lets the factory's hold on both nodes run out. From here the list is the only owner, which is
  // why erasing or clearing destroys a node immediately.
  frames(1);
  EXPECT_FALSE(noted("a.destroyed"));
  EXPECT_TRUE(list.eraseObject(list.at(0)));
  EXPECT_TRUE(noted("a.destroyed"));
  list.clear();
  EXPECT_TRUE(noted("b.destroyed"));
}

}  // namespace
