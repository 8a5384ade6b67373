/*
 * Runs a cover sequence of its own once an enter duration is set, and leaves the plain fade to the
 * engine. The length has to be set before the transition enters, because onEnter chooses the path
 * and reads it there.
 */
#include "frontend/FreeDurationFade.h"

#include "engine/core/Actions.h"

namespace {
constexpr float kPlainFade = -1.f;
constexpr int kCoverZ = 2;
}  // namespace

FreeDurationFade* FreeDurationFade::create(float duration, engine::Scene* incoming,
                                           const engine::Color3B& colour) {
  auto* fade = new FreeDurationFade();
  if (!fade->initWithDuration(duration, incoming, colour)) {
    delete fade;
    return nullptr;
  }
  fade->autorelease();
  fade->enterDuration_ = kPlainFade;
  return fade;
}

void FreeDurationFade::onEnter() {
  if (enterDuration_ == kPlainFade) {
    engine::TransitionFade::onEnter();
    return;
  }
  // Calls TransitionScene directly, so the plain fade's own entry does not run as well.
  engine::TransitionScene::onEnter();
  engine::Node* cover = makeCover();
  // With no cover-in the cover stands full from the first frame, so the old
  // scene never shows uncovered between the overlay and the transition.
  if (enterDuration_ <= 0) cover->setOpacity(255);
  if (inScene_) inScene_->setVisible(false);
  addChild(cover, kCoverZ, kSceneFadeTag);
  engine::Node* tagged = getChildByTag(kSceneFadeTag);
  // With duration_ 1, an enter duration of 0.4 gives 0.4 seconds in and 0.6 out.
  tagged->runAction(engine::Sequence::create(engine::FadeIn::create(enterDuration_),
                                             engine::CallFunc::create([this] { hideOutShowIn(); }),
                                             engine::FadeOut::create(duration_ - enterDuration_),
                                             engine::CallFunc::create([this] { finish(); })));
}
