/*
 * Exercises parseRunnerOptions, which fills a RunnerOptions from a list of argument strings and
 * reports failure through its return value and an error string. One test passes a long list of
 * flags, one passes none to pin the defaults, and one walks a table of refused lists. Each parse
 * starts from a fresh RunnerOptions, so nothing carries over from an earlier one.
 */
#include <gtest/gtest.h>

#include "desktop/RunnerOptions.h"

using runner::parseRunnerOptions;
using runner::RunnerOptions;

TEST(RunnerOptions, ParsesEveryFlag) {
  RunnerOptions o;
  std::string error;
  // A flag and its value are separate items, as a shell would split them, so the clock value keeps
  // its space inside one string.
  ASSERT_TRUE(parseRunnerOptions({"--headless",
                                  "--frames",
                                  "30",
                                  "--dt",
                                  "0.02",
                                  "--size",
                                  "320x480",
                                  "--writable",
                                  "/tmp/w",
                                  "--assets",
                                  "/tmp/a",
                                  "--lang",
                                  "zh-Hant",
                                  "--seed",
                                  "7",
                                  "--clock",
                                  "2026-03-01 08:00:00",
                                  "--input",
                                  "in.txt",
                                  "--dump",
                                  "d.json",
                                  "--java",
                                  "j.json",
                                  "--start",
                                  "play:12",
                                  "--screenshot",
                                  "s.png",
                                  "--shots",
                                  "shots",
                                  "--every",
                                  "5",
                                  "--log",
                                  "l.txt"},
                                 &o, &error))
      << error;
  EXPECT_TRUE(o.headless);
  // frames is optional, so the dereference relies on the flag having been given above.
  EXPECT_EQ(*o.frames, 30);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  // The size is read as width, then height.
  EXPECT_EQ(o.width, 320);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(o.lang, "zh-Hant");
  EXPECT_EQ(*o.seed, 7);
  EXPECT_EQ(o.clock, "2026-03-01 08:00:00");
  EXPECT_EQ(o.start, "play:12");
  EXPECT_EQ(o.every, 5);
  EXPECT_EQ(o.log, "l.txt");
}

TEST(RunnerOptions, DefaultsWithoutFlags) {
  RunnerOptions o;
  std::string error;
  ASSERT_TRUE(parseRunnerOptions({}, &o, &error));
  EXPECT_FALSE(o.headless);
  // No value at all is kept apart from any number, so a caller can tell that no frame limit was
  // asked for.
  EXPECT_FALSE(o.frames.has_value());
  EXPECT_DOUBLE_EQ(o.dt, 1.0 / 60.0);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 960);
}

TEST(RunnerOptions, RejectsBadInputWithOneClearLine) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // Each row pairs arguments with a fragment of the expected message. Numbers must be read to
  // their end, so 12x fails although it starts with 12, and nan is refused along with 0 for --dt.
  const Case cases[] = {
      {{"--fast"}, "unknown flag '--fast'"},
      {{"--frames"}, "needs a value"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "12x"}, "--frames"},
      {{"--dt", "0"}, "--dt"},
      {{"--dt", "nan"}, "--dt"},
      {{"--size", "640"}, "WxH"},
      {{"--size", "0x960"}, "--size"},
      {{"--lang", "fr"}, "zh-Hans"},
      {{"--clock", "2026-02-30x"}, "--clock"},
      {{"--start", "play:160"}, "play:L"},
      {{"--start", "play:"}, "play:L"},
      {{"--every", "0"}, "--every"},
      {{"--writable", ""}, "non-empty"},
  };
  for (const Case& c : cases) {
    RunnerOptions o;
    std::string error;
    // Every row has at least one argument, so args[0] exists to name the failing case.
    EXPECT_FALSE(parseRunnerOptions(c.args, &o, &error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}
