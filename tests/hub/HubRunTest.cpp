// The hub through the runner, as CI drives it: buttons are found by their
// codes in the dump's hitAreas and tapped with an input script.

#include <gtest/gtest.h>

#include <string>

#include "e2e/RunCandy.h"

namespace {

struct Point {
  double x = -1, y = -1;
};

/// The centre of the first live row with `code` in a run's hub dump.
Point centreOf(const Json::Value& dump, int code) {
  for (const Json::Value& row : dump["hub"]["hitAreas"]) {
    if (row["code"].asInt() != code) continue;
    return {row["x"].asDouble() + row["w"].asDouble() / 2,
            row["y"].asDouble() + row["h"].asDouble() / 2};
  }
  return {};
}

Json::Value dumpAfter(const std::string& dir, const std::string& start, int frames,
                      const std::string& input = "") {
  std::string args = "--headless --frames " + std::to_string(frames) + " --start " + start +
                     " --writable " + dir + "w --clock '2026-03-01 10:00:00' --dump " + dir +
                     "dump.json";
  if (!input.empty()) {
    e2e::writeFile(dir + "input.txt", input);
    args += " --input " + dir + "input.txt";
  }
  const e2e::RunResult run = e2e::runCandy(args);
  EXPECT_EQ(run.status, 0) << run.output;
  return e2e::readJson(dir + "dump.json");
}

std::string tapLines(int frame, Point p) {
  const std::string at = " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  return std::to_string(frame) + " down" + at + std::to_string(frame + 1) + " up" + at;
}

}  // namespace

TEST(HubRun, FromTheMapToLevelZeroByTheButtonsCodes) {
  const std::string dir = e2e::freshFolder("hub_run");
  const Json::Value map = dumpAfter(dir, "hub", 5);
  ASSERT_EQ(map["scene"].asString(), "ChooiseScene");
  EXPECT_TRUE(map["missingFiles"].empty()) << map["missingFiles"];
  const Point chapter = centreOf(map, 5000);  // the first picture row is page 0
  ASSERT_GE(chapter.x, 0);

  const Json::Value grid = dumpAfter(e2e::freshFolder("hub_run_grid"), "hub:0", 5);
  EXPECT_EQ(grid["hub"]["SceneLevelId"].asInt(), 1);
  const Point level = centreOf(grid, 777);  // the first icon row is level 0
  ASSERT_GE(level.x, 0);

  const Json::Value dialog =
      dumpAfter(e2e::freshFolder("hub_run_dialog"), "hub:0", 100, tapLines(40, level));
  EXPECT_EQ(dialog["hub"]["secViewId"].asInt(), 5);
  const Point start = centreOf(dialog, 888);
  ASSERT_GE(start.x, 0);

  const Json::Value played =
      dumpAfter(e2e::freshFolder("hub_run_play"), "hub", 440,
                tapLines(40, chapter) + tapLines(180, level) + tapLines(240, start));
  EXPECT_EQ(played["scene"].asString(), "PlayScene");
  EXPECT_EQ(played["play"]["levelId"].asInt(), 0);
  EXPECT_EQ(played["myOtherData"][6].asString().substr(0, 1), "6") << played["myOtherData"][6];
  EXPECT_TRUE(played["missingFiles"].empty()) << played["missingFiles"];
}

TEST(HubRun, AChapterOutsideTheMapIsRefused) {
  const e2e::RunResult run = e2e::runCandy("--headless --frames 1 --start hub:8");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("hub"), std::string::npos) << run.output;
}

// While the hub's input is locked (a view sliding in or out, a level
// starting) touch-down answers nothing, so the dump lists no row to tap.
TEST(HubRun, ALockedHubListsNoRows) {
  const Json::Value grid = dumpAfter(e2e::freshFolder("hub_lock_grid"), "hub:0", 5);
  const Point level = centreOf(grid, 777);
  const Point playerLevel = centreOf(grid, 251);  // the top bar's player-level icon
  ASSERT_GE(level.x, 0);
  ASSERT_GE(playerLevel.x, 0);
  const Json::Value dialog =
      dumpAfter(e2e::freshFolder("hub_lock_dialog"), "hub:0", 100, tapLines(40, level));
  const Point start = centreOf(dialog, 888);
  ASSERT_GE(start.x, 0);

  struct Case {
    const char* name;
    std::string input;
    int frames;
  };
  const Case cases[] = {
      {"level start leaving", tapLines(40, level) + tapLines(100, start), 110},
      {"player-level view opening", tapLines(40, playerLevel), 44},
  };
  for (const Case& c : cases) {
    const Json::Value dump =
        dumpAfter(e2e::freshFolder(std::string("hub_lock_") + std::to_string(c.frames)), "hub:0",
                  c.frames, c.input);
    const Json::Value& keys = dump["hub"]["gamekey"];
    ASSERT_TRUE(keys[0].asInt() != -1 || keys[1].asInt() != -1) << c.name << ": " << keys;
    EXPECT_TRUE(dump["hub"]["hitAreas"].empty()) << c.name << ": " << dump["hub"]["hitAreas"];
  }
}
