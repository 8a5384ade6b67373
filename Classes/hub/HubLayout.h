#pragma once
// Small layout rules of the hub's screens, shared by its units.

#include "engine/core/Types.h"

namespace HubLayout {

/// A design point (640 x 960 space) in frame pixels.
engine::Vec2 designPoint(float x, float y);
/// Share of the experience the player level needs: need = (level - 1) * 120 + 300.
float experienceRatio(float experience, float playerLevel);
/// Visible width of the experience fill: the ratio of `fullWidth`, kept in 0..fullWidth.
float experienceFillWidth(float ratio, float fullWidth);
/// A uniform draw in [0, 1] from the game's random source.
float random01();

}  // namespace HubLayout

namespace engine {
class Action;
}

namespace HubLayout {

/// The refused-tap shake: to -degrees, to +degrees, to upright. It ends at
/// rotation 0 so that the next shake starts from there.
engine::Action* shake(float degrees);
/// Tag of the map pictures' carousel moves, so a new move stops only the old one.
constexpr int kCarouselMoveTag = 5103;

}  // namespace HubLayout
