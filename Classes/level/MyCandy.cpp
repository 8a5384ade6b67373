/*
 * Builds the board's pieces, from colour candies to barriers, out of layered sprites, and changes
 * their look as they are hit, given a bomb or linked. create calls init, which sends types up to
 * kLastDiamond through init0_10 and the rest through init10_. On colour candies the special kind
 * picks a row of kKindLooks for the overlay and starting hits; handEffectDie later takes hits off
 * and strips the overlay. The runEffectId methods animate opacity from effectClock, one step per
 * call. The link-line sprites are held by the candy's own references, which the destructor gives
 * up.
 */
#include "level/MyCandy.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "state/GameInfo.h"
#include "state/WholeNumber.h"

using engine::Vec2;

const std::array<std::string, CandyType::kCount> MyCandy::spritePlistName = {
    "tariangle",   "rect",        "pentagon",    "hexagon",     "round",       "stone",
    "changecandy", "changecandy", "changecandy", "changecandy", "changecandy", "elevator",
    "barrier0",    "barrier1",    "barrier2",    "barrier3",    "barrier4",    "barrier5",
    "barrier6",    "barrier7",    "barrier8",    "barrier9"};

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kDefaultScale = -1.f;

std::string pictureName(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

engine::Sprite* addPicture(engine::Node* parent, const std::string& file, int z,
                           Vec2 position = {}) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setAnchorPoint(kCentre);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

bool isColourCandy(int type) { return type >= 0 && type <= CandyType::kLastColour; }

/// How a special kind looks on a colour candy of colour c.
enum class Overlay { None, Wrapping, Ice, NinjaMask, Glow };

struct KindLook {
  Overlay overlay;
  int z;
  bool pinned;  // "fixed.png" pin of the star kinds
  int hits;     // hitCount given by the looks; -1 leaves it as it was
};

// The row number is the special kind, so rows must stay in kind order, and a new kind needs a row
// here as well as a wider range test in handEffect.
constexpr KindLook kKindLooks[] = {
    {Overlay::None, 0, false, -1},       // 0 plain
    {Overlay::Wrapping, 5, false, 2},    // 1 mummy
    {Overlay::Ice, 5, false, 3},         // 2 frozen
    {Overlay::NinjaMask, 5, false, -1},  // 3 ninja
    {Overlay::Glow, 2, false, 4},        // 4 giant
    {Overlay::Glow, 2, false, -1},       // 5 life
    {Overlay::Glow, 2, true, -1},        // 6 star candy
    {Overlay::Ice, 2, true, 3},          // 7 frozen star candy
    {Overlay::Wrapping, 2, true, 2},     // 8 mummy star candy
};

constexpr float kGiantSize = 1.6f;
constexpr float kLifeDigitSpacing = 30.f;
constexpr float kFirstLifeDigitScale = 0.8f;
constexpr float kTriangleDigitDrop = 8.f;

}  // namespace

// Skins 0 to 4 are kept; a saved 7 or -1 falls back to skin 0, so picture numbers built from the
// skin stay in their range.
int MyCandy::skinForSaved(float saved) {
  constexpr int kLastSkin = 4;
  const int skin = whole_number::toInt(saved);
  return skin >= 0 && skin <= kLastSkin ? skin : 0;
}

MyCandy* MyCandy::create(int type, int kind, int skin, Vec2 position, float scale, int count,
                         bool staticBody, engine::FiniteTimeAction* actionA,
                         engine::FiniteTimeAction* actionB, bool dropping) {
  auto* candy = new (std::nothrow) MyCandy();
  if (candy == nullptr) return nullptr;
  if (!candy->init(type, kind, skin, position, scale, count, staticBody, actionA, actionB,
                   dropping)) {
    // The reference from new is given up here because autorelease has not been called yet. On
    // success the pool takes it over, so the caller must add or retain the candy to keep it.
    candy->release();
    return nullptr;
  }
  candy->autorelease();
  return candy;
}

