/*
 * Turns the progress of an interval action into a frame number and puts that frame's texture and
 * rectangle on the target sprite. startWithTarget() saves the sprite's own picture, update()
 * changes it as time passes, and stop() can put it back. On a target that is not a Sprite the
 * action runs without showing anything.
 */
#include "engine/render/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  if (!animation) return nullptr;
  auto* action = new Animate();
  action->animation_ = animation;
  // The duration is taken once, here; frames or delays changed in the animation later do not alter
  // the length of this action.
  action->initWithDuration(animation->getDuration());
  action->autorelease();
  return action;
}

// The copy shares the Animation but has its own playing state.
Animate* Animate::clone() const { return create(animation_.get()); }

// Builds a new Animation with the frames back to front, leaving the shared one as it is. The
// delay, loops and restore flag must be carried over by hand.
Animate* Animate::reverse() const {
  Animation* reversed = Animation::create();
  const auto& frames = animation_->getFrames();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    reversed->addSpriteFrameWithTexture(it->texture.get(), it->rect);
  }
  reversed->setDelayPerUnit(animation_->getDelayPerUnit());
  reversed->setLoops(animation_->getLoops());
  reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(reversed);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No frame has the index -1, so the first update() sets a picture even when the action is run
  // again.
  shownFrame_ = -1;
  if (auto* sprite = dynamic_cast<Sprite*>(target)) {
    originalTexture_ = sprite->getTexture();
    originalRect_ = sprite->getTextureRect();
  }
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  const auto& frames = animation_->getFrames();
  if (!sprite || frames.empty()) return;
  const int count = static_cast<int>(frames.size());
  // A loop count of 0 is treated as 1, which keeps total above zero for the clamp below.
  const int total = count * static_cast<int>(std::max(1u, animation_->getLoops()));
  int step = static_cast<int>(std::floor(static_cast<double>(t) * total));
  // With 4 frames and 2 loops total is 8: t = 0.6 gives step 4, frame 0 of the second loop. t = 1
  // gives 8, clamped to 7, so the last frame stays instead of wrapping to the first.
  step = std::clamp(step, 0, total - 1);
  const int frame = step % count;
  if (frame == shownFrame_) return;
  shownFrame_ = frame;
  sprite->setTexture(frames[static_cast<size_t>(frame)].texture.get());
  sprite->setTextureRect(frames[static_cast<size_t>(frame)].rect);
}

void Animate::stop() {
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  // originalTexture_ is null if the sprite had no texture at the start or stop() has already run;
  // nothing is restored then.
  if (sprite && animation_->getRestoreOriginalFrame() && originalTexture_) {
    sprite->setTexture(originalTexture_.get());
    sprite->setTextureRect(originalRect_);
  }
  originalTexture_.reset();
  ActionInterval::stop();
}

}  // namespace engine
