// The candy run: once per frame every piece takes its own step, and the hits
// marked on pieces are carried out: bursts, hit points, recolouring, giant
// shrinking, removal with the objective counters, tools won, sparks, the
// elevator crash, and candies let through an open bottom.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "level/ObjectiveKinds.h"
#include "play/CandyScore.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MySoundHander.h"

namespace {

// States the run carries out.

constexpr int kBurstZ = 15;
constexpr int kEffectZ = 200;
constexpr int kTokenZ = 40;
constexpr int kTokenDigitZ = 31;
constexpr int kRemoveAnimZ = 13;
constexpr int kShardZ = 30;
constexpr int kPieceZ = 10;

// Objective counters (indices of taskTitleAt).

bool levelIn(int level, std::initializer_list<int> levels) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

float xs() { return GameInfo::get_xScale(); }
float ys() { return GameInfo::get_yScale(); }
float ms() { return GameInfo::get_minScale(); }

// Adds a one-shot particle effect that removes itself from the parent once it has finished. When
// create returns null, the effect is skipped and play goes on without it.
void addParticle(engine::Node& parent, const char* file, engine::Vec2 at, float scale, int z) {
  auto* effect = engine::ParticleSystemQuad::create(file);
  if (effect == nullptr) return;
  effect->setAutoRemoveOnFinish(true);
  effect->setPosition(at);
  effect->setScale(scale);
  parent.addChild(effect, z);
}

// Takes the pointer by reference so that the member is nulled along with the removal;
// recolourDiamond then fills the same members with new sprites.
void removeSprite(engine::Sprite*& sprite) {
  if (sprite == nullptr) return;
  sprite->removeFromParentAndCleanup(true);
  sprite = nullptr;
}

// Makes one picture of a candy. The light variant is the same file drawn additively, and it starts
// hidden until something lights the piece.
engine::Sprite* addCandyPicture(MyCandy& candy, const std::string& file, bool light) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setAnchorPoint({0.5f, 0.5f});
  if (light) {
    sprite->setBlendMode(engine::BlendMode::Additive);
    sprite->setVisible(false);
  }
  candy.addChild(sprite, 0);
  return sprite;
}

/// One of the four other diamond types: 20, 30, 30 and 20 per cent.
int otherDiamondType(int own) {
  std::vector<int> others;
  for (int type = CandyType::kFirstDiamond; type <= CandyType::kLastDiamond; ++type) {
    if (type != own) others.push_back(type);
  }
  // The draw r runs from 0 to 9 over the other types in ascending order: 0-1 picks the first, 2-4
  // the second, 5-7 the third, 8-9 the fourth.
  const int r = static_cast<int>(lrand48() % 10);
  const std::size_t pick = r <= 1 ? 0 : r <= 4 ? 1 : r <= 7 ? 2 : 3;
  return others[pick];
}

}  // namespace

// Steps each piece by its own run first, then the open-bottom check, then the action its state
// calls for. The loop uses an index and reads the size again each turn, because these steps erase
// pieces from boardCandies and append new ones to it.
void PlayScene::updateCandyRun(float dt) {
  for (std::size_t i = 0; i < boardCandies.size(); ++i) {
    MyCandy* candy = boardCandies[i];
    // Removal can drop the board's, the chain's and the parent's references during this turn; this
    // one keeps the piece valid until the turn ends.
    const engine::RefPtr<MyCandy> hold(candy);
    candy->myCandyRun(dt);
    // A piece with a hit pending is not checked against the exit: its hit is carried out first.
    if (!closedBottom && !candy->hitPending) {
      if (candy->state == PieceState::kSelected) {
        reenterFromTop(candy);
      } else if (candy->state == PieceState::kIdle && sinksOut(candy)) {
        // The piece is already off the board but its state is kDead, so going on to carryOutState
        // would count and remove it a second time.
        continue;
      }
    }
    carryOutState(candy, dt);
  }
}

// Brings a selected piece that fell through the open floor back in at the top, keeping it on the
// board and in the chain. Levels other than those named here leave the piece where it is.
void PlayScene::reenterFromTop(MyCandy* candy) {
  const int level = levelId();
  const float line = (level == 114 || level == 158 ? 0.f : -100.f) * ys();
  if (candy->getPositionY() > line) return;
  float x = 0.f;
  if (levelIn(level, {150, 151, 153, 156, 157, 159})) {
    x = 320.f;
  } else if (level == 158) {
    // dropSide flips on each return, so a piece on level 158 comes back alternately at x 430 and x
    // 160.
    x = candy->dropSide ? 430.f : 160.f;
    candy->dropSide = !candy->dropSide;
  } else {
    return;
  }
  candy->setPosition(x * xs(), 1060.f * ys());
  // The old body leaves the world before addBody is called, and the position is already the new
  // one by then.
  destroyBodyOf(candy);
  candy->addBody();
}