bool MyCandy::init(int type, int kind, int skinIndex, Vec2 position, float scale, int count,
                   bool staticBody, engine::FiniteTimeAction* actionA,
                   engine::FiniteTimeAction* actionB, bool drop) {
  if (!Node::init()) return false;
  sparkHit = doubleBomb = highlightHeld = hasBom = sparkTargeted = keepLight = false;
  zuoguai = 0;
  bomKind = 0;
  moneyIndex = -1;
  moneySprite = nullptr;
  burstParticle = true;
  dropSide = true;
  bombSprite = nullptr;
  isStaticBody = staticBody;
  dropping = drop;
  state = 0;
  nextCandy = nullptr;
  poolIndex = -1;
  candyType = type;
  specialKind = startKind = kind;
  skin = skinIndex;

  if (type <= CandyType::kLastDiamond) {
    init0_10(type, kind, skinIndex, position, scale, count);
  } else {
    if (type >= CandyType::kFirstBarrier) {
      // init10_ ignores its scale argument and reads sizeScale, so the size must be settled before
      // that call. The rotating barrier takes any value of 0 or below as the default, while the
      // others know only -1: a scale of 0 gives 1 for the first and 0 for the rest.
      const bool useDefault =
          type == CandyType::kRotatingBarrier ? scale <= 0.f : scale == kDefaultScale;
      sizeScale = useDefault ? 1.f : scale;
    }
    init10_(type, kind, skinIndex, position, scale, count);
  }
  addBody();
  // The actions work as a pair, strung into one endless loop; with either one null neither is run
  // here.
  if (actionA != nullptr && actionB != nullptr) {
    runAction(engine::RepeatForever::create(engine::Sequence::create(actionA, actionB)));
  }
  return true;
}

// The order matters: hitCount is set before handEffect, which draws it as the life digits and
// replaces it for mummy, frozen and giant kinds. A life candy with count 12 keeps 12. Types that
// are not colour candies get no overlay, whatever kind is passed.
void MyCandy::init0_10(int type, int kind, int, Vec2 position, float scale, int count) {
  gloveLineStyle = false;
  setColor();
  candyTwoSpriteInit(position);
  initLineSpriteInfo();
  hitCount = kind == CandyKind::kLife ? count : 0;
  reSetCandyData();
  if (kind != CandyKind::kPlain && isColourCandy(type)) handEffect();
  sizeScale = scale == kDefaultScale ? 1.f : scale;
  setPosition(position);
  setAnchorPoint(kCentre);
  setScale(GameInfo::get_minScale() * sizeScale);
  stateTimer = 0.f;
}

void MyCandy::init10_(int type, int, int, Vec2 position, float, int) {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const float ms = GameInfo::get_minScale();
  if (type == CandyType::kElevator) {
    candySprite = addPicture(this, "elevator.png", 1);
    // The elevator reuses lightSprite and kindSprite for its two side pieces. They stand on their
    // lower edge, and together with the node's own xs their height scales by xs * ys / ms: 2, 3
    // and 2 give 3.
    lightSprite = addPicture(this, "elevator3.png", 1, {-290.f, 10.f});
    kindSprite = addPicture(this, "elevator3.png", 1, {290.f, 10.f});
    for (engine::Sprite* side : {lightSprite, kindSprite}) {
      side->setScale(1.f, ys / ms);
      side->setAnchorPoint({0.5f, 0.f});
    }
    sizeScale = 1.f;
    setPosition(position);
    setScale(xs * sizeScale);
    setAnchorPoint(kCentre);
    return;
  }
  candySprite = addPicture(this, pictureName("barrier%d.png", type - CandyType::kFirstBarrier), 1);
  setAnchorPoint(kCentre);
  // Barriers up to kLastScaledBarrier stretch with the frame on each axis; later ones scale evenly
  // and keep their shape.
  if (type <= CandyType::kLastScaledBarrier) {
    setScale(xs * sizeScale, ys * sizeScale);
  } else {
    setScale(ms * sizeScale);
  }
  setPosition(position);
}

// A diamond gets its place within its own range, so the first diamond shares index 0 with the
// first colour candy. Any other type gets 5.
void MyCandy::setColor() {
  if (candyType >= 0 && candyType <= CandyType::kLastColour) {
    colorIndex = candyType;
  } else if (candyType >= CandyType::kFirstDiamond && candyType <= CandyType::kLastDiamond) {
    colorIndex = candyType - CandyType::kFirstDiamond;
  } else {
    colorIndex = 5;
  }
}

