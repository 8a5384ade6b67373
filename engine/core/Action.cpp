/*
 * Timed actions share one clock here: step() adds dt to elapsed_, and isDone() and getOverflow()
 * read that same total, so a composite can pass leftover time on.
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

float FiniteTimeAction::getOverflow() const {
  return static_cast<float>(std::max(0.0, elapsed_ - static_cast<double>(duration_)));
}

bool ActionInterval::initWithDuration(float duration) {
  duration_ = std::max(0.f, duration);
  elapsed_ = 0.0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  // Duration 0 counts as reached at once, so the division below is not evaluated with a zero
  // divisor.
  const bool reachedEnd = elapsed_ + kTimeSlack >= duration_;
  update(reachedEnd ? 1.f : static_cast<float>(elapsed_ / duration_));
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeSlack >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
  elapsed_ = 0.0;
}

void ActionInstant::step(float dt) {
  // Counted even when done_ is set: an instant's overflow is its whole dt.
  elapsed_ += dt;
  if (done_) return;
  done_ = true;
  update(1.f);
}

}  // namespace engine
