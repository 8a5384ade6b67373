#pragma once
// Per-frame updates, interval and one-off callbacks keyed by name, and the
// thread-safe queue of work for the main thread.
//
// Frame step 4 runs, in this order, every per-frame update (in the order they
// were scheduled) and then every due timer (in the order they were
// scheduled). Entries added during step 3 (by actions) or step 4 first run
// in the next frame.
// Removed entries never run again, even later in the same pass.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Per-frame call for `target` (one per target; again replaces it).
  void scheduleUpdate(Ref* target, Callback fn, bool paused);
  void unscheduleUpdate(Ref* target);
  /// Calls fn every `interval` seconds (0: every frame), `repeat` more times
  /// after the first (kRepeatForever: no end); the first call comes after
  /// `delay` seconds when delay > 0, else after one interval. fn gets the time
  /// since its previous call; a timer fires at most once a frame. The same key
  /// on the same target replaces the earlier timer (which moves to the end).
  static constexpr unsigned kRepeatForever = ~0u;
  void schedule(Callback fn, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                const std::string& key);
  void schedule(Callback fn, Ref* target, float interval, bool paused, const std::string& key);
  void scheduleOnce(Callback fn, Ref* target, float delay, bool paused, const std::string& key);
  void unschedule(const std::string& key, Ref* target);
  void unscheduleAllForTarget(Ref* target);
  bool isScheduled(const std::string& key, const Ref* target) const;
  bool isUpdateScheduled(const Ref* target) const;
  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(const Ref* target) const;

  /// Frame step 3 begins: entries added from now on first run in the next frame.
  void holdNewWork();
  /// Frame step 4.
  void update(float dt);

  /// Any thread: fn runs on the main thread at the start of the next frame,
  /// in the order queued.
  void performFunctionInMainThread(std::function<void()> fn);
  /// Frame step 1: runs what was queued before this call.
  void runFunctionsQueuedForMainThread();

  /// Drops every entry and everything queued for the main thread.
  void removeAll();

 private:
  struct TargetState;
  struct Entry;

  TargetState* stateFor(Ref* target, bool paused);
  void release(Entry& entry);
  void compact();
  void runUpdates(float dt);
  void runTimers(float dt);

  std::unordered_map<const Ref*, TargetState> targets_;
  std::vector<std::unique_ptr<Entry>> updates_;
  std::vector<std::unique_ptr<Entry>> timers_;
  unsigned phase_ = 1;
  bool updating_ = false;
  bool holding_ = false;
  bool dirty_ = false;

  std::mutex queueMutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace engine
