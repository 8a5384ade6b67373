// Whole flows a player walks between the hub and a level, played through the
// buttons of the dump's hitAreas: a won level and its "next" across a chapter
// boundary, losses with and without the diamonds for a continue, retries with
// and without a life, the way back to the map, the endless modes to their end.
// Each flow is checked against the saved file it leaves behind.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/GameSession.h"
#include "e2e/RunCandy.h"
#include "play/PlayScene.h"
#include "play/PlaySceneRunner.h"
#include "state/MyGameData.h"
#include "tutorial/TutorialSave.h"

using namespace e2e;

namespace {

// A code is unique only within its table: 777 is a level icon in "levelGrid" and the pause button
// in "hud", and 0 occurs in several. Taps on these codes therefore name the table too.
constexpr int kGridLevel = 777;
constexpr int kLevelStartGo = 888;
constexpr int kObjectiveCards = 0;
constexpr int kBoard = 100;
constexpr int kCountUp = 20000;
constexpr int kResultNext = 0;
constexpr int kPauseButton = 777;
constexpr int kPauseMap = 0;
constexpr int kPauseRestart = 2;
constexpr int kLoseMap = 0;
constexpr int kLoseRetry = 1;
constexpr int kContinueBuy = 0;
constexpr int kContinueSkip = 1;
constexpr int kLevelUpNext = -100;

// Builds the 36 slots of myOtherData. The tests rely on slot 0 for coins, 1 for diamonds and 6 for
// lives, so the order of the values in `head` matters. Slots 17 to 33 stay 0, among them 19 and
// 20, where the endless modes leave their results.
std::vector<float> otherData(float lives, float diamonds) {
  std::vector<float> other(36, 0.f);
  const std::vector<float> head = {5000, diamonds, 20000, 0, 1,  20000, lives, 1200, 0,
                                   0,    0,        0,     1, -1, -1,    -1,    -1};
  std::copy(head.begin(), head.end(), other.begin());
  other[34] = other[35] = 1;  // both endless modes open
  return other;
}

/// Levels 0 .. `lastOpen` open (the ones before it with one star).
std::vector<float> locksUpTo(int lastOpen) {
  // -1 is a closed level, 0 an open one without stars, and 1 to 3 its stars. locksUpTo(3) gives 1,
  // 1, 1, 0 and then -1 to the end. `lastOpen` must stay below 160, the size of the table.
  std::vector<float> locks(160, -1.f);
  for (int i = 0; i < lastOpen; ++i) locks[i] = 1.f;
  locks[lastOpen] = 0.f;
  return locks;
}

// Builds the save a flow starts from. The guide entries are marked as done so that no lesson or
// hint takes the taps meant for the buttons; the bomb course has a done value of its own.
std::string save(float lives, float diamonds, int lastOpen) {
  std::vector<float> guide(tutorial::kGuideEntries, tutorial::kStepDone);
  guide[tutorial::kBombCourse] = tutorial::kBombCourseDone;
  guide[21] = 6;  // the chapter gate's hint seen
  guide[22] = 6;
  return GameSession::savedGame({{"myOtherData", otherData(lives, diamonds)},
                                 {"myLevelLockData", locksUpTo(lastOpen)},
                                 {"myGuideData", guide}});
}

// The dump holds these numbers as strings, so they are parsed before they are compared.
float slot(const Json::Value& dump, int i) { return std::stof(dump["myOtherData"][i].asString()); }
int lock(const Json::Value& dump, int level) {
  return std::stoi(dump["myLevelLockData"][level].asString());
}

bool showing(const Json::Value& dump, const char* scene) {
  return dump["scene"].asString() == scene;
}

// Keeps one game session running inside the test process. A flow moves it with taps and frames,
// but it can also reach the running PlayScene and the MyGameData statics directly. That is how
// winNow and loseNow end a level without playing it out.
class LevelFlows : public ::testing::Test {
 protected:
  void start(const std::string& where, const std::string& saved) {
    SessionOptions options;
    options.start = where;
    options.savedGame = saved;
    session_ = std::make_unique<GameSession>(options);
    ASSERT_TRUE(session_->ok());
    tutorial::finishAllCourses();
  }

