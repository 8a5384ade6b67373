/*
 * Drives actions with fixed frame lengths and compares node properties, recorded progress or
 * journal lines with values worked out by hand. Most tests hand an action to a node with
 * runAction, step the director with frames() and read the node back. The default frame of 0.25 s
 * is exact in binary, so elapsed times can be compared without drift. The ease test is the
 * exception: it calls the action directly, with no director frame involved.
 */
#include <cmath>
#include <functional>

#include "CoreTestSupport.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Actions.h"

using namespace engine;
using namespace coretest;

namespace {

// Puts one probe on a running scene before each test. Entering the stage makes the probe write
// "n.onEnter", so the journal is cleared afterwards and tests can compare it as a whole.
class Actions : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    director()->runWithScene(Scene::create());
    node_ = Probe::create("n");
    director()->getRunningScene()->addChild(node_);
    journal().clear();
  }
  Probe* node_ = nullptr;
};

/// The game's kind of action: records every progress it is given.
class Recorder : public ActionInterval {
 public:
  static Recorder* create(float duration, std::vector<float>* seen) {
    auto* r = new Recorder();
    // The list belongs to the test and is written through a raw pointer, so it has to outlive
    // every step of the action.
    r->seen_ = seen;
    return autoreleasedIf(r, r->initWithDuration(duration));
  }
  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    // Progress runs from 0 to 1, so -1 stands apart from it and shows where a restart falls
    // between updates.
    seen_->push_back(-1.f);  // marks each start
  }
  void update(float t) override { seen_->push_back(t); }

 private:
  std::vector<float>* seen_ = nullptr;
};

TEST_F(Actions, IntervalActionsFollowElapsedFrameTime) {
  // One row of the table: how to build the action, which property to read, and what it should show
  // after each frame. The length of perFrame also sets how many frames the row runs.
  struct Case {
    const char* name;
    std::function<Action*()> make;
    std::function<float(const Node&)> read;
    std::vector<float> perFrame;  // value after each frame of kDt
  };
  const std::vector<Case> cases = {
      {"move to",
       [] {
         // Each frame is a quarter of the second, hence steps of 25. The fifth value checks that
         // the node stays put once the action has ended.
         return MoveTo::create(1.f, {100.f, 0.f});
       },
       [](const Node& n) { return n.getPositionX(); },
       {25.f, 50.f, 75.f, 100.f, 100.f}},
      {"move by",
       [] {
         return MoveBy::create(0.5f, {0.f, 8.f});
       },
       [](const Node& n) { return n.getPositionY(); },
       {4.f, 8.f, 8.f}},
      {"scale to",
       [] { return ScaleTo::create(1.f, 3.f); },
       [](const Node& n) { return n.getScaleY(); },
       {1.5f, 2.f, 2.5f, 3.f}},
      {"rotate by",
       [] { return RotateBy::create(0.5f, 90.f); },
       [](const Node& n) { return n.getRotation(); },
       {45.f, 90.f}},
      {"fade to",
       [] { return FadeTo::create(1.f, 55); },
       [](const Node& n) { return float(n.getOpacity()); },
       {205.f, 155.f, 105.f, 55.f}},
      {"delay then move",
       [] {
         // The delay uses up the first two frames, and the move then covers 5 per frame. It must
         // start from its own beginning, not from that of the sequence.
         return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, {10.f, 0.f}));
       },
       [](const Node& n) { return n.getPositionX(); },
       {0.f, 0.f, 5.f, 10.f}},
      {"jump lands",
       [] {
         // Two jumps in one second take 0.5 s each. Frames 1 and 3 fall on the peaks at height 10,
         // frames 2 and 4 on the landings at 0.
         return JumpBy::create(1.f, {40.f, 0.f}, 10.f, 2);
       },
       [](const Node& n) { return n.getPositionY(); },
       {10.f, 0.f, 10.f, 0.f}},
      {"ease in",
       [] {
         // Rate 2 squares the progress: after one frame 0.25 becomes 0.0625, and 16 times that is
         // 1; after two, 0.25 of 16 is 4.
         return EaseIn::create(MoveTo::create(1.f, {16.f, 0.f}), 2.f);
       },
       [](const Node& n) { return n.getPositionX(); },
       {1.f, 4.f, 9.f, 16.f}},
  };
  for (const Case& c : cases) {
    // Every row gets a fresh node, so it starts from the default position, scale, rotation and
    // opacity. The RefPtr keeps the node alive for the reads and through its removal from the
    // scene.
    RefPtr<Probe> node(Probe::create("x"));
    director()->getRunningScene()->addChild(node.get());
    node->runAction(c.make());
    for (std::size_t f = 0; f < c.perFrame.size(); ++f) {
      frames(1);
      EXPECT_NEAR(c.read(*node), c.perFrame[f], 1e-4) << c.name << " frame " << f + 1;
    }
    node->removeFromParent();
  }
}

