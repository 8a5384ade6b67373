/*
 * Checks how the director swaps scenes, by reading the order of life events from the journal and
 * the colours handed to a recording renderer. A scene change is only requested at first; the next
 * frames() call carries it out, so each test requests, steps and then looks. Transitions are
 * themselves scenes that hold the incoming one and replace themselves with it when done. The
 * default 0.25 s frame makes the transition lengths whole numbers of frames.
 */
#include <algorithm>
#include <functional>

#include "CoreTestSupport.h"
#include "engine/core/Actions.h"
#include "engine/core/Transition.h"

using namespace engine;
using namespace coretest;

namespace {

using Scenes = CoreTest;

/// A scene holding one probe that draws a quad of the given colour.
ProbeScene* sceneWithSwatch(const std::string& name, Color3B color) {
  ProbeScene* s = ProbeScene::create(name);
  Probe* swatch = Probe::create(name + "-swatch");
  // The tests tell the scenes apart in the renderer's calls by this colour alone, as a call
  // carries no node name.
  swatch->setColor(color);
  s->addChild(swatch);
  return s;
}

TEST_F(Scenes, ReplaceReleasesTheOldSceneBeforeTheNewOneEnters) {
  director()->runWithScene(ProbeScene::create("A"));
  director()->replaceScene(ProbeScene::create("B"));
  EXPECT_EQ(director()->getRunningScene()->getName(), "A");  // not before step 5
  frames(1);
  // A is gone before B enters, so two replaced scenes are not held in memory side by side. The
  // absence of "B.destroyed" shows that B lives on.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"A.onEnter", "A.onExit", "A.destroyed", "B.onEnter"}));
  EXPECT_EQ(director()->getRunningScene()->getName(), "B");
}

TEST_F(Scenes, PushKeepsTheSceneUnderneathAndPopReturnsToIt) {
  director()->runWithScene(ProbeScene::create("A"));
  director()->pushScene(ProbeScene::create("B"));
  frames(1);
  EXPECT_EQ(director()->getSceneCount(), 2u);
  director()->popScene();
  frames(1);
  // Pushing makes A exit but does not destroy it, so popping B can let the same A enter again.
  EXPECT_EQ(journal(), (std::vector<std::string>{"A.onEnter", "A.onExit", "B.onEnter", "B.onExit",
                                                 "B.destroyed", "A.onEnter"}));
  // Popping the last scene leaves nothing to run, which ends the director.
  director()->popScene();
  frames(1);
  EXPECT_TRUE(director()->isEnded());
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_EQ(journal().back(), "A.destroyed");
}

TEST_F(Scenes, EndReleasesEveryScene) {
  director()->runWithScene(ProbeScene::create("A"));
  director()->pushScene(ProbeScene::create("B"));
  frames(1);
  director()->end();
  // end() too waits for the frame. Both the running scene and the one stacked beneath it must be
  // released, each exactly once.
  frames(1);
  EXPECT_TRUE(director()->isEnded());
  EXPECT_EQ(linesStartingWith("A.destroyed").size(), 1u);
  EXPECT_EQ(linesStartingWith("B.destroyed").size(), 1u);
}

TEST_F(Scenes, FadeCoversTheOldSceneSwapsAndUncoversTheNew) {
  RecordingRenderer renderer;
  director()->setRenderer(&renderer);
  const Color3B red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
  director()->runWithScene(sceneWithSwatch("A", red));
  director()->replaceScene(TransitionFade::create(1.f, sceneWithSwatch("B", blue), white));

  std::vector<std::string> drawn;  // per frame: the scene drawn, then the cover's opacity
  for (int f = 0; f < 6; ++f) {
    renderer.calls.clear();
    frames(1);
    std::string line;
    for (const auto& c : renderer.calls) {
      // Blue without red is B's swatch, and no green means A's. The white cover matches neither
      // and adds no letter here; the next line recognises it by full red and green and writes its
      // alpha.
      line += c.color.b == 255 && c.color.r == 0 ? "B " : c.color.g == 0 ? "A " : "";
      if (c.color.r == 255 && c.color.g == 255) line += "cover" + std::to_string(c.color.a);
    }
    drawn.push_back(line);
  }
  // The transition enters during the first frame, so that one shows the cover at 0. Each half then
  // lasts 0.5 s, or two frames: 0.25 of 0.5 gives alpha 128, and at 255 the scenes swap unseen
  // behind the cover. In frame 5 the cover is gone.
  EXPECT_EQ(drawn, (std::vector<std::string>{"A cover0", "A cover128", "B cover255", "B cover128",
                                             "B ", "B "}));
  EXPECT_EQ(director()->getRunningScene()->getName(), "B");
  EXPECT_EQ(linesStartingWith("A.destroyed").size(), 1u);
}

TEST_F(Scenes, CrossFadeDrawsTheOutgoingSceneFadingOverTheIncoming) {
  RecordingRenderer renderer;
  director()->setRenderer(&renderer);
  director()->runWithScene(sceneWithSwatch("A", {255, 0, 0}));
  director()->replaceScene(TransitionCrossFade::create(0.5f, sceneWithSwatch("B", {0, 0, 255})));
  std::vector<std::vector<int>> alphas;  // per frame: alpha of B's draw, then A's
  for (int f = 0; f < 4; ++f) {
    renderer.calls.clear();
    frames(1);
    std::vector<int> frame;
    // The sign tells the scenes apart in a plain list of numbers: A's red draws are stored
    // negated. As calls keep their order, B coming first in a frame means that A is drawn over it.
    for (const auto& c : renderer.calls) frame.push_back(c.color.r == 255 ? -c.color.a : c.color.a);
    alphas.push_back(frame);
  }
  // Positive: the incoming (blue) swatch; negative: the outgoing (red) one.
  EXPECT_EQ(alphas, (std::vector<std::vector<int>>{{255, -255}, {255, -128}, {255}, {255}}));
  EXPECT_EQ(director()->getRunningScene()->getName(), "B");
}

TEST_F(Scenes, IncomingSceneEntersOnceAndRunsDuringTheTransition) {
  director()->runWithScene(ProbeScene::create("A"));
  ProbeScene* b = ProbeScene::create("B");
  b->scheduleUpdate();
  director()->replaceScene(TransitionCrossFade::create(0.5f, b));
  frames(4);
  EXPECT_EQ(linesStartingWith("B.onEnter").size(), 1u);
  // The transition takes the stage only after the updates of the first frame, so B is updated in
  // three of the four. The hand-over in between must neither skip an update nor make B enter a
  // second time.
  EXPECT_EQ(linesStartingWith("B.update").size(), 3u);
  EXPECT_EQ(linesStartingWith("A.update").size(), 0u);
  const auto& j = journal();
  const auto at = [&j](const std::string& s) {
    return std::find(j.begin(), j.end(), s) - j.begin();
  };
  // A exits before B enters, as in a plain replacement, but here its destruction has to wait until
  // the fade no longer draws it.
  EXPECT_LT(at("A.onExit"), at("B.onEnter"));
  EXPECT_LT(at("B.onEnter"), at("A.destroyed"));  // both are on screen while it fades
}

TEST_F(Scenes, ASceneReplacingATransitionInTheFrameItFinishesTakesTheIncomingSceneOffToo) {
  const struct {
    const char* kind;
    float seconds;
    std::function<Scene*(float, Scene*)> make;
  } cases[] = {
      {"cross-fade", 0.5f, [](float d, Scene* in) { return TransitionCrossFade::create(d, in); }},
      {"fade", 1.f, [](float d, Scene* in) { return TransitionFade::create(d, in); }},
  };
  for (const auto& c : cases) {
    // SetUp runs once per test, not per row, so each kind needs its own clean director and
    // journal. The reset comes first because scenes it releases write lines of their own.
    director()->reset();
    journal().clear();
    director()->runWithScene(ProbeScene::create("A"));
    // Keeps B alive after the director has let go of it, so that isRunning() can still be asked
    // below.
    const RefPtr<ProbeScene> incoming(ProbeScene::create("B"));
    incoming->scheduleUpdate();
    // Started before the transition's own action, so it steps first in the
    // frame both end: the new scene is asked for before the hand-over.
    incoming->runAction(Sequence::create(DelayTime::create(c.seconds), CallFunc::create([] {
                                           director()->replaceScene(ProbeScene::create("C"));
                                         })));
    director()->replaceScene(c.make(c.seconds, incoming.get()));
    // Eight frames are 2 s, longer than either transition, which leaves several frames with C
    // running in which a stray B.update would show.
    frames(8);
    EXPECT_EQ(director()->getRunningScene()->getName(), "C") << c.kind;
    EXPECT_FALSE(incoming->isRunning()) << c.kind;
    EXPECT_EQ(linesStartingWith("B.onExit").size(), 1u) << c.kind;
    const auto& j = journal();
    // Counts only from C's entry onwards, since B is rightly updated while the transition runs.
    // The scene name checked above makes sure that C did enter.
    const auto cEnters = std::find(j.begin(), j.end(), "C.onEnter");
    EXPECT_EQ(std::count(cEnters, j.end(), "B.update"), 0) << c.kind << ": updated off stage";
  }
}

/// The game's own transition: a subclass that swaps halfway without a cover.
class CutTransition : public TransitionScene {
 public:
  static CutTransition* create(float d, Scene* in) {
    auto* t = new CutTransition();
    return autoreleasedIf(t, t->initWithDuration(d, in));
  }
  void onEnter() override {
    // The base has to set the stage for both scenes before the timer starts. finish() then asks
    // the director to hand over to the incoming scene.
    TransitionScene::onEnter();
    runAction(
        Sequence::create(DelayTime::create(duration_), CallFunc::create([this] { finish(); })));
  }
};

TEST_F(Scenes, GameTransitionsDeriveFromTheBase) {
  director()->runWithScene(ProbeScene::create("A"));
  director()->replaceScene(CutTransition::create(0.5f, ProbeScene::create("B")));
  // One frame brings the transition on, and two more make up its 0.5 s.
  frames(3);
  EXPECT_EQ(director()->getRunningScene()->getName(), "B");
  EXPECT_EQ(linesStartingWith("A.destroyed").size(), 1u);
}

TEST_F(Scenes, SizesFollowTheFrameWithoutDesignResolution) {
  // With no design resolution set, one unit is one pixel of the frame: nothing is scaled, and the
  // visible area starts at the origin.
  director()->setFrameSize({480.f, 800.f});
  EXPECT_EQ(director()->getVisibleSize(), Size(480.f, 800.f));
  EXPECT_EQ(director()->getWinSize(), Size(480.f, 800.f));
  EXPECT_EQ(director()->getVisibleOrigin(), Vec2());
  EXPECT_EQ(Scene::create()->getContentSize(), Size(480.f, 800.f));
  EXPECT_EQ(Layer::create()->getContentSize(), Size(480.f, 800.f));
}

}  // namespace
