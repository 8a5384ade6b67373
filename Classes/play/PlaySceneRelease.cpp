// The release of a drawn chain: too short and it is dropped, otherwise it is
// removed with its sound, praise, neighbour push, move, batch, hint close,
// glove end, combo, score token and a bomb for a long chain. Also the score
// token's arrival in the score box.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "overlays/GuideHints.h"
#include "play/CandyScore.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

namespace {

constexpr int kPraiseZ = 2000;
constexpr int kBannerZ = 5000;
constexpr int kTokenZ = 40;
constexpr int kTokenDigitZ = 31;
constexpr int kScoreDigitZ = 33;
constexpr int kSegmentZ = 11;
constexpr int kJointZ = 12;
constexpr int kEffectZ = 200;
constexpr float kDigitStep = 25.f;
constexpr engine::Vec2 kScoreBox{556.f, 920.f};

struct Praise {
  int fromLength;
  const char* sound;
  const char* picture;
};
// Keep the rows in rising order of fromLength, because praiseIndexForLength takes the last row
// that the length reaches.
constexpr std::array<Praise, 4> kPraise = {{
    {7, "sound/evaluation0.mp3", "linkcount0.png"},
    {10, "sound/evaluation2.mp3", "linkcount1.png"},
    {12, "sound/evaluation1.mp3", "linkcount2.png"},
    {14, "sound/evaluation3.mp3", "linkcount3.png"},
}};

constexpr int kLinkHintEntry = 29;

engine::Vec2 design(float x, float y) {
  return {x * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
}

/// Fade in while popping to full size, wait, fade out and go.
engine::FiniteTimeAction* popShowAndGo(engine::FiniteTimeAction* lead) {
  using namespace engine;
  const float m = GameInfo::get_minScale();
  FiniteTimeAction* pop = Sequence::create(
      ScaleTo::create(0.15f, m), ScaleTo::create(0.1f, 0.9f * m), ScaleTo::create(0.1f, m));
  // After the lead the picture lasts 1 s: 0.35 s for the pop, with the shorter fade running beside
  // it, 0.5 s at rest and 0.15 s to fade out. RemoveSelf then takes it off the scene, so callers
  // need not keep it.
  return Sequence::create(lead, Spawn::create(FadeIn::create(0.15f), pop), DelayTime::create(0.5f),
                          FadeOut::create(0.15f), RemoveSelf::create());
}

void showPraise(PlayScene& scene, const Praise& praise) {
  MySoundHander::playSound(praise.sound, 1.f, false);
  engine::Sprite* picture = engine::Sprite::create(praise.picture);
  picture->setPosition(design(320.f, 480.f));
  picture->setOpacity(0);
  picture->setScale(0.7f * GameInfo::get_minScale());
  scene.addChild(picture, kPraiseZ);
  picture->runAction(popShowAndGo(nullptr));
}

void showBombBanner(PlayScene& scene, bool praised) {
  engine::Sprite* banner = engine::Sprite::create("bs_boom_sprite.png");
  banner->setPosition(design(320.f, 570.f));
  banner->setScale(GameInfo::get_minScale());
  banner->setOpacity(0);
  scene.addChild(banner, kBannerZ);
  auto celebrate = [] { MySoundHander::playSound("sound/celebrate.mp3", 1.f, false); };
  if (praised) {
    using namespace engine;
    // The delay of 1.1 s lets the praise picture finish its own second first, and the sound sits
    // in the same sequence so that it comes with the banner.
    banner->runAction(
        popShowAndGo(Sequence::create(DelayTime::create(1.1f), CallFunc::create(celebrate))));
  } else {
    celebrate();
    banner->runAction(popShowAndGo(nullptr));
  }
}

void playRemoveSound() {
  static const char* const kSounds[] = {"sound/removecandy0.mp3", "sound/removecandy1.mp3",
                                        "sound/removecandy2.mp3"};
  // The 101 possible draws are split into 34, 33 and 34, so the three sounds are about equally
  // likely.
  const int r = static_cast<int>(lrand48() % 101);
  MySoundHander::playSound(kSounds[r <= 33 ? 0 : r <= 66 ? 1 : 2], 1.f, false);
}

template <typename NodeType>
void fadeAndRemove(NodeType*& node) {
  if (node == nullptr) return;
  using namespace engine;
  node->runAction(Sequence::create(FadeOut::create(0.2f), RemoveSelf::create()));
  node = nullptr;
}

void hideLines(MyCandy& candy) {
  if (candy.lineSegmentSprite != nullptr) candy.lineSegmentSprite->setVisible(false);
  if (candy.lineJointSprite != nullptr) candy.lineJointSprite->setVisible(false);
}

bool isBombCandidate(const MyCandy& piece) {
  return piece.candyType <= CandyType::kLastColour && piece.state == PieceState::kIdle &&
         piece.bombSprite == nullptr && piece.specialKind == CandyKind::kPlain &&
         piece.poolIndex == -1 && piece.moneyIndex == -1;
}

}  // namespace

// A length of 11 reaches the rows for 7 and 10 and gives index 1; below 7 no row is reached and -1
// means no praise.
int PlayScene::praiseIndexForLength(int chainLength) {
  int index = -1;
  for (std::size_t i = 0; i < kPraise.size(); ++i) {
    if (chainLength >= kPraise[i].fromLength) index = static_cast<int>(i);
  }
  return index;
}

// Lengths 7 and 8 give kind 0, 9 and 10 give kind 1, and 11 or more give kind 2. The -1 for 6 or
// fewer means that no bomb is made.
int PlayScene::bombKindForLength(int chainLength) {
  if (chainLength <= 6) return -1;
  if (chainLength > 10) return 2;
  return chainLength > 8 ? 1 : 0;
}

// For hint 104 hintCandidates admits only pieces of cherkBoomVector, so asking for the list's full
// size means that the chain must take them all: with five pieces in the list, a chain of four is
// dropped.
int PlayScene::minimumChainLength() const {
  switch (gameGuideId) {
    case 1:
      return 4;
    case 100:
      return 7;
    case 103:
      return 10;
    case 104:
    case 2002:
      // A chain of fewer than three is never a chain, whatever the hint holds.
      return std::max(3, static_cast<int>(cherkBoomVector.size()));
    default:
      return 3;
  }
}

// Each piece is worth 100, and from the sixth on the length adds 20 percent of the base per extra
// piece. Seven pieces give 700 + 280 = 980. A combo above 4 makes that 1176, and the ten combo
// makes it 1274; the two bonuses never add up, as the ten combo takes the place of the other.
int PlayScene::getRemoveScroce(int n, int combo, bool tenCombo) {
  const int base = 100 * n;
  const int extra = n <= 4 ? 0 : static_cast<int>(base * (n - 5) * 0.2);
  int bonus = 0;
  if (tenCombo) {
    bonus = static_cast<int>((base + extra) * 0.3);
  } else if (combo > 4) {
    bonus = static_cast<int>((base + extra) * 0.2);
  }
  return base + extra + bonus;
}

void PlayScene::handleRemoveForce(engine::Vec2 c, int n) {
  const float reach = 300.f * GameInfo::get_xScale();
  // A chain of 3 gives 5200 under low gravity and 8000 otherwise; a chain of 7 gives 5600 and
  // 8800.
  const int strength = lowGravityFlag ? (n - 3) * 100 + 5200 : ((n - 3) * 100 + 4000) * 2;
  for (MyCandy* piece : boardCandies) {
    const engine::Vec2 q = piece->getPosition();
    // The chain's end piece lies at c itself. Skipping an equal point keeps the next line from
    // dividing by a distance of zero.
    if (!GameInfo::isPointHitRound(q, c, reach) || q == c) continue;
    // The push weakens with distance: at minScale 1 a piece 130 away gets the full strength and
    // one 260 away gets half.
    const auto k = static_cast<float>((130.0 * GameInfo::get_minScale()) / c.distance(q));
    const int s = static_cast<int>(static_cast<float>(strength) * k);
    // The push is the point s pixels from c towards the piece, as the game
    // has always applied it.
    const engine::Vec2 force = GameInfo::off_getNextPointForSpeed(c, q, s);
    if (piece->body != nullptr) {
      piece->body->ApplyForce(b2Vec2(force.x, force.y), piece->body->GetWorldCenter(), true);
    }
  }
}

// Handles a released chain once and then sets gamekey[1] to -1. Other released actions are left as
// they are for their own handlers.
void PlayScene::touchHandler(float) {
  if (gamekey[1] != ActionCode::kChain) return;
  // updateChainDigits runs right after this in the game loop and takes -1 as the order to remove
  // the digits.
  chainLengthShown = -1;
  guideWaitTime = 0.f;
  const int n = static_cast<int>(linkChain.size());
  if (n < minimumChainLength()) {
    dropChain();
    gamekey[1] = -1;
    return;
  }
  releaseChain();
  linkChain.clear();
  chainEndCandy = nullptr;
  gamekey[1] = -1;
}

// The pieces are unlinked but not marked as hit, so they stay on the board. offerContinue uses
// this too, to discard a chain that was being drawn when the level was lost.
void PlayScene::dropChain() {
  for (MyCandy* candy : linkChain) {
    candy->nextCandy = nullptr;
    candy->isLinked = false;
  }
  linkChain.clear();
  chainEndCandy = nullptr;
  chainLengthShown = -1;  // the update removes the digits
}

// Needs a chain that is not empty, since it reads the last piece; minimumChainLength guarantees at
// least 3. Clearing linkChain is left to touchHandler.
void PlayScene::releaseChain() {
  playRemoveSound();
  const int n = static_cast<int>(linkChain.size());
  const int praise = praiseIndexForLength(n);
  if (praise >= 0) showPraise(*this, kPraise[static_cast<std::size_t>(praise)]);

  // The chain is held apart from linkChain so that a batch or a push cannot
  // change the list being walked.
  const std::vector<MyCandy*> chain = linkChain.snapshot();
  // This copy holds references, so the plain pointers in chain stay valid until the method
  // returns, even if the board lets a piece go meanwhile.
  const engine::RefVector<MyCandy> keep = linkChain;
  MyCandy* const end = chain.back();
  int bombs = 0;
  for (const MyCandy* candy : chain) bombs += candy->bombSprite != nullptr ? 1 : 0;

  lastChainLength = n;
  isDynamiteBurst = false;
  if (bombs >= 2) showBombBanner(*this, praise >= 0);
  handleRemoveForce(end->getPosition(), n);
  // Each released chain costs one move; a dropped chain never gets here and costs none.
  taskStepNumber += 1;
  moveLimitWait = 3.f;
  const int level = levelId();
  // Levels 150 to 159 are left out here; they are among those for which runRefill makes one fixed
  // drop and no refill.
  if (dropInterval() == 0 && (level < 150 || level > 159)) createCandyAuto();

  for (MyCandy* candy : chain) {
    candy->hitPending = true;
    candy->nextCandy = nullptr;
    hideLines(*candy);
    candy->isLinked = false;
    if (candy->bombSprite != nullptr) MySoundHander::playSound("sound/bomb.mp3", 1.f, false);
  }
  afterChainMarked(*end, chain, bombs);
}

void PlayScene::afterChainMarked(MyCandy& end, const std::vector<MyCandy*>& chain, int bombs) {
  const int n = static_cast<int>(chain.size());
  engine::log("一次连接 检查 炸弹个数  m_count：%d", bombs);
  if (bombs >= 2) {
    engine::log("一次连接 检查  c超过两个炸弹  m_count：%d", bombs);
    for (MyCandy* candy : chain) {
      if (candy->bombSprite == nullptr) continue;
      // With three bombs in the chain each one gets 2. setFlayBall later hands the value to the
      // bomb's sparks as their sparkGeneration.
      candy->zuoguai = bombs - 1;
      engine::log("赋予炸弹  特殊生命  count_candy->zuoguai：%d", candy->zuoguai);
    }
  }
  closeHintCompletedByChain();
  endGloveLines();
  countComboChain();
  // The score reads comboCount and tenComboActive, so it has to stay after the combo step.
  scoreChain(end, n);
  // Each chain adds 5 degrees per frame, up to 15; spinTitleIcon slows the icon down again.
  titleIconSpin = std::min(titleIconSpin + 5.f, 15.f);
  const int kind = bombKindForLength(n);
  if (kind >= 0) {
    std::vector<MyCandy*> candidates;
    for (MyCandy* piece : boardCandies) {
      if (isBombCandidate(*piece)) candidates.push_back(piece);
    }
    // Without a candidate the bomb is left out; the modulo below would otherwise divide by zero.
    if (!candidates.empty()) {
      candidates[static_cast<std::size_t>(lrand48()) % candidates.size()]->addBom(kind);
    }
  }
}

// Called after a chain has answered the hint, and by runTutorialClock when no chain can answer it
// any more.
void PlayScene::closeHintCompletedByChain() {
  if (!guide::isChainHint(gameGuideId)) return;
  if (gameGuideId == 2002) MyGameData::MyDate_guide[kLinkHintEntry] = 2;
  // Starting this clock again also holds back the three-star meter and the water bubbles, which
  // wait until it has passed 3 s.
  if (gameGuideId == 100 || gameGuideId == 103 || gameGuideId == 104) boardShownTime = 0.f;
  closeHint(HintCloser::chain);
  // hintCandidates and minimumChainLength read these lists, so pieces of a closed hint must not be
  // left in them for the next one.
  guideFourVector.clear();
  guideThreeVector.clear();
  cherkBoomVector.clear();
  engine::log("cherkBoomVector 被清理后:%d     gameGuideId：%d ",
              static_cast<int>(cherkBoomVector.size()), gameGuideId);
}

void PlayScene::endGloveLines() {
  if (!isGloveLink) return;
  isGloveLink = false;
  for (MyCandy* piece : boardCandies) {
    if (piece->candyType > CandyType::kLastDiamond) continue;
    // The old line sprites leave the scene before changLine(0) runs. The pointers are then read
    // afresh, and whatever they hold is added.
    for (engine::Sprite* line : {piece->lineSegmentSprite, piece->lineJointSprite}) {
      if (line != nullptr) line->removeFromParentAndCleanup(true);
    }
    piece->changLine(0);
    if (piece->lineSegmentSprite != nullptr) addChild(piece->lineSegmentSprite, kSegmentZ);
    if (piece->lineJointSprite != nullptr) addChild(piece->lineJointSprite, kJointZ);
  }
}

// The points are fixed here, at the release, but these points reach scoreTotal only when the token
// arrives in updateFlyScroce.
void PlayScene::scoreChain(const MyCandy& end, int n) {
  const int points = getRemoveScroce(n, comboCount, tenComboActive);
  CandyScore* token = CandyScore::create(end.getPosition());
  if (token == nullptr) return;
  GameInfo::addNumberShow({}, points, kDigitStep, "candynum", token, kTokenDigitZ,
                          {0.f, 30.f * GameInfo::get_minScale()}, 1.f, false);
  token->value = points;
  addChild(token, kTokenZ);
  flyingScores.pushBack(token);
}

void PlayScene::updateFlyScroce(float dt) {
  const engine::Vec2 box = design(kScoreBox.x, kScoreBox.y);
  bool arrived = false;
  // Walks over a copy, because tokens that have arrived are erased from flyingScores inside the
  // loop.
  for (engine::Node* node : flyingScores.snapshot()) {
    auto* token = static_cast<CandyScore*>(node);
    token->CandyScoreRun(dt, box);
    if (token->state != CandyScore::kDone) continue;
    scoreTotal += token->value;
    scoreDigits = GameInfo::addNumberShow(scoreDigits, scoreTotal, kDigitStep, "candynum",
                                          scoreAnchor, kScoreDigitZ, {0.f, 0.f}, 1.f, false);
    token->removeFromParentAndCleanup(true);
    // Comes after the last use of the token: the list's reference keeps it alive while it leaves
    // its parent, and it may be gone once that is dropped.
    flyingScores.eraseObject(token);
    taskTitleAt[3] = scoreTotal;
    arrived = true;
  }
  // Several tokens arriving in one frame share one bounce and one sparkle.
  if (!arrived || scoreAnchor == nullptr) return;
  const float m = GameInfo::get_minScale();
  scoreAnchor->setScale(m);
  // A bounce still running is stopped and the normal scale set first, so bounces in quick
  // succession do not build on each other.
  scoreAnchor->stopAllActions();
  using namespace engine;
  scoreAnchor->runAction(
      Sequence::create(ScaleTo::create(0.1f, 1.5f * m), ScaleTo::create(0.05f, m)));
  if (auto* sparkle = ParticleSystemQuad::create("my_number.plist")) {
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setScale(2.f * m);
    sparkle->setPosition(scoreAnchor->getPosition());
    addChild(sparkle, kEffectZ);
  }
}
