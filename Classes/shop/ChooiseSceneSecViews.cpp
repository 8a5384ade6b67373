// The hub's secondary views share one frame: which view is open, the dim
// layer under it with its per-frame fade, the hand-over of each frame to the
// open view, and the touch-down rows of the open view.

#include <algorithm>

#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"

namespace {
constexpr int kLivesView = 0;
constexpr int kLevelView = 1;
constexpr int kShop = 2;
// Has no case in chooise_secInit, which just stores the id for it; secUpdate and secViewTouchBlock
// do serve this view.
constexpr int kLevelStart = 5;
constexpr int kSkinsTab = 3;
constexpr float kSkinMarkWidth = 110;
}  // namespace

// Resets state without removing any node; pointers are simply dropped.
void ChooiseScene::resetShopViews() {
  livesViewClosing = levelViewClosing = shopClosing = false;
  helpFadeIn = helpFadeOut = false;
  helpAlpha = 0;
  boosterOfferPending = true;
  skinUseWidth = 0;
  // No skin has number -1, so the first skins page with a valid skin in use sees a change and
  // grows its mark from zero.
  skinUseShown = -1;
  shopCloseWait = 0;
  adGiftCard = nullptr;
  for (engine::Sprite*& card : giftPackCards) card = nullptr;
}

// Stores the id before building, so secUpdate and secViewTouchBlock serve the new view from then
// on. An unknown kind changes the id and builds nothing.
void ChooiseScene::chooise_secInit(int kind) {
  secViewId = kind;
  switch (kind) {
    case kLivesView:
      initLivesView();
      break;
    case kLevelView:
      initLevelView();
      break;
    case kShop:
      openShop(0);
      break;
    default:
      break;
  }
}

void ChooiseScene::stepSecDim() {
  shop::DimFade fade{secDimAlpha, secDimFadeIn, secDimFadeOut};
  // Read before the step: the step that ends a fade clears its flag, yet its final alpha must
  // still reach the layer and a finished fade-out must still remove it.
  const bool stepping = fade.fadingIn || fade.fadingOut;
  shop::stepDimFade(fade);
  secDimAlpha = fade.alpha;
  secDimFadeIn = fade.fadingIn;
  secDimFadeOut = fade.fadingOut;
  if (!stepping || secDimLayer == nullptr) return;
  secDimLayer->setOpacity(static_cast<uint8_t>(secDimAlpha));
  // Each opening makes a fresh layer: the faded-out one has no further use.
  if (!secDimFadeIn && !secDimFadeOut && secDimAlpha <= 0) removeSecDimLayer();
}

void ChooiseScene::restartSecDimFadeIn() {
  secDimFadeIn = true;
  secDimFadeOut = false;
  secDimAlpha = 0;
}

// May be called with no layer present. Clearing both flags leaves stepSecDim nothing to do.
void ChooiseScene::removeSecDimLayer() {
  if (secDimLayer != nullptr) secDimLayer->removeFromParent();
  secDimLayer = nullptr;
  secDimFadeIn = secDimFadeOut = false;
}

// The dim is stepped first and whatever the view, so its fade-out can run on after a closed view
// has set secViewId to -1.
void ChooiseScene::secUpdate(float dt) {
  stepSecDim();
  switch (secViewId) {
    case kLivesView:
      livesViewUpdate();
      break;
    case kLevelView:
      levelViewUpdate();
      break;
    case kShop:
      shopUpdate(dt);
      break;
    case kLevelStart:
      levelStartUpdate(dt);
      break;
    default:
      break;
  }
}

// Uncovers the mark from left to right by 10 a call, so it takes 11 calls to reach 110, where the
// minimum holds it. skinUseClip is null on a page without a mark.
void ChooiseScene::stepSkinUseMark() {
  if (secViewId != kShop || shopTabId != kSkinsTab || skinUseClip == nullptr) return;
  if (skinUseWidth > kSkinMarkWidth) return;
  skinUseWidth = std::min(skinUseWidth + 10, kSkinMarkWidth);
  skinUseClip->setClippingRegion(engine::Rect(-55, -55, skinUseWidth, 110));
}

// Describes the touch areas of the open view: picture, width, height and the code the view's
// update looks for. Codes are reused between views, so 0 closes the lives view but is a booster
// slot on the level start. A closing view returns its name with no rows.
HubTouchBlock ChooiseScene::secViewTouchBlock() {
  HubTouchBlock block{"secView", true, {}};
  switch (secViewId) {
    case kLivesView:
      block.view = "livesView";
      if (livesViewClosing) break;
      HubTouch::addButton(block, livesCloseButton, 56, 57, 0, true);
      if (livesVideoGateOpen()) HubTouch::addButton(block, livesVideoCard, 497, 166, 100);
      HubTouch::addButton(block, livesBuyButton, 170, 80, 1);
      HubTouch::addButton(block, livesShareButton, 170, 80, 2);
      break;
    case kLevelView:
      block.view = "levelView";
      if (levelViewClosing) break;
      HubTouch::addButton(block, levelCloseButton, 56, 57, 0);
      break;
    case kShop: {
      block.view = "shop";
      if (shopClosing) break;
      HubTouch::addButton(block, shopCloseButton, 56, 57, 700);
      // Each row uses the tab's selected face, at the even index 2 * tab: tab 2 takes face 4 and
      // gives code 12.
      constexpr int kTabOrder[4] = {1, 0, 2, 3};
      for (int tab : kTabOrder)
        HubTouch::addButton(block, shopTabFaces[2 * tab], 127, 102, 10 + tab);
      addGiftRows(block);
      // Codes run from 0 for tools, 20 for upgrades and 40 for skins, plus the slot index: upgrade
      // slot 3 gives 23. The diamonds page uses slot 5 alone, with the fixed code 35. Pages of
      // five slots leave the sixth pointer null.
      const int first = shopTabId == 1 ? 20 : shopTabId == 3 ? 40 : 0;
      for (int i = 0; i < 6; ++i) {
        if (shopTabId == 2 && i != 5) continue;
        const int code = shopTabId == 2 ? 35 : first + i;
        HubTouch::addButton(block, shopSlots[i], 122, 122, code);
      }
      break;
    }
    case kLevelStart: {
      block.view = "levelStart";
      for (std::size_t j = 0; j < secTaskItems.size(); ++j) {
        engine::Sprite* icon = secTaskItems[j];
        const int kind = taskIconKinds[j];
        // These rows carry a handler instead of a code. Icon and kind are captured by value
        // because the loop's variables are gone when it runs. taskIconKinds must be at least as
        // long as secTaskItems.
        HubTouch::addButton(block, icon, 47, 47, HubTouchRow::kNoCode, false,
                            [this, icon, kind](engine::Vec2) { pressObjectiveIcon(icon, kind); });
      }
      HubTouch::addButton(block, levelStartButton, 205, 94, 888);
      HubTouch::addButton(block, tenButton, 210, 141, 8888);
      for (int i = 0; i < 3; ++i) HubTouch::addButton(block, boosterSlotPictures[i], 100, 102, i);
      HubTouch::addButton(block, boosterHelpButton, 59, 64, 3);
      HubTouch::addButton(block, levelStartCloseButton, 56, 57, 4);
      if (secGiftShown) addGiftRows(block);
      break;
    }
    default:
      break;
  }
  return block;
}
