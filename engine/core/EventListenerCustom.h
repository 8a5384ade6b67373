/*
 * Pairs a callback with an event name, which the dispatcher compares exactly, case included, with
 * the name of the event before it calls a non-empty callback.
 */
#pragma once
// Listener for custom events of one name.

#include <functional>
#include <string>

#include "engine/core/EventListener.h"

namespace engine {

class EventListenerCustom : public EventListener {
 public:
  using Callback = std::function<void(EventCustom*)>;
  static EventListenerCustom* create(const std::string& eventName, Callback fn);

  const std::string& getEventName() const { return name_; }
  Callback onCustomEvent;

 private:
  EventListenerCustom() : EventListener(Event::Type::Custom) {}

  std::string name_;
};

}  // namespace engine
