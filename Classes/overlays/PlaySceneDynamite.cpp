// The dragged tools. The dynamite is taken from its stock when the finger
// presses its icon, follows the finger and bursts where the finger lifts,
// blowing up every piece within its reach half a second later; dropped back on
// the tool bar it goes back to its stock. The mystic cube lights the candies of
// the colour under the finger and, released over one, clears that colour.
// Either burst rests both dragged tools for a second.

#include <initializer_list>

#include "engine/core/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "overlays/ToolTable.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

constexpr Vec2 kParked{-1000.f, -1000.f};
constexpr float kToolBarTop = 75.f;  // design units: a drop below is a give-back
constexpr float kBlastReach = 200.f;
constexpr float kBurstDelay = 0.5f;
constexpr float kCooldown = 1.f;
constexpr int kCarrierZ = 47;
constexpr int kEffectZ = 200;

// Tutorial steps of the dragged tools.
constexpr int kDynamiteStep = 26;
constexpr int kCubeStep = 27;
constexpr int kStepAsksForTool = 3;
constexpr float kHintAgainWait = 1.5f;

constexpr int kRockType = 5;
constexpr int kLastColourType = 4;
constexpr int kLastPieceType = 10;

float ms() { return GameInfo::get_minScale(); }

void addEffect(PlayScene& scene, const char* file, Vec2 at, float scale) {
  auto* effect = engine::ParticleSystemQuad::create(file);
  if (effect == nullptr) return;
  effect->setAutoRemoveOnFinish(true);
  effect->setScale(scale);
  effect->setPosition(at);
  scene.addChild(effect, kEffectZ);
}

/// A piece already on its way off the board (dying, bursting, fading, dead).
bool isLeaving(const MyCandy& piece) {
  for (const int state :
       {PieceState::kDying, PieceState::kStarBurst, PieceState::kFadingOut, PieceState::kDead}) {
    if (piece.state == state) return true;
  }
  return false;
}

/// Whether a blast or the cube may take this piece: on the board, not in a
/// chain being drawn, not leaving, and not a rock crumbling under the pickaxe
/// (a rock without its body).
bool canBeBlasted(const PlayScene& scene, const MyCandy& piece) {
  if (piece.candyType > kLastPieceType || isLeaving(piece)) return false;
  if (piece.candyType == kRockType && piece.body == nullptr) return false;
  return scene.isHittableFromOutside(&piece);
}

void hit(MyCandy& piece, int state) {
  piece.state = state;
  piece.stateTimer = 0.f;
}

/// The candies the cube kept lit go dark again.
void unlightAll(const PlayScene::CandyList& pieces) {
  for (MyCandy* piece : pieces) {
    piece->keepLight = false;
    if (piece->state != PieceState::kIdleLit) continue;
    piece->state = PieceState::kIdle;
    if (piece->lightSprite != nullptr) piece->lightSprite->setVisible(false);
  }
}

void advanceStep(int index, int to, float* waitTime) {
  int& step = MyGameData::MyDate_guide[index];
  if (step != kStepAsksForTool) return;
  step = to;
  if (waitTime != nullptr) *waitTime = kHintAgainWait;
}

}  // namespace

// ---- Dynamite ----------------------------------------------------------------

void PlayScene::pressDynamite() {
  if (isDynamiteHeld) return;
  if (toolCount(Tool::kDynamite) >= 1) {
    takeOneTool(Tool::kDynamite);
    isDynamiteHeld = true;
    return;
  }
  emptyToolReaction(Tool::kDynamite);
  gamekey[0] = gamekey[1] = -1;
}

void PlayScene::releaseDynamite() {
  const bool overToolBar = toolDragPoint.y < kToolBarTop * GameInfo::get_yScale();
  if (isDynamiteHeld && overToolBar) {
    advanceStep(kDynamiteStep, 1, &guideWaitTime);
    giveBackDynamite();
    isDynamiteHeld = false;
    toolDragPoint = kParked;
    if (dynamiteCursor != nullptr) dynamiteCursor->setPosition(kParked);
  }
  if (isDynamiteHeld) {
    advanceStep(kDynamiteStep, 2, nullptr);
    isDynamiteLit = true;
    toolCooldown = kCooldown;
    const Vec2 at = toolDragPoint;
    engine::Sprite* carrier = engine::Sprite::create("test.png");
    carrier->setScale(2.f * ms());
    carrier->setPosition(at);
    addEffect(*this, "bigboom.plist", at, 8.f * ms());
    if (dynamiteCursor != nullptr) dynamiteCursor->setVisible(false);
    lastChainLength = -1;
    using namespace engine;
    carrier->runAction(Sequence::create(
        CallFunc::create([] { MySoundHander::playSound("sound/tool3.mp3", 1.f, false); }),
        DelayTime::create(kBurstDelay),
        CallFunc::create([this, at] { addEffect(*this, "bigboom1.plist", at, 8.f * ms()); }),
        CallFunc::create([this] { explodeDynamite(); }), RemoveSelf::create()));
    addChild(carrier, kCarrierZ);
  }
  gamekey[1] = -1;
}

