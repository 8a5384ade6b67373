/*
 * Fills a JSON object from a scene it only reads: the level's tool stock as an array in tool
 * order, then single values of the tools' state.
 */
#include "overlays/PlaySceneToolsDump.h"

#include "play/PlayScene.h"

void AddToolsDump(const PlayScene& scene, Json::Value& play) {
  Json::Value stock(Json::arrayValue);
  for (const int count : scene.temporaryPoolNumber) stock.append(count);
  play["toolStock"] = stock;
  play["isHammerArmed"] = scene.isHammerArmed;
  play["isGloveLink"] = scene.isGloveLink;
  play["isDynamiteHeld"] = scene.isDynamiteHeld;
  play["cubeColor"] = scene.cubeColor;
  play["toolCooldown"] = scene.toolCooldown;
}
