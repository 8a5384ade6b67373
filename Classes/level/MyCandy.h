#pragma once
// One piece on the play board: a colour candy, a rock, a diamond candy, the
// elevator platform or a barrier. It carries its pictures, its physics body,
// its special kind with the hits it can take, the link-line sprites, the bomb,
// bonus and tool it may carry, and the fields of its per-frame state machine.
// The play loop, the tools and the tutorial read and write the fields directly.

#include <box2d/box2d.h>

#include <array>
#include <string>

#include "engine/core/Node.h"
#include "state/GameInfo.h"

namespace engine {
class Sprite;
class FiniteTimeAction;
}  // namespace engine

/// Candy types (`candyType`).
namespace CandyType {
constexpr int kTriangle = 0;
constexpr int kRound = 4;
constexpr int kLastColour = 4;
constexpr int kRock = 5;
constexpr int kFirstDiamond = 6;
constexpr int kLastDiamond = 10;
constexpr int kElevator = 11;
constexpr int kFirstBarrier = 12;
constexpr int kLastScaledBarrier = 19;
constexpr int kRotatingBarrier = 21;
constexpr int kCount = 22;
}  // namespace CandyType

/// Special kinds (`specialKind`).
namespace CandyKind {
constexpr int kSpawnerPlain = -1;
constexpr int kPlain = 0;
constexpr int kMummy = 1;
constexpr int kFrozen = 2;
constexpr int kNinja = 3;
constexpr int kGiant = 4;
constexpr int kLife = 5;
constexpr int kStar = 6;
constexpr int kFrozenStar = 7;
constexpr int kMummyStar = 8;
}  // namespace CandyKind

class MyCandy : public engine::Node {
 public:
  /// Shape name in the physics-shape file, by candy type.
  static const std::array<std::string, CandyType::kCount> spritePlistName;

  /// The picture set (0..4) a saved skin-in-use value names; 0, the first
  /// set, for a value that names none (a damaged save).
  static int skinForSaved(float saved);

  /// scale -1 means the default 1.0; count is the life points of a life candy.
  static MyCandy* create(int type, int kind, int skin, engine::Vec2 position, float scale,
                         int count, bool staticBody, engine::FiniteTimeAction* actionA,
                         engine::FiniteTimeAction* actionB, bool dropping);
  bool init(int type, int kind, int skin, engine::Vec2 position, float scale, int count,
            bool staticBody, engine::FiniteTimeAction* actionA, engine::FiniteTimeAction* actionB,
            bool dropping);

  void init0_10(int type, int kind, int skin, engine::Vec2 position, float scale, int count);
  void init10_(int type, int kind, int skin, engine::Vec2 position, float scale, int count);
  void setColor();
  void reSetCandyData();
  void candyTwoSpriteInit(engine::Vec2 unused);
  void handEffect();
  void handEffectDie();
  void addBom(int kind);
  void addPool(int tool);
  void setMoneyIndex(int index);
  void runEffectId_3(float dt);
  void runEffectId_4(float dt);

  // State machine and link lines.
  void setState(int newState);
  int getState() const { return state; }
  void myCandyRun(float dt);
  void initLineSpriteInfo();
  void changLine(int style);
  void handLineLengthAndAngle();

  /// Creates the piece's body in the play scene's world.
  void addBody();

  ~MyCandy() override;

  // The record, in declaration order.
  bool highlightHeld = false;
  bool sparkHit = false;
  bool doubleBomb = false;
  int zuoguai = 0;
  bool dropSide = false;
  bool ninjaFlash = false;
  bool sparkTargeted = false;
  bool isStaticBody = false;
  bool gloveLineStyle = false;
  bool hitPending = false;
  float stateTimer = 0.f;
  MyCandy* nextCandy = nullptr;
  bool isLinked = false;
  int colorIndex = 0;
  int state = 0;
  engine::Sprite* fixedSprite = nullptr;
  engine::Sprite* kindSprite = nullptr;
  engine::Sprite* candySprite = nullptr;
  engine::Sprite* lightSprite = nullptr;
  engine::Sprite* bombSprite = nullptr;
  int candyType = 0;
  int specialKind = 0;
  int startKind = 0;
  int skin = 0;
  int hitCount = 0;
  float sizeScale = 0.f;
  float pulseScale = 0.f;
  int pulseActive = 0;
  float stateTime = 0.f;
  float effectClock = 0.f;
  int poolIndex = 0;
  int bomKind = 0;
  b2Body* body = nullptr;
  b2BodyDef bodyDef;
  bool keepLight = false;
  float lineAngle = 0.f;
  engine::Sprite* lineJointSprite = nullptr;
  engine::Sprite* lineSegmentSprite = nullptr;
  bool hasBom = false;
  int moneyIndex = 0;
  engine::Sprite* moneySprite = nullptr;
  bool guidePicked = false;
  bool dropping = false;
  bool burstParticle = false;
  GameInfo::SpriteList lifeDigits;

  // Board: the carried bonus was credited (once per candy).
  bool moneyCredited = false;
  /// Removes both link-line sprites from their layer and lets go of them.
  void releaseLineSprites();
  /// One step of the selected state: the pulse and the link line.
  void runSelected(float dt);

 protected:
  MyCandy() = default;

 private:
  void buildKindOverlay();
  void drawFirstLifeDigits();
  void redrawLifeDigits(int value);
  void crackIce(int z);
  void removeKindSprite();
  void startNinjaBlink();
  void scaleFixturesToSize();
};
