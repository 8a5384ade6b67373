#pragma once
// One-by-one touch listener. onTouchBegan returns whether it claims the
// touch; moved, ended and cancelled reach only the listeners that claimed it.
// A swallowing listener that claims keeps the touch from every later one.

#include <functional>

#include "engine/core/EventListener.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  EventListenerTouchOneByOne() : EventListener(Event::Type::Touch) {}

  bool swallow_ = false;
};

}  // namespace engine
