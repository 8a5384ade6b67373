/*
 * Builds a scene on Node's own set-up and sizes it to the director's window size.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
  auto* scene = new Scene();
  return autoreleasedIf(scene, scene->init());
}

bool Scene::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
