#include "FrontEndFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Layer.h"
#include "engine/core/Transition.h"
#include "engine/render/Label.h"
#include "frontend/CusTransitionFade.h"
#include "frontend/FreeDurationFade.h"
#include "frontend/MidScene.h"
#include "play/PlayScene.h"

namespace {

/// A scene whose layer counts the touches it is given.
class CountingLayer : public engine::Layer {
 public:
  static CountingLayer* create() {
    auto* layer = new CountingLayer();
    layer->init();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [layer](engine::Touch*, engine::Event*) {
      ++layer->touches;
      return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, layer);
    return engine::autoreleased(layer);
  }
  int touches = 0;
};

engine::Scene* sceneWith(engine::Node* layer) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

}  // namespace

class CoverFade : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    oldLayer_ = CountingLayer::create();
    oldScene_ = sceneWith(oldLayer_);
    runScene(oldScene_);
    frames(1);
  }

  /// A factory that makes a new scene and remembers it.
  CusTransition::SceneFactory factory() {
    return [this] {
      ++built_;
      next_ = sceneWith(CountingLayer::create());
      return next_;
    };
  }

  static engine::Node* coverOf(engine::Node* overlay) { return overlay->getChildren().at(0); }

  engine::Scene* oldScene_ = nullptr;
  CountingLayer* oldLayer_ = nullptr;
  engine::Scene* next_ = nullptr;
  int built_ = 0;
};

TEST_F(CoverFade, TheNextSceneIsBuiltOnceTheCoverIsFullThenRevealed) {
  const struct {
    float enter;          // -1: not set
    bool setBeforeEnter;  // set on a new overlay before it joins the scene
    int coverFrames;
    int revealFrames;
  } cases[] = {
      {-1, true, 60, 60},     // the whole duration each way
      {0.3f, true, 18, 42},   // 0.3 s in, 0.7 s out
      {0.3f, false, 60, 42},  // set too late for the cover, still read for the reveal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enter << (c.setBeforeEnter ? " before" : " after"));
    built_ = 0;
    CusTransitionFade* overlay =
        CusTransitionFade::create(1, factory(), engine::Color3B(0, 0, 0), kTransReplace);
    ASSERT_NE(overlay, nullptr);
    if (c.enter >= 0 && c.setBeforeEnter) {
      // The Part's early setter: remove and add again so onEnter reads it.
      overlay->retain();
      overlay->removeFromParentAndCleanup(false);
      overlay->setEnterDuration(c.enter);
      engine::Director::getInstance()->getRunningScene()->addChild(overlay, 10);
      overlay->release();
    } else if (c.enter >= 0) {
      overlay->setEnterDuration(c.enter);
    }
    frames(c.coverFrames - 1);
    EXPECT_EQ(built_, 0);
    frames(1);
    EXPECT_EQ(built_, 1);
    frames(1);  // the transition takes over at the end of that frame
    auto* fade =
        dynamic_cast<FreeDurationFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getEnterDuration(), 0);
    EXPECT_NEAR(fade->getDuration(), c.revealFrames / 60.f, 1e-4f);
    frames(c.revealFrames + 1);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), next_);
    EXPECT_EQ(built_, 1);
    // The next case starts from the scene this one brought in.
    oldScene_ = next_;
  }
}

TEST_F(CoverFade, TheTransitionCoversTheSwapFullyFromItsFirstFrame) {
  CusTransitionFade::create(0.5f, factory(), engine::Color3B(0, 0, 0), kTransReplace);
  frames(30);  // the overlay's cover is full and the transition has taken over
  auto* fade = dynamic_cast<FreeDurationFade*>(engine::Director::getInstance()->getRunningScene());
  ASSERT_NE(fade, nullptr);
  engine::Node* cover = fade->getChildByTag(engine::TransitionFade::kSceneFadeTag);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->getOpacity(), 255);  // as it is first drawn
}

TEST_F(CoverFade, TapsUnderTheCoverReachNothing) {
  CusTransitionFade::create(1, factory(), engine::Color3B(0, 0, 0), kTransReplace);
  frames(10);
  tap(engine::Vec2(100, 100));
  EXPECT_EQ(oldLayer_->touches, 0);
}

