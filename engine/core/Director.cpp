/*
 * Runs the frame loop and keeps the scene stack, whose top is also held in running_. Requests to
 * replace, push, pop or end are queued and applied at one point in the frame, so a scene isn't
 * torn down in the middle of its own callback; only a first scene starts at once. Input is queued
 * under a mutex and handed out on the next animated frame. The queues hold references, so a
 * requested scene stays alive until its change is applied.
 */
#include "engine/core/Director.h"

#include "engine/core/ActionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transition.h"

namespace engine {

namespace {
// These repeat the member initialisers in the header. Change both together, or reset() will
// restore other values than a new Director starts with.
constexpr double kDefaultInterval = 1.0 / 60.0;
constexpr Size kDefaultFrameSize{640.f, 960.f};
}  // namespace

Director* Director::getInstance() {
  // Never destroyed: nodes released during static destruction still reach it.
  static Director* director = new Director();
  return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

// --- scenes -----------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  // With a scene already in place this is just a queued replacement; the direct path below is for
  // an empty stack.
  if (running_ || !stack_.empty()) {
    replaceScene(scene);
    return;
  }
  ended_ = false;
  // The stack and running_ take their references before onEnter(), so the scene can already find
  // itself through the director.
  stack_.emplace_back(scene);
  running_ = scene;
  if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
    // A transition used as the first scene has nothing to leave, hence the null outgoing scene.
    transition->setOutScene(nullptr, true);
  }
  scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  // Starts at once only if nothing is pending either; otherwise it would overtake changes
  // requested earlier.
  if (!running_ && stack_.empty() && pending_.empty()) {
    runWithScene(scene);
    return;
  }
  pending_.push_back({SceneChange::Kind::Replace, scene, nullptr});
}

void Director::pushScene(Scene* scene) {
  if (scene) pending_.push_back({SceneChange::Kind::Push, scene, nullptr});
}

void Director::popScene() { pending_.push_back({SceneChange::Kind::Pop, nullptr, nullptr}); }

void Director::end() { pending_.push_back({SceneChange::Kind::End, nullptr, nullptr}); }

void Director::finishTransition(TransitionScene* transition, Scene* incoming) {
  pending_.push_back({SceneChange::Kind::FinishTransition, incoming, transition});
}

void Director::applySceneChanges() {
  // Changes requested while these apply (from onEnter, say) wait a frame.
  std::vector<SceneChange> changes;
  changes.swap(pending_);
  for (const SceneChange& change : changes) apply(change);
}

void Director::apply(const SceneChange& change) {
  switch (change.kind) {
    case SceneChange::Kind::Replace:
      // An earlier Pop or End in the same batch may have emptied the stack. The scene then starts
      // as a first scene, which also sets ended_ back to false.
      if (stack_.empty()) return runWithScene(change.scene.get());
      // Replacing a scene by itself does nothing; going on would clean it up and then enter it
      // again.
      if (change.scene.get() == running_.get()) return;
      enter(change.scene.get(), /*replacing=*/true);
      break;
    case SceneChange::Kind::Push:
      if (stack_.empty()) return runWithScene(change.scene.get());
      enter(change.scene.get(), /*replacing=*/false);
      break;
    case SceneChange::Kind::Pop:
      if (stack_.size() <= 1) return endAll();
      // This also takes the scene off the stack, so back() below is the one underneath, which now
      // enters again.
      leaveRunning(/*cleanup=*/true);
      running_ = stack_.back();
      running_->onEnter();
      break;
    case SceneChange::Kind::End:
      endAll();
      break;
    case SceneChange::Kind::FinishTransition:
      // The cast holds because only finishTransition() queues this kind, and its parameter is a
      // TransitionScene.
      finishTransitionNow(static_cast<TransitionScene*>(change.transition.get()),
                          change.scene.get());
      break;
  }
}

void Director::enter(Scene* scene, bool replacing) {
  if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
    // The transition takes the outgoing scene over; it exits when the
    // transition enters, and it leaves when the transition does.
    transition->setOutScene(running_.get(), replacing);
    // Drops only the stack's reference. running_ still holds the outgoing scene until it is
    // reassigned below.
    if (replacing) stack_.pop_back();
  } else if (replacing) {
    leaveRunning(/*cleanup=*/true);
  } else if (running_) {
    // A plain push only exits the old scene, with no cleanup(), because a later pop enters it
    // again.
    running_->onExit();
  }
  stack_.emplace_back(scene);
  running_ = scene;
  scene->onEnter();
}

void Director::leaveRunning(bool cleanup) {
  Scene* old = running_.get();
  if (!old) return;
  // The scene may have exited already, and onExit() must not run twice.
  if (old->isRunning()) old->onExit();
  if (cleanup) old->cleanup();
  running_.reset();
  // The stack's reference is usually the last one: the destructor runs here,
  // even for a scene made this frame (the pool would hold it to the end).
  if (!stack_.empty() && stack_.back().get() == old) {
    // last keeps the scene alive while the stack shrinks and the pool gives up its hold. When it
    // goes out of scope, the stack no longer lists the scene.
    RefPtr<Scene> last = std::move(stack_.back());
    stack_.pop_back();
    AutoreleasePool::releaseNow(old);
  }
}