// Returns true only when the piece has been taken off the board, which tells the caller to stop
// working on it.
bool PlayScene::sinksOut(MyCandy* candy) {
  const int level = levelId();
  const float exitLine = (level == 114 || level == 158 ? 0.f : -400.f) * ys();
  const float y = candy->getPositionY();
  if (y <= exitLine) {
    letThrough(candy);
    return true;
  }
  // A bomb is set off at 150 units, before it reaches the exit line. With the timer at 0 and false
  // returned, carryOutState carries out the hit in the same frame.
  if (candy->bombSprite != nullptr && y <= 150.f * ys()) {
    candy->state = PieceState::kHit;
    candy->stateTimer = 0.f;
  }
  return false;
}

// Counts a piece that left through the floor and, on certain levels, sends a new one in from the
// top. It does not go through countRemoval, so the piece adds nothing to the candy, star or other
// removal counters.
void PlayScene::letThrough(MyCandy* candy) {
  candy->state = PieceState::kDead;
  ++taskTitleAt[Objective::kLetThrough];
  // Points are shown only up to the target: with a target of 5, the fifth piece still gets a
  // pop-up and the sixth does not.
  if (taskTitle[Objective::kLetThrough] > 0 &&
      taskTitleAt[Objective::kLetThrough] <= taskTitle[Objective::kLetThrough]) {
    scorePopUp(*candy);
  }
  const int level = levelId();
  int type = -1;
  engine::Vec2 at;
  bool dropping = lowGravityFlag;
  if (level == 157 || level == 159) {
    type = CandyType::kFirstDiamond + static_cast<int>(lrand48() % 5);
    at = {320.f, 1060.f};
  } else if (level == 158) {
    type = candy->candyType;
    at = {candy->dropSide ? 430.f : 160.f, 1060.f};
    candy->dropSide = !candy->dropSide;
    dropping = false;
  } else if (levelIn(level, {146, 150, 151, 153, 156})) {
    type = CandyType::kFirstDiamond + static_cast<int>(lrand48() % 5);
    at = {320.f, 1100.f};
  }
  // A type of -1 means that this level sends in no replacement.
  if (type >= 0) {
    MyCandy* fresh = MyCandy::create(type, CandyKind::kPlain, candySkin, {at.x * xs(), at.y * ys()},
                                     -1.f, 0, false, nullptr, nullptr, dropping);
    if (fresh != nullptr) {
      // The new piece inherits the side already flipped above, so the left and right entries keep
      // alternating from one piece to its successor.
      fresh->dropSide = candy->dropSide;
      addCandyToBoard(fresh, kPieceZ);
    }
  }
  removeCandyFromBoard(candy);
}

// Carries out one state per call. A state set by a handler here, such as kChainBurst from
// carryOutHit, is therefore acted on in a later frame at the earliest.
void PlayScene::carryOutState(MyCandy* candy, float dt) {
  switch (candy->state) {
    case PieceState::kDead:
      removeDeadCandy(candy);
      break;
    case PieceState::kHit:
      carryOutHit(candy, dt);
      break;
    case PieceState::kChainBurst:
      burstInChain(candy);
      break;
    case PieceState::kShrinking:
      updateEffect_4_candy(this, candy, candy->sizeScale, candy->hitCount);
      break;
    case PieceState::kRecolour:
      addParticle(*this, "xiaochu.plist", candy->getPosition(), ms(), kBurstZ);
      recolourDiamond(candy);
      break;
    default:
      break;
  }
}

