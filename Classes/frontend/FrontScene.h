#pragma once
// What the front-end scenes share in how they are made: a layer set up and
// autoreleased (none when its set-up fails), wrapped in a new scene, and the
// layer's own three touch handlers on a one-by-one listener.

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "state/GameInfo.h"

namespace FrontScene {

/// A point of the 640 x 960 design space in frame pixels.
inline engine::Vec2 designPoint(float x, float y) {
  return engine::Vec2(x * GameInfo::get_xScale(), y * GameInfo::get_yScale());
}

/// The new layer, set up and autoreleased; null when its set-up fails.
template <class L>
L* setUp(L* fresh) {
  return engine::autoreleasedIf(fresh, fresh->init());
}

/// A new scene holding the layer (an empty scene when there is none).
inline engine::Scene* wrap(engine::Node* layer) {
  engine::Scene* scene = engine::Scene::create();
  if (layer) scene->addChild(layer);
  return scene;
}

/// Registers the layer's onTouchBegan / Moved / Ended at its scene-graph priority.
template <class L>
void listenToTouches(L* layer) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [layer](engine::Touch* t, engine::Event* e) {
    return layer->onTouchBegan(t, e);
  };
  listener->onTouchMoved = [layer](engine::Touch* t, engine::Event* e) {
    layer->onTouchMoved(t, e);
  };
  listener->onTouchEnded = [layer](engine::Touch* t, engine::Event* e) {
    layer->onTouchEnded(t, e);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, layer);
}

}  // namespace FrontScene