void MyCandy::reSetCandyData() {
  sizeScale = 1.f;
  isLinked = false;
  hitPending = false;
}

namespace {

std::string mainPictureName(int type, int skin) {
  // Each skin owns five pictures: skin 2, type 3 gives candy13.png. Skins 0 to 4 thus use 0 to 24,
  // and wrappings start at 25.
  if (isColourCandy(type)) return pictureName("candy%d.png", skin * 5 + type);
  if (type == CandyType::kRock) return "candy30.png";
  return pictureName("candy%d.png", type + 25);
}

}  // namespace

void MyCandy::candyTwoSpriteInit(Vec2) {
  const std::string picture = mainPictureName(candyType, skin);
  candySprite = addPicture(this, picture, 1);
  lightSprite = addPicture(this, picture, 3);
  lightSprite->setBlendMode(engine::BlendMode::Additive);
  lightSprite->setVisible(false);
}

void MyCandy::handEffect() {
  // The test guards the kKindLooks index for buildKindOverlay as well, which does not check again.
  if (specialKind < 0 || specialKind > CandyKind::kMummyStar) return;
  const KindLook& look = kKindLooks[specialKind];
  if (look.hits >= 0) hitCount = look.hits;
  buildKindOverlay();
  if (look.pinned) fixedSprite = addPicture(this, "fixed.png", 3);
  if (specialKind == CandyKind::kGiant) sizeScale = kGiantSize;
  if (specialKind == CandyKind::kLife) drawFirstLifeDigits();
}

void MyCandy::buildKindOverlay() {
  const KindLook& look = kKindLooks[specialKind];
  const int c = candyType;
  switch (look.overlay) {
    case Overlay::None:
      return;
    case Overlay::Wrapping:
      kindSprite = addPicture(this, pictureName("candy%d.png", 25 + c), look.z);
      return;
    case Overlay::Ice:
      kindSprite = addPicture(this, pictureName("icecandy%d.png", c), look.z);
      kindSprite->setScale(1.f);
      return;
    case Overlay::NinjaMask:
      kindSprite = addPicture(this, "ninja.png", look.z);
      kindSprite->setScale(0.7f);
      return;
    case Overlay::Glow:
      kindSprite = addPicture(this, mainPictureName(c, skin), look.z);
      kindSprite->setBlendMode(engine::BlendMode::Additive);
      return;
  }
}

void MyCandy::drawFirstLifeDigits() {
  const float dropY = candyType == CandyType::kTriangle ? kTriangleDigitDrop : 0.f;
  const Vec2 at{0.f, -dropY * GameInfo::get_yScale()};
  lifeDigits = GameInfo::addNumberShow(lifeDigits, hitCount, kLifeDigitSpacing, "greennum", this,
                                       10, at, kFirstLifeDigitScale, false);
}

void MyCandy::redrawLifeDigits(int value) {
  lifeDigits = GameInfo::addNumberShow(lifeDigits, value, kLifeDigitSpacing, "greennum", this, 10,
                                       {0.f, 0.f}, 1.f, false);
}

void MyCandy::removeKindSprite() {
  if (kindSprite == nullptr) return;
  kindSprite->removeFromParentAndCleanup(true);
  // Cleared so that a second call does nothing and the removed sprite is not used again.
  kindSprite = nullptr;
}

void MyCandy::crackIce(int z) {
  engine::log("换冰块 ");
  removeKindSprite();
  // Whole ice is numbered by type and cracked ice by type + 5: type 2 goes from icecandy2 to
  // icecandy7.
  kindSprite = addPicture(this, pictureName("icecandy%d.png", 5 + candyType), z);
  kindSprite->setScale(0.95f);
}

