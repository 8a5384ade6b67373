/*
 * Shows a black loading screen for a short while, then opens the play scene for a stored chapter
 * and level. The numbers are shared by the whole program and read only at the hand-over, so
 * setNumber has to be called before then. update goes through a fade-in, a wait and a fade-out in
 * that order, and replaced then stops all further work.
 */
#include "frontend/MidScene.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "frontend/FrontScene.h"
#include "play/PlayScene.h"
#include "state/GameInfo.h"

namespace {

int mid_sceneNumber = 0;
int mid_levelNumber = 0;

constexpr int kBlackZ = 300;
constexpr int kLabelZ = 301;
constexpr float kOverlayStart = 188;

}  // namespace

void MidScene::setNumber(int chapter, int level) {
  mid_sceneNumber = chapter;
  mid_levelNumber = level;
}

int MidScene::getChapter() { return mid_sceneNumber; }
int MidScene::getLevel() { return mid_levelNumber; }

MidScene* MidScene::create() { return FrontScene::setUp(new MidScene()); }

engine::Scene* MidScene::MidSceneCreate() { return FrontScene::wrap(create()); }

bool MidScene::init() {
  if (!engine::Layer::init()) return false;
  scheduleUpdate();
  fading = true;
  replaced = false;
  // The height takes the smaller factor, as the screen always had it.
  engine::LayerColor* black = engine::LayerColor::create(
      engine::Color4B(0, 0, 0, 255), 640 * GameInfo::get_xScale(), 960 * GameInfo::get_minScale());
  black->setPosition(0, 0);
  addChild(black, kBlackZ);
  timer = 0;
  GameInfo::add_my_Color(this, kOverlayStart);
  engine::Label* label =
      engine::Label::createWithSystemFont(GameInfo::getIsChina() ? "加载中" : "loading", "Arial",
                                          40, engine::Size(), engine::TextHAlignment::Center);
  label->setPosition(320 * GameInfo::get_xScale(), 480 * GameInfo::get_yScale());
  label->setScale(GameInfo::get_minScale());
  addChild(label, kLabelZ);
  return true;
}

void MidScene::update(float dt) {
  if (replaced) return;
  if (fading && GameInfo::myColorRun(this, dt, 1)) fading = false;
  // The frame that ends the fade-in passes this line, so its dt already counts towards the wait.
  if (fading) return;
  timer += dt;
  if (timer < kWaitSeconds) return;
  // timer keeps growing beyond kWaitSeconds, so each later frame gets here until the fade-out
  // reports its end.
  if (!GameInfo::myColorRun(this, dt, 1)) return;
  replaced = true;
  // The numbers are handed over before playCreate makes the new scene.
  PlayScene::setScenelevelNumber(mid_sceneNumber, mid_levelNumber);
  engine::Director::getInstance()->replaceScene(PlayScene::playCreate());
  engine::log("过度完切换");
}
