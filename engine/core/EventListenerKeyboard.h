#pragma once
// Keyboard listener (the device back key arrives as KeyCode::Back).

#include <functional>

#include "engine/core/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;

 private:
  EventListenerKeyboard() : EventListener(Event::Type::Keyboard) {}
};

}  // namespace engine
