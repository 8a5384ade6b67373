// The tapped tools: gloves (the next chain links one colour at any distance),
// pickaxe (every rock on the board breaks), detonator (every bomb goes off)
// and hammer (the next candy touched is smashed), with the big icon that shows
// a tool in use and the strip that says why a tool did nothing.

#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "overlays/BottomStrip.h"
#include "overlays/ToolTable.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

// Tutorial: saved steps and the hints that ask for a tool.
constexpr int kGlovesStep = 29;
constexpr int kDetonatorStep = 28;
constexpr int kStepAsksForTool = 3;
constexpr int kGlovesHint = 2001;
constexpr int kPickaxeHint = 1001;
constexpr int kDetonatorHint = 1010;
constexpr int kHammerHint = 1003;

constexpr int kNoRocksText = 26;
constexpr int kNoBombsText = 27;

constexpr int kRockType = 5;
constexpr int kLastPieceType = 10;
constexpr int kSegmentZ = 11;
constexpr int kJointZ = 12;
constexpr int kBigIconZ = 45;
constexpr int kPickaxeZ = 45;
constexpr int kCrumbleZ = 47;
constexpr int kEffectZ = 200;
constexpr int kRefusalZ = 32;
constexpr int kComboBannerZ = 5000;
constexpr std::uint8_t kDimOpacity = 150;
constexpr float kPickaxeDelay = 1.75f;
constexpr float kDetonatorDelay = 0.1f;
constexpr int kRocksObjective = 10;

float xs() { return GameInfo::get_xScale(); }
float ys() { return GameInfo::get_yScale(); }
float ms() { return GameInfo::get_minScale(); }

void showBigIcon(PlayScene& scene, int tool) {
  engine::LayerColor* dim = scene.toolDimLayer;
  if (dim != nullptr) dim->runAction(engine::FadeTo::create(0.1f, kDimOpacity));
  engine::Sprite* icon =
      engine::Sprite::create(tools::kTools[static_cast<std::size_t>(tool)].picture);
  icon->setScale(0.f);
  icon->setPosition(320.f * xs(), 480.f * ys());
  scene.addChild(icon, kBigIconZ);
  using namespace engine;
  icon->runAction(Sequence::create(ScaleTo::create(0.1f, 5.f), DelayTime::create(0.7f),
                                   FadeOut::create(0.08f), CallFunc::create([icon, dim] {
                                     icon->removeFromParentAndCleanup(true);
                                     if (dim != nullptr) dim->runAction(FadeTo::create(0.1f, 0));
                                   })));
}

void showRefusal(PlayScene& scene, int textIndex) {
  MySoundHander::playSound("sound/buzz.mp3", 1.f, false);
  showBottomStrip(&scene, LocalText::my_Text[textIndex], {kRefusalZ, 134.f, 2.f});
}

/// The tutorial hint on screen is closed as a tap would close it; a hint that
/// is not up (a saved step outlived it) is left alone.
bool closeHintIfShown(PlayScene& scene, int hint) {
  if (scene.gameGuideId != hint) return false;
  scene.closeHint(PlayScene::HintCloser::toolUse);
  return true;
}

void swapLineSprites(PlayScene& scene, int style) {
  for (MyCandy* piece : scene.boardCandies) {
    if (piece->candyType > kLastPieceType) continue;
    for (engine::Sprite* line : {piece->lineSegmentSprite, piece->lineJointSprite}) {
      if (line != nullptr) line->removeFromParentAndCleanup(true);
    }
    piece->changLine(style);
    if (piece->lineSegmentSprite != nullptr) scene.addChild(piece->lineSegmentSprite, kSegmentZ);
    if (piece->lineJointSprite != nullptr) scene.addChild(piece->lineJointSprite, kJointZ);
  }
}

/// The gloves and the hammer: a tap while the tool is on spends nothing, an
/// empty tool opens the buy popup, else one unit goes and the tool is on.
bool switchOn(PlayScene& scene, int tool, bool& on) {
  if (on) {
    scene.gamekey[0] = scene.gamekey[1] = -1;
    return false;
  }
  if (scene.toolCount(tool) < 1) {
    scene.emptyToolReaction(tool);
    return false;
  }
  showBigIcon(scene, tool);
  scene.takeOneTool(tool);
  on = true;
  return true;
}

std::vector<std::string> crumbleFrames() {
  std::vector<std::string> frames;
  for (int i = 0; i < 5; ++i) frames.push_back("stonedie" + std::to_string(i) + ".png");
  return frames;
}