// Books a removed piece under the objective of the kind it started as. handleMySpecial resets
// startKind to plain when a frozen or mummy cover is lost, so such a piece counts as an ordinary
// candy when it goes later.
void PlayScene::countRemoval(const MyCandy& candy, bool inChainBurst) {
  if (candy.startKind == CandyKind::kPlain) {
    if (candy.candyType <= CandyType::kLastColour && candy.specialKind == CandyKind::kPlain) {
      ++taskTitleAt[Objective::kCandies];
    } else if (inChainBurst && candy.candyType == CandyType::kRock) {
      ++taskTitleAt[Objective::kRocks];
    }
    return;
  }
  const int start = candy.startKind;
  // The range test relies on the star kinds lying together between kStar and kMummyStar; a kind
  // inserted between them would count as a star candy. Pieces below the bottom edge do not count.
  if (start >= CandyKind::kStar && start <= CandyKind::kMummyStar && candy.getPositionY() >= 0.f) {
    ++taskTitleAt[Objective::kStarCandies];
  }
  if (start == CandyKind::kLife) ++taskTitleAt[Objective::kLife];
  if (start == CandyKind::kNinja) ++taskTitleAt[Objective::kNinja];
}

void PlayScene::removeDeadCandy(MyCandy* candy) {
  // The crash must come before the removal, which clears elevatorCandy when this piece is the one
  // it points to; crashElevator does nothing without it.
  if (candy->isStaticBody) crashElevator();
  // stateTimer doubles as a marker here: kSparksPending means the sparks are still to be thrown.
  // Such a piece throws sparks and does not hand over its tool.
  if (candy->stateTimer == PieceState::kSparksPending) {
    setFlayBall(candy);
  } else if (candy->poolIndex != -1) {
    addNewPoolFirst(candy->poolIndex, candy->getPosition());
  }
  countRemoval(*candy, false);
  removeCandyFromBoard(candy);
}

void PlayScene::crashElevator() {
  if (elevatorCandy == nullptr) return;
  elevatorCandy->stopAllActions();
  MySoundHander::playSound("sound/elevator_crash.mp3", 1.f, false);
  addParticle(*this, "elevoterBom.plist", {320.f * xs(), 150.f * ys()}, ms(), kEffectZ);
  using namespace engine;
  // The four moves add up to zero (20 - 40 + 40 - 20), so the shaken piece ends at the height it
  // started from.
  elevatorCandy->runAction(Sequence::create(
      MoveBy::create(0.1f, Vec2{0.f, 20.f}), MoveBy::create(0.1f, Vec2{0.f, -40.f}),
      MoveBy::create(0.3f, Vec2{0.f, 40.f}), MoveBy::create(0.3f, Vec2{0.f, -20.f})));
}

// Waits out the delay in stateTimer, then chooses the outcome: a star diamond is recoloured,
// another star loses one hit, a piece without a bomb goes on to the chain burst or the
// recolouring, and the rest burst as bombs.
void PlayScene::carryOutHit(MyCandy* candy, float dt) {
  handleMoneyFly(candy);
  candy->stateTimer -= dt;
  if (candy->stateTimer > 0.f) return;
  const bool star = candy->specialKind == CandyKind::kStar;
  if (star && candy->candyType > CandyType::kLastColour) {
    addParticle(*this, "xiaochu.plist", candy->getPosition(), ms(), kBurstZ);
    scorePopUp(*candy);
    recolourDiamond(candy);
  } else if (star) {
    // Neither the state nor the timer is reset here, so a star with hits left is not released from
    // its hit by this branch.
    candy->hitCount -= 1;
    if (candy->hitCount <= 0) burstStar(candy);
  } else if (!candy->hasBom) {
    if (candy->candyType <= CandyType::kLastColour) {
      candy->state = PieceState::kChainBurst;
    } else if (candy->candyType >= CandyType::kFirstDiamond) {
      candy->state = PieceState::kRecolour;
    }
  } else {
    burstAsBomb(candy);
  }
}

// Plays the star's burst and hides its pictures, but leaves the piece on the board. The kStarBurst
// state makes isLeavingBoard true, so late sparks and strikes pass it by.
void PlayScene::burstStar(MyCandy* candy) {
  const engine::Vec2 at = candy->getPosition();
  addParticle(*this, "guding_effct.plist", at, 2.f * ms(), kEffectZ);
  MySoundHander::playSound("sound/mp_star.mp3", 1.f, false);
  char file[32];
  std::snprintf(file, sizeof file, "starboom%d.plist", static_cast<int>(lrand48() % 4));
  addParticle(*this, file, at, 1.3f * ms(), kEffectZ);
  candy->stateTimer = 0.f;
  candy->state = PieceState::kStarBurst;
  for (engine::Sprite* sprite : {candy->candySprite, candy->fixedSprite, candy->kindSprite}) {
    if (sprite != nullptr) sprite->setVisible(false);
  }
}

