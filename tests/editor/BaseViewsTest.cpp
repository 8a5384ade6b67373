// The shell's touch protocol and views 1 to 4: the level picker, the edit
// menu and the base values, driven by touches on a 960 x 640 frame (design
// units are frame pixels there).

#include "EditorFixture.h"
#include "engine/render/Sprite.h"

namespace {

// Touch points on the fields and buttons. They hold for the fixture's 960 x 640 frame only; on a
// larger frame they would have to be scaled. The picker's two buttons share one y.
constexpr float kNextX = 610, kPickerButtonsY = 120;
constexpr float kFieldX = 550, kSceneFieldY = 380, kLevelFieldY = 280;
constexpr float kBaseFieldX = 450, kHpY = 450, kGoldY = 350;
constexpr float kSaveX = 700, kSaveY = 400, kBackY = 240;

}  // namespace

TEST_F(EditorTest, FactorsComeFromTheFrameAtEveryCreation) {
  // Against the 960 x 640 design, 1920 / 960 = 2 and 1080 / 640 = 1.6875; the smaller of the two
  // is the minimum scale. The fixture had set a 960 x 640 frame before, so factors kept from then
  // would fail here.
  useFrame(1920, 1080);
  open(0);
  EXPECT_FLOAT_EQ(at_xScale, 2.f);
  EXPECT_FLOAT_EQ(at_yScale, 1.6875f);
  EXPECT_FLOAT_EQ(at_minScale, 1.6875f);
}

TEST_F(EditorTest, PickerOpensTheMenuForTheTypedLevelInTheFrameAfterTheRelease) {
  Editor_Enter_Layer* picker = open(Editor_Enter_Layer::kPicker);
  tap(kFieldX, kSceneFieldY);
  type("1");
  tap(kFieldX, kLevelFieldY);
  type("2");

  // The button is chosen at touch-down. Where the finger goes afterwards does not matter, so a
  // release far away still opens the menu.
  down(kNextX, kPickerButtonsY);
  EXPECT_EQ(picker->picker_next_button->getOpacity(), 150);  // dimmed while pressed
  move(kNextX + 300, kPickerButtonsY + 300);                 // dragged off: still counts
  engine::Director::getInstance()->queueTouch(engine::TouchPhase::Ended,
                                              engine::Vec2(kNextX + 300, 420));
  // One frame both delivers the release and carries it out; the checks below allow no second one.
  frame();
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(LevelNumber, 2);
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(ViewId, Editor_Enter_Layer::kMenu);
  // The picker's pointer is only compared, not read, since the change of scene may have released
  // the layer.
  EXPECT_NE(editor(), picker);
}

TEST_F(EditorTest, PickerBackOnlyResetsTheNumbersAndAnUntouchedNextOpensLevelZero) {
  // Start away from zero, so that the reset by the back button can be seen.
  SceneNumber = 3;
  LevelNumber = 4;
  Editor_Enter_Layer* picker = open(Editor_Enter_Layer::kPicker);
  tap(kFieldX, kSceneFieldY);
  type("9");
  tap(350, kPickerButtonsY);  // back
  EXPECT_EQ(SceneNumber, 0);
  EXPECT_EQ(LevelNumber, 0);
  EXPECT_EQ(editor(), picker);
  EXPECT_EQ(picker->scene_field->getString(), "9");

  // Back zeroes the numbers but leaves the typed "9" in the field. It is emptied here so that next
  // finds no text in either field and gives file number 0.
  picker->scene_field->setString("");
  tap(kNextX, kPickerButtonsY);
  EXPECT_EQ(ViewId, Editor_Enter_Layer::kMenu);
  EXPECT_EQ(Editor_Enter_Layer::fileNumber(), 0);
}

TEST_F(EditorTest, ATouchWhileACodeWaitsDoesNothingAndAnEmptyReleaseChangesNothing) {
  Editor_Enter_Layer* menu = open(Editor_Enter_Layer::kMenu);
  menu->gamekey[1] = 0;  // a code waiting for the next frame
  // Both touches are queued before a single frame, so they arrive while the code still waits. The
  // down and up helpers run a frame each, and the first would already have used up the code.
  engine::Director::getInstance()->queueTouch(engine::TouchPhase::Began, engine::Vec2(480, 420));
  engine::Director::getInstance()->queueTouch(engine::TouchPhase::Ended, engine::Vec2(480, 420));
  engine::Director::getInstance()->mainLoop(1.f / 60);
  EXPECT_EQ(ViewId, Editor_Enter_Layer::kMenu);  // code 1 would have opened view 4
  // Both slots must be back at -1, their idle value: neither the old code nor the ignored touch
  // may linger into a later frame.
  EXPECT_EQ(menu->gamekey[0], -1);
  EXPECT_EQ(menu->gamekey[1], -1);

  tap(10, 10);  // on no button
  EXPECT_EQ(editor(), menu);
  EXPECT_EQ(menu->gamekey[0], -1);
  EXPECT_EQ(menu->gamekey[1], -1);
}

