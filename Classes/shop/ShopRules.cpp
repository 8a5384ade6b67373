/*
 * Decides prices, purchases, rewards, fades and carousel steps for the hub's views without drawing
 * anything. Most functions compute from their arguments and the constant tables; upgradeLevel and
 * buyItem work on the saved arrays of MyGameData. An item id is first sorted into a kind, which
 * leads to its saved slot, its level and then its price, and buyItem follows that path before it
 * changes a balance. A purchase changes memory alone, so the caller has to write the save file.
 */
#include "shop/ShopRules.h"

#include <cmath>
#include <cstdio>

#include "state/MyGameData.h"
#include "state/RewardCredit.h"
#include "state/WholeNumber.h"

namespace shop {

namespace {
constexpr float kDimStepIn = 5;
constexpr float kDimStepOut = 8;
constexpr int kDiamondsPerLife = 10;

constexpr int kSkinStateFirstSlot = 12;
constexpr int kItemDropSlot = 52;
// Saved upgrade level of shop items 6..9 and 14.
constexpr int kUpgradeSlots[5] = {8, 9, 10, 11, kItemDropSlot};
// The slots, items and price rows share one row index, so a new upgrade needs an entry at the same
// place in all three, and the loop bounds of 5 must follow.
constexpr int kUpgradeItems[5] = {6, 7, 8, 9, 14};
constexpr int kUpgradePrices[5][3] = {
    {20, 50, 100}, {20, 50, 100}, {500, 1000, 2000}, {100, 200, 500}, {100, 200, 300}};
// Three values for each of items 6 to 9 in turn; item 14 has none.
constexpr int kUpgradeValues[12] = {5, 5, 5, 1, 2, 3, 1, 2, 3, 1, 2, 3};
constexpr int kSkinLocked = -1;
constexpr int kSkinOwned = 1;

int upgradeRow(int item) {
  for (int k = 0; k < 5; ++k) {
    if (kUpgradeItems[k] == item) return k;
  }
  return -1;
}

// Returns a reference, so a subtraction in buyItem changes the saved balance itself.
float& diamonds() { return MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds]; }
}  // namespace

// A full fade in takes 37 frames (185 / 5) and a full fade out 24. With both flags set a frame
// nets -3, so a view closed early still reaches 0.
void stepDimFade(DimFade& fade) {
  if (fade.fadingIn) {
    fade.alpha += kDimStepIn;
    if (fade.alpha >= kDimMaxAlpha) {
      fade.alpha = kDimMaxAlpha;
      fade.fadingIn = false;
    }
  }
  if (fade.fadingOut) {
    fade.alpha -= kDimStepOut;
    if (fade.alpha <= 0) {
      // A view closed before its layer was fully in: once clear, the layer
      // stays clear instead of fading back in over the hub.
      fade.alpha = 0;
      fade.fadingOut = false;
      fade.fadingIn = false;
    }
  }
}

// 125 seconds gives "02 : 05". Minutes are not folded into hours, so 3725 seconds gives "62 : 05".
std::string countdownText(float secondsToNextLife) {
  const int s = whole_number::toInt(secondsToNextLife);
  const int minutes = s / 60;
  const int seconds = s % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", minutes, seconds);
  return text;
}

std::string plainDecimal(float value) { return std::to_string(whole_number::toInt64(value)); }

int refillPrice(float lives, int maxLives) {
  const int price = whole_number::toInt((static_cast<float>(maxLives) - lives) * kDiamondsPerLife);
  // A life count above the maximum makes the product negative; it is cut to 0, which refillAllowed
  // turns down.
  return price > 0 ? price : 0;
}

bool affords(float balance, int price) { return balance >= static_cast<float>(price); }

bool refillAllowed(int price, float diamondsHeld) {
  return price > 0 && affords(diamondsHeld, price);
}

// Level 1 needs 300 and each further level 120 more, so level 3 needs 540.
int experienceNeeded(float playerLevel) {
  return whole_number::toInt((playerLevel - 1) * 120 + 300);
}

std::string shareCooldownText(int secondsLeft) {
  char text[96];
  // 3725 seconds splits into 1 hour, 2 minutes and 5 seconds.
  std::snprintf(text, sizeof text, "今日已分享,下次分享 %d时%d分%d秒后", secondsLeft / 3600,
                (secondsLeft % 3600) / 60, (secondsLeft % 3600) % 60);
  return text;
}

