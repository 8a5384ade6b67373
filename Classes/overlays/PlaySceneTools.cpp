// The tool bar's stock and the tool handler's frame: each tool is owned in two
// stocks (the saved count and the level's own stock of hub boosters and tools
// won from candies), a use takes from the level's stock first, a held dynamite
// goes back where it came from, an empty tool opens the tool buy popup; the
// per-frame update runs the dragged tools and the tools' delays, and the frame
// handler hands each released tool code to its tool.

#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "overlays/ToolTable.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

constexpr int kToolCursorZ = 45;
constexpr int kToolDimZ = 10;
constexpr int kToolCountZ = 33;
constexpr int kToolWonZ = 50;
constexpr Vec2 kParked{-1000.f, -1000.f};

constexpr int kRockType = 5;

/// What the frame handler does with a tool code handed over at touch-up.
struct ToolRelease {
  int code;
  void (PlayScene::*carryOut)();
};

constexpr ToolRelease kToolReleases[] = {
    {tools::codeOf(Tool::kGloves), &PlayScene::useGloves},
    {tools::codeOf(Tool::kPickaxe), &PlayScene::usePickaxe},
    {tools::codeOf(Tool::kDetonator), &PlayScene::useDetonator},
    {tools::codeOf(Tool::kDynamite), &PlayScene::releaseDynamite},
    {tools::codeOf(Tool::kHammer), &PlayScene::useHammer},
    {tools::codeOf(Tool::kMysticCube), &PlayScene::releaseCube},
};

/// Counts a delay down; true on the frame it runs out.
bool delayEnds(bool& running, float& left, float dt) {
  if (!running) return false;
  left -= dt;
  if (left > 0.f) return false;
  left = 0.f;
  running = false;
  return true;
}

void setOffBombs(PlayScene& scene) {
  for (MyCandy* piece : scene.boardCandies.snapshot()) {
    if (!piece->hasBom || !scene.isHittableFromOutside(piece)) continue;
    piece->state = PieceState::kHit;
    piece->stateTimer = 0.f;
    MySoundHander::playSound("sound/bomb.mp3", 1.f, false);
  }
}

/// Rocks that dropped in while the pickaxe was working break like bomb hits.
void breakNewRocks(PlayScene& scene) {
  for (MyCandy* piece : scene.boardCandies.snapshot()) {
    if (piece->candyType != kRockType || piece->body == nullptr) continue;
    if (!scene.isHittableFromOutside(piece)) continue;
    piece->state = PieceState::kHit;
    piece->stateTimer = 0.f;
    piece->hasBom = true;
  }
}

}  // namespace

// ---- Stock ------------------------------------------------------------------

int PlayScene::toolCount(int tool) const {
  if (!tools::isTool(tool)) return 0;
  return MyGameData::MyDate_poolNumber[tool] + temporaryPoolNumber[tool];
}

void PlayScene::takeOneTool(int tool) {
  if (!tools::isTool(tool)) return;
  const bool fromLevelStock = temporaryPoolNumber[tool] >= 1;
  if (fromLevelStock) {
    --temporaryPoolNumber[tool];
  } else {
    --MyGameData::MyDate_poolNumber[tool];
  }
  if (tool == Tool::kDynamite) islingshi = fromLevelStock;
  handlePoolNumberChange();
}

void PlayScene::giveBackDynamite() {
  if (islingshi) {
    ++temporaryPoolNumber[Tool::kDynamite];
  } else {
    ++MyGameData::MyDate_poolNumber[Tool::kDynamite];
  }
  handlePoolNumberChange();
}

void PlayScene::emptyToolReaction(int tool) {
  if (!tools::isTool(tool)) return;
  if (tool < static_cast<int>(poolIconVector.size())) {
    using namespace engine;
    poolIconVector[tool]->runAction(
        Sequence::create(RotateTo::create(0.05f, -20.f), RotateTo::create(0.1f, 20.f),
                         RotateTo::create(0.05f, -20.f), RotateTo::create(0.1f, 20.f),
                         RotateTo::create(0.05f, -360.f)));
  }
  MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
  threeinit(tool);
}