void PlayScene::burstAsBomb(MyCandy* candy) {
  if (candy->candyType == CandyType::kRock) ++taskTitleAt[Objective::kRocks];
  if (candy->burstParticle) {
    addParticle(*this, "bomb.plist", candy->getPosition(), 3.f * ms(), kBurstZ);
  }
  if (candy->bombSprite != nullptr) candy->bombSprite->setVisible(false);
  candy->hasBom = false;
  candy->stateTimer = 0.f;
  candy->state = PieceState::kDying;
  scorePopUp(*candy);
  // The points go before handleMySpecial and the tests below, because these decide by what is left
  // in hitCount.
  if (candy->specialKind == CandyKind::kLife) loseLifePoints(candy);
  candy->handEffectDie();
  handleMySpecial(candy);
  // A piece that survives its bomb throws the sparks now. Clearing bombSprite also stops sinksOut
  // from setting the same piece off again near the floor.
  if (candy->hitCount > 0 && candy->zuoguai != 0) {
    setFlayBall(candy);
    candy->bombSprite = nullptr;  // the hidden overlay stays a child
    candy->hasBom = false;
  }
  if (candy->hitCount <= 0) {
    if (candy->candySprite != nullptr) candy->candySprite->setVisible(false);
    if (candy->lightSprite != nullptr) candy->lightSprite->setVisible(false);
  }
}

void PlayScene::loseLifePoints(MyCandy* candy) {
  // A tool hit (or a hit before any chain) takes half the points, at least 1;
  // a chain takes its own length.
  const int half = std::max(1, candy->hitCount / 2);
  // With 9 points, a tool hit takes 4 and leaves 5, while a chain of 7 leaves 2. A chain of 7 on 3
  // points gives -4, so callers must test for zero or less. The dynamite also overwrites
  // lastChainLength.
  if (isDynamiteBurst) {
    lastChainLength = half;
    candy->hitCount -= lastChainLength;
  } else if (lastChainLength < 1) {
    candy->hitCount -= half;
  } else {
    candy->hitCount -= lastChainLength;
  }
}

// Bursts a piece hit by a chain. One that dies is removed at once without passing through kDead,
// so the counting, the tool and the elevator crash of removeDeadCandy are repeated here.
void PlayScene::burstInChain(MyCandy* candy) {
  if (candy->specialKind == CandyKind::kLife) loseLifePoints(candy);
  candy->handEffectDie();
  handleMySpecial(candy);
  const bool dies = candy->hitCount <= 0;
  if (dies) playRemovalAnimation(candy->getPosition());
  addParticle(*this, "xiaochu.plist", candy->getPosition(), ms(), kBurstZ);
  if (!dies) {
    // A giant with hits left is swapped for a copy by updateEffect_4_candy in a later frame; other
    // survivors go straight back to idle.
    candy->state =
        candy->specialKind == CandyKind::kGiant ? PieceState::kShrinking : PieceState::kIdle;
    candy->stateTimer = 0.f;
    candy->hitPending = false;
    return;
  }
  countRemoval(*candy, true);
  if (candy->poolIndex != -1) addNewPoolFirst(candy->poolIndex, candy->getPosition());
  if (candy->isStaticBody) crashElevator();
  removeCandyFromBoard(candy);
}

// The puff belongs to the layer, since the candy itself is removed in the same frame. Eight frames
// at 1/16 second last half a second, then the sprite removes itself.
void PlayScene::playRemovalAnimation(engine::Vec2 at) {
  engine::Sprite* puff = engine::Sprite::create("test.png");
  puff->setPosition(at);
  puff->setScale(ms());
  addChild(puff, kRemoveAnimZ);
  std::vector<std::string> frames;
  for (int i = 0; i < 8; ++i) frames.push_back("removeeffect" + std::to_string(i) + ".png");
  engine::Animation* animation = engine::Animation::createWithFiles(frames, 1.f / 16.f);
  using namespace engine;
  puff->runAction(Sequence::create(Animate::create(animation), RemoveSelf::create()));
}

