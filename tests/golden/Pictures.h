#pragma once
// Frame pictures for the golden test and the contact sheet: box-filtered
// shrinking, PNG and BMP files through SDL, and the tolerant comparison.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"

namespace golden {

/// RGB pixels, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  uint8_t* at(int x, int y) { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
  const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

inline Picture fromFrame(const engine::PixelBuffer& frame) {
  Picture p{frame.width, frame.height, {}};
  p.rgb.reserve(static_cast<size_t>(p.width) * p.height * 3);
  for (size_t i = 0; i + 3 < frame.rgba.size(); i += 4)
    p.rgb.insert(p.rgb.end(), {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]});
  return p;
}

/// Each output pixel is the mean of a `factor` x `factor` block.
inline Picture shrink(const Picture& in, int factor) {
  Picture out{in.width / factor, in.height / factor, {}};
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx) sum += in.at(x * factor + dx, y * factor + dy)[c];
        out.at(x, y)[c] = static_cast<uint8_t>((sum + factor * factor / 2) / (factor * factor));
      }
    }
  }
  return out;
}

/// Writes a PNG (".png") or a BMP (any other name).
inline bool save(const Picture& p, const std::string& path) {
  std::vector<uint8_t> pixels = p.rgb;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), p.width, p.height, 24,
                                                      p.width * 3, SDL_PIXELFORMAT_RGB24);
  if (s == nullptr) return false;
  const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
  const int rc = png ? IMG_SavePNG(s, path.c_str()) : SDL_SaveBMP(s, path.c_str());
  SDL_FreeSurface(s);
  return rc == 0;
}

/// Reads any picture SDL_image knows; an empty picture when it cannot.
inline Picture load(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (raw == nullptr) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  if (s == nullptr) return {};
  Picture p{s->w, s->h, {}};
  p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
  const auto* bytes = static_cast<const uint8_t*>(s->pixels);
  for (int y = 0; y < p.height; ++y)
    std::copy_n(bytes + static_cast<size_t>(y) * s->pitch, p.width * 3, p.at(0, y));
  SDL_FreeSurface(s);
  return p;
}

struct Difference {
  int pixels = 0;   // pixels with a channel off by more than the tolerance
  int largest = 0;  // the largest channel difference
};

inline Difference compare(const Picture& a, const Picture& b, int tolerance) {
  Difference d;
  for (size_t i = 0; i < a.rgb.size(); i += 3) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.rgb[i + c] - b.rgb[i + c]));
    if (worst > tolerance) ++d.pixels;
    d.largest = std::max(d.largest, worst);
  }
  return d;
}

/// Copies `tile` into `sheet` with its top-left corner at (left, top).
inline void paste(Picture& sheet, const Picture& tile, int left, int top) {
  for (int y = 0; y < tile.height && top + y < sheet.height; ++y)
    for (int x = 0; x < tile.width && left + x < sheet.width; ++x)
      std::copy_n(tile.at(x, y), 3, sheet.at(left + x, top + y));
}

}  // namespace golden