TEST_F(Actions, ActionIsDoneInTheFrameItsDurationIsReachedWithSixtiethFrames) {
  node_->runAction(
      Sequence::create(DelayTime::create(1.f), CallFunc::create([] { note("done"); })));
  // 1/60 has no exact binary form, so sixty of them need not add up to exactly 1. The action must
  // still end in frame 60, neither one frame early nor one late.
  frames(59, 1.f / 60.f);
  EXPECT_TRUE(journal().empty());
  frames(1, 1.f / 60.f);
  EXPECT_EQ(journal().size(), 1u);
}

TEST_F(Actions, ZeroDurationActionsCompleteInTheirFirstStep) {
  node_->runAction(Sequence::create(MoveTo::create(0.f, {7.f, 7.f}),
                                    CallFunc::create([] { note("a"); }), FadeTo::create(0.f, 0),
                                    CallFunc::create([] { note("b"); })));
  // Starting an action does not step it, and a sequence counts as one action however many parts it
  // has.
  EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
  frames(1);
  // All four parts finish within a single frame. A zero duration has to yield the end value at
  // once, without waiting for time to pass.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(node_->getPosition(), Vec2(7.f, 7.f));
  EXPECT_EQ(node_->getOpacity(), 0);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, SequenceHandsLeftOverTimeToTheNextPart) {
  // 0.3 + 0.2: after 0.25 the first part is near its end, after 0.5 both are done.
  node_->runAction(
      Sequence::create(MoveBy::create(0.375f, {3.f, 0.f}), MoveBy::create(0.125f, {0.f, 1.f})));
  // 0.25 of 0.375 is two thirds of the first move, so x is 2 of 3.
  frames(1);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 2.f);
  // This frame spends 0.125 on the rest of the first move and the remaining 0.125 on the whole
  // second one. If the left-over were lost, y would still be 0 here.
  frames(1);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 3.f);
  EXPECT_FLOAT_EQ(node_->getPositionY(), 1.f);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, RotateToTurnsLiterallyFromTheCurrentAngle) {
  struct Case {
    float from, to, halfway;
  };
  // The angle runs straight from one number to the other, with no wrapping and no shorter way
  // round: 350 to 10 passes 180, and 0 to 720 makes two full turns.
  for (const Case c : {Case{0.f, 720.f, 360.f}, Case{350.f, 10.f, 180.f}, Case{90.f, -90.f, 0.f}}) {
    node_->setRotation(c.from);
    node_->runAction(RotateTo::create(0.5f, c.to));
    frames(1);
    EXPECT_FLOAT_EQ(node_->getRotation(), c.halfway) << c.from << " to " << c.to;
    frames(1);
    EXPECT_FLOAT_EQ(node_->getRotation(), c.to);
  }
}

TEST_F(Actions, RepeatForeverRestartsInTheFrameAndStepsWithZeroThenTheOverflow) {
  std::vector<float> seen;
  node_->runAction(RepeatForever::create(Recorder::create(0.375f, &seen)));
  frames(1);  // 0.25 of 0.375
  EXPECT_EQ(seen, (std::vector<float>{-1.f, 0.25f / 0.375f}));
  seen.clear();
  frames(1);  // reaches 0.5: ends, restarts, 0, then the overflow 0.125
  EXPECT_EQ(seen, (std::vector<float>{1.f, -1.f, 0.f, 0.125f / 0.375f}));
  seen.clear();
  // The 0.125 carried over plus 0.25 is exactly 0.375, so the action ends with nothing left. It
  // still restarts and is stepped twice, once with zero and once with an overflow of zero.
  frames(1);
  EXPECT_EQ(seen, (std::vector<float>{0.375f / 0.375f, -1.f, 0.f, 0.f}));
  EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, RepeatRunsItsActionTheGivenNumberOfTimes) {
  int calls = 0;
  // Each round takes one frame of delay followed by the call, so three rounds need three frames.
  node_->runAction(Repeat::create(
      Sequence::create(DelayTime::create(kDt), CallFunc::create([&calls] { ++calls; })), 3));
  node_->runAction(Repeat::create(CallFunc::create([] { note("instant"); }), 4));
  frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(journal().size(), 4u);  // zero-time repeats all run in the first step
  // Only two of these five frames have a round left to run. The others check that the count stops
  // at 3 and that the action goes away.
  frames(5);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, TwoActionsOnOnePropertyApplyInTheOrderTheyStarted) {
  node_->runAction(MoveTo::create(1.f, {100.f, 0.f}));
  node_->runAction(MoveTo::create(1.f, {0.f, 100.f}));  // started later: its value stands
  frames(1);
  // A MoveTo sets both coordinates. The second one started from (0, 0) as well, so it writes x 0
  // and y 25 over the first one's x of 25.
  EXPECT_EQ(node_->getPosition(), Vec2(0.f, 25.f));
  node_->stopAllActions();
  node_->setPosition(0.f, 0.f);
  node_->runAction(MoveBy::create(1.f, {40.f, 0.f}));
  node_->runAction(MoveBy::create(1.f, {0.f, 40.f}));  // moves by add up
  // Each MoveBy must add its own change to the current position; writing start plus progress would
  // wipe out the other's axis.
  frames(4);
  EXPECT_EQ(node_->getPosition(), Vec2(40.f, 40.f));
}

