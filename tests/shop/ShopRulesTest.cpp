// The rules of the hub's currency views on their own: the dim fade, the
// countdown, the refill price, the player level's next reward, the booster
// offer, prices and purchases, and the gift carousel's paging.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "shop/ShopRules.h"
#include "state/MyGameData.h"

namespace {

// Steps its own copy of the fade until `done` holds and returns how many steps that took. `done`
// is a plain function pointer, so the lambdas passed here cannot capture anything.
int framesUntil(shop::DimFade fade, bool (*done)(const shop::DimFade&)) {
  int frames = 0;
  // The bound of 1000 makes a fade that never finishes fail the caller's comparison instead of
  // hanging the test.
  while (!done(fade) && frames < 1000) {
    shop::stepDimFade(fade);
    ++frames;
  }
  return frames;
}

}  // namespace

TEST(DimFade, FadesInOver37FramesAndOutOver24AndBothStepsRunInOneFrame) {
  // Alpha rises by 5 a frame: 185 / 5 = 37, and the flag must drop in the very step that reaches
  // 185, not one frame later.
  EXPECT_EQ(framesUntil({0, true, false}, [](const shop::DimFade& f) { return !f.fadingIn; }), 37);
  // Alpha falls by 8 a frame: 23 steps take off 184 and leave 1, so a 24th step is needed to
  // finish.
  EXPECT_EQ(framesUntil({185, false, true}, [](const shop::DimFade& f) { return !f.fadingOut; }),
            24);
  // With both flags set neither direction cancels the other: 100 + 5 - 8 = 97.
  shop::DimFade both{100, true, true};
  shop::stepDimFade(both);
  EXPECT_EQ(both.alpha, 97);
  shop::DimFade end{184, true, true};
  shop::stepDimFade(end);  // capped at 185 first, then lowered
  EXPECT_EQ(end.alpha, 177);
  EXPECT_FALSE(end.fadingIn);
}

TEST(Countdown, MinutesAndSecondsAlwaysShowTwoDigits) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Fractions of a second are dropped, not rounded: 65.9 counts as 65 and gives 1 minute 5, and
  // 1199.99 stays at 19 : 59 instead of jumping to 20 : 00.
  for (const Case& c : {Case{65.9f, "01 : 05"}, Case{600, "10 : 00"}, Case{0.5f, "00 : 00"},
                        Case{1199.99f, "19 : 59"}, Case{307, "05 : 07"}, Case{1200, "20 : 00"}}) {
    EXPECT_EQ(shop::countdownText(c.seconds), c.text) << c.seconds;
  }
}

TEST(Balances, PrintAsPlainDecimals) {
  EXPECT_EQ(shop::plainDecimal(0), "0");
  EXPECT_EQ(shop::plainDecimal(1234567), "1234567");
  EXPECT_EQ(shop::plainDecimal(45.9f), "45");
}

// Values of a damaged save that no whole number holds read at the nearest
// end (NaN as 0) instead of through an undefined conversion.
TEST(DamagedSave, CountdownBalancesPriceAndNeedSaturate) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The seconds stop at INT_MAX, 2147483647, which is 35791394 minutes and 7 seconds. Infinity and
  // 3e9 both lie above it and so give the same text.
  EXPECT_EQ(shop::countdownText(inf), "35791394 : 07");
  EXPECT_EQ(shop::countdownText(3e9f), "35791394 : 07");
  EXPECT_EQ(shop::countdownText(nan), "00 : 00");
  // Balances saturate at the ends of the 64-bit range, while the countdown, the price and the
  // experience stop at the int range.
  EXPECT_EQ(shop::plainDecimal(1e30f), "9223372036854775807");
  EXPECT_EQ(shop::plainDecimal(-inf), "-9223372036854775808");
  EXPECT_EQ(shop::refillPrice(-1e12f, 7), INT_MAX);
  EXPECT_EQ(shop::refillPrice(nan, 7), 0);
  EXPECT_EQ(shop::experienceNeeded(3e9f), INT_MAX);
}

