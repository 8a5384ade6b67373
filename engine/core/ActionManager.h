#pragma once
// Steps every running action once per frame (frame step 3).
//
// Targets are stepped in the order they first got an action, a target's
// actions in the order they were started. Each target is retained while its
// actions step, each action while it steps, so a callback may remove its own
// node or its parent. Actions added during the step phase first step in the
// next frame. Stepping allocates nothing.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  /// Starts the action on target (retained by the manager until it ends).
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  std::size_t getNumberOfRunningActions() const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  /// Frame step 3.
  void update(float dt);

 private:
  struct Element;

  Element* find(const Node* target) const;
  void removeAt(Element& element, std::size_t index);
  void stepElement(Element& element, float dt);
  void dropElement(Element& element);
  void compact();

  std::unordered_map<const Node*, Element*> byTarget_;
  std::vector<std::unique_ptr<Element>> elements_;
  unsigned phase_ = 1;
  bool stepping_ = false;
  bool dirty_ = false;
};

}  // namespace engine
