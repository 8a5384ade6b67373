/*
 * Writes the play scene's overlay state into a JSON object: the scene's own members are copied as
 * they stand, and each live touch row becomes one entry of an array.
 */
#include "overlays/PlaySceneOverlaysDump.h"

#include "play/PlayScene.h"

void AddOverlaysDump(const PlayScene& scene, Json::Value& play) {
  Json::Value keys(Json::arrayValue);
  keys.append(scene.gamekey[0]);
  keys.append(scene.gamekey[1]);
  play["gamekey"] = keys;
  play["secItemAction"] = scene.secItemAction;
  play["threeViewId"] = scene.threeViewId;
  play["fourId"] = scene.fourId;
  play["levelUpRewardId"] = scene.levelUpRewardId;
  play["levelUpNoticeStep"] = scene.levelUpNoticeStep;
  play["continuesBought"] = scene.continuesBought;
  play["winStars"] = scene.winStars;
  Json::Value areas(Json::arrayValue);
  // Entries are appended in the order liveHitRows returns the rows, so a reader of the array can
  // rely on that order when rectangles overlap.
  for (const HitTable::Row& row : scene.liveHitRows()) {
    // The router tests rectangles in the layer's space; the input lines use frame pixels.
    const engine::Vec2 lowerLeft = scene.convertToWorldSpace(row.rect.origin);
    Json::Value area;
    area["view"] = HitTable::viewName(row.view);
    area["button"] = row.button;
    area["code"] = row.code;
    area["x"] = lowerLeft.x;
    area["y"] = lowerLeft.y;
    area["w"] = row.rect.size.width;
    area["h"] = row.rect.size.height;
    areas.append(area);
  }
  play["hitAreas"] = areas;
}
