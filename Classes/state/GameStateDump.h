#pragma once
// The saved game as the runner's dump shows it: the seven arrays under their
// save-file keys, and "textIndex" (the language of the text table).

#include <json/json.h>

Json::Value GameStateDump();
