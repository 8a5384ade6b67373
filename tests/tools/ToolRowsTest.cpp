// The tools, the tool buy popup and the lives panel through the touch-down
// router and the frame: their rows, the dragged tools' down-move-up and the
// dragged tools' rest after a burst.

#include <map>

#include "../overlays/OverlaysFixture.h"
#include "engine/render/Sprite.h"
#include "platform/JavaBridge.h"

using engine::Vec2;
using HitTable::View;

namespace {

// The fake methods and constants are registered under this class name, so the tests' answers must
// all use this same string.
const char* const kActivity = "com/Quendrix/Plimberry/AppActivity";

// A node's position is in its parent's space, so the parent does the conversion. The node must
// therefore be attached to one.
Vec2 worldOf(const engine::Node* node) {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

class ToolRowsTest : public OverlaysTest {
 protected:
  // The bridge is reached through static calls, so answers registered by one test would still be
  // there for the next without this reset.
  void TearDown() override {
    platform::JavaBridge::reset();
    OverlaysTest::TearDown();
  }

  Vec2 icon(int tool) const {
    return worldOf(scene_->poolIconVector[static_cast<std::size_t>(tool)]);
  }

  // The lambda holds its own copy of the map, so the answers outlive this call. A key that is not
  // in the map answers 0, the same as one switched off.
  static void online(std::map<std::string, int> values) {
    platform::JavaBridge::registerMethod(
        kActivity, "getUmdevice_onLine", "(Ljava/lang/String;)I",
        [values](const std::vector<platform::JavaArg>& args) -> platform::JavaValue {
          const auto found = values.find(std::get<std::string>(args.at(0)));
          return found == values.end() ? 0 : found->second;
        });
  }

  bool hasRow(View view, int code) const { return rowWithCode(view, code).has_value(); }

  /// An objective far off keeps the level from being won; its cards are tapped away.
  void keepLevelOpen() {
    // Slot 2 is the objective raised out of reach. It is set before createTask so that the cards
    // are built with it.
    scene_->taskTitle[2] = 1000;
    scene_->createTask();
    tap({320.f, 480.f});
    // Runs on until the cards are gone and the touch-up code is back at -1, so that a later tap
    // starts from an idle state. The limit of 600 frames turns a card that never leaves into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && (!scene_->taskViews.empty() || scene_->gamekey[1] != -1); ++i) {
      runFrames(1);
    }
    ASSERT_TRUE(scene_->taskViews.empty());
    ASSERT_EQ(scene_->gamekey[1], -1);
  }
};

}  // namespace

TEST_F(ToolRowsTest, EmptyToolTapOpensThePopupWhoseButtonsTakeTheirTaps) {
  MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds] = 100.f;
  tap(icon(4));
  runFrames(1);
  ASSERT_EQ(scene_->threeViewId, 4);
  EXPECT_FALSE(hasRow(View::tools, 604));  // the bar is dead under the popup

  struct Case {
    // A pointer to member, so the button is read from the scene at the moment of the tap.
    engine::Sprite* PlayScene::*button;
    int code;
  };
  // The order matters: with 100 diamonds plus takes the count from 1 to 2, minus takes it back to
  // 1, and close comes last because it ends the popup. Its frame runs after the loop.
  const Case cases[] = {{&PlayScene::threeAddButton, 100},
                        {&PlayScene::threeSubButton, 101},
                        {&PlayScene::threeCloseButton, 103}};
  for (const Case& c : cases) {
    ASSERT_TRUE(hasRow(View::popup, c.code)) << c.code;
    // Touch-down puts the code in gamekey[0]; the finger lifting hands it over, and the frame
    // after that acts on it.
    down(worldOf(scene_->*c.button));
    EXPECT_EQ(scene_->gamekey[0], c.code);
    up(worldOf(scene_->*c.button));
    if (c.code == 100) {
      runFrames(1);
      EXPECT_EQ(scene_->threeBuyCount, 2);
    }
    if (c.code == 101) {
      runFrames(1);
      EXPECT_EQ(scene_->threeBuyCount, 1);
    }
  }
  runFrames(1);
  EXPECT_EQ(scene_->threeViewId, -1);
  EXPECT_FALSE(hasRow(View::popup, 100));
}

TEST_F(ToolRowsTest, BuyButtonIsHitOnItsActiveFaceEvenWhileGrey) {
  MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds] = 0.f;
  scene_->threeinit(2);
  // One frame lets the popup hide the active buy button for 0 diamonds. The hidden button still
  // gives the place to tap.
  runFrames(1);
  ASSERT_FALSE(scene_->threeBuyButton->isVisible());
  down(worldOf(scene_->threeBuyButton));
  EXPECT_EQ(scene_->gamekey[0], 102);
}