  GameSession& s() { return *session_; }

  /// The same taps through build/bin/candy, from the same save, end in the
  /// same scene with the same saved file.
  void expectRunnerReplays(const std::string& name) {
    // Replays only the recorded taps, from the save the session began with and for the same number
    // of frames. What winNow or loseNow write into the scene is not a tap, so a flow that uses
    // them cannot be checked this way.
    const std::string dir = freshFolder(name);
    std::filesystem::create_directories(dir + "w");
    writeFile(dir + "w/candygamedata.plist", s().options().savedGame);
    writeFile(dir + "input.txt", s().inputScript());
    const RunResult run =
        runCandyWith(fastRunnerEnvironment(),
                     s().runnerFlags() + " --frames " + std::to_string(s().frame()) +
                         " --writable " + quote(dir + "w/") + " --input " +
                         quote(dir + "input.txt") + " --dump " + quote(dir + "dump.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    const Json::Value replay = readJson(dir + "dump.json");
    const Json::Value here = s().dump();
    EXPECT_EQ(replay["scene"], here["scene"]);
    for (const char* key : {"myLevelLockData", "myLevelScoreData", "myPoolNumberData"})
      EXPECT_EQ(replay[key], here[key]) << key;
    EXPECT_EQ(replay["myOtherData"][6], here["myOtherData"][6]);
    EXPECT_EQ(replay["myOtherData"][1], here["myOtherData"][1]);
  }

  /// From the grid of the hub into its `nth` level through the start dialog.
  void enterFromGrid(int nth) {
    // `nth` counts icons on the chapter's page, not levels overall: level 39 is icon 19 of chapter
    // 1. A failed ASSERT in this helper returns only from the helper, so callers check
    // HasFatalFailure() before going on.
    ASSERT_TRUE(s().waitAndTap(kGridLevel, "levelGrid", 300, nth)) << s().rowsSeen();
    ASSERT_TRUE(s().waitAndTap(kLevelStartGo, "levelStart", 300)) << s().rowsSeen();
    toBoard();
  }

  void toBoard() {
    // Either the objective cards or the board may come first, so this waits for whichever appears.
    // Cards are tapped away, and the second wait then holds until the board itself can be touched.
    ASSERT_TRUE(s().stepUntil(
        [](const Json::Value& d) {
          return GameSession::findRow(d, kObjectiveCards, "cards") ||
                 GameSession::findRow(d, kBoard, "board");
        },
        400))
        << s().rowsSeen();
    if (GameSession::findRow(s().dump(), kObjectiveCards, "cards"))
      s().tapCode(kObjectiveCards, "cards");
    ASSERT_TRUE(s().stepUntil(
        [](const Json::Value& d) { return GameSession::findRow(d, kBoard, "board").has_value(); },
        400))
        << s().rowsSeen();
    s().step(20);
  }

  /// The level judged won with a three-star score, as the judge would.
  void winNow() {
    // The scene is looked up on each call instead of being kept, since a flow can leave one scene
    // and enter another. Score and flag are both set before the session steps again, so the next
    // frame finds them together.
    PlayScene* scene = RunningPlayScene();
    ASSERT_NE(scene, nullptr);
    scene->taskTitleAt[3] = 10'000'000;
    scene->levelWon = true;
  }

  /// The result screen counted up and left by "next", to the hub.
  void resultToHub() {
    ASSERT_TRUE(s().stepUntil(
        [](const Json::Value& d) { return d["play"]["secMenuKind"].asInt() == 1; }, 400));
    // The level-up view (a row of its own) pages away first; a tap on the
    // count-up finishes it.
    ASSERT_TRUE(s().stepUntil(
        [&](const Json::Value& d) {
          // The tap and the test for the end share one pass. Nothing is tapped until the scene is
          // idle, and then at most one view gets a tap. `d` was taken before that tap, so its
          // effect is judged on a later pass. The wait ends only when "next" is there, the
          // count-up is gone and no level-up reward is pending.
          if (!GameSession::idle(d, "play")) return false;
          if (GameSession::findRow(d, kLevelUpNext, "levelup")) {
            s().tapCode(kLevelUpNext, "levelup");
          } else if (GameSession::findRow(d, kCountUp, "result")) {
            s().tapCode(kCountUp, "result");
          }
          return GameSession::findRow(d, kResultNext, "result") &&
                 !GameSession::findRow(d, kCountUp, "result") &&
                 d["play"]["levelUpRewardId"].asInt() == -1;
        },
        800))
        << s().rowsSeen();
    ASSERT_TRUE(s().tapCode(kResultNext, "result"));
    ASSERT_TRUE(s().stepUntil([](const Json::Value& d) { return showing(d, "ChooiseScene"); }, 200))
        << s().rowsSeen();
    s().step(20);
  }

  /// A chapter level lost by running out of moves or time, as the judge would.
  void loseNow(int reason) {
    // The reason decides what follows: in these flows 0 and 2 bring up the offer to continue,
    // while -1 goes straight to the lose screen.
    PlayScene* scene = RunningPlayScene();
    ASSERT_NE(scene, nullptr);
    scene->failReason = reason;
    scene->levelLost = true;
  }

  std::unique_ptr<GameSession> session_;
};

}  // namespace

class NextAfterAWin : public LevelFlows, public ::testing::WithParamInterface<int> {};

TEST_P(NextAfterAWin, LandsOnThatChaptersGridWithTheNextLevelOpen) {
  // The level number splits into a chapter of 20 and a place in it: 39 is chapter 1, icon 19, and
  // 159 is chapter 7, icon 19. The hub must come back on the chapter just played, even when the
  // level that opened belongs to the next one.
  const int level = GetParam();
  const int chapter = level / 20;
  start("hub:" + std::to_string(chapter), save(7, 20, level));
  enterFromGrid(level % 20);
  if (HasFatalFailure()) return;
  EXPECT_EQ(slot(s().dump(), 6), 6.f) << "the start takes one life";
  winNow();
  resultToHub();
  if (HasFatalFailure()) return;
  const Json::Value hub = s().dump();
  EXPECT_EQ(hub["hub"]["SceneLevelId"].asInt(), 1);
  EXPECT_EQ(hub["hub"]["sceneId"].asInt(), chapter);
  EXPECT_EQ(lock(hub, level), 3);
  // 159 is the last of the 160 entries, so no level after it can open.
  if (level < 159) {
    EXPECT_EQ(lock(hub, level + 1), 0);
  }
  EXPECT_EQ(slot(hub, 6), 7.f) << "the first three stars give the life back";
  const int best = MyGameData::MyDate_levelScore[level];
  EXPECT_GE(best, 10'000'000) << "the count-up's record";
  // 1000 coins at most by the score and 1 % of S / 100 for a level-1 player.
  const float coins = 6000.f + static_cast<float>(best / 10'000);
  // With a best score of 10,000,000 the expected sum is 5000 from the save, 1000 for the score and
  // 1000 from the division, so 7000. The division drops the fraction, hence the tolerance of one
  // coin.
  EXPECT_NEAR(slot(hub, 0), coins, 1.f);
  // Reloads the statics from disk, so the checks below test the file and not what was left in
  // memory. `best` and `hub` were taken earlier and still hold the values from before the reload.
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(MyGameData::MyDate_levelScore[level], best) << "the record reached the file";
  EXPECT_EQ(MyGameData::MyDate_otherData[0], slot(hub, 0));
  EXPECT_EQ(MyGameData::MyDate_levelLock[level], 3) << "saved";
}

// 18 has its next level in the same chapter, 19 and 39 end a chapter with another one after it,
// and 159 ends the last.
INSTANTIATE_TEST_SUITE_P(ChapterEnds, NextAfterAWin, ::testing::Values(18, 19, 39, 159));

TEST_F(LevelFlows, TwoContinuesBoughtThenALossForGoodAndARetryWithTheLastLife) {
  // The numbers are chosen to run out: 80 diamonds pay for 25 and 50 and leave 5, too few for 75.
  // The two lives cover the start and one retry.
  start("hub:0", save(2, 80, 0));
  enterFromGrid(0);
  if (HasFatalFailure()) return;
  EXPECT_EQ(slot(s().dump(), 6), 1.f);
  for (const int price : {25, 50}) {
    SCOPED_TRACE(price);
    const float before = RunningPlayScene() ? MyGameData::MyDate_otherData[1] : 0.f;
    loseNow(0);
    ASSERT_TRUE(s().waitAndTap(kContinueBuy, "continue", 200)) << s().rowsSeen();
    s().step(10);
    EXPECT_EQ(MyGameData::MyDate_otherData[1], before - static_cast<float>(price));
    const Json::Value d = s().dump();
    EXPECT_FALSE(d["play"]["levelLost"].asBool());
    EXPECT_EQ(d["play"]["secMenuKind"].asInt(), -1);
    EXPECT_EQ(d["play"]["continuesBought"].asInt(), price / 25);
  }
  // 5 diamonds left: the third continue (75) only buzzes; skip it.
  loseNow(0);
  ASSERT_TRUE(s().waitAndTap(kContinueBuy, "continue", 200)) << s().rowsSeen();
  s().step(4);
  // Kind 3 is the offer to continue: it is still open after the tap, and no diamonds were taken.
  EXPECT_EQ(s().dump()["play"]["secMenuKind"].asInt(), 3);
  EXPECT_EQ(MyGameData::MyDate_otherData[1], 5.f);
  ASSERT_TRUE(s().waitAndTap(kContinueSkip, "continue", 200)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kLoseRetry, "lose", 300)) << s().rowsSeen();
  // The count of bought continues falling back to 0 shows that the retry has begun a fresh run, so
  // toBoard does not look at the lost one.
  ASSERT_TRUE(s().stepUntil(
      [](const Json::Value& d) { return d["play"]["continuesBought"].asInt() == 0; }, 200));
  toBoard();
  if (HasFatalFailure()) return;
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(MyGameData::MyDate_otherData[6], 0.f) << "the retry took the last life, saved";
  EXPECT_EQ(MyGameData::MyDate_otherData[1], 5.f) << "the continues' diamonds went with it";

  // No life left: the retry opens the lives panel; closing it gives the lose screen back.
  loseNow(-1);
  ASSERT_TRUE(s().waitAndTap(kLoseRetry, "lose", 300)) << s().rowsSeen();
  ASSERT_TRUE(
      s().stepUntil([](const Json::Value& d) { return d["play"]["fourId"].asInt() == 0; }, 100));
  // Code 0 in the "lives" table closes the panel without getting a life, so the lose screen is
  // back for the next tap.
  ASSERT_TRUE(s().waitAndTap(0, "lives", 200)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kLoseMap, "lose", 300)) << s().rowsSeen();
  ASSERT_TRUE(s().stepUntil([](const Json::Value& d) { return showing(d, "ChooiseScene"); }, 200));
  s().step(10);
  const Json::Value hub = s().dump();
  EXPECT_EQ(hub["hub"]["SceneLevelId"].asInt(), 1);
  EXPECT_EQ(slot(hub, 6), 0.f);
}

TEST_F(LevelFlows, TheWayToTheMapMidLevelTakesNoLifeAndRestartTakesOne) {
  // Seven lives become 6 at the start and 5 at the restart, and leaving for the map must keep them
  // at 5. Level 2 comes with one star, which an abandoned run must not change.
  start("hub:0", save(7, 20, 3));
  enterFromGrid(2);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(s().waitAndTap(kPauseButton, "hud", 100)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kPauseRestart, "pause", 100)) << s().rowsSeen();
  // The run being left has a board too, so the restart gets 30 frames to take effect before
  // toBoard looks for one.
  s().step(30);
  toBoard();
  if (HasFatalFailure()) return;
  EXPECT_EQ(slot(s().dump(), 6), 5.f);
  EXPECT_EQ(s().dump()["play"]["levelId"].asInt(), 2);
  ASSERT_TRUE(s().waitAndTap(kPauseButton, "hud", 100)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kPauseMap, "pause", 100)) << s().rowsSeen();
  ASSERT_TRUE(s().stepUntil([](const Json::Value& d) { return showing(d, "ChooiseScene"); }, 200));
  s().step(10);
  const Json::Value hub = s().dump();
  EXPECT_EQ(hub["hub"]["SceneLevelId"].asInt(), 1);
  EXPECT_EQ(hub["hub"]["sceneId"].asInt(), 0);
  EXPECT_EQ(slot(hub, 6), 5.f);
  EXPECT_EQ(lock(hub, 2), 1);
  expectRunnerReplays("flows-map-mid-level");
}

