/*
 * Puts the hub on screen for an outside driver and reports its state as JSON. Entry writes the
 * chapter and view into the hub's globals, then builds the scene and hands it to the director. The
 * dump reads those globals, the live layer's fields and its touch table, so it needs a hub that is
 * already running, which the lookup routine finds among the running scene's children.
 */
#include "hub/ChooiseSceneRunner.h"

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/ShopSideDump.h"
#include "state/GameInfo.h"

namespace {

void runScene(engine::Scene* scene) {
  engine::Director* director = engine::Director::getInstance();
  if (director->getRunningScene() == nullptr) {
    director->runWithScene(scene);
  } else {
    director->replaceScene(scene);
  }
}

/// Chapter 0..7 from the text after "hub:", or -1.
int chapterOf(const std::string& text) {
  // Exactly one digit passes: "7" gives 7, while "8", "07" and an empty text give -1.
  if (text.size() != 1 || text[0] < '0' || text[0] > '7') return -1;
  return text[0] - '0';
}

Json::Value rectDump(const engine::Rect& rect) {
  Json::Value out;
  out["x"] = rect.origin.x;
  out["y"] = rect.origin.y;
  out["w"] = rect.size.width;
  out["h"] = rect.size.height;
  return out;
}

}  // namespace

bool EnterHubForRunner(const std::string& start, std::string* error) {
  if (start == "hub") {
    runScene(ChooiseScene::Mycreate());
    return true;
  }
  const int chapter = chapterOf(start.substr(4));
  if (start.rfind("hub:", 0) != 0 || chapter < 0) {
    *error = "start point '" + start + "': the hub's chapter must be 0..7 (hub:C)";
    return false;
  }
  // The globals are set before Mycreate, so the scene is built with them in place: "hub:3" sets
  // sceneId 3 and SceneLevelId 1, the level grid.
  ChooiseScene::setAB(chapter);
  ChooiseScene::setBa(1);
  ChooiseScene::setADD(1);
  runScene(ChooiseScene::Mycreate());
  return true;
}

ChooiseScene* RunningHub() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* hub = dynamic_cast<ChooiseScene*>(child)) return hub;
  }
  return nullptr;
}

Json::Value HubDump(ChooiseScene& hub) {
  Json::Value out;
  out["sceneId"] = sceneId;
  out["SceneLevelId"] = SceneLevelId;
  out["sceneIndex"] = sceneIndex;
  out["GameChooiseMode"] = GameChooiseMode;
  out["gamekey"].append(hub.gamekey[0]);
  out["gamekey"].append(hub.gamekey[1]);
  out["secViewId"] = hub.secViewId;
  out["sixViewId"] = hub.sixViewId;
  out["isStartGame"] = hub.isStartGame;
  const int pending = hub.gamekey[0];
  // A paid unlock waits in gamekey[0] until its dialog has closed; button codes and locks there
  // are reported as -1.
  out["unlockPending"] = pending == -500 || pending == -600 || pending == -700 ? pending : -1;
  out["ratingShown"] = hub.pingjiaViewId == 1;
  Json::Value board;
  board["open"] = hub.ktViewId != -1;
  board["board"] = ktplayList_index;
  board["list"] = hub.ktWorldShown == 1 ? "world" : "friends";
  board["rows"] = static_cast<Json::UInt64>(KtPlayList_imgVect.size());
  out["leaderboard"] = board;
  AddShopSideDump(hub, out);
  // How far the page in front stands from its resting place (frame pixels).
  const engine::Sprite* front = hub.mapItems[mapPageArt[sceneIndex]];
  out["mapOffset"] =
      front != nullptr ? front->getPositionX() - 320.f * GameInfo::get_xScale() : 0.f;
  // Typed as an array so that it stays [] when the touch table is empty, as it is while a code is
  // held.
  Json::Value rows(Json::arrayValue);
  for (const HubTouchBlock& block : hub.touchTable()) {
    for (const HubTouchRow& row : block.rows) {
      Json::Value area = rectDump(row.rect);
      area["view"] = row.view;
      area["code"] = row.code;
      rows.append(area);
    }
  }
  out["hitAreas"] = rows;
  return out;
}
