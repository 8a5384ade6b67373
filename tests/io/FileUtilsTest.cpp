/*
 * Checks the shared FileUtils instance against real files in a temporary folder: name lookup,
 * whole-file reads, plist round trips, failed writes and the rules for relative names. Search
 * folders, the list of missing names and the writable path live in that one instance, so the
 * fixture resets it on both sides of its tests. Failed operations are judged by their empty or
 * false result, by the captured log lines and by what is left in the folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

using engine::FileUtils;
using engine::Log;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using iotest::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files->reset();
    Log::setQuiet(true);
  }
  void TearDown() override {
    files->reset();
    Log::setQuiet(false);
  }

  FileUtils* files = FileUtils::getInstance();
  // gtest builds a new fixture for each test, so no test sees another's files. As a member, the
  // folder is destroyed only after TearDown has reset files.
  TempDir dir;
};

}  // namespace

TEST_F(FileUtilsTest, LooksUpSearchPathsTimesResolutionFoldersThenTheNameAsGiven) {
  // One folder is given without its closing slash and one with it, and likewise the resolution
  // folders below, to show that both forms are accepted.
  const std::string first = dir.path() + "first";
  const std::string second = dir.path() + "second/";
  dir.write("first/a.png", "first a");
  dir.write("second/img/a.png", "second img a");
  dir.write("second/img/b.png", "second img b");
  dir.write("second/sound/c.mp3", "c");
  files->setSearchPaths({first, second});
  files->addSearchResolutionsOrder("img");
  files->addSearchResolutionsOrder("sound/");

  // Search path first, then resolution folder: first/a.png beats second/img/a.png.
  EXPECT_EQ(files->fullPathForFilename("a.png"), first + "/a.png");
  // Nothing under first/ matches, so the lookup goes on to second/ and finds the name in its img
  // folder.
  EXPECT_EQ(files->fullPathForFilename("b.png"), second + "img/b.png");
  EXPECT_EQ(files->fullPathForFilename("c.mp3"), second + "sound/c.mp3");
  // The name already carries its folder, so it matches directly under second/ with no resolution
  // folder put in between.
  EXPECT_EQ(files->fullPathForFilename("sound/c.mp3"), second + "sound/c.mp3");
  // An absolute name is taken as it is.
  EXPECT_EQ(files->fullPathForFilename(second + "img/b.png"), second + "img/b.png");
  // Folders are not files.
  EXPECT_EQ(files->fullPathForFilename("img"), "");
  EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{first + "/", second}));
}

TEST_F(FileUtilsTest, MissingLookupsAndReadsAreListedOnceInFirstAskedOrder) {
  files->setSearchPaths({dir.path()});
  dir.write("here.txt", "x");
  EXPECT_FALSE(files->isFileExist("probe.txt"));  // a plain probe is not a miss
  EXPECT_EQ(files->fullPathForFilename("b.png"), "");
  EXPECT_EQ(files->getStringFromFile("a.dat"), "");
  // The second request for b.png must not list it again or move it: it keeps the place it got from
  // the lookup above.
  EXPECT_TRUE(files->getDataFromFile("b.png").empty());
  EXPECT_TRUE(files->getValueMapFromFile("c.plist").empty());
  EXPECT_EQ(files->getStringFromFile("here.txt"), "x");
  EXPECT_EQ(files->missingFiles(), (std::vector<std::string>{"b.png", "a.dat", "c.plist"}));
  files->clearMissingFiles();
  EXPECT_TRUE(files->missingFiles().empty());
}

TEST_F(FileUtilsTest, ReadsWholeFilesExactly) {
  // The length is passed because the text holds a zero byte; without it the string would end after
  // "a". The line ending and the 0xff byte would show up a read in text mode or a character
  // conversion.
  const std::string bytes("a\0b\r\n\xff", 6);
  const std::string path = dir.write("bin.dat", bytes);
  EXPECT_EQ(files->getStringFromFile(path), bytes);
  const std::vector<uint8_t> data = files->getDataFromFile(path);
  EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
  // An empty file reads just like a missing one, so the returned string alone cannot tell them
  // apart.
  EXPECT_EQ(files->getStringFromFile(dir.write("empty.txt", "")), "");
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
  files->setWritablePath(dir.path() + "saves/deeper");
  EXPECT_EQ(files->getWritablePath(), dir.path() + "saves/deeper/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "saves/deeper"));
}

TEST_F(FileUtilsTest, DefaultWritablePathIsThePerUserDataFolder) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer that getenv returned. Below, saved is
  // only compared with null.
  const std::string previous = saved ? saved : "";
  setenv("XDG_DATA_HOME", (dir.path() + "xdg").c_str(), 1);
  // Reset again after the change, so the default path is worked out from the new value and not
  // from anything kept since SetUp.
  files->reset();
  EXPECT_EQ(files->getWritablePath(), dir.path() + "xdg/candy/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "xdg/candy"));
  // The environment belongs to the whole process, so it is put back for later tests. A variable
  // that was not set is removed, since an empty value is not the same as none.
  if (saved) {
    setenv("XDG_DATA_HOME", previous.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(FileUtilsTest, ValueMapRoundTripsThroughAFileAndReplacesTheOldOne) {
  const std::string path = dir.path() + "candygamedata.plist";
  // The old file is far longer than the new plist, so a write that did not cut it off would leave
  // a tail of "o" behind and spoil the read.
  dir.write("candygamedata.plist", std::string(50000, 'o'));  // a longer old file
  const ValueMap saved{{"myOtherData", Value(ValueVector{Value("5000.000000"), Value("20")})},
                       {"myGuideData", Value(ValueVector{Value("0")})}};
  ASSERT_TRUE(files->writeValueMapToFile(saved, path));
  EXPECT_EQ(files->getValueMapFromFile(path), saved);
  // Counts the entries of the folder. This has to come before list.plist is written, which would
  // make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left behind";

  const ValueVector list{Value("a"), Value(3)};
  ASSERT_TRUE(files->writeValueVectorToFile(list, dir.path() + "list.plist"));
  EXPECT_EQ(files->getValueVectorFromFile(dir.path() + "list.plist"), list);
  // A file of the other kind reads as empty.
  EXPECT_TRUE(files->getValueMapFromFile(dir.path() + "list.plist").empty());
}

TEST_F(FileUtilsTest, AFailedWriteLeavesTheOldEntryAndNoTemporaryFile) {
  // A folder with something in it stands where the file should go, so the write cannot replace it.
  std::filesystem::create_directories(dir.path() + "taken/inside");
  Log::startCapture();
  EXPECT_FALSE(files->writeValueMapToFile({{"k", Value("v")}}, dir.path() + "taken"));
  // The parent folders do not exist, and writeStringToFile reports failure instead of creating
  // them.
  EXPECT_FALSE(files->writeStringToFile("x", dir.path() + "no/such/folder/file.txt"));
  const auto lines = Log::stopCapture();
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "taken/inside"));
  // Only "taken" may remain; a temporary file left beside it would make the count two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(FileUtilsTest, AMalformedPlistFileReadsEmptyWithOneLogLine) {
  const std::string path = dir.write("broken.plist", "<plist><dict><key>a</key>");
  Log::startCapture();
  EXPECT_TRUE(files->getValueMapFromFile(path).empty());
  const auto lines = Log::stopCapture();
  // Asserted, not just expected, because the next line reads the first element.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("broken.plist"), std::string::npos);
}

// Needs no fixture, as only static functions are called. Two dots count only as a whole path part:
// "a..b" passes, while "a/.." is refused although it would not leave the base folder.
TEST(FileUtilsNames, SafeRelativeNames) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"levelData7.plist", true},
      {"candydata/backstage1.dat", true},
      {"a..b", true},
      {"./a", true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"../x", false},
      {"a/../../x", false},
      {"a/..", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileUtils::isSafeRelativeName(c.name), c.safe) << c.name;
  // The explicit length carries the zero byte into the check; as a plain literal the name would be
  // read as just "a".
  EXPECT_FALSE(FileUtils::isSafeRelativeName(std::string_view("a\0b", 3)));
  Log::setQuiet(true);
  // The slash missing after "/data" is supplied. A refused name gives an empty string, which
  // callers have to test for.
  EXPECT_EQ(FileUtils::joinSafely("/data", "x/y.png"), "/data/x/y.png");
  EXPECT_EQ(FileUtils::joinSafely("/data/", "../y.png"), "");
  Log::setQuiet(false);
}

// Found names are remembered; what could change where a name is found (the
// search folders, a file written through FileUtils) is never answered from
// the memory.
TEST_F(FileUtilsTest, ARememberedLookUpFollowsNewSearchFoldersAndWrittenFiles) {
  const std::string front = dir.path() + "front/";
  const std::string back = dir.path() + "back/";
  std::filesystem::create_directories(front);
  dir.write("back/pic.png", "back");
  files->setSearchPaths({front, back});
  EXPECT_EQ(files->fullPathForFilename("pic.png"), back + "pic.png");

  // The new file sits in the folder searched first, so the remembered answer from back/ must give
  // way to it.
  ASSERT_TRUE(files->writeStringToFile("front", front + "pic.png"));
  EXPECT_EQ(files->fullPathForFilename("pic.png"), front + "pic.png");

  files->setSearchPaths({back});
  EXPECT_EQ(files->fullPathForFilename("pic.png"), back + "pic.png");
  // Adding a folder keeps the bare name ahead of it, so back/pic.png still wins over
  // back/img/pic.png.
  files->addSearchResolutionsOrder("img");
  dir.write("back/img/pic.png", "shadowed by the bare name");
  EXPECT_EQ(files->fullPathForFilename("pic.png"), back + "pic.png");
  // Setting the order replaces the whole list, bare name included, so the img folder is now the
  // one that answers.
  files->setSearchResolutionsOrder({"img"});
  EXPECT_EQ(files->fullPathForFilename("pic.png"), back + "img/pic.png");
}
