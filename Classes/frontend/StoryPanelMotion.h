#pragma once
// How the layers of the six story panels move: each frame every layer is set
// from the time spent in its panel alone (nothing accumulates in the nodes).
// Positions are in the panel picture's own units.

#include <array>

#include "engine/core/Types.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace StoryPanelMotion {

/// Layers 1..8 of one panel at [0..7]; absent layers are null.
struct PanelNodes {
  std::array<engine::Sprite*, 8> layers{};
  engine::LayerColor* veil = nullptr;  // panel 1 only
};

/// t with `period` taken away while it is greater than the period (so it lies
/// in 0..period and exactly the period stays).
float fold(float t, float period);
/// The anchor of layer j (1-based) of panel i, set once when the layer is made.
engine::Vec2 layerAnchor(int panel, int layer);
/// Sets every layer of the panel for time t in it.
void animate(int panel, float t, const PanelNodes& nodes);

}  // namespace StoryPanelMotion
