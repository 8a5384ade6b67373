#pragma once
// Small building blocks the hub's currency views share: design points,
// sounds, the slide-in and slide-out motions, labels and the bottom notice.

#include <functional>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class Node;
class Sprite;
class Label;
class LayerColor;
class FiniteTimeAction;
class ActionInterval;
}  // namespace engine

namespace shop::kit {

// Sounds of the hub's views.
constexpr const char* kTapSound = "sound/ouchsuccess.mp3";
constexpr const char* kFailSound = "sound/touchfail.mp3";
constexpr const char* kSlideSound = "sound/secrect.mp3";
constexpr const char* kBuySound = "sound/buytool.mp3";

void play(const char* sound);

/// A design point (640 x 960) in frame pixels.
engine::Vec2 at(float x, float y);
/// A y distance of the design space in frame pixels.
float dy(float y);

/// A sprite of the picture at a design point on `parent`, scaled by minScale.
engine::Sprite* addScaled(engine::Node* parent, const std::string& picture, engine::Vec2 framePoint,
                          int z);
/// A sprite placed in the parent's own units (a panel child).
engine::Sprite* addChildAt(engine::Node* parent, const std::string& picture, float x, float y,
                           int z = 0, float scale = 1);
/// The language variant of a picture name.
std::string languagePicture(const std::string& base);

/// A centred TTF label in the parent's own units.
engine::Label* addTtfLabel(engine::Node* parent, const std::string& text, const std::string& font,
                           float size, float x, float y, int z = 0);
/// A centred system-font label in the parent's own units.
engine::Label* addSystemLabel(engine::Node* parent, const std::string& text,
                              const std::string& font, float size, float x, float y, int z = 0);

/// The drop from 1000 units above: -1020, +60, -40 (y times yScale), the last
/// over `settle` seconds.
engine::FiniteTimeAction* slideInFromAbove(float settle = 0.04f);
/// The mirror for a node that rises from below.
engine::FiniteTimeAction* slideInFromBelow();
/// Lift by `lift` units over 0.2 s, then leave by +800 under an exponential
/// ease-in over 0.3 s, then `done`; `up` false mirrors it downwards.
engine::FiniteTimeAction* slideOut(float lift, bool up, std::function<void()> done);

/// The black strip of 640 x 60 that rises from below the bottom edge with a
/// label (and the notice icon), holds and drops away; removes itself.
engine::LayerColor* addNotice(engine::Node* hub, const std::string& text, bool withIcon, float hold,
                              int z);

}  // namespace shop::kit
