#pragma once
// Actions made of actions: sequence, spawn, repeat n times, repeat forever.
//
// A sequence hands the time left over by one part to the next, so parts that
// take no time all complete in the same step. A repeat-forever whose inner
// action ends inside a frame restarts it, steps it with 0 and then with the
// time left over.

#include <vector>

#include "engine/core/Action.h"

namespace engine {

class Sequence : public ActionInterval {
 public:
  /// Null arguments are skipped; no arguments give an empty, instant sequence.
  template <typename... Actions>
  static Sequence* create(Actions*... actions) {
    return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
  }
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  ~Sequence() override;

  Sequence* clone() const override;
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Sequence() = default;
  void advance(double seconds);

  std::vector<FiniteTimeAction*> actions_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
  double total_ = 0.0;    // sum of the parts' durations
  double reached_ = 0.0;  // time handed to the parts so far
};

class Spawn : public ActionInterval {
 public:
  template <typename... Actions>
  static Spawn* create(Actions*... actions) {
    return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
  }
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;

  Spawn* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Spawn() = default;

  std::vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
  double total_ = 0.0;
  double reached_ = 0.0;
};

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;

  Repeat* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  bool isDone() const override;
  FiniteTimeAction* getInnerAction() const { return inner_; }

 private:
  Repeat() = default;
  void advance(double seconds);

  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 0;
  unsigned completed_ = 0;
  double total_ = 0.0;
  double reached_ = 0.0;
};

class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;

  RepeatForever* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  ActionInterval* getInnerAction() const { return inner_; }

 private:
  RepeatForever() = default;

  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