// The parameter is 0 or 1, while the game's own gameMode is one higher. Mode 0 is entered by
// button 1001 and leaves its result in slot 19, mode 1 by button 1002 with slot 20.
class EndlessToItsEnd : public LevelFlows, public ::testing::WithParamInterface<int> {};

TEST_P(EndlessToItsEnd, ADeclinedContinueEndsTheRunAsAWinAndTheMapComesBack) {
  const int mode = GetParam();
  start("hub", save(7, 0, 5));
  ASSERT_TRUE(s().waitAndTap(mode == 0 ? 1001 : 1002, "", 300)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kLevelStartGo, "levelStart", 300)) << s().rowsSeen();
  ASSERT_TRUE(s().stepUntil([](const Json::Value& d) { return showing(d, "PlayScene"); }, 300));
  s().step(200);
  EXPECT_EQ(s().dump()["play"]["gameMode"].asInt(), mode + 1);
  EXPECT_EQ(slot(s().dump(), 6), 6.f);
  PlayScene* scene = RunningPlayScene();
  ASSERT_NE(scene, nullptr);
  // Both counters are set whatever the mode, but each mode records only its own: 12 steps for mode
  // 0, and for mode 1 the 33.5 of time, saved as 33.
  scene->taskStepNumber = 12;
  scene->taskTime = 33.5f;
  loseNow(2);
  ASSERT_TRUE(s().waitAndTap(kContinueSkip, "continue", 200)) << s().rowsSeen();
  // This helper waits for the result screen of a win, so it also proves that declining the offer
  // did not lead to the lose screen.
  resultToHub();
  if (HasFatalFailure()) return;
  const Json::Value hub = s().dump();
  EXPECT_EQ(hub["hub"]["SceneLevelId"].asInt(), 0);
  EXPECT_EQ(hub["hub"]["GameChooiseMode"].asInt(), -1);
  MyGameData::readMyGameDataFile();
  const int best = mode == 0 ? 19 : 20;
  EXPECT_EQ(MyGameData::MyDate_otherData[best], mode == 0 ? 12.f : 33.f);
  // One life went at the start and none comes back, unlike a chapter level won with its first
  // three stars.
  EXPECT_EQ(MyGameData::MyDate_otherData[6], 6.f);
}

