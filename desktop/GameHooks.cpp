/*
 * Gives the runner one place to call into the game. A single application object takes the
 * language, launch and lifecycle calls; a start name picks which part of the game to enter; and
 * the state of whatever is running is merged into one JSON object. The runner calls launchGame
 * before enterStart, because the launch stops short of a first scene and enterStart supplies it.
 */
#include "desktop/GameHooks.h"

#include <cstdlib>

#include "editor/EditorRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "frontend/FrontEndRunner.h"
#include "hub/ChooiseScene.h"
#include "hub/ChooiseSceneRunner.h"
#include "overlays/PlaySceneGuideDump.h"
#include "overlays/PlaySceneOverlaysDump.h"
#include "overlays/PlaySceneToolsDump.h"
#include "play/PlayScene.h"
#include "play/PlaySceneRunner.h"
#include "state/AppDelegate.h"
#include "state/GameInfo.h"
#include "state/GameStateDump.h"

namespace runner {

namespace {
// Built on first use: by setDeviceLanguage when a language is given, otherwise by launchGame.
AppDelegate& application() {
  static AppDelegate app;
  return app;
}
}  // namespace

void setDeviceLanguage(const std::string& lang) {
  if (lang.empty()) return;
  application().setCurrentLanguageCode(lang);
  GameInfo::setDeviceLanguageForDesktop(lang);
}

bool launchGame() { return application().launchWithoutFirstScene(); }

bool enterStart(const std::string& start, std::string* error) {
  if (start.empty() || start == "logo") {
    AppDelegate::runLogoScene();
    return true;
  }
  // A named start never builds the logo: a blank scene stands in for it, and
  // the named scene replaces it at the end of the first frame as it replaced
  // the logo, so every frame after keeps its timing.
  engine::Director::getInstance()->runWithScene(engine::Scene::create());
  if (EnterFrontEndForRunner(start)) return true;
  // rfind at position 0 is a prefix test. "play:12" hands "12" to atoi, which reports no errors,
  // so the range 0..159 is checked earlier, by validStart.
  if (start.rfind("play:", 0) == 0) {
    EnterPlaySceneForRunner(std::atoi(start.c_str() + 5));
    return true;
  }
  if (start == "editor") return EnterEditorForRunner(), true;
  if (start == "tactics" || start == "survival") {
    EnterEndlessModeForRunner(start == "tactics" ? 0 : 1);
    return true;
  }
  if (start == "hub" || start.rfind("hub:", 0) == 0) return EnterHubForRunner(start, error);
  *error = "start point '" + start + "' is not available yet";
  return false;
}

void enterBackground() { application().applicationDidEnterBackground(); }
void enterForeground() { application().applicationWillEnterForeground(); }

void addGameDump(Json::Value& dump) {
  const Json::Value state = GameStateDump();
  // Keys land at the top level, so one that is already there, such as "frames" or "scene", would
  // be overwritten.
  for (const auto& key : state.getMemberNames()) dump[key] = state[key];
  if (const PlayScene* play = RunningPlayScene()) {
    dump["play"] = PlaySceneDump(*play);
    AddOverlaysDump(*play, dump["play"]);
    AddToolsDump(*play, dump["play"]);
    AddGuideDump(*play, dump["play"]);
  }
  if (ChooiseScene* hub = RunningHub()) dump["hub"] = HubDump(*hub);
  const Json::Value front = FrontEndDump();
  for (const auto& key : front.getMemberNames()) dump[key] = front[key];
  if (const Editor_Enter_Layer* editor = RunningEditor()) dump["editor"] = EditorDump(*editor);
}

}  // namespace runner
