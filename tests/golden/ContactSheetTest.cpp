// The contact sheet: every picture of the tour with its name, rows of tiles per frame
// size, in one PNG. It runs only when scripts/contact-sheet.sh asks for it
// (CANDY_SHEET_IN: a folder with one sub-folder of tour pictures per size,
// CANDY_SHEET_OUT: the PNG to write).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/FontTable.h"
#include "golden/Pictures.h"
#include "golden/Tour.h"

namespace {

constexpr int kShrink = 3;
constexpr int kGap = 8;
constexpr int kColumns = 10;
constexpr uint8_t kBackground = 48;
constexpr int kCaption = 18;  // the stop's name under its tile
constexpr int kCaptionFont = 14;

/// The stop's name in light grey on the sheet's background; empty when no
/// font can be opened (the sheet is written without captions).
golden::Picture caption(const std::string& text) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return {};
  TTF_Font* font = engine::FontTable::open("Arial", kCaptionFont);
  if (font == nullptr) return {};
  SDL_Surface* raw = TTF_RenderUTF8_Shaded(font, text.c_str(), {220, 220, 220, 255},
                                           {kBackground, kBackground, kBackground, 255});
  if (raw == nullptr) return {};
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  if (rgb == nullptr) return {};
  golden::Picture out{rgb->w, rgb->h, {}};
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  const auto* bytes = static_cast<const uint8_t*>(rgb->pixels);
  for (int y = 0; y < out.height; ++y)
    std::copy_n(bytes + static_cast<size_t>(y) * rgb->pitch, out.width * 3, out.at(0, y));
  SDL_FreeSurface(rgb);
  return out;
}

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
  std::vector<std::vector<golden::Picture>> captions;
  int width = 0, height = 0;
  for (const auto& folder : sizes) {
    std::vector<golden::Picture> tiles;
    std::vector<golden::Picture> names;
    for (const tour::Stop& stop : tour::stops()) {
      const golden::Picture p = golden::load((folder / (std::string(stop.name) + ".bmp")).string());
      EXPECT_GT(p.width, 0) << "missing " << stop.name << " in " << folder;
      if (p.width == 0) continue;
      tiles.push_back(golden::shrink(p, kShrink));
      names.push_back(caption(stop.name));
    }
    if (tiles.empty()) continue;
    const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
    width = std::max(width, kGap + kColumns * (tiles[0].width + kGap));
    height += rows * (tiles[0].height + kCaption + kGap) + kGap;
    blocks.push_back(std::move(tiles));
    captions.push_back(std::move(names));
  }
  golden::Picture sheet{width, height + kGap, {}};
  sheet.rgb.assign(static_cast<size_t>(sheet.width) * sheet.height * 3, kBackground);
  int top = kGap;
  for (size_t b = 0; b < blocks.size(); ++b) {
    const auto& tiles = blocks[b];
    for (size_t i = 0; i < tiles.size(); ++i) {
      const int column = static_cast<int>(i) % kColumns;
      const int row = static_cast<int>(i) / kColumns;
      const int left = kGap + column * (tiles[i].width + kGap);
      const int tileTop = top + row * (tiles[i].height + kCaption + kGap);
      golden::paste(sheet, tiles[i], left, tileTop);
      // A caption wider than its tile would run into the next one.
      const golden::Picture& name = captions[b][i];
      if (name.width <= tiles[i].width)
        golden::paste(sheet, name, left, tileTop + tiles[i].height + 1);
    }
    const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
    top += rows * (tiles[0].height + kCaption + kGap) + kGap;
  }
  ASSERT_TRUE(golden::save(sheet, out)) << out;
}
