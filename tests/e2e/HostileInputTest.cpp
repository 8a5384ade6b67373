/*
 * Drives the candy binary as a child process with broken files, special files and impossible
 * option values, and judges it by its exit status, its printed text and the dump it writes. Each
 * run goes through a helper with a time limit. Refused input must give status 2 and a single line
 * of message, while a save that fails during play must leave the status at 0 and appear in the
 * dump instead. Both tests also make a run with good input, so that refusing or reporting
 * everything would fail too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "e2e/RunCandy.h"

using namespace e2e;

namespace {

// A hang shows as a failed run instead of a stuck suite.
RunResult runBounded(const std::string& args) {
  // timeout(1) exits with 124 when the 20 seconds run out, which matches neither the 0 nor the 2
  // the tests expect.
  return runCandyWith(
      "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy timeout 20", args);
}

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace

TEST(HostileInput, BadInputFilesAndValuesAreRefusedWithOneLine) {
  const std::string dir = freshFolder("hostile");
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "[";
  writeFile(dir + "deep.json", deep);
  writeFile(dir + "nul.txt", std::string("3 down 10 10\n4 up ") + '\0' + " 10\n");
  // Opening a pipe for reading blocks until a writer comes, and none does here, so the file type
  // has to be checked before the open.
  const std::string fifo = dir + "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string flags;
    std::string message;
  } cases[] = {
      {"--java " + quote(dir + "deep.json"), "not valid JSON"},
      {"--input /dev/zero", "is not a regular file"},
      {"--java /dev/zero", "is not a regular file"},
      {"--input " + quote(fifo), "is not a regular file"},
      {"--java " + quote(fifo), "is not a regular file"},
      {"--input " + quote(dir + "nul.txt"), "input line 2: holds a NUL byte"},
      {"--clock '2025-02-30 10:00:00'", "a date that exists"},
      {"--clock '2023-02-29 10:00:00'", "a date that exists"},
      {"--dt 1e-50", "--dt"},
      {"--assets " + quote(dir + "no-such-folder"), "does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    const RunResult r =
        runBounded("--headless --frames 2 --writable " + quote(dir + "w") + " " + c.flags);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_EQ(lineCount(r.output.substr(r.output.find("candy:"))), 1) << r.output;
  }
  // A leap day exists.
  EXPECT_EQ(runBounded("--headless --frames 1 --writable " + quote(dir + "w") +
                       " --clock '2024-02-29 10:00:00'")
                .status,
            0);
}

TEST(HostileInput, ASaveThatCannotBeWrittenShowsInTheDump) {
  const std::string dir = freshFolder("save-errors");
  // A directory already holding the save's name makes opening that path for writing fail.
  std::filesystem::create_directories(dir + "w/candygamedata.plist");  // a folder in its place
  const RunResult r = runBounded("--headless --frames 2 --writable " + quote(dir + "w") +
                                 " --dump " + quote(dir + "dump.json"));
  ASSERT_EQ(r.status, 0) << r.output;
  const Json::Value dump = readJson(dir + "dump.json");
  EXPECT_GE(dump["saveErrors"]["count"].asInt(), 1);
  EXPECT_NE(dump["saveErrors"]["last"].asString().find("candygamedata.plist"), std::string::npos);

  const RunResult fine = runBounded("--headless --frames 2 --writable " + quote(dir + "w2") +
                                    " --dump " + quote(dir + "fine.json"));
  ASSERT_EQ(fine.status, 0) << fine.output;
  EXPECT_EQ(readJson(dir + "fine.json")["saveErrors"]["count"].asInt(), 0);
}
