#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

struct ActionManager::Element {
  Node* target = nullptr;        // null once every action was removed mid-step
  std::vector<Action*> actions;  // retained; null slots are removed ones
  bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
  const auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  if (action->getTarget()) {
    log("ActionManager: an action runs on one node at a time");
    return;
  }
  Element* element = find(target);
  if (!element) {
    elements_.push_back(std::make_unique<Element>());
    element = elements_.back().get();
    element->target = target;
    element->paused = paused;
    byTarget_[target] = element;
  }
  action->retain();
  // Actions added while stepping wait for the next frame.
  action->setAddedPhase(stepping_ ? phase_ : 0);
  element->actions.push_back(action);
  action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, std::size_t index) {
  Action* action = element.actions[index];
  if (!action) return;
  if (stepping_) {
    element.actions[index] = nullptr;
    dirty_ = true;
  } else {
    element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
  }
  action->stop();
  action->release();
}

void ActionManager::dropElement(Element& element) {
  byTarget_.erase(element.target);
  element.target = nullptr;
  if (stepping_) {
    dirty_ = true;
    return;
  }
  const auto it = std::find_if(elements_.begin(), elements_.end(),
                               [&element](const auto& e) { return e.get() == &element; });
  if (it != elements_.end()) elements_.erase(it);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Element* element = find(action->getOriginalTarget());
  if (!element) return;
  const auto it = std::find(element->actions.begin(), element->actions.end(), action);
  if (it == element->actions.end()) return;
  removeAt(*element, static_cast<std::size_t>(it - element->actions.begin()));
  if (!stepping_ && element->actions.empty()) dropElement(*element);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Element* element = find(target);
  if (!element) return;
  for (std::size_t i = 0; i < element->actions.size(); ++i) {
    const Action* a = element->actions[i];
    if (a && a->getTag() == tag) {
      removeAt(*element, i);
      break;
    }
  }
  if (!stepping_ && element->actions.empty()) dropElement(*element);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Element* element = find(target);
  if (!element) return;
  // Removing from the back keeps indices valid whether or not slots are erased.
  for (std::size_t i = element->actions.size(); i-- > 0;) {
    if (i < element->actions.size()) removeAt(*element, i);
  }
  dropElement(*element);
}

void ActionManager::removeAllActions() {
  for (const auto& e : elements_) {
    for (std::size_t i = e->actions.size(); i-- > 0;) {
      if (i < e->actions.size()) removeAt(*e, i);
    }
    if (e->target) byTarget_.erase(e->target);
    e->target = nullptr;
  }
  if (!stepping_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Element* element = find(target);
  if (!element) return nullptr;
  for (Action* a : element->actions) {
    if (a && a->getTag() == tag) return a;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = find(target);
  if (!element) return 0;
  return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                [](const Action* a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  std::size_t n = 0;
  for (const auto& e : elements_) {
    if (e->target) n += getNumberOfRunningActionsInTarget(e->target);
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
  ++phase_;
  stepping_ = true;
  // Elements may be appended while stepping; index, never iterate.
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    Element& element = *elements_[i];
    if (element.target && !element.paused) stepElement(element, dt);
  }
  stepping_ = false;
  if (dirty_) compact();
}

void ActionManager::stepElement(Element& element, float dt) {
  Node* target = element.target;
  target->retain();
  for (std::size_t k = 0; k < element.actions.size(); ++k) {
    Action* action = element.actions[k];
    if (!action || action->getAddedPhase() == phase_) continue;
    action->retain();
    action->step(dt);
    if (element.actions.size() > k && element.actions[k] == action && action->isDone()) {
      removeAt(element, k);
    }
    action->release();
    // A callback may have paused or cleaned up the node.
    if (!element.target || element.paused) break;
  }
  target->release();
}

void ActionManager::compact() {
  for (auto& e : elements_) {
    auto& actions = e->actions;
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    if (actions.empty() && e->target) {
      byTarget_.erase(e->target);
      e->target = nullptr;
    }
  }
  elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                 [](const auto& e) { return e->target == nullptr; }),
                  elements_.end());
  dirty_ = false;
}

}  // namespace engine
