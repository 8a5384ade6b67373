// Combo badges.

#include "play/MyEffect.h"

#include <algorithm>
#include <array>
#include <new>

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"

namespace {

// Shows a combo count in one of three looks and reports through a state field when its animation
// is over. The work is split in two: createWithId only fixes the colour set, and setComboNumber
// then adds the pictures and starts the actions. Until that second call the badge is empty and its
// state stays kRunning.
struct ColourSet {
  const char* title;
  const char* timesSign;
  const char* digitPrefix;
};

constexpr std::array<ColourSet, 3> kSets = {{
    {"batterstr0", "batterx0.png", "greennum"},
    {"batterstr1", "batterx1.png", "purplenum"},
    {"batterstr2", "batterx2.png", "rednum"},
}};

constexpr float kDigitStep = 35.f;
constexpr float kDigitScale = 0.9f;
constexpr float kDigitY = -22.5f;

engine::Sprite* addCentred(engine::Node* parent, const std::string& file, float x) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  if (sprite == nullptr) return nullptr;
  sprite->setAnchorPoint({0.5f, 0.5f});
  // Lets the fades that run on the badge reach the picture.
  sprite->setCascadeOpacityEnabled(true);
  sprite->setPosition(x, 0.f);
  parent->addChild(sprite);
  return sprite;
}

}  // namespace

MyEffect* MyEffect::createWithId(int set) {
  auto* badge = new (std::nothrow) MyEffect();
  if (badge && badge->init(set)) {
    badge->autorelease();
    return badge;
  }
  delete badge;
  return nullptr;
}

bool MyEffect::init(int set) {
  if (!Node::init()) return false;
  // Kept within 0 to 2 because setComboNumber uses it as an index into kSets: 5 becomes 2, -1
  // becomes 0.
  colourSet = std::clamp(set, 0, 2);
  state = kRunning;
  return true;
}

MyEffect::~MyEffect() = default;

// Meant for one call per badge, since each call adds another title and times sign and starts the
// actions again.
void MyEffect::setComboNumber(int n) {
  number = n;
  const ColourSet& look = kSets[colourSet];
  const bool china = GameInfo::getIsChina();
  setCascadeOpacityEnabled(true);
  titlePicture =
      addCentred(this, GameInfo::getChangeName(look.title, true), china ? -100.f : -110.f);
  timesPicture = addCentred(this, look.timesSign, china ? -7.f : 0.f);
  const float digitX = (colourSet == 2 && n >= 10) ? 60.f : 55.f;
  digitSprites = GameInfo::addNumberShow(digitSprites, n, kDigitStep, look.digitPrefix, this, 1,
                                         {digitX, kDigitY}, kDigitScale, true);

  const float m = GameInfo::get_minScale();
  using namespace engine;
  setScale(0.1f);
  runAction(ScaleTo::create(0.1f, 1.4f * m));
  setOpacity(0);
  setScale(0.7f * m);
  runAction(FadeIn::create(0.15f));
  // The last step comes after 1.0 s and only sets the state; unlike MyBoomComboEffect, the node
  // does not take itself off its parent.
  runAction(Sequence::create(ScaleTo::create(0.15f, m), ScaleTo::create(0.1f, 0.9f * m),
                             ScaleTo::create(0.1f, m), DelayTime::create(0.5f),
                             FadeOut::create(0.15f),
                             CallFunc::create([this] { state = kFinished; })));
}
