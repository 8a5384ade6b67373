/*
 * Runs per-frame updates and then timers, kept in two lists whose live entries share one pause
 * state per target. Unscheduling only marks an entry dead; compact() erases dead ones outside a
 * pass, so callbacks can add, replace or unschedule entries while the lists are being walked. The
 * phase number makes entries added after holdNewWork(), or during the pass itself, wait for the
 * next frame. Targets are held as plain pointers, so a target must be unscheduled before it is
 * destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

namespace {
// Frame times are floats: a timer within this of its due time is due.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Shared by the live entries of one target; it is erased, pause flag included, when the last of
// them is released.
struct Scheduler::TargetState {
  bool paused = false;
  unsigned entries = 0;
};

struct Scheduler::Entry {
  Ref* target = nullptr;
  TargetState* state = nullptr;
  std::string key;
  Callback fn;
  double interval = 0.0;
  double due = 0.0;      // seconds from the last call (or the start) to the next one
  double elapsed = 0.0;  // seconds since the last call (or the start)
  unsigned repeat = 0;   // calls left after the next one
  // The phase in which the entry was added during step 3 or 4, else 0. phase_ starts at 1, so 0
  // holds nothing back.
  unsigned addedPhase = 0;
  bool dead = false;
};

// Defined here because the header only declares Entry, and destroying the unique_ptrs needs the
// full type.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetState* Scheduler::stateFor(Ref* target, bool paused) {
  auto [it, added] = targets_.try_emplace(target);
  // The argument counts only for a target without live entries; otherwise the existing pause flag
  // wins. Map elements don't move on a rehash, so entries can keep the returned pointer.
  if (added) it->second.paused = paused;
  ++it->second.entries;
  return &it->second;
}

// Leaves the entry and its function in the list for compact(), as that function may be running.
// The state may be erased here, so loops must test dead before they touch state.
void Scheduler::release(Entry& entry) {
  if (entry.dead) return;
  entry.dead = true;
  dirty_ = true;
  if (--entry.state->entries == 0) targets_.erase(entry.target);
  entry.state = nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, Callback fn, bool paused) {
  // A callback may replace itself: never overwrite a function that may be running.
  for (auto& e : updates_) {
    if (!e->dead && e->target == target) release(*e);
  }
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->state = stateFor(target, paused);
  entry->fn = std::move(fn);
  entry->addedPhase = updating_ || holding_ ? phase_ : 0;
  updates_.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
  // Every live entry has a state in targets_, so a missing target has nothing to remove.
  if (!targets_.count(target)) return;
  for (auto& e : updates_) {
    if (!e->dead && e->target == target) release(*e);
  }
  if (!updating_ && dirty_) compact();
}

void Scheduler::schedule(Callback fn, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
  // With interval 0.5, delay 0 gives a first call after 0.5 and delay 2 one after 2; later calls
  // follow 0.5 apart.
  const double first = delay > 0.f ? delay : std::max(0.f, interval);
  for (auto& e : timers_) {
    if (!e->dead && e->target == target && e->key == key) release(*e);
  }
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->state = stateFor(target, paused);
  entry->key = key;
  entry->fn = std::move(fn);
  entry->interval = std::max(0.f, interval);
  entry->due = first;
  entry->repeat = repeat;
  entry->addedPhase = updating_ || holding_ ? phase_ : 0;
  timers_.push_back(std::move(entry));
}

void Scheduler::schedule(Callback fn, Ref* target, float interval, bool paused,
                         const std::string& key) {
  schedule(std::move(fn), target, interval, kRepeatForever, 0.f, paused, key);
}

void Scheduler::scheduleOnce(Callback fn, Ref* target, float delay, bool paused,
                             const std::string& key) {
  schedule(std::move(fn), target, 0.f, 0, std::max(0.f, delay), paused, key);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
  if (!targets_.count(target)) return;
  for (auto& e : timers_) {
    if (!e->dead && e->target == target && e->key == key) release(*e);
  }
  if (!updating_ && dirty_) compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  if (!targets_.count(target)) return;
  for (auto& e : updates_) {
    if (!e->dead && e->target == target) release(*e);
  }
  for (auto& e : timers_) {
    if (!e->dead && e->target == target) release(*e);
  }
  if (!updating_ && dirty_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& e) {
    return !e->dead && e->target == target && e->key == key;
  });
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
  return std::any_of(updates_.begin(), updates_.end(),
                     [&](const auto& e) { return !e->dead && e->target == target; });
}

void Scheduler::pauseTarget(Ref* target) {
  const auto it = targets_.find(target);
  if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
  const auto it = targets_.find(target);
  if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
  const auto it = targets_.find(target);
  return it != targets_.end() && it->second.paused;
}

void Scheduler::holdNewWork() {
  ++phase_;
  holding_ = true;
}

void Scheduler::update(float dt) {
  // After holdNewWork() the phase has already advanced; a second step would let entries added
  // since then run in this frame.
  if (!holding_) ++phase_;
  holding_ = false;
  updating_ = true;
  runUpdates(dt);
  runTimers(dt);
  updating_ = false;
  if (dirty_) compact();
}

void Scheduler::runUpdates(float dt) {
  // Walks by index because a callback may append and reallocate the vector; e stays valid, as the
  // entry itself is on the heap.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    Entry& e = *updates_[i];
    if (e.dead || e.state->paused || e.addedPhase == phase_) continue;
    // The target stays alive through its own callback, whatever it removes.
    RefPtr<Ref> keep(e.target);
    e.fn(dt);
  }
}

void Scheduler::runTimers(float dt) {
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Entry& e = *timers_[i];
    if (e.dead || e.state->paused || e.addedPhase == phase_) continue;
    e.elapsed += dt;
    if (e.elapsed + kTimeSlack < e.due) continue;
    const float sinceLast = static_cast<float>(e.elapsed);
    // Overshoot is not carried over: interval 0.5 with frames of 0.3 fires at 0.6, passes 0.6 and
    // counts from 0 again.
    e.elapsed = 0.0;
    e.due = e.interval;
    const bool last = e.repeat == 0;
    // A repeat of 2 gives three calls: it is 2, then 1, then 0, which marks the last.
    if (!last && e.repeat != kRepeatForever) --e.repeat;
    RefPtr<Ref> keep(e.target);
    // A one-off timer is gone before its callback runs, so it may schedule
    // itself again under the same key.
    Callback fn = last ? std::move(e.fn) : Callback();
    if (last) release(e);
    if (last) {
      fn(sinceLast);
    } else {
      e.fn(sinceLast);
    }
  }
}

void Scheduler::compact() {
  const auto isDead = [](const auto& e) { return e->dead; };
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isDead), updates_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isDead), timers_.end());
  dirty_ = false;
}

void Scheduler::removeAll() {
  updates_.clear();
  timers_.clear();
  targets_.clear();
  dirty_ = false;
  const std::lock_guard<std::mutex> lock(queueMutex_);
  queued_.clear();
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
  if (!fn) return;
  const std::lock_guard<std::mutex> lock(queueMutex_);
  queued_.push_back(std::move(fn));
}

void Scheduler::runFunctionsQueuedForMainThread() {
  std::vector<std::function<void()>> batch;
  {
    const std::lock_guard<std::mutex> lock(queueMutex_);
    // The batch runs outside the lock, so a function may queue more work without deadlock; that
    // work waits for the next call.
    batch.swap(queued_);
  }
  for (auto& fn : batch) fn();
}

}  // namespace engine
