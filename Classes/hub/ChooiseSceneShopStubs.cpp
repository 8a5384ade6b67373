// The shop-side views in their least form, until their own units under
// Classes/shop/ replace this file: no view is shown, the level-start dialog
// takes a life, saves and starts the level at once, and the top bar keeps its
// balances and the life timer running.

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "hub/ChooiseScene.h"
#include "shop/ShopServices.h"
#include "state/MyGameData.h"

namespace {
constexpr int kShopSliding = 288;
}  // namespace

void ChooiseScene::chooise_secInit(int kind) { engine::log("hub: view %d is not built yet", kind); }

void ChooiseScene::initFisrtShop(int) {}

void ChooiseScene::initShop(int, float) {}

void ChooiseScene::initChooiseInit() {
  const int noBoosters[7] = {};
  isStartGame = ShopServices::startLevel(noBoosters);
}

void ChooiseScene::secUpdate(float) {
  if (secDimLayer != nullptr) secDimLayer->removeFromParent();
  secDimLayer = nullptr;
  secViewId = -1;
  if (gamekey[1] == kShopSliding) gamekey[1] = -1;
}

void ChooiseScene::threeUpdate(float) { threeItemId = -1; }

void ChooiseScene::updateHelp(float) { helpViewId = -1; }

void ChooiseScene::updateLabelRun(float dt) {
  ShopServices::runTopBarLifeTimer(dt);
  const std::string coins = std::to_string(static_cast<int>(MyGameData::MyDate_otherData[0]));
  const std::string diamonds = std::to_string(static_cast<int>(MyGameData::MyDate_otherData[1]));
  if (coinLabel != nullptr && coinLabel->getString() != coins) coinLabel->setString(coins);
  if (diamondLabel != nullptr && diamondLabel->getString() != diamonds) {
    diamondLabel->setString(diamonds);
  }
}

void ChooiseScene::resetShopViews() {}

HubTouchBlock ChooiseScene::itemDialogTouchBlock() { return {"itemDialog", true, {}}; }

HubTouchBlock ChooiseScene::secViewTouchBlock() { return {"secondaryView", true, {}}; }

void ChooiseScene::dragGiftCards(float) {}
