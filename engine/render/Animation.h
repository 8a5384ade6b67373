#pragma once
// A frame animation: pictures shown one after another, each for the same
// delay, repeated `loops` times; run on a sprite with the Animate action.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/Animate.h"

namespace engine {

class Texture;

class Animation : public Ref {
 public:
  struct Frame {
    RefPtr<Texture> texture;
    Rect rect;  // window of the texture, origin top-left
  };

  static Animation* create();
  /// One frame per picture file (missing ones show the placeholder).
  static Animation* createWithFiles(const std::vector<std::string>& files, float delayPerUnit,
                                    unsigned loops = 1);

  void addSpriteFrameWithFile(const std::string& file);
  void addSpriteFrameWithTexture(Texture* texture, const Rect& rect);
  const std::vector<Frame>& getFrames() const { return frames_; }

  void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  /// Put the sprite's own picture back when the animation ends.
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  /// All frames of all loops.
  float getDuration() const;

 protected:
  Animation() = default;

 private:
  std::vector<Frame> frames_;
  float delayPerUnit_ = 0.f;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