// Takes one hit according to the present kind, which may change on the way. A frozen candy starts
// at 3: the first hit leaves 2 and cracked ice, the second leaves 1, removes the ice and makes it
// plain, and the third runs the plain case down to 0. A mummy goes 2, 1, 0 with its wrapping lost
// on the first hit. The star versions turn into star candies, which the default case leaves alone.
void MyCandy::handEffectDie() {
  switch (specialKind) {
    case CandyKind::kPlain:
      if (hitCount > 0) --hitCount;
      return;
    case CandyKind::kMummy:
    case CandyKind::kMummyStar:
      --hitCount;
      if (kindSprite != nullptr) {
        removeKindSprite();
        specialKind = specialKind == CandyKind::kMummy ? CandyKind::kPlain : CandyKind::kStar;
      }
      return;
    case CandyKind::kFrozen:
    case CandyKind::kFrozenStar: {
      --hitCount;
      const bool star = specialKind == CandyKind::kFrozenStar;
      if (hitCount == 2) {
        crackIce(star ? 2 : 5);
      } else if (hitCount == 1) {
        removeKindSprite();
        specialKind = star ? CandyKind::kStar : CandyKind::kPlain;
      }
      return;
    }
    case CandyKind::kGiant:
      --hitCount;
      if (hitCount == 3) sizeScale = 1.4f;
      if (hitCount == 2) sizeScale = 1.2f;
      if (hitCount == 1) sizeScale = 1.f;
      return;
    case CandyKind::kLife:
      // The life case shows hitCount and does not lower it; at 1 the glow goes too.
      if (hitCount == 1) {
        removeKindSprite();
        redrawLifeDigits(1);
      } else if (hitCount >= 0) {
        redrawLifeDigits(hitCount);
      }
      return;
    default:  // -1, ninja and star candy take no hit of their own
      return;
  }
}

// Marks the candy as carrying a bomb and plays a burst on a holder sprite far above it. The three
// burst pieces run for 0.8 seconds and then remove themselves, while bombSprite stays.
void MyCandy::addBom(int kind) {
  bombSprite = engine::Sprite::create(pictureName("bomb%d.png", kind));
  bombSprite->setAnchorPoint(kCentre);
  addChild(bombSprite, 6);
  hasBom = true;
  bomKind = kind;

  engine::Sprite* holder = engine::Sprite::create("test.png");
  addChild(holder, 500);
  using namespace engine;
  constexpr float kFlash = 0.8f;
  Sprite* spin = addPicture(holder, "bombeffect0.png", 0, {0.f, 0.f});
  spin->runAction(
      Sequence::create(Spawn::create(RotateBy::create(kFlash, 360.f), ScaleTo::create(kFlash, 0.f)),
                       RemoveSelf::create()));
  Sprite* left = addPicture(holder, "bombeffect1.png", 0, {-50.f, -50.f});
  left->runAction(Sequence::create(
      Spawn::create(MoveBy::create(kFlash, Vec2{0.f, 40.f}), FadeOut::create(kFlash)),
      RemoveSelf::create()));
  Sprite* right = addPicture(holder, "bombeffect2.png", 0, {50.f, -40.f});
  right->runAction(Sequence::create(
      Spawn::create(MoveBy::create(kFlash, Vec2{0.f, 50.f}), FadeOut::create(kFlash)),
      RemoveSelf::create()));
}

void MyCandy::addPool(int tool) {
  poolIndex = tool;
  engine::Sprite* icon = addPicture(this, pictureName("playtool%d.png", tool), 6);
  icon->setScale(0.7f);
}

void MyCandy::setMoneyIndex(int index) {
  moneyIndex = index;
  const char* picture = index == 1 ? "staricon.png" : index == 2 ? "money0.png" : nullptr;
  if (picture != nullptr) moneySprite = addPicture(this, picture, 5);
}

// Each call moves the candy through one cycle: shown until 3 seconds, fading until 5, hidden until
// 7, then fading back in. The fade rate is 127.5 per second, half the range. Reaching 255 puts the
// clock back to 0, so the cycle ends there and not at kCycleEnd. ninjaFlash is set again while the
// candy is shown, so the blink at 180 fires once per cycle.
void MyCandy::runEffectId_3(float dt) {
  constexpr float kShown = 3.f, kFadedOut = 5.f, kHidden = 7.f, kCycleEnd = 20.f;
  constexpr float kFadeSpeed = 255.f / 2.f;
  constexpr float kBlinkAt = 180.f;
  effectClock += dt;
  float alpha = candySprite->getOpacity();
  if (effectClock <= kShown) {
    alpha = 255.f;
    ninjaFlash = true;
  } else if (effectClock <= kFadedOut) {
    alpha = std::max(0.f, alpha - dt * kFadeSpeed);
  } else if (effectClock <= kHidden) {
    alpha = 0.f;
  } else if (effectClock < kCycleEnd) {
    alpha += dt * kFadeSpeed;
    if (ninjaFlash && alpha >= kBlinkAt) {
      ninjaFlash = false;
      startNinjaBlink();
    }
    if (alpha >= 255.f) {
      alpha = 255.f;
      effectClock = 0.f;
    }
  }
  const auto opacity = static_cast<uint8_t>(std::clamp(alpha, 0.f, 255.f));
  candySprite->setOpacity(opacity);
  lightSprite->setOpacity(opacity);
}

