/*
 * Checks the order in which Director runs the parts of a frame. Callbacks, scenes and nodes add
 * lines to one shared journal as they run, and each test steps a set number of frames, then
 * compares what was collected. The comparisons are of whole lists, so a missing, extra or swapped
 * line fails. Lines left by the setup must therefore be cleared, or expected, before the frames
 * under test.
 */
#include <functional>
#include <thread>

#include "CoreTestSupport.h"
#include "engine/core/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"

using namespace engine;
using namespace coretest;

namespace {

using FrameOrder = CoreTest;

TEST_F(FrameOrder, OneFrameRunsItsStepsInTheFixedOrder) {
  RecordingRenderer renderer;
  director()->setRenderer(&renderer);
  ProbeScene* a = ProbeScene::create("A");
  Probe* node = Probe::create("a");
  a->addChild(node);
  director()->runWithScene(a);
  frames(1);
  journal().clear();

  // The work is registered in a different order from the one expected: the queue entry comes last
  // here but must run first. The result can then only come from the frame's own order, not from
  // the order of these calls.
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](Touch*, Event*) {
    note("input");
    return true;
  };
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  node->runAction(CallFunc::create([] { note("action"); }));
  node->scheduleUpdate();
  // An interval of 0 makes the timer due in every frame. It still notes only once, because the
  // scene it asks for replaces A, and the node that owns the timer is destroyed with A.
  node->schedule(
      [](float) {
        note("timer");
        ProbeScene* b = ProbeScene::create("B");
        b->addChild(Probe::create("b"));
        Director::getInstance()->replaceScene(b);
      },
      0.f, "t");
  director()->queueTouch(TouchPhase::Began, {0.f, 0.f});
  director()->performOnMainThread([] { note("queue"); });

  frames(1);
  // replaceScene() only takes effect after the timers: A and its child exit and are destroyed
  // before B enters, and the drawing step already shows B, so no "a.draw" appears.
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "queue", "input", "action", "a.update", "timer",       // steps 1-4
                           "A.onExit", "a.onExit", "A.destroyed", "a.destroyed",  // step 5
                           "B.onEnter", "b.onEnter",                              // step 5
                           "b.draw"}));                                           // step 6
  journal().clear();
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"b.draw"}));
}

TEST_F(FrameOrder, NewSceneFirstUpdatesInTheFrameAfterItEnters) {
  ProbeScene* a = ProbeScene::create("A");
  director()->runWithScene(a);
  a->scheduleUpdate();
  a->schedule(
      [](float) {
        ProbeScene* b = ProbeScene::create("B");
        // B asks for updates before it is on stage, but it enters after the update step of this
        // frame has passed. Its first "B.update" therefore belongs to the next frame.
        b->scheduleUpdate();
        Director::getInstance()->replaceScene(b);
      },
      0.f, "go");
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"A.onEnter", "A.update", "A.onExit", "A.destroyed",
                                                 "B.onEnter"}));
  journal().clear();
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"B.update"}));
}

TEST_F(FrameOrder, MainThreadQueueRunsWorkFromOtherThreadsInOrderAtFrameStart) {
  director()->runWithScene(Scene::create());
  std::vector<int> seen;
  std::thread worker([&seen] {
    for (int i = 0; i < 100; ++i) {
      Director::getInstance()->performOnMainThread([&seen, i] { seen.push_back(i); });
    }
  });
  // Joining first means all 100 entries are queued before the frame starts. The worker only
  // queues; the pushes into `seen` happen inside frames(1) on this thread, so the vector needs no
  // lock.
  worker.join();
  EXPECT_TRUE(seen.empty());  // nothing runs before the frame
  frames(1);
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST_F(FrameOrder, WorkQueuedByQueuedWorkWaitsForTheNextFrame) {
  director()->runWithScene(Scene::create());
  // A frame runs only the entries that were waiting when it began on the queue, so work that
  // queues more work cannot keep one frame going forever.
  director()->performOnMainThread([] {
    note("first");
    Director::getInstance()->performOnMainThread([] { note("second"); });
  });
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"first"}));
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(FrameOrder, UpdatesAndTimersAddedByActionsOrTimersFirstRunInTheNextFrame) {
  ProbeScene* a = ProbeScene::create("A");
  Probe* node = Probe::create("n");
  a->addChild(node);
  director()->runWithScene(a);
  frames(1);
  // Adds a per-frame update, an every-frame timer, a one-off and a timer of
  // two frames, all noted with the frame they run in.
  int frame = 0;
  // `frame` is captured by reference, so each note carries the number of the frame it runs in, not
  // of the frame it was added in.
  const auto addWork = [node, &frame] {
    node->scheduleUpdate();
    node->schedule([&frame](float) { note("every " + std::to_string(frame)); }, 0.f, "every");
    node->scheduleOnce([&frame](float) { note("once " + std::to_string(frame)); }, 0.f, "once");
    node->schedule([&frame](float) { note("two " + std::to_string(frame)); }, 2 * kDt, "two");
  };
  // The queue runs before the updates, so work added there already counts in frame 1. The
  // two-frame timer collects frames 1 and 2 and fires in 2; its next turn would be frame 4, past
  // the end of the loop.
  const std::vector<std::string> fromFrame1 = {"n.update", "every 1", "once 1",   "n.update",
                                               "every 2",  "two 2",   "n.update", "every 3"};
  // Work added by an action or a timer sits out the rest of frame 1, even though actions run
  // before updates. The two-frame timer counts frames 2 and 3 and fires in 3.
  const std::vector<std::string> fromFrame2 = {"n.update", "every 2", "once 2",
                                               "n.update", "every 3", "two 3"};
  const struct {
    const char* step;
    std::function<void()> add;
    const std::vector<std::string>& expected;
  } cases[] = {
      {"main-thread queue", [&] { director()->performOnMainThread(addWork); }, fromFrame1},
      {"action", [&] { node->runAction(CallFunc::create(addWork)); }, fromFrame2},
      {"timer", [&] { node->scheduleOnce([&](float) { addWork(); }, 0.f, "add"); }, fromFrame2},
  };
  for (const auto& c : cases) {
    // Drops the repeating timers and the per-frame update of the previous case. Otherwise they
    // would add lines to frame 1 of the next one.
    node->unscheduleAllCallbacks();
    c.add();
    journal().clear();
    for (frame = 1; frame <= 3; ++frame) frames(1);
    EXPECT_EQ(journal(), c.expected) << c.step;
  }
}

TEST_F(FrameOrder, StoppedAnimationRunsOnlyTheQueueAndTheClockStillAdvances) {
  ASSERT_TRUE(Clock::setFixed("2026-03-01 10:00:00"));
  ProbeScene* a = ProbeScene::create("A");
  director()->runWithScene(a);
  a->scheduleUpdate();
  journal().clear();
  director()->stopAnimation();
  director()->performOnMainThread([] { note("queue"); });
  // Four frames of 0.5 s move the fixed clock from 10:00:00 to 10:00:02, although updates stand
  // still. After startAnimation() one frame gives one "A.update": the missed updates are not made
  // up.
  frames(4, 0.5f);
  EXPECT_EQ(journal(), (std::vector<std::string>{"queue"}));
  EXPECT_EQ(Clock::localNow().tm_sec, 2);
  director()->startAnimation();
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"queue", "A.update"}));
  // The fixed time is static state that outlives this test, so the system clock is put back for
  // whatever runs next in the process.
  Clock::useSystem();
}

}  // namespace
