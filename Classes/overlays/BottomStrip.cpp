/*
 * Builds a translucent bar with a text and an optional icon, hands it to the parent and leaves the
 * rest to one action sequence. The bar removes itself at the end, so the returned pointer is good
 * only for the time it is on show.
 */
#include "overlays/BottomStrip.h"

#include <cmath>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "state/GameInfo.h"

namespace {

constexpr float kHeight = 60.f;
constexpr float kDrop = 200.f;
constexpr std::uint8_t kOpacity = 210;
constexpr float kFontSize = 30.f;
constexpr float kIconGap = 5.f;

}  // namespace

engine::LayerColor* showBottomStrip(engine::Node* parent, const std::string& text,
                                    const BottomStripLook& look, const char* icon) {
  if (parent == nullptr) return nullptr;
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const float m = GameInfo::get_minScale();
  engine::LayerColor* strip = engine::LayerColor::create({0, 0, 0, 255}, 640.f * xs, kHeight * ys);
  strip->setOpacity(kOpacity);
  strip->setPosition(0.f, -kHeight * ys);
  parent->addChild(strip, look.z);

  engine::Label* label = engine::Label::createWithSystemFont(text, "Arail", kFontSize);
  label->setScale(m);
  const float middle = 320.f * xs;
  const float y = 30.f * ys;
  if (icon == nullptr) {
    label->setPosition(middle, y);
  } else {
    engine::Sprite* picture = engine::Sprite::create(icon);
    picture->setScale(m);
    const float iw = picture->getContentSize().width * m;
    const float lw = label->getContentSize().width * m;
    // Half the width of icon, gap and text together. At scale 1, a 40 wide icon and a 200 wide
    // text give 122.5, which puts their centres at 217 and 342 after truncation.
    const float half = (lw + iw + kIconGap * xs) / 2.f;
    picture->setPosition(std::trunc(middle - half + iw / 2.f), y);
    label->setPosition(std::trunc(middle + half - lw / 2.f), y);
    strip->addChild(picture);
  }
  strip->addChild(label);

  using namespace engine;
  // The moves are relative: the strip's top edge ends at rise minus 200 design units, so a rise of
  // up to 200 still leaves it out of sight before it is removed.
  strip->runAction(Sequence::create(
      MoveBy::create(0.1f, Vec2{0.f, look.rise * ys}), DelayTime::create(look.stay),
      MoveBy::create(0.2f, Vec2{0.f, -kDrop * ys}), RemoveSelf::create()));
  return strip;
}
