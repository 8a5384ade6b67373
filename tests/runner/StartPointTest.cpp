// A start point builds only the scene it names: the logo and its calls to
// the ads SDK belong to the default start alone.

#include <gtest/gtest.h>

#include <string>

#include "e2e/RunCandy.h"

namespace {

// Matches on the method name alone, so a call counts whatever its arguments. A dump without
// recorded calls gives false.
bool asksAds(const Json::Value& dump, const std::string& method) {
  for (const Json::Value& call : dump["javaCalls"]) {
    if (call["method"].asString() == method) return true;
  }
  return false;
}

// Runs the game in its own folder and returns the parsed dump. The folder name takes only the part
// of start before the colon, so play:4 uses start_point_play. An empty start leaves out the
// --start flag altogether.
Json::Value runFrom(const std::string& start, int frames) {
  const std::string dir = e2e::freshFolder("start_point_" + start.substr(0, start.find(':')));
  const e2e::RunResult r = e2e::runCandy(
      "--headless --seed 3 --clock '2024-03-01 12:00:00' --frames " + std::to_string(frames) +
      (start.empty() ? "" : " --start " + start) + " --writable " + e2e::quote(dir + "w") +
      " --dump " + e2e::quote(dir + "dump.json"));
  EXPECT_EQ(r.status, 0) << r.output;
  return e2e::readJson(dir + "dump.json");
}

TEST(StartPoint, OnlyTheDefaultStartShowsTheLogoAndAsksForAds) {
  const Json::Value logo = runFrom("", 2);
  EXPECT_EQ(logo["scene"].asString(), "MyLogoLayer");
  // Finding both calls within two frames here gives the absence checks below their meaning, since
  // those runs last equally long.
  EXPECT_TRUE(asksAds(logo, "isInterstitialReady"));
  EXPECT_TRUE(asksAds(logo, "isVideoReady"));

  const struct {
    const char* start;
    const char* scene;
  } cases[] = {{"play:4", "PlayScene"}, {"tactics", "PlayScene"}, {"menu", "MenuScene"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    const Json::Value dump = runFrom(c.start, 2);
    EXPECT_EQ(dump["scene"].asString(), c.scene);
    EXPECT_FALSE(asksAds(dump, "isInterstitialReady"));
    EXPECT_FALSE(asksAds(dump, "isVideoReady"));
  }
}

}  // namespace
