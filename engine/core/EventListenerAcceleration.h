/*
 * Holds one callback, which the dispatcher calls with a separate copy of the reading, so changes
 * made there stay local.
 */
#pragma once
// Accelerometer listener.

#include <functional>

#include "engine/core/EventListener.h"

namespace engine {

class EventListenerAcceleration : public EventListener {
 public:
  using Callback = std::function<void(Acceleration*, Event*)>;
  static EventListenerAcceleration* create(Callback fn);

  Callback onAcceleration;

 private:
  EventListenerAcceleration() : EventListener(Event::Type::Acceleration) {}
};

}  // namespace engine
