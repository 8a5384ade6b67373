// The hub's bottom notices for shop outcomes: a dark strip rises from below
// the bottom edge, holds for 2 s and drops away. Purely visual: no sound, no
// lock, no saved value.

#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "state/LocalText.h"

namespace {
constexpr int kNoticeZ = 208;
constexpr float kHold = 2;
constexpr int kPurchasedText = 11;
constexpr int kMaxLevelFirstText = 12;
constexpr int kMaxLevelTexts = 5;
constexpr int kNotEnoughForMoreText = 113;
constexpr int kItemLockedText = 115;
constexpr int kSkinLockedText = 116;

void showNotice(engine::Node* hub, int entry) {
  shop::kit::addNotice(hub, LocalText::my_Text[entry], true, kHold, kNoticeZ);
}
}  // namespace

void ChooiseScene::addBuyResule(int /*item*/) { showNotice(this, kPurchasedText); }

void ChooiseScene::addTitleMaxLevel(int k) {
  // Only the five upgrades have a max-level text.
  if (k < 0 || k >= kMaxLevelTexts) return;
  showNotice(this, kMaxLevelFirstText + k);
}

void ChooiseScene::addTitle1() { showNotice(this, kItemLockedText); }

void ChooiseScene::addtitle2() { showNotice(this, kSkinLockedText); }

void ChooiseScene::addNotEnoughForMore() { showNotice(this, kNotEnoughForMoreText); }
