// What a closed menu leaves behind: resume, continue a lost level with what a
// bought continue gives, restart with one life less (or the lives panel), or
// fade to black and leave for a new hub.

#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "level/LevelRules.h"
#include "play/CandyScore.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

namespace {

// Held in secItemAction from the menu's choice until handleSecItemOver has carried it out; -1
// means nothing is pending.
enum MenuAction {
  kToMap = 0,
  kResume = 1,
  kRestart = 2,
  kMapAfterWin = 3,
  kContinueDeclined = 4,
  kContinueBought = 5,
  // Shares the restart branch with kRestart; the separate code lets restartOrOpenLives tell a lost
  // level from a paused one.
  kReplayAfterLoss = 55,
};

constexpr int kLivesSlot = 6;
constexpr float kShadeStep = 10.f;
constexpr int kFailMoves = 0;
constexpr int kFailTime = 1;
// Pieces are taken in boardCandies order, so with 60 that qualify the last 20 stay untouched.
constexpr int kMaxBurstPieces = 40;
constexpr int kBurstPoints = 100;
constexpr int kScoreTokenZ = 40;
constexpr float kRecoverStart = 2.f;
constexpr float kElevatorRestartsAt = 2.6f;

}  // namespace

// Fades the shade by a fixed step a call, not by dt: from 200 it takes 20 calls. Once at zero,
// every further call is clamped back to zero and enters the switch again, which is how leaveToHub
// and continueBought can spread over several calls until they clear secItemAction.
void PlayScene::handleSecItemOver(float dt) {
  pauseShadeAlpha -= kShadeStep;
  if (pauseShadeAlpha <= 0.f) {
    // Clamped before the cast below, because a negative float has no defined value as uint8_t.
    pauseShadeAlpha = 0.f;
    gamekey[1] = -1;
    switch (secItemAction) {
      case kToMap:
      case kMapAfterWin:
        leaveToHub(dt);
        break;
      case kResume:
        secItemAction = -1;
        break;
      case kRestart:
      case kReplayAfterLoss:
        restartOrOpenLives();
        break;
      case kContinueDeclined:
        secItemAction = -1;
        // Outside mode 0 a declined continue ends the level as won; in mode 0 levelLost stays as
        // it was.
        if (gameMode != 0) {
          levelLost = false;
          levelWon = true;
        }
        break;
      case kContinueBought:
        continueBought(dt);
        break;
      default:
        break;
    }
  }
  if (pauseShadeLayer != nullptr) {
    pauseShadeLayer->setOpacity(static_cast<std::uint8_t>(pauseShadeAlpha));
    pauseShadeLayer->setVisible(true);
  }
}

void PlayScene::leaveToHub(float dt) {
  // While this returns false, secItemAction keeps its value and the next call tries again.
  if (!GameInfo::myColorRun(this, dt, 3)) return;
  // These static values are set before Mycreate, so they are in place while the hub is being
  // built.
  ChooiseScene::setAB(sceneNumber);
  ChooiseScene::setBa(gameMode == 0 ? 1 : 0);
  ChooiseScene::setADD(1);
  if (engine::Scene* hub = ChooiseScene::Mycreate()) {
    engine::Director::getInstance()->replaceScene(hub);
  }
  releasePhysicsWorld();
  engine::SimpleAudioEngine::getInstance()->stopAllEffects();
  MySoundHander::playMusic("sound/gameback0.mp3", 0.5f, true);
  secItemAction = -1;
}

void PlayScene::restartOrOpenLives() {
  engine::SimpleAudioEngine::getInstance()->stopAllEffects();
  float& lives = MyGameData::MyDate_otherData[kLivesSlot];
  if (lives > 0.f) {
    lives -= 1.f;
    // Saved before the new scene is made, so the spent life is already written when the level
    // starts.
    MyGameData::writeMyGameDataFile();
    setScenelevelNumber(sceneNumber, levelNumber);
    if (engine::Scene* next = playCreate()) engine::Director::getInstance()->replaceScene(next);
    releasePhysicsWorld();
    secItemAction = -1;
    return;
  }
  // Has to read secItemAction before it is cleared below.
  if (secItemAction == kReplayAfterLoss) levelLost = true;
  initAddLifeView();
  // Marks the lives panel as open; closing that panel sets it back to -1.
  fourId = 0;
  secItemAction = -1;
}

// Running out of moves or time is settled in one call. Any other failReason starts a recovery
// timed by continueRecoverTime, and failReason must stay set until its end so that later calls
// take the same path.
void PlayScene::continueBought(float dt) {
  if (failReason == kFailMoves || failReason == kFailTime) {
    if (failReason == kFailMoves) {
      // Integer division drops the remainder: a taskTitle[1] of 30 takes 7 off the counter.
      taskStepNumber -= taskTitle[1] / 4;
    } else {
      taskTime -= static_cast<float>(taskTitle[0] / 3);
    }
    failReason = -1;
    secItemAction = -1;
    levelLost = false;
    return;
  }
  using namespace engine;
  // True on the first call only, since adding dt moves the clock off 2; the burst therefore
  // happens once.
  if (continueRecoverTime == kRecoverStart) {
    int taken = 0;
    for (MyCandy* piece : boardCandies) {
      if (taken >= kMaxBurstPieces) break;
      if (piece->candyType < 0 || piece->candyType > CandyType::kLastDiamond ||
          piece->specialKind != CandyKind::kPlain) {
        continue;
      }
      // Counted before the token is created, so a piece without a token still uses up one of the
      // 40.
      ++taken;
      piece->state = 2;
      MySoundHander::playSound("sound/bomb.mp3", 1.f, false);
      CandyScore* token = CandyScore::create(piece->getPosition());
      if (token == nullptr) continue;
      token->value = kBurstPoints;
      GameInfo::addNumberShow({}, kBurstPoints, 25.f, "candynum", token, 1,
                              {0.f, 30.f * GameInfo::get_minScale()}, 1.f, false);
      addChild(token, kScoreTokenZ);
      flyingScores.pushBack(token);
    }
    levelLost = false;
    continueRecoverTime += dt;
    if (elevatorCandy != nullptr) {
      const Vec2 bottom{320.f * GameInfo::get_xScale(), 150.f * GameInfo::get_yScale()};
      for (Node* node : {static_cast<Node*>(elevatorCandy), static_cast<Node*>(elevatorSprite),
                         static_cast<Node*>(elevatorRider)}) {
        if (node == nullptr) continue;
        // The old movement must stop first, or it would keep setting the position against the new
        // MoveTo.
        node->stopAllActions();
        node->runAction(MoveTo::create(0.8f, bottom));
      }
    }
  }
  continueRecoverTime += dt;
  // Without an elevator there is nothing to wait for, and the recovery ends in its first call.
  if (elevatorCandy == nullptr) {
    secItemAction = -1;
    failReason = -1;
    return;
  }
  if (continueRecoverTime < kElevatorRestartsAt) return;
  if (elevatorRider != nullptr) {
    const float rise = LevelRules::elevatorRiseSeconds(data_candystar);
    const Vec2 top{320.f * GameInfo::get_xScale(), 840.f * GameInfo::get_yScale()};
    elevatorCandy->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(rise, top), MoveTo::create(1.f, top))));
  }
  secItemAction = -1;
  failReason = -1;
}
