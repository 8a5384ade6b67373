// Every way a hint closes runs the same closing steps: the candies it raised
// and their link lines go back under the dark layer, the overlay goes, the
// tool icons return to their bar, the next check waits 1.5 s again.

#include <vector>

#include "engine/core/Touch.h"
#include "engine/render/LayerColor.h"
#include "play_board/BoardFixture.h"
#include "state/LocalText.h"
#include "tutorial/TutorialSave.h"

namespace {

using Closer = PlayScene::HintCloser;

// The tests raise candies for a hint, close it one way or another and compare draw orders. A
// raised candy stands at 300 with its link line at 301; a lowered one is back at 10, with its line
// parts at 11 and 12. SetUp marks the courses as done, so a test that wants a real hint from
// cherkGuide first sets that course's slot in MyDate_guide back to 0.
class CloseHintTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LocalText::text_Index = 2;
    LocalText::TextInit();
    tutorial::finishAllCourses();
    guiding_guideTime = 0.f;  // no earlier scene's hint holds input
  }

  /// The ten candies of the bomb course's longest chain hint, raised, and a
  /// single candy raised as the hint's own.
  std::vector<MyCandy*> showTenCandyHint(PlayScene* scene, MyCandy*& single) {
    std::vector<MyCandy*> chain;
    // The ten stand 60 apart in one row, from x = 40 to 40 + 9 x 60 = 580.
    for (int i = 0; i < 10; ++i) {
      chain.push_back(addPiece(scene, 0, {40.f + 60.f * static_cast<float>(i), 300.f}));
      scene->cherkBoomVector.pushBack(chain.back());
      scene->raiseHintCandy(chain.back());
    }
    single = addPiece(scene, 1, {320.f, 600.f});
    // This candy is held by myGuideSprite0 and is not in cherkBoomVector, so a close has to lower
    // candies from two places.
    scene->myGuideSprite0 = single;
    scene->raiseHintCandy(single);
    // Raised by hand, as a hint about a tool would have it, to see that the close puts the icon
    // back at 33.
    scene->poolIconVector[3]->setLocalZOrder(300);
    scene->gameGuideId = 103;
    scene->createMyGuide({-1000.f, -1000.f}, {320.f, 600.f}, nullptr);
    return chain;
  }

  // A candy may have no link line or joint, so these are checked where they exist. The candy's own
  // order is checked in any case.
  static void expectLowered(const MyCandy* candy) {
    EXPECT_EQ(candy->getLocalZOrder(), 10);
    if (candy->lineSegmentSprite != nullptr) {
      EXPECT_EQ(candy->lineSegmentSprite->getLocalZOrder(), 11);
    }
    if (candy->lineJointSprite != nullptr) {
      EXPECT_EQ(candy->lineJointSprite->getLocalZOrder(), 12);
    }
  }
};

TEST_F(CloseHintTest, EveryCloserPutsEveryRaisedCandyBack) {
  struct Case {
    const char* what;
    Closer by;
  };
  // A new scene for each closer, so nothing lowered or cleared by one can make the next one pass.
  for (const Case c : {Case{"tap", Closer::tap}, Case{"tool tap", Closer::toolTap},
                       Case{"tool use", Closer::toolUse}, Case{"chain", Closer::chain},
                       Case{"time-out", Closer::timeOut}}) {
    SCOPED_TRACE(c.what);
    PlayScene* scene = newScene(0);
    MyCandy* single = nullptr;
    const std::vector<MyCandy*> chain = showTenCandyHint(scene, single);
    EXPECT_EQ(chain.back()->getLocalZOrder(), 300);
    // Makes sure there is a line to lower; without one expectLowered would skip that check
    // unnoticed.
    ASSERT_NE(chain.back()->lineSegmentSprite, nullptr);
    EXPECT_EQ(chain.back()->lineSegmentSprite->getLocalZOrder(), 301);
    engine::Node* shade = scene->guideShade;
    // Any value other than 0 would do: it shows that the close itself starts the wait again.
    scene->guideWaitTime = 5.f;

    scene->closeHint(c.by);
    for (const MyCandy* candy : chain) expectLowered(candy);
    expectLowered(single);
    EXPECT_EQ(scene->myGuideSprite0, nullptr);
    EXPECT_EQ(scene->poolIconVector[3]->getLocalZOrder(), 33);
    EXPECT_EQ(scene->gameGuideId, -1);
    EXPECT_FLOAT_EQ(scene->guideWaitTime, 0.f);
    EXPECT_EQ(scene->guideShade, nullptr);
    EXPECT_EQ(scene->guideHand, nullptr);
    stepActions(0.3f);
    EXPECT_EQ(shade->getParent(), nullptr) << "the dark layer fades out and goes";
  }
}

