#pragma once
// The strip that tells the player a reward has arrived: black, 640 x 60
// design units, it rises from below the bottom edge of the scene layer,
// stays 5 s, drops away and removes itself.

#include <string>

namespace engine {
class LayerColor;
class Node;
}  // namespace engine

class RewardBanner {
 public:
  static constexpr int kZOrder = 208;
  static constexpr int kOpacity = 210;
  static constexpr float kRiseSeconds = 0.1f;
  static constexpr float kStaySeconds = 5.0f;
  static constexpr float kDropSeconds = 0.2f;

  /// A banner with one centred line of text. Null (nothing shown) without a scene.
  static engine::LayerColor* showText(engine::Node* scene, const std::string& text);
  /// A banner with the text, the currency icon and the amount in one row.
  static engine::LayerColor* showAmount(engine::Node* scene, const std::string& text, int amount);

 private:
  static engine::LayerColor* createStrip(engine::Node* scene);
};
