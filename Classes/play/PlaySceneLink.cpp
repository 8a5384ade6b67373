// The link gesture: the pick of the piece under the finger, the tutorial
// filter, the hammer smash and the mystic cube's colour pick that share the
// pick, the start, growth and back-up of the chain, the link rule, and the
// chain-length digits above the chain's end.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Touch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MySoundHander.h"

namespace {

constexpr int kHammerHint = 1004;

// A piece with this colorIndex is turned away by refusedByLinkChecks, so it can neither start a
// chain nor join one.
constexpr int kNoColour = 5;
// Applies only while isGloveLink is set: the glove drops the distance test, so without a cap one
// chain could take in matching pieces from the whole board.
constexpr int kGloveChainCap = 8;
// The first piece plays link0 and each later one the chain's new size, so the second piece plays
// link2, and from the nineteenth piece on link19 repeats.
constexpr int kLastLinkSound = 19;
constexpr std::uint8_t kNinjaFadedOpacity = 224;

constexpr int kDigitZ = 13;
constexpr float kDigitRise = 28.f;
constexpr float kDigitSpread = 10.f;
constexpr int kHammerZ = 55;
constexpr int kEffectZ = 200;

std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// Relies on the order of the CandyType values. Types above kLastDiamond pass as well, so callers
// must have ruled those out first, as TouchBody does.
bool isDiamondType(int type) { return type > CandyType::kRock; }

// Two diamonds match whatever their colours. A diamond and an ordinary piece match when the
// diamond's offset from kFirstDiamond equals the other's type, so kFirstDiamond + 2 links with
// type 2. Two ordinary pieces are compared by colorIndex, not by type.
bool colourMatches(const MyCandy& end, const MyCandy& touched) {
  const int t1 = end.candyType;
  const int t2 = touched.candyType;
  if (isDiamondType(t1) && isDiamondType(t2)) return true;
  if (isDiamondType(t1)) return t1 - CandyType::kFirstDiamond == t2;
  if (isDiamondType(t2)) return t2 - CandyType::kFirstDiamond == t1;
  return end.colorIndex == touched.colorIndex;
}

// Takes the screen scale out again, because linkDiameter gives its reach in design units.
engine::Vec2 designPosition(const MyCandy& candy) {
  return {candy.getPositionX() / GameInfo::get_xScale(),
          candy.getPositionY() / GameInfo::get_yScale()};
}

/// The hint's candy list a pick must come from, or null when the hint allows any.
const PlayScene::CandyList* hintCandidates(const PlayScene& scene, bool& refuseAll) {
  // Null alone means that any piece may be picked. The flag marks the one case, hint 16 with both
  // lists empty, in which null means that none may.
  refuseAll = false;
  switch (scene.gameGuideId) {
    case 100:
    case 103:
    case 104:
      return &scene.cherkBoomVector;
    case 16:
      if (!scene.guideFourVector.empty()) return &scene.guideFourVector;
      if (!scene.guideThreeVector.empty()) return &scene.guideThreeVector;
      refuseAll = true;
      return nullptr;
    case 1:
      return &scene.guideFourVector;
    case 0:
      return &scene.guideThreeVector;
    default:
      return nullptr;
  }
}

// The hammer hint goes by the piece's kind and has no list; for the other hints the list from
// hintCandidates decides.
bool passesHintFilter(const PlayScene& scene, const MyCandy* candy) {
  if (scene.gameGuideId == kHammerHint) return candy->specialKind == CandyKind::kStar;
  bool refuseAll = false;
  const PlayScene::CandyList* allowed = hintCandidates(scene, refuseAll);
  if (refuseAll) return false;
  return allowed == nullptr || allowed->contains(candy);
}

bool refusedByLinkChecks(const MyCandy& candy) {
  // A candy marked by a released chain is idle for a moment before it bursts;
  // it belongs to that chain's removal and cannot count in another one.
  if (candy.hitPending) return true;
  // A ninja faded to an opacity of 224 or less, out of 255, cannot be linked until it shows more
  // strongly again.
  if (candy.specialKind == CandyKind::kNinja && candy.candySprite != nullptr &&
      candy.candySprite->getOpacity() <= kNinjaFadedOpacity) {
    return true;
  }
  return candy.colorIndex == kNoColour || candy.candyType > CandyType::kLastDiamond;
}

void playLinkSound(int index) {
  MySoundHander::playSound(numbered("sound/link%d.mp3", index).c_str(), 1.f, false);
}

}  // namespace

// The scale must equal one of these four values; any other gives 0 and adds nothing to the reach.
// The three larger sizes come to 175 per unit of scale but size 1 to 140, so a single factor
// cannot replace the table.
float PlayScene::linkDiameter(float sizeScale) {
  if (sizeScale == 1.6f) return 280.f;
  if (sizeScale == 1.4f) return 245.f;
  if (sizeScale == 1.2f) return 210.f;
  if (sizeScale == 1.f) return 140.f;
  return 0.f;
}

