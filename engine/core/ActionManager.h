#pragma once
// Steps every running action once per frame (frame step 3).
//
// Targets are stepped in the order they first got an action, a target's
// actions in the order they were started. Each target is retained while its
// actions step, each action while it steps, so a callback may remove its own
// node or its parent. Actions added during the step phase first step in the
// next frame. Stepping allocates nothing.

#include <cstddef>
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

  Element* find(const Node* target);
  const Element* find(const Node* target) const;
  void removeAt(Element& element, std::size_t index);
  void removeAllAt(std::size_t slot);
  void stepElement(std::size_t slot, float dt);
  static void prefetchEntry(const Element& element);
  void dropElement(Element& element);
  void sweepHoles();
  void compactSlots();

  // One flat entry per target, in the order targets first got an action; a
  // dropped entry stays as a gap (null target) until the next frame's
  // compaction, so slots never move while user code runs.
  std::vector<Element> elements_;
  std::unordered_map<const Node*, std::size_t> slotOf_;
  std::size_t gaps_ = 0;
  unsigned phase_ = 1;
  bool stepping_ = false;
  bool dirty_ = false;
};

}  // namespace engine
