// End to end: the runner plays a settled board; a finger drags over three
// touching candies of one colour, the chain is drawn, released, removed and
// scored, and new candies drop in.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>

#include "../e2e/RunCandy.h"

namespace {

const std::string kStart =
    "--headless --start tactics --seed 1 --clock '2024-03-01 12:00:00' --writable ";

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

TEST(BoardRun, DraggingOverThreeTouchingCandiesScoresThemAndTheBoardRefills) {
  const std::string dir = e2e::freshFolder("board_run");
  const e2e::RunResult settle = e2e::runCandy(kStart + e2e::quote(dir) + " --frames 480 --dump " +
                                              e2e::quote(dir + "a.json"));
  ASSERT_EQ(settle.status, 0) << settle.output;
  const Json::Value settled = e2e::readJson(dir + "a.json");
  ASSERT_GE(settled["play"]["boardCandies"].size(), 20u);
  EXPECT_EQ(piecesAbove(settled, 400.f), 0);  // the board has settled in the pool
  const auto chain = findChain(piecesOf(settled));
  ASSERT_TRUE(chain.has_value());

  std::ostringstream script;
  const char* phases[] = {"down", "move", "move"};
  for (int i = 0; i < 3; ++i) {
    script << 482 + 4 * i << ' ' << phases[i] << ' ' << (*chain)[i].x << ' ' << (*chain)[i].y
           << '\n';
  }
  script << "494 up " << (*chain)[2].x << ' ' << (*chain)[2].y << '\n';
  e2e::writeFile(dir + "drag.txt", script.str());
  auto runTo = [&](int frames, const std::string& dump) {
    const e2e::RunResult r =
        e2e::runCandy(kStart + e2e::quote(dir) + " --input " + e2e::quote(dir + "drag.txt") +
                      " --frames " + std::to_string(frames) + " --dump " + e2e::quote(dir + dump));
    EXPECT_EQ(r.status, 0) << r.output;
    return e2e::readJson(dir + dump);
  };

  const Json::Value drawn = runTo(493, "drawn.json");
  EXPECT_EQ(drawn["play"]["linkChainLength"].asInt(), 3);
  EXPECT_EQ(drawn["play"]["scoreTotal"].asInt(), 0);

  const Json::Value burst = runTo(540, "burst.json");
  EXPECT_EQ(burst["play"]["linkChainLength"].asInt(), 0);
  EXPECT_GT(piecesAbove(burst, 400.f), 0);  // new candies are dropping in

  const Json::Value later = runTo(720, "later.json");
  EXPECT_EQ(later["play"]["scoreTotal"].asInt(), 300);
  EXPECT_GE(later["play"]["boardCandies"].size(), settled["play"]["boardCandies"].size());
}

}  // namespace