TEST_F(Actions, BlinkTogglesAndEndsVisibleEvenWhenStoppedHidden) {
  // Two blinks in one second take 0.5 s each. Sampling every 0.125 s also hits the boundaries:
  // 0.25 s still counts as hidden, 0.5 s opens the next hidden half, and 1 s ends visible.
  node_->runAction(Blink::create(1.f, 2));
  std::vector<bool> visible;
  for (int i = 0; i < 8; ++i) {
    frames(1, 0.125f);
    visible.push_back(node_->isVisible());
  }
  // Each half-second blink: hidden for its first half, shown for the second.
  EXPECT_EQ(visible, (std::vector<bool>{false, false, true, false, false, false, true, true}));
  Action* blink = node_->runAction(Blink::create(1.f, 2));
  frames(1);
  ASSERT_FALSE(node_->isVisible());
  // Stopping has to restore visibility, or a node whose blink is cut short would stay invisible.
  node_->stopAction(blink);
  EXPECT_TRUE(node_->isVisible());
}

TEST_F(Actions, SpawnRunsItsPartsTogetherAndEndsWithTheLongest) {
  node_->runAction(Spawn::create(MoveBy::create(0.5f, {10.f, 0.f}), FadeTo::create(1.f, 0),
                                 CallFunc::create([] { note("spawned"); })));
  frames(2);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 10.f);
  // Halfway from 255 to 0 is 127.5, which comes out rounded up to 128. The shorter move has
  // already finished at this point while the fade carries on.
  EXPECT_EQ(node_->getOpacity(), 128);
  EXPECT_EQ(journal(), (std::vector<std::string>{"spawned"}));
  frames(2);
  EXPECT_EQ(node_->getOpacity(), 0);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, EasesStartAtZeroAndEndAtOne) {
  const std::vector<std::function<ActionInterval*(ActionInterval*)>> eases = {
      [](ActionInterval* a) { return EaseIn::create(a, 3.f); },
      [](ActionInterval* a) { return EaseOut::create(a, 3.f); },
      [](ActionInterval* a) { return EaseInOut::create(a, 2.f); },
      [](ActionInterval* a) { return EaseExponentialIn::create(a); },
      [](ActionInterval* a) { return EaseExponentialOut::create(a); },
      [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
      [](ActionInterval* a) { return EaseSineIn::create(a); },
      [](ActionInterval* a) { return EaseSineOut::create(a); },
      [](ActionInterval* a) { return EaseSineInOut::create(a); },
      [](ActionInterval* a) { return EaseBackIn::create(a); },
      [](ActionInterval* a) { return EaseBackOut::create(a); },
      [](ActionInterval* a) { return EaseElasticOut::create(a); },
      [](ActionInterval* a) { return EaseBounceOut::create(a); },
  };
  for (std::size_t i = 0; i < eases.size(); ++i) {
    std::vector<float> seen;
    ActionInterval* ease = eases[i](Recorder::create(1.f, &seen));
    // Stepped by hand, so the inner recorder sees only the start mark and the two end points. That
    // is why seen holds three entries and the progress values begin at index 1.
    ease->startWithTarget(node_);
    ease->update(0.f);
    ease->update(1.f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[1], 0.f, 1e-3) << "ease " << i;
    EXPECT_NEAR(seen[2], 1.f, 1e-3) << "ease " << i;
  }
}

TEST_F(Actions, RemoveSelfAndTaggedStops) {
  Action* tagged = MoveBy::create(1.f, {1.f, 0.f});
  tagged->setTag(7);
  node_->runAction(tagged);
  EXPECT_EQ(node_->getActionByTag(7), tagged);
  node_->stopActionByTag(7);
  EXPECT_EQ(node_->getActionByTag(7), nullptr);
  // The node takes itself off the scene from inside its own action, so the manager loses a target
  // while stepping it.
  node_->runAction(Sequence::create(DelayTime::create(kDt), RemoveSelf::create()));
  frames(1);
  EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(Actions, PausedNodeKeepsItsActionsUntilResumed) {
  node_->runAction(MoveBy::create(1.f, {4.f, 0.f}));
  frames(1);
  node_->pause();
  frames(2);
  // Time spent paused is not made up later: x is 1 after the first frame, still 1 after two paused
  // ones, and 2 one frame after resuming.
  EXPECT_FLOAT_EQ(node_->getPositionX(), 1.f);
  node_->resume();
  frames(1);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 2.f);
}

TEST_F(Actions, ClonesRunIndependently) {
  Action* original =
      Sequence::create(MoveBy::create(0.5f, {2.f, 0.f}), TintTo::create(0.5f, 0, 0, 0));
  Probe* other = Probe::create("o");
  director()->getRunningScene()->addChild(other);
  node_->runAction(original);
  // The clone is taken after the original has been given to its node. It must carry its own
  // progress and target, so both nodes finish the move and then the tint.
  other->runAction(original->clone());
  frames(4);
  for (const Node* n : {static_cast<Node*>(node_), static_cast<Node*>(other)}) {
    EXPECT_FLOAT_EQ(n->getPositionX(), 2.f);
    EXPECT_EQ(n->getColor(), Color3B(0, 0, 0));
  }
}

}  // namespace
