/*
 * Builds the listeners through factories, as their constructors are private, and returns them
 * autoreleased. A caller that neither registers a new listener, which makes the dispatcher retain
 * it, nor retains it must not keep the pointer.
 */
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerAcceleration* EventListenerAcceleration::create(Callback fn) {
  auto* l = new EventListenerAcceleration();
  // An empty callback is allowed: dispatchTo tests it before calling.
  l->onAcceleration = std::move(fn);
  return autoreleased(l);
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback fn) {
  auto* l = new EventListenerCustom();
  l->name_ = eventName;
  l->onCustomEvent = std::move(fn);
  return autoreleased(l);
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return autoreleased(new EventListenerKeyboard());
}

}  // namespace engine