void MyCandy::startNinjaBlink() {
  runAction(
      engine::Sequence::create(engine::Blink::create(0.2f, 2), engine::CallFunc::create([] {})));
  engine::ParticleSystemQuad* smoke = engine::ParticleSystemQuad::create("renzhe_candy.plist");
  if (smoke == nullptr) return;
  smoke->setAutoRemoveOnFinish(true);
  smoke->setScale(2.7f);
  smoke->setPosition(0.f, 0.f);
  addChild(smoke, 200);
}

// Pulses the glow between 255 and 55 in a cycle of one second: 155 at 0.25, 55 at 0.5, 155 again
// at 0.75. It needs a live kindSprite, so it must not run after removeKindSprite.
void MyCandy::runEffectId_4(float dt) {
  constexpr float kHalfCycle = 0.5f;
  constexpr float kSwing = 200.f;
  effectClock += dt;
  float opacity = 0.f;
  if (effectClock <= kHalfCycle) {
    opacity = 255.f - effectClock * kSwing / kHalfCycle;
  } else {
    opacity = 55.f + (effectClock - kHalfCycle) * kSwing / kHalfCycle;
    if (opacity >= 255.f) {
      opacity = 255.f;
      effectClock = 0.f;
    }
  }
  kindSprite->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.f, 255.f)));
}

void MyCandy::setState(int newState) {
  // The time starts again from 0 even when the state stays the same.
  stateTime = 0.f;
  state = newState;
}

namespace {

// The candy keeps its own reference on each link-line sprite: the play layer
// adds them as its own children, but a candy that is not on a layer yet (or a
// style change whose caller has not added the new pair) must not lose them.
void replaceHeld(engine::Sprite*& slot, engine::Sprite* fresh) {
  // Retaining before releasing keeps the sprite alive when slot and fresh are the same one.
  if (fresh != nullptr) fresh->retain();
  if (slot != nullptr) slot->release();
  slot = fresh;
}

engine::Sprite* makeLineSprite(int picture, Vec2 anchor) {
  engine::Sprite* sprite = engine::Sprite::create(pictureName("connet%d.png", picture));
  sprite->setVisible(false);
  sprite->setScale(GameInfo::get_minScale());
  sprite->setPosition(0.f, 0.f);
  sprite->setAnchorPoint(anchor);
  return sprite;
}

}  // namespace

void MyCandy::initLineSpriteInfo() {
  // Skin 3 takes connet6 for the joint and connet7 for the segment. The segment is anchored at the
  // middle of its left edge, so it turns and stretches from its start.
  replaceHeld(lineJointSprite, makeLineSprite(skin * 2, kCentre));
  replaceHeld(lineSegmentSprite, makeLineSprite(skin * 2 + 1, {0.f, 0.5f}));
  lineAngle = 0.f;
}

// Style 0 returns to the skin's own pair, and 1 takes pictures 10 and 11, which follow the 0 to 9
// of the five skins; other values change nothing. The new sprites start hidden and without a
// parent.
void MyCandy::changLine(int style) {
  constexpr int kGloveJoint = 10, kGloveSegment = 11;
  if (style == 0) {
    gloveLineStyle = false;
    initLineSpriteInfo();
  } else if (style == 1) {
    gloveLineStyle = true;
    lineAngle = 0.f;
    replaceHeld(lineJointSprite, makeLineSprite(kGloveJoint, kCentre));
    replaceHeld(lineSegmentSprite, makeLineSprite(kGloveSegment, {0.f, 0.5f}));
  }
}

MyCandy::~MyCandy() {
  replaceHeld(lineJointSprite, nullptr);
  replaceHeld(lineSegmentSprite, nullptr);
  lifeDigits.clear();
}
