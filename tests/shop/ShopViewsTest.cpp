// The shop in a running hub: its opening and tabs, the slots of the page
// shown, the close that holds input until the page is gone, skins, the item
// dialog's refresh and save, and the gift carousel under it.

#include "ShopFixture.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace {
constexpr int kDiamonds = MyGameData::kSlotDiamonds;
constexpr int kShopButton = 1000;
constexpr int kDiamondsTile = 253;
constexpr int kClose = 700;

std::vector<int> slotCodes(ChooiseScene* hub) {
  std::vector<int> codes;
  for (const HubTouchBlock& block : hub->touchTable()) {
    for (const HubTouchRow& row : block.rows) {
      const bool slot = (row.code >= 0 && row.code <= 5) || (row.code >= 20 && row.code <= 24) ||
                        row.code == 35 || (row.code >= 40 && row.code <= 44);
      if (slot) codes.push_back(row.code);
    }
  }
  return codes;
}
}  // namespace

class ShopViews : public ShopTest {
 protected:
  /// The map's shop button, and the 1.1 s the tab bar needs to arrive.
  ChooiseScene* openShop() {
    ChooiseScene* hub = openHub();
    tapCode(kShopButton);
    EXPECT_EQ(hub->secViewId, 2);
    wait(1.2f);
    return hub;
  }
};

