#pragma once
// What the desktop runner's play dump shows of the tutorial: the hint on
// screen, its clocks and the candies it points at.

#include <json/json.h>

#include <vector>

class MyCandy;
class PlayScene;

/// The candies the hint on screen points at, in the order a finger would
/// link them (a chain hint) or the one candy it shows; empty without a hint.
std::vector<const MyCandy*> HintPieces(const PlayScene& scene);

/// Adds gameGuideId, guideWaitTime, guideShowTime and hintPieces (indices into
/// the dumped boardCandies) to the play dump.
void AddGuideDump(const PlayScene& scene, Json::Value& play);