TEST_F(ToolRowsTest, LivesPanelOffersTheVideoOnlyWhereAdsAreAllowed) {
  struct Case {
    const char* what;
    int channelSwitch;
    bool videoRow;
  };
  const Case cases[] = {{"ads off on the channel", 0, false}, {"ads allowed", 1, true}};
  for (const Case& c : cases) {
    platform::JavaBridge::setConstant(kActivity, "getOffIndex", "()I", 3);
    // Only the switch differs between the two cases; candy_bb stays at 1, so a change in the video
    // row comes from the switch. The answers are in place before initAddLifeView, since the card
    // is checked right after it, with no frame between.
    online({{GameInfo::channelSwitchKeys()[2], c.channelSwitch}, {"candy_bb", 1}});
    scene_->initAddLifeView();
    scene_->fourId = 0;
    EXPECT_EQ(scene_->addLifeVideoCard != nullptr, c.videoRow) << c.what;
    EXPECT_EQ(hasRow(View::lives, 300), c.videoRow) << c.what;
    EXPECT_TRUE(hasRow(View::lives, 0)) << c.what;
    EXPECT_TRUE(hasRow(View::lives, 1)) << c.what;
    EXPECT_TRUE(hasRow(View::lives, 2)) << c.what;
    scene_->gamekey[1] = 0;  // closed again
    // Gives the closing panel time to leave before the next case builds its own.
    runFrames(40);
  }
}

TEST_F(ToolRowsTest, RefillIsTappedOnThePanel) {
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 6.f;
  MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds] = 15.f;
  scene_->initAddLifeView();
  scene_->fourId = 0;
  runFrames(15);  // the panel has come down
  tap(worldOf(scene_->addLifeBuyButton));
  runFrames(1);
  // The refill costs 15 - 5 = 10 diamonds, taken within a frame of the tap. The life, 6 to 7, is
  // looked for after 40 more frames.
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds], 5.f);
  runFrames(40);
  EXPECT_FLOAT_EQ(MyGameData::MyDate_otherData[MyGameData::kSlotLives], 7.f);
}

TEST_F(ToolRowsTest, DynamiteDraggedFromItsIconBurstsWhereTheFingerLifts) {
  keepLevelOpen();
  scene_->temporaryPoolNumber[3] = 1;
  world->SetGravity({0.f, 0.f});  // the candy stays where the blast is aimed
  MyCandy* target = addCandy(scene_, 1, {320.f, 500.f});
  const engine::RefPtr<MyCandy> kept(target);  // looked at after it has left the board
  // Touches are given in world space and the candy's position is in the scene's, so the aim is
  // converted here. The cursor check below converts it back.
  const Vec2 at = scene_->convertToWorldSpace(target->getPosition());
  touches()->dispatchTouch(engine::TouchPhase::Began, icon(3));
  runFrames(1);
  EXPECT_TRUE(scene_->isDynamiteHeld);
  // The unit leaves the stock on the frame that sees the press, not when the finger lifts.
  EXPECT_EQ(scene_->temporaryPoolNumber[3], 0);
  touches()->dispatchTouch(engine::TouchPhase::Moved, {300.f, 300.f});
  // Two moves arrive before one frame, and the cursor must stand at the later one.
  touches()->dispatchTouch(engine::TouchPhase::Moved, at);
  runFrames(1);
  EXPECT_EQ(scene_->dynamiteCursor->getPosition(), scene_->convertToNodeSpace(at));
  touches()->dispatchTouch(engine::TouchPhase::Ended, at);
  runFrames(1);
  EXPECT_GT(scene_->toolCooldown, 0.9f);

  // Resting: both dragged tools are refused, the others are not.
  EXPECT_EQ(rowWithCode(View::tools, 603), std::nullopt);
  EXPECT_EQ(rowWithCode(View::tools, 605), std::nullopt);
  EXPECT_TRUE(hasRow(View::tools, 604));
  // A refused touch-down must leave no trace: no code in gamekey[0] and the drag point where it
  // was, or the rest could be broken by a new drag.
  const Vec2 dragBefore = scene_->toolDragPoint;
  down(icon(5));
  EXPECT_EQ(scene_->gamekey[0], -1);
  EXPECT_EQ(scene_->toolDragPoint, dragBefore);
  up(icon(5));

  runFrames(35);  // the blast half a second after the release
  EXPECT_NE(target->state, 0);
  // By now 1 + 35 + 30 = 66 frames have passed since the finger lifted, and the dynamite's row is
  // back.
  runFrames(30);
  EXPECT_TRUE(hasRow(View::tools, 603));
}
