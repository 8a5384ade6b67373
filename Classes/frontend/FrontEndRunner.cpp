/*
 * Jumps to a front-end scene by name and reports the state of the one that is shown.
 * EnterFrontEndForRunner does the set-up a start word needs, such as music or the level number;
 * for "menu", "about" and "loading" it then replaces the running scene, while "cover" adds an
 * overlay to it. FrontEndDump reads only: shownScene picks the scene, its children are tested by
 * type, and a JSON helper reads the matching layer through its getters. The two share no state
 * here, so a dump does not depend on how the scene was entered.
 */
#include "frontend/FrontEndRunner.h"

#include <cstdlib>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/Sprite.h"
#include "frontend/CusTransitionFade.h"
#include "frontend/GameAbout.h"
#include "frontend/MenuScene.h"
#include "frontend/MidScene.h"
#include "frontend/MyLogoLayer.h"
#include "frontend/OpenFlashScene.h"
#include "hub/ChooiseScene.h"
#include "state/GameInfo.h"
#include "state/MySoundHander.h"

namespace {

constexpr float kRunnerCoverSeconds = 1;
// 160 levels in chapters of 20 give chapters 0 to 7, each with levels 0 to 19.
constexpr int kLevelsPerChapter = 20;
constexpr int kLevelCount = 160;

// The front end's music, as the logo's hand-over starts it.
void startFrontEndMusic() {
  engine::SimpleAudioEngine::end();
  MySoundHander::playMusic("sound/gameback0.mp3", 0.5f, true);
}

void replaceWith(engine::Scene* scene) { engine::Director::getInstance()->replaceScene(scene); }

// Takes the level from the text behind the 8 characters of "loading:". "loading:45" gives chapter
// 45 / 20 = 2 and level 45 % 20 = 5; "loading" and a bare "loading:" keep level 0. Trailing text,
// as in "loading:4x", or a number outside 0 to 159 returns false before anything is changed.
bool enterLoading(const std::string& start) {
  int level = 0;
  if (start.size() > 8) {
    char* end = nullptr;
    const long n = std::strtol(start.c_str() + 8, &end, 10);
    if (*end != '\0' || n < 0 || n >= kLevelCount) return false;
    level = static_cast<int>(n);
  }
  MidScene::setNumber(level / kLevelsPerChapter, level % kLevelsPerChapter);
  // The play scene takes its mode from the hub, which a launch has not built
  // yet: a chapter level, as the level grid would start it, not the endless
  // mode the mode's first-start value names.
  GameChooiseMode = -1;
  replaceWith(MidScene::MidSceneCreate());
  return true;
}

Json::Value rowsJson(const FrontTouchTable& rows) {
  Json::Value out(Json::arrayValue);
  for (const FrontTouchRow& row : rows) {
    Json::Value r;
    r["view"] = row.view;
    r["button"] = row.button;
    r["code"] = row.code;
    r["x"] = row.rect.origin.x;
    r["y"] = row.rect.origin.y;
    r["w"] = row.rect.size.width;
    r["h"] = row.rect.size.height;
    out.append(r);
  }
  return out;
}

// Reads exactly two entries, so the pointer has to lead to at least two ints.
Json::Value keysJson(const int* keys) {
  Json::Value out(Json::arrayValue);
  out.append(keys[0]);
  out.append(keys[1]);
  return out;
}

Json::Value pointJson(const engine::Node* node) {
  Json::Value out(Json::arrayValue);
  out.append(node->getPositionX());
  out.append(node->getPositionY());
  return out;
}

Json::Value storyJson(const OpenFlashScene& story) {
  Json::Value out;
  out["panel"] = story.panelIndex();
  out["step"] = story.panelTime();
  out["sinceTap"] = story.timeSinceTap();
  out["skipButton"] = story.getSkipButton() != nullptr;
  out["ended"] = story.hasEnded();
  out["gamekey"] = keysJson(story.keys());
  out["hitAreas"] = rowsJson(story.touchRows());
  return out;
}

Json::Value menuJson(const MenuScene& menu) {
  Json::Value out;
  out["gamekey"] = keysJson(menu.keys());
  out["menuTime"] = menu.getMenuTime();
  out["overlayState"] = menu.getOverlayState();
  Json::Value buttons(Json::objectValue);
  const struct {
    const char* name;
    const engine::Sprite* button;
  } named[] = {{"startButton", menu.getStartButton()},
               {"communityButton", menu.getCommunityButton()},
               {"rankButton", menu.getRankButton()},
               {"aboutButton", menu.getAboutButton()},
               {"moreGamesButton", menu.getMoreGamesButton()}};
  // A button that is null gets no entry at all, so a reader has to test for the key.
  for (const auto& n : named) {
    if (n.button) buttons[n.name] = pointJson(n.button);
  }
  out["buttons"] = buttons;
  out["hitAreas"] = rowsJson(menu.touchRows());
  return out;
}

Json::Value aboutJson(const GameAbout& about) {
  Json::Value out;
  out["gamekey"] = keysJson(about.keys());
  out["leaveTime"] = about.getLeaveTime();
  Json::Value balloons(Json::arrayValue);
  // Null balloons are skipped, so a position in the array need not be the balloon's index.
  for (int i = 0; i < GameAbout::kBalloonCount; ++i) {
    if (const engine::Sprite* b = about.getBalloon(i)) balloons.append(pointJson(b));
  }
  out["balloons"] = balloons;
  out["hitAreas"] = rowsJson(about.touchRows());
  return out;
}

Json::Value loadingJson(const MidScene& mid) {
  Json::Value out;
  out["timer"] = mid.getTimer();
  out["fading"] = mid.isFading();
  out["replaced"] = mid.hasReplaced();
  // Chapter and level come from the class, not from this layer.
  out["chapter"] = MidScene::getChapter();
  out["level"] = MidScene::getLevel();
  return out;
}

Json::Value coverJson(const CusTransitionFade& cover) {
  Json::Value out;
  out["duration"] = cover.getDuration();
  out["enterDuration"] = cover.getEnterDuration();
  // The mode is a small unsigned integer and appears as a number: 0 replaces, 1 pushes.
  out["mode"] = cover.getTransMode();
  out["nextSceneBuilt"] = cover.getNextScene() != nullptr;
  return out;
}

/// The scene whose layer is shown: the incoming one while a transition runs.
engine::Scene* shownScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // The reveal of a cover fade is a transition scene too, so the menu is already found while the
  // cover is still going out. A null running scene fails the cast and is returned as null.
  if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
    return transition->getInScene();
  }
  return scene;
}

}  // namespace

