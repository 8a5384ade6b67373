// Bomb sparks: how many a bursting bomb throws and at which candies, and the
// bomb-combo badge for many sparks in a short time.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "play/FightBall.h"
#include "play/MyBoomComboEffect.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"

namespace {

constexpr int kMaxSparks = 8;
constexpr int kSparkZ = 40;
constexpr int kBadgeZ = 200;
constexpr int kBadgeFromCount = 4;
constexpr float kOpenFloorLine = 150.f;
constexpr int kSparkUpgradeSlot = 10;
const engine::Vec2 kBadgeAt{450.f, 830.f};

/// A rock whose body the pickaxe took is crumbling and counted by its crumble
/// (without a physics world no piece has a body).
bool isCrumblingRock(const MyCandy* piece, bool bodies) {
  return bodies && piece->candyType == CandyType::kRock && piece->body == nullptr;
}

bool canBeSparkTarget(const MyCandy* piece, float floorY, bool bodies) {
  if (isCrumblingRock(piece, bodies)) return false;
  const int kind = piece->specialKind;
  const bool fixedStar =
      kind == CandyKind::kStar || kind == CandyKind::kFrozenStar || kind == CandyKind::kMummyStar;
  return piece->getState() == PieceState::kIdle && piece->candyType <= CandyType::kLastDiamond &&
         !piece->sparkTargeted && !fixedStar && piece->getPositionY() > floorY;
}

int sparkCount(const MyCandy* bomb) {
  int n = bomb->bomKind + 2;
  const float upgrade = MyGameData::MyDate_otherData[kSparkUpgradeSlot];
  if (upgrade > 1.f) {
    // Held at the most a bomb throws before the cut to whole sparks: a saved
    // level too large for a whole number still means all of them.
    const float wanted = static_cast<float>(bomb->bomKind + 2) + upgrade - 1.f;
    n = static_cast<int>(std::min(wanted, static_cast<float>(kMaxSparks)));
  }
  if (bomb->zuoguai < 0) n = bomb->doubleBomb ? n + 1 : 1;
  return n;
}

}  // namespace

void PlayScene::setFlayBall(MyCandy* bomb) {
  const float floorY = closedBottom ? 0.f : kOpenFloorLine * GameInfo::get_yScale();
  std::vector<MyCandy*> candidates;
  for (MyCandy* piece : boardCandies) {
    if (canBeSparkTarget(piece, floorY, world != nullptr)) candidates.push_back(piece);
  }
  const int wanted = std::min(sparkCount(bomb), kMaxSparks);
  for (int k = 1; k <= std::max(wanted, 1) && !candidates.empty(); ++k) {
    const std::size_t pick = static_cast<std::size_t>(lrand48()) % candidates.size();
    MyCandy* target = candidates[pick];
    FightBall* spark = FightBall::create(bomb->getPosition(), 0, target->getPosition(), target);
    if (spark != nullptr) {
      if (k == 1 || !bomb->doubleBomb) spark->sparkGeneration = bomb->zuoguai;
      spark->setTargetCheck([this](const MyCandy* piece) {
        return isHittableFromOutside(piece) && !isLeavingBoard(piece);
      });
      target->sparkTargeted = true;
      fightBalls.pushBack(spark);
      addChild(spark, kSparkZ);
      ++isBegainCherkBomCombo;
      boomComboTime = 0.f;
    }
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  setBoomCombo(isBegainCherkBomCombo, this);
}

void PlayScene::setBoomCombo(int count, engine::Node* parent) {
  if (count < kBadgeFromCount || parent == nullptr) return;
  if (myBoomCombo_effect != nullptr) {
    if (engine::Node* holder = myBoomCombo_effect->getParent()) {
      holder->removeChild(myBoomCombo_effect, true);
    }
    myBoomCombo_effect = nullptr;
  }
  MyBoomComboEffect* badge = MyBoomComboEffect::createEffect(count);
  if (badge == nullptr) return;
  badge->setPosition(kBadgeAt.x * GameInfo::get_xScale(), kBadgeAt.y * GameInfo::get_yScale());
  badge->setScale(GameInfo::get_minScale());
  parent->addChild(badge, kBadgeZ);
  myBoomCombo_effect = badge;
}

int PlayScene::getBoomCombo() { return isBegainCherkBomCombo; }
