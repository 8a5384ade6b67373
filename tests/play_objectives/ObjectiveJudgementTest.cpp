// The per-frame judgement of a chapter level: won when every counted
// objective is met; lost on time, on moves (after the wait that follows the
// last move), on an overflowing closed board or on a risen elevator.

#include "ObjectivesFixture.h"
#include "level/TaskTitleLabel.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// The targets must be in place before createTask, which makes the cards and labels from them.
// Progress is set afterwards by the callers, in taskTitleAt. The same scene is returned so that
// the call can wrap newScene.
PlayScene* withTargets(PlayScene* scene, std::initializer_list<std::pair<int, int>> targets) {
  for (const auto& [kind, target] : targets) scene->taskTitle[kind] = target;
  scene->createTask();
  return scene;
}

}  // namespace

// Kinds 0 and 1 are limits and do not count as objectives, so a level with a time limit alone, or
// with nothing, is won on the first call. failReason is -1 for no loss, 0 for moves and 1 for
// time; if both run out it is 0. Winning and losing do not exclude each other: an objective met in
// the frame the time runs out sets both flags.
TEST_F(ObjectivesTest, JudgementByKind) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<int, int>> targets;
    std::initializer_list<std::pair<int, int>> progress;
    float taskTime;
    int moves;
    float moveWait;
    bool won, lost;
    int failReason;
  };
  const Case cases[] = {
      {"candies met", {{2, 10}}, {{2, 10}}, 0.f, 0, 0.f, true, false, -1},
      {"candies short", {{2, 10}}, {{2, 9}}, 0.f, 0, 0.f, false, false, -1},
      {"score beyond target", {{3, 500}}, {{3, 900}}, 0.f, 0, 0.f, true, false, -1},
      {"one of two met", {{2, 10}, {10, 3}}, {{2, 12}, {10, 2}}, 0.f, 0, 0.f, false, false, -1},
      {"out of time", {{0, 60}, {3, 500}}, {}, 60.f, 0, 0.f, false, true, 1},
      {"time left", {{0, 60}, {3, 500}}, {}, 59.9f, 0, 0.f, false, false, -1},
      {"out of moves", {{1, 20}, {3, 500}}, {}, 0.f, 20, 0.f, false, true, 0},
      {"moves out but waiting", {{1, 20}, {3, 500}}, {}, 0.f, 20, 3.f, false, false, -1},
      {"time and moves: moves win",
       {{0, 60}, {1, 20}, {3, 500}},
       {},
       61.f,
       21,
       0.f,
       false,
       true,
       0},
      {"met as the time runs out", {{0, 60}, {3, 500}}, {{3, 500}}, 60.f, 0, 0.f, true, true, 1},
      {"only a time limit", {{0, 60}}, {}, 1.f, 0, 0.f, true, false, -1},
      {"no objective at all", {}, {}, 0.f, 0, 0.f, true, false, -1},
  };
  for (const Case& c : cases) {
    PlayScene* scene = withTargets(newScene(), c.targets);
    for (const auto& [kind, value] : c.progress) scene->taskTitleAt[kind] = value;
    scene->taskTime = c.taskTime;
    scene->taskStepNumber = c.moves;
    // While this wait is above 0, used-up moves do not yet lose the level.
    scene->moveLimitWait = c.moveWait;
    scene->handleTaskIsOver(kFrame);
    EXPECT_EQ(scene->levelWon, c.won) << c.name;
    EXPECT_EQ(scene->levelLost, c.lost) << c.name;
    EXPECT_EQ(scene->failReason, c.failReason) << c.name;
  }
}