INSTANTIATE_TEST_SUITE_P(Modes, EndlessToItsEnd, ::testing::Values(0, 1));

TEST_F(LevelFlows, TheLastLifeSpentARestartOpensTheLivesPanelAndTheHubOffersTheLivesView) {
  // The single life is spent on entering, so the restart has none to take. The lives panel opens
  // instead, and closing it returns to the pause menu, from which the map can still be reached.
  start("hub:0", save(1, 0, 3));
  enterFromGrid(1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(slot(s().dump(), 6), 0.f);
  ASSERT_TRUE(s().waitAndTap(kPauseButton, "hud", 100)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kPauseRestart, "pause", 100)) << s().rowsSeen();
  ASSERT_TRUE(
      s().stepUntil([](const Json::Value& d) { return d["play"]["fourId"].asInt() == 0; }, 100));
  ASSERT_TRUE(s().waitAndTap(0, "lives", 200)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kPauseMap, "pause", 200)) << s().rowsSeen();
  ASSERT_TRUE(s().stepUntil([](const Json::Value& d) { return showing(d, "ChooiseScene"); }, 200));
  s().step(20);
  EXPECT_EQ(s().dump()["hub"]["SceneLevelId"].asInt(), 1);
  ASSERT_TRUE(s().waitAndTap(kGridLevel, "levelGrid", 300, 1)) << s().rowsSeen();
  s().step(10);
  EXPECT_EQ(s().dump()["hub"]["secViewId"].asInt(), 0) << "the lives view instead of the start";
  expectRunnerReplays("flows-last-life");
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(MyGameData::MyDate_otherData[6], 0.f);
}

