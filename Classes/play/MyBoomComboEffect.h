#pragma once
// The bomb-combo badge: a splash picture, a times sign and the number of
// sparks thrown in the window; it pops, holds and fades, then removes itself.

#include "engine/core/Node.h"
#include "state/GameInfo.h"

class MyBoomComboEffect : public engine::Node {
 public:
  static MyBoomComboEffect* createEffect(int count);
  bool init(int count);
  ~MyBoomComboEffect() override;

  GameInfo::SpriteList comboDigits;

 protected:
  MyBoomComboEffect() = default;
};
