/*
 * Keeps the player's progress in static arrays, moves it to and from a property-list file and
 * applies the rules for lives. Unless the last write failed, a read replaces memory with the
 * file's content and credits lives for the time away. A write stamps the local time, saves the
 * arrays and then reports the scores. The arrays have no lock of their own; other threads get the
 * lives through a copy guarded by livesMutex.
 */
#include "state/MyGameData.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Value.h"
#include "platform/KTPlay.h"
#include "state/GameInfo.h"
#include "state/WholeNumber.h"

float MyGameData::MyDate_otherData[MyGameData::kOtherDataSize];
int MyGameData::MyDate_levelScore[MyGameData::kLevelScoreSize];
int MyGameData::MyDate_levelLock[MyGameData::kLevelCount];
int MyGameData::MyDate_levelLock_threeStar[MyGameData::kLevelCount];
int MyGameData::MyDate_poolNumber[MyGameData::kToolCount];
int MyGameData::MyDate_poolLock[MyGameData::kToolCount];
int MyGameData::MyDate_guide[MyGameData::kGuideSize];

namespace {

// Writes modulo 3; the first of every three uploads to KTPlay.
int jbs = 0;

std::mutex livesMutex;
MyGameData::LivesSnapshot publishedLives;

constexpr const char* kKeyOther = "myOtherData";
constexpr const char* kKeyLevelScore = "myLevelScoreData";
constexpr const char* kKeyLevelLock = "myLevelLockData";
constexpr const char* kKeyThreeStar = "myLevelLock_threeStarData";
constexpr const char* kKeyPoolNumber = "myPoolNumberData";
constexpr const char* kKeyPoolLock = "myPoolLockData";
constexpr const char* kKeyGuide = "myGuideData";

// Within one day, lives earned while away cost 1200 seconds each, whatever the life-recovery
// level; kRecoveryPeriods feeds the running timer instead.
constexpr int kOfflineSecondsPerLife = 1200;

// First-start values of MyDate_otherData; slots not listed start at 0.
constexpr std::pair<int, float> kOtherDataFirstStart[] = {
    {0, 5000}, {1, 20}, {2, 20000}, {4, 1},   {5, 20000}, {6, 7},
    {7, 1200}, {12, 1}, {13, -1},   {14, -1}, {15, -1},   {16, -1},
};

// Seconds per life by life-recovery level 0..4.
constexpr int kRecoveryPeriods[] = {1200, 1200, 900, 600, 300};

// One saved integer array and its key, in the writer's order.
struct IntArray {
  const char* key;
  int* values;
  int size;
};

// The values pointers refer to the live arrays, so copyInts writes straight into the game state. A
// new integer array needs a row here to be saved, loaded and recognised by holdsAnySaveKey.
const IntArray kIntArrays[] = {
    {kKeyLevelScore, MyGameData::MyDate_levelScore, MyGameData::kLevelScoreSize},
    {kKeyLevelLock, MyGameData::MyDate_levelLock, MyGameData::kLevelCount},
    {kKeyThreeStar, MyGameData::MyDate_levelLock_threeStar, MyGameData::kLevelCount},
    {kKeyPoolNumber, MyGameData::MyDate_poolNumber, MyGameData::kToolCount},
    {kKeyPoolLock, MyGameData::MyDate_poolLock, MyGameData::kToolCount},
    {kKeyGuide, MyGameData::MyDate_guide, MyGameData::kGuideSize},
};

std::string formatFloat(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%f", static_cast<double>(v));
  return buf;
}

// The result points into map, so it is valid only while that map lives unchanged. A missing key
// and a value that is not an array both give nullptr.
const engine::ValueVector* arrayIn(const engine::ValueMap& map, const char* key) {
  const auto it = map.find(key);
  if (it == map.end() || it->second.getType() != engine::Value::Type::Vector) return nullptr;
  return &it->second.asValueVector();
}

bool holdsAnySaveKey(const engine::ValueMap& map) {
  if (arrayIn(map, kKeyOther)) return true;
  for (const IntArray& a : kIntArrays) {
    if (arrayIn(map, a.key)) return true;
  }
  return false;
}

// Copies what the file holds; elements it lacks keep their current values.
void copyInts(const engine::ValueMap& map, const IntArray& a) {
  const engine::ValueVector* saved = arrayIn(map, a.key);
  if (!saved) return;
  const int n = std::min<int>(a.size, static_cast<int>(saved->size()));
  for (int i = 0; i < n; ++i) a.values[i] = (*saved)[i].asInt();
}

void copyOtherData(const engine::ValueMap& map) {
  const engine::ValueVector* saved = arrayIn(map, kKeyOther);
  if (!saved) return;
  const int n = std::min<int>(MyGameData::kOtherDataSize, static_cast<int>(saved->size()));
  for (int i = 0; i < n; ++i) MyGameData::MyDate_otherData[i] = (*saved)[i].asFloat();
}

// tm_year counts from 1900 and tm_mon from 0, hence the offsets; offlineLifeRefill applies the
// same ones when it compares dates. Slots 46..51 receive year, month, day, hour, minute and second
// in that order.
void stampSaveTime() {
  const std::tm now = engine::Clock::localNow();
  const int fields[] = {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                        now.tm_hour,        now.tm_min,     now.tm_sec};
  for (int i = 0; i < 6; ++i) {
    MyGameData::MyDate_otherData[MyGameData::kSlotSaveYear + i] = static_cast<float>(fields[i]);
  }
}

engine::ValueMap buildSaveDictionary() {
  engine::ValueMap map;
  engine::ValueVector other;
  for (float v : MyGameData::MyDate_otherData) other.emplace_back(formatFloat(v));
  map[kKeyOther] = engine::Value(std::move(other));
  for (const IntArray& a : kIntArrays) {
    engine::ValueVector strings;
    for (int i = 0; i < a.size; ++i) strings.emplace_back(std::to_string(a.values[i]));
    map[a.key] = engine::Value(std::move(strings));
  }
  return map;
}

// Star marks of a damaged save may be any number: the sum stops at INT_MAX.
int starTotal() {
  long long stars = 0;
  for (int lock : MyGameData::MyDate_levelLock) {
    if (lock > 0) stars += lock;
  }
  return static_cast<int>(std::min<long long>(stars, INT_MAX));
}

// The first locked level id, or -1 when every level is open.
int firstLockedLevel() {
  for (int id = 0; id < MyGameData::kLevelCount; ++id) {
    if (MyGameData::MyDate_levelLock[id] == -1) return id;
  }
  return -1;
}

// Unlike firstLockedLevel, this accepts any negative mark and falls back to the last id, 159, so
// the result is always a valid level id.
int firstLevelBelowZero() {
  for (int id = 0; id < MyGameData::kLevelCount; ++id) {
    if (MyGameData::MyDate_levelLock[id] < 0) return id;
  }
  return MyGameData::kLevelCount - 1;
}

void reportScores() {
  const int stars = starTotal();
  const int locked = firstLockedLevel();
  // With level id 45 as the first locked one, lastOpen is 44, which gives chapter 44 / 20 + 1 = 3
  // and level 44 % 20 + 1 = 5.
  const int lastOpen = locked == -1 ? MyGameData::kLevelCount - 1 : locked - 1;
  const int chapter = lastOpen / 20 + 1;
  const int level = lastOpen % 20 + 1;
  engine::log("上传ktplay星星排行榜  第 %d  章   第 %d  关    分数 ：%d", chapter, level, stars);

  // Stars decide the ranking and progress breaks ties: chapter * 100 + level is at most 8 * 100 +
  // 20 = 820, below the 1000 that one star is worth. 87 stars at chapter 3, level 5 give 87305.
  // The LL factor keeps the product from overflowing an int.
  const long long starsScore = stars * 1000LL + chapter * 100 + level;
  const float tactics = MyGameData::MyDate_otherData[MyGameData::kSlotTacticsBest];
  const float survival = MyGameData::MyDate_otherData[MyGameData::kSlotSurvivalBest];
  const long long tacticsBest = whole_number::toInt64(tactics);
  const long long survivalBest = whole_number::toInt64(survival);
  if (jbs == 0 && KTAccountManagerC::isLoggedIn()) {
    KTLeaderboardC::reportScore(starsScore, "KtPlayList", "scoreTag",
                                MyGameData::reportScoreCallback);
    KTLeaderboardC::reportScore(tacticsBest, "CSKtPlayList", "scoreTag",
                                MyGameData::reportScoreCallback);
    KTLeaderboardC::reportScore(survivalBest, "TZKtPlayList", "scoreTag",
                                MyGameData::reportScoreCallback);
  }

  engine::log("上传gamecenter排行榜  第 %d  章   第 %d  关    分数 ：%d", chapter, level, stars);
  MyGameData::openGameCenterData(stars, whole_number::toInt(tactics),
                                 whole_number::toInt(survival));
  GameInfo::setTalkData1(firstLevelBelowZero());
}

}  // namespace

