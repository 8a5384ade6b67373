// Each scene of the tour, drawn by the software renderer with a fixed seed and
// clock at 640 x 960, matches its stored picture in tests/golden/pictures/.
// The stored pictures are the frame shrunk four times (mean of 4 x 4 blocks);
// a pixel differs when one channel is off by more than kTolerance, and a
// scene fails when more than kMostDiffering of its pixels differ.
//
// After an intended change of the looks: bash scripts/refresh-goldens.sh
// (CANDY_GOLDEN_REFRESH=1 writes the pictures instead of comparing them).
// CANDY_TOUR_OUT=DIR also writes each full frame as DIR/NAME.bmp and the
// runner's dump of that frame as DIR/NAME.json, and
// CANDY_TOUR_SIZE=WxH draws the tour at another frame size (compared only at
// 640 x 960): scripts/contact-sheet.sh uses both.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "golden/Pictures.h"
#include "golden/Tour.h"

namespace {

constexpr int kShrink = 4;
constexpr int kTolerance = 16;
constexpr double kMostDiffering = 0.001;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string goldenPath(const std::string& name) {
  return std::string(CANDY_SOURCE_DIR) + "/tests/golden/pictures/" + name + ".png";
}

}  // namespace

namespace tour {
// Test names and failure lines name the stop, not its bytes.
void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }
}  // namespace tour

namespace {

class Golden : public ::testing::TestWithParam<tour::Stop> {};

e2e::SessionOptions optionsOf(const tour::Stop& stop) {
  e2e::SessionOptions options;
  options.start = stop.start;
  options.mode = engine::RenderMode::Test;
  options.lang = stop.setup.lang;
  options.java = stop.setup.java;
  options.savedGame = stop.setup.savedGame;
  return options;
}

}  // namespace

TEST_P(Golden, SceneLooksAsStored) {
  const tour::Stop& stop = GetParam();
  e2e::SessionOptions options = optionsOf(stop);
  if (const std::string size = env("CANDY_TOUR_SIZE"); !size.empty()) {
    ASSERT_EQ(std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height), 2) << size;
  }
  e2e::GameSession session(options);
  ASSERT_TRUE(session.ok());
  ASSERT_TRUE(stop.reach(session)) << "the tour did not reach " << stop.name << " (frame "
                                   << session.frame() << ", " << session.dump()["scene"] << ")";
  const golden::Picture frame = golden::fromFrame(session.stepAndRead());
  ASSERT_EQ(frame.width, options.width);
  EXPECT_TRUE(session.dump()["missingFiles"].empty()) << session.dump()["missingFiles"];

  if (const std::string out = env("CANDY_TOUR_OUT"); !out.empty()) {
    std::filesystem::create_directories(out);
    ASSERT_TRUE(golden::save(frame, out + "/" + stop.name + ".bmp"));
    std::ofstream(out + "/" + stop.name + ".json") << session.dump();
  }
  if (options.width != 640 || options.height != 960) return;
  const golden::Picture small = golden::shrink(frame, kShrink);
  const std::string stored = goldenPath(stop.name);
  if (env("CANDY_GOLDEN_REFRESH") == "1") {
    ASSERT_TRUE(golden::save(small, stored)) << stored;
    return;
  }
  const golden::Picture expected = golden::load(stored);
  ASSERT_EQ(expected.width, small.width)
      << "no stored picture " << stored << ": bash scripts/refresh-goldens.sh";
  ASSERT_EQ(expected.height, small.height);
  const golden::Difference d = golden::compare(small, expected, kTolerance);
  const int allowed = static_cast<int>(kMostDiffering * small.width * small.height);
  if (d.pixels > allowed) {
    const std::string seen = std::string(CANDY_BINARY_DIR) + "/golden-" + stop.name + ".png";
    golden::save(small, seen);
    ADD_FAILURE() << stop.name << ": " << d.pixels << " pixels differ (at most " << allowed
                  << "; largest difference " << d.largest << "); this run's picture: " << seen;
  }
}

// The contact sheet shows the tour at 720 x 1280 too: every stop is reached
// there as well, though its layout and timing differ.
TEST_P(Golden, SceneIsReachedAtTheTallerSize) {
  const tour::Stop& stop = GetParam();
  e2e::SessionOptions options = optionsOf(stop);
  options.width = 720;
  options.height = 1280;
  e2e::GameSession session(options);
  ASSERT_TRUE(session.ok());
  ASSERT_TRUE(stop.reach(session)) << "the tour did not reach " << stop.name << " (frame "
                                   << session.frame() << ", " << session.dump()["scene"] << ")";
  EXPECT_EQ(golden::fromFrame(session.stepAndRead()).width, options.width);
  EXPECT_TRUE(session.dump()["missingFiles"].empty()) << session.dump()["missingFiles"];
}

INSTANTIATE_TEST_SUITE_P(Tour, Golden, ::testing::ValuesIn(tour::stops()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoldenCompare, AChangedSceneFailsAndRendererNoiseDoesNot) {
  golden::Picture base{40, 40, std::vector<uint8_t>(40 * 40 * 3, 100)};
  golden::Picture noise = base;
  for (size_t i = 0; i < noise.rgb.size(); i += 7) noise.rgb[i] += kTolerance;
  EXPECT_EQ(golden::compare(noise, base, kTolerance).pixels, 0);
  golden::Picture button = base;  // a 6 x 6 block, as a button shrunk four times
  for (int y = 10; y < 16; ++y)
    for (int x = 10; x < 16; ++x) button.at(x, y)[1] = 200;
  const golden::Difference d = golden::compare(button, base, kTolerance);
  EXPECT_EQ(d.pixels, 36);
  EXPECT_EQ(d.largest, 100);
}
