/*
 * Checks on real files how MyGameData protects a save it cannot read and clears away half-written
 * temp files. Each test plants bytes in the writable directory, runs the start-up, read or write
 * call, and then compares the files, the slots in memory and the error count. An unreadable save
 * is first copied to a numbered .bad file; while that copy fails, the save is held and writes
 * leave it alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameStateFixture.h"
#include "engine/io/FileUtils.h"
#include "state/MyGameData.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes unchanged. A file that can't be opened reads as an empty string.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next call reads it.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The NUL is added as a char of its own because a C string literal would end there; 0xff can't
// occur in valid UTF-8.
const std::string kGarbage = std::string("<plist><dict><key>my", 20) + '\0' + "\xff torn";

float& slot(int i) { return MyGameData::MyDate_otherData[i]; }

}  // namespace

class SaveSafety : public GameStateFixture {
 protected:
  void SetUp() override {
    GameStateFixture::SetUp();
    // The error count is static and outlives a test, and the tests below compare exact counts.
    MyGameData::resetSaveErrors();
  }
  void TearDown() override {
    MyGameData::resetSaveErrors();
    GameStateFixture::TearDown();
  }

  std::string at(const std::string& name) const { return writable() + name; }
};

TEST_F(SaveSafety, StartUpRemovesTheSavesLeftoverTempFilesOnly) {
  // Names that must go: the save or one of its .bad copies, then ".tmp." and six letters or
  // digits. Each name in the second list breaks one part of this, such as eight characters in
  // "toolong7" or the dash in "Ab-2Cd".
  const char* leftovers[] = {"candygamedata.plist.tmp.Ab12Cd", "candygamedata.plist.bad.tmp.x9Y8z7",
                             "candygamedata.plist.bad.2.tmp.QQQQQQ"};
  const char* others[] = {"candygamedata.plist.tmp.toolong7", "other.plist.tmp.Ab12Cd",
                          "candygamedata.plist.tmp.Ab-2Cd", "candygamedata.plistX.tmp.Ab12Cd"};
  for (const char* name : leftovers) writeBytes(at(name), "half a save");
  for (const char* name : others) writeBytes(at(name), "not ours");
  // "Folder" has six letters and fits the pattern, so only being a directory keeps it.
  fs::create_directories(at("candygamedata.plist.tmp.Folder"));

  MyGameData::initMyGameData();
  for (const char* name : leftovers) EXPECT_FALSE(fs::exists(at(name))) << name;
  for (const char* name : others) EXPECT_TRUE(fs::exists(at(name))) << name;
  EXPECT_TRUE(fs::is_directory(at("candygamedata.plist.tmp.Folder")));
  EXPECT_TRUE(fs::exists(MyGameData::saveFilePath()));
}

TEST_F(SaveSafety, AnUnreadableSaveThatCannotBeKeptIsNeverOverwritten) {
  writeBytes(MyGameData::saveFilePath(), kGarbage);
  // A directory at this path blocks the copy, whereas an ordinary file there makes the next copy
  // take number 2.
  fs::create_directories(MyGameData::badSaveFilePath());  // the copy cannot be written

  MyGameData::readMyGameDataFile();
  EXPECT_TRUE(MyGameData::isHoldingUnreadableSave());
  EXPECT_EQ(slot(0), 5000);  // plays from first-start values in memory
  EXPECT_EQ(readBytes(MyGameData::saveFilePath()), kGarbage);
  EXPECT_EQ(MyGameData::saveErrorCount(), 1);

  slot(0) = 777;
  // The write tries the copy again first; it fails again, which adds the second error and leaves
  // the save untouched.
  MyGameData::writeMyGameDataFile();
  EXPECT_EQ(readBytes(MyGameData::saveFilePath()), kGarbage);
  EXPECT_EQ(MyGameData::saveErrorCount(), 2);
  EXPECT_NE(MyGameData::lastSaveError().find("candygamedata.plist.bad"), std::string::npos);

  // Coming back from the background reads the same file: this session plays on.
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(slot(0), 777);

  // Once the bytes can be kept, the next write keeps them and then saves.
  fs::remove(MyGameData::badSaveFilePath());
  MyGameData::writeMyGameDataFile();
  EXPECT_FALSE(MyGameData::isHoldingUnreadableSave());
  EXPECT_EQ(readBytes(MyGameData::badSaveFilePath()), kGarbage);
  // Resets the memory, so that the 777 below has to come from the file.
  MyGameData::reSetData();
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(slot(0), 777);
}

TEST_F(SaveSafety, ASecondUnreadableSaveGetsTheNextNumberAndOnlyTheNewestFewStay) {
  writeBytes(MyGameData::badSaveFilePath(), "first copy");
  writeBytes(MyGameData::saveFilePath(), kGarbage + "2");
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(readBytes(MyGameData::badSaveFilePath()), "first copy");
  EXPECT_EQ(readBytes(MyGameData::keptCopyPath(2)), kGarbage + "2");
  EXPECT_EQ(MyGameData::keptCopyPath(2), writable() + "candygamedata.plist.bad.2");
  EXPECT_EQ(slot(0), 5000);
  EXPECT_EQ(MyGameData::saveErrorCount(), 0);

  // Each pass replaces the fresh save left by the previous read with new garbage. The numbers keep
  // rising, and three copies stay.
  for (int n = 3; n <= 5; ++n) {
    writeBytes(MyGameData::saveFilePath(), kGarbage + std::to_string(n));
    MyGameData::readMyGameDataFile();
    EXPECT_EQ(readBytes(MyGameData::keptCopyPath(n)), kGarbage + std::to_string(n));
  }
  // Copies 3, 4 and 5 stay; the older ones are gone.
  EXPECT_FALSE(fs::exists(MyGameData::keptCopyPath(1)));
  EXPECT_FALSE(fs::exists(MyGameData::keptCopyPath(2)));
  EXPECT_TRUE(fs::exists(MyGameData::keptCopyPath(3)));
}
