/*
 * Checks which listeners receive an event, and in what order. Input is queued on the director and
 * delivered by the next frames() call, whereas custom events go straight through the dispatcher.
 * Listeners are tied either to a node, where drawing order decides, or to a fixed number. Most
 * touch tests let the listeners write their phases into the journal, so one comparison covers the
 * order as well as who was left out.
 */
#include "CoreTestSupport.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"

using namespace engine;
using namespace coretest;

namespace {

// Runs a plain Scene, which unlike the probe scenes writes nothing to the journal, so each test
// finds only lines from its own listeners.
class Events : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    director()->runWithScene(Scene::create());
  }
  static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
  static Scene* scene() { return Director::getInstance()->getRunningScene(); }

  /// A touch listener that notes every phase under `name` and claims when told.
  static EventListenerTouchOneByOne* listen(const std::string& name, bool claims,
                                            bool swallows = false) {
    // The answer from onTouchBegan is the claim: returning false gives up the touch's later
    // phases. The lambdas copy name and claims, as they run long after this call has returned.
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallows);
    l->onTouchBegan = [name, claims](Touch*, Event*) {
      note(name + ".began");
      return claims;
    };
    l->onTouchMoved = [name](Touch*, Event*) { note(name + ".moved"); };
    l->onTouchEnded = [name](Touch*, Event*) { note(name + ".ended"); };
    l->onTouchCancelled = [name](Touch*, Event*) { note(name + ".cancelled"); };
    return l;
  }
  static Node* child(int z) {
    Node* n = Node::create();
    scene()->addChild(n, z);
    return n;
  }
  // Queues a whole touch, down, move and up, and delivers it in a single frame. The move goes from
  // (5, 5) to (6, 8), so its x and y changes differ and cannot be mixed up.
  static void tap() {
    Director::getInstance()->queueTouch(TouchPhase::Began, {5.f, 5.f});
    Director::getInstance()->queueTouch(TouchPhase::Moved, {6.f, 8.f});
    Director::getInstance()->queueTouch(TouchPhase::Ended, {6.f, 8.f});
    frames(1);
  }
};

TEST_F(Events, MovedAndEndedReachOnlyTheListenersThatClaimed) {
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("front", false), child(2));
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("back", true), child(1));
  tap();
  // front is asked first but declines, so it hears nothing more. Its refusal must not keep the
  // touch from back.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"front.began", "back.began", "back.moved", "back.ended"}));
}

TEST_F(Events, SwallowingClaimerKeepsTheTouchFromListenersBehind) {
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("front", true, true), child(2));
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("back", true), child(1));
  tap();
  // back would have claimed too, yet it is not even asked. In the previous test front declined and
  // did not swallow; here it does both.
  EXPECT_EQ(journal(), (std::vector<std::string>{"front.began", "front.moved", "front.ended"}));
}

TEST_F(Events, FrontMostFirstByDrawingOrder) {
  Node* parent = child(0);
  Node* drawnFirst = Node::create();
  Node* drawnLast = Node::create();
  Node* behindParent = Node::create();
  parent->addChild(drawnFirst, 5);
  parent->addChild(drawnLast, 5);  // equal z: added later, drawn later, in front
  parent->addChild(behindParent, -1);
  // It shares z 0 with parent but was added later, so it lies in front of parent's children as
  // well, even those with z 5: z only ranks siblings.
  Node* laterSibling = child(0);  // drawn after the whole first subtree
  // Registered in an order unlike the drawing order.
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("behindParent", false), behindParent);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("parent", false), parent);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("drawnFirst", false), drawnFirst);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("laterSibling", false), laterSibling);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("drawnLast", false), drawnLast);
  director()->queueTouch(TouchPhase::Began, {1.f, 1.f});
  frames(1);
  // This is the drawing order reversed: behindParent, parent, drawnFirst, drawnLast, laterSibling.
  // All of them decline, so the touch travels through the whole list.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"laterSibling.began", "drawnLast.began", "drawnFirst.began",
                                      "parent.began", "behindParent.began"}));
}

TEST_F(Events, FixedPrioritiesWrapTheSceneGraph) {
  dispatcher()->addEventListenerWithFixedPriority(listen("plus5", false), 5);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("graph", false), child(0));
  dispatcher()->addEventListenerWithFixedPriority(listen("minus1", false), -1);
  dispatcher()->addEventListenerWithFixedPriority(listen("minus9", false), -9);
  dispatcher()->addEventListenerWithFixedPriority(listen("plus1", false), 1);
  director()->queueTouch(TouchPhase::Began, {1.f, 1.f});
  frames(1);
  // Lower numbers come first. Negative ones run before every listener tied to a node and positive
  // ones after, whatever the order of registration.
  EXPECT_EQ(journal(), (std::vector<std::string>{"minus9.began", "minus1.began", "graph.began",
                                                 "plus1.began", "plus5.began"}));
}

