/*
 * Carries one occurrence through a dispatch. The type tag fixed at construction tells the
 * dispatcher which subclass to static_cast to, so a subclass must pass the tag that belongs to it.
 * The stop flag and the current target are shared by the listeners of one event: the dispatcher
 * sets the target before a callback and reads the flag after it.
 */
#pragma once
// Events handed to listeners by the event dispatcher.

#include <string>
#include <utility>

#include "engine/core/Touch.h"

namespace engine {

class Node;

class Event {
 public:
  enum class Type { Touch, Acceleration, Keyboard, Custom };

  explicit Event(Type type) : type_(type) {}
  virtual ~Event() = default;

  Type getType() const { return type_; }
  /// No further listener gets this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  /// The node of the listener being called (null for fixed priority).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
 public:
  EventTouch(TouchPhase phase, Touch* touch) : Event(Type::Touch), phase_(phase), touch_(touch) {}
  TouchPhase getPhase() const { return phase_; }
  Touch* getTouch() const { return touch_; }

 private:
  TouchPhase phase_;
  // Not owned. The dispatcher passes the same Touch object for successive touches, so a listener
  // that needs a position later must copy it.
  Touch* touch_;
};

struct Acceleration {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double timestamp = 0.0;
};

class EventAcceleration : public Event {
 public:
  explicit EventAcceleration(const Acceleration& a) : Event(Type::Acceleration), acc_(a) {}
  const Acceleration& getAcceleration() const { return acc_; }

 private:
  Acceleration acc_;
};

enum class KeyCode { None, Back, Menu, Escape, Enter, Space };

class EventKeyboard : public Event {
 public:
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

class EventCustom : public Event {
 public:
  explicit EventCustom(std::string name) : Event(Type::Custom), name_(std::move(name)) {}
  const std::string& getEventName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 private:
  std::string name_;
  // Borrowed: the sender keeps the data alive during the dispatch, and both sides must agree on
  // its real type, which is not recorded here.
  void* userData_ = nullptr;
};

}  // namespace engine
