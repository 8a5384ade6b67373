// The overlays, tools and tutorial of the play scene in their least form:
// the tool cursors and counts, the touch-down router's chain start and pause
// press, and the menu actions that restart a level. The menus, the tool
// actions and the hints themselves come later and replace these.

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
constexpr int kLivesSlot = 6;
constexpr Vec2 kParked{-1000.f, -1000.f};

constexpr int kPausePressed = 777;
constexpr int kChainRunning = 100;
constexpr float kButtonSide = 64.f;  // hit square in the button's own units

bool hitsButton(const engine::Node* button, Vec2 worldPoint) {
  if (button == nullptr) return false;
  const Vec2 local = button->convertToNodeSpace(worldPoint) - button->getAnchorPointInPoints();
  const float half = kButtonSide / 2.f;
  return local.x >= -half && local.x <= half && local.y >= -half && local.y <= half;
}

}  // namespace

bool PlayScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint = convertToNodeSpace(touch->getLocation());
  if (levelWon || levelLost) return false;
  if (gamekey[0] == -1 && gamekey[1] == -1 && hitsButton(pauseButton, touch->getLocation())) {
    gamekey[0] = kPausePressed;
    pauseOpenTime = 0.f;
    addLifeOrigin = 1;
    MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
    return true;
  }
  const bool canStartChain = gamekey[0] == -1 && gamekey[1] == -1 && secMenuKind == -1 &&
                             threeViewId == -1 && fourId == -1 && !boardCandies.empty();
  if (!canStartChain) return false;
  TouchBody();
  if (!linkChain.empty()) {
    const bool outOfMoves = taskTitle[1] > 0 && taskStepNumber >= taskTitle[1];
    if (!outOfMoves) gamekey[0] = kChainRunning;
  }
  return true;
}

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

bool PlayScene::secInit() { return true; }

void PlayScene::secOnTimer(float, engine::Node*) {
  if (gamekey[1] == kPausePressed) gamekey[1] = -1;
}

namespace {

enum MenuAction {
  kToMap = 0,
  kResume = 1,
  kRestart = 2,
  kMapAfterWin = 3,
  kContinueDeclined = 4,
  kContinueBought = 5,
  kRetryAfterLoss = 55,
};

constexpr float kShadeStep = 10.f;

}  // namespace

void PlayScene::handleSecItemOver(float) {
  pauseShadeAlpha = std::max(0.f, pauseShadeAlpha - kShadeStep);
  if (pauseShadeLayer != nullptr) {
    pauseShadeLayer->setOpacity(static_cast<uint8_t>(pauseShadeAlpha));
  }
  if (pauseShadeAlpha > 0.f) return;
  gamekey[1] = -1;
  switch (secItemAction) {
    case kRestart:
    case kRetryAfterLoss: {
      float& lives = MyGameData::MyDate_otherData[kLivesSlot];
      if (lives <= 0.f) {
        fourId = 0;
        if (secItemAction == kRetryAfterLoss) levelLost = true;
        break;
      }
      lives -= 1.f;
      MyGameData::writeMyGameDataFile();
      setScenelevelNumber(sceneNumber, levelNumber);
      if (engine::Scene* next = playCreate()) {
        engine::Director::getInstance()->replaceScene(next);
        releasePhysicsWorld();
      }
      break;
    }
    case kContinueDeclined:
      if (gameMode != 0) {
        levelWon = true;
        levelLost = false;
      }
      break;
    case kContinueBought:
      if (failReason == 0) taskStepNumber -= taskTitle[1] / 4;
      if (failReason == 1) taskTime -= static_cast<float>(taskTitle[0] / 3);
      failReason = -1;
      levelLost = false;
      break;
    default:  // resume; the way back to the hub comes with the hub
      break;
  }
  secItemAction = -1;
}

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
