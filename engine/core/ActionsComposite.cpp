/*
 * Drives child actions from a parent's clock. In the interval kinds, update() turns progress t
 * back into seconds due, and the part beyond reached_ is what the children are stepped by;
 * RepeatForever passes its dt straight on. Time a finished child leaves over goes to the next part
 * or round. Children stay retained from create() to the destructor. A child's step may stop the
 * parent, which clears target_, so target_ is tested before any further work.
 */
#include "engine/core/ActionsComposite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Null entries are dropped here, so the loops over actions_ need no null test.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> kept;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    a->retain();
    kept.push_back(a);
  }
  return kept;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
  for (FiniteTimeAction* a : actions) a->release();
  actions.clear();
}

// Gives an empty list as soon as one part cannot be cloned. Callers compare sizes, which tells
// that failure from a composite that has no parts.
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> copies;
  for (const FiniteTimeAction* a : actions) {
    FiniteTimeAction* copy = a->clone();
    if (!copy) return {};
    copies.push_back(copy);
  }
  return copies;
}

/// The time a composite should have handed to its parts at progress t.
double goalFor(float t, double total) { return t >= 1.f ? total : std::max(0.f, t) * total; }
}  // namespace

// --- sequence ---------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = new Sequence();
  s->actions_ = retainAll(actions);
  double total = 0.0;
  for (const FiniteTimeAction* a : s->actions_) total += a->getDuration();
  // The sum is kept as a double beside the float duration, so goals are worked out from the
  // unrounded total.
  s->total_ = total;
  s->initWithDuration(static_cast<float>(total));
  return autoreleased(s);
}

Sequence::~Sequence() { releaseAll(actions_); }

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies = cloneAll(actions_);
  if (copies.size() != actions_.size()) return nullptr;
  return create(copies);
}

// Reverses each part as well as their order; one part without a reverse makes the whole result
// null.
Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* r = (*it)->reverse();
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
  reached_ = 0.0;
}

void Sequence::stop() {
  // Earlier parts were stopped in advance() and later ones never started, so at most the current
  // part needs stopping.
  if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  if (!target_) return;
  const double goal = goalFor(t, total_);
  // With total_ 3, t 0.5 and reached_ 1, the goal is 1.5 and the parts get 0.5 seconds. An easing
  // curve can make t fall back; the difference is then held at 0, as parts cannot run backwards.
  if (current_ < actions_.size()) advance(std::max(0.0, goal - reached_));
}

// Example: parts lasting 0.2, 0 and 0.5 given 0.3 seconds. The first ends with 0.1 over, the
// instant one passes that 0.1 on, and the third starts and is stepped by 0.1.
void Sequence::advance(double seconds) {
  reached_ += seconds;
  double left = seconds;
  while (current_ < actions_.size()) {
    FiniteTimeAction* part = actions_[current_];
    if (!currentStarted_) {
      part->startWithTarget(target_);
      currentStarted_ = true;
    }
    part->step(static_cast<float>(left));
    if (!target_) return;  // a part removed the node: this sequence was stopped
    if (!part->isDone()) return;
    left = part->getOverflow();
    part->stop();
    currentStarted_ = false;
    ++current_;
  }
}

// --- spawn ------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = new Spawn();
  s->actions_ = retainAll(actions);
  double total = 0.0;
  // The longest part sets the duration; shorter ones finish early and are skipped from then on.
  for (const FiniteTimeAction* a : s->actions_) total = std::max(total, double(a->getDuration()));
  s->total_ = total;
  s->initWithDuration(static_cast<float>(total));
  return autoreleased(s);
}

Spawn::~Spawn() { releaseAll(actions_); }

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies = cloneAll(actions_);
  if (copies.size() != actions_.size()) return nullptr;
  return create(copies);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  reached_ = 0.0;
  // A false flag means started and not yet stopped, which is how update() and stop() between them
  // stop each part once per run.
  finished_.assign(actions_.size(), false);
  for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (i < finished_.size() && !finished_[i]) {
      // Set before the call, so a nested stop() would pass over this part.
      finished_[i] = true;
      actions_[i]->stop();
    }
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  if (!target_) return;
  const double goal = goalFor(t, total_);
  const float delta = static_cast<float>(std::max(0.0, goal - reached_));
  // Never moves back: after a dip in t the parts get steps of 0 until the goal passes the old high
  // point.
  reached_ = std::max(reached_, goal);
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    actions_[i]->step(delta);
    if (!target_) return;
    if (actions_[i]->isDone()) {
      finished_[i] = true;
      actions_[i]->stop();
    }
  }
}

// --- repeat -----------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) return nullptr;
  auto* r = new Repeat();
  action->retain();
  r->inner_ = action;
  r->times_ = times;
  // Zero times gives a total of 0, and isDone() is then true from the start without the inner
  // action ever being started.
  r->total_ = double(action->getDuration()) * times;
  r->initWithDuration(static_cast<float>(r->total_));
  return autoreleased(r);
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

Repeat* Repeat::clone() const {
  FiniteTimeAction* copy = inner_->clone();
  return copy ? create(copy, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  reached_ = 0.0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  // After the last round advance() has already stopped the inner action. Setting completed_ to
  // times_ makes a second stop() skip it too.
  if (completed_ < times_) inner_->stop();
  completed_ = times_;
  ActionInterval::stop();
}

// Counts finished rounds instead of reading the clock, so the end always matches what the inner
// action has really completed.
bool Repeat::isDone() const { return completed_ >= times_; }

void Repeat::update(float t) {
  if (!target_) return;
  const double goal = goalFor(t, total_);
  advance(std::max(0.0, goal - reached_));
}

void Repeat::advance(double seconds) {
  reached_ += seconds;
  double left = seconds;
  while (completed_ < times_) {
    inner_->step(static_cast<float>(left));
    if (!target_) return;
    if (!inner_->isDone()) return;
    left = inner_->getOverflow();
    inner_->stop();
    ++completed_;
    // No restart after the last round, since stop() would then leave the inner action running.
    if (completed_ < times_) inner_->startWithTarget(target_);
  }
}

// --- repeat forever ---------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  auto* r = new RepeatForever();
  action->retain();
  r->inner_ = action;
  return autoreleased(r);
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const {
  ActionInterval* copy = inner_->clone();
  return copy ? create(copy) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  if (!target_) return;
  inner_->step(dt);
  if (!target_ || !inner_->isDone()) return;
  // Restart in the same frame: step with 0, then with the time left over.
  const float duration = inner_->getDuration();
  float over = inner_->getOverflow();
  // Whole missed rounds are dropped: with duration 1 and 2.25 seconds over, the new round gets
  // 0.25. The test on duration keeps fmod from a zero divisor.
  if (duration > 0.f && over > duration) over = std::fmod(over, duration);
  inner_->startWithTarget(target_);
  inner_->step(0.f);
  if (!target_) return;
  inner_->step(over);
}

}  // namespace engine