// Rows must stay in ascending level order: nextRewardLevel compares neighbours, and nextReward
// takes the first row above the player's level.
const std::array<LevelReward, kRewardLevels> kLevelRewards = {{
    {2, "playtool1.png", "toolstr1", true},
    {6, "lvlitem0.png", "lvlstr0", false},
    {8, "playtool2.png", "toolstr2", true},
    {10, "skinitem1.png", "skinitemstr1", false},
    {12, "lvlitem1.png", "lvlstr1", false},
    {13, "daibidaoju.png", "linkcount4", false},
    {14, "playtool3.png", "toolstr3", true},
    {16, "lvlitem2.png", "lvlstr2", false},
    {18, "playtool4.png", "toolstr4", true},
    {20, "skinitem2.png", "skinitemstr2", false},
    {22, "lvlitem3.png", "lvlstr3", false},
    {24, "playtool5.png", "toolstr5", true},
    {26, "skinitem3.png", "skinitemstr3", false},
    {30, "skinitem4.png", "skinitemstr4", false},
}};

int nextRewardLevel(float playerLevel) {
  if (whole_number::toInt(playerLevel) > 29) return -1;
  if (playerLevel < kLevelRewards[0].level) return kLevelRewards[0].level;
  // The pairs stop at the table's last entry: never read past it.
  for (int i = 0; i + 1 < kRewardLevels; ++i) {
    // Finds the gap the level falls in, lower end included: level 8 lies between 8 and 10 and
    // gives 10.
    if (playerLevel >= kLevelRewards[i].level && playerLevel < kLevelRewards[i + 1].level) {
      return kLevelRewards[i + 1].level;
    }
  }
  return -1;
}

const LevelReward* nextReward(float playerLevel) {
  if (whole_number::toInt(playerLevel) > 29) return nullptr;
  for (const LevelReward& reward : kLevelRewards) {
    // Strictly greater, so a reward already reached is passed over: level 29 gets the row for 30.
    if (static_cast<float>(reward.level) > playerLevel) return &reward;
  }
  return nullptr;
}

// Every id outside the tool and skin ranges counts as an upgrade, even an unknown one; upgradeRow
// then answers -1 for it.
ItemKind itemKind(int item) {
  if (item >= 0 && item <= 5) return ItemKind::Tool;
  if (item >= 10 && item <= 13) return ItemKind::Skin;
  return ItemKind::Upgrade;
}

int itemSavedSlot(int item) {
  switch (itemKind(item)) {
    case ItemKind::Tool:
      return -1;
    case ItemKind::Skin:
      // Skin items 10 to 13 map to slots 13 to 16, the same slots the shop reads as 12 + k.
      return kSkinStateFirstSlot + (item - 9);
    case ItemKind::Upgrade:
      break;
  }
  const int row = upgradeRow(item);
  return row < 0 ? -1 : kUpgradeSlots[row];
}

int upgradeLevel(int item) {
  const int slot = itemSavedSlot(item);
  // A saved level beyond any int is the highest level, as the play scene reads it.
  return slot < 0 ? 0 : whole_number::toInt(MyGameData::MyDate_otherData[slot]);
}

// Levels outside 1 to 3 fall back to column 0, which keeps the index inside the price row but is
// no real price for them.
int upgradeColumn(int level) { return (level >= 1 && level <= 3) ? level - 1 : 0; }

int upgradePrice(int item, int level) {
  const int row = upgradeRow(item);
  // Item 8 at level 2 uses row 2 and column 1, so the step costs 1000.
  return row < 0 ? 0 : kUpgradePrices[row][upgradeColumn(level)];
}

int upgradeDescriptionValue(int item, int column) {
  // Item 7 with column 2 gives index 5 and the value 3. Item 14 lands beyond the table and gives
  // 0.
  const int index = (item - 6) * 3 + column;
  return (index >= 0 && index < 12) ? kUpgradeValues[index] : 0;
}

int upgradeItemOfSlot(int k) { return (k >= 0 && k < 5) ? kUpgradeItems[k] : -1; }