TEST(Refill, TenDiamondsAMissingLifeAndBoughtOnlyWhenAffordableAndNeeded) {
  struct Case {
    float lives;
    int maxLives;
    float diamonds;
    int price;
    bool allowed;
  };
  // The price is ten times the missing part of a life, so 6.5 of 7 costs 5. Lives above the
  // maximum cost 0 rather than a negative price, and a price of 0 is refused however many diamonds
  // there are. A balance equal to the price is enough.
  for (const Case& c :
       {Case{5, 7, 15, 20, false}, Case{5, 7, 20, 20, true}, Case{7, 7, 100, 0, false},
        Case{9, 7, 100, 0, false}, Case{0, 10, 100, 100, true}, Case{6.5f, 7, 5, 5, true}}) {
    const int price = shop::refillPrice(c.lives, c.maxLives);
    EXPECT_EQ(price, c.price) << c.lives;
    EXPECT_EQ(shop::refillAllowed(price, c.diamonds), c.allowed) << c.lives << " " << c.diamonds;
  }
}

TEST(PlayerLevel, NextRewardLevelAndItsPicturesUpToLevel29) {
  struct Case {
    float level;
    int next;
    const char* picture;
  };
  // The next reward lies strictly above the current level: level 2 looks on to 6, and level 13,
  // itself a reward level, looks on to 14.
  for (const Case& c :
       {Case{1, 2, "playtool1.png"}, Case{2, 6, "lvlitem0.png"}, Case{12, 13, "daibidaoju.png"},
        Case{13, 14, "playtool3.png"}, Case{29, 30, "skinitem4.png"}}) {
    EXPECT_EQ(shop::nextRewardLevel(c.level), c.next) << c.level;
    // Must be an ASSERT: the next line dereferences the pointer, which is null once no reward is
    // left.
    ASSERT_NE(shop::nextReward(c.level), nullptr);
    EXPECT_STREQ(shop::nextReward(c.level)->picture, c.picture) << c.level;
  }
  // Level 30 holds the last reward, so from there on callers get -1 and a null pointer and have to
  // check for them.
  for (float level : {30.f, 31.f, 99.f}) {
    EXPECT_EQ(shop::nextRewardLevel(level), -1);
    EXPECT_EQ(shop::nextReward(level), nullptr);
  }
  EXPECT_EQ(shop::experienceNeeded(1), 300);
  EXPECT_EQ(shop::experienceNeeded(5), 780);
}

TEST(BoosterOffer, FourSwapsThenTheThreeOfferedInAscendingPrice) {
  // a first, then b: swaps 0-3, 1-1, 2-3, 0-2 give {0, 1, 3, 2}; the passes
  // then put the detonator (2000) before the dynamite (8000).
  std::vector<long> draws = {0, 3, 1, 1, 2, 3, 0, 2};
  std::size_t next = 0;
  int offer[4] = {0, 1, 2, 3};
  shop::shuffleBoosterOffer(offer, [&] { return draws[next++]; });
  // Two draws for each of the four swaps; a different count would shift every later pair of draws.
  EXPECT_EQ(next, 8u);
  // Only the first three entries are sorted. Hammer, kind 2, stays fourth although its 4000 is
  // less than the 8000 of the dynamite before it.
  EXPECT_EQ(std::vector<int>(offer, offer + 4), (std::vector<int>{0, 3, 1, 2}));
}

TEST(BoosterOffer, AShuffledOrderSortsToBombsDetonatorHammer) {
  int offer[4] = {3, 0, 2, 1};
  shop::shuffleBoosterOffer(offer, [] { return 0L; });  // four swaps of entry 0 with itself
  EXPECT_EQ(std::vector<int>(offer, offer + 4), (std::vector<int>{0, 3, 2, 1}));
}

class Purchases : public ::testing::Test {
 protected:
  // The saved game is static state shared by all tests, so each one starts from a reset. The loops
  // below reset again for each case, before setting the diamonds, so that no purchase carries over
  // into the next case.
  void SetUp() override { MyGameData::reSetData(); }
  static float& other(int slot) { return MyGameData::MyDate_otherData[slot]; }
};

