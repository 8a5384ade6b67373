#pragma once
// What the desktop runner needs of the front end: entering its scenes the way
// the game does, and a JSON picture of the front-end scene that runs.

#include <json/json.h>

#include <string>

/// Enters "logo" (what the launch runs), "story", "menu", "about",
/// "loading" / "loading:L" (the interstitial before level L, 0 when not
/// given) or "cover" (a one-second cover fade from the logo into the menu).
/// False when `start` names none of these.
bool EnterFrontEndForRunner(const std::string& start);
/// "story", "menu", "about", "loading" and "coverFade" while they run (also
/// while a transition brings them in), each with its hitAreas where it takes
/// touches; an empty object otherwise.
Json::Value FrontEndDump();