// Every check comes before the first write, so a refused purchase leaves balance and item as they
// were.
BuyResult buyItem(int item, int quantity) {
  switch (itemKind(item)) {
    case ItemKind::Tool: {
      if (quantity <= 0) return BuyResult::NothingChosen;
      // Three of tool 0 cost 60. The item is a valid index here because the Tool kind covers just
      // 0 to 5.
      const int cost = quantity * kToolPrices[item];
      if (!affords(diamonds(), cost)) return BuyResult::NotEnoughDiamonds;
      diamonds() -= static_cast<float>(cost);
      // A count at the top of the int range stays there rather than wrap negative.
      RewardCredit::addToCount(MyGameData::MyDate_poolNumber[item], quantity);
      return BuyResult::Bought;
    }
    case ItemKind::Upgrade: {
      const int level = upgradeLevel(item);
      // Both level checks must precede the price, since upgradePrice also returns an amount at
      // levels 0 and 4. An unknown item reads as level 0 and leaves here too, so the slot used
      // below is never -1.
      if (level >= kUpgradeMaxLevel) return BuyResult::AtMaximum;
      if (level <= 0) return BuyResult::NotUnlocked;
      const int price = upgradePrice(item, level);
      if (!affords(diamonds(), price)) return BuyResult::NotEnoughDiamonds;
      diamonds() -= static_cast<float>(price);
      MyGameData::MyDate_otherData[itemSavedSlot(item)] += 1;
      return BuyResult::Bought;
    }
    case ItemKind::Skin: {
      float& state = MyGameData::MyDate_otherData[itemSavedSlot(item)];
      if (state == kSkinLocked) return BuyResult::SkinLocked;
      if (!affords(diamonds(), kSkinPrice)) return BuyResult::NotEnoughDiamonds;
      diamonds() -= kSkinPrice;
      // This is the value shopUpdate looks for before it puts a skin into use.
      state = kSkinOwned;
      return BuyResult::Bought;
    }
  }
  return BuyResult::NotEnoughDiamonds;
}

// A kind is its index in this table. Prices are not in ascending order here, so
// shuffleBoosterOffer sorts the offered three itself.
const std::array<Booster, kBoosterKinds> kBoosters = {{
    {1000, "buytool8.png", 6},
    {8000, "buytool11.png", 3},
    {4000, "buytool12.png", 4},
    {2000, "playtool2.png", 2},
}};

// Cards stand 640 units apart and 320 is the middle: with card 1 in front, packs 0 to 2 go to
// -320, 320 and 960. Paging wraps round at both ends.
GiftPage giftPageStep(int code, int index, bool withAdCard) {
  struct Row {
    int code;
    int from;
    GiftPage to;
  };
  static const Row kWithoutAd[] = {
      {kGiftNext, 0, {1, {-320, 320, 960, 0}}},     {kGiftNext, 1, {2, {-960, -320, 320, 0}}},
      {kGiftNext, 2, {0, {320, 960, 1600, 0}}},     {kGiftPrevious, 1, {0, {320, 960, 1600, 0}}},
      {kGiftPrevious, 2, {1, {-320, 320, 960, 0}}}, {kGiftPrevious, 0, {2, {-960, -320, 320, 0}}},
  };
  // The ad card is index 3. Coming from pack 2 or from pack 0 uses different targets, so that the
  // pack just left ends next to it at 960.
  static const Row kWithAd[] = {
      {kGiftNext, 0, {1, {-320, 320, 960, -960}}},
      {kGiftNext, 1, {2, {-960, -320, 320, -1600}}},
      {kGiftNext, 2, {3, {2240, 1600, 960, 320}}},
      {kGiftNext, 3, {0, {320, 960, 1600, -320}}},
      {kGiftPrevious, 0, {3, {960, 1600, 2240, 320}}},
      {kGiftPrevious, 1, {0, {320, 960, 1600, -320}}},
      {kGiftPrevious, 2, {1, {-320, 320, 960, -960}}},
      {kGiftPrevious, 3, {2, {-960, -320, 320, -1600}}},
  };
  if (withAdCard) {
    for (const Row& row : kWithAd) {
      if (row.code == code && row.from == index) return row.to;
    }
  } else {
    for (const Row& row : kWithoutAd) {
      if (row.code == code && row.from == index) return row.to;
    }
  }
  return {index, {320, 960, 1600, 0}};
}

int giftReleaseCode(float startX, float lastX, float xScale) {
  const int dx = static_cast<int>(lastX - startX);
  const float t = 50 * xScale;
  // A move of up to 50 design units either way is still a tap. At scale 1, a drag from 100 to 40
  // is -60 and pages to the next card, while 100 to 140 stays a tap.
  if (static_cast<float>(-dx) <= t && static_cast<float>(dx) <= t) return 0;
  return dx < 0 ? kGiftNext : kGiftPrevious;
}

}  // namespace shop