void PlayScene::explodeDynamite() {
  const float reach = kBlastReach * ms();
  for (MyCandy* piece : boardCandies.snapshot()) {
    if (!canBeBlasted(*this, *piece)) continue;
    if (piece->getPosition().distance(toolDragPoint) > reach) continue;
    if (piece->candyType == kRockType) {
      piece->hitCount = 0;
      piece->burstParticle = false;
      piece->hasBom = true;
    }
    hit(*piece, PieceState::kHit);
    lastChainLength = -1;
    isDynamiteBurst = true;
    scorePopUp(*piece);
  }
  isDynamiteHeld = false;
  isDynamiteLit = false;
  toolDragPoint = kParked;
  if (dynamiteCursor != nullptr) {
    dynamiteCursor->setPosition(kParked);
    dynamiteCursor->setVisible(true);
  }
}

// ---- Mystic cube ---------------------------------------------------------------

void PlayScene::pressCube() {
  if (toolCount(Tool::kMysticCube) >= 1) {
    isCubeArmed = true;  // spent only when released over a colour
    return;
  }
  gamekey[0] = -1;
  emptyToolReaction(Tool::kMysticCube);
}

void PlayScene::selectCubeColour() {
  if (cubeCursor != nullptr) {
    cubeCursor->setVisible(true);
    cubeCursor->setPosition(toolDragPoint);
  }
  touchPoint = toolDragPoint;
  TouchBody();
  if (cubeColorShown != cubeColor) {
    unlightAll(boardCandies);
    cubeColorShown = cubeColor;
  }
  // Rocks are never lit, though a rock under the cube picks them.
  for (MyCandy* piece : boardCandies) {
    if (piece->candyType > kLastColourType || piece->candyType != cubeColor) continue;
    if (piece->state != PieceState::kIdle) continue;
    piece->setState(PieceState::kSelected);
    piece->keepLight = true;
  }
}

void PlayScene::releaseCube() {
  // A tap too quick for any frame to see the press never armed the cube: the
  // colour left from the last drag must not be spent again.
  if (!isCubeArmed || cubeColor == -1) {
    advanceStep(kCubeStep, 1, &guideWaitTime);
  } else {
    advanceStep(kCubeStep, 2, nullptr);
    MySoundHander::playSound("sound/tool5.mp3", 1.f, false);
    toolCooldown = kCooldown;
    const Vec2 middle{320.f * GameInfo::get_xScale(), 480.f * GameInfo::get_yScale()};
    addEffect(*this, "mofang.plist", middle, ms());
    addEffect(*this, "mofang2.plist", middle, ms());
    const int colour = cubeColor;
    engine::Sprite* carrier = engine::Sprite::create("test.png");
    carrier->setPosition(0.f, 0.f);
    addChild(carrier);
    using namespace engine;
    carrier->runAction(Sequence::create(
        DelayTime::create(kBurstDelay),
        CallFunc::create([this, colour] { removeCubeColour(colour); }), RemoveSelf::create()));
    lastChainLength = -1;
    takeOneTool(Tool::kMysticCube);
  }
  if (cubeCursor != nullptr) cubeCursor->setVisible(false);
  toolDragPoint = kParked;
  isCubeArmed = false;
  gamekey[1] = -1;
}

void PlayScene::putDownHeldCube() {
  if (!isCubeArmed) return;
  advanceStep(kCubeStep, 1, &guideWaitTime);
  unlightAll(boardCandies);
  cubeColor = cubeColorShown = -1;
  if (cubeCursor != nullptr) cubeCursor->setVisible(false);
  toolDragPoint = kParked;
  isCubeArmed = false;
}

void PlayScene::removeCubeColour(int colour) {
  for (std::size_t i = boardCandies.size(); i-- > 0;) {
    MyCandy* piece = boardCandies[i];
    piece->keepLight = false;
    if (piece->state == PieceState::kIdleLit) piece->state = PieceState::kIdle;
    if (piece->candyType != colour || !canBeBlasted(*this, *piece)) continue;
    if (piece->bombSprite != nullptr) {
      hit(*piece, PieceState::kHit);
    } else {
      hit(*piece, PieceState::kChainBurst);
      if (piece->specialKind == CandyKind::kStar && piece->startKind == CandyKind::kMummyStar) {
        piece->hitCount = 0;
      }
    }
    scorePopUp(*piece);
  }
}