TEST_F(EditorTest, MenuButtonsLeadToTheirViews) {
  // The topmost button names the view that is already open, so there the same layer must stay; the
  // others must change ViewId.
  const struct {
    float y;
    int view;
  } cases[] = {{500, Editor_Enter_Layer::kMenu},
               {420, Editor_Enter_Layer::kBaseValues},
               {340, Editor_Enter_Layer::kWaves},
               {260, Editor_Enter_Layer::kBarriers},
               {180, Editor_Enter_Layer::kPicker}};
  for (const auto& c : cases) {
    // Set again on each pass, because the button that leads to the picker resets it to 0.
    SceneNumber = 8;
    Editor_Enter_Layer* menu = open(Editor_Enter_Layer::kMenu);
    tap(480, c.y);
    EXPECT_EQ(ViewId, c.view) << "button at y " << c.y;
    if (c.view == Editor_Enter_Layer::kMenu) {
      EXPECT_EQ(editor(), menu);
    }
    if (c.view == Editor_Enter_Layer::kPicker) {
      EXPECT_EQ(SceneNumber, 0);
    }
  }
}

TEST_F(EditorTest, BaseValuesAreSavedAsTypedAndShownWithTwoDecimalsWhenReopened) {
  Editor_Enter_Layer* base = open(Editor_Enter_Layer::kBaseValues);
  // Scene 8 has no level file in the pack, so these are the values the editor starts with when
  // nothing was saved.
  EXPECT_EQ(base->hp_field->getString(), "10.00");
  EXPECT_EQ(base->gold_field->getString(), "500.00");

  tap(kBaseFieldX, kHpY);
  EXPECT_TRUE(base->hp_field->isKeyboardAttached());
  // The field already shows "10.00", and typed text is added to it, so it has to be emptied first.
  clearField();
  type("25.5");
  tap(kBaseFieldX, kGoldY);
  EXPECT_TRUE(base->gold_field->isKeyboardAttached());
  EXPECT_FALSE(base->hp_field->isKeyboardAttached());  // one field per tap
  clearField();
  type("lots");
  tap(kSaveX, kSaveY);

  const engine::ValueMap file = written();
  const engine::ValueMap& map = dictOf(file, "map");
  // The file holds six decimals, the field shows two: "25.5" is saved as 25.500000 and comes back
  // as 25.50. "lots" is no number and is saved as 0.
  EXPECT_EQ(map.at("hp"), text("25.500000"));
  EXPECT_EQ(map.at("gold"), text("0.000000"));
  EXPECT_EQ(map.at("barrier_gold_scale"), text("1.000000"));
  EXPECT_EQ(editor(), base);  // the view stays

  tap(kSaveX, kBackY);
  EXPECT_EQ(ViewId, Editor_Enter_Layer::kMenu);
  // This point lies on the menu's base values button, so the view is built anew and reads the
  // saved copy.
  tap(480, 420);
  EXPECT_EQ(editor()->hp_field->getString(), "25.50");
  EXPECT_EQ(editor()->gold_field->getString(), "0.00");
}

TEST_F(EditorTest, UnsavedBaseValuesAreGoneAfterGoingBack) {
  open(Editor_Enter_Layer::kBaseValues);
  tap(kBaseFieldX, kHpY);
  // Typed but never saved: the text lives in this layer's field alone, so the reopened view shows
  // 10.00 again and no file appears.
  type("99");
  tap(kSaveX, kBackY);
  tap(480, 420);
  EXPECT_EQ(editor()->hp_field->getString(), "10.00");
  EXPECT_FALSE(std::filesystem::exists(writtenFile()));
}

TEST_F(EditorTest, ViewZeroShowsOnlyTheBackgroundAndClaimsTouches) {
  Editor_Enter_Layer* e = open(0);
  EXPECT_EQ(e->getChildrenCount(), 2u);  // the background and the parked marker
  tap(480, 320);
  // No button was hit, so no press is pending and the same layer stays.
  EXPECT_EQ(e->gamekey[0], -1);
  EXPECT_EQ(editor(), e);
}

TEST_F(EditorTest, APressCancelledBeforeTheReleaseIsNotCarriedOutByTheNextTap) {
  Editor_Enter_Layer* menu = open(Editor_Enter_Layer::kMenu);
  down(480, 420);  // the base values button
  // The cancel has to forget the pressed button and undo its dimming. Otherwise the release of the
  // next tap, though on empty ground, would open the base values.
  touch(engine::TouchPhase::Cancelled, 480, 420);
  tap(100, 100);  // on no button
  // One more frame, so that a code wrongly left waiting would show itself before the checks.
  frame();
  EXPECT_EQ(ViewId, Editor_Enter_Layer::kMenu);
  EXPECT_EQ(editor(), menu);
  EXPECT_EQ(menu->level_init_button->getOpacity(), 255);
}
