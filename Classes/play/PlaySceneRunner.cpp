/*
 * Starts a level or an endless mode without going through the menus, finds the play layer that is
 * running, and writes its state out as JSON. Both ways in set the global mode and chapter and then
 * share one start routine, which creates the scene, hands it to the director and picks one of
 * three music tracks. A caller enters a level first, then looks up the running layer, checks it
 * for null and passes it to the dump. The dump only reads the scene; board pieces are given by
 * world position and radius, so they can be compared with the screen.
 */
#include "play/PlaySceneRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "play/PlayScene.h"
#include "state/MySoundHander.h"

namespace {

constexpr float kPointsPerMetre = 32.f;
constexpr const char* kLevelTracks[] = {"sound/gameback2.mp3", "sound/gameback1.mp3",
                                        "sound/ps_bg3.mp3"};

void startLevel(int chapter, int level) {
  engine::SimpleAudioEngine::getInstance()->stopAllEffects();
  // Has to come before playCreate, so that the new scene is made for this chapter and level.
  PlayScene::setScenelevelNumber(chapter, level);
  engine::Scene* scene = PlayScene::playCreate();
  if (scene == nullptr) return;
  engine::Director* director = engine::Director::getInstance();
  // The first scene must be started with runWithScene; replaceScene needs one that is already
  // running.
  if (director->getRunningScene() == nullptr) {
    director->runWithScene(scene);
  } else {
    director->replaceScene(scene);
  }
  const int track = static_cast<int>(lrand48() % 3);
  PlayScene::setSoundIndex(track);
  MySoundHander::playMusic(kLevelTracks[track], 0.5f, false);
}

// A body's reach is in physics metres, so 1.5 becomes 48 points. Without a body half the longer
// side of the picture is used, scaled by the absolute x scale because a mirrored piece has a
// negative one. With neither, the radius is 0.
float pieceRadius(const MyCandy& piece) {
  if (piece.body != nullptr) return PlayScene::bodyReach(*piece.body) * kPointsPerMetre;
  if (piece.candySprite == nullptr) return 0.f;
  const engine::Size size = piece.candySprite->getContentSize();
  return 0.5f * std::max(size.width, size.height) * std::fabs(piece.getScaleX());
}

Json::Value pieceDump(const MyCandy& piece) {
  Json::Value out;
  out["candyType"] = piece.candyType;
  out["specialKind"] = piece.specialKind;
  out["state"] = piece.state;
  out["hitCount"] = piece.hitCount;
  out["colorIndex"] = piece.colorIndex;
  const engine::Node* parent = piece.getParent();
  // A piece's position is relative to its parent, so it is converted to world space; a piece
  // without a parent keeps its own coordinates.
  const engine::Vec2 at =
      parent != nullptr ? parent->convertToWorldSpace(piece.getPosition()) : piece.getPosition();
  out["x"] = at.x;
  out["y"] = at.y;
  out["radius"] = pieceRadius(piece);
  return out;
}

Json::Value intArray(const int* values, int count) {
  Json::Value out(Json::arrayValue);
  for (int i = 0; i < count; ++i) out.append(values[i]);
  return out;
}

}  // namespace

void EnterPlaySceneForRunner(int levelId) {
  GameChooiseMode = -1;
  // There are 20 levels to a chapter: id 47 becomes chapter 2, level 7, both counted from 0.
  sceneId = levelId / 20;
  startLevel(sceneId, levelId % 20);
}

void EnterEndlessModeForRunner(int mode) {
  GameChooiseMode = mode;
  sceneId = -1;
  startLevel(-1, -1);
}

// The play layer is a child of the running scene and not the scene itself, so the children are
// searched by type.
PlayScene* RunningPlayScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* play = dynamic_cast<PlayScene*>(child)) return play;
  }
  return nullptr;
}

Json::Value PlaySceneDump(const PlayScene& scene) {
  Json::Value out;
  out["levelId"] = PlayScene::levelId();
  out["gameMode"] = scene.gameMode;
  out["scoreTotal"] = scene.scoreTotal;
  out["taskTitle"] = intArray(scene.taskTitle, PlayScene::kObjectiveKinds);
  out["taskTitleAt"] = intArray(scene.taskTitleAt, PlayScene::kObjectiveKinds);
  out["levelWon"] = scene.levelWon;
  out["levelLost"] = scene.levelLost;
  out["failReason"] = scene.failReason;
  out["secMenuKind"] = scene.secMenuKind;
  out["levelSettings"] = intArray(scene.levelSettings, LevelSlot::kCount);
  out["waterLevelFlag"] = scene.waterLevelFlag;
  out["lowGravityFlag"] = scene.lowGravityFlag;
  out["closedBottom"] = scene.closedBottom;
  out["candySkin"] = scene.candySkin;
  out["taskTime"] = scene.taskTime;
  out["taskStepNumber"] = scene.taskStepNumber;
  out["linkChainLength"] = static_cast<Json::UInt64>(scene.linkChain.size());
  Json::Value pieces(Json::arrayValue);
  for (const MyCandy* piece : scene.boardCandies) pieces.append(pieceDump(*piece));
  out["boardCandies"] = pieces;
  return out;
}
