#include "FrontEndFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "frontend/MenuScene.h"
#include "frontend/OpenFlashScene.h"

class Story : public FrontEnd {
 protected:
  OpenFlashScene* start() {
    runScene(OpenFlashScene::myCreate());
    return running<OpenFlashScene>();
  }

  /// Moves the story on to panel i, laid out for time t in it.
  static void goTo(OpenFlashScene* story, int i, float t) {
    while (story->panelIndex() < i) story->setNextAction();
    story->actionRun(t);
  }

  static engine::Vec2 skipCentre() { return design(560, 900); }
};

TEST_F(Story, BuildsSixHiddenPanelsAndStartsTheFirstUnderBlack) {
  OpenFlashScene* story = start();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->panelIndex(), 0);
  EXPECT_FLOAT_EQ(story->panelTime(), 0);
  for (int i = 0; i < OpenFlashScene::kPanelCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(story->panel(i)->isVisible(), i == 0);
    const int layers = OpenFlashScene::kLayerCount[static_cast<std::size_t>(i)];
    EXPECT_NE(story->panelLayer(i, layers), nullptr);
    EXPECT_EQ(story->panelLayer(i, layers + 1), nullptr);
  }
  EXPECT_EQ(story->panel(1)->getChildrenCount(), 7u);  // five layers, the rain, the veil
  EXPECT_TRUE(story->cover()->isVisible());
  EXPECT_EQ(story->cover()->getOpacity(), 255);
  EXPECT_EQ(story->getSkipButton(), nullptr);
}

TEST_F(Story, LayersFollowTheirFormulasOfTheTimeInThePanel) {
  struct Case {
    int panel;
    float t;
    int layer;
    engine::Vec2 position;
    float scaleX;
    float scaleY;
    float rotation;
    int opacity;  // -1: not checked
  };
  const Case cases[] = {
      {0, 7.5f, 1, engine::Vec2(490, 260), 0.75f, 0.75f, 0, -1},
      {0, 5, 2, engine::Vec2(320, 570), 1, 1, 0, -1},           // u = 1, rising
      {0, 7, 2, engine::Vec2(320, 570), 1, 1, 0, -1},           // u = 3, falling
      {1, 0.5f, 2, engine::Vec2(352.5f, 546.2f), 1, 1, 0, -1},  // a = 1.5, b = 2.5
      {1, 0.5f, 3, engine::Vec2(0, 0), 1, 0.94f, 0, -1},
      {2, 0.5f, 5, engine::Vec2(640, -10), 1, 1, 0, -1},  // d = 10
      {3, 0.45f, 6, engine::Vec2(262.5f, 310), 0.65f, 0.65f, 0, 255},
      {3, 0.9f, 6, engine::Vec2(262.5f, 310), 1, 1, 0, 127},
      {3, 0.2f, 7, engine::Vec2(-30, 396.7f), 1, 1, 1, -1},
      {4, 3.4f, 1, engine::Vec2(314, 161), 0, 0, 0, -1},  // before the burst
      {4, 3.5f, 2, engine::Vec2(314, 116), 0, 0, 0, -1},  // the burst's first moment
      {4, 3.55f, 3, engine::Vec2(276, 385), 0.5f, 0.5f, 0, -1},
      {4, 5.6f, 1, engine::Vec2(302, 422), 1.04f, 1.04f, 0, -1},  // still growing
      {4, 5.6f, 3, engine::Vec2(238, 674), 1, 1, 0, -1},          // stays at 1
      {4, 4, 6, engine::Vec2(324.9f, 231.6f), 1, 1, 0, 176},      // the pulse at its low
      {4, 4.75f, 7, engine::Vec2(290.3f, 72.6f), 1, 1, 0, 215},
      {4, 3.15f, 8, engine::Vec2(0, 0), 1, 0.95f, 0, -1},
      {5, 1, 1, engine::Vec2(498, 653.3f), 1, 1, 90, -1},
      {5, 2, 2, engine::Vec2(5.8f, 106.6f), 0.95f, 0.95f, 0, 176},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "panel " << c.panel << " t " << c.t << " layer " << c.layer);
    OpenFlashScene* story = start();
    goTo(story, c.panel, c.t);
    const engine::Sprite* layer = story->panelLayer(c.panel, c.layer);
    ASSERT_NE(layer, nullptr);
    EXPECT_NEAR(layer->getPositionX(), c.position.x, 0.05f);
    EXPECT_NEAR(layer->getPositionY(), c.position.y, 0.05f);
    EXPECT_NEAR(layer->getScaleX(), c.scaleX, 1e-3f);
    EXPECT_NEAR(layer->getScaleY(), c.scaleY, 1e-3f);
    EXPECT_NEAR(layer->getRotation(), c.rotation, 1e-3f);
    if (c.opacity >= 0) {
      EXPECT_NEAR(layer->getOpacity(), c.opacity, 1);
    }
    engine::Director::getInstance()->reset();
  }
}

TEST_F(Story, PanelOnesWindowGrowsInAndTheVeilLifts) {
  OpenFlashScene* story = start();
  goTo(story, 1, 0.1f);  // u = 0.1: half the picture from its right edge
  const engine::Rect window = story->panelLayer(1, 1)->getTextureRect();
  EXPECT_NEAR(window.origin.x, 169, 0.01f);
  EXPECT_NEAR(window.size.width, 169, 0.01f);
  EXPECT_NEAR(story->veil()->getOpacity(), 39, 1);
  story->actionRun(0.8f);  // u = 0.9: nothing shows, the veil is back
  EXPECT_EQ(story->panelLayer(1, 1)->getTextureRect().size.width, 0);
  EXPECT_EQ(story->veil()->getOpacity(), 79);
}