// ---- Rules ------------------------------------------------------------------

int MyGameData::maxLives() {
  const float level = MyDate_otherData[kSlotMaxLivesLevel];
  // The negated test also sends NaN from a damaged save to 7. Level 2 gives 2 + 6 = 8.
  if (!(level > 1)) return 7;
  const int whole = whole_number::toInt(level);
  return whole > INT_MAX - 6 ? INT_MAX : whole + 6;
}

int MyGameData::lifeRecoveryPeriod() {
  const int level = whole_number::toInt(MyDate_otherData[kSlotLifeRecoveryLevel]);
  if (level <= 0) return kRecoveryPeriods[0];
  if (level >= 4) return kRecoveryPeriods[4];
  return kRecoveryPeriods[level];
}

// The countdown restarts from a full period and drops any overshoot, so one call grants at most
// one life however large dt is. It keeps running and restarting at full lives too.
void MyGameData::gameLifeRun(float dt) {
  float& countdown = MyDate_otherData[kSlotSecondsToNextLife];
  countdown -= dt;
  if (countdown > 0) return;
  countdown = static_cast<float>(lifeRecoveryPeriod());
  float& lives = MyDate_otherData[kSlotLives];
  // The granted life is capped at the maximum, but lives bought or won above
  // it are never taken away.
  const float cap = static_cast<float>(maxLives());
  if (lives < cap) lives = std::min(lives + 1, cap);
  publishLivesSnapshot();
}

