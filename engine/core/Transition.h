#pragma once
// Scene transitions. A transition is a scene that the director runs in place
// of the incoming one: it draws the outgoing and the incoming scene, and when
// it finishes the incoming scene becomes the running scene (without entering
// a second time) and the transition and the outgoing scene are released.
//
// The outgoing scene exits when the transition enters (its actions and
// updates stop while it is still drawn); the incoming one enters at that
// moment too. Game transitions derive from TransitionScene (or a kind below),
// override onEnter(), and call hideOutShowIn() / finish() from their actions.

#include "engine/core/Scene.h"

namespace engine {

class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* incoming);
  bool initWithDuration(float duration, Scene* incoming);
  ~TransitionScene() override;

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  /// Draws the outgoing scene, then the incoming one, then own children.
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  /// Shows the incoming scene and hides the outgoing one.
  void hideOutShowIn();
  /// Ends the transition: the incoming scene takes over at frame step 5.
  void finish();

  float getDuration() const { return duration_; }
  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  bool isFinished() const { return finished_; }

  /// Director side: the scene being left, and whether it leaves the stack.
  void setOutScene(Scene* outgoing, bool outgoingLeavesStack);

 protected:
  TransitionScene() = default;
  void visitScene(Scene* scene, Renderer& renderer, const AffineTransform& parentToWorld);

  float duration_ = 0.f;
  Scene* inScene_ = nullptr;   // retained
  Scene* outScene_ = nullptr;  // retained

 private:
  bool outgoingLeavesStack_ = true;
  bool finished_ = false;
};

/// Fades a cover of one colour in over the outgoing scene during the first
/// half, swaps the scenes, and fades it out over the incoming one.
class TransitionFade : public TransitionScene {
 public:
  /// Tag of the cover node (z 2) among the transition's children.
  static constexpr int kSceneFadeTag = 0xFADE;

  static TransitionFade* create(float duration, Scene* incoming,
                                const Color3B& color = Color3B::black());
  bool initWithDuration(float duration, Scene* incoming, const Color3B& color);
  void onEnter() override;
  const Color3B& getFadeColor() const { return color_; }

  /// A full-frame cover of the colour, opacity 0 (what onEnter adds).
  Node* makeCover() const;

 protected:
  TransitionFade() = default;

 private:
  Color3B color_;
};

/// Draws the incoming scene and, over it, the outgoing one at an opacity that
/// falls from 255 to 0 over the duration.
class TransitionCrossFade : public TransitionScene {
 public:
  static TransitionCrossFade* create(float duration, Scene* incoming);
  void onEnter() override;
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
  /// 0 at the start, 1 at the end.
  void setProgress(float progress) { progress_ = progress; }
  float getProgress() const { return progress_; }

 protected:
  TransitionCrossFade() = default;

 private:
  float progress_ = 0.f;
};

}  // namespace engine