bool EnterFrontEndForRunner(const std::string& start) {
  if (start.empty() || start == "logo") return true;  // the launch runs the logo
  if (start == "story") {
    MyLogoLayer::startStory();
    return true;
  }
  if (start == "menu") {
    // Every way into the menu passes the story's end, which registers it.
    GameInfo::addKTPlayListener();
    startFrontEndMusic();
    replaceWith(MenuScene::MenuSceneCreate());
    return true;
  }
  if (start == "about") {
    startFrontEndMusic();
    replaceWith(GameAbout::myCreate());
    return true;
  }
  // rfind from position 0 is a prefix test, so "loadings" matches neither form and ends in false.
  if (start == "loading" || start.rfind("loading:", 0) == 0) return enterLoading(start);
  if (start == "cover") {
    // Fails when no scene is running to carry the overlay. No enter duration is set, so the cover
    // takes 1 second to come in and the reveal another second.
    return CusTransitionFade::create(
               kRunnerCoverSeconds, [] { return MenuScene::MenuSceneCreate(); },
               engine::Color3B(0, 0, 0), kTransReplace) != nullptr;
  }
  return false;
}

Json::Value FrontEndDump() {
  Json::Value out(Json::objectValue);
  engine::Scene* scene = shownScene();
  if (!scene) return out;
  // Looks at direct children only, which is where FrontScene::wrap puts a layer and
  // CusTransitionFade::create its overlay. A screen and the cover over it can therefore appear in
  // one dump.
  for (engine::Node* child : scene->getChildren()) {
    if (const auto* story = dynamic_cast<const OpenFlashScene*>(child)) {
      out["story"] = storyJson(*story);
    } else if (const auto* menu = dynamic_cast<const MenuScene*>(child)) {
      out["menu"] = menuJson(*menu);
    } else if (const auto* about = dynamic_cast<const GameAbout*>(child)) {
      out["about"] = aboutJson(*about);
    } else if (const auto* mid = dynamic_cast<const MidScene*>(child)) {
      out["loading"] = loadingJson(*mid);
    } else if (const auto* cover = dynamic_cast<const CusTransitionFade*>(child)) {
      out["coverFade"] = coverJson(*cover);
    }
  }
  return out;
}
