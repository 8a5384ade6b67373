/*
 * Shows a short-lived strip at the bottom of a scene, holding either a text or a text with an icon
 * and an amount. createStrip adds the strip, plays the sound and starts the animation; the two
 * show methods then place their content as children, so it moves and disappears with the strip.
 * Positions are design units multiplied by the screen scales from GameInfo.
 */
#include "state/RewardBanner.h"

#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "state/GameInfo.h"
#include "state/MySoundHander.h"

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 60;
constexpr float kRise = 60;
constexpr float kDrop = 200;
constexpr float kTextHeight = 30;
constexpr float kFontSize = 30;
constexpr float kGap = 10;
constexpr float kIconNudge = 5;
const char* const kFont = "Arail";
const char* const kIcon = "money0.png";
const char* const kSound = "sound/buytool.mp3";

engine::Label* bannerLabel(const std::string& text) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, kFontSize);
  label->setScale(GameInfo::get_minScale());
  return label;
}

// getContentSize leaves out the node's own scale, so the factor given to setScale is applied again
// here.
float shownWidth(const engine::Node* node) {
  return node->getContentSize().width * GameInfo::get_minScale();
}

float truncated(float x) { return static_cast<float>(static_cast<int>(x)); }

}  // namespace

// The strip starts one strip height below the bottom edge, rises by that height to y = 0, waits,
// drops and removes itself. Do not rely on the returned pointer once the animation has ended.
engine::LayerColor* RewardBanner::createStrip(engine::Node* scene) {
  const float x = GameInfo::get_xScale();
  const float y = GameInfo::get_yScale();
  engine::LayerColor* strip = engine::LayerColor::create(engine::Color4B(0, 0, 0, kOpacity),
                                                         kDesignWidth * x, kDesignHeight * y);
  strip->setPosition(0, -kDesignHeight * y);
  scene->addChild(strip, kZOrder);
  MySoundHander::playSound(kSound, 1.0f, false);
  strip->runAction(
      engine::Sequence::create(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0, kRise * y)),
                               engine::DelayTime::create(kStaySeconds),
                               engine::MoveBy::create(kDropSeconds, engine::Vec2(0, -kDrop * y)),
                               engine::RemoveSelf::create()));
  return strip;
}

engine::LayerColor* RewardBanner::showText(engine::Node* scene, const std::string& text) {
  // Tested before createStrip, which uses scene unchecked and plays the sound.
  if (!scene) return nullptr;
  engine::LayerColor* strip = createStrip(scene);
  engine::Label* label = bannerLabel(text);
  label->setPosition(kDesignWidth / 2 * GameInfo::get_xScale(),
                     kTextHeight * GameInfo::get_yScale());
  strip->addChild(label);
  return strip;
}

engine::LayerColor* RewardBanner::showAmount(engine::Node* scene, const std::string& text,
                                             int amount) {
  if (!scene) return nullptr;
  engine::LayerColor* strip = createStrip(scene);
  // The longest int, -2147483648, takes 11 characters and a terminator, so 16 bytes are enough.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", amount);
  engine::Label* label = bannerLabel(text);
  engine::Sprite* icon = engine::Sprite::create(kIcon);
  icon->setScale(GameInfo::get_minScale());
  engine::Label* number = bannerLabel(digits);

  const float w1 = shownWidth(label);
  const float w2 = shownWidth(icon);
  const float w3 = shownWidth(number);
  const float centre = kDesignWidth / 2 * GameInfo::get_xScale();
  // Centres text, icon and number as one row. With x scale 1 and widths 100, 40 and 50, half is
  // (190 + 10) / 2 = 100, so the centres are 270 for the text, 345 for the icon and 400 for the
  // number. That leaves 5 units before the icon and 10 after it.
  const float half = (w1 + w2 + w3 + kGap) / 2;
  const float rowY = kTextHeight * GameInfo::get_yScale();
  const float textX = truncated(centre - half + w1 / 2);
  label->setPosition(textX, rowY);
  icon->setPosition(truncated(textX + w1 / 2 + w2 / 2 + kIconNudge), rowY);
  number->setPosition(truncated(centre + half - w3 / 2 + kIconNudge), rowY);
  strip->addChild(label);
  strip->addChild(icon);
  strip->addChild(number);
  return strip;
}
