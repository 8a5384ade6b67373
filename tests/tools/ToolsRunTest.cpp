// End to end: the runner plays level 0 from a save holding two hammers. The
// objective cards are tapped away, the hammer is tapped by its code in the
// dump's hitAreas, then a candy: the candy is smashed off the board and the
// saved stock is one lower.

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <optional>
#include <sstream>

#include "../e2e/RunCandy.h"
#include "engine/io/FileUtils.h"
#include "state/MyGameData.h"
#include "tutorial/TutorialSave.h"

namespace {

const std::string kFixedRun = "--headless --seed 1 --clock '2024-03-01 12:00:00' --start play:0";
const std::string kCardsTappedAway = "20 down 320 480\n21 up 320 480\n";
constexpr int kSettled = 270;
constexpr int kHammer = 4;

struct Point {
  float x, y;
};

/// A save of a new game with two hammers, written the way the game writes it;
/// its tutorial is done, so no hint holds the taps.
void writeSaveWithHammers(const std::string& dir) {
  engine::FileUtils::getInstance()->setWritablePath(dir);
  MyGameData::reSetData();
  tutorial::finishAllCourses();
  MyGameData::MyDate_poolNumber[kHammer] = 2;
  MyGameData::writeMyGameDataFile();
}

/// A folder of the run's own holding the save and the input.
std::string prepare(const std::string& dir, const std::string& name, const std::string& input) {
  const std::string own = dir + name + "/";
  std::filesystem::create_directories(own);
  writeSaveWithHammers(own);
  e2e::writeFile(own + "input.txt", input);
  return own;
}

Json::Value runIn(const std::string& own, int frames) {
  const e2e::RunResult r = e2e::runCandy(
      kFixedRun + " --writable " + e2e::quote(own) + " --input " + e2e::quote(own + "input.txt") +
      " --frames " + std::to_string(frames) + " --dump " + e2e::quote(own + "dump.json"));
  EXPECT_EQ(r.status, 0) << own << "\n" << r.output;
  return e2e::readJson(own + "dump.json");
}

std::optional<Point> hitAreaCentre(const Json::Value& dump, const std::string& view, int code) {
  for (const Json::Value& area : dump["play"]["hitAreas"]) {
    if (area["view"].asString() != view || area["code"].asInt() != code) continue;
    return Point{area["x"].asFloat() + area["w"].asFloat() / 2.f,
                 area["y"].asFloat() + area["h"].asFloat() / 2.f};
  }
  return std::nullopt;
}

/// A resting colour candy well inside the board.
std::optional<Point> restingCandy(const Json::Value& dump) {
  for (const Json::Value& p : dump["play"]["boardCandies"]) {
    const float y = p["y"].asFloat();
    if (p["candyType"].asInt() < 5 && p["specialKind"].asInt() == 0 && p["state"].asInt() == 0 &&
        y > 150.f && y < 700.f) {
      return Point{p["x"].asFloat(), y};
    }
  }
  return std::nullopt;
}

std::string tapAt(int frame, Point at) {
  std::ostringstream line;
  line << frame << " down " << at.x << ' ' << at.y << '\n'
       << frame + 1 << " up " << at.x << ' ' << at.y << '\n';
  return line.str();
}

}  // namespace

TEST(ToolsRun, HammerTappedByItsCodeSmashesTheNextTouchedCandy) {
  const std::string dir = e2e::freshFolder("tools_run");
  const Json::Value settled = runIn(prepare(dir, "settled", kCardsTappedAway), kSettled);
  EXPECT_EQ(settled["play"]["toolStock"].size(), 6u);
  for (int code = 600; code <= 605; ++code) {
    EXPECT_TRUE(hitAreaCentre(settled, "tools", code).has_value()) << code;
  }
  const auto hammer = hitAreaCentre(settled, "tools", 604);
  const auto candy = restingCandy(settled);
  ASSERT_TRUE(hammer.has_value());
  ASSERT_TRUE(candy.has_value());
  EXPECT_EQ(settled["play"]["taskTitleAt"][2].asInt(), 0);

  const std::string input =
      kCardsTappedAway + tapAt(kSettled + 2, *hammer) + tapAt(kSettled + 8, *candy);
  const std::string armedDir = prepare(dir, "armed", input);
  const std::string smashedDir = prepare(dir, "smashed", input);
  auto armedRun = std::async(std::launch::async, [&] { return runIn(armedDir, kSettled + 6); });
  auto smashedRun =
      std::async(std::launch::async, [&] { return runIn(smashedDir, kSettled + 80); });
  const Json::Value armed = armedRun.get();
  const Json::Value smashed = smashedRun.get();

  EXPECT_TRUE(armed["play"]["isHammerArmed"].asBool());
  EXPECT_EQ(armed["myPoolNumberData"][kHammer].asInt(), 1);

  EXPECT_FALSE(smashed["play"]["isHammerArmed"].asBool());
  EXPECT_EQ(smashed["myPoolNumberData"][kHammer].asInt(), 1);
  EXPECT_EQ(smashed["play"]["linkChainLength"].asInt(), 0);
  EXPECT_EQ(smashed["play"]["taskTitleAt"][2].asInt(), 1);  // the smashed candy, counted once
  EXPECT_EQ(smashed["play"]["scoreTotal"].asInt(), 100);    // its score token arrived
  EXPECT_TRUE(smashed["missingFiles"].empty()) << smashed["missingFiles"].toStyledString();
}
