#pragma once
// An objective card: drops in from above at the start of a level, wiggles its
// icon until the player taps, then hops and falls away. Its owner runs it
// every frame and removes it once it reaches the gone state.

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}

class TaskView : public engine::Node {
 public:
  enum State {
    kLanding = 0,
    kSettled = 1,
    kWiggle = 2,
    kPause = 3,
    kHop = 4,
    kBeforeFall = 5,
    kFalling = 6,
    kGone = 7,
    kDismissed = 8,
    kWaiting = 9,
  };

  static TaskView* create(int kind, const std::string& caption, const engine::Vec2& position);
  bool init(int kind, const std::string& caption, const engine::Vec2& position);
  ~TaskView() override;

  void TaskRun(float dt);

  int kind = 0;
  int cardState = kWaiting;
  float cardTimer = 0.f;
  engine::Sprite* iconSprite = nullptr;

 protected:
  TaskView() = default;

 private:
  void runWiggle(float dt);
};
