// The level-start dialog in a running hub: booster slots paid in coins and
// refunded on close, the start that takes a life and hands the boosters on,
// a start without a life, and the booster help popup.

#include "ShopFixture.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "shop/ShopRules.h"

namespace {
constexpr int kCoins = MyGameData::kSlotCoins;
constexpr int kLives = MyGameData::kSlotLives;
constexpr int kLevelIcon = 777;
constexpr int kStart = 888;
constexpr int kHelp = 3;
constexpr int kClose = 4;
}  // namespace

class LevelStart : public ShopTest {
 protected:
  /// The grid of chapter 0 with the dialog of level 1 open and slid in.
  ChooiseScene* openDialog() {
    SceneLevelId = 1;
    sceneId = 0;
    ChooiseScene* hub = openHub();
    tapCode(kLevelIcon);
    EXPECT_EQ(hub->secViewId, 5);
    wait(0.4f);
    return hub;
  }

  /// Chooses (or un-chooses) slot i: the tap and the nine frames of its mark.
  void toggleSlot(int slot) {
    tapCode(slot, "levelStart");
    frames(10);
  }

  static int priceOfSlot(int slot) { return shop::kBoosters[chooisePoolId[slot]].price; }
};

TEST_F(LevelStart, ABoosterIsPaidWhenItsMarkIsFullAndRefundedByTheCloseBeforeTheSave) {
  other(kCoins) = 10000;
  ChooiseScene* hub = openDialog();
  const int first = priceOfSlot(0);
  const int second = priceOfSlot(1);
  tapCode(0, "levelStart");
  EXPECT_EQ(other(kCoins), 10000);  // not yet: the mark is still uncovering
  frames(10);
  EXPECT_EQ(hub->chooisePoolSelected[0], 1);
  EXPECT_EQ(other(kCoins), 10000 - first);
  EXPECT_EQ(hub->poolCheckClips[0]->getClippingRegion().size.width, 86);
  toggleSlot(1);
  EXPECT_EQ(other(kCoins), 10000 - first - second);

  tapCode(kClose, "levelStart");
  EXPECT_EQ(other(kCoins), 10000);
  EXPECT_EQ(savedOtherData()[kCoins], 10000);  // the file holds what memory holds
  EXPECT_EQ(GameChooiseMode, -1);
  wait(0.6f);
  EXPECT_EQ(hub->secViewId, -1);
  EXPECT_EQ(hub->secDimLayer, nullptr);
  EXPECT_FALSE(hub->secDimFadeIn || hub->secDimFadeOut);
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(LevelStart, TooFewCoinsRefuseTheBoosterAndAnEqualAmountBuysIt) {
  ChooiseScene* hub = openDialog();
  const int price = priceOfSlot(0);
  other(kCoins) = static_cast<float>(price - 1);
  soundsPlayed();
  tapCode(0, "levelStart");
  EXPECT_TRUE(played(soundsPlayed(), "touchfail"));
  EXPECT_EQ(hub->chooisePoolSelected[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
  wait(0.5f);
  other(kCoins) = static_cast<float>(price);
  toggleSlot(0);
  EXPECT_EQ(hub->chooisePoolSelected[0], 1);
  EXPECT_EQ(other(kCoins), 0);
}

TEST_F(LevelStart, TheStartTakesALifeAndHandsEachChosenBoosterOnOnce) {
  other(kCoins) = 10000;
  other(kLives) = 3;
  ChooiseScene* hub = openDialog();
  toggleSlot(0);
  const int granted = shop::kBoosters[chooisePoolId[0]].grantEntry;
  const float coinsLeft = other(kCoins);
  tapCode(kStart, "levelStart");
  EXPECT_EQ(other(kLives), 2);
  EXPECT_EQ(MyGameData::MyDate_guide[22], 6);
  const std::vector<float> saved = savedOtherData();
  EXPECT_EQ(saved[kLives], 2);
  EXPECT_EQ(saved[kCoins], coinsLeft);
  for (int entry = 0; entry < 7; ++entry) {
    EXPECT_EQ(ChooiseScene::temporaryPoolNumber_chooise[entry], entry == granted ? 1 : 0) << entry;
  }
  wait(0.55f);
  EXPECT_EQ(hub->secViewId, -1);
  EXPECT_TRUE(hub->isStartGame);
}

TEST_F(LevelStart, AStartWithoutALifeIsRefusedAndLeavesInputFree) {
  other(kLives) = 1;
  ChooiseScene* hub = openDialog();
  other(kLives) = 0;  // the last life went while the dialog stood open
  soundsPlayed();
  tapCode(kStart, "levelStart");
  EXPECT_TRUE(played(soundsPlayed(), "touchfail"));
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_FALSE(hub->isStartGame);
  EXPECT_EQ(hub->secViewId, 5);
  EXPECT_TRUE(hasRow(kClose));
}

TEST_F(LevelStart, NoLifeOpensTheLivesViewInsteadOfTheDialog) {
  other(kLives) = 0;
  SceneLevelId = 1;
  ChooiseScene* hub = openHub();
  soundsPlayed();
  tapCode(kLevelIcon);
  EXPECT_EQ(hub->secViewId, 0);
  EXPECT_TRUE(played(soundsPlayed(), "touchfail"));
  EXPECT_TRUE(hasRow(1));  // the lives view takes taps at once
}

TEST_F(LevelStart, TheHelpPopupClosesOnATapOnlyOnceItHasFadedIn) {
  ChooiseScene* hub = openDialog();
  tapCode(kHelp, "levelStart");
  ASSERT_EQ(hub->helpViewId, 1);
  const std::vector<int> offer(chooisePoolId, chooisePoolId + 3);
  tapCode(1000);  // during the fade-in: held until the popup is fully shown
  EXPECT_EQ(hub->helpViewId, 1);
  wait(0.6f);
  EXPECT_EQ(hub->helpViewId, -1);
  EXPECT_EQ(hub->helpPanel, nullptr);
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_EQ(hub->secViewId, 5);  // the dialog stays under it
  EXPECT_EQ(std::vector<int>(chooisePoolId, chooisePoolId + 3), offer);
}

TEST_F(LevelStart, TheLeavingCarouselFreesOnlyTheDialogsOwnLock) {
  ChooiseScene* hub = openDialog();
  ASSERT_TRUE(hub->secGiftShown);
  tapCode(kClose, "levelStart");
  wait(0.46f);  // the dialog's close has freed input; the last card still leaves
  EXPECT_EQ(hub->secViewId, -1);
  EXPECT_EQ(hub->gamekey[1], -1);
  hub->gamekey[1] = 288;  // a lock taken after the close, as a shop opening takes one
  wait(0.1f);
  EXPECT_EQ(hub->gamekey[1], 288);
  for (engine::Sprite* card : hub->giftPackCards) EXPECT_EQ(card, nullptr);
}

TEST_F(LevelStart, ADialogOpenedWhileTheLastCardsLeaveKeepsItsOwnCarousel) {
  ChooiseScene* hub = openDialog();
  ASSERT_TRUE(hub->secGiftShown);
  std::vector<engine::Sprite*> leaving(std::begin(hub->giftPackCards),
                                       std::end(hub->giftPackCards));
  leaving.push_back(hub->giftArrowLeft);
  for (engine::Sprite* node : leaving) node->retain();
  tapCode(kClose, "levelStart");
  // The dialog frees input at 0.45 s; its cards are still leaving until 0.5 s.
  for (int i = 0; i < 60 && hub->secViewId != -1; ++i) frames(1);
  ASSERT_EQ(hub->secViewId, -1);
  engine::Vec2 level;
  ASSERT_TRUE(rowCentre(kLevelIcon, &level));
  touch(engine::TouchPhase::Began, level);
  frames(1);
  touch(engine::TouchPhase::Ended, level);
  frames(1);
  ASSERT_EQ(hub->secViewId, 5);
  ASSERT_NE(hub->giftPackCards[0], leaving[0]);

  wait(0.6f);
  for (engine::Sprite* card : hub->giftPackCards) {
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getParent(), hub);
  }
  ASSERT_NE(hub->giftArrowLeft, nullptr);
  EXPECT_EQ(hub->giftArrowLeft->getParent(), hub);
  EXPECT_TRUE(hasRow(10001));
  for (engine::Sprite* node : leaving) {
    EXPECT_EQ(node->getParent(), nullptr);  // the old carousel is gone for good
    node->release();
  }
}
