#pragma once
// Lays out UTF-8 text in lines (Latin breaks at spaces, Chinese between any
// two characters) and rasterises it white on transparent, for a label to tint.

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/TextAlignment.h"

namespace engine {

class Image;

struct TextStyle {
  std::string fontName;
  float fontSize = 12.f;
  Size dimensions;  // 0 width: one line per paragraph; 0 height: as tall as the text
  TextHAlignment hAlign = TextHAlignment::Left;
  TextVAlignment vAlign = TextVAlignment::Top;
};

struct TextRaster {
  Size contentSize;
  int pixelWidth = 0;  // raster size; 0 when there is nothing to draw
  int pixelHeight = 0;
  std::vector<uint8_t> rgba;
};

class TextRenderer {
 public:
  /// Splits text into lines no wider than maxWidth (0: no wrapping).
  static std::vector<std::string> wrapLines(TTF_Font* font, const std::string& text,
                                            float maxWidth);
  /// Lays out and draws the text; an empty raster when no font is available.
  static TextRaster render(const std::string& text, const TextStyle& style);
  /// True for code points that may break on either side (CJK ideographs, kana, hangul,
  /// full-width forms and CJK punctuation).
  static bool breaksAnywhere(char32_t codePoint);
};

}  // namespace engine
