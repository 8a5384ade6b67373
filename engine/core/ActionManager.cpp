#include "engine/core/ActionManager.h"

#include <array>
#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

// One target's entry: its actions in start order. The first few live inside
// the entry (64 bytes), so stepping a node with a handful of actions reads no
// second block.
struct ActionManager::Element {
  static constexpr std::size_t kInline = 3;

  Node* target = nullptr;  // null: a gap left by a dropped entry
  std::uint32_t count = 0;
  bool paused = false;
  bool holes = false;  // has null slots (removed mid-step) to sweep after the step
  std::array<Action*, kInline> inlineActions{};  // retained, like `moreActions`
  std::vector<Action*> moreActions;

  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  Action* at(std::size_t i) const {
    return i < kInline ? inlineActions[i] : moreActions[i - kInline];
  }
  Action*& at(std::size_t i) { return i < kInline ? inlineActions[i] : moreActions[i - kInline]; }

  void push(Action* action) {
    if (count < kInline) {
      inlineActions[count] = action;
    } else {
      moreActions.push_back(action);
    }
    ++count;
  }

  void erase(std::size_t index) {
    for (std::size_t i = index; i + 1 < count; ++i) at(i) = at(i + 1);
    if (count > kInline) moreActions.pop_back();
    --count;
  }

  void removeNulls() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
      Action* const a = at(i);
      if (a) at(kept++) = a;
    }
    moreActions.resize(kept > kInline ? kept - kInline : 0);
    count = static_cast<std::uint32_t>(kept);
  }

  void clearActions() {
    moreActions = {};
    count = 0;
  }

  std::size_t countLive() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) n += at(i) != nullptr;
    return n;
  }
};

namespace {

// Targets and actions are scattered on the heap; asking for the ones a few
// entries ahead hides most of their memory latency behind the current step.
constexpr std::size_t kPrefetchAhead = 4;

}  // namespace

void ActionManager::prefetchEntry(const Element& element) {
  static_assert(sizeof(Element) <= 64, "one cache line an entry");
  if (!element.target) return;
  __builtin_prefetch(element.target, 1);
  if (element.count > 0) __builtin_prefetch(element.inlineActions[0], 1);
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) {
  const auto it = slotOf_.find(target);
  return it == slotOf_.end() ? nullptr : &elements_[it->second];
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
  const auto it = slotOf_.find(target);
  return it == slotOf_.end() ? nullptr : &elements_[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  if (action->getTarget()) {
    log("ActionManager: an action runs on one node at a time");
    return;
  }
  Element* element = find(target);
  if (!element) {
    slotOf_[target] = elements_.size();
    element = &elements_.emplace_back();
    element->target = target;
    element->paused = paused;
  }
  action->retain();
  // Actions added while stepping wait for the next frame.
  action->setAddedPhase(stepping_ ? phase_ : 0);
  element->push(action);
  action->startWithTarget(target);
}

// Takes the action out of the list before stop() and release() run: they may
// run the game's code, which may add entries and move `element`.
void ActionManager::removeAt(Element& element, std::size_t index) {
  Action* const action = element.at(index);
  if (!action) return;
  if (stepping_) {
    element.at(index) = nullptr;
    element.holes = true;
    dirty_ = true;
  } else {
    element.erase(index);
  }
  action->stop();
  action->release();
}

void ActionManager::removeAllAt(std::size_t slot) {
  Node* const target = elements_[slot].target;
  // Removing from the back keeps indices valid whether or not slots are erased.
  for (std::size_t i = elements_[slot].size(); i-- > 0;) {
    Element& element = elements_[slot];
    if (element.target != target) return;  // dropped by a nested removal
    if (i < element.size()) removeAt(element, i);
  }
  if (elements_[slot].target == target) dropElement(elements_[slot]);
}

void ActionManager::dropElement(Element& element) {
  slotOf_.erase(element.target);
  element.target = nullptr;
  element.clearActions();
  element.holes = false;
  ++gaps_;
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  const auto it = slotOf_.find(action->getOriginalTarget());
  if (it == slotOf_.end()) return;
  const std::size_t slot = it->second;
  const Element& entry = elements_[slot];
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if (entry.at(i) != action) continue;
    removeAt(elements_[slot], i);
    break;
  }
  Element& element = elements_[slot];
  if (!stepping_ && element.target && element.empty()) dropElement(element);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  const auto it = slotOf_.find(target);
  if (it == slotOf_.end()) return;
  const std::size_t slot = it->second;
  const Element& entry = elements_[slot];
  for (std::size_t i = 0; i < entry.size(); ++i) {
    const Action* a = entry.at(i);
    if (a && a->getTag() == tag) {
      removeAt(elements_[slot], i);
      break;
    }
  }
  Element& element = elements_[slot];
  if (!stepping_ && element.target && element.empty()) dropElement(element);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  const auto it = slotOf_.find(target);
  if (it != slotOf_.end()) removeAllAt(it->second);
}