// An overshoot is written back to the limit, 61.5 s to 60 and 23 moves to 20, so that code reading
// these fields after the loss sees nothing beyond the limit.
TEST_F(ObjectivesTest, LimitsAreHeldAtTheirEndWhenTheyRunOut) {
  PlayScene* scene = withTargets(newScene(), {{0, 60}, {1, 20}, {3, 500}});
  scene->taskTime = 61.5f;
  scene->taskStepNumber = 23;
  scene->handleTaskIsOver(kFrame);
  EXPECT_FLOAT_EQ(scene->taskTime, 60.f);
  EXPECT_EQ(scene->taskStepNumber, 20);
}

TEST_F(ObjectivesTest, ObjectiveMetInsideTheWaitAfterTheLastMoveWins) {
  PlayScene* scene = withTargets(newScene(), {{1, 20}, {2, 30}});
  scene->taskStepNumber = 20;
  scene->moveLimitWait = 3.f;
  scene->taskTitleAt[2] = 25;
  // 2 of the 3 s pass, so the wait is still running when the last candies are counted.
  for (int frame = 0; frame < 120; ++frame) scene->handleTaskIsOver(kFrame);  // 2 s
  EXPECT_FALSE(scene->levelLost || scene->levelWon);
  scene->taskTitleAt[2] = 30;  // candies still bursting
  scene->handleTaskIsOver(kFrame);
  EXPECT_TRUE(scene->levelWon);
  EXPECT_FALSE(scene->levelLost);

  PlayScene* late = withTargets(newScene(), {{1, 20}, {2, 30}});
  late->taskStepNumber = 20;
  late->moveLimitWait = 3.f;
  int frames = 0;
  while (!late->levelLost && frames < 400) {
    late->handleTaskIsOver(kFrame);
    ++frames;
  }
  // 180 frames use up the 3 s and the next one finds the wait over. Rounding of 1/60 can shift
  // this by a frame.
  EXPECT_NEAR(frames, 181, 1);
  EXPECT_EQ(late->failReason, 0);
}

// An objective is announced the first time it is found met, and that fact is remembered. Five
// frames with kind 2 met give one sound, and its count falling back to 0 later does not undo it:
// kind 10 then completes the level.
TEST_F(ObjectivesTest, ObjectiveSoundPlaysOnceAndAMetObjectiveStaysMet) {
  PlayScene* scene = withTargets(newScene(), {{2, 10}, {10, 2}});
  engine::SimpleAudioEngine::clearRecordedCalls();
  scene->taskTitleAt[2] = 10;
  for (int frame = 0; frame < 5; ++frame) scene->handleTaskIsOver(kFrame);
  EXPECT_EQ(timesPlayed("sound/onetask.mp3"), 1);
  scene->taskTitleAt[10] = 2;
  scene->taskTitleAt[2] = 0;  // announced: it no longer matters
  scene->handleTaskIsOver(kFrame);
  EXPECT_EQ(timesPlayed("sound/onetask.mp3"), 2);
  EXPECT_TRUE(scene->levelWon);
}

// The board is lost when candies plus obstacle load reach 85. Two barriers weigh 6, so 79 candies
// lose and 78 do not. Ten barriers would weigh 30 but are capped at 20, which puts the edge at 65
// candies. Level 19 uses a load of 5 whatever the obstacles, so there 80 candies lose and 79 do
// not.
TEST_F(ObjectivesTest, ClosedBoardOverflowsAtEightyFiveWithTheObstacleLoad) {
  struct Case {
    const char* name;
    int level;
    bool closed;
    int candies;
    int barriers;   // type 12, 3 each
    int elevators;  // type 11, 6 each
    bool lost;
  };
  const Case cases[] = {
      {"84 candies", 0, true, 84, 0, 0, false},
      {"85 candies", 0, true, 85, 0, 0, true},
      {"open floor", 0, false, 90, 0, 0, false},
      {"79 candies and two barriers", 0, true, 79, 2, 0, true},
      {"78 candies and two barriers", 0, true, 78, 2, 0, false},
      {"load capped at 20", 0, true, 64, 10, 0, false},
      {"load capped at 20, one more", 0, true, 65, 10, 0, true},
      {"elevator counts 6", 0, true, 79, 0, 1, true},
      {"level 19 counts 5", 19, true, 80, 10, 0, true},
      {"level 19, one fewer", 19, true, 79, 10, 0, false},
  };
  for (const Case& c : cases) {
    // A target of 500 that stays unmet keeps the level from being won, and it sets no limit that
    // would turn the overflow rule off.
    PlayScene* scene = withTargets(newScene(c.level), {{2, 500}});
    scene->closedBottom = c.closed;
    for (int i = 0; i < c.candies; ++i) addPiece(scene, i % 5, {320.f, 480.f});
    for (int i = 0; i < c.barriers; ++i) addPiece(scene, 12, {320.f, 200.f});
    for (int i = 0; i < c.elevators; ++i) addPiece(scene, 11, {320.f, 100.f});
    scene->handleTaskIsOver(kFrame);
    EXPECT_EQ(scene->levelLost, c.lost) << c.name;
    if (c.lost) {
      EXPECT_EQ(scene->failReason, 2) << c.name;
    }
  }
}