TEST_F(CloseHintTest, TheReleasedChainAndTheTapCloseThroughTheSameSteps) {
  // The chain hint: its release closes it and empties the lists.
  PlayScene* scene = newScene(0);
  MyCandy* single = nullptr;
  const std::vector<MyCandy*> chain = showTenCandyHint(scene, single);
  // Beyond lowering the candies, this way of closing empties cherkBoomVector. The separate chain
  // vector keeps the pointers for the checks that follow.
  scene->closeHintCompletedByChain();
  for (const MyCandy* candy : chain) expectLowered(candy);
  EXPECT_TRUE(scene->cherkBoomVector.empty());
  EXPECT_EQ(scene->gameGuideId, -1);

  // A dismissable hint: a tap anywhere once its input hold is over.
  PlayScene* tapped = newScene(0);
  MyCandy* star = addPiece(tapped, 1, {320.f, 300.f}, CandyKind::kStar);
  // SetUp marked this course as done; clearing its slot lets cherkGuide show the hint for the
  // star.
  MyGameData::MyDate_guide[3] = 0;
  tapped->cherkGuide();
  ASSERT_EQ(tapped->gameGuideId, 3);
  EXPECT_EQ(star->getLocalZOrder(), 300);
  // Ends the hint's hold on input at once, so the tap below counts without waiting for it.
  guiding_guideTime = 0.f;
  tapped->gamekey[0] = tapped->gamekey[1] = -1;
  engine::Touch touch;
  touch.begin(0, {100.f, 100.f});
  // The tap lands at 100, 100, well away from the star at 320, 300, which shows that the place
  // does not matter. The handler is called directly, past the touch dispatcher.
  tapped->onTouchBegan(&touch, nullptr);
  EXPECT_EQ(tapped->gameGuideId, -1);
  expectLowered(star);
}

TEST_F(CloseHintTest, AGiftHintsCloseGivesItsToolAndTheCandiesNeverMoved) {
  PlayScene* scene = newScene(0);
  MyCandy* bystander = addPiece(scene, 0, {100.f, 100.f});
  for (int i = 0; i < 3; ++i) addPiece(scene, CandyType::kRock, {200.f + 60.f * i, 300.f});
  MyGameData::MyDate_guide[24] = 0;
  // The gift is checked as a difference, before + 1, so the test does not depend on what the stock
  // held.
  const int before = MyGameData::MyDate_poolNumber[1];
  scene->cherkGuide();
  ASSERT_EQ(scene->gameGuideId, 1000);
  ASSERT_NE(scene->guideGiftIcon, nullptr);
  scene->closeHint(Closer::tap);
  // The gift is looked for after 0.3 s of actions, not straight after the close.
  stepActions(0.3f);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[1], before + 1);
  EXPECT_EQ(scene->guideGiftIcon, nullptr);
  EXPECT_EQ(bystander->getLocalZOrder(), 10);
}

TEST_F(CloseHintTest, AHintsCandyThatLeavesTheBoardIsForgottenAndTheCloseLeavesItAlone) {
  PlayScene* scene = newScene(0);
  MyCandy* rock = addPiece(scene, CandyType::kRock, {300.f, 300.f});
  // The slot in MyDate_guide and the hint's id are separate numbers: slot 20 leads to hint 22 here
  // and slot 24 to hint 1000 above, while slot 3 happens to match hint 3.
  MyGameData::MyDate_guide[20] = 0;
  scene->cherkGuide();
  ASSERT_EQ(scene->gameGuideId, 22);
  ASSERT_EQ(scene->myGuideSprite0, rock);
  // Holds the rock past its removal from the board, so its draw order can still be read at the
  // end.
  const engine::RefPtr<MyCandy> keep(rock);
  // Leaving the board also clears myGuideSprite0. The close then finds no candy to lower, which is
  // why the rock keeps its raised 300 instead of going back to 10.
  scene->removeCandyFromBoard(rock);
  EXPECT_EQ(scene->myGuideSprite0, nullptr);
  scene->closeHint(Closer::timeOut);
  EXPECT_EQ(rock->getLocalZOrder(), 300) << "a candy off the board is not touched";
  EXPECT_EQ(scene->gameGuideId, -1);
}

}  // namespace
