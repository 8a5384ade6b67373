/*
 * Copies the state of the hub's secondary views into a JSON object under fixed keys, reading the
 * scene without changing it. On the way, item ids become readable kind names and fixed-size arrays
 * become JSON arrays.
 */
#include "shop/ShopSideDump.h"

#include "hub/ChooiseScene.h"
#include "shop/ShopRules.h"

namespace {
const char* itemKindName(int item) {
  // A negative id means no item, so it is answered here and never reaches shop::itemKind.
  if (item < 0) return "none";
  switch (shop::itemKind(item)) {
    case shop::ItemKind::Tool:
      return "tool";
    case shop::ItemKind::Upgrade:
      return "upgrade";
    case shop::ItemKind::Skin:
      return "skin";
  }
  return "none";
}

// N is deduced from the array's type, so the output's length follows the declaration; a bare
// pointer would not compile.
template <typename T, std::size_t N>
Json::Value array(const T (&values)[N]) {
  Json::Value out(Json::arrayValue);
  for (const T& value : values) out.append(value);
  return out;
}
}  // namespace

void AddShopSideDump(const ChooiseScene& hub, Json::Value& out) {
  out["secDimAlpha"] = hub.secDimAlpha;
  out["secDimFadeIn"] = hub.secDimFadeIn;
  out["secDimFadeOut"] = hub.secDimFadeOut;
  out["hasSecDimLayer"] = hub.secDimLayer != nullptr;
  out["temporaryPoolNumber_chooise"] = array(ChooiseScene::temporaryPoolNumber_chooise);
  out["chooisePoolId"] = array(chooisePoolId);
  out["chooisePoolSelected"] = array(hub.chooisePoolSelected);
  out["helpViewId"] = hub.helpViewId;
  out["shopTabId"] = hub.shopTabId;
  // The page built in the open shop (-1 while no page stands).
  out["shopPage"] = hub.shopPanel != nullptr ? hub.shopTabId : -1;
  out["threeItemId"] = hub.threeItemId;
  out["threeItemKind"] = itemKindName(hub.threeItemId);
  // Without an item, a leftover quantity is dumped as 0.
  out["threeQuantity"] = hub.threeItemId >= 0 ? hub.threeQuantity : 0;
  out["adCardKind"] = hub.adCardKind;
  out["giftPageIndex"] = hub.giftPageIndex;
}
