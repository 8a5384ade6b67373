/*
 * Clears GameInfo's pointer to the overlay on leaving the scene and again on destruction, which
 * also covers an overlay that never entered a scene.
 */
#include "state/GameInfoFadeWatch.h"

#include "state/GameInfo.h"

GameInfoFadeWatch* GameInfoFadeWatch::create(engine::LayerColor* overlay) {
  auto* watch = new GameInfoFadeWatch(overlay);
  if (!watch->init()) {
    delete watch;
    return nullptr;
  }
  watch->autorelease();
  return watch;
}

void GameInfoFadeWatch::onExit() {
  GameInfo::forgetFadeOverlay(overlay_);
  engine::Node::onExit();
}

GameInfoFadeWatch::~GameInfoFadeWatch() { GameInfo::forgetFadeOverlay(overlay_); }