TEST_F(Purchases, EachKindWithEnoughAndTooFewDiamondsAndAtItsLimits) {
  using shop::BuyResult;
  struct Case {
    const char* name;
    int item;
    int quantity;
    float diamonds;
    float level;  // upgrade level or skin state before
    BuyResult result;
    float diamondsAfter;
    float levelAfter;  // upgrade level, skin state or tool count after
  };
  // A refusal leaves both the diamonds and the level as they were. Two gloves at 20 each take 45
  // down to 5, while three would cost 60 and none is sold. A skin's state is -1 while locked, 0
  // when for sale and 1 once bought.
  const Case cases[] = {
      {"two gloves", 0, 2, 45, 0, BuyResult::Bought, 5, 2},
      {"three gloves", 0, 3, 45, 0, BuyResult::NotEnoughDiamonds, 45, 0},
      {"no detonator chosen", 2, 0, 45, 0, BuyResult::NothingChosen, 45, 0},
      {"detonator short", 2, 1, 3, 0, BuyResult::NotEnoughDiamonds, 3, 0},
      {"max lives 3 to 4", 7, 1, 150, 3, BuyResult::Bought, 50, 4},
      {"max lives at its maximum", 7, 1, 150, 4, BuyResult::AtMaximum, 150, 4},
      {"bombs not unlocked", 8, 1, 5000, 0, BuyResult::NotUnlocked, 5000, 0},
      {"bombs first step", 8, 1, 500, 1, BuyResult::Bought, 0, 2},
      {"shake short", 9, 1, 199, 2, BuyResult::NotEnoughDiamonds, 199, 2},
      {"item drops third step", 14, 1, 300, 3, BuyResult::Bought, 0, 4},
      {"skin for sale", 10, 1, 250, 0, BuyResult::Bought, 50, 1},
      {"skin short", 11, 1, 199, 0, BuyResult::NotEnoughDiamonds, 199, 0},
      {"skin locked", 12, 1, 999, -1, BuyResult::SkinLocked, 999, -1},
  };
  for (const Case& c : cases) {
    MyGameData::reSetData();
    other(MyGameData::kSlotDiamonds) = c.diamonds;
    // Upgrades and skins keep their level or state in a slot of the other data. Tools have no such
    // slot and give a negative number; their count is in the pool array under the item's own
    // number.
    const int slot = shop::itemSavedSlot(c.item);
    if (slot >= 0) other(slot) = c.level;
    EXPECT_EQ(shop::buyItem(c.item, c.quantity), c.result) << c.name;
    EXPECT_EQ(other(MyGameData::kSlotDiamonds), c.diamondsAfter) << c.name;
    const float after =
        slot >= 0 ? other(slot) : static_cast<float>(MyGameData::MyDate_poolNumber[c.item]);
    EXPECT_EQ(after, c.levelAfter) << c.name;
  }
}

TEST_F(Purchases, ADamagedSavesLevelOrCountBeyondAnyWholeNumberNeitherWrapsNorUnlocksAgain) {
  using shop::BuyResult;
  struct Case {
    const char* name;
    int item;
    float saved;  // upgrade level
    BuyResult result;
  };
  // A level too large for an int is the highest level, as the play scene
  // reads it; it must not wrap round to a level the shop calls not unlocked.
  for (const Case& c : {Case{"bombs 3e9", 8, 3e9f, BuyResult::AtMaximum},
                        Case{"item drops 1e30", 14, 1e30f, BuyResult::AtMaximum},
                        Case{"shake infinite", 9, INFINITY, BuyResult::AtMaximum},
                        Case{"life recovery -3e9", 6, -3e9f, BuyResult::NotUnlocked}}) {
    MyGameData::reSetData();
    other(MyGameData::kSlotDiamonds) = 5000;
    other(shop::itemSavedSlot(c.item)) = c.saved;
    EXPECT_EQ(shop::buyItem(c.item, 1), c.result) << c.name;
    // The level is checked before anything is paid, so a refusal costs nothing.
    EXPECT_EQ(other(MyGameData::kSlotDiamonds), 5000) << c.name;
  }

  // A tool count at the top of the int range stays there instead of wrapping
  // round to a negative count in the save.
  MyGameData::reSetData();
  other(MyGameData::kSlotDiamonds) = 100;
  MyGameData::MyDate_poolNumber[5] = INT_MAX - 1;
  EXPECT_EQ(shop::buyItem(5, 3), BuyResult::Bought);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[5], INT_MAX);
}

