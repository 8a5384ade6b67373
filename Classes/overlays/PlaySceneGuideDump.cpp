/*
 * Turns the hint on screen into a list of candies, chosen by gameGuideId, and writes that list
 * with the hint's clocks into the play dump.
 */
#include "overlays/PlaySceneGuideDump.h"

#include "play/PlayScene.h"

namespace {

std::vector<const MyCandy*> listed(const PlayScene::CandyList& list) {
  std::vector<const MyCandy*> out;
  for (const MyCandy* candy : list) out.push_back(candy);
  return out;
}

}  // namespace

std::vector<const MyCandy*> HintPieces(const PlayScene& scene) {
  switch (scene.gameGuideId) {
    case -1:
      return {};
    case 0:
      return listed(scene.guideThreeVector);
    case 1:
      return listed(scene.guideFourVector);
    case 16:
      // The list holds the bomb first and its neighbours after it, so indices 1, 0, 2 give the
      // order of a finger's path.
      if (scene.guideFourVector.size() == 3) {
        // The bomb between its two neighbours.
        return {scene.guideFourVector[1], scene.guideFourVector[0], scene.guideFourVector[2]};
      }
      return listed(scene.guideThreeVector);
    case 100:
    case 103:
    case 104:
    case 2002:
      return listed(scene.cherkBoomVector);
    default:
      // Hints without a chain show at most one candy.
      if (scene.myGuideSprite0 != nullptr) return {scene.myGuideSprite0};
      return {};
  }
}

void AddGuideDump(const PlayScene& scene, Json::Value& play) {
  play["gameGuideId"] = scene.gameGuideId;
  play["guideWaitTime"] = scene.guideWaitTime;
  play["guideShowTime"] = scene.guideShowTime;
  Json::Value pieces(Json::arrayValue);
  for (const MyCandy* candy : HintPieces(scene)) {
    // A candy that is no longer on the board has a negative index and is left out.
    const long index = scene.boardCandies.getIndex(candy);
    if (index >= 0) pieces.append(static_cast<Json::Int64>(index));
  }
  play["hintPieces"] = pieces;
}
