#pragma once
// A standalone tutorial hint: a pointing hand at one point and, at another, a
// speech bubble with a pulsing mascot and one of 21 fixed hint texts in English
// or Chinese. No scene makes one; a caller adds it where it is wanted.

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

class MyGuide : public engine::Node {
 public:
  static constexpr int kTextCount = 21;

  /// A hint for `id` (0..20); `parent` is not used. Null when the node cannot be set up.
  static MyGuide* myGuideCreate(int id, engine::Vec2 handPoint, engine::Vec2 bubblePoint,
                                engine::Node* parent);
  bool init(int id, engine::Vec2 handPoint, engine::Vec2 bubblePoint, engine::Node* parent);
  ~MyGuide() override;

  /// The hint text of an id in the chosen language; empty for an id outside 0..20.
  static std::string textFor(int id, bool chinese);

  int myGuideId = -1;
  engine::Sprite* myGuideHand = nullptr;
  engine::Sprite* myGuideBubble = nullptr;
  engine::Label* myGuideText = nullptr;

 protected:
  MyGuide() = default;
};
