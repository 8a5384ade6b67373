/*
 * Follows a saved game through MyGameData: first start, writing, reading back, the refill of lives
 * for time away, the running life timer and the score reports that go out with a write. The tests
 * set the static arrays directly, call the write or read, and then look at the arrays, the parsed
 * file, the captured log or the recorded Java and KTPlay calls. Arrays, clock and save counter are
 * shared state, so SetUp clears them and a test sets the clock before the call that depends on it.
 * Slot 6 holds the lives, slot 7 the seconds to the next one, and slots 46 to 51 the time of the
 * save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Value.h"
#include "platform/KTPlay.h"
#include "state/MyGameData.h"

using platform::JavaBridge;

namespace {

// Parses the file anew on each call, so a test sees what is on disk and not what MyGameData holds
// in memory.
engine::ValueMap savedFile() {
  return engine::FileUtils::getInstance()->getValueMapFromFile(MyGameData::saveFilePath());
}

// Returns a reference into the given map, so that map has to outlive its use. A missing key gives
// the static empty vector, which lets a test fail on the size instead of crashing.
const engine::ValueVector& savedArray(const engine::ValueMap& file, const char* key) {
  static const engine::ValueVector none;
  const auto it = file.find(key);
  return it == file.end() ? none : it->second.asValueVector();
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Platform leaderboard reports of the Java side, as (board, score).
std::vector<std::pair<int, int>> platformReports() {
  std::vector<std::pair<int, int>> reports;
  for (const auto& call : JavaBridge::calls()) {
    if (call.method != "reportScore") continue;
    // at() throws if a report carries fewer than two arguments, so a changed call fails the test
    // instead of reading past the end.
    reports.emplace_back(std::get<int>(call.args.at(0)), std::get<int>(call.args.at(1)));
  }
  return reports;
}

// Collects the level number of each statistics event in call order. The tests expect the id of the
// first locked level: 1 on a first start, 48 when ids 0 to 47 are open, and 159 when none is
// locked.
std::vector<int> statisticsEvents() {
  std::vector<int> levels;
  for (const auto& call : JavaBridge::calls()) {
    if (call.method == "saveLvlTalkingData") levels.push_back(std::get<int>(call.args.at(0)));
  }
  return levels;
}

// Wipes what an earlier test or write left in these static arrays, so that old values can't pass
// for values read from the file.
void zeroArrays() {
  std::fill(std::begin(MyGameData::MyDate_otherData), std::end(MyGameData::MyDate_otherData), 0.f);
  std::fill(std::begin(MyGameData::MyDate_levelLock), std::end(MyGameData::MyDate_levelLock), 0);
  std::fill(std::begin(MyGameData::MyDate_poolLock), std::end(MyGameData::MyDate_poolLock), 0);
  std::fill(std::begin(MyGameData::MyDate_levelScore), std::end(MyGameData::MyDate_levelScore), 0);
}

}  // namespace

class SavedGame : public GameStateFixture {
 protected:
  void SetUp() override {
    GameStateFixture::SetUp();
    platform::KTPlayScript::reset();
    // KTPlay is served on every third write, counted across tests, so the count has to start anew
    // for the first write of a test to report.
    MyGameData::resetSaveCounter();
    zeroArrays();
  }

  void TearDown() override {
    platform::KTPlayScript::reset();
    GameStateFixture::TearDown();
  }

  float& slot(int i) { return MyGameData::MyDate_otherData[i]; }
};

TEST_F(SavedGame, FirstStartCreatesTheFileWithFirstStartValues) {
  // Capture starts before the read, because the refill would write its log line during it.
  engine::Log::startCapture();
  MyGameData::readMyGameDataFile();
  const bool refillLogged = engine::Log::capturedContains("生命值增加");
  engine::Log::stopCapture();
  EXPECT_FALSE(refillLogged);

  // A lock value of -1 means locked, and 0 or more is an open level with that many stars. Only
  // level 0 starts open.
  EXPECT_EQ(MyGameData::MyDate_levelLock[0], 0);
  for (int id = 1; id < MyGameData::kLevelCount; ++id)
    ASSERT_EQ(MyGameData::MyDate_levelLock[id], -1);
  EXPECT_EQ(slot(0), 5000);
  EXPECT_EQ(slot(1), 20);
  EXPECT_EQ(slot(6), 7);
  EXPECT_EQ(slot(7), 1200);
  EXPECT_EQ(slot(12), 1);
  for (int s = 13; s <= 16; ++s) EXPECT_EQ(slot(s), -1) << s;
  for (int t = 0; t < MyGameData::kToolCount; ++t) {
    EXPECT_EQ(MyGameData::MyDate_poolLock[t], 1);
    EXPECT_EQ(MyGameData::MyDate_poolNumber[t], 0);
  }
  // The score array has 162 entries, two more than there are levels, and these last two also start
  // at -1.
  EXPECT_EQ(MyGameData::MyDate_levelScore[160], -1);
  EXPECT_EQ(MyGameData::MyDate_levelScore[161], -1);

  const engine::ValueMap file = savedFile();
  // Expected length of each array in the file; together 54 + 162 + 160 + 160 + 6 + 6 + 31 = 579
  // entries.
  const std::pair<const char*, std::size_t> keys[] = {
      {"myOtherData", 54},      {"myLevelScoreData", 162},
      {"myLevelLockData", 160}, {"myLevelLock_threeStarData", 160},
      {"myPoolNumberData", 6},  {"myPoolLockData", 6},
      {"myGuideData", 31}};
  std::size_t strings = 0;
  for (const auto& [key, length] : keys) {
    const engine::ValueVector& array = savedArray(file, key);
    EXPECT_EQ(array.size(), length) << key;
    for (const engine::Value& v : array) {
      // Numbers are stored as text, floats with six decimals and integers without, so a number
      // type here would mean a changed file format.
      EXPECT_EQ(v.getType(), engine::Value::Type::String) << key;
      ++strings;
    }
  }
  EXPECT_EQ(file.size(), 7u);
  EXPECT_EQ(strings, 579u);
  EXPECT_EQ(savedArray(file, "myOtherData")[0].asString(), "5000.000000");
  EXPECT_EQ(savedArray(file, "myLevelLockData")[1].asString(), "-1");
  // Slot 46 is the year of the save, stamped during the write from the clock that the fixture
  // controls.
  EXPECT_EQ(savedArray(file, "myOtherData")[46].asString(), "2025.000000");

  // One write reports to three boards: 0 takes the stars, 1 takes slot 19 and 2 takes slot 20.
  EXPECT_EQ(platformReports(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(statisticsEvents(), std::vector<int>{1});
}

TEST_F(SavedGame, EveryValueSurvivesAWriteAndARead) {
  MyGameData::reSetData();
  // Multiples of 0.5 are exact both as floats and with six decimals, so the trip through text
  // loses nothing.
  for (int i = 0; i < MyGameData::kOtherDataSize; ++i) slot(i) = i * 1.5f - 3;
  for (int i = 0; i < MyGameData::kLevelScoreSize; ++i) MyGameData::MyDate_levelScore[i] = i * 977;
  for (int i = 0; i < MyGameData::kLevelCount; ++i) {
    MyGameData::MyDate_levelLock[i] = i % 4;
    MyGameData::MyDate_levelLock_threeStar[i] = -(i % 2);
  }
  for (int t = 0; t < MyGameData::kToolCount; ++t) {
    MyGameData::MyDate_poolNumber[t] = 10 + t;
    MyGameData::MyDate_poolLock[t] = t % 2;
  }
  for (int g = 0; g < MyGameData::kGuideSize; ++g) MyGameData::MyDate_guide[g] = g % 7;
  slot(6) = 2;  // lives below every maximum: the refill (0 s later) adds none
  MyGameData::writeMyGameDataFile();

  float other[MyGameData::kOtherDataSize];
  // Copied after the write, because the write replaces slots 46 to 51 with the save time and the
  // comparison below covers them too.
  std::copy(std::begin(MyGameData::MyDate_otherData), std::end(MyGameData::MyDate_otherData),
            other);
  int scores[MyGameData::kLevelScoreSize];
  std::copy(std::begin(MyGameData::MyDate_levelScore), std::end(MyGameData::MyDate_levelScore),
            scores);
  // With the memory zeroed, the slots and scores compared below can only come from the file.
  zeroArrays();

  MyGameData::readMyGameDataFile();
  for (int i = 0; i < MyGameData::kOtherDataSize; ++i) EXPECT_FLOAT_EQ(slot(i), other[i]) << i;
  for (int i = 0; i < MyGameData::kLevelScoreSize; ++i) {
    ASSERT_EQ(MyGameData::MyDate_levelScore[i], scores[i]) << i;
  }
  EXPECT_EQ(MyGameData::MyDate_levelLock[7], 3);
  EXPECT_EQ(MyGameData::MyDate_levelLock_threeStar[7], -1);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[5], 15);
  EXPECT_EQ(MyGameData::MyDate_poolLock[0], 0);
  EXPECT_EQ(MyGameData::MyDate_guide[30], 2);
}

// Lives and countdown after a save at noon and a read at another moment.
TEST_F(SavedGame, OfflineRefill) {
  struct Case {
    const char* savedAt;
    const char* readAt;
    float maxLivesLevel;
    float lives, countdown;
    float livesAfter, countdownAfter;
  };
  // At recovery level 0 a life takes 1200 s. Away for 9000 s gives 9000 / 1200 = 7 lives with 600
  // s over, and the countdown drops from 1000 to 400. A later day fills the lives to the maximum,
  // 7 at level 0 and 9 at level 3, and leaves the countdown as it was. The last row is why the
  // month has to be compared before the day: 20 is greater than 15, yet May lies before June.
  const Case cases[] = {
      {"2025-06-15 12:00:00", "2025-06-16 08:00:00", 0, 3, 1000, 7, 1000},  // next day: full
      {"2025-06-15 12:00:00", "2025-06-16 08:00:00", 3, 3, 1000, 9, 1000},  // full is the maximum
      {"2025-01-31 12:00:00", "2025-02-01 08:00:00", 0, 1, 1000, 7, 1000},  // earlier month
      {"2024-12-31 23:00:00", "2025-01-01 01:00:00", 0, 1, 1000, 7, 1000},  // earlier year
      {"2025-06-15 12:00:00", "2025-06-15 14:30:00", 0, 0, 1000, 7, 400},   // 9000 s: 7 lives
      {"2025-06-15 12:00:00", "2025-06-15 12:16:40", 0, 3, 1100, 3, 100},   // 1000 s: none
      {"2025-06-15 12:00:00", "2025-06-15 12:40:00", 0, 3, 1100, 5, 1100},  // 2400 s: two
      {"2025-06-15 12:00:00", "2025-06-15 11:00:00", 0, 3, 1100, 3, 1100},  // clock back an hour
      {"2025-06-15 12:00:00", "2025-06-14 18:00:00", 0, 3, 1100, 3, 1100},  // clock back a day
      {"2025-06-15 12:00:00", "2025-05-20 18:00:00", 0, 3, 1100, 3, 1100},  // back, later day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.savedAt) + " -> " + c.readAt);
    // The clock is set before the write, which stamps this time into the save, and moved to the
    // second time only afterwards.
    setClock(c.savedAt);
    MyGameData::reSetData();
    slot(9) = c.maxLivesLevel;
    slot(6) = c.lives;
    slot(7) = c.countdown;
    MyGameData::writeMyGameDataFile();
    setClock(c.readAt);
    MyGameData::readMyGameDataFile();
    EXPECT_EQ(slot(6), c.livesAfter);
    EXPECT_EQ(slot(7), c.countdownAfter);
  }
}

// A save time of day that is no number (a damaged save) counts no time away.
TEST_F(SavedGame, ASaveTimeThatIsNoNumberRefillsNothing) {
  // None of these can be converted to an int: NaN and infinity have no whole value, and 1e10 is
  // above 2147483647.
  const float times[] = {std::numeric_limits<float>::quiet_NaN(), 1e10f,
                         std::numeric_limits<float>::infinity()};
  for (const float hour : times) {
    SCOPED_TRACE(hour);
    MyGameData::reSetData();
    slot(6) = 3;
    slot(7) = 1100;
    MyGameData::writeMyGameDataFile();
    engine::ValueMap file = savedFile();
    // Slot 49 is the hour of the save. It is changed in the file, since a value set in memory
    // would be overwritten by the stamp during the write.
    file["myOtherData"].asValueVector()[49] = engine::Value(std::to_string(hour));
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeValueMapToFile(file, MyGameData::saveFilePath()));
    MyGameData::readMyGameDataFile();
    EXPECT_EQ(slot(6), 3);
    EXPECT_EQ(slot(7), 1100);
  }
}

TEST_F(SavedGame, UnstampedFileGetsNoRefill) {
  MyGameData::reSetData();
  slot(6) = 2;
  MyGameData::writeMyGameDataFile();
  engine::ValueMap file = savedFile();
  engine::ValueVector& other = file["myOtherData"].asValueVector();
  // Clears the whole time stamp. Read as a real date it would lie far before July 2025, and the
  // lives would be filled from 2 to 7.
  for (int i = 46; i <= 51; ++i) other[i] = engine::Value("0.000000");
  ASSERT_TRUE(
      engine::FileUtils::getInstance()->writeValueMapToFile(file, MyGameData::saveFilePath()));

  setClock("2025-07-01 12:00:00");
  engine::Log::startCapture();
  MyGameData::readMyGameDataFile();
  const bool logged = engine::Log::capturedContains("生命值增加");
  engine::Log::stopCapture();
  EXPECT_FALSE(logged);
  EXPECT_EQ(slot(6), 2);
}

TEST_F(SavedGame, LifeTimer) {
  struct Case {
    float recoveryLevel, maxLivesLevel, lives, countdown, dt;
    float livesAfter, countdownAfter;
  };
  // The rows fix both upgrade tables. Recovery levels 0 to 4 give 1200, 1200, 900, 600 and 300 s
  // for a life; maximum levels 0 and 1 allow 7 lives, 2 allows 8 and 4 allows 10. A countdown that
  // reaches exactly 0 gives a life. One call adds at most one: a dt of 5000 s turns 3 lives into 4
  // and restarts at 1200, dropping the surplus.
  const Case cases[] = {
      {0, 0, 5, 5, 10, 6, 1200},   {1, 0, 5, 5, 10, 6, 1200},
      {2, 0, 5, 5, 10, 6, 900},    {3, 0, 5, 5, 10, 6, 600},
      {4, 0, 5, 5, 10, 6, 300},    {0, 0, 6, 5, 10, 7, 1200},
      {0, 0, 7, 5, 10, 7, 1200},   {0, 1, 7, 5, 10, 7, 1200},
      {0, 2, 7, 5, 10, 8, 1200},   {0, 4, 9, 5, 10, 10, 1200},
      {0, 4, 10, 5, 10, 10, 1200}, {0, 0, 3, 5, 5000, 4, 1200},
      {0, 0, 3, 100, 10, 3, 90},   {0, 0, 3, 10, 10, 4, 1200},
      {0, 0, 9, 5, 10, 9, 1200},  // lives bought above the maximum stay
  };
  for (const Case& c : cases) {
    MyGameData::reSetData();
    slot(8) = c.recoveryLevel;
    slot(9) = c.maxLivesLevel;
    slot(6) = c.lives;
    slot(7) = c.countdown;
    MyGameData::gameLifeRun(c.dt);
    EXPECT_EQ(slot(6), c.livesAfter) << c.recoveryLevel << "/" << c.maxLivesLevel << "/" << c.lives;
    EXPECT_EQ(slot(7), c.countdownAfter) << c.recoveryLevel << "/" << c.lives;
  }
}

TEST_F(SavedGame, EveryLevelOpenReportsTheLastLevel) {
  MyGameData::reSetData();
  // 160 levels with 3 stars make the 480 in the log and in the report. Chapters have 20 levels, so
  // id 159 is 159 / 20 + 1 = chapter 8 and 159 % 20 + 1 = level 20.
  std::fill(std::begin(MyGameData::MyDate_levelLock), std::end(MyGameData::MyDate_levelLock), 3);
  engine::Log::startCapture();
  MyGameData::writeMyGameDataFile();
  const bool logged = engine::Log::capturedContains("第 8  章   第 20  关    分数 ：480");
  engine::Log::stopCapture();
  EXPECT_TRUE(logged);
  EXPECT_EQ(platformReports().at(0), std::make_pair(0, 480));
  EXPECT_EQ(statisticsEvents(), std::vector<int>{159});
}

TEST_F(SavedGame, MissingKeysAndShortArraysTakeFirstStartValues) {
  // Only three of the seven keys are present, and their arrays are short. Entries found in the
  // file are used, and the rest take first-start values rather than 0, which would mean no lives
  // or, for a lock, an open level.
  engine::ValueMap file;
  file["myOtherData"] =
      engine::Value(engine::ValueVector{engine::Value("123.000000"), engine::Value("7.000000")});
  file["myPoolNumberData"] = engine::Value(engine::ValueVector{engine::Value("4")});
  file["myLevelLockData"] =
      engine::Value(engine::ValueVector{engine::Value("2"), engine::Value("1")});
  ASSERT_TRUE(
      engine::FileUtils::getInstance()->writeValueMapToFile(file, MyGameData::saveFilePath()));

  MyGameData::readMyGameDataFile();
  EXPECT_EQ(slot(0), 123);
  EXPECT_EQ(slot(1), 7);
  EXPECT_EQ(slot(6), 7);  // not 0 lives
  EXPECT_EQ(slot(7), 1200);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[0], 4);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[1], 0);
  EXPECT_EQ(MyGameData::MyDate_poolLock[3], 1);
  EXPECT_EQ(MyGameData::MyDate_levelLock[0], 2);
  EXPECT_EQ(MyGameData::MyDate_levelLock[1], 1);
  EXPECT_EQ(MyGameData::MyDate_levelLock[2], -1);  // not open
  EXPECT_EQ(MyGameData::MyDate_levelLock_threeStar[0], -1);
  EXPECT_EQ(MyGameData::MyDate_levelScore[161], -1);
}

TEST_F(SavedGame, UnreadableFileIsKeptBeforeAFreshStart) {
  // The length 29 covers the text before the NUL, which is added as a char because a literal would
  // be cut there.
  const std::string garbage =
      std::string("<plist><dict><key>myOtherData", 29) + '\0' + "\xff\xfe trail";
  writeBytes(MyGameData::saveFilePath(), garbage);

  MyGameData::readMyGameDataFile();
  EXPECT_EQ(readBytes(MyGameData::badSaveFilePath()), garbage);
  EXPECT_EQ(MyGameData::badSaveFilePath(), writable() + "candygamedata.plist.bad");
  EXPECT_EQ(slot(0), 5000);
  EXPECT_EQ(MyGameData::MyDate_levelLock[0], 0);
  // The fresh start has also written a complete new save over the unreadable one, after the copy
  // was made.
  EXPECT_EQ(savedArray(savedFile(), "myOtherData").size(), 54u);
}

TEST_F(SavedGame, SnapshotFollowsTheLives) {
  MyGameData::readMyGameDataFile();
  slot(6) = 3;
  // 2000 s is past the 1200 s countdown, so one life is added and the countdown starts again at
  // 1200; the snapshot has to show this state.
  MyGameData::gameLifeRun(2000);
  const MyGameData::LivesSnapshot s = MyGameData::livesSnapshot();
  EXPECT_EQ(s.lives, 4);
  EXPECT_EQ(s.secondsToNextLife, 1200);
}

TEST_F(SavedGame, FirstStartUploadsTheStarsScoreToKTPlayWhenLoggedIn) {
  // Login comes before the read, because the first start writes the save and uploads within that
  // same call.
  platform::KTPlayScript::setLoggedIn(true);
  MyGameData::readMyGameDataFile();
  const auto reports = platform::KTPlayScript::reportedScores();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].leaderboardId, "KtPlayList");
  // The score is stars * 1000 + chapter * 100 + level within the chapter: no stars, chapter 1,
  // level 1 give 101.
  EXPECT_EQ(reports[0].score, 101);
  EXPECT_EQ(reports[0].scoreTag, "scoreTag");
  EXPECT_EQ(reports[1].leaderboardId, "CSKtPlayList");
  EXPECT_EQ(reports[2].leaderboardId, "TZKtPlayList");
}

TEST_F(SavedGame, KTPlayGetsEveryThirdWriteAndThePlatformEveryWrite) {
  MyGameData::reSetData();
  std::fill(MyGameData::MyDate_levelLock, MyGameData::MyDate_levelLock + 15, 3);  // 45 stars
  // Ids 15 to 47 are open without stars: they add nothing to the 45 but move the last open level
  // to 47, which is chapter 3, level 8.
  std::fill(MyGameData::MyDate_levelLock + 15, MyGameData::MyDate_levelLock + 48, 0);
  slot(19) = 33.9f;
  slot(20) = 120;
  // (logged in at that write, KTPlay reports so far after it)
  const std::pair<bool, std::size_t> writes[] = {
      {true, 3},  {true, 3},  {true, 3}, {true, 6}, {true, 6},
      {false, 6}, {false, 6}, {true, 6}, {true, 6}, {true, 9},
  };
  int n = 0;
  for (const auto& [loggedIn, reportsSoFar] : writes) {
    platform::KTPlayScript::setLoggedIn(loggedIn);
    MyGameData::writeMyGameDataFile();
    ++n;
    EXPECT_EQ(platform::KTPlayScript::reportedScores().size(), reportsSoFar) << "write " << n;
  }
  // Ten writes with three boards each; the login plays no part here.
  EXPECT_EQ(platformReports().size(), 30u);
  const auto reports = platform::KTPlayScript::reportedScores();
  EXPECT_EQ(reports[0].score, 45 * 1000 + 3 * 100 + 8);  // last open level id 47
  // The fraction of 33.9 is cut off, not rounded.
  EXPECT_EQ(reports[1].score, 33);
  EXPECT_EQ(reports[2].score, 120);
  EXPECT_EQ(platformReports().at(0), std::make_pair(0, 45));
  EXPECT_EQ(statisticsEvents().at(0), 48);
}

// Upgrade levels that an edited or damaged save holds beyond any whole number
// count as the highest levels: they never turn the lives negative or the
// recovery period back to the slowest.
TEST_F(SavedGame, UpgradeLevelsTooLargeForAWholeNumberActAsTheHighest) {
  struct Case {
    float maxLivesLevel, recoveryLevel;
    float countdownAfterALife;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // 1e10 and 3e9 are above the largest int, 2147483647, and infinity is above any number. Each has
  // to give the shortest recovery period, 300 s.
  const Case cases[] = {{1e10f, 1e10f, 300}, {3e9f, 3e9f, 300}, {inf, inf, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxLivesLevel);
    setClock("2025-06-15 12:00:00");
    MyGameData::reSetData();
    slot(8) = c.recoveryLevel;
    slot(9) = c.maxLivesLevel;
    slot(6) = 3;
    MyGameData::writeMyGameDataFile();
    setClock("2025-06-15 12:00:10");  // back from the background after ten seconds
    MyGameData::readMyGameDataFile();
    EXPECT_EQ(slot(6), 3);
    // A maximum that had turned negative would fail here, and so would one that had dropped to the
    // 7 of the lowest level.
    EXPECT_GT(MyGameData::maxLives(), 7);

    // One second left and a step of one second bring the countdown to exactly 0, so a life is
    // added and the new period shows in slot 7.
    slot(7) = 1;
    MyGameData::gameLifeRun(1);
    EXPECT_EQ(slot(6), 4);
    EXPECT_EQ(slot(7), c.countdownAfterALife);
  }
}

// A best result or a star count beyond what the leaderboards take is reported
// as the largest score they take, not wrapped round to a negative one.
TEST_F(SavedGame, ScoresTooLargeForTheLeaderboardsAreReportedAtTheirLargest) {
  platform::KTPlayScript::setLoggedIn(true);
  MyGameData::reSetData();
  // Two such entries already add up to 4294967294, which no int can hold, so the sum has to be
  // limited as well as the single values.
  MyGameData::MyDate_levelLock[0] = INT_MAX;
  MyGameData::MyDate_levelLock[1] = INT_MAX;
  slot(19) = 3e9f;
  slot(20) = std::numeric_limits<float>::infinity();
  MyGameData::writeMyGameDataFile();

  const std::vector<std::pair<int, int>> platform = platformReports();
  ASSERT_EQ(platform.size(), 3u);
  EXPECT_EQ(platform[0], std::make_pair(0, INT_MAX));
  EXPECT_EQ(platform[1], std::make_pair(1, INT_MAX));
  EXPECT_EQ(platform[2], std::make_pair(2, INT_MAX));
  const auto reports = platform::KTPlayScript::reportedScores();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_GT(reports[0].score, 0);
  // KTPlay scores are 64 bits wide, so 3e9 arrives whole here although the platform board gets
  // INT_MAX; only infinity has to be limited.
  EXPECT_EQ(reports[1].score, 3000000000LL);
  EXPECT_EQ(reports[2].score, LLONG_MAX);
}
