/*
 * Runs a scene change as one chain: create hangs the overlay on the running scene, onEnter fades
 * its cover in, loadOutScene builds the next scene and runTransition hands that to a
 * FreeDurationFade on the director. Cover and reveal share duration_ when an enter duration is
 * set; otherwise each takes all of it. Without a next scene or a fade the overlay removes itself.
 */
#include "frontend/CusTransitionFade.h"

#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "frontend/FreeDurationFade.h"

namespace {
constexpr int kOverlayZ = 10;
constexpr float kNotSet = -1.f;
}  // namespace

CusTransitionFade* CusTransitionFade::create(float duration, SceneFactory factory,
                                             const engine::Color3B& colour, TransSceneMode mode) {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running) return nullptr;
  auto* overlay = new CusTransitionFade();
  // A failed overlay has not been autoreleased yet, so it is deleted directly.
  if (!overlay->initWithColour(duration, std::move(factory), colour)) {
    delete overlay;
    return nullptr;
  }
  overlay->autorelease();
  overlay->setTransMode(mode);
  running->addChild(overlay, kOverlayZ);
  return overlay;
}

bool CusTransitionFade::initWithColour(float duration, SceneFactory factory,
                                       const engine::Color3B& colour) {
  if (!initWithFactory(duration, std::move(factory))) return false;
  colour_ = colour;
  enterDuration_ = kNotSet;
  return true;
}

void CusTransitionFade::onEnter() {
  CusTransition::onEnter();
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  engine::LayerColor* cover = engine::LayerColor::create(
      engine::Color4B(colour_.r, colour_.g, colour_.b, 0), window.width, window.height);
  cover->setOpacity(0);
  addChild(cover);
  const float fadeIn = enterDuration_ != kNotSet ? enterDuration_ : duration_;
  // The order matters: runTransition reads nextScene_, which loadOutScene fills in the step
  // before.
  cover->runAction(engine::Sequence::create(engine::FadeIn::create(fadeIn),
                                            engine::CallFunc::create([this] { loadOutScene(); }),
                                            engine::CallFunc::create([this] { runTransition(); })));
}

void CusTransitionFade::runTransition() {
  if (!nextScene_) {
    engine::log("cover fade: no next scene, the running scene stays");
    removeFromParent();
    return;
  }
  // With duration_ 1 and an enter duration of 0.3 the reveal gets 0.7 seconds; an enter duration
  // longer than the whole gives 0, not a negative length.
  const float reveal =
      enterDuration_ != kNotSet ? std::max(0.f, duration_ - enterDuration_) : duration_;
  FreeDurationFade* fade = FreeDurationFade::create(reveal, nextScene_, colour_);
  if (!fade) {
    removeFromParent();
    return;
  }
  fade->setEnterDuration(0);
  auto* director = engine::Director::getInstance();
  if (mode_ == kTransPush) {
    director->pushScene(fade);
  } else {
    director->replaceScene(fade);
  }
}
