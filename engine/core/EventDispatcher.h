#pragma once
// Hands events to listeners in priority order: fixed priorities below 0
// (lowest first), then scene-graph listeners front-most first (the node drawn
// later wins), then fixed priorities above 0. Scene-graph listeners whose node
// is not running, is paused, or is hidden (itself or an ancestor) are skipped.
// Listeners added while an event is dispatched first hear the next one.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class EventListener;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Node;

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  /// priority must not be 0.
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  /// A custom listener at fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& name,
                                              std::function<void(EventCustom*)> fn);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node);
  void removeCustomEventListeners(const std::string& name);
  void removeAllEventListeners();

  void dispatchEvent(Event& event);
  void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
  /// Single touch: one finger at a time, id 0.
  void dispatchTouch(TouchPhase phase, const Vec2& worldLocation);

  std::size_t getListenerCount() const { return listeners_.size(); }

 private:
  void addListener(EventListener* listener);
  std::vector<RefPtr<EventListener>> orderedListeners(Event::Type type) const;
  bool isReachable(const EventListener& listener) const;
  void dispatchTouchBegan(EventTouch& event);
  void dispatchTouchToClaimers(EventTouch& event);
  void dispatchTo(EventListener& listener, Event& event);

  std::vector<EventListener*> listeners_;  // retained, in order of registration
  unsigned nextOrder_ = 0;
  RefPtr<Touch> touch_;
  bool touchActive_ = false;
  std::vector<RefPtr<EventListenerTouchOneByOne>> claimers_;
};

}  // namespace engine
