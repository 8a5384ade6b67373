/*
 * Follows the save file candygamedata.plist through whole runs of the game: a first start, a
 * restart one day later and a start over a damaged file. The tests read and edit the save as plain
 * text, while the values the game holds come from the JSON that --dump writes. Where time matters,
 * --clock sets it, so the day the tests run on has no effect. The last test starts the game at
 * several places and expects no file to be reported missing.
 */
#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <vector>

#include "e2e/RunCandy.h"

using namespace e2e;

namespace {

int countStrings(const std::string& plist) {
  const std::regex tag("<string>");
  return static_cast<int>(
      std::distance(std::sregex_iterator(plist.begin(), plist.end(), tag), std::sregex_iterator()));
}

// Sets slot 6 (lives) of the saved "myOtherData" array to the given text.
std::string withLives(const std::string& plist, const std::string& lives) {
  // Expects a whole save with at least seven strings after the key; the searches are not checked.
  const auto key = plist.find("<key>myOtherData</key>");
  std::size_t at = plist.find("<string>", key);
  // The search above stops at the tag of slot 0. Starting again at + 1 passes the tag just found,
  // so six steps end at slot 6.
  for (int i = 0; i < 6; ++i) at = plist.find("<string>", at + 1);
  const auto end = plist.find("</string>", at);
  // 8 is the length of "<string>": the opening tag stays, and the old text up to the closing tag
  // is replaced.
  return plist.substr(0, at + 8) + lives + plist.substr(end);
}

}  // namespace

TEST(SaveGameRun, FirstStartWritesTheWholeSaveFile) {
  const std::string dir = freshFolder("first-start");
  const RunResult r = runCandy("--headless --frames 30 --clock '2026-04-10 09:00:00' --writable " +
                               quote(dir) + " --dump " + quote(dir + "dump.json"));
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string plist = readAll(dir + "candygamedata.plist");
  EXPECT_EQ(countStrings(plist), 579);
  const Json::Value dump = readJson(dir + "dump.json");
  // Only the first character is compared, so "0" and "0.000000" both pass, while the "-1" of a
  // locked level does not.
  EXPECT_EQ(dump["myLevelLockData"][0].asString().substr(0, 1), "0");  // first level open
  EXPECT_EQ(dump["myLevelLockData"][1].asString(), "-1");
  EXPECT_EQ(std::stof(dump["myOtherData"][6].asString()), 7.0f);  // full lives
}

TEST(SaveGameRun, ADayLaterTheLivesAreFull) {
  const std::string dir = freshFolder("day-later");
  ASSERT_EQ(runCandy("--headless --frames 5 --clock '2026-04-10 09:00:00' --writable " + quote(dir))
                .status,
            0);
  // Only the lives change, from 7 to 2. The second run's clock stands exactly 24 hours later, and
  // by then they must be back at 7.
  const std::string lowered = withLives(readAll(dir + "candygamedata.plist"), "2.000000");
  writeFile(dir + "candygamedata.plist", lowered);

  const RunResult r = runCandy("--headless --frames 5 --clock '2026-04-11 09:00:00' --writable " +
                               quote(dir) + " --dump " + quote(dir + "dump.json"));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(std::stof(readJson(dir + "dump.json")["myOtherData"][6].asString()), 7.0f);
}

TEST(SaveGameRun, CorruptSaveDoesNotCrashAndItsBytesSurvive) {
  const std::string dir = freshFolder("corrupt");
  // Cut off inside the first string, so it has no closing tags. The game must keep these bytes
  // under the .bad name and write a complete new save of 579 strings.
  const std::string junk = "<plist><dict><key>myOtherData</key><array><string>1";
  writeFile(dir + "candygamedata.plist", junk);
  const RunResult r = runCandy("--headless --frames 10 --writable " + quote(dir));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(readAll(dir + "candygamedata.plist.bad"), junk);
  EXPECT_EQ(countStrings(readAll(dir + "candygamedata.plist")), 579);
}

TEST(AssetPack, HeadlessRunsAskForNoMissingFile) {
  const std::vector<std::string> starts = {"logo",     "play:0",  "play:47", "play:95",
                                           "play:159", "tactics", "survival"};
  // The runs share nothing, so they go side by side.
  std::vector<std::string> dirs;
  // A future from std::async waits in its destructor, so a failed assert below still lets the
  // other runs finish before the test returns.
  std::vector<std::future<RunResult>> runs;
  for (const std::string& start : starts) {
    const std::string dir = dirs.emplace_back(freshFolder("missing-" + start));
    // Both strings are captured by copy, because dirs may move its elements as it grows while this
    // run is already going.
    runs.push_back(std::async(std::launch::async, [start, dir] {
      return runCandy("--headless --frames 240 --start " + start + " --writable " + quote(dir) +
                      " --dump " + quote(dir + "d.json"));
    }));
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const RunResult r = runs[i].get();
    ASSERT_EQ(r.status, 0) << starts[i] << "\n" << r.output;
    const Json::Value missing = readJson(dirs[i] + "d.json")["missingFiles"];
    // An absent key reads as a null value, which also counts as empty; the isArray check makes
    // such a dump fail.
    EXPECT_TRUE(missing.isArray() && missing.empty())
        << starts[i] << ": " << missing.toStyledString();
  }
}