// 90 candies are past the edge, but a time limit disables the rule. In the second scene one linked
// candy of 85 is left out, which makes 84.
TEST_F(ObjectivesTest, OverflowOnlyWithoutLimitsAndOnlyIdleCandiesCount) {
  PlayScene* timed = withTargets(newScene(), {{0, 60}, {2, 500}});
  timed->closedBottom = true;
  for (int i = 0; i < 90; ++i) addPiece(timed, 0, {320.f, 480.f});
  timed->handleTaskIsOver(kFrame);
  EXPECT_FALSE(timed->levelLost);

  PlayScene* busy = withTargets(newScene(), {{2, 500}});
  busy->closedBottom = true;
  for (int i = 0; i < 85; ++i) addPiece(busy, 0, {320.f, 480.f});
  busy->boardCandies[0]->setState(1);  // linked
  busy->handleTaskIsOver(kFrame);
  EXPECT_FALSE(busy->levelLost);
}

TEST_F(ObjectivesTest, RisenElevatorLosesUntilItsRiderIsFreed) {
  PlayScene* scene = withTargets(newScene(), {{2, 500}});
  // The elevator counts as risen from y 840 on, so 839 is just short of it.
  scene->elevatorCandy = addPiece(scene, 11, {320.f, 839.f});
  scene->elevatorRider = addPiece(scene, 0, {320.f, 880.f}, 5);
  scene->handleTaskIsOver(kFrame);
  EXPECT_FALSE(scene->levelLost);
  scene->elevatorCandy->setPositionY(840.f);
  // Height alone is not enough: without a rider the risen elevator does no harm.
  scene->elevatorRider = nullptr;  // freed
  scene->handleTaskIsOver(kFrame);
  EXPECT_FALSE(scene->levelLost);
  // The rider was the last piece added, so it is at the back of boardCandies. With it in place
  // again the same height loses, under the same reason as an overflow, 2.
  scene->elevatorRider = scene->boardCandies.back();
  scene->handleTaskIsOver(kFrame);
  EXPECT_TRUE(scene->levelLost);
  EXPECT_EQ(scene->failReason, 2);
}

TEST_F(ObjectivesTest, LossPausesTheDangerWarning) {
  PlayScene* scene = withTargets(newScene(), {{1, 20}, {3, 500}});
  scene->taskStepNumber = 20;
  // Starts the warning first, since 20 of 20 moves is past the danger mark; without this call
  // there would be no sound id to pause.
  scene->willOverRun(0.f);
  const unsigned soundId = static_cast<unsigned>(scene->warningSoundId);
  scene->handleTaskIsOver(kFrame);
  EXPECT_TRUE(scene->levelLost);
  // The loss pauses the sound under the id noted before the judgement.
  EXPECT_TRUE(wasCalled("pauseEffect", soundId));
}
