#pragma once
// The rules of the hub's currency views as plain data and small functions:
// the dim layer's fade, the life countdown and the refill price, the player
// level's rewards, the shop's prices and purchases, the boosters of the
// level-start dialog and the gift carousel's paging. The views in the
// ChooiseScene units draw what these decide.

#include <array>
#include <cstdint>
#include <string>

namespace shop {

// ---- Shared dim layer ------------------------------------------------------
struct DimFade {
  float alpha = 0;
  bool fadingIn = false;
  bool fadingOut = false;
};
constexpr float kDimMaxAlpha = 185;
/// One frame of the dim layer: +5 while fading in (to 185), then -8 while
/// fading out (to 0); both steps run when both flags are set.
void stepDimFade(DimFade& fade);

// ---- Top bar and lives -----------------------------------------------------
/// "MM : SS" of the seconds to the next life, each part at least two digits.
std::string countdownText(float secondsToNextLife);
/// A whole balance as a plain decimal ("12345").
std::string plainDecimal(float value);
/// 10 diamonds per missing life, never below 0.
int refillPrice(float lives, int maxLives);
/// The balance holds at least the price; a balance that is not a number (a
/// damaged save) holds no price, so it buys nothing.
bool affords(float balance, int price);
/// A refill is bought exactly when 0 < price <= diamonds.
bool refillAllowed(int price, float diamonds);
/// Experience needed for the next player level.
int experienceNeeded(float playerLevel);
/// The text of the share cooldown notice for t seconds left.
std::string shareCooldownText(int secondsLeft);

// ---- Player-level view -----------------------------------------------------
struct LevelReward {
  int level;            // reward level
  const char* picture;  // item picture
  const char* name;     // base of the language picture of its name
  bool isToolReward;    // reward text (tools) or unlock text
};
constexpr int kRewardLevels = 14;
extern const std::array<LevelReward, kRewardLevels> kLevelRewards;
/// The next reward level for a player level up to 29, or -1 above it.
int nextRewardLevel(float playerLevel);
/// The row shown for that player level, or null above 29.
const LevelReward* nextReward(float playerLevel);

// ---- Shop items and prices -------------------------------------------------
enum class ItemKind { Tool, Upgrade, Skin };
constexpr int kShopItems = 15;
constexpr int kToolPrices[6] = {20, 10, 5, 20, 10, 30};
constexpr int kSkinPrice = 200;
constexpr int kUpgradeMaxLevel = 4;
ItemKind itemKind(int item);
/// The saved slot of MyGameData::MyDate_otherData an upgrade or skin item
/// raises (-1 for tools).
int itemSavedSlot(int item);
/// Upgrade level of an upgrade item, from the saved game.
int upgradeLevel(int item);
/// The price column of an upgrade at level L: L - 1 for 1..3, 0 at 0 and 4.
int upgradeColumn(int level);
/// Price of the next step of an upgrade item at the level.
int upgradePrice(int item, int level);
/// The number put into the description of upgrade items 6..9.
int upgradeDescriptionValue(int item, int column);
/// The shop item of upgrade slot k (0..4) of the upgrades page: 6, 7, 8, 9, 14.
int upgradeItemOfSlot(int k);

enum class BuyResult {
  Bought,
  NotEnoughDiamonds,
  NothingChosen,  // tool quantity 0
  NotUnlocked,    // upgrade at level 0
  SkinLocked,     // skin state -1
  AtMaximum,      // upgrade at level 4
};
/// The item dialog's buy: spends diamonds and raises the item's saved value
/// when the purchase can be made. Nothing is saved here.
BuyResult buyItem(int item, int quantity);

// ---- Level-start boosters --------------------------------------------------
struct Booster {
  int price;            // coins
  const char* picture;  // slot picture
  int grantEntry;       // entry of ChooiseScene::temporaryPoolNumber_chooise
};
constexpr int kBoosterKinds = 4;
extern const std::array<Booster, kBoosterKinds> kBoosters;
/// Four swaps drawn from `draw` (a first, then b, each mod 4), then the
/// three offered kinds in ascending price.
template <typename Draw>
void shuffleBoosterOffer(int offer[kBoosterKinds], Draw draw) {
  for (int i = 0; i < 4; ++i) {
    const int a = static_cast<int>(draw() % 4);
    const int b = static_cast<int>(draw() % 4);
    const int kept = offer[a];
    offer[a] = offer[b];
    offer[b] = kept;
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 2; ++i) {
      if (kBoosters[offer[i]].price > kBoosters[offer[i + 1]].price) {
        const int kept = offer[i];
        offer[i] = offer[i + 1];
        offer[i + 1] = kept;
      }
    }
  }
}

// ---- Gift carousel ---------------------------------------------------------
constexpr int kGiftPrevious = 10000;
constexpr int kGiftNext = 10001;
constexpr int kGiftTouched = 10002;
constexpr int kGiftBusy = -1000;
struct GiftPage {
  int index;               // card in front after the step
  std::array<float, 4> x;  // target x (design units) of packs 0..2 and the ad card
};
/// The step of a paging code from the card in front; the ad card's x is 0
/// (unused) without an ad card.
GiftPage giftPageStep(int code, int index, bool withAdCard);
/// What a release does: 0 a tap on the front card, or the paging code.
int giftReleaseCode(float startX, float lastX, float xScale);

}  // namespace shop

/// The booster kinds offered in the level-start dialog's slots 0..2; entry 3
/// is the kind left out. Kept for the whole process, never saved.
extern int chooisePoolId[4];
