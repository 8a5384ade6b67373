// Judging a chapter level every frame: won when every counted objective is
// met; lost on time, on moves, on an overflowing closed board or on a risen
// elevator. Also the check whether any chain of three is still possible.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/SimpleAudioEngine.h"
#include "level/TaskTitleLabel.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MySoundHander.h"

namespace {

// Compares progress with the targets and records the outcome in levelWon, levelLost and
// failReason. handleTaskIsOver drives it: counted objectives first, then time, then moves, and the
// board itself only when the level has neither limit. A later check overwrites the reason of an
// earlier one, so running out of moves replaces running out of time. The search for a chain stands
// apart and changes nothing.
constexpr int kOverflowFrom = 85;
constexpr int kLoadCap = 20;
constexpr int kLevelWithFixedLoad = 19;
constexpr int kFixedLoad = 5;
constexpr float kElevatorTopY = 840.f;

bool isLinkable(const MyCandy* piece) {
  return piece->candyType <= CandyType::kLastDiamond && piece->candyType != CandyType::kRock;
}

// Counts a large piece as the number of candies it stands for: 6 for the elevator or a rotating
// barrier, 3 for a plain barrier.
int loadOf(const MyCandy* piece) {
  const int type = piece->candyType;
  if (type == CandyType::kElevator || type == CandyType::kRotatingBarrier) return 6;
  if (type >= CandyType::kFirstBarrier && type < CandyType::kRotatingBarrier) return 3;
  return 0;
}

}  // namespace

int PlayScene::overflowLoad() const {
  if (levelId() == kLevelWithFixedLoad) return kFixedLoad;
  int load = 0;
  for (const MyCandy* piece : boardCandies) load += loadOf(piece);
  // Four rotating barriers would make 24 but count as 20, so at least 65 idle candies are needed
  // to reach the limit of 85.
  return std::min(load, kLoadCap);
}

bool PlayScene::judgeCountedObjectives(float dt) {
  bool allMet = true;
  for (engine::Node* node : taskLabels) {
    auto* label = static_cast<TaskTitleLabel*>(node);
    label->run(dt);
    const int kind = label->kind;
    const int target = taskTitle[kind];
    // A target of 0 is not an objective. Once met, the target is stored in the label, so the sound
    // plays once and a later drop in progress does no harm; a changed target is judged afresh.
    if (target != 0 && label->announcedTarget != target) {
      if (taskTitleAt[kind] < target) {
        allMet = false;
      } else {
        label->announcedTarget = target;  // met once, met for good
        MySoundHander::playSound("sound/onetask.mp3", 1.f, false);
      }
    }
    label->drawNumber(taskTitleAt[kind], target, dt);
  }
  return allMet;
}

void PlayScene::judgeOverflow() {
  const int load = overflowLoad();
  int freeCandies = 0;
  for (const MyCandy* piece : boardCandies) {
    if (piece->candyType <= CandyType::kLastDiamond && piece->getState() == PieceState::kIdle)
      ++freeCandies;
  }
  // 79 idle candies and two plain barriers make 79 + 6 = 85 and lose the level. An open floor
  // never loses this way.
  if (closedBottom && freeCandies + load >= kOverflowFrom) {
    failReason = FailReason::kOverflow;
    levelLost = true;
    engine::log("超过 85 b_number1:%d    b_number：%d", freeCandies + load, load);
  }
  // Once the rider is gone, the platform may reach the top without losing the level.
  if (elevatorRider != nullptr && elevatorCandy != nullptr &&
      elevatorCandy->getPositionY() >= kElevatorTopY * GameInfo::get_yScale()) {
    failReason = FailReason::kOverflow;
    levelLost = true;
    engine::log("电梯超过某个距离 840");
  }
}

void PlayScene::handleTaskIsOver(float dt) {
  failReason = -1;
  const bool allMet = judgeCountedObjectives(dt);
  const int timeLimit = taskTitle[0];
  const int moveLimit = taskTitle[1];
  if (timeLimit != 0 && taskTime >= static_cast<float>(timeLimit)) {
    // Holding the time at the limit keeps the test true on the next call, which sets the reason
    // again after it was reset to -1.
    taskTime = static_cast<float>(timeLimit);
    failReason = FailReason::kTime;
    levelLost = true;
    engine::log("超时 失败");
  }
  // The wait is cut off at exactly 0, which the equality test below depends on.
  if (moveLimitWait > 0.f) moveLimitWait = std::max(0.f, moveLimitWait - dt);
  if (moveLimitWait == 0.f && moveLimit != 0 && taskStepNumber >= moveLimit) {
    taskStepNumber = moveLimit;
    levelLost = true;
    failReason = FailReason::kMoves;
    engine::log("步数用完  失败");
  }
  if (timeLimit == 0 && moveLimit == 0) judgeOverflow();
  if ((levelLost || levelWon) && warningSoundId != -1) {
    engine::SimpleAudioEngine::getInstance()->pauseEffect(static_cast<unsigned>(warningSoundId));
  }
  if (allMet) {
    levelWon = true;
    engine::log("任务完成 ");
  }
}

// Takes b as the middle of the chain, so a and c need not be near each other. Fewer than three
// linkable pieces give false.
bool PlayScene::cherk_isCandy_line() {
  for (MyCandy* a : boardCandies) {
    if (!isLinkable(a)) continue;
    for (MyCandy* b : boardCandies) {
      if (b == a || !isLinkable(b) || !isSameColor_isNear(a, b)) continue;
      for (MyCandy* c : boardCandies) {
        if (c == a || c == b || !isLinkable(c)) continue;
        if (isSameColor_isNear(b, c)) return true;
      }
    }
  }
  engine::log("没有可连接的糖果,需要掉落一次");
  return false;
}
