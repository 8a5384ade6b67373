// The tools and tutorial of the play scene in their least form: the tool
// cursors and counts, the tool buy popup's and the lives panel's (empty) rows
// of the touch-down table, and the hint check. The tool actions, the popup,
// the lives panel and the hints themselves come later and replace these.

#include <algorithm>
#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

constexpr int kToolCursorZ = 45;
constexpr int kToolDimZ = 10;
constexpr int kToolCountZ = 33;
constexpr int kPoolGiftZ = 50;
constexpr Vec2 kParked{-1000.f, -1000.f};

}  // namespace

void PlayScene::pool_init() {
  const float m = GameInfo::get_minScale();
  toolDimLayer = addFullFrameLayer({0, 0, 0, 79}, kToolDimZ);
  toolDimLayer->setOpacity(0);

  toolDragPoint = kParked;
  isDynamiteHeld = false;
  dynamiteCursor = engine::Sprite::create("tooleffect_effect.png");
  engine::Sprite* stick = engine::Sprite::create("playtool3.png");
  stick->setPosition(200.f, 200.f);
  dynamiteCursor->addChild(stick);
  dynamiteCursor->setPosition(kParked);
  dynamiteCursor->setScale(m);
  addChild(dynamiteCursor, kToolCursorZ);
  cubeCursor = engine::Sprite::create("playtool5.png");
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

void PlayScene::handlePoolNumberChange() {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  for (int tool = 0; tool < kToolCount; ++tool) {
    const int count = MyGameData::MyDate_poolNumber[tool] + temporaryPoolNumber[tool];
    const Vec2 at{(115.f + 85.f * tool) * xs, 13.f * ys};
    toolCountDigits[tool] =
        GameInfo::addNumberShow(toolCountDigits[tool], count, 20.f, "expnum", this, kToolCountZ, at,
                                0.8f * GameInfo::get_minScale(), false);
  }
}

void PlayScene::pool_update(float) {}

void PlayScene::poolTouchHandle(float) {}

void PlayScene::threeUpdate(float) {
  threeViewId = -1;
  gamekey[1] = -1;
}

void PlayScene::updateAddLife(float) {
  fourId = -1;
  gamekey[1] = -1;
}

HitTable::Rows PlayScene::toolPopupHitRows() const { return {}; }

HitTable::Rows PlayScene::livesPanelHitRows() const { return {}; }

void PlayScene::initAddLifeView() {}

void PlayScene::cherkGuide() {}

void PlayScene::addNewPoolFirst(int tool, Vec2 at) {
  char file[32];
  std::snprintf(file, sizeof file, "playtool%d.png", tool);
  engine::Sprite* holder = engine::Sprite::create(file);
  holder->setPosition(at);
  holder->setCascadeOpacityEnabled(true);
  holder->setScale(0.f);
  addChild(holder, kPoolGiftZ);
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