TEST_F(ShopViews, TheShopButtonOpensToolsTheDiamondTileOpensDiamondsAndTheTabBarHoldsInput) {
  ChooiseScene* hub = openHub();
  tapCode(kShopButton);
  EXPECT_EQ(hub->shopTabId, 0);
  EXPECT_EQ(hub->gamekey[1], 288);
  wait(1.0f);
  EXPECT_EQ(hub->gamekey[1], 288);  // the selected tab is still fading in
  wait(0.2f);
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_EQ(slotCodes(hub), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  tapCode(kClose);
  wait(0.6f);

  tapCode(kDiamondsTile);
  EXPECT_EQ(hub->shopTabId, 2);
  wait(1.2f);
  EXPECT_EQ(slotCodes(hub), (std::vector<int>{35}));
  EXPECT_TRUE(hub->shopTabFaces[4]->isVisible());
  EXPECT_TRUE(hub->shopTabFaces[5]->isVisible());  // selected over normal at an opening
}

TEST_F(ShopViews, OnlyTheSlotsOfThePageShownAreTested) {
  ChooiseScene* hub = openShop();
  tapCode(11);  // upgrades
  EXPECT_EQ(slotCodes(hub), (std::vector<int>{20, 21, 22, 23, 24}));
  EXPECT_EQ(hub->shopSlots[5], nullptr);  // no pointer into the tools page
  tapCode(12);
  EXPECT_EQ(slotCodes(hub), (std::vector<int>{35}));
  tapCode(13);
  EXPECT_EQ(slotCodes(hub), (std::vector<int>{40, 41, 42, 43, 44}));
  EXPECT_FALSE(hub->shopTabFaces[5]->isVisible() && hub->shopTabFaces[4]->isVisible());
}

TEST_F(ShopViews, TheCloseHoldsInputUntilThePageAndTheCardsAreGone) {
  ChooiseScene* hub = openShop();
  tapCode(kClose);
  EXPECT_EQ(hub->gamekey[1], 793);
  EXPECT_TRUE(slotCodes(hub).empty());
  wait(0.3f);
  EXPECT_EQ(hub->gamekey[1], 793);  // past the 0.25 s wait the cards are still leaving
  EXPECT_EQ(hub->secViewId, 2);
  wait(0.3f);
  EXPECT_EQ(hub->secViewId, -1);
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_EQ(hub->shopPanel, nullptr);
  for (engine::Sprite* card : hub->giftPackCards) EXPECT_EQ(card, nullptr);
  EXPECT_EQ(hub->giftPageMarker, nullptr);
  EXPECT_EQ(hub->shopTabId, 0);  // kept for the next opening
}

TEST_F(ShopViews, AnOwnedSkinGoesIntoUseAndASkinInUseOutOfRangeMarksNothing) {
  other(13) = 1;  // skin 1 owned
  ChooiseScene* hub = openShop();
  tapCode(13);
  tapCode(41, "shop");
  EXPECT_EQ(other(17), 1);
  EXPECT_EQ(hub->threeItemId, -1);
  EXPECT_EQ(hub->secDimAlpha, 5);  // the dim layer flashes clear and fades in again
  ASSERT_NE(hub->skinUseClip, nullptr);
  wait(0.3f);
  EXPECT_EQ(hub->skinUseClip->getClippingRegion().size.width, 110);

  other(17) = 7;
  tapCode(13);
  EXPECT_EQ(hub->skinUseClip, nullptr);
  frames(3);
  EXPECT_EQ(hub->secViewId, 2);

  other(17) = 3e9f;  // beyond any whole number, from a damaged save
  tapCode(13);
  EXPECT_EQ(hub->skinUseClip, nullptr);
}

TEST_F(ShopViews, ASkinNotOwnedOpensItsDialogWhoseBalanceFollowsTheDiamonds) {
  other(kDiamonds) = 150;
  ChooiseScene* hub = openShop();
  tapCode(13);
  tapCode(42, "shop");  // skin 2, locked in a new save
  ASSERT_EQ(hub->threeItemId, 11);
  EXPECT_EQ(hub->threeBalanceLabel->getString(), "150");
  other(kDiamonds) = 260;  // a reward arrives while the dialog is open
  frames(1);
  EXPECT_EQ(hub->threeBalanceLabel->getString(), "260");
  EXPECT_FALSE(hub->threeBuyOn->isVisible());  // still locked
  soundsPlayed();
  tapCode(102, "itemDialog");
  EXPECT_TRUE(played(soundsPlayed(), "touchfail"));
  EXPECT_EQ(other(kDiamonds), 260);
}

TEST_F(ShopViews, ABoughtToolIsSavedWhenTheDialogClosesOnTheNextFrame) {
  other(kDiamonds) = 45;
  ChooiseScene* hub = openShop();
  tapCode(0, "shop");
  ASSERT_EQ(hub->threeItemId, 0);
  EXPECT_TRUE(hub->threePlusOn->isVisible());
  tapCode(100, "itemDialog");
  EXPECT_EQ(hub->threeQuantity, 2);
  EXPECT_FALSE(hub->threePlusOn->isVisible());  // a third would cost 60
  soundsPlayed();
  tapCode(100, "itemDialog");
  EXPECT_TRUE(played(soundsPlayed(), "touchfail"));
  EXPECT_EQ(hub->threeQuantity, 2);
  tapCode(102, "itemDialog");
  EXPECT_EQ(hub->threeItemId, -1);
  EXPECT_EQ(other(kDiamonds), 5);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[0], 2);
  const std::vector<float> saved = savedOtherData();
  EXPECT_EQ(saved[kDiamonds], 5);
  EXPECT_EQ(saved[MyGameData::kOtherDataSize + 0], 2);
  EXPECT_EQ(hub->toolCountLabels[3]->getString(), "2");  // gloves, bottom row left
}

TEST_F(ShopViews, AnUpgradeAtItsMaximumShowsTheNoticeInsteadOfTheDialog) {
  other(9) = 4;
  ChooiseScene* hub = openShop();
  tapCode(11);
  tapCode(21, "shop");
  EXPECT_EQ(hub->threeItemId, -1);
  int notices = 0;
  for (engine::Node* child : hub->getChildren()) notices += child->getLocalZOrder() == 208;
  EXPECT_EQ(notices, 1);
}

TEST_F(ShopViews, AnUpgradeLevelBeyondAnyWholeNumberShowsTheMaximumNotice) {
  other(10) = 3e9f;  // bomb sparks, from a damaged save
  other(8) = -3e9f;  // life recovery: its page slot is built without wrapping round
  ChooiseScene* hub = openShop();
  tapCode(11);
  tapCode(22, "shop");
  EXPECT_EQ(hub->threeItemId, -1);
  int notices = 0;
  for (engine::Node* child : hub->getChildren()) notices += child->getLocalZOrder() == 208;
  EXPECT_EQ(notices, 1);
}