// Turns a diamond into one of another colour in place: the piece and its body stay, only its type
// and its two pictures change.
void PlayScene::recolourDiamond(MyCandy* candy) {
  candy->setState(PieceState::kIdle);
  dropFromChain(candy);
  // dropFromChain returns early for a piece that is not in the chain, so the link fields are
  // cleared here for that case too.
  candy->nextCandy = nullptr;
  candy->isLinked = false;
  removeSprite(candy->candySprite);
  removeSprite(candy->lightSprite);
  const int type = otherDiamondType(candy->candyType);
  candy->hitPending = false;
  candy->candyType = type;
  const std::string picture = "candy" + std::to_string(type + 25) + ".png";
  candy->candySprite = addCandyPicture(*candy, picture, false);
  candy->lightSprite = addCandyPicture(*candy, picture, true);
}

void PlayScene::scorePopUp(const MyCandy& candy) {
  CandyScore* token = CandyScore::create(candy.getPosition());
  if (token == nullptr) return;
  // The token only carries its value; scoreTotal is not touched here.
  token->value = candy.sparkHit ? 150 : 100;
  GameInfo::addNumberShow({}, token->value, 25.f, "candynum", token, kTokenDigitZ,
                          {0.f, 30.f * ms()}, 1.f, false);
  addChild(token, kTokenZ);
  flyingScores.pushBack(token);
}

// Handles the loss of an ice or mummy cover, recognised by a now plain specialKind with one hit
// left. Resetting startKind makes sure the same cover is not counted twice.
void PlayScene::handleMySpecial(MyCandy* candy) {
  const int start = candy->startKind;
  if ((start == CandyKind::kFrozen || start == CandyKind::kFrozenStar) && candy->hitCount != 0) {
    throwIceShards(*candy);
  }
  const bool lostCover = candy->specialKind == CandyKind::kPlain && candy->hitCount == 1;
  if (start == CandyKind::kFrozen && lostCover) {
    ++taskTitleAt[Objective::kFrozen];
    candy->startKind = CandyKind::kPlain;
  }
  if (start == CandyKind::kMummy && lostCover) {
    ++taskTitleAt[Objective::kMummy];
    candy->startKind = CandyKind::kPlain;
    for (const char* file : {"bengdaiboom0.plist", "bengdaiboom1.plist", "bengdaiboom2.plist"}) {
      addParticle(*this, file, candy->getPosition(), 2.f * ms(), kEffectZ);
    }
    MySoundHander::playSound("sound/mummy.mp3", 1.f, false);
  }
}

void PlayScene::throwIceShards(const MyCandy& candy) {
  const float x = candy.getPositionX() / xs();
  const float y = candy.getPositionY() / ys();
  // Flight time grows with the distance to the wall, 0.2 seconds per 320 units. From x = 360 the
  // left shards need 0.2 seconds and the right ones, 240 units away, 0.15.
  const float toLeft = (x - 40.f) * 0.2f / 320.f;
  const float toRight = (600.f - x) * 0.2f / 320.f;
  struct Shard {
    float firstX, rise, seconds, driftX;
  };
  const std::array<Shard, 4> shards = {{{40.f, 200.f, toLeft, 100.f},
                                        {40.f, -200.f, toLeft, 100.f},
                                        {600.f, 200.f, toRight, -100.f},
                                        {600.f, -200.f, toRight, -100.f}}};
  using namespace engine;
  for (std::size_t i = 0; i < shards.size(); ++i) {
    const Shard& s = shards[i];
    Sprite* shard = Sprite::create("icebomb" + std::to_string(i) + ".png");
    shard->setPosition(candy.getPosition());
    shard->setScale(ms());
    addChild(shard, kShardZ);
    // One shard out of the four plays the sound, so it is heard once per burst.
    if (i == 2) MySoundHander::playSound("sound/ps_ice.mp3", 1.f, false);
    shard->runAction(Sequence::create(
        MoveTo::create(std::max(0.f, s.seconds), Vec2{s.firstX * xs(), (y + s.rise) * ys()}),
        MoveBy::create(0.8f, Vec2{s.driftX * xs(), -1200.f * ys()}), RemoveSelf::create()));
  }
}

