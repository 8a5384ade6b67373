// The contact sheet: every picture of the tour, one row of tiles per frame
// size, in one PNG. It runs only when scripts/contact-sheet.sh asks for it
// (CANDY_SHEET_IN: a folder with one sub-folder of tour pictures per size,
// CANDY_SHEET_OUT: the PNG to write).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "golden/Pictures.h"
#include "golden/Tour.h"

namespace {

constexpr int kShrink = 3;
constexpr int kGap = 8;
constexpr int kColumns = 10;
constexpr uint8_t kBackground = 48;

}  // namespace

TEST(ContactSheet, EveryStopOfTheTourAtEachSize) {
  const char* in = std::getenv("CANDY_SHEET_IN");
  const char* out = std::getenv("CANDY_SHEET_OUT");
  if (in == nullptr || out == nullptr) GTEST_SKIP() << "scripts/contact-sheet.sh runs this";

  std::vector<std::filesystem::path> sizes;
  for (const auto& entry : std::filesystem::directory_iterator(in))
    if (entry.is_directory()) sizes.push_back(entry.path());
  std::sort(sizes.begin(), sizes.end());
  ASSERT_FALSE(sizes.empty()) << "no tour pictures under " << in;

  // One block of rows per size, tiles shrunk three times.
  std::vector<std::vector<golden::Picture>> blocks;
  int width = 0, height = 0;
  for (const auto& folder : sizes) {
    std::vector<golden::Picture> tiles;
    for (const tour::Stop& stop : tour::stops()) {
      const golden::Picture p = golden::load((folder / (std::string(stop.name) + ".bmp")).string());
      EXPECT_GT(p.width, 0) << "missing " << stop.name << " in " << folder;
      if (p.width > 0) tiles.push_back(golden::shrink(p, kShrink));
    }
    if (tiles.empty()) continue;
    const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
    width = std::max(width, kGap + kColumns * (tiles[0].width + kGap));
    height += rows * (tiles[0].height + kGap) + kGap;
    blocks.push_back(std::move(tiles));
  }
  golden::Picture sheet{width, height + kGap, {}};
  sheet.rgb.assign(static_cast<size_t>(sheet.width) * sheet.height * 3, kBackground);
  int top = kGap;
  for (const auto& tiles : blocks) {
    for (size_t i = 0; i < tiles.size(); ++i) {
      const int column = static_cast<int>(i) % kColumns;
      const int row = static_cast<int>(i) / kColumns;
      golden::paste(sheet, tiles[i], kGap + column * (tiles[i].width + kGap),
                    top + row * (tiles[i].height + kGap));
    }
    const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
    top += rows * (tiles[0].height + kGap) + kGap;
  }
  ASSERT_TRUE(golden::save(sheet, out)) << out;
}
