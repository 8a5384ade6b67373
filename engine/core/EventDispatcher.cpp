/*
 * Keeps a retained list of listeners and, for an event, sorts those of its type into a retained
 * snapshot, then calls the ones still reachable until the event is stopped. Touches take a path of
 * their own: touch-down asks listeners whether they claim it and stores those in claimers_, and
 * later phases go to claimers_ without sorting again. touchActive_ links the two, so dispatchTouch
 * drops a move or an up that had no touch-down. Callbacks may add or remove listeners, which is
 * why the loops walk copies.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"

namespace engine {

namespace {
/// Every node of the running scene graph in drawing order (a transition draws
/// its outgoing scene, its incoming scene, then itself).
void collectDrawOrder(const Node* node, std::unordered_map<const Node*, unsigned>& order) {
  if (!node) return;
  if (const auto* transition = dynamic_cast<const TransitionScene*>(node)) {
    collectDrawOrder(transition->getOutScene(), order);
    collectDrawOrder(transition->getInScene(), order);
  }
  const auto& children = node->getChildren();
  std::size_t i = 0;
  // Children of negative z are drawn behind their parent and so get smaller indices: with children
  // at z -1 and 2, the first child gets 0, the parent 1 and the second child 2. Node::visit splits
  // the children the same way; the two must agree, or touches would not follow what is seen.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    collectDrawOrder(children[i], order);
  }
  order.emplace(node, static_cast<unsigned>(order.size()));
  for (; i < children.size(); ++i) collectDrawOrder(children[i], order);
}

/// Fixed priorities below 0, then the scene graph, then fixed above 0.
int band(const EventListener& l) {
  // The node has to be asked first: a scene-graph listener has fixed priority 0, which the next
  // line would put into band 2.
  if (l.getAssociatedNode()) return 1;
  return l.getFixedPriority() < 0 ? 0 : 2;
}
}  // namespace

EventDispatcher::EventDispatcher() {
  Touch* touch = new Touch();
  touch_ = touch;
  // Drops the creation reference, which is possible only now that touch_ holds its own.
  touch->release();
}

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addListener(EventListener* listener) {
  if (listener->registered_) {
    log("EventDispatcher: the listener is already registered");
    return;
  }
  // One retain per registration, matched by one release in removeEventListener or
  // removeAllEventListeners.
  listener->retain();
  listener->registered_ = true;
  listener->order_ = nextOrder_++;
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener) return;
  if (priority == 0) {
    log("EventDispatcher: fixed priority 0 belongs to scene-graph listeners");
    return;
  }
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             std::function<void(EventCustom*)> fn) {
  EventListenerCustom* listener = EventListenerCustom::create(name, std::move(fn));
  // Priority 1 puts it behind the scene-graph listeners. The returned pointer serves as the handle
  // for removeEventListener.
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  // The search compares addresses, so null or an unregistered listener is ignored without being
  // dereferenced.
  const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  listener->registered_ = false;
  listener->node_ = nullptr;  // the node may be on its way out
  // Must come last, since it may destroy the listener.
  listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
  if (!node) return;
  // Collected first, because removeEventListener erases from listeners_ and would invalidate the
  // iterators of the loop.
  std::vector<EventListener*> doomed;
  for (EventListener* l : listeners_) {
    if (l->node_ == node) doomed.push_back(l);
  }
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
  std::vector<EventListener*> doomed;
  for (EventListener* l : listeners_) {
    const auto* custom = dynamic_cast<const EventListenerCustom*>(l);
    if (custom && custom->getEventName() == name) doomed.push_back(l);
  }
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> all;
  // Emptied before the releases, so code run by a listener's destruction meets an empty list and
  // not the one being walked.
  all.swap(listeners_);
  for (EventListener* l : all) {
    l->registered_ = false;
    l->node_ = nullptr;
    l->release();
  }
  claimers_.clear();
  touchActive_ = false;
}

bool EventDispatcher::isReachable(const EventListener& listener) const {
  if (!listener.isRegistered() || !listener.isEnabled()) return false;
  const Node* node = listener.getAssociatedNode();
  // Without a node, registration and the enabled flag alone decide.
  if (!node) return true;
  // Running and paused are asked of the node itself; visibility alone is followed up through the
  // ancestors.
  if (!node->isRunning() || node->isPaused()) return false;
  for (const Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(Event::Type type) const {
  std::vector<EventListener*> found;
  bool anySceneGraph = false;
  for (EventListener* l : listeners_) {
    if (l->getType() != type) continue;
    found.push_back(l);
    anySceneGraph = anySceneGraph || l->getAssociatedNode();
  }
  std::unordered_map<const Node*, unsigned> drawOrder;
  // Walks the whole running scene graph, so it is skipped when no listener needs it. The order is
  // built anew for each dispatch because z orders and children may have changed since the last
  // one.
  if (anySceneGraph) collectDrawOrder(Director::getInstance()->getRunningScene(), drawOrder);
  const auto drawIndex = [&drawOrder](const EventListener* l) {
    const auto it = drawOrder.find(l->getAssociatedNode());
    // A node outside the running scene shares index 0 with the back-most node and so sorts behind
    // the other nodes.
    return it == drawOrder.end() ? 0u : it->second;
  };
  // For example, fixed 5, a node with draw index 3, fixed -2 and a node with draw index 7 end up
  // as -2, index 7, index 3, 5.
  std::stable_sort(found.begin(), found.end(), [&](const EventListener* a, const EventListener* b) {
    if (band(*a) != band(*b)) return band(*a) < band(*b);
    if (band(*a) == 1) {
      // Front-most first; listeners of one node in the order they were added.
      const unsigned da = drawIndex(a), db = drawIndex(b);
      if (da != db) return da > db;
      return a->order_ < b->order_;
    }
    if (a->getFixedPriority() != b->getFixedPriority()) {
      return a->getFixedPriority() < b->getFixedPriority();
    }
    return a->order_ < b->order_;
  });
  // The RefPtr copies keep a listener alive if a callback removes it during the dispatch;
  // isReachable then skips it because it is no longer registered.
  return {found.begin(), found.end()};
}

void EventDispatcher::dispatchTo(EventListener& listener, Event& event) {
  event.setCurrentTarget(listener.getAssociatedNode());
  switch (event.getType()) {
    case Event::Type::Acceleration: {
      auto& l = static_cast<EventListenerAcceleration&>(listener);
      // A fresh copy per listener: the callback takes a mutable pointer, and its changes must not
      // reach the next listener.
      Acceleration a = static_cast<EventAcceleration&>(event).getAcceleration();
      if (l.onAcceleration) l.onAcceleration(&a, &event);
      break;
    }
    case Event::Type::Keyboard: {
      auto& l = static_cast<EventListenerKeyboard&>(listener);
      const auto& k = static_cast<EventKeyboard&>(event);
      const auto& fn = k.isPressed() ? l.onKeyPressed : l.onKeyReleased;
      if (fn) fn(k.getKeyCode(), &event);
      break;
    }
    case Event::Type::Custom: {
      auto& l = static_cast<EventListenerCustom&>(listener);
      auto& c = static_cast<EventCustom&>(event);
      // Listeners are selected by type only, so those for other event names get here too and are
      // filtered out by this comparison.
      if (l.onCustomEvent && l.getEventName() == c.getEventName()) l.onCustomEvent(&c);
      break;
    }
    case Event::Type::Touch:
      break;  // touches go through dispatchTouchBegan / dispatchTouchToClaimers
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  if (event.getType() == Event::Type::Touch) {
    auto& touchEvent = static_cast<EventTouch&>(event);
    if (touchEvent.getPhase() == TouchPhase::Began) {
      dispatchTouchBegan(touchEvent);
    } else {
      dispatchTouchToClaimers(touchEvent);
    }
    return;
  }
  for (const auto& listener : orderedListeners(event.getType())) {
    // Asked just before the call and not while sorting, since an earlier callback may have
    // disabled, removed, paused or hidden this one.
    if (!isReachable(*listener)) continue;
    dispatchTo(*listener, event);
    if (event.isStopped()) break;
  }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
  EventCustom event(name);
  event.setUserData(userData);
  dispatchEvent(event);
}

void EventDispatcher::dispatchTouch(TouchPhase phase, const Vec2& worldLocation) {
  if (phase == TouchPhase::Began) {
    if (touchActive_) {
      // A second finger-down without an up: the first touch is cancelled.
      EventTouch cancel(TouchPhase::Cancelled, touch_.get());
      dispatchTouchToClaimers(cancel);
    }
    // Comes after the cancel, so that the old touch is not overwritten while its claimers are
    // still being told.
    touch_->begin(0, worldLocation);
  } else {
    if (!touchActive_) return;
    touch_->moveTo(worldLocation);
  }
  EventTouch event(phase, touch_.get());
  dispatchEvent(event);
}

void EventDispatcher::dispatchTouchBegan(EventTouch& event) {
  // Set even if nobody claims the touch; the closing phase resets it in dispatchTouchToClaimers.
  touchActive_ = true;
  claimers_.clear();
  for (const auto& listener : orderedListeners(Event::Type::Touch)) {
    if (!isReachable(*listener)) continue;
    auto* l = static_cast<EventListenerTouchOneByOne*>(listener.get());
    if (!l->onTouchBegan) continue;
    event.setCurrentTarget(l->getAssociatedNode());
    const bool claimed = l->onTouchBegan(event.getTouch(), &event);
    // A listener that removed itself inside onTouchBegan is not kept, whatever it returned, and
    // then does not swallow the touch either.
    if (claimed && l->isRegistered()) {
      claimers_.emplace_back(l);
      if (l->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
}

void EventDispatcher::dispatchTouchToClaimers(EventTouch& event) {
  // A copy, because a callback may start a new touch or remove all listeners, and both change
  // claimers_.
  const std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = claimers_;
  const bool last = event.getPhase() != TouchPhase::Moved;
  // Ended and Cancelled both close the touch. The state is reset before the callbacks run, so a
  // touch-down dispatched from one of them is not wiped afterwards.
  if (last) {
    claimers_.clear();
    touchActive_ = false;
  }
  for (const auto& l : claimers) {
    // A claimer taken off the stage since touch-down hears no more of it.
    const Node* node = l->getAssociatedNode();
    // Enabled, paused and visible are not asked here, so a claimer that was hidden or disabled in
    // mid-touch still hears how the touch ends.
    if (!l->isRegistered() || (node && !node->isRunning())) continue;
    event.setCurrentTarget(l->getAssociatedNode());
    const auto& fn = event.getPhase() == TouchPhase::Moved   ? l->onTouchMoved
                     : event.getPhase() == TouchPhase::Ended ? l->onTouchEnded
                                                             : l->onTouchCancelled;
    if (fn) fn(event.getTouch(), &event);
    if (event.isStopped()) break;
  }
}

}  // namespace engine
