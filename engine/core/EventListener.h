#pragma once
// Base of every event listener. The dispatcher retains registered listeners.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
 public:
  Event::Type getType() const { return type_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  /// The node of a scene-graph-priority listener (null for fixed priority).
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }

 protected:
  explicit EventListener(Event::Type type) : type_(type) {}

 private:
  friend class EventDispatcher;

  Event::Type type_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned order_ = 0;  // order of registration
};

}  // namespace engine
