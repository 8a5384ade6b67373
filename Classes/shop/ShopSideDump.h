#pragma once
// The shop side's part of the runner's hub dump.

#include <json/json.h>

class ChooiseScene;

/// Adds the secondary views' fields to the hub's dump object: the dim
/// layer, the chosen boosters, the shop's tab and page, the item dialog and
/// the gift carousel.
void AddShopSideDump(const ChooiseScene& hub, Json::Value& out);
