/*
 * Labels are drawn in two passes over one centre point, outline first and fill second, at a size
 * found by shrinking until the measured text fits the box. Fonts are opened on demand and kept per
 * size and outline until the painter is destroyed. If setup fails, drawing does nothing.
 */
#include "tools/paint/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace paint {

namespace {

// Blends the coverage of a rendered line into the canvas in one colour.
void blit(Canvas& canvas, SDL_Surface* text, int left, int top, Rgba colour) {
  // RGBA32 puts alpha in the fourth byte on either endianness. Rows advance by pitch, as they may
  // be padded.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return;
  const auto* row = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
    for (int x = 0; x < rgba->w; ++x) {
      const float a = static_cast<float>(row[x * 4 + 3]) / 255.0f;
      if (a > 0.0f) canvas.blend(left + x, top + y, colour, a);
    }
  }
  SDL_FreeSurface(rgba);
}

}  // namespace

TextPainter::TextPainter(std::string fontPath) : path_(std::move(fontPath)) {
  // TTF_Init runs last, so ok_ also means there is one TTF_Quit owed.
  ok_ = !path_.empty() && std::filesystem::exists(path_) && TTF_Init() == 0;
}

TextPainter::~TextPainter() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ok_) TTF_Quit();
}

TTF_Font* TextPainter::font(int size, int outline) {
  const auto key = std::make_pair(size, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
  if (f != nullptr && outline > 0) TTF_SetFontOutline(f, outline);
  // A failed open is cached as null too, so that size is not tried again.
  fonts_[key] = f;
  return f;
}

void TextPainter::draw(Canvas& canvas, const std::string& text, float cx, float cy, float maxW,
                       float maxH, const TextStyle& style) {
  if (!ok_ || text.empty() || maxW < 2 || maxH < 2) return;
  const int outline = static_cast<int>(std::lround(style.outlineWidth));
  int size = std::max(6, static_cast<int>(maxH));
  int w = 0, h = 0;
  // From 40 the sizes run 40, 36, 32, 28 and so on down to 6, which is used unmeasured, so long
  // text may still overflow.
  for (; size > 6; size = size * 9 / 10) {
    TTF_Font* f = font(size, 0);
    if (f == nullptr) return;
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    const int ascent = TTF_FontAscent(f) - TTF_FontDescent(f);
    if (w + 2 * outline <= maxW && std::min(h, ascent) + 2 * outline <= maxH) break;
  }
  TTF_Font* plain = font(size, 0);
  if (plain == nullptr) return;
  const SDL_Color white{255, 255, 255, 255};
  if (outline > 0 && style.outline.a > 0) {
    if (TTF_Font* thick = font(size, outline)) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(thick, text.c_str(), white)) {
        blit(canvas, s, static_cast<int>(std::lround(cx - s->w / 2.0f)),
             static_cast<int>(std::lround(cy - s->h / 2.0f)), style.outline);
        SDL_FreeSurface(s);
      }
    }
  }
  // Drawn last to cover the inside of the outline.
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(plain, text.c_str(), white)) {
    blit(canvas, s, static_cast<int>(std::lround(cx - s->w / 2.0f)),
         static_cast<int>(std::lround(cy - s->h / 2.0f)), style.fill);
    SDL_FreeSurface(s);
  }
}

}  // namespace paint
