// The desktop runner plays a timed level to its end: the objective cards are
// tapped away, nothing else is done, and the time runs out to the continue
// offer.

#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/RunCandy.h"
#include "tutorial/TutorialSave.h"

TEST(HeadlessRun, ATimedLevelLeftAloneIsLostOnTimeAndOffersAContinue) {
  if (!std::filesystem::exists(e2e::candyBinary())) GTEST_SKIP() << "no runner built";
  const std::string dir = e2e::freshFolder("objectives_timed_loss");
  // Frames of 0.5 s: the level's 90 s run out after about 190 frames, and the
  // continue offer skips itself 8 s later. Until the cards have gone no time is
  // counted.
  tutorial::writeFinishedTutorialSave(dir);  // no hint stops the clock
  e2e::writeFile(dir + "input.txt", "4 down 320 480\n5 up 320 480\n");
  const e2e::RunResult run = e2e::runCandy(
      "--headless --start play:4 --dt 0.5 --frames 198 --seed 3 --writable " + e2e::quote(dir) +
      " --input " + e2e::quote(dir + "input.txt") + " --dump " + e2e::quote(dir + "dump.json"));
  ASSERT_EQ(run.status, 0) << run.output;
  const Json::Value play = e2e::readJson(dir + "dump.json")["play"];
  ASSERT_TRUE(play.isObject()) << run.output;
  EXPECT_EQ(play["taskTitle"][0].asInt(), 90);
  EXPECT_TRUE(play["levelLost"].asBool());
  EXPECT_FALSE(play["levelWon"].asBool());
  EXPECT_EQ(play["failReason"].asInt(), 1);
  EXPECT_EQ(play["secMenuKind"].asInt(), 3);
  EXPECT_EQ(play["taskTitleAt"][2].asInt(), 0);
}
