/*
 * Builds the pictures, labels, motions and notice strip from which the hub's views are put
 * together. Two kinds of coordinates are in use: points in frame pixels, made by at() and dy()
 * from design units, and a parent's own units, which are passed on unscaled. The motions are
 * relative moves, so a node must already stand at the right starting offset when one is run on it.
 * The builders add what they create to the given parent and return the pointer for later changes.
 */
#include "shop/HubViewKit.h"

#include <cmath>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "state/GameInfo.h"
#include "state/MySoundHander.h"

namespace shop::kit {

namespace {
constexpr float kNoticeWidth = 640;
constexpr float kNoticeHeight = 60;
constexpr float kNoticeGap = 5;
}  // namespace

void play(const char* sound) { MySoundHander::playSound(sound, 1.0f, false); }

// Each axis has its own scale, so a point keeps its relative place on the screen: with scales 2
// and 1.5, (320, 480) becomes (640, 720).
engine::Vec2 at(float x, float y) {
  return engine::Vec2(x * GameInfo::get_xScale(), y * GameInfo::get_yScale());
}

float dy(float y) { return y * GameInfo::get_yScale(); }

// framePoint must already be in frame pixels, as at() returns it, since it is used unchanged. One
// scale serves both axes, so the picture keeps its shape.
engine::Sprite* addScaled(engine::Node* parent, const std::string& picture, engine::Vec2 framePoint,
                          int z) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  sprite->setScale(GameInfo::get_minScale());
  sprite->setPosition(framePoint);
  parent->addChild(sprite, z);
  return sprite;
}

// Applies no screen scale, because position and size are meant in the units of a parent that
// carries its own scale.
engine::Sprite* addChildAt(engine::Node* parent, const std::string& picture, float x, float y,
                           int z, float scale) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  sprite->setPosition(x, y);
  sprite->setScale(scale);
  parent->addChild(sprite, z);
  return sprite;
}

std::string languagePicture(const std::string& base) { return GameInfo::getChangeName(base, true); }

engine::Label* addTtfLabel(engine::Node* parent, const std::string& text, const std::string& font,
                           float size, float x, float y, int z) {
  engine::Label* label = engine::Label::createWithTTF(text, font, size, engine::Size(),
                                                      engine::TextHAlignment::Center);
  label->setPosition(x, y);
  parent->addChild(label, z);
  return label;
}

engine::Label* addSystemLabel(engine::Node* parent, const std::string& text,
                              const std::string& font, float size, float x, float y, int z) {
  engine::Label* label = engine::Label::createWithSystemFont(text, font, size, engine::Size(),
                                                             engine::TextHAlignment::Center);
  label->setPosition(x, y);
  parent->addChild(label, z);
  return label;
}

// The moves add up to -1000, so the node must start 1000 units above its place. It runs 20 units
// past it, springs back to 40 above and then settles exactly.
engine::FiniteTimeAction* slideInFromAbove(float settle) {
  return engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(0, dy(-1020))),
                                  engine::MoveBy::create(0.08f, engine::Vec2(0, dy(60))),
                                  engine::MoveBy::create(settle, engine::Vec2(0, dy(-40))));
}

// The sum is +1000 from a start 1000 units below: 20 units too high, then 40 too low, then in
// place after 0.22 s.
engine::FiniteTimeAction* slideInFromBelow() {
  return engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(0, dy(1020))),
                                  engine::MoveBy::create(0.08f, engine::Vec2(0, dy(-60))),
                                  engine::MoveBy::create(0.04f, engine::Vec2(0, dy(40))));
}

// The first move goes against the exit: with lift 60 and up true the node dips 60 units, then
// rises 800, ending 740 above its start. done is the last step, so it runs after both moves, 0.5 s
// in all, and is the place to remove the node.
engine::FiniteTimeAction* slideOut(float lift, bool up, std::function<void()> done) {
  const float sign = up ? 1.0f : -1.0f;
  return engine::Sequence::create(engine::MoveBy::create(0.2f, engine::Vec2(0, dy(-lift * sign))),
                                  engine::EaseExponentialIn::create(engine::MoveBy::create(
                                      0.3f, engine::Vec2(0, dy(800 * sign)))),
                                  engine::CallFunc::create(std::move(done)));
}

engine::LayerColor* addNotice(engine::Node* hub, const std::string& text, bool withIcon, float hold,
                              int z) {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const float m = GameInfo::get_minScale();
  engine::LayerColor* strip = engine::LayerColor::create(engine::Color4B(0, 0, 0, 79),
                                                         kNoticeWidth * xs, kNoticeHeight * ys);
  strip->setOpacity(210);
  // Starts exactly its own height below the edge, so the first move of the same height brings it
  // flush with the bottom.
  strip->setPosition(0, -kNoticeHeight * ys);
  strip->setVisible(true);
  hub->addChild(strip, z);

  engine::Label* label =
      engine::Label::createWithTTF(text, "Arail", 30, engine::Size(),
                                   engine::TextHAlignment::Center, engine::TextVAlignment::Top);
  label->setScale(m);
  // 320 and 30 are the middle of the strip. This place stays when there is no icon; otherwise it
  // is replaced below.
  label->setPosition(320 * xs, 30 * ys);
  strip->addChild(label);
  if (withIcon) {
    engine::Sprite* icon = engine::Sprite::create("playtitleicon.png");
    icon->setScale(m);
    strip->addChild(icon);
    // The icon sits left of the text with a 5-unit gap; the pair is centred.
    const float iconW = icon->getContentSize().width * m;
    // Content sizes do not include the node's scale, hence the factor m. At scale 1 with an icon
    // 40 wide and a label 200 wide, half is 122.5: the icon centre lands at 217 and the label
    // centre at 342, which leaves 5 units between their edges.
    const float labelW = label->getContentSize().width * m;
    const float half = (labelW + iconW + kNoticeGap * xs) / 2;
    icon->setPosition(std::trunc(320 * xs - half + iconW / 2), 30 * ys);
    label->setPosition(std::trunc(320 * xs + half - labelW / 2), 30 * ys);
  }
  // The drop of 200 is more than the strip's height of 60, so it is out of view before it removes
  // itself. The returned pointer must not be used after that, about hold + 0.3 s from now.
  strip->runAction(engine::Sequence::create(
      engine::MoveBy::create(0.1f, engine::Vec2(0, kNoticeHeight * ys)),
      engine::DelayTime::create(hold), engine::MoveBy::create(0.2f, engine::Vec2(0, -200 * ys)),
      engine::RemoveSelf::create()));
  return strip;
}

}  // namespace shop::kit
