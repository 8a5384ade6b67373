#pragma once
// A full-frame node that game screens derive from (touch listeners are
// registered on it by the game).

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

 protected:
  Layer() = default;
};

}  // namespace engine
