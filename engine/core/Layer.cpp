/*
 * Creates a node that takes the Director's window size once, in init, and does not follow later
 * changes.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() {
  auto* layer = new Layer();
  return autoreleasedIf(layer, layer->init());
}

bool Layer::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