/// The pickaxe strikes one rock: its body goes at once, it flashes, crumbles
/// and leaves the board. The k-th rock of a stroke crumbles a little later.
void breakRock(PlayScene& scene, MyCandy* rock, int k) {
  const float m = ms();
  const Vec2 at = rock->getPosition();
  using namespace engine;

  Sprite* holder = Sprite::create("candy30.png");
  holder->setScale(m);
  holder->setPosition(at);
  Sprite* pickaxe = Sprite::create(tools::kTools[Tool::kPickaxe].picture);
  pickaxe->setPosition(120.f, 85.f);
  pickaxe->setAnchorPoint({0.9f, 0.1f});
  pickaxe->setRotation(430.f);
  pickaxe->runAction(RotateBy::create(0.2f, -90.f));
  holder->addChild(pickaxe);
  Sprite* flash = Sprite::create("candy30.png");
  flash->setPosition(55.f, 55.f);
  // Brightens the rock on an opaque board (the renderer's nearest to
  // blending by the destination's alpha).
  flash->setBlendMode(BlendMode::Additive);
  flash->setOpacity(0);
  holder->addChild(flash);
  PlayScene* const owner = &scene;
  flash->runAction(Sequence::create(DelayTime::create(0.2f),
                                    FadeTo::create(1.f + 0.05f * static_cast<float>(k), 255),
                                    CallFunc::create([owner, holder] {
                                      holder->removeFromParentAndCleanup(true);
                                      owner->shakeTime = 0.f;
                                    })));
  scene.addChild(holder, kPickaxeZ);

  // The rock may leave the board by another way before its crumble ends:
  // then the crumble only shows and removes itself.
  const RefPtr<MyCandy> target(rock);
  Sprite* crumble = Sprite::create("test.png");
  crumble->setScale(m);
  crumble->setPosition(at);
  scene.addChild(crumble, kCrumbleZ);
  auto starts = [owner, target, at, m] {
    if (!owner->boardCandies.contains(target.get())) return;
    MySoundHander::playSound("sound/tool1.mp3", 1.f, false);
    ++owner->taskTitleAt[kRocksObjective];
    if (auto* dust = ParticleSystemQuad::create("stoneboom.plist")) {
      dust->setAutoRemoveOnFinish(true);
      dust->setScale(2.f * m);
      dust->setPosition(at);
      owner->addChild(dust, kEffectZ);
    }
  };
  auto ends = [owner, target, crumble] {
    crumble->removeFromParentAndCleanup(true);
    if (owner->boardCandies.contains(target.get())) owner->removeCandyFromBoard(target.get());
  };
  crumble->runAction(Sequence::create(
      DelayTime::create(1.5f + 0.05f * static_cast<float>(k)), CallFunc::create(starts),
      Animate::create(Animation::createWithFiles(crumbleFrames(), 0.1f)), CallFunc::create(ends)));
  scene.destroyBodyOf(rock);
}

void showBombComboBanner(PlayScene& scene) {
  const float m = ms();
  engine::Sprite* banner = engine::Sprite::create("bs_boom_sprite.png");
  banner->setPosition(320.f * xs(), 570.f * ys());
  banner->setScale(m);
  banner->setOpacity(0);
  scene.addChild(banner, kComboBannerZ);
  MySoundHander::playSound("sound/celebrate.mp3", 1.f, false);
  using namespace engine;
  banner->runAction(FadeIn::create(0.15f));
  banner->runAction(Sequence::create(ScaleTo::create(0.15f, m), ScaleTo::create(0.1f, 0.9f * m),
                                     ScaleTo::create(0.1f, m), DelayTime::create(0.5f),
                                     FadeOut::create(0.15f), RemoveSelf::create()));
}

}  // namespace

void PlayScene::useGloves() {
  gamekey[1] = -1;
  int& step = MyGameData::MyDate_guide[kGlovesStep];
  if (step == kStepAsksForTool) {
    step = 4;
    // The lock is freed by the gloves' next hint; with no hint up nothing
    // would free it, so it is only set while the hint shows.
    if (gameGuideId == kGlovesHint) {
      gamekey[0] = gamekey[1] = ActionCode::kInputLocked;
      closeHint(HintCloser::toolUse);
    }
  }
  if (switchOn(*this, Tool::kGloves, isGloveLink)) swapLineSprites(*this, 1);
}

void PlayScene::usePickaxe() {
  closeHintIfShown(*this, kPickaxeHint);
  if (toolCount(Tool::kPickaxe) < 1) {
    emptyToolReaction(Tool::kPickaxe);
    gamekey[1] = -1;
    return;
  }
  int broken = 0;
  for (std::size_t i = boardCandies.size(); i-- > 0;) {
    MyCandy* piece = boardCandies[i];
    // A rock without a body is already crumbling under an earlier stroke.
    if (piece->candyType != kRockType || piece->body == nullptr) continue;
    breakRock(*this, piece, broken++);
  }
  if (broken == 0) {
    showRefusal(*this, kNoRocksText);
  } else {
    isPickaxeDelay = true;
    takeOneTool(Tool::kPickaxe);
    pickaxeDelay = kPickaxeDelay;
  }
  gamekey[1] = -1;
}

void PlayScene::useDetonator() {
  if (isDetonatorDelay) {
    gamekey[0] = gamekey[1] = -1;
    return;
  }
  if (toolCount(Tool::kDetonator) < 1) {
    emptyToolReaction(Tool::kDetonator);
    gamekey[1] = -1;
    return;
  }
  int& step = MyGameData::MyDate_guide[kDetonatorStep];
  if (step == kStepAsksForTool) {
    step = 2;
    closeHintIfShown(*this, kDetonatorHint);
  }
  int bombs = 0;
  for (const MyCandy* piece : boardCandies) bombs += piece->hasBom ? 1 : 0;
  if (bombs == 0) {
    showRefusal(*this, kNoBombsText);
    gamekey[1] = -1;
    return;
  }
  if (bombs >= 2) showBombComboBanner(*this);
  showBigIcon(*this, Tool::kDetonator);
  takeOneTool(Tool::kDetonator);
  isDetonatorDelay = true;
  detonatorDelay = kDetonatorDelay;
  gamekey[1] = -1;
}

void PlayScene::useHammer() {
  gamekey[1] = -1;
  if (gameGuideId == kHammerHint) {
    gamekey[0] = gamekey[1] = ActionCode::kInputLocked;
    closeHint(HintCloser::toolUse);
    guideWaitTime = 1.f;
  }
  switchOn(*this, Tool::kHammer, isHammerArmed);
}
