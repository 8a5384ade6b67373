// End to end: the runner plays a settled board; a finger drags over three
// touching candies of one colour, the chain is drawn, released, removed and
// scored, and new candies drop in. In a chapter level the objective cards are
// tapped away first.

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <optional>
#include <sstream>

#include "../e2e/RunCandy.h"
#include "tutorial/TutorialSave.h"

namespace {

const std::string kFixedRun = "--headless --seed 1 --clock '2024-03-01 12:00:00'";

struct Piece {
  int type;
  float x, y;
};

std::vector<Piece> piecesOf(const Json::Value& dump) {
  std::vector<Piece> out;
  for (const Json::Value& p : dump["play"]["boardCandies"]) {
    if (p["state"].asInt() != 0) continue;
    out.push_back({p["candyType"].asInt(), p["x"].asFloat(), p["y"].asFloat()});
  }
  return out;
}

float distance(const Piece& a, const Piece& b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Three colour candies of one type, each well within reach of the one before.
std::optional<std::array<Piece, 3>> findChain(const std::vector<Piece>& pieces) {
  constexpr float kClose = 115.f;
  for (const Piece& a : pieces) {
    for (const Piece& b : pieces) {
      for (const Piece& c : pieces) {
        const bool sameColour = a.type < 5 && a.type == b.type && b.type == c.type;
        if (!sameColour || &a == &b || &b == &c || &a == &c || a.y < 0.f) continue;
        if (distance(a, b) <= kClose && distance(b, c) <= kClose && distance(a, c) > 1.f) {
          return std::array<Piece, 3>{a, b, c};
        }
      }
    }
  }
  return std::nullopt;
}

int piecesAbove(const Json::Value& dump, float y) {
  int n = 0;
  for (const Json::Value& p : dump["play"]["boardCandies"]) n += p["y"].asFloat() > y ? 1 : 0;
  return n;
}

/// Finger down on the first candy at frame `from`, over the other two, up on the last.
std::string dragOver(const std::array<Piece, 3>& chain, int from) {
  std::ostringstream script;
  const char* phases[] = {"down", "move", "move"};
  for (int i = 0; i < 3; ++i) {
    script << from + 4 * i << ' ' << phases[i] << ' ' << chain[i].x << ' ' << chain[i].y << '\n';
  }
  script << from + 12 << " up " << chain[2].x << ' ' << chain[2].y << '\n';
  return script.str();
}

struct BoardRun {
  std::string start;    // what --start enters
  std::string prelude;  // input before the board has settled
  int settledAt;        // frame by which the board lies still
};

/// Runs `frames` frames from a new game's save whose tutorial is done (no hint
/// holds the drag) in a folder of its own; the dump.
Json::Value runTo(const BoardRun& run, const std::string& dir, const std::string& name, int frames,
                  const std::string& input) {
  const std::string own = dir + name + "/";
  std::filesystem::create_directories(own);
  tutorial::writeFinishedTutorialSave(own);
  e2e::writeFile(own + "input.txt", input);
  const e2e::RunResult r =
      e2e::runCandy(kFixedRun + " --start " + run.start + " --writable " + e2e::quote(own) +
                    " --input " + e2e::quote(own + "input.txt") + " --frames " +
                    std::to_string(frames) + " --dump " + e2e::quote(own + "dump.json"));
  EXPECT_EQ(r.status, 0) << name << "\n" << r.output;
  return e2e::readJson(own + "dump.json");
}

/// Lets the board settle, finds three touching candies of one colour and
/// drags over them: the chain is drawn, released and scored, the board refills.
/// `later` gets the dump taken well after the release.
void dragsAChainAndRefills(const BoardRun& run, const std::string& folder, Json::Value* later) {
  const std::string dir = e2e::freshFolder(folder);
  const int settle = run.settledAt;
  const Json::Value settled = runTo(run, dir, "settled", settle, run.prelude);
  ASSERT_GE(settled["play"]["boardCandies"].size(), 20u);
  EXPECT_EQ(piecesAbove(settled, 400.f), 0);  // the board has settled in the pool
  const auto chain = findChain(piecesOf(settled));
  ASSERT_TRUE(chain.has_value());

  // The same run again with the drag, dumped at three moments; the runs are
  // independent, so they go side by side.
  const std::string input = run.prelude + dragOver(*chain, settle + 2);
  auto at = [&](const char* name, int frames) {
    return std::async(std::launch::async,
                      [=, &run] { return runTo(run, dir, name, frames, input); });
  };
  auto drawnRun = at("drawn", settle + 13);  // before the finger is lifted
  auto burstRun = at("burst", settle + 30);
  auto laterRun = at("later", settle + 120);
  const Json::Value drawn = drawnRun.get();
  const Json::Value burst = burstRun.get();
  *later = laterRun.get();

  EXPECT_EQ(drawn["play"]["linkChainLength"].asInt(), 3);
  EXPECT_EQ(drawn["play"]["scoreTotal"].asInt(), 0);

  EXPECT_EQ(burst["play"]["linkChainLength"].asInt(), 0);
  EXPECT_GT(piecesAbove(burst, 400.f), 0);  // new candies are dropping in

  EXPECT_EQ((*later)["play"]["scoreTotal"].asInt(), 300);
  EXPECT_GE((*later)["play"]["boardCandies"].size(), settled["play"]["boardCandies"].size());
  EXPECT_FALSE((*later)["play"]["levelLost"].asBool());
}

TEST(BoardRun, DraggingOverThreeTouchingCandiesScoresThemAndTheBoardRefills) {
  Json::Value later;
  dragsAChainAndRefills({"tactics", "", 240}, "board_run", &later);
}

TEST(BoardRun, InAChapterLevelTheCardsAreTappedAwayAndAChainCountsForTheCandiesObjective) {
  // Level 0: 30 candies to remove; the board fills only once the cards have gone.
  const BoardRun level{"play:0", "20 down 320 480\n21 up 320 480\n", 270};
  Json::Value later;
  dragsAChainAndRefills(level, "board_run_level", &later);
  EXPECT_EQ(later["play"]["taskTitle"][2].asInt(), 30);
  EXPECT_EQ(later["play"]["taskTitleAt"][2].asInt(), 3);
  EXPECT_FALSE(later["play"]["levelWon"].asBool());
}

}  // namespace