void Director::finishTransitionNow(TransitionScene* transition, Scene* incoming) {
  // Ignores a late request from a transition that was itself replaced or ended in the meantime.
  if (!transition || running_.get() != transition || stack_.empty()) return;
  RefPtr<Scene> keepIncoming(incoming);
  // Running first: the transition's onExit then knows the incoming scene stays.
  running_ = incoming;
  transition->onExit();
  transition->cleanup();
  stack_.back() = incoming;  // releases the transition, and with it the outgoing scene
}

// Only the running scene gets onExit(). The ones below exited when they were covered, so they just
// need cleanup(), from the top down.
void Director::endAll() {
  leaveRunning(/*cleanup=*/true);
  while (!stack_.empty()) {
    Scene* scene = stack_.back().get();
    scene->cleanup();
    stack_.pop_back();
  }
  ended_ = true;
}

// --- frame ------------------------------------------------------------------

void Director::mainLoop(float dt) {
  deltaTime_ = dt;
  // Runs before animating_ is read, so a queued function can call startAnimation() and get the
  // full frame at once.
  scheduler_->runFunctionsQueuedForMainThread();
  if (animating_) {
    dispatchQueuedInput();
    scheduler_->holdNewWork();
    actionManager_->update(dt);
    scheduler_->update(dt);
    applySceneChanges();
    // running_ is tested after the scene changes, since an End just applied leaves it null.
    if (renderer_ && running_) running_->visit(*renderer_, AffineTransform::identity());
  }
  ++totalFrames_;
  // From here on the steps run even while the animation is stopped. Draining after the draw lets
  // objects autoreleased during the frame last until it is done.
  AutoreleasePool::drain();
  totalTime_ += dt;
  Clock::advance(dt);
}

void Director::performOnMainThread(std::function<void()> fn) {
  scheduler_->performFunctionInMainThread(std::move(fn));
}

void Director::queueTouch(TouchPhase phase, const Vec2& worldLocation) {
  // The empty braces zero the fields this kind of event doesn't use.
  InputEvent e{};
  e.kind = InputEvent::Kind::Touch;
  e.phase = phase;
  e.location = worldLocation;
  queueInput(e);
}

void Director::queueAcceleration(double x, double y, double z) {
  InputEvent e{};
  e.kind = InputEvent::Kind::Acceleration;
  e.x = x;
  e.y = y;
  e.z = z;
  queueInput(e);
}

void Director::queueKey(KeyCode key, bool pressed) {
  InputEvent e{};
  e.kind = InputEvent::Kind::Key;
  e.key = key;
  e.pressed = pressed;
  queueInput(e);
}

void Director::queueInput(const InputEvent& event) {
  const std::lock_guard<std::mutex> lock(inputMutex_);
  input_.push_back(event);
}

void Director::dispatchQueuedInput() {
  std::vector<InputEvent> batch;
  {
    // The lock covers only the swap. Handlers run without it, so they can queue input themselves
    // without a deadlock; such events wait for the next batch.
    const std::lock_guard<std::mutex> lock(inputMutex_);
    batch.swap(input_);
  }
  for (const InputEvent& e : batch) {
    switch (e.kind) {
      case InputEvent::Kind::Touch:
        eventDispatcher_->dispatchTouch(e.phase, e.location);
        break;
      case InputEvent::Kind::Acceleration: {
        // The time stamp is the total before this frame's dt is added, not the moment the reading
        // was queued.
        EventAcceleration event({e.x, e.y, e.z, totalTime_});
        eventDispatcher_->dispatchEvent(event);
        break;
      }
      case InputEvent::Kind::Key: {
        EventKeyboard event(e.key, e.pressed);
        eventDispatcher_->dispatchEvent(event);
        break;
      }
    }
  }
}

void Director::reset() {
  // Requested changes are dropped before the scenes end, so none of them can start a scene later.
  pending_.clear();
  endAll();
  // endAll() has just set this, and a reset director must not count as ended.
  ended_ = false;
  {
    const std::lock_guard<std::mutex> lock(inputMutex_);
    input_.clear();
  }
  AutoreleasePool::drain();
  actionManager_->removeAllActions();
  scheduler_->removeAll();
  eventDispatcher_->removeAllEventListeners();
  // A second drain, for objects autoreleased while actions, timers and listeners were being
  // removed.
  AutoreleasePool::drain();
  animating_ = true;
  animationInterval_ = kDefaultInterval;
  frameSize_ = kDefaultFrameSize;
  renderer_ = nullptr;
  deltaTime_ = 0.f;
  totalFrames_ = 0;
  totalTime_ = 0.0;
}

}  // namespace engine
