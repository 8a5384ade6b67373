#pragma once
// The runner's seam to the game: launching it, entering a start point,
// lifecycle steps and the game's part of the dump.

#include <json/json.h>

#include <string>

namespace runner {

/// Sets the device language ("zh-Hans", "zh-Hant", "en"; empty keeps the default).
void setDeviceLanguage(const std::string& lang);
/// Runs the game's launch steps up to its first scene.
bool launchGame();
/// Enters a start point given by --start ("play:L", "tactics", "survival", ...);
/// the default ("" or "logo") runs the logo scene, as the launch does.
bool enterStart(const std::string& start, std::string* error);
void enterBackground();
void enterForeground();
/// Adds the game's fields to the dump.
void addGameDump(Json::Value& dump);

}  // namespace runner
