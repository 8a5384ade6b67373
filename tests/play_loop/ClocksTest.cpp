// The running game's clocks: the background-music rotation and the tutorial
// hint's time-out with its tool gift.

#include "PlayLoopFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

// Runs the scene frame by frame and checks two clocks that act by themselves: one starts the next
// music track, the other ends a tutorial hint and hands over a tool. Each test puts the scene's
// fields into the state it needs by hand, lets time pass, then compares fields, recorded audio
// calls and node parents. Music index, tool counts and world are globals, so the hint test tidies
// up after each case.
class ClocksTest : public PlayLoopTest {
 protected:
  void SetUp() override {
    PlayLoopTest::SetUp();
    GameChooiseMode = 0;  // tactics: no objectives that could end the game meanwhile
    PlayScene::setScenelevelNumber(-1, -1);
  }
};

TEST_F(ClocksTest, MusicMovesOnThroughTheThreeTracksWhenOneEnds) {
  PlayScene* scene = keptScene();
  scene->update(kFrame);
  daibiyige = false;
  // The index names the track to start next: 2 starts ps_bg3 and wraps to 0, so the four steps run
  // through 2, 0, 1, 2.
  backSoundIndex = 2;
  engine::SimpleAudioEngine::clearRecordedCalls();

  struct Step {
    const char* track;
    int nextIndex;
  };
  const Step steps[] = {{"sound/ps_bg3.mp3", 0},
                        {"sound/gameback2.mp3", 1},
                        {"sound/gameback1.mp3", 2},
                        {"sound/ps_bg3.mp3", 0}};
  float lastStart = 0.f;
  for (const Step& step : steps) {
    // Ends on the frame that starts the track; the bound of 300 frames stops the wait if it never
    // starts.
    for (int frame = 0; frame < 300 && playedMusicCount(step.track) == 0; ++frame) {
      scene->update(kFrame);
    }
    EXPECT_EQ(playedMusicCount(step.track), 1) << step.track;
    EXPECT_EQ(backSoundIndex, step.nextIndex) << step.track;
    EXPECT_NEAR(scene->playTime - lastStart, 4.f, 2.f * kFrame) << "a check every 4 s";
    lastStart = scene->playTime;
    // ps_bg3 comes up twice, so its first start must be forgotten or the fourth step would end its
    // wait at once.
    engine::SimpleAudioEngine::clearRecordedCalls();
  }
  destroy(scene);
}

TEST_F(ClocksTest, HintTimesOutAfterSevenSecondsAndGivesItsTool) {
  struct Case {
    int hintId;
    int giftTool;  // -1 none
    bool locksInput;
    bool timesOut;
  };
  const Case cases[] = {
      {1000, 1, false, true},
      {2000, 0, true, true},
      {0, -1, false, false},  // waits for the player's chain
  };
  for (const Case& c : cases) {
    PlayScene* scene = runningScene();
    runFrames(1);  // the level build
    for (int i = 0; i < 3; ++i) addCandy(scene, i, {200.f + 100.f * i, 300.f});
    MyCandy* raised = scene->boardCandies[0];
    raised->setLocalZOrder(300);
    scene->hintRaisedPieces[0] = raised;

    engine::Sprite* hand = engine::Sprite::create("test.png");
    engine::LayerColor* backdrop = engine::LayerColor::create({0, 0, 0, 150});
    engine::Sprite* gift = engine::Sprite::create("playtool1.png");
    for (engine::Node* node :
         {static_cast<engine::Node*>(hand), static_cast<engine::Node*>(backdrop),
          static_cast<engine::Node*>(gift)}) {
      scene->addChild(node, 300);
      // The time-out takes these nodes off the scene; the extra reference keeps them alive so that
      // their parent can still be read.
      node->retain();
    }
    scene->guideHand = hand;
    scene->guideShade = backdrop;
    scene->guideGiftIcon = gift;
    scene->gameGuideId = c.hintId;
    // The case without a gift holds -1, which must not index the tool counts.
    const int toolsBefore = c.giftTool >= 0 ? MyGameData::MyDate_poolNumber[c.giftTool] : 0;

    runSeconds(6.9f);
    EXPECT_EQ(scene->gameGuideId, c.hintId) << c.hintId;
    // 6.9 s + 0.6 s = 7.5 s, so the two checks lie on either side of the 7 s limit.
    runSeconds(0.6f);
    if (c.timesOut) {
      EXPECT_EQ(scene->gameGuideId, -1) << c.hintId;
      EXPECT_EQ(scene->guideHand, nullptr);
      EXPECT_EQ(scene->guideShade, nullptr);
      EXPECT_EQ(scene->guideGiftIcon, nullptr);
      EXPECT_EQ(scene->hintRaisedPieces[0], nullptr);
      EXPECT_EQ(raised->getLocalZOrder(), 10);
      for (engine::Node* node :
           {static_cast<engine::Node*>(hand), static_cast<engine::Node*>(backdrop),
            static_cast<engine::Node*>(gift)}) {
        EXPECT_EQ(node->getParent(), nullptr) << c.hintId;
      }
      EXPECT_EQ(MyGameData::MyDate_poolNumber[c.giftTool], toolsBefore + 1) << c.hintId;
      const int key = c.locksInput ? -100 : -1;
      EXPECT_EQ(scene->gamekey[0], key) << c.hintId;
      EXPECT_EQ(scene->gamekey[1], key) << c.hintId;
    } else {
      EXPECT_EQ(scene->gameGuideId, c.hintId);
      EXPECT_EQ(scene->guideHand, hand);
      EXPECT_EQ(hand->getParent(), scene);
    }
    for (engine::Node* node :
         {static_cast<engine::Node*>(hand), static_cast<engine::Node*>(backdrop),
          static_cast<engine::Node*>(gift)}) {
      node->release();
    }
    // The test's own references are released first; then scene, pool and world go, so the next
    // case starts from nothing.
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    delete world;
    world = nullptr;
  }
}
