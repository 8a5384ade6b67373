/*
 * Replaces one scene with another over a duration, drawing both while the change lasts. Entering
 * the transition exits the outgoing scene and enters the incoming one; actions started by the
 * subclasses then drive the picture and end in finish(), which passes the incoming scene to the
 * Director. The fade animates a cover node and flips scene visibility halfway, while the
 * cross-fade stores a progress value that its visit() turns into the outgoing scene's opacity.
 * Both scenes stay retained until the transition is destroyed, and setOutScene() must come before
 * onEnter() for the outgoing scene to be exited there.
 */
#include "engine/core/Transition.h"

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/FadingRenderer.h"

namespace engine {

namespace {
/// A full-frame quad of one colour, honouring its displayed opacity.
class ColorCover : public Node {
 public:
  // Starts at opacity 0, so the cover stays unseen until a fade action runs on it. Its content
  // size is the window size, from which draw() builds the quad.
  static ColorCover* create(const Color3B& color) {
    auto* cover = new ColorCover();
    cover->init();
    cover->setContentSize(Director::getInstance()->getWinSize());
    cover->setColor(color);
    cover->setOpacity(0);
    return autoreleased(cover);
  }

  void draw(Renderer& renderer, const AffineTransform& toWorld) override {
    const Size s = getContentSize();
    const Color4B c(getDisplayedColor(), getDisplayedOpacity());
    const Vertex quad[4] = {{toWorld.apply({0.f, 0.f}), c, {0.f, 0.f}},
                            {toWorld.apply({s.width, 0.f}), c, {1.f, 0.f}},
                            {toWorld.apply({s.width, s.height}), c, {1.f, 1.f}},
                            {toWorld.apply({0.f, s.height}), c, {0.f, 1.f}}};
    // The two triangles share the diagonal from corner 0 (bottom-left) to corner 2 (top-right), so
    // four vertices cover the rectangle.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, quad, 4, indices, 6, BlendMode::Alpha);
  }
};

/// Drives a cross-fade's progress from 0 to 1.
class CrossFadeProgress : public ActionInterval {
 public:
  static CrossFadeProgress* create(float duration) {
    auto* a = new CrossFadeProgress();
    a->initWithDuration(duration);
    return autoreleased(a);
  }
  void update(float t) override {
    // On a target that is not a TransitionCrossFade the cast gives null and the step does nothing.
    if (auto* fade = dynamic_cast<TransitionCrossFade*>(target_)) fade->setProgress(t);
  }
};
}  // namespace

// --- base -------------------------------------------------------------------

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
  auto* t = new TransitionScene();
  return autoreleasedIf(t, t->initWithDuration(duration, incoming));
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  if (!incoming || !Scene::init()) return false;
  duration_ = duration;
  // Retaining before releasing keeps the scene alive if the same one is passed again.
  incoming->retain();
  if (inScene_) inScene_->release();
  inScene_ = incoming;
  return true;
}

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

void TransitionScene::setOutScene(Scene* outgoing, bool outgoingLeavesStack) {
  if (outgoing) outgoing->retain();
  if (outScene_) outScene_->release();
  outScene_ = outgoing;
  outgoingLeavesStack_ = outgoingLeavesStack;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  // The isRunning() checks keep a scene from exiting or entering twice.
  if (outScene_ && outScene_->isRunning()) outScene_->onExit();
  if (inScene_ && !inScene_->isRunning()) inScene_->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  // Replaced before it handed over (also in the frame finish() was called,
  // when the scene change asked for first wins): the incoming scene leaves
  // with it. After the hand-over the incoming scene is the running one.
  if (inScene_ && inScene_->isRunning() && Director::getInstance()->getRunningScene() != inScene_) {
    inScene_->onExit();
    inScene_->cleanup();
  }
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // An outgoing scene that stays on the stack is not cleaned up, because it may run again.
  if (outScene_ && outgoingLeavesStack_) outScene_->cleanup();
}

void TransitionScene::visitScene(Scene* scene, Renderer& renderer,
                                 const AffineTransform& parentToWorld) {
  if (scene) scene->visit(renderer, parentToWorld);
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  visitScene(outScene_, renderer, parentToWorld);
  visitScene(inScene_, renderer, parentToWorld);
  // Own children are drawn last so that a fade's cover lies over both scenes.
  Scene::visit(renderer, parentToWorld);
}

void TransitionScene::hideOutShowIn() {
  if (inScene_) inScene_->setVisible(true);
  if (outScene_) outScene_->setVisible(false);
}

void TransitionScene::finish() {
  if (finished_) return;
  // Set before the Director is called, so a repeated or nested call returns early and the
  // hand-over happens once.
  finished_ = true;
  if (inScene_) {
    // A transition may have hidden, moved, scaled or turned the incoming scene; these resets let
    // it take over in a neutral pose.
    inScene_->setVisible(true);
    inScene_->setPosition(0.f, 0.f);
    inScene_->setScale(1.f);
    inScene_->setRotation(0.f);
  }
  // The outgoing scene may come back (after a push): leave it as it was.
  if (outScene_) outScene_->setVisible(true);
  Director::getInstance()->finishTransition(this, inScene_);
}

// --- fade through a colour --------------------------------------------------

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
  auto* t = new TransitionFade();
  return autoreleasedIf(t, t->initWithDuration(duration, incoming, color));
}

bool TransitionFade::initWithDuration(float duration, Scene* incoming, const Color3B& color) {
  if (!TransitionScene::initWithDuration(duration, incoming)) return false;
  color_ = color;
  return true;
}

Node* TransitionFade::makeCover() const { return ColorCover::create(color_); }

void TransitionFade::onEnter() {
  TransitionScene::onEnter();
  // The base onEnter() has already entered the incoming scene, so it is running but hidden until
  // the swap.
  if (inScene_) inScene_->setVisible(false);
  Node* cover = makeCover();
  addChild(cover, 2, kSceneFadeTag);
  // With a duration of 1, the cover fades in until 0.5, the scenes swap behind it, and it fades
  // out until 1, when finish() runs.
  const float half = duration_ / 2.f;
  cover->runAction(Sequence::create(FadeIn::create(half),
                                    CallFunc::create([this] { hideOutShowIn(); }),
                                    FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

// --- cross-fade -------------------------------------------------------------

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* incoming) {
  auto* t = new TransitionCrossFade();
  return autoreleasedIf(t, t->initWithDuration(duration, incoming));
}

void TransitionCrossFade::onEnter() {
  TransitionScene::onEnter();
  progress_ = 0.f;
  runAction(Sequence::create(CrossFadeProgress::create(duration_),
                             CallFunc::create([this] { finish(); })));
}

void TransitionCrossFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  visitScene(inScene_, renderer, parentToWorld);
  // The outgoing scene is drawn second because it must lie on top: at progress 0.25 it has opacity
  // factor 0.75 over a fully drawn incoming scene. At progress 1 it would be invisible, so it is
  // skipped.
  if (outScene_ && progress_ < 1.f) {
    FadingRenderer fading(renderer, 1.f - progress_);
    visitScene(outScene_, fading, parentToWorld);
  }
  Scene::visit(renderer, parentToWorld);
}

}  // namespace engine
