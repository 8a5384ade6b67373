#pragma once
// What the desktop runner's play dump shows of the tools: the level's own
// stock, the armed and held tools, the cube's colour and the tools' rest.

#include <json/json.h>

class PlayScene;

/// Adds toolStock, isHammerArmed, isGloveLink, isDynamiteHeld, cubeColor and
/// toolCooldown to the play dump.
void AddToolsDump(const PlayScene& scene, Json::Value& play);
