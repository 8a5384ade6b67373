// The bomb-combo badge.

#include "play/MyBoomComboEffect.h"

#include <array>
#include <new>

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "play/PlayScene.h"

namespace {

// Builds a badge whose look depends on the count, animates it and takes it off its parent again.
// createEffect passes the count to init, which adds the pictures and starts the actions at once,
// so no second call is needed to fill the badge. When the node is destroyed, the shared pointer
// myBoomCombo_effect is cleared if it still names this badge.
struct BadgeLook {
  const char* splash;
  const char* timesSign;
  const char* digitPrefix;
};

// Below 6 sparks, below 10, and 10 or more.
constexpr std::array<BadgeLook, 3> kLooks = {{
    {"bombsplash0", "batterx0.png", "greennum"},
    {"bombsplash1", "batterx1.png", "purplenum"},
    {"bombsplash2", "batterx2.png", "rednum"},
}};

// The limits belong to the higher row: 5 gives the first look, 6 and 9 the second, 10 the third.
const BadgeLook& lookFor(int count) {
  if (count < 6) return kLooks[0];
  if (count < 10) return kLooks[1];
  return kLooks[2];
}

engine::Sprite* addBottomCentred(engine::Node* parent, const std::string& file, float x) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  if (sprite == nullptr) return nullptr;
  sprite->setCascadeOpacityEnabled(true);
  sprite->setAnchorPoint({0.5f, 0.f});
  sprite->setPosition(x, 0.f);
  parent->addChild(sprite);
  return sprite;
}

}  // namespace

MyBoomComboEffect* MyBoomComboEffect::createEffect(int count) {
  auto* badge = new (std::nothrow) MyBoomComboEffect();
  if (badge && badge->init(count)) {
    badge->autorelease();
    return badge;
  }
  delete badge;
  return nullptr;
}

// The comparison matters because a newer badge may already be stored in the pointer, and the end
// of an older one must not clear it.
MyBoomComboEffect::~MyBoomComboEffect() {
  // The play scene remembers the badge on screen; a badge that is gone is forgotten.
  if (myBoomCombo_effect == this) myBoomCombo_effect = nullptr;
}

bool MyBoomComboEffect::init(int count) {
  if (!Node::init()) return false;
  setCascadeOpacityEnabled(true);
  const BadgeLook& look = lookFor(count);
  const bool china = GameInfo::getIsChina();
  // With getIsChina() true the times sign sits at x 18 and a count below 10 at 78; otherwise a and
  // b move them to 53 and 98.
  const float a = china ? 0.f : 20.f;
  const float b = china ? 0.f : 15.f;
  addBottomCentred(this, GameInfo::getChangeName(look.splash, true), -110.f);
  addBottomCentred(this, look.timesSign, a + 18.f + b);
  const bool wide = count >= 10;
  comboDigits = GameInfo::addNumberShow(comboDigits, count, wide ? 40.f : 35.f, look.digitPrefix,
                                        this, 1, {a + (wide ? 92.f : 78.f), 0.f}, 0.8f, true);

  const float m = GameInfo::get_minScale();
  setOpacity(0);
  setScale(0.7f * m);
  using namespace engine;
  runAction(FadeIn::create(0.15f));
  // The steps add up to 1.0 s, with the fade-in running beside the first 0.15 s.
  runAction(Sequence::create(ScaleTo::create(0.15f, m), ScaleTo::create(0.1f, 0.9f * m),
                             ScaleTo::create(0.1f, m), DelayTime::create(0.5f),
                             FadeOut::create(0.15f), RemoveSelf::create()));
  return true;
}
