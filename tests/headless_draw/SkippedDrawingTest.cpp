// A headless run draws only the frames whose picture is taken. Drawing must
// change nothing of the game: the same run drawing every frame (--draw-all)
// gives a byte-identical dump and byte-identical frame pictures, in a chapter
// level and in both endless modes, with drags over the board.

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "e2e/RunCandy.h"

namespace {

constexpr int kFrames = 300;
constexpr int kEvery = 100;

// Taps the objective cards away (chapter levels), then drags twice across the pool.
const char* const kInput =
    "20 down 320 480\n21 up 320 480\n"
    "230 down 200 260\n234 move 260 300\n238 move 330 260\n242 move 400 300\n246 up 400 300\n"
    "262 down 420 220\n266 move 340 250\n270 move 260 220\n274 up 260 220\n";

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Outcome {
  std::string dump;
  std::vector<std::string> pictures;  // every kEvery-th frame, and the last
  std::string log;
};

Outcome run(const std::string& start, const std::string& folder, bool drawAll) {
  const std::string dir = e2e::freshFolder(folder);
  e2e::writeFile(dir + "input.txt", kInput);
  const e2e::RunResult r =
      e2e::runCandy(std::string("--headless") + (drawAll ? " --draw-all" : "") +
                    " --seed 7 --clock '2024-03-01 12:00:00' --start " + start + " --frames " +
                    std::to_string(kFrames) + " --writable " + e2e::quote(dir + "w") + " --input " +
                    e2e::quote(dir + "input.txt") + " --dump " + e2e::quote(dir + "dump.json") +
                    " --shots " + e2e::quote(dir + "shots") + " --every " + std::to_string(kEvery) +
                    " --screenshot " + e2e::quote(dir + "last.bmp"));
  EXPECT_EQ(r.status, 0) << r.output;
  Outcome out;
  out.dump = readAll(dir + "dump.json");
  for (int frame = 0; frame < kFrames; frame += kEvery) {
    char name[32];
    std::snprintf(name, sizeof name, "frame%06d.bmp", frame);
    out.pictures.push_back(readAll(dir + "shots/" + name));
  }
  out.pictures.push_back(readAll(dir + "last.bmp"));
  return out;
}

TEST(SkippedDrawing, DumpsAndPicturesMatchARunThatDrawsEveryFrame) {
  const std::vector<std::string> starts = {"play:0", "tactics", "survival"};
  // Every run is independent: all six go side by side.
  std::vector<std::future<Outcome>> skipping, drawing;
  for (const std::string& start : starts) {
    const std::string name = "skipped_drawing_" + (start[0] == 'p' ? std::string("level") : start);
    skipping.push_back(
        std::async(std::launch::async, [=] { return run(start, name + "_skip", false); }));
    drawing.push_back(
        std::async(std::launch::async, [=] { return run(start, name + "_all", true); }));
  }
  for (std::size_t s = 0; s < starts.size(); ++s) {
    SCOPED_TRACE(starts[s]);
    const Outcome skipped = skipping[s].get();
    const Outcome drawn = drawing[s].get();
    ASSERT_FALSE(drawn.dump.empty());
    EXPECT_NE(drawn.dump.find("\"play\""), std::string::npos);
    EXPECT_EQ(skipped.dump, drawn.dump);
    ASSERT_EQ(skipped.pictures.size(), drawn.pictures.size());
    for (std::size_t i = 0; i < drawn.pictures.size(); ++i) {
      EXPECT_FALSE(drawn.pictures[i].empty()) << "picture " << i;
      EXPECT_TRUE(skipped.pictures[i] == drawn.pictures[i]) << "picture " << i << " differs";
    }
  }
}

}  // namespace