// Two pieces touch when their centres are no further apart than the sum of their half diameters:
// at scale 1.2 each that is 105 + 105 = 210 design units. With the glove the colour alone decides.
bool PlayScene::isSameColor_isNear(MyCandy* end, MyCandy* touched) {
  if (end == nullptr || touched == nullptr) return false;
  if (!colourMatches(*end, *touched)) return false;
  if (isGloveLink) return true;
  float first = linkDiameter(end->sizeScale);
  float second = linkDiameter(touched->sizeScale);
  // The triangle's picture sits low in its box: its reach is shifted.
  if (end->candyType == CandyType::kTriangle) first += 15.f;
  // The signs differ, so the order of the arguments matters: a triangle at the chain's end
  // lengthens the reach by 7.5, a touched one shortens it by 7.5, and two triangles cancel out.
  if (touched->candyType == CandyType::kTriangle) second -= 15.f;
  const float dist = designPosition(*end).distance(designPosition(*touched));
  return dist <= first / 2.f + second / 2.f;
}

// The order of the tests sets the priorities. The hint filter comes before the tools, so a hint
// also limits what the hammer and the cube may pick, and an armed tool returns before the chain
// can be changed.
void PlayScene::TouchBody() {
  MyCandy* picked = pieceAtPoint(touchPoint);
  if (picked == nullptr) {
    if (isCubeArmed) cubeColor = -1;
    return;
  }
  if (!passesHintFilter(*this, picked)) return;
  if (picked->candyType > CandyType::kLastDiamond) return;  // elevator and barriers
  if (isHammerArmed) {
    // A diamond with a special kind refuses the hammer. The hammer stays armed then, since
    // smashWithHammer is what disarms it.
    const bool guardedDiamond =
        isDiamondType(picked->candyType) && picked->specialKind != CandyKind::kPlain;
    if (!guardedDiamond) smashWithHammer(picked);
    return;
  }
  if (isCubeArmed) {
    // A diamond gives no colour and sets the same -1 as a touch that hits no piece.
    cubeColor = picked->candyType <= CandyType::kRock ? picked->candyType : -1;
    return;
  }
  if (refusedByLinkChecks(*picked)) return;
  linkPicked(picked);
}

// Runs again for every move of the finger, so it must bear repeats: a finger resting on the end
// piece changes nothing, as that piece is already selected and has no nextCandy.
void PlayScene::linkPicked(MyCandy* candy) {
  if (linkChain.empty()) {
    if (candy->state != 0) return;
    linkChain.pushBack(candy);
    setChainEnd(candy);
    candy->setState(PieceState::kSelected);
    playLinkSound(0);
    return;
  }
  MyCandy* end = linkChain.back();
  if (candy->nextCandy == nullptr && candy->state == PieceState::kIdle) {
    if (isGloveLink && linkChain.size() >= kGloveChainCap) return;
    if (!isSameColor_isNear(end, candy)) return;
    // Every piece but the last points to its successor and the last points to none; the back-up
    // test below depends on this.
    end->nextCandy = candy;
    linkChain.pushBack(candy);
    setChainEnd(candy);
    candy->setState(PieceState::kSelected);
    playLinkSound(std::min(static_cast<int>(linkChain.size()), kLastLinkSound));
    return;
  }
  const std::size_t n = linkChain.size();
  // Only the piece just before the end takes the chain back, one step at a time. In a chain A, B,
  // C, touching B drops C, while touching A does nothing.
  const bool backsUp = candy->nextCandy != nullptr && candy->state == PieceState::kSelected &&
                       n >= 2 && linkChain[n - 2] == candy;
  if (!backsUp) return;
  end->nextCandy = nullptr;
  end->isLinked = false;
  candy->nextCandy = nullptr;
  if (candy->lineSegmentSprite != nullptr) candy->lineSegmentSprite->setVisible(false);
  linkChain.erase(n - 1);
  chainEndCandy = candy;
  chainLengthShown = static_cast<int>(linkChain.size());
  chainEndScale = candy->sizeScale;
  changLineNumber();
}

// The candy must already be in linkChain, because the number shown is read from the chain's size.
void PlayScene::setChainEnd(MyCandy* candy) {
  candy->isLinked = true;
  chainEndCandy = candy;
  chainLengthShown = static_cast<int>(linkChain.size());
  chainEndScale = candy->sizeScale;
  changLineNumber();
}