void ActionManager::removeAllActions() {
  for (std::size_t slot = 0; slot < elements_.size(); ++slot) {
    if (elements_[slot].target) removeAllAt(slot);
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Element* element = find(target);
  if (!element) return nullptr;
  for (std::size_t i = 0; i < element->size(); ++i) {
    Action* const a = element->at(i);
    if (a && a->getTag() == tag) return a;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = find(target);
  return element ? element->countLive() : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  std::size_t n = 0;
  for (const Element& e : elements_) {
    if (e.target) n += e.countLive();
  }
  return n;
}

void ActionManager::pauseTarget(Node* target) {
  if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
  compactSlots();
  ++phase_;
  stepping_ = true;
  // Entries appended while stepping hold only actions that wait a frame, and
  // a callback may grow the array: index, never keep a reference.
  const std::size_t count = elements_.size();
  for (std::size_t slot = 0; slot < count; ++slot) {
    if (slot + kPrefetchAhead < count) prefetchEntry(elements_[slot + kPrefetchAhead]);
    const Element& element = elements_[slot];
    if (element.target && !element.paused) stepElement(slot, dt);
  }
  stepping_ = false;
  if (dirty_) sweepHoles();
  compactSlots();
}

void ActionManager::stepElement(std::size_t slot, float dt) {
  Node* const target = elements_[slot].target;
  target->retain();
  for (std::size_t k = 0; k < elements_[slot].size(); ++k) {
    Action* const action = elements_[slot].at(k);
    if (!action || action->getAddedPhase() == phase_) continue;
    action->retain();
    action->step(dt);
    Element& element = elements_[slot];
    if (element.size() > k && element.at(k) == action && action->isDone()) {
      removeAt(element, k);
    }
    action->release();
    // A callback may have paused or cleaned up the node.
    const Element& now = elements_[slot];
    if (!now.target || now.paused) break;
  }
  target->release();
}

void ActionManager::sweepHoles() {
  for (Element& e : elements_) {
    if (!e.holes) continue;
    e.holes = false;
    e.removeNulls();
    if (e.target && e.empty()) dropElement(e);
  }
  dirty_ = false;
}

// Closes the gaps once they are an eighth of the array, keeping the order;
// each dropped entry thus costs a constant share of one pass.
void ActionManager::compactSlots() {
  if (gaps_ == 0 || gaps_ * 8 < elements_.size()) return;
  std::size_t kept = 0;
  for (std::size_t slot = 0; slot < elements_.size(); ++slot) {
    Element& e = elements_[slot];
    if (!e.target) continue;
    if (slot != kept) {
      elements_[kept] = std::move(e);
      slotOf_[elements_[kept].target] = kept;
    }
    ++kept;
  }
  elements_.resize(kept);
  gaps_ = 0;
}

}  // namespace engine
