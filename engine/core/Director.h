#pragma once
// The scene director: owns the scene stack, the scheduler, the action manager
// and the event dispatcher, and runs one frame per mainLoop(dt) call.
//
// Frame order (engine/README.md): (1) main-thread queue, (2) queued input,
// (3) action steps, (4) per-frame updates and timers, (5) requested scene
// changes take effect, (6) draw; then the autorelease pool drains and the
// clock advances by dt.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

class Director {
 public:
  static Director* getInstance();

  /// The first scene; it enters at once (its first update is in the next frame).
  void runWithScene(Scene* scene);
  /// Replaces the running scene at frame step 5: the old scene exits and is
  /// released before the new one enters.
  void replaceScene(Scene* scene);
  /// Suspends the running scene (it exits but stays on the stack).
  void pushScene(Scene* scene);
  /// Back to the scene under the running one; with none, ends.
  void popScene();
  /// Every scene exits and is released at frame step 5; isEnded() turns true.
  void end();
  bool isEnded() const { return ended_; }
  Scene* getRunningScene() const { return running_.get(); }
  std::size_t getSceneCount() const { return stack_.size(); }

  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }

  void setFrameSize(const Size& size) { frameSize_ = size; }
  Size getFrameSize() const { return frameSize_; }
  /// No design resolution: the window, visible size and frame size agree.
  Size getWinSize() const { return frameSize_; }
  Size getVisibleSize() const { return frameSize_; }
  Vec2 getVisibleOrigin() const { return Vec2(); }

  /// Runs one frame. While the animation is stopped only step 1 runs.
  void mainLoop(float dt);
  /// The renderer frames are drawn with (not owned); null: no drawing.
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }
  /// The dt of the frame being run (or of the last one).
  float getDeltaTime() const { return deltaTime_; }
  /// Frames run so far.
  uint64_t getTotalFrames() const { return totalFrames_; }
  /// Sum of the dts of the frames run so far.
  double getTotalTime() const { return totalTime_; }

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

  /// Any thread: fn runs on the main thread at frame step 1, in order.
  void performOnMainThread(std::function<void()> fn);

  /// Any thread: input for frame step 2, in the order queued.
  void queueTouch(TouchPhase phase, const Vec2& worldLocation);
  void queueAcceleration(double x, double y, double z);
  void queueKey(KeyCode key, bool pressed);

  /// Tests: every scene exits and is released now; queues, timers, actions
  /// and listeners are dropped; counters and settings go back to defaults.
  void reset();

  /// Called by a finishing transition: at frame step 5 the incoming scene
  /// (already entered) takes the transition's place.
  void finishTransition(TransitionScene* transition, Scene* incoming);

 private:
  Director();

  struct InputEvent {
    enum class Kind { Touch, Acceleration, Key } kind;
    TouchPhase phase;
    Vec2 location;
    double x, y, z;
    KeyCode key;
    bool pressed;
  };
  struct SceneChange {
    enum class Kind { Replace, Push, Pop, End, FinishTransition } kind;
    RefPtr<Scene> scene;
    RefPtr<Scene> transition;
  };

  void queueInput(const InputEvent& event);
  void dispatchQueuedInput();
  void applySceneChanges();
  void apply(const SceneChange& change);
  void enter(Scene* scene, bool replacing);
  void leaveRunning(bool cleanup);
  void finishTransitionNow(TransitionScene* transition, Scene* incoming);
  void endAll();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;

  std::vector<RefPtr<Scene>> stack_;
  RefPtr<Scene> running_;
  std::vector<SceneChange> pending_;
  bool ended_ = false;

  bool animating_ = true;
  double animationInterval_ = 1.0 / 60.0;
  Size frameSize_{640.f, 960.f};
  Renderer* renderer_ = nullptr;
  float deltaTime_ = 0.f;
  uint64_t totalFrames_ = 0;
  double totalTime_ = 0.0;

  std::mutex inputMutex_;
  std::vector<InputEvent> input_;
};

}  // namespace engine
