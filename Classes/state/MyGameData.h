#pragma once
// The player's whole progress: seven arrays that every scene reads and writes
// in place, the save file that stores them, the life timer, the offline life
// refill on every read and the score uploads on every write.

#include <cstdint>
#include <string>
#include <vector>

struct KTErrorC;

class MyGameData {
 public:
  static constexpr int kOtherDataSize = 54;
  static constexpr int kLevelCount = 160;
  static constexpr int kLevelScoreSize = 162;
  static constexpr int kToolCount = 6;
  static constexpr int kGuideSize = 31;

  // Slots of MyDate_otherData that the rules of this class use.
  enum OtherSlot {
    kSlotCoins = 0,
    kSlotDiamonds = 1,
    kSlotLives = 6,
    kSlotSecondsToNextLife = 7,
    kSlotLifeRecoveryLevel = 8,
    kSlotMaxLivesLevel = 9,
    kSlotStorySeen = 18,
    kSlotTacticsBest = 19,
    kSlotSurvivalBest = 20,
    kSlotMusicOff = 21,
    kSlotSoundOff = 22,
    kSlotSaveYear = 46,  // 46..51: local time of the last save
  };

  static float MyDate_otherData[kOtherDataSize];
  static int MyDate_levelScore[kLevelScoreSize];
  static int MyDate_levelLock[kLevelCount];
  static int MyDate_levelLock_threeStar[kLevelCount];
  static int MyDate_poolNumber[kToolCount];
  static int MyDate_poolLock[kToolCount];
  static int MyDate_guide[kGuideSize];

  /// The start-up load (same as readMyGameDataFile).
  static void initMyGameData();
  /// Loads the save file (or creates it with first-start values), then runs
  /// the offline life refill.
  static void readMyGameDataFile();
  /// Stamps the save time, writes the file, then reports the scores.
  static void writeMyGameDataFile();
  /// Every array to its first-start values.
  static void reSetData();
  /// Advances the life timer by dt seconds of frame time.
  static void gameLifeRun(float dt);
  /// Platform leaderboards 0, 1, 2: star total, tactics best, survival best.
  static void openGameCenterData(int stars, int tacticsBest, int survivalBest);
  static void reportScoreCallback(bool success, const char* leaderboardId, long long score,
                                  const char* scoreTag, KTErrorC* error);

  /// The lives rule: 7, or max-lives level + 6 from level 2 on.
  static int maxLives();
  /// Seconds per life at the current life-recovery level (1200/900/600/300).
  static int lifeRecoveryPeriod();

  /// "<writable folder>candygamedata.plist".
  static std::string saveFilePath();
  /// Where the bytes of an unreadable save file are kept: the first copy.
  static std::string badSaveFilePath();
  /// Kept copy n (1 is badSaveFilePath(), then ".bad.2", ".bad.3", ...); a new
  /// copy takes the number after the newest one, and the newest few are kept.
  static std::string keptCopyPath(int n);
  static constexpr int kKeptCopies = 3;

  /// Removes the save's leftover temporary files (of writes cut short by a
  /// crash) from the writable folder; the start-up does it before the first read.
  static void removeLeftoverTempFiles();

  /// Saves that could not be written since start-up, and the last reason.
  static int saveErrorCount();
  static std::string lastSaveError();
  /// True while an unreadable save could not be kept aside: the game plays
  /// from first-start values in memory and writes nothing over those bytes.
  static bool isHoldingUnreadableSave();
  /// True while the last save could not be written: the file holds older
  /// progress than memory, so a read keeps memory and only credits the time.
  static bool isFileBehindMemory();
  /// Tests: forget the write errors and any unreadable save held.
  static void resetSaveErrors();

  /// The four lives values (slots 6..9) as last published by the GL thread,
  /// for readers on other threads.
  struct LivesSnapshot {
    float lives = 0;
    float secondsToNextLife = 0;
    float lifeRecoveryLevel = 0;
    float maxLivesLevel = 0;
  };
  static LivesSnapshot livesSnapshot();
  /// Publishes slots 6..9 for livesSnapshot(); called by read, write and the
  /// life timer, and by any scene right after it changes lives.
  static void publishLivesSnapshot();

  /// Save counter (writes modulo 3); 0 at process start. Tests reset it.
  static int saveCounter();
  static void resetSaveCounter();

 private:
  static bool loadFromFile(const std::string& path);
  static bool keepAside(const std::vector<uint8_t>& bytes);
  static bool keepAsideHeldBytes();
  static void forgetUnreadableSave();
  static void recordSaveError(const std::string& why);
  static void noteWriteResult(bool written);
  static void offlineLifeRefill();
};
