// The tool buy popup: quantity and price against the diamonds, a purchase,
// the close that saves.

#include <cmath>

#include "ToolsFixture.h"
#include "engine/render/Label.h"

namespace {

// Button codes as the popup reads them from gamekey[1]. kClose has a second source besides the
// finger: a purchase leaves it there itself, and the next frame then closes the popup.
constexpr int kPlus = 100, kMinus = 101, kBuy = 102, kClose = 103;

// Returns a reference into the global save data, so a test sets the balance and reads it back
// through the same call. The balance is a float, hence the FLOAT_EQ checks.
float& diamonds() { return MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds]; }

// Puts the code straight into gamekey[1], past the touch routing, and runs a single popup frame.
// What that frame does can be checked right after; a purchase needs one more frame to close.
void tap(PlayScene* scene, int code) {
  scene->gamekey[1] = code;
  scene->threeUpdate(1.f / 60.f);
}

}  // namespace

TEST_F(ToolsTest, PopupWithTooFewDiamondsForOneUnitBuysNothing) {
  PlayScene* scene = newScene();
  diamonds() = 29.f;  // the cube costs 30
  scene->threeinit(Tool::kMysticCube);
  scene->threeUpdate(kFrame);
  EXPECT_EQ(scene->threeBuyCount, 1);
  EXPECT_TRUE(scene->threeAddButtonOff->isVisible());
  EXPECT_FALSE(scene->threeAddButton->isVisible());
  EXPECT_TRUE(scene->threeShortLabel->isVisible());
  EXPECT_TRUE(scene->threeBuyButtonOff->isVisible());
  EXPECT_EQ(scene->threeDiamondLabel->getString(), "29");

  // A second unit would bring the price to 60 against 29 diamonds, so the count stays at 1 and the
  // refusal is heard as one touchfail.
  tap(scene, kPlus);
  EXPECT_EQ(scene->threeBuyCount, 1);
  EXPECT_EQ(timesPlayed("touchfail"), 1);
  tap(scene, kBuy);
  EXPECT_EQ(scene->threeViewId, Tool::kMysticCube);  // stays open
  EXPECT_FLOAT_EQ(diamonds(), 29.f);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kMysticCube], 0);
}

TEST_F(ToolsTest, ExactDiamondsBuyAsManyUnitsAsTheyPayFor) {
  PlayScene* scene = newScene();
  diamonds() = 60.f;
  MyGameData::MyDate_poolNumber[Tool::kMysticCube] = 1;
  scene->temporaryPoolNumber[Tool::kMysticCube] = 4;  // not the popup's business
  scene->threeinit(Tool::kMysticCube);
  // Two units cost 2 x 30 = 60, exactly the balance, so the step is accepted. The plus button
  // turns grey in the same frame, before a third is tried.
  tap(scene, kPlus);
  EXPECT_EQ(scene->threeBuyCount, 2);
  EXPECT_TRUE(scene->threeAddButtonOff->isVisible());
  EXPECT_FALSE(scene->threeShortLabel->isVisible());
  EXPECT_EQ(scene->threePriceLabel->getString(), "60");
  tap(scene, kPlus);  // a third would cost 90
  EXPECT_EQ(scene->threeBuyCount, 2);

  tap(scene, kBuy);
  EXPECT_FLOAT_EQ(diamonds(), 0.f);
  // The saved count goes from 1 to 1 + 2 = 3. The 4 units of the level's stock stay out of the
  // sum.
  EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kMysticCube], 3);
  EXPECT_EQ(scene->threeBuyCount, 1);  // back to 1 for the frame before the close
  // Buying does not close the popup in its own frame. It hands the close code to the next
  // threeUpdate, so threeViewId still names the tool here.
  EXPECT_EQ(scene->gamekey[1], kClose);
  EXPECT_EQ(scene->threeViewId, Tool::kMysticCube);
  EXPECT_EQ(timesPlayed("buytool"), 1);

  scene->threeUpdate(kFrame);  // closes and saves
  EXPECT_EQ(scene->threeViewId, -1);
  EXPECT_EQ(scene->threePanel, nullptr);
  // Cleared in memory first, so the 3 below can come only from the file the close wrote.
  MyGameData::MyDate_poolNumber[Tool::kMysticCube] = 0;
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kMysticCube], 3);
  EXPECT_FLOAT_EQ(diamonds(), 0.f);
}

TEST_F(ToolsTest, QuantityZeroBuysNothingYetClosesAsAPurchase) {
  PlayScene* scene = newScene();
  diamonds() = 100.f;
  scene->threeinit(Tool::kDetonator);
  tap(scene, kMinus);
  EXPECT_EQ(scene->threeBuyCount, 0);
  EXPECT_TRUE(scene->threeSubButtonOff->isVisible());
  EXPECT_TRUE(scene->threeBuyButtonOff->isVisible());
  // The first minus took the count from 1 to 0 without a refusal; this one is refused, which
  // accounts for the single touchfail.
  tap(scene, kMinus);  // not below 0
  EXPECT_EQ(scene->threeBuyCount, 0);
  EXPECT_EQ(timesPlayed("touchfail"), 1);

  // Quantity 0 takes the purchase path: 0 x price leaves the 100 diamonds as they were and the
  // stock at 0, yet buytool plays and the close code is set. One unit that cannot be paid for
  // keeps the popup open instead.
  tap(scene, kBuy);
  EXPECT_FLOAT_EQ(diamonds(), 100.f);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[Tool::kDetonator], 0);
  EXPECT_EQ(timesPlayed("buytool"), 1);
  EXPECT_EQ(scene->gamekey[1], kClose);
}

TEST_F(ToolsTest, ClosingWithoutBuyingSavesAndPlayResumesWhileItFades) {
  PlayScene* scene = newScene();
  scene->threeinit(Tool::kGloves);
  engine::Sprite* panel = scene->threePanel;
  // The close takes the panel off the scene once its fade ends. This reference keeps the pointer
  // valid for the getParent check after that, and the release at the end balances it.
  panel->retain();
  // With the old file gone, finding one after the tap proves that this close saved.
  std::filesystem::remove(saveFile());
  tap(scene, kClose);
  EXPECT_EQ(scene->threeViewId, -1);
  EXPECT_EQ(scene->gamekey[0], -1);
  EXPECT_EQ(scene->gamekey[1], -1);
  EXPECT_TRUE(std::filesystem::exists(saveFile()));
  EXPECT_EQ(panel->getParent(), scene);  // still fading
  stepActions(0.3f);
  EXPECT_EQ(panel->getParent(), nullptr);
  panel->release();
}

TEST_F(ToolsTest, ABalanceBeyondAnyWholeNumberShowsAsAPlainDecimal) {
  // A damaged save's diamonds print as the hub's top bar prints them, not
  // through an undefined conversion that shows a negative balance.
  const struct {
    // A float near 1e12 moves in steps of 65536, so 1e12f really holds 999999995904, and those are
    // the digits shown. A NaN has no digits and shows as 0.
    float diamonds;
    const char* shown;
  } cases[] = {{1e12f, "999999995904"}, {std::nanf(""), "0"}};
  for (const auto& c : cases) {
    PlayScene* scene = newScene();
    diamonds() = c.diamonds;
    scene->threeinit(Tool::kMysticCube);
    scene->threeUpdate(kFrame);
    EXPECT_EQ(scene->threeDiamondLabel->getString(), c.shown);
  }
}