void MyGameData::reSetData() {
  for (int i = 0; i < kToolCount; ++i) {
    MyDate_poolLock[i] = 1;
    MyDate_poolNumber[i] = 0;
  }
  for (int& step : MyDate_guide) step = 0;
  // A lock value of -1 means locked and a positive one is the star mark; level 0 is set to 0
  // below, open without stars, so that a new game has a level to play.
  for (int id = 0; id < kLevelCount; ++id) {
    MyDate_levelLock_threeStar[id] = -1;
    MyDate_levelLock[id] = -1;
    MyDate_levelScore[id] = 0;
  }
  MyDate_levelLock[0] = 0;
  MyDate_levelScore[160] = -1;
  MyDate_levelScore[161] = -1;
  for (float& slot : MyDate_otherData) slot = 0;
  for (const auto& [slot, value] : kOtherDataFirstStart) MyDate_otherData[slot] = value;
}

// ---- File -------------------------------------------------------------------

std::string MyGameData::saveFilePath() {
  char path[4096];
  std::snprintf(path, sizeof path, "%scandygamedata%s",
                engine::FileUtils::getInstance()->getWritablePath().c_str(), ".plist");
  return path;
}

std::string MyGameData::badSaveFilePath() { return saveFilePath() + ".bad"; }

void MyGameData::initMyGameData() {
  removeLeftoverTempFiles();
  readMyGameDataFile();
}

void MyGameData::readMyGameDataFile() {
  if (isFileBehindMemory()) {
    // The file lacks what the failed save held (coins bought, levels won):
    // reading it would throw that away. Memory plays on, stamped by that save.
    engine::log("存档: 上次写入失败，保留内存中的进度");
    offlineLifeRefill();
    publishLivesSnapshot();
    return;
  }
  const std::string path = saveFilePath();
  auto* files = engine::FileUtils::getInstance();
  if (!files->isFileExist(path)) {
    reSetData();
    writeMyGameDataFile();
    return;
  }
  if (!loadFromFile(path)) {
    // Keep the player's bytes for a look later before anything overwrites them;
    // when they cannot be kept, the file is not overwritten at all.
    const bool alreadyHeld = isHoldingUnreadableSave();
    // keepAside changes the holding flag, which is why alreadyHeld is read first. The bytes must
    // be copied before writeMyGameDataFile replaces the file at the same path.
    const bool kept = keepAside(files->getDataFromFile(path));
    // Held since an earlier read: this session's values in memory play on.
    if (!alreadyHeld) reSetData();
    if (kept) writeMyGameDataFile();
    return;
  }
  // The file can be read again, so bytes held from an earlier failure are dropped; otherwise the
  // next write would first try to keep them aside.
  forgetUnreadableSave();
  offlineLifeRefill();
  publishLivesSnapshot();
}

bool MyGameData::loadFromFile(const std::string& path) {
  const engine::ValueMap map = engine::FileUtils::getInstance()->getValueMapFromFile(path);
  // This test comes before reSetData so that a rejected file leaves memory untouched;
  // readMyGameDataFile relies on that when it plays on with the session's values.
  if (!holdsAnySaveKey(map)) return false;
  // Whatever the file lacks (a key, the end of an array) takes its first-start value.
  reSetData();
  for (const IntArray& a : kIntArrays) copyInts(map, a);
  copyOtherData(map);
  return true;
}