TEST_F(LevelFlows, ARestartedEndlessRunStaysInItsModeAndABoughtContinueClearsTheBoard) {
  // Of the 7 lives, the start and the restart take one each, leaving 5. Of the 100 diamonds, the
  // first continue takes 25, leaving 75.
  start("hub", save(7, 100, 5));
  ASSERT_TRUE(s().waitAndTap(1001, "", 300)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kLevelStartGo, "levelStart", 300)) << s().rowsSeen();
  ASSERT_TRUE(s().stepUntil([](const Json::Value& d) { return showing(d, "PlayScene"); }, 300));
  s().step(200);
  ASSERT_TRUE(s().waitAndTap(kPauseButton, "hud", 100)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kPauseRestart, "pause", 100)) << s().rowsSeen();
  s().step(60);
  EXPECT_EQ(s().dump()["play"]["gameMode"].asInt(), 1);
  EXPECT_EQ(slot(s().dump(), 6), 5.f);
  s().step(200);
  // Read before the loss, so that the gain checked below includes what the bought continue scores
  // by clearing pieces.
  const int scoreBefore = s().dump()["play"]["scoreTotal"].asInt();
  loseNow(2);
  ASSERT_TRUE(s().waitAndTap(kContinueBuy, "continue", 200)) << s().rowsSeen();
  s().step(60);
  const Json::Value d = s().dump();
  EXPECT_EQ(MyGameData::MyDate_otherData[1], 75.f);
  EXPECT_FALSE(d["play"]["levelLost"].asBool());
  EXPECT_EQ(d["play"]["secItemAction"].asInt(), -1);
  EXPECT_GE(d["play"]["scoreTotal"].asInt(), scoreBefore + 100) << "the burst pieces score";
  ASSERT_TRUE(s().waitAndTap(kPauseButton, "hud", 100)) << s().rowsSeen();
  ASSERT_TRUE(s().waitAndTap(kPauseMap, "pause", 100)) << s().rowsSeen();
  ASSERT_TRUE(s().stepUntil([](const Json::Value& d) { return showing(d, "ChooiseScene"); }, 200));
  s().step(20);
  // An endless run returns to the map, SceneLevelId 0, where a chapter level returns to its grid,
  // 1. The tap on a chapter picture then shows that the hub still opens a grid after the endless
  // mode.
  EXPECT_EQ(s().dump()["hub"]["SceneLevelId"].asInt(), 0);
  ASSERT_TRUE(s().waitAndTap(5000, "", 300)) << s().rowsSeen();
  ASSERT_TRUE(s().stepUntil(
      [](const Json::Value& d) { return d["hub"]["SceneLevelId"].asInt() == 1; }, 300))
      << s().rowsSeen();
}