// The hit is delayed: this only starts the swing and disarms the hammer at once, so a further
// touch during the swing cannot start a second one.
void PlayScene::smashWithHammer(MyCandy* candy) {
  if (gameGuideId == kHammerHint) closeHint(HintCloser::toolUse);
  const float m = GameInfo::get_minScale();
  engine::Sprite* holder = engine::Sprite::create("test.png");
  holder->setScale(m);
  holder->setPosition(candy->getPositionX() + 100.f * m, candy->getPositionY());
  addChild(holder, kHammerZ);
  engine::Sprite* hammer = engine::Sprite::create("playtool4.png");
  hammer->setAnchorPoint({0.5f, 0.f});
  hammer->setRotation(-60.f);
  holder->addChild(hammer, kHammerZ);

  // The strike keeps its candy alive and lands only while the candy is still
  // on the board, not linked and not already bursting.
  const engine::RefPtr<MyCandy> target(candy);
  auto strike = [this, holder, target] {
    // Removed before the test, so the hammer goes away even when the strike finds nothing left to
    // hit.
    holder->removeFromParentAndCleanup(true);
    MyCandy* victim = target.get();
    if (!isHittableFromOutside(victim) || isLeavingBoard(victim)) return;
    victim->state = PieceState::kHit;
    victim->hasBom = true;
    victim->burstParticle = false;
    if (auto* dust = engine::ParticleSystemQuad::create("chuizi.plist")) {
      dust->setAutoRemoveOnFinish(true);
      dust->setPosition(victim->getPosition());
      dust->setScale(2.f * GameInfo::get_minScale());
      addChild(dust, kEffectZ);
    }
    MySoundHander::playSound("sound/tool4.mp3", 1.f, false);
  };
  using namespace engine;
  // From -60 degrees the hammer is drawn back to -30 in 0.3 s and brought down to -90 in 0.1 s, so
  // the strike lands about 0.4 s after the touch.
  hammer->runAction(Sequence::create(RotateBy::create(0.3f, 30.f), RotateBy::create(0.1f, -60.f),
                                     CallFunc::create(strike)));
  lastChainLength = -1;
  isHammerArmed = false;
}

// Builds the digits anew on every change of length: 7 uses one sprite, 12 uses candynum1 and
// candynum2. The loop runs over references so that the array entries themselves become null; a
// length below 1 leaves no digits.
void PlayScene::changLineNumber() {
  for (engine::Sprite*& digit : chainDigitSprites) {
    if (digit == nullptr) continue;
    digit->removeFromParentAndCleanup(true);
    digit = nullptr;
  }
  if (chainEndCandy == nullptr || chainLengthShown < 1) return;
  const int n = chainLengthShown;
  if (n <= 9) {
    chainDigitSprites[0] = engine::Sprite::create(numbered("candynum%d.png", n));
  } else {
    chainDigitSprites[0] = engine::Sprite::create(numbered("candynum%d.png", n / 10));
    chainDigitSprites[1] = engine::Sprite::create(numbered("candynum%d.png", n % 10));
  }
  for (engine::Sprite* digit : chainDigitSprites) {
    if (digit == nullptr) continue;
    digit->setScale(GameInfo::get_minScale());
    addChild(digit, kDigitZ);
  }
  // Places the new digits at once, so they are not drawn at the scene's origin before the next
  // update.
  updataConnectNumberPosition();
}

// Called on every frame of the game loop while a length is shown, so the digits follow an end
// piece that is moving. With both scales at 1, a chain of 12 has its digits 28 above the piece, at
// 10 to the left and 10 to the right.
void PlayScene::updataConnectNumberPosition() {
  if (chainEndCandy == nullptr) return;
  const float m = GameInfo::get_minScale();
  const float s = chainEndScale;
  const engine::Vec2 at = chainEndCandy->getPosition();
  const float y = at.y + kDigitRise * m * s;
  if (chainLengthShown <= 9) {
    if (chainDigitSprites[0] != nullptr) chainDigitSprites[0]->setPosition(at.x, y);
    return;
  }
  if (chainDigitSprites[0] != nullptr) {
    chainDigitSprites[0]->setPosition(at.x - kDigitSpread * m * s, y);
  }
  if (chainDigitSprites[1] != nullptr) {
    chainDigitSprites[1]->setPosition(at.x + kDigitSpread * m * s, y);
  }
}

void PlayScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
  touchPoint = point;
  if (threeViewId == -1) {
    if (gamekey[0] == ActionCode::kChain) TouchBody();
    if (gamekey[0] == ActionCode::kDynamiteHeld || gamekey[0] == ActionCode::kCubeHeld)
      toolDragPoint = point;
  }
  if (gamekey[0] == ActionCode::kListDragged && play_KtPlayList_DataView != nullptr) {
    // The list moves by the finger's way since the last event, not to the finger's place, and is
    // then held between its two limits.
    const float y = play_KtPlayList_DataView->getPositionY() + (point.y - play_KtPlayList_FirstY);
    float placed = y;
    if (y <= play_KtPlayList_smallPosY) {
      placed = play_KtPlayList_smallPosY;
    } else if (y >= play_KtPlayList_maxPosY) {
      placed = play_KtPlayList_maxPosY;
    }
    play_KtPlayList_DataView->setPositionY(placed);
    play_KtPlayList_FirstY = point.y;
  }
}

void PlayScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
  engine::log("按键  拿起 ");
  if (gamekey[0] == ActionCode::kListDragged)
    play_KtPlayList_moveY = convertToNodeSpace(touch->getLocation()).y;
  // With no press in hand the method must stop here, or it would overwrite with -1 a release in
  // gamekey[1] that the game loop has yet to handle.
  if (gamekey[0] == -1) return;
  gamekey[1] = gamekey[0];
  gamekey[0] = -1;
}
