/*
 * Fills a node's content box with a single colour, drawn as one untextured quad. The colour and
 * size are kept only in the node's own colour, opacity and content size, so whatever changes those
 * shows at the next draw. The shorter create overloads work out defaults and pass them on to the
 * one with explicit width and height, which runs initWithColor.
 */
#include "engine/render/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Quads.h"

namespace engine {

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
  const Size frame = Director::getInstance()->getWinSize();
  return create(color, frame.width, frame.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  if (!layer->initWithColor(color, width, height)) {
    layer->release();
    return nullptr;
  }
  // The caller gets an autoreleased layer and has to retain it, or add it to a parent, to keep it.
  layer->autorelease();
  return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setAnchorPoint(Vec2());
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }

void LayerColor::changeHeight(float height) {
  setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
  setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  Quads::draw(renderer, nullptr, nodeToWorld, Rect(Vec2(), getContentSize()), UvRect{},
              Quads::displayedColor(getDisplayedColor(), getDisplayedOpacity()), BlendMode::Alpha);
}

}  // namespace engine
