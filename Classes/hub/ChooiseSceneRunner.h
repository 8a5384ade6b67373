#pragma once
// What the desktop runner needs of the hub: entering it as the main menu or
// the play scene's way back does, and a JSON picture of its state.

#include <json/json.h>

#include <string>

class ChooiseScene;

/// Enters the hub for a --start value: "hub" (the map, as the main menu
/// enters it) or "hub:C" (chapter C's grid, as a level's way back does).
/// False with a reason for a value it does not know.
bool EnterHubForRunner(const std::string& start, std::string* error);
/// The hub layer of the running scene, or null.
ChooiseScene* RunningHub();
/// The hub's globals, its view state, the map's page offset and the live
/// rows of its touch-down table (code and rectangle in frame pixels).
Json::Value HubDump(ChooiseScene& hub);