TEST_F(CoverFade, PushKeepsTheOldSceneWithoutItsCoverAndReplaceDoesNot) {
  engine::RefPtr<engine::Scene> old(oldScene_);
  CusTransitionFade* overlay =
      CusTransitionFade::create(0.5f, factory(), engine::Color3B(0, 0, 0), kTransPush);
  engine::RefPtr<CusTransitionFade> keptOverlay(overlay);
  frames(70);
  auto* director = engine::Director::getInstance();
  EXPECT_EQ(director->getRunningScene(), next_);
  EXPECT_EQ(director->getSceneCount(), 2u);
  EXPECT_EQ(overlay->getParent(), nullptr);  // left with its scene
  director->popScene();
  frames(1);
  EXPECT_EQ(director->getRunningScene(), oldScene_);
  tap(engine::Vec2(100, 100));
  EXPECT_EQ(oldLayer_->touches, 1);  // no cover swallows the taps now
}

TEST_F(CoverFade, AFactoryThatBuildsNothingLeavesTheSceneUncovered) {
  CusTransitionFade* overlay = CusTransitionFade::create(
      0.5f, [] { return static_cast<engine::Scene*>(nullptr); }, engine::Color3B(0, 0, 0),
      kTransReplace);
  engine::RefPtr<CusTransitionFade> kept(overlay);
  frames(40);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), oldScene_);
  EXPECT_EQ(overlay->getParent(), nullptr);
  tap(engine::Vec2(100, 100));
  EXPECT_EQ(oldLayer_->touches, 1);
}

TEST_F(CoverFade, NothingIsAddedWithoutARunningScene) {
  engine::Director::getInstance()->reset();
  EXPECT_EQ(CusTransitionFade::create(1, factory(), engine::Color3B(0, 0, 0), kTransReplace),
            nullptr);
  EXPECT_EQ(FreeDurationFade::create(1, nullptr, engine::Color3B(0, 0, 0)), nullptr);
}

TEST_F(CoverFade, APlainFreeDurationFadeIsTheEnginesFade) {
  engine::Scene* incoming = sceneWith(CountingLayer::create());
  FreeDurationFade* fade = FreeDurationFade::create(1, incoming, engine::Color3B(255, 0, 0));
  engine::Director::getInstance()->replaceScene(fade);
  frames(31);  // half-way: the cover at full and the scenes swapped
  engine::Node* cover = fade->getChildByTag(engine::TransitionFade::kSceneFadeTag);
  ASSERT_NE(cover, nullptr);
  EXPECT_GE(cover->getOpacity(), 250);
  EXPECT_EQ(cover->getColor(), engine::Color3B(255, 0, 0));
  frames(31);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), incoming);
}

class Loading : public FrontEnd {};

TEST_F(Loading, WaitsFiveSecondsAfterItsFadeAndReplacesItselfOnce) {
  MidScene::setNumber(1, 4);
  runScene(MidScene::MidSceneCreate());
  MidScene* mid = running<MidScene>();
  engine::RefPtr<MidScene> kept(mid);
  frames(44);  // 188 at 255 a second: about 0.74 s
  EXPECT_TRUE(mid->isFading());
  EXPECT_FLOAT_EQ(mid->getTimer(), 0);
  frames(1);
  EXPECT_FALSE(mid->isFading());
  frames(355);  // 5 s of waiting and most of the fade to black
  EXPECT_EQ(running<MidScene>(), mid);
  frames(6);
  PlayScene* play = running<PlayScene>();
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(mid->hasReplaced());
  EXPECT_EQ(PlayScene::levelId(), 24);
  // Frames that still reach the old layer ask for nothing more.
  mid->update(kFrame);
  mid->update(kFrame);
  frames(1);
  EXPECT_EQ(running<PlayScene>(), play);
  MidScene::setNumber(0, 0);
}

TEST_F(Loading, SaysLoadingInTheDeviceLanguage) {
  for (const char* lang : {"en", "zh-Hans", "zh-Hant"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    engine::RefPtr<MidScene> mid(MidScene::create());
    bool found = false;
    const std::string want = std::string(lang) == "en" ? "loading" : "加载中";
    for (engine::Node* child : mid->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) found = label->getString() == want;
    }
    EXPECT_TRUE(found);
  }
}
