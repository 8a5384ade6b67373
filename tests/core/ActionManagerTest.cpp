// The action manager's bookkeeping: entries dropped and added while it steps,
// gaps closed between frames, and nodes running more actions than fit inline.

#include <algorithm>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Actions.h"

using namespace engine;
using namespace coretest;

namespace {

/// Notes "tick:<label>" every time it is stepped; lasts far longer than a test.
class Ticker : public ActionInterval {
 public:
  static Ticker* create(const std::string& label) {
    // At the 0.25 s test frame, 1000 s is 4000 frames, so a ticker leaves the manager only when a
    // test stops it or drops its node.
    auto* t = new Ticker();
    t->label_ = label;
    return autoreleasedIf(t, t->initWithDuration(1000.f));
  }
  void update(float) override { note("tick:" + label_); }

 private:
  std::string label_;
};

class ManagerBookkeeping : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    director()->runWithScene(Scene::create());
  }
  static Probe* addProbe(const std::string& name) {
    Probe* p = Probe::create(name);
    director()->getRunningScene()->addChild(p);
    return p;
  }
  static std::vector<std::string> ticksOfOneFrame() {
    // Clearing first limits the result to this one frame. The prefix filter then drops the lines
    // the probes write themselves, such as "b.onExit" when a callback removes b.
    journal().clear();
    frames(1);
    return linesStartingWith("tick:");
  }
};

using Ticks = std::vector<std::string>;

std::string numbered(const char* prefix, int i) {
  std::string s(prefix);
  s += std::to_string(i);
  return s;
}

TEST_F(ManagerBookkeeping, CallbackDroppingALaterTargetAndStartingManyNewOnes) {
  Probe* a = addProbe("a");
  Probe* b = addProbe("b");
  Probe* c = addProbe("c");
  Scene* scene = director()->getRunningScene();
  // Enough new targets to make the manager grow its storage while a steps.
  a->runAction(CallFunc::create([b, scene] {
    // a was the first target to start, so this runs before the manager reaches b. b's ticker must
    // therefore stay silent in this very frame.
    b->removeFromParent();
    for (int i = 0; i < 40; ++i) {
      Probe* fresh = Probe::create("fresh");
      scene->addChild(fresh);
      fresh->runAction(Ticker::create("fresh"));
    }
  }));
  a->runAction(Ticker::create("a"));
  b->runAction(Ticker::create("b"));
  c->runAction(Ticker::create("c"));

  // The 40 fresh tickers were added during the step and have to wait for the next frame. c, which
  // comes after the dropped b, is still stepped exactly once.
  EXPECT_EQ(ticksOfOneFrame(), (Ticks{"tick:a", "tick:c"}));
  Ticks expected{"tick:a", "tick:c"};
  expected.insert(expected.end(), 40, "tick:fresh");
  EXPECT_EQ(ticksOfOneFrame(), expected);
  // 42 is a's ticker, c's ticker and the 40 fresh ones. The finished CallFunc and b's ticker no
  // longer count.
  EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 42u);
}

TEST_F(ManagerBookkeeping, DroppedTargetsLeaveTheOthersInOrderAndFindable) {
  std::vector<Probe*> nodes;
  for (int i = 0; i < 20; ++i) {
    nodes.push_back(addProbe(numbered("n", i)));
    Action* tick = Ticker::create(numbered("n", i));
    tick->setTag(i);
    nodes.back()->runAction(tick);
  }
  // Dropping the other twelve leaves gaps of three between 0, 4, 8, 12 and 16, followed by an
  // unbroken run up to 19. Closing the gaps must neither reorder the survivors nor break the
  // lookup by node.
  const std::vector<int> kept{0, 4, 8, 12, 16, 17, 18, 19};
  for (int i = 0; i < 20; ++i) {
    if (std::find(kept.begin(), kept.end(), i) == kept.end()) nodes[i]->stopAllActions();
  }
  Ticks expected;
  for (int i : kept) expected.push_back(numbered("tick:n", i));
  EXPECT_EQ(ticksOfOneFrame(), expected);

  for (int i = 0; i < 20; ++i) {
    const bool running = std::find(kept.begin(), kept.end(), i) != kept.end();
    EXPECT_EQ(nodes[i]->getActionByTag(i) != nullptr, running) << i;
    EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), running ? 1u : 0u) << i;
  }
  // A target that starts again goes to the back.
  nodes[5]->runAction(Ticker::create("n5"));
  // n5 now follows n19, although its node was added to the scene long before: order goes by when a
  // target starts running, not by its place among the children.
  expected.push_back("tick:n5");
  EXPECT_EQ(ticksOfOneFrame(), expected);
}

TEST_F(ManagerBookkeeping, ManyActionsOnOneNodeKeepTheirStartOrderAcrossRemovals) {
  Probe* node = addProbe("n");
  std::vector<Action*> tickers;
  for (int i = 0; i < 5; ++i) tickers.push_back(Ticker::create(numbered("t", i)));
  Action* third = tickers[3];
  // This callback starts before the tickers, so it removes t3 while the node's own list is being
  // stepped and before t3 has had its turn.
  node->runAction(CallFunc::create([node, third] { node->stopAction(third); }));
  for (Action* t : tickers) node->runAction(t);
  // t1 goes before any frame has run, which covers removal outside a step; the callback covers
  // removal within one.
  node->stopAction(tickers[1]);

  EXPECT_EQ(ticksOfOneFrame(), (Ticks{"tick:t0", "tick:t2", "tick:t4"}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
  // A late start joins behind t4 and does not fill the places left by t1 and t3.
  node->runAction(Ticker::create("t5"));
  EXPECT_EQ(ticksOfOneFrame(), (Ticks{"tick:t0", "tick:t2", "tick:t4", "tick:t5"}));
}

}  // namespace