TEST_F(ShopViews, TheCarouselSnapsBackOnAShortDragAndPagesOnALongOne) {
  ChooiseScene* hub = openShop();
  engine::Vec2 card;
  ASSERT_TRUE(rowCentre(10002, &card));
  const float rest = hub->giftPackCards[0]->getPositionX();
  const auto dragBy = [&](float dx) {
    touch(engine::TouchPhase::Began, card);
    frames(1);
    for (int i = 1; i <= 4; ++i) {
      touch(engine::TouchPhase::Moved, {card.x + dx * static_cast<float>(i) / 4, card.y});
      frames(1);
    }
    touch(engine::TouchPhase::Ended, {card.x + dx, card.y});
    frames(1);
  };
  dragBy(50);  // exactly 50 units: a tap, the cards come back
  EXPECT_EQ(hub->gamekey[1], -1000);
  wait(0.2f);
  EXPECT_EQ(hub->giftPageIndex, 0);
  EXPECT_FLOAT_EQ(hub->giftPackCards[0]->getPositionX(), rest);
  EXPECT_EQ(hub->gamekey[1], -1);

  dragBy(-80);  // to the left: the next card
  wait(0.7f);
  EXPECT_EQ(hub->giftPageIndex, 1);
  EXPECT_FLOAT_EQ(hub->giftPackCards[1]->getPositionX(), 320);
  EXPECT_FLOAT_EQ(hub->giftPackCards[0]->getPositionX(), -320);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(ShopViews, TheOnlineSwitchesChooseTheAdCardAndItsTapAsksForTheVideo) {
  setOnline({{"candy_qv", 0}, {"candy_bb", 1}});
  platform::JavaBridge::setConstant(kActivity, "showHeyzapAdd", "(I)V", false);
  ChooiseScene* hub = openShop();
  EXPECT_EQ(hub->adCardKind, 200);
  EXPECT_EQ(hub->giftPageIndex, 3);  // the ad card opens in front
  ASSERT_NE(hub->adGiftCard, nullptr);
  EXPECT_FLOAT_EQ(hub->giftPageMarker->getPositionX(), 260);
  platform::JavaBridge::clearCalls();
  tapCode(10002);
  wait(0.2f);
  int asked = 0;
  for (const platform::JavaCall& call : platform::JavaBridge::calls())
    asked += call.method == "showHeyzapAdd";
  EXPECT_EQ(asked, 1);

  tapCode(10000);  // previous from the ad card: pack 2
  wait(0.6f);
  EXPECT_EQ(hub->giftPageIndex, 2);
  tapCode(kClose);
  wait(0.6f);
  EXPECT_EQ(hub->adGiftCard, nullptr);
  EXPECT_EQ(hub->giftPageDots[3], nullptr);
}

TEST_F(ShopViews, WhileTheGateHintStartsNoTapReachesTheShopUnderAnOpenItemDialog) {
  // Chapter 0 done and chapter 1 still locked: the hub's gate hint comes up
  // 2 s after the hub opened, over whatever stands there.
  for (int level = 0; level < 20; ++level) MyGameData::MyDate_levelLock[level] = 1;
  MyGameData::MyDate_levelLock[20] = 0;
  other(kDiamonds) = 100;
  ChooiseScene* hub = openShop();
  engine::Vec2 pickaxe;
  ASSERT_TRUE(rowCentre(1, &pickaxe, "shop"));
  tapCode(0, "shop");
  ASSERT_EQ(hub->threeItemId, 0);
  for (int i = 0; i < 120 && hub->guideLayerId == -1; ++i) frames(1);
  ASSERT_EQ(MyGameData::MyDate_guide[21], 1);
  EXPECT_FALSE(hasRow(1));
  EXPECT_FALSE(hasRow(kClose));
  touch(engine::TouchPhase::Began, pickaxe);
  frames(1);
  touch(engine::TouchPhase::Ended, pickaxe);
  frames(2);
  EXPECT_EQ(hub->threeItemId, 0);  // the gloves' dialog stays the only one
  EXPECT_EQ(hub->secViewId, 2);
  EXPECT_EQ(hub->gamekey[1], -1);
}
