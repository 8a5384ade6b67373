/*
 * Runs the game with different command lines through runCandy and checks its exit status, the text
 * it prints and the files it leaves. Status 2 is expected when a flag or its input is refused, 1
 * when an output cannot be written, and 0 when the run completes. Tests that need files get a
 * folder of their own from freshFolder, so one test's output cannot satisfy another's checks.
 */
#include <gtest/gtest.h>

#include "e2e/RunCandy.h"

using namespace e2e;

TEST(RunnerFlags, BadFlagGivesOneLineAndStatusTwo) {
  const RunResult r = runCandy("--headless --frames 1 --bogus");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("unknown flag '--bogus'"), std::string::npos) << r.output;
}

TEST(RunnerFlags, MalformedInputLineNamesTheLine) {
  const std::string dir = freshFolder("bad-input");
  writeFile(dir + "input.txt", "# ok\n3 down 10 10\n4 wiggle 1 2\n");
  const RunResult r = runCandy("--headless --frames 5 --writable " + quote(dir) + " --input " +
                               quote(dir + "input.txt"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("input line 3: unknown event 'wiggle'"), std::string::npos) << r.output;
}

TEST(RunnerFlags, HeadlessRunStopsAfterFramesAndDumps) {
  const std::string dir = freshFolder("dump");
  const RunResult r = runCandy("--headless --frames 12 --writable " + quote(dir) + " --dump " +
                               quote(dir + "dump.json") + " --clock '2026-05-01 10:00:00'");
  // Asserted, not expected: after a failed run the dump may not exist, and the checks below would
  // only hide the real output.
  ASSERT_EQ(r.status, 0) << r.output;
  const Json::Value dump = readJson(dir + "dump.json");
  EXPECT_EQ(dump["frames"].asInt(), 12);
  EXPECT_TRUE(dump["scene"].isString());
  EXPECT_TRUE(dump["missingFiles"].isArray());
  EXPECT_TRUE(dump["javaCalls"].isArray());
}

TEST(RunnerFlags, ScreenshotIsWritten) {
  const std::string dir = freshFolder("shot");
  const RunResult r =
      runCandy("--headless --frames 3 --writable " + quote(dir) + " --screenshot " +
               quote(dir + "last.png") + " --shots " + quote(dir + "shots") + " --every 2");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir + "last.png"));
  // Counts the folder's entries. Three frames with --every 2 must give a picture at least once;
  // the lower bound leaves open which frames are taken.
  EXPECT_GE(std::distance(std::filesystem::directory_iterator(dir + "shots"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(RunnerFlags, AnOutputThatCannotBeWrittenFailsTheRun) {
  const std::string dir = freshFolder("unwritable");
  // A path below a regular file cannot be created whatever rights the user has, so this fails for
  // root too, where a read-only folder would not.
  writeFile(dir + "plain", "a file, so nothing can be made below it\n");
  const std::string below = quote(dir + "plain/out");
  const struct {
    std::string flags;
    std::string message;
  } cases[] = {
      {"--dump " + below, "cannot write the dump"},
      {"--screenshot " + below + ".png", "cannot write the screenshot"},
      {"--shots " + below, "cannot write the frame picture"},
  };
  for (const auto& c : cases) {
    // The writable folder itself is a good one, so the output flag of the case is the only thing
    // that can fail.
    const RunResult r =
        runCandy("--headless --frames 2 --writable " + quote(dir + "w") + " " + c.flags);
    EXPECT_EQ(r.status, 1) << c.flags << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.flags << "\n" << r.output;
  }
}

TEST(RunnerFlags, AFolderWhereAFileBelongsOrAFileWhereAFolderBelongsIsABadFlag) {
  const std::string dir = freshFolder("wrong-kind");
  writeFile(dir + "plain", "not a folder\n");
  // The first case has a usable writable folder and hands a folder to --input; the others make the
  // writable folder itself impossible, once as an existing file and once below that file.
  const struct {
    std::string flags;
    std::string message;
  } cases[] = {
      {"--writable " + quote(dir + "w") + " --input " + quote(dir), "cannot read the input file"},
      {"--writable " + quote(dir + "plain"), "cannot make the writable folder"},
      {"--writable " + quote(dir + "plain/below"), "cannot make the writable folder"},
  };
  for (const auto& c : cases) {
    const RunResult r = runCandy("--headless --frames 2 " + c.flags);
    EXPECT_EQ(r.status, 2) << c.flags << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.flags << "\n" << r.output;
  }
}

// Without --headless and with no display the runner falls back to an
// off-screen window fitted to its pretend display, so the frame is read back
// scaled; that read must stay inside its buffer. Under the sanitizers the run
// is leak-checked too: the GL driver it loads must leave no report behind.
TEST(RunnerFlags, AWindowedRunWithoutADisplayTakesItsScreenshot) {
  const std::string dir = freshFolder("windowed");
  // The first argument changes the environment: -u removes a variable, and the empty DISPLAY and
  // WAYLAND_DISPLAY keep a desktop session from lending the run a real window.
  const RunResult r = runCandyWith(
      "-u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER -u XDG_RUNTIME_DIR DISPLAY= WAYLAND_DISPLAY= "
      "SDL_AUDIODRIVER=dummy",
      "--frames 3 --writable " + quote(dir) + " --screenshot " + quote(dir + "last.png"));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir + "last.png"));
}
