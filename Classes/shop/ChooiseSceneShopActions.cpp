// What a tap in the open shop does, one frame after it: switch tab, open the
// item dialog, the max-level notice, free diamonds by video, put a skin into
// use, and the close with everything that leaves with it.

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

namespace {
constexpr int kIdle = -1;
constexpr int kFreeDiamonds = 35;
constexpr int kClose = 700;
constexpr int kClosing = 793;
constexpr int kSkinInUseSlot = 17;
constexpr int kSkinStateSlot = 12;
constexpr int kSkinsTab = 3;
// Maps a place on the tools page to the tool index in MyDate_poolNumber: the first label shows the
// count of tool 2, the second that of tool 1.
constexpr int kToolScreenOrder[6] = {2, 1, 4, 0, 3, 5};
}  // namespace

void ChooiseScene::shopUpdate(float dt) {
  using namespace shop::kit;
  // The counts are rewritten each frame while the tools tab is open, so a purchase shows without
  // rebuilding the page. Null entries are skipped because removeShopPanel clears them.
  if (shopTabId == 0) {
    for (int j = 0; j < 6; ++j) {
      if (toolCountLabels[j] == nullptr) continue;
      toolCountLabels[j]->setString(
          std::to_string(MyGameData::MyDate_poolNumber[kToolScreenOrder[j]]));
    }
  }
  // The code is read once, and the tap branches below put gamekey[1] back to idle so that one tap
  // acts once. Without that reset the same branch would run again next frame.
  const int code = gamekey[1];
  if (code >= 0 && code <= 5) {
    play(kTapSound);
    threeinit(code);
    gamekey[1] = kIdle;
  } else if (code >= 10 && code <= 13) {
    play(kTapSound);
    switchShopTab(code - 10, false);
    gamekey[1] = kIdle;
  } else if (code >= 20 && code <= 24) {
    const int k = code - 20;
    const int item = shop::upgradeItemOfSlot(k);
    play(kTapSound);
    if (shop::upgradeLevel(item) >= shop::kUpgradeMaxLevel) {
      // The notice takes the slot k, not the item id: the two differ, as slot 4 holds item 14.
      addTitleMaxLevel(k);
    } else {
      threeinit(item);
    }
    gamekey[1] = kIdle;
  } else if (code == kFreeDiamonds) {
    gamekey[1] = kIdle;
    GameInfo::runJellyAction(shopSlotIcons[5], 1.2f);
    if (GameInfo::getIsChina()) {
      GameInfo::showUMi_flash(this);
    } else {
      GameInfo::showHeyzapAdd(1, this);
    }
  } else if (code >= 40 && code <= 44) {
    const int k = code - 40;
    play(kTapSound);
    float* other = MyGameData::MyDate_otherData;
    // Skin 0 needs no purchase; the others must have state 1 in slot 12 + k. Code 42 gives k = 2
    // and slot 14, and if that skin is not owned, the dialog opens for item 11.
    if (k == 0 || other[kSkinStateSlot + k] == 1) {
      other[kSkinInUseSlot] = static_cast<float>(k);
      switchShopTab(kSkinsTab, true);
    } else {
      threeinit(9 + k);
    }
    MyGameData::writeMyGameDataFile();
    gamekey[1] = kIdle;
  } else if (code == kClose) {
    closeShop();
  } else if (code == kClosing) {
    // Input stays held until the page and the carousel are gone.
    shopCloseWait += dt;
  } else {
    giftCarouselCode();
  }
}

// The faces lie in pairs, the selected look at 2t and the unselected one at 2t + 1, so exactly one
// of each pair is shown.
void ChooiseScene::showShopTab(int tab) {
  for (int t = 0; t < 4; ++t) {
    if (shopTabFaces[2 * t] != nullptr) shopTabFaces[2 * t]->setVisible(t == tab);
    if (shopTabFaces[2 * t + 1] != nullptr) shopTabFaces[2 * t + 1]->setVisible(t != tab);
  }
}

void ChooiseScene::switchShopTab(int tab, bool restartDim) {
  if (shopPanel != nullptr) shopPanel->removeFromParent();
  shopPanel = nullptr;
  showShopTab(tab);
  if (restartDim) restartSecDimFadeIn();
  shopTabId = tab;
  initShop(tab, 580);
}

// Needs a live shopPanel. It leaves gamekey[1] at kClosing instead of idle, so later frames match
// no tap branch until the slide ends and removeShopPanel resets the keys.
void ChooiseScene::closeShop() {
  using namespace shop::kit;
  play(kSlideSound);
  play(kTapSound);
  shopClosing = true;
  secDimFadeOut = true;
  shopPanel->runAction(slideOut(60, true, [this] { removeShopPanel(); }));
  for (engine::Sprite* face : shopTabFaces) {
    // The tab faces fade in 0.05 s, well inside the panel's 0.5 s exit, and are removed together
    // with it.
    if (face != nullptr) face->runAction(engine::FadeOut::create(0.05f));
  }
  giftCardsLeave(false);
  gamekey[1] = kClosing;
}

void ChooiseScene::removeShopPanel() {
  if (shopPanel != nullptr) shopPanel->removeFromParent();
  shopPanel = nullptr;
  for (engine::Sprite*& face : shopTabFaces) {
    if (face != nullptr) face->removeFromParent();
    face = nullptr;
  }
  // Just the pointers are cleared here. The null labels are what keep shopUpdate from touching
  // them if it runs again.
  for (int i = 0; i < 6; ++i) {
    shopSlots[i] = shopSlotIcons[i] = nullptr;
    toolCountLabels[i] = nullptr;
  }
  skinUseClip = nullptr;
  shopCloseButton = nullptr;
  shopClosing = false;
  shopCloseWait = 0;
  secViewId = -1;
  resetGameKeys();
}
