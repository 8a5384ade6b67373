/*
 * Keeps a scene factory in a touch-swallowing layer until loadOutScene runs it, and owns the scene
 * it builds through one retain, which the destructor or the next build gives back.
 */
#include "frontend/CusTransition.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Scene.h"

CusTransition::~CusTransition() {
  if (nextScene_) nextScene_->release();
  factory_ = nullptr;
}

bool CusTransition::initWithFactory(float duration, SceneFactory factory) {
  if (!engine::Layer::init()) return false;
  // Nothing under the cover gets a touch while the overlay is in a scene.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, this);
  nextScene_ = nullptr;
  factory_ = std::move(factory);
  duration_ = duration;
  mode_ = kTransReplace;
  return true;
}

void CusTransition::loadOutScene() {
  engine::Scene* scene = factory_ ? factory_() : nullptr;
  // Retained before the old scene is released, so a factory that returns the same scene twice does
  // not lose it in between.
  if (scene) scene->retain();
  if (nextScene_) nextScene_->release();
  nextScene_ = scene;
}

void CusTransition::onExit() {
  engine::Layer::onExit();
  removeFromParent();
}