// Replaces a giant by a new piece at the same place with the given size and hits. With count 1 the
// copy is a plain candy, and the giant objective goes up.
void PlayScene::updateEffect_4_candy(engine::Node* parent, MyCandy* candy, float scale, int count) {
  const int kind = count == 1 ? CandyKind::kPlain : CandyKind::kGiant;
  MyCandy* copy = MyCandy::create(candy->candyType, kind, candySkin, candy->getPosition(), scale,
                                  10, false, nullptr, nullptr, lowGravityFlag);
  if (copy != nullptr) {
    copy->hitCount = count;
    copy->state = PieceState::kIdle;
    if (copy->hitCount == 1) {
      copy->hitCount = 0;
      ++taskTitleAt[Objective::kGiant];
    }
    // The copy keeps its giant origin, so countRemoval will not book it as a plain candy later.
    copy->startKind = CandyKind::kGiant;
    parent->addChild(copy, kPieceZ);
    if (copy->lineSegmentSprite != nullptr) parent->addChild(copy->lineSegmentSprite, 11);
    if (copy->lineJointSprite != nullptr) parent->addChild(copy->lineJointSprite, 12);
    boardCandies.pushBack(copy);
  }
  removeCandyFromBoard(candy);
}

bool PlayScene::cherkPossible(MyCandy*) { return false; }

// ---- Leaving the board ------------------------------------------------------

bool PlayScene::isHittableFromOutside(const MyCandy* candy) const {
  // Being on the board is tested before isLinked is read, so a pointer to a piece that has already
  // gone is not followed.
  return candy != nullptr && boardCandies.contains(candy) && !candy->isLinked &&
         !linkChain.contains(candy);
}

// A piece in kHit is not included: its burst is still to come.
bool PlayScene::isLeavingBoard(const MyCandy* candy) {
  const int state = candy->getState();
  return state == PieceState::kDying || state == PieceState::kStarBurst ||
         state == PieceState::kFadingOut || state == PieceState::kDead;
}

// Unlinks a piece wherever it sits in the chain. Dropping B from A-B-C-D clears A's link and hides
// its line, leaves A, C, D with D as the end, and shows a length of 3. Dropping the sole member
// ends the chain.
void PlayScene::dropFromChain(MyCandy* candy) {
  for (MyCandy* piece : boardCandies) {
    if (piece->nextCandy != candy) continue;
    piece->nextCandy = nullptr;
    if (piece->lineSegmentSprite != nullptr) piece->lineSegmentSprite->setVisible(false);
  }
  for (MyCandy* member : linkChain) {
    if (member->nextCandy == candy) member->nextCandy = nullptr;
  }
  const bool wasLinked = linkChain.eraseObject(candy);
  if (chainEndCandy == candy || wasLinked) {
    chainEndCandy = linkChain.empty() ? nullptr : linkChain.back();
  }
  if (!wasLinked) return;
  candy->isLinked = false;
  candy->nextCandy = nullptr;
  if (chainLengthShown == -1) return;  // released: the digits are on their way out
  if (chainEndCandy == nullptr) {
    chainLengthShown = -1;
    return;
  }
  chainLengthShown = static_cast<int>(linkChain.size());
  chainEndScale = chainEndCandy->sizeScale;
  changLineNumber();
}

// Nulling the pointer makes a second call harmless. Box2D forbids destroying bodies while the
// world is locked, so this must not run inside a contact callback.
void PlayScene::destroyBodyOf(MyCandy* candy) {
  if (candy->body == nullptr) return;
  if (world != nullptr) world->DestroyBody(candy->body);
  candy->body = nullptr;
}

// The one way off the board: every reference this class keeps to the piece is cleared here, and a
// new member pointing at a candy must be added or it will dangle.
void PlayScene::removeCandyFromBoard(MyCandy* candy) {
  if (candy == nullptr) return;
  // The calls below release the chain's, the board's and the parent's references while the piece
  // is still being used.
  const engine::RefPtr<MyCandy> hold(candy);
  dropFromChain(candy);
  destroyBodyOf(candy);
  boardCandies.eraseObject(candy);
  candy->removeFromParentAndCleanup(true);
  // The link-line sprites are children of the layer, not of the candy, so removing the candy does
  // not take them along.
  candy->releaseLineSprites();
  for (MyCandy*& raised : hintRaisedPieces) {
    if (raised == candy) raised = nullptr;
  }
  if (candy == myGuideSprite0) myGuideSprite0 = nullptr;  // the hint's candy is gone
  if (candy == elevatorCandy) elevatorCandy = nullptr;
  // The elevator picture goes together with its rider.
  if (candy == elevatorRider) {
    elevatorRider = nullptr;
    if (elevatorSprite != nullptr) {
      elevatorSprite->removeFromParentAndCleanup(true);
      elevatorSprite = nullptr;
    }
  }
}