void PlayScene::handlePoolNumberChange() {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  for (int tool = 0; tool < kToolCount; ++tool) {
    const Vec2 at{(115.f + 85.f * tool) * xs, 13.f * ys};
    toolCountDigits[tool] =
        GameInfo::addNumberShow(toolCountDigits[tool], toolCount(tool), 20.f, "expnum", this,
                                kToolCountZ, at, 0.8f * GameInfo::get_minScale(), false);
  }
}

void PlayScene::addNewPoolFirst(int tool, Vec2 at) {
  if (!tools::isTool(tool)) return;
  engine::Sprite* holder = engine::Sprite::create("test.png");
  holder->setCascadeOpacityEnabled(true);
  holder->setPosition(at);
  holder->setScale(0.f);
  holder->addChild(engine::Sprite::create(tools::kTools[static_cast<std::size_t>(tool)].picture));
  addChild(holder, kToolWonZ);
  // The won tool counts only once its show is over.
  using namespace engine;
  holder->runAction(Sequence::create(ScaleTo::create(0.2f, 2.f * GameInfo::get_minScale()),
                                     DelayTime::create(1.f), FadeOut::create(0.5f),
                                     CallFunc::create([this, holder, tool] {
                                       holder->removeFromParentAndCleanup(true);
                                       ++temporaryPoolNumber[tool];
                                       handlePoolNumberChange();
                                       MySoundHander::playSound("sound/item.mp3", 1.f, false);
                                     })));
}

// ---- Set-up and frame -----------------------------------------------------------

void PlayScene::pool_init() {
  const float m = GameInfo::get_minScale();
  toolDimLayer = addFullFrameLayer({0, 0, 0, 79}, kToolDimZ);
  toolDimLayer->setOpacity(0);

  toolDragPoint = kParked;
  isDynamiteHeld = false;
  dynamiteCursor = engine::Sprite::create("tooleffect_effect.png");
  engine::Sprite* stick = engine::Sprite::create(tools::kTools[Tool::kDynamite].picture);
  stick->setPosition(200.f, 200.f);
  dynamiteCursor->addChild(stick);
  dynamiteCursor->setVisible(true);
  dynamiteCursor->setPosition(kParked);
  dynamiteCursor->setScale(m);
  addChild(dynamiteCursor, kToolCursorZ);
  cubeCursor = engine::Sprite::create(tools::kTools[Tool::kMysticCube].picture);
  cubeCursor->setPosition(kParked);
  cubeCursor->setScale(m);
  addChild(cubeCursor, kToolCursorZ);

  isDetonatorDelay = false;
  detonatorDelay = 0.f;
  isGloveLink = false;
  isPickaxeDelay = false;
  pickaxeDelay = 0.f;
  isHammerArmed = false;
  isCubeArmed = false;
  cubeColor = -1;
  cubeColorShown = -1;
}

void PlayScene::pool_update(float dt) {
  if (isDynamiteHeld && dynamiteCursor != nullptr) dynamiteCursor->setPosition(toolDragPoint);
  if (isCubeArmed) selectCubeColour();
  if (delayEnds(isDetonatorDelay, detonatorDelay, dt)) setOffBombs(*this);
  if (delayEnds(isPickaxeDelay, pickaxeDelay, dt)) breakNewRocks(*this);
}

void PlayScene::poolTouchHandle(float) {
  if (gamekey[0] == tools::codeOf(Tool::kDynamite)) pressDynamite();
  if (gamekey[0] == tools::codeOf(Tool::kMysticCube) && !isCubeArmed) pressCube();
  for (const ToolRelease& row : kToolReleases) {
    if (gamekey[1] != row.code) continue;
    (this->*row.carryOut)();
    break;
  }
}