// Adds lives for the time since the stamp in slots 46..51. Any earlier calendar day grants a full
// set, even just across midnight: saved at 23:59, read at 00:01. A stamp of all zeros, as
// reSetData leaves it, means there is no earlier save and nothing is credited.
void MyGameData::offlineLifeRefill() {
  float* saved = &MyDate_otherData[kSlotSaveYear];
  bool stamped = false;
  for (int i = 0; i < 6; ++i) stamped = stamped || saved[i] != 0;
  if (!stamped) return;

  const std::tm now = engine::Clock::localNow();
  const auto savedDate = std::make_tuple(saved[0], saved[1], saved[2]);
  const auto today =
      std::make_tuple(static_cast<float>(now.tm_year + 1900), static_cast<float>(now.tm_mon + 1),
                      static_cast<float>(now.tm_mday));
  int lives = 0;
  if (savedDate < today) {
    lives = maxLives();
  } else {
    engine::log("日月 没有  比较大  ");
    int elapsed = 0;
    if (savedDate == today) {
      const float nowSeconds = now.tm_hour * 3600.0f + now.tm_min * 60.0f + now.tm_sec;
      const float savedSeconds = saved[3] * 3600 + saved[4] * 60 + saved[5];
      elapsed = whole_number::toInt(nowSeconds - savedSeconds);
    }
    // A clock that went back (earlier time, or a saved date after today) gives nothing.
    if (elapsed < 0) elapsed = 0;
    // 3000 seconds away give 2 lives, and the remaining 600 come off the countdown. If that takes
    // it to zero or below, the next gameLifeRun call treats the period as finished.
    lives = elapsed / kOfflineSecondsPerLife;
    MyDate_otherData[kSlotSecondsToNextLife] -=
        static_cast<float>(elapsed % kOfflineSecondsPerLife);
  }
  engine::log("读取时间后 ，生命值增加 ：%d", lives);
  float& current = MyDate_otherData[kSlotLives];
  current += static_cast<float>(lives);
  const float cap = static_cast<float>(maxLives());
  if (current >= cap) current = cap;
}

// The stamp has to precede buildSaveDictionary, or the file would carry the previous save's time.
// reportScores runs even when the write fails, and before jbs advances, so the first write after
// start-up is one that may upload to KTPlay.
void MyGameData::writeMyGameDataFile() {
  stampSaveTime();
  // An unreadable save that could not be kept aside is written over only once
  // its bytes are safe.
  const bool mayWrite = !isHoldingUnreadableSave() || keepAsideHeldBytes();
  const bool written = mayWrite && engine::FileUtils::getInstance()->writeValueMapToFile(
                                       buildSaveDictionary(), saveFilePath());
  engine::log(written ? "文件写入成功" : "文件写入失败");
  // mayWrite is false only when the held bytes still could not be kept aside. keepAside has then
  // recorded the error itself, so it is not counted twice here, and the file-behind-memory flag
  // stays as it was because no write was tried.
  if (mayWrite && !written) recordSaveError("cannot write " + saveFilePath());
  if (mayWrite) noteWriteResult(written);
  publishLivesSnapshot();
  reportScores();
  jbs += 1;
  if (jbs > 2) jbs = 0;
}

void MyGameData::openGameCenterData(int stars, int tacticsBest, int survivalBest) {
  GameInfo::geogleGameCenter(0, stars);
  GameInfo::geogleGameCenter(1, tacticsBest);
  GameInfo::geogleGameCenter(2, survivalBest);
}

void MyGameData::reportScoreCallback(bool /*success*/, const char* /*leaderboardId*/,
                                     long long /*score*/, const char* /*scoreTag*/,
                                     KTErrorC* /*error*/) {}

// ---- Cross-thread view of the lives -----------------------------------------

void MyGameData::publishLivesSnapshot() {
  // The four values are copied under one lock, so a reader never sees lives from one moment and
  // the countdown from another.
  const std::lock_guard<std::mutex> lock(livesMutex);
  publishedLives = {MyDate_otherData[kSlotLives], MyDate_otherData[kSlotSecondsToNextLife],
                    MyDate_otherData[kSlotLifeRecoveryLevel], MyDate_otherData[kSlotMaxLivesLevel]};
}

MyGameData::LivesSnapshot MyGameData::livesSnapshot() {
  const std::lock_guard<std::mutex> lock(livesMutex);
  return publishedLives;
}

int MyGameData::saveCounter() { return jbs; }
void MyGameData::resetSaveCounter() { jbs = 0; }
