#pragma once
// Timed actions run on nodes by the action manager (frame step 3).
//
// runAction() calls startWithTarget() at once; the action's first step is in
// the next action phase and receives that frame's full dt. Interval actions
// accumulate elapsed time and call update(t) with t = elapsed / duration
// (1 once the duration is reached); a zero-duration action completes in its
// first step. See engine/README.md.

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  /// A new action of the same kind and parameters, autoreleased; null when the
  /// kind cannot be copied.
  virtual Action* clone() const { return nullptr; }
  /// The action that undoes this one, autoreleased; null when there is none.
  virtual Action* reverse() const { return nullptr; }

  virtual void startWithTarget(Node* target);
  /// Called when the action ends or is removed; clears the target.
  virtual void stop();
  /// Advances by dt seconds.
  virtual void step(float dt) = 0;
  /// Applies progress t (0 at the start, 1 at the end).
  virtual void update(float /*t*/) {}
  virtual bool isDone() const = 0;

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  /// Action manager bookkeeping: the phase in which it was added.
  unsigned getAddedPhase() const { return addedPhase_; }
  void setAddedPhase(unsigned phase) { addedPhase_ = phase; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;

 private:
  int tag_ = kInvalidTag;
  unsigned addedPhase_ = 0;
};

/// An action with a known duration (0 for instant ones).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  /// Seconds stepped since the start.
  double getElapsed() const { return elapsed_; }
  /// Time stepped past the end (0 while running).
  float getOverflow() const;
  FiniteTimeAction* clone() const override { return nullptr; }
  FiniteTimeAction* reverse() const override { return nullptr; }

 protected:
  FiniteTimeAction() = default;

  float duration_ = 0.f;
  double elapsed_ = 0.0;
};

/// Base of every timed action; the game's own derive, override update(t) and
/// startWithTarget() and call initWithDuration() in their set-up.
class ActionInterval : public FiniteTimeAction {
 public:
  /// Slack under which elapsed time counts as having reached the duration
  /// (frame times are floats).
  static constexpr double kTimeSlack = 1e-6;

  bool initWithDuration(float duration);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  ActionInterval* clone() const override { return nullptr; }
  ActionInterval* reverse() const override { return nullptr; }

 protected:
  ActionInterval() = default;
};

/// An action that takes no time: it does its work in its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  ActionInstant* clone() const override { return nullptr; }
  ActionInstant* reverse() const override { return nullptr; }

 protected:
  ActionInstant() = default;

 private:
  bool done_ = false;
};

}  // namespace engine