TEST_F(Story, TheCoverFadesOutOverTwoSecondsAndBackInOverTheLastTwo) {
  OpenFlashScene* story = start();
  goTo(story, 4, 1);  // T = 12
  EXPECT_TRUE(story->cover()->isVisible());
  EXPECT_EQ(story->cover()->getOpacity(), 127);
  story->actionRun(4);
  EXPECT_FALSE(story->cover()->isVisible());
  story->actionRun(6);  // t = 11
  EXPECT_TRUE(story->cover()->isVisible());
  EXPECT_EQ(story->cover()->getOpacity(), 127);
}

TEST_F(Story, APanelEndsWhenItsTimeIsUpAndTheNextStartsAtZero) {
  OpenFlashScene* story = start();
  frames(899);  // 14.98 s of panel 0's 15
  EXPECT_EQ(story->panelIndex(), 0);
  frames(1, 0.5f);  // carries t past 15
  EXPECT_EQ(story->panelIndex(), 1);
  EXPECT_FLOAT_EQ(story->panelTime(), 0);
  EXPECT_TRUE(story->panel(1)->isVisible());
  EXPECT_FALSE(story->panel(0)->isVisible());
  EXPECT_EQ(story->cover()->getOpacity(), 255);
}

TEST_F(Story, ATapAdvancesAtMostOnceEverySixTenthsOfASecond) {
  OpenFlashScene* story = start();
  frames(30);  // 0.5 s
  tap(design(100, 100));
  EXPECT_EQ(story->panelIndex(), 0);
  frames(5);
  tap(design(100, 100));
  EXPECT_EQ(story->panelIndex(), 1);
  EXPECT_GE(story->cover()->getOpacity(), 250);  // under black, one frame into its fade
  tap(design(100, 100));
  EXPECT_EQ(story->panelIndex(), 1);
}

TEST_F(Story, TheSkipButtonStandsOnlyOnceTheStoryWasSeenInTheSave) {
  for (float seen : {0.f, 1.f}) {
    SCOPED_TRACE(seen);
    slot(MyGameData::kSlotStorySeen) = seen;
    MyGameData::writeMyGameDataFile();
    slot(MyGameData::kSlotStorySeen) = 0;
    MyGameData::readMyGameDataFile();
    OpenFlashScene* story = start();
    ASSERT_EQ(story->getSkipButton() != nullptr, seen != 0);
    if (seen != 0) {
      EXPECT_EQ(story->getSkipButton()->getPosition(), skipCentre());
      EXPECT_FLOAT_EQ(story->getSkipButton()->getScale(), GameInfo::get_minScale());
      EXPECT_EQ(story->touchRows().front().code, OpenFlashScene::kSkipCode);
    }
    engine::Director::getInstance()->reset();
  }
}

TEST_F(Story, TheSkipActsTheFrameAfterTheFingerLifts) {
  slot(MyGameData::kSlotStorySeen) = 1;
  OpenFlashScene* story = start();
  frames(60);
  press(skipCentre());
  EXPECT_EQ(story->keys()[0], OpenFlashScene::kSkipCode);
  EXPECT_EQ(story->panelIndex(), 0);  // the press does not advance
  press(design(100, 100));            // a second finger while the skip waits is ignored
  EXPECT_EQ(story->panelIndex(), 0);
  EXPECT_EQ(running<OpenFlashScene>(), story);
  lift(design(100, 100));  // lifted, then carried out in the same frame's update
  EXPECT_NE(running<MenuScene>(), nullptr);
}

TEST_F(Story, TheEndHandsOverToTheMenuMarksItSeenSavesAndRegistersRewardsOnce) {
  OpenFlashScene* story = start();
  ASSERT_FALSE(platform::KTPlayScript::hasRewardsCallback());
  goTo(story, 5, 1);
  frames(40);
  const int savesBefore = savesLogged();
  engine::RefPtr<OpenFlashScene> kept(story);  // outlives its scene, to be poked below
  tap(design(100, 100));                       // a tap in the sixth panel ends it at once
  EXPECT_TRUE(story->hasEnded());
  ASSERT_NE(running<MenuScene>(), nullptr);
  EXPECT_EQ(slot(MyGameData::kSlotStorySeen), 1);
  EXPECT_EQ(savesLogged(), savesBefore + 1);
  EXPECT_TRUE(platform::KTPlayScript::hasRewardsCallback());

  // Whatever else reaches the old story does not end it again.
  MenuScene* menu = running<MenuScene>();
  story->setNextAction();
  story->actionRun(20);
  story->update(kFrame);
  frames(1);
  EXPECT_EQ(running<MenuScene>(), menu);
  EXPECT_EQ(savesLogged(), savesBefore + 1);
  EXPECT_TRUE(story->touchRows().empty());
}

TEST_F(Story, ASaveReadAfterSetUpThatMarksTheStorySeenLeavesTapsAdvancing) {
  // The skip button is made at set-up; a save read later (coming back from
  // the background) must not make the story test a button it does not have.
  OpenFlashScene* story = start();
  slot(MyGameData::kSlotStorySeen) = 1;
  frames(40);
  tap(skipCentre());
  EXPECT_EQ(story->panelIndex(), 1);
  EXPECT_EQ(story->keys()[0], -1);
}
