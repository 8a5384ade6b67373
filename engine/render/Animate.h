#pragma once
// Runs a frame animation on a sprite: frame i of n shows from i / n of the
// (per-loop) time on; the last frame stays when it ends, unless the animation
// restores the sprite's own picture.

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Animation;
class Texture;

class Animate : public ActionInterval {
 public:
  /// Null without an animation.
  static Animate* create(Animation* animation);

  Animation* getAnimation() const { return animation_.get(); }

  Animate* clone() const override;
  Animate* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  Animate() = default;

 private:
  RefPtr<Animation> animation_;
  RefPtr<Texture> originalTexture_;
  Rect originalRect_;
  int shownFrame_ = -1;
};

}  // namespace engine
