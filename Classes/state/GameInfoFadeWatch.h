#pragma once
// A child of the shared fade overlay that tells GameInfo when the overlay
// leaves its scene, so the overlay of a scene that is gone is never touched.

#include "engine/core/Node.h"

namespace engine {
class LayerColor;
}

class GameInfoFadeWatch : public engine::Node {
 public:
  static GameInfoFadeWatch* create(engine::LayerColor* overlay);
  void onExit() override;

 protected:
  explicit GameInfoFadeWatch(engine::LayerColor* overlay) : overlay_(overlay) {}
  ~GameInfoFadeWatch() override;

 private:
  engine::LayerColor* overlay_;  // the parent; compared, never dereferenced
};
