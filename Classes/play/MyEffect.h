#pragma once
// A combo badge: the word and times pictures of its colour set and the combo
// count in digits; it pops in, holds and fades, then marks itself finished so
// the play loop removes it.

#include "engine/core/Node.h"
#include "state/GameInfo.h"

namespace engine {
class Sprite;
}

class MyEffect : public engine::Node {
 public:
  static constexpr int kRunning = 0;
  static constexpr int kFinished = 20;

  /// Colour set 0, 1 or 2.
  static MyEffect* createWithId(int colourSet);
  bool init(int colourSet);
  ~MyEffect() override;

  /// Builds the pictures for combo count n and starts the pop animation.
  void setComboNumber(int n);
  /// The per-frame hook; the badge finishes through its animation.
  void EffectRun(float) {}

  engine::Sprite* timesPicture = nullptr;
  engine::Sprite* titlePicture = nullptr;
  int colourSet = 0;
  int state = kRunning;
  int number = 0;
  GameInfo::SpriteList digitSprites;

 protected:
  MyEffect() = default;
};