TEST_F(Events, ListenersOfNodesOffStagePausedOrHiddenAreSkipped) {
  // Without a parent nothing else holds this node, so the RefPtr keeps it alive while its listener
  // is registered.
  RefPtr<Node> offStage(Node::create());
  Node* paused = child(0);
  paused->pause();
  Node* hiddenParent = child(0);
  Node* underHidden = Node::create();
  hiddenParent->addChild(underHidden);
  // Only the parent is hidden; underHidden's own flag stays visible. The dispatcher has to
  // consider the ancestors too.
  hiddenParent->setVisible(false);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("offStage", true), offStage.get());
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("paused", true), paused);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("underHidden", true), underHidden);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("live", true), child(0));
  tap();
  // All four listeners would claim, so one that was wrongly asked would leave lines here.
  EXPECT_EQ(journal(), (std::vector<std::string>{"live.began", "live.moved", "live.ended"}));
}

TEST_F(Events, TouchCarriesWorldLocationsAndDelta) {
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  Vec2 start, previous, location, delta;
  // Writes into locals of the test by reference, which works because tap() delivers the touch
  // before they go out of scope.
  l->onTouchMoved = [&](Touch* t, Event*) {
    start = t->getStartLocation();
    previous = t->getPreviousLocation();
    location = t->getLocation();
    delta = t->getDelta();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, child(0));
  tap();
  EXPECT_EQ(start, Vec2(5.f, 5.f));
  // With a single move, the previous location is the same as the start. The delta is (6 - 5, 8 -
  // 5), that is (1, 3).
  EXPECT_EQ(previous, Vec2(5.f, 5.f));
  EXPECT_EQ(location, Vec2(6.f, 8.f));
  EXPECT_EQ(delta, Vec2(1.f, 3.f));
}

TEST_F(Events, MoveWithoutDownIsIgnoredAndASecondDownCancelsTheFirst) {
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("l", true), child(0));
  director()->queueTouch(TouchPhase::Moved, {1.f, 1.f});
  director()->queueTouch(TouchPhase::Began, {1.f, 1.f});
  director()->queueTouch(TouchPhase::Began, {2.f, 2.f});
  frames(1);
  // The early move leaves no line, as no touch was down. The second down first cancels the open
  // touch, so a listener never holds two unfinished ones, and then begins anew.
  EXPECT_EQ(journal(), (std::vector<std::string>{"l.began", "l.cancelled", "l.began"}));
}

TEST_F(Events, AccelerationKeysAndCustomEventsReachTheirListeners) {
  Acceleration got;
  dispatcher()->addEventListenerWithSceneGraphPriority(
      EventListenerAcceleration::create([&got](Acceleration* a, Event*) { got = *a; }), child(0));
  auto* keys = EventListenerKeyboard::create();
  // Only the release has a handler. The press queued below must pass without one, which leaves a
  // single "back" in the journal.
  keys->onKeyReleased = [](KeyCode k, Event*) {
    if (k == KeyCode::Back) note("back");
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, child(0));
  int payload = 42;
  int* received = nullptr;
  dispatcher()->addCustomEventListener(
      "ping", [&received](EventCustom* e) { received = static_cast<int*>(e->getUserData()); });
  // Registered under another name to show that custom events are matched by name; its line would
  // spoil the journal check at the end.
  dispatcher()->addCustomEventListener("other", [](EventCustom*) { note("wrong name"); });

  director()->queueAcceleration(0.5, -0.25, 1.0);
  director()->queueKey(KeyCode::Back, true);
  director()->queueKey(KeyCode::Back, false);
  frames(1);
  // No frame follows, so the listener must have run by the time this call returns. The payload is
  // handed on as a bare pointer, and the test compares its address, not the value 42.
  dispatcher()->dispatchCustomEvent("ping", &payload);
  EXPECT_DOUBLE_EQ(got.x, 0.5);
  EXPECT_DOUBLE_EQ(got.y, -0.25);
  EXPECT_DOUBLE_EQ(got.z, 1.0);
  EXPECT_EQ(received, &payload);
  EXPECT_EQ(journal(), (std::vector<std::string>{"back"}));
}

TEST_F(Events, ListenerRemovedDuringDispatchIsNotCalledAfterwards) {
  auto* second = listen("second", true);
  auto* first = EventListenerTouchOneByOne::create();
  // first sits in front, so it removes second while the dispatcher is still working through the
  // same touch. Returning false leaves the touch open to listeners behind, so only the removal can
  // keep second from being called.
  first->onTouchBegan = [second](Touch*, Event*) {
    Director::getInstance()->getEventDispatcher()->removeEventListener(second);
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(first, child(2));
  dispatcher()->addEventListenerWithSceneGraphPriority(second, child(1));
  tap();
  // first writes nothing itself, so any line here would come from the removed listener.
  EXPECT_TRUE(journal().empty());
}

}  // namespace
