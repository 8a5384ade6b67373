#pragma once
// A progress label at the top left of the board: the objective's icon and the
// current count over the target in digit pictures, glowing on progress and
// once a second while the objective is met.

#include "engine/core/Node.h"
#include "state/GameInfo.h"

namespace engine {
class Sprite;
}

class TaskTitleLabel : public engine::Node {
 public:
  static TaskTitleLabel* create(int kind, int target, int extra);
  using Node::init;
  virtual bool init(int kind, int target, int extra);
  ~TaskTitleLabel() override;

  /// Redraws the two numbers and runs the glow.
  void drawNumber(int current, int target, float dt);
  /// Plays one glow.
  void addLiang();
  void run(float) {}

  int kind = 0;
  int target = 0;
  int extra = 0;
  int announcedTarget = 0;  // the target once the objective was found met
  int lastShownCount = 0;
  float glowTimer = 0.f;
  GameInfo::SpriteList currentDigits;
  GameInfo::SpriteList targetDigits;
  engine::Sprite* slashSprite = nullptr;

 protected:
  TaskTitleLabel() = default;

 private:
  void redrawDigits(int current, int target);

  int drawnCurrent_ = -1;
  int drawnTarget_ = -1;
};