TEST_F(Purchases, DiamondsThatAreNotANumberBuyNothing) {
  // A damaged save: every comparison with NaN is false, so a "fewer than the
  // price" test would let each purchase through for free.
  struct Case {
    const char* name;
    int item;
    float level;  // upgrade level or skin state before
  };
  for (const Case& c : {Case{"gloves", 0, 0}, Case{"bombs upgrade", 8, 1}, Case{"skin", 10, 0}}) {
    MyGameData::reSetData();
    other(MyGameData::kSlotDiamonds) = std::nanf("");
    const int slot = shop::itemSavedSlot(c.item);
    if (slot >= 0) other(slot) = c.level;
    EXPECT_EQ(shop::buyItem(c.item, 1), shop::BuyResult::NotEnoughDiamonds) << c.name;
    const float after =
        slot >= 0 ? other(slot) : static_cast<float>(MyGameData::MyDate_poolNumber[c.item]);
    EXPECT_EQ(after, c.level) << c.name;
  }
  EXPECT_FALSE(shop::affords(std::nanf(""), 0));
  EXPECT_TRUE(shop::affords(5, 5));
  EXPECT_FALSE(shop::affords(4.9f, 5));
}

TEST_F(Purchases, UpgradePricesFollowTheLevelsColumns) {
  struct Case {
    int item;
    int level;
    int price;
  };
  // A price alone does not say that a step is for sale: item 7 at level 4 still reads 20, although
  // buyItem answers AtMaximum there.
  for (const Case& c : {Case{6, 0, 20}, Case{6, 1, 20}, Case{6, 2, 50}, Case{6, 3, 100},
                        Case{8, 2, 1000}, Case{9, 3, 500}, Case{14, 3, 300}, Case{7, 4, 20}}) {
    EXPECT_EQ(shop::upgradePrice(c.item, c.level), c.price) << c.item << " " << c.level;
  }
  // These slots are positions in the saved array, so changing one would make existing saves read
  // another value.
  EXPECT_EQ(shop::itemSavedSlot(10), 13);  // skin 1
  EXPECT_EQ(shop::itemSavedSlot(14), 52);
  EXPECT_EQ(shop::upgradeDescriptionValue(8, 0), 1);
  EXPECT_EQ(shop::upgradeDescriptionValue(6, 2), 5);
}

TEST(GiftCarousel, AReleaseWithin50UnitsIsATapBeyondItPages) {
  struct Case {
    float start, last, xScale;
    int code;
  };
  // Dragging left pages on, dragging right pages back. The distance is cut to a whole number
  // before the scale comes in: 50.9 at scale 1 counts as 50 and is a tap, while 101.5 at scale 2
  // counts as 101, more than 2 x 50, and pages.
  for (const Case& c :
       {Case{300, 300, 1, 0}, Case{300, 350, 1, 0}, Case{300, 250, 1, 0},
        Case{300, 249, 1, shop::kGiftNext}, Case{300, 351, 1, shop::kGiftPrevious},
        Case{300, 400, 2, 0}, Case{300, 401.5f, 2, shop::kGiftPrevious}, Case{300, 350.9f, 1, 0}}) {
    EXPECT_EQ(shop::giftReleaseCode(c.start, c.last, c.xScale), c.code)
        << c.start << " -> " << c.last << " at " << c.xScale;
  }
}

TEST(GiftCarousel, PagingWrapsAndTheAdCardComesBackFromBothEnds) {
  using shop::giftPageStep;
  // The current card stands at x 320 and its neighbours 640 apart, so card i is at 320 + (i -
  // index) * 640. After wrapping to card 0, card 2 is at 1600; after wrapping back to card 2, card
  // 0 is at -960.
  const shop::GiftPage wrapNext = giftPageStep(shop::kGiftNext, 2, false);
  EXPECT_EQ(wrapNext.index, 0);
  EXPECT_EQ(wrapNext.x[0], 320);
  EXPECT_EQ(wrapNext.x[2], 1600);
  const shop::GiftPage wrapBack = giftPageStep(shop::kGiftPrevious, 0, false);
  EXPECT_EQ(wrapBack.index, 2);
  EXPECT_EQ(wrapBack.x[0], -960);
  EXPECT_EQ(wrapBack.x[2], 320);

  // With the ad card present, index 3 follows the last pack and also precedes the first, so both
  // steps end on it.
  const shop::GiftPage fromLastPack = giftPageStep(shop::kGiftNext, 2, true);
  const shop::GiftPage fromFirstPack = giftPageStep(shop::kGiftPrevious, 0, true);
  EXPECT_EQ(fromLastPack.index, 3);
  EXPECT_EQ(fromFirstPack.index, 3);
  EXPECT_EQ(fromLastPack.x[3], 320);
  EXPECT_EQ(fromFirstPack.x[3], 320);
  EXPECT_EQ(fromLastPack.x[0], 2240);  // the packs stand in different orders
  EXPECT_EQ(fromFirstPack.x[0], 960);
}
