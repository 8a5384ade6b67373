#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/RunCandy.h"

using namespace e2e;

namespace {

// The default 640 x 960 frame is the design space: design points are pixels.
// Frames of 0.05 s: the logo and its cross-fade take 80.
std::string storyTaps() {
  std::string lines;
  for (int frame = 84; frame <= 154; frame += 14) {
    lines +=
        std::to_string(frame) + " down 300 300\n" + std::to_string(frame + 1) + " up 300 300\n";
  }
  return lines;
}

int filesIn(const std::string& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                        std::filesystem::directory_iterator()));
}

}  // namespace

TEST(FrontEndRun, TapsLeadFromTheLogoThroughTheStoryAndTheMenuToTheHub) {
  const std::string dir = freshFolder("front-end-run");
  // Logo 3.5 s and the 0.5 s cross-fade, six taps through the story, then start.
  writeFile(dir + "first.txt", storyTaps() + "170 down 320 350\n171 up 320 350\n");
  const std::string common =
      "--headless --dt 0.05 --seed 3 --clock '2026-05-01 10:00:00' --writable " + quote(dir + "w");
  RunResult r =
      runCandy(common + " --frames 190 --input " + quote(dir + "first.txt") + " --dump " +
               quote(dir + "first.json") + " --shots " + quote(dir + "shots") + " --every 30");
  ASSERT_EQ(r.status, 0) << r.output;
  Json::Value dump = readJson(dir + "first.json");
  EXPECT_EQ(dump["scene"].asString(), "ChooiseScene");
  EXPECT_EQ(dump["missingFiles"].size(), 0u) << dump["missingFiles"];
  EXPECT_EQ(dump["myOtherData"][18].asDouble(), 1);  // the story is marked seen
  EXPECT_EQ(filesIn(dir + "shots"), 7);              // logo, story panels, menu, hub

  // The next launch shows the skip button; tapping it leads to the menu.
  writeFile(dir + "second.txt", "90 down 560 900\n91 up 560 900\n");
  r = runCandy(common + " --frames 100 --input " + quote(dir + "second.txt") + " --dump " +
               quote(dir + "second.json"));
  ASSERT_EQ(r.status, 0) << r.output;
  dump = readJson(dir + "second.json");
  EXPECT_EQ(dump["scene"].asString(), "MenuScene");
  ASSERT_TRUE(dump["menu"].isObject());
  const Json::Value& rows = dump["menu"]["hitAreas"];
  ASSERT_GE(rows.size(), 1u);
  EXPECT_EQ(rows[0]["code"].asInt(), 100);
  EXPECT_EQ(rows[0]["button"].asString(), "startButton");
  EXPECT_EQ(dump["missingFiles"].size(), 0u) << dump["missingFiles"];
}

TEST(FrontEndRun, EachFrontEndStartShowsItsSceneAndDump) {
  const std::string dir = freshFolder("front-end-starts");
  const struct {
    const char* start;
    const char* scene;
    const char* field;
    int frames;
  } cases[] = {
      {"story", "OpenFlashScene", "story", 20},
      {"menu", "MenuScene", "menu", 20},
      {"about", "GameAbout", "about", 20},
      {"loading:25", "MidScene", "loading", 20},
      // Half-way through the cover's fade-in, laid over the blank scene a
      // named start begins on.
      {"cover", "CusTransitionFade", "coverFade", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    const std::string dump = dir + c.field + ".json";
    const RunResult r = runCandy("--headless --dt 0.05 --lang zh-Hans --frames " +
                                 std::to_string(c.frames) + " --writable " + quote(dir + c.field) +
                                 " --start " + c.start + " --dump " + quote(dump));
    ASSERT_EQ(r.status, 0) << r.output;
    const Json::Value d = readJson(dump);
    EXPECT_EQ(d["scene"].asString(), c.scene);
    EXPECT_TRUE(d[c.field].isObject());
    EXPECT_EQ(d["missingFiles"].size(), 0u) << d["missingFiles"];
  }
  const RunResult bad = runCandy("--headless --frames 1 --start loading:160");
  EXPECT_EQ(bad.status, 2);
}

TEST(FrontEndRun, TheLoadingScreenLeadsToItsChapterLevel) {
  // About 6.7 s of loading screen, then level 5 (the bomb course) as the
  // level grid starts it: a chapter level with its goals, whose course
  // begins with a hint instead of holding input for good.
  const std::string dir = freshFolder("front-end-loading-level");
  const RunResult r = runCandy(
      "--headless --dt 0.05 --frames 260 --seed 2 --clock '2026-05-01 10:00:00' "
      "--writable " +
      quote(dir + "w") + " --start loading:5 --dump " + quote(dir + "dump.json"));
  ASSERT_EQ(r.status, 0) << r.output;
  const Json::Value play = readJson(dir + "dump.json")["play"];
  ASSERT_TRUE(play.isObject());
  EXPECT_EQ(play["levelId"].asInt(), 5);
  EXPECT_EQ(play["gameMode"].asInt(), 0) << "a chapter level, not an endless mode";
  EXPECT_FALSE(play["hitAreas"].empty()) << "something on screen takes a tap";
}
