#pragma once
// What the runner's dump shows of the play scene's overlays: the action codes,
// the open views and the live rows of the touch-down table.

#include <json/json.h>

class PlayScene;

/// Adds `gamekey`, the menu and view ids, the level-up and continue state and
/// `hitAreas` (each live row's view, button, code and rectangle in frame pixels,
/// bottom-left origin, in the router's precedence) to the play dump.
void AddOverlaysDump(const PlayScene& scene, Json::Value& play);
