/*
 * Breaks text into lines and draws them as white glyphs whose alpha carries the shape. render()
 * opens the font, has wrapLines() split the text at newlines and wrap each paragraph, sizes the
 * box, then blits line by line. Wrapping works on pieces from breakPieces(), joined greedily while
 * the measured line fits. Lines are measured and drawn with the same font, so the alignment agrees
 * with the glyphs.
 */
#include "engine/render/TextRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/FontTable.h"

namespace engine {

namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// Both ends of a range belong to it. U+4E2D lies in 0x3200..0x9FFF and may break on either side,
// while U+00E9 is in no range and stays inside its word.
constexpr CodeRange kBreakAnywhere[] = {
    {0x2E80, 0x2FFF}, {0x3000, 0x30FF}, {0x3100, 0x31FF}, {0x3200, 0x9FFF},
    {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF},
};

/// One UTF-8 character starting at `pos`: its length and code point.
size_t decodeAt(const std::string& text, size_t pos, char32_t* codePoint) {
  // The lead byte gives the length and the top bits, and each following byte adds six more. E4 B8
  // AD starts as 4, becomes 0x138, then 0x4E2D. A stray continuation byte counts as a character of
  // length one.
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t length = 1;
  char32_t value = lead;
  if (lead >= 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else if (lead >= 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xC0) {
    length = 2;
    value = lead & 0x1F;
  }
  // A sequence cut off by the end of the text is shortened to the bytes left. The length stays at
  // least 1 while pos is inside the text, so the callers' loops always advance.
  length = std::min(length, text.size() - pos);
  for (size_t i = 1; i < length; ++i) {
    value = (value << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  }
  *codePoint = value;
  return length;
}

// Gives 0 for empty text and when SDL_ttf cannot measure it; the wrapping code then takes the text
// as fitting.
int widthOf(TTF_Font* font, const std::string& text) {
  int w = 0;
  int h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

void trimRight(std::string* line) {
  while (!line->empty() && line->back() == ' ') line->pop_back();
}

/// Breaks one paragraph (no newlines) into pieces: words with their trailing
/// spaces, and single characters that break anywhere.
std::vector<std::string> breakPieces(const std::string& paragraph) {
  // The pieces joined together give back the paragraph exactly. "ab cd" followed by U+4E2D becomes
  // "ab ", "cd" and the single character; a second space in a row becomes a piece of its own.
  std::vector<std::string> pieces;
  std::string word;
  for (size_t pos = 0; pos < paragraph.size();) {
    char32_t cp = 0;
    const size_t length = decodeAt(paragraph, pos, &cp);
    const std::string character = paragraph.substr(pos, length);
    pos += length;
    if (TextRenderer::breaksAnywhere(cp)) {
      // The word collected so far must go out first to keep the pieces in reading order.
      if (!word.empty()) pieces.push_back(word);
      word.clear();
      pieces.push_back(character);
    } else if (cp == ' ') {
      word += character;
      pieces.push_back(word);
      word.clear();
    } else {
      word += character;
    }
  }
  if (!word.empty()) pieces.push_back(word);
  return pieces;
}

/// Adds a piece wider than the line, character by character.
void splitLongPiece(TTF_Font* font, const std::string& piece, float maxWidth,
                    std::vector<std::string>* lines, std::string* line) {
  for (size_t pos = 0; pos < piece.size();) {
    char32_t cp = 0;
    const size_t length = decodeAt(piece, pos, &cp);
    const std::string next = *line + piece.substr(pos, length);
    // A line takes at least one character even if that alone is wider than maxWidth, so no empty
    // lines are added. The last part stays in *line, unfinished, for the next piece to join.
    if (!line->empty() && widthOf(font, next) > maxWidth) {
      lines->push_back(*line);
      *line = piece.substr(pos, length);
    } else {
      *line = next;
    }
    pos += length;
  }
}

void wrapParagraph(TTF_Font* font, const std::string& paragraph, float maxWidth,
                   std::vector<std::string>* lines) {
  std::string line;
  for (const std::string& piece : breakPieces(paragraph)) {
    std::string candidate = line + piece;
    // Trailing spaces don't count towards the width, so a word fits even when only the space after
    // it would cross the edge.
    std::string visible = candidate;
    trimRight(&visible);
    if (widthOf(font, visible) <= maxWidth) {
      line = candidate;
      continue;
    }
    if (!line.empty()) {
      trimRight(&line);
      lines->push_back(line);
      line.clear();
    }
    // The current line is empty from here on, so the piece starts a new one and is split only if
    // it is too wide by itself.
    std::string bare = piece;
    trimRight(&bare);
    if (widthOf(font, bare) <= maxWidth) {
      line = piece;
    } else {
      splitLongPiece(font, piece, maxWidth, lines, &line);
    }
  }
  // Runs even when nothing was collected, so an empty paragraph still yields one empty line and
  // blank lines keep their height.
  trimRight(&line);
  lines->push_back(line);
}

void blitLine(SDL_Surface* glyphs, int left, int top, TextRaster* raster) {
  // RGBA32 puts the bytes in R, G, B, A order on every platform, so alpha is at offset 3 below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const int row = top + y;
    // Rows and columns outside the raster are skipped, which cuts off text larger than its box.
    if (row < 0 || row >= raster->pixelHeight) continue;
    const auto* src =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const int column = left + x;
      if (column < 0 || column >= raster->pixelWidth) continue;
      uint8_t* dst = &raster->rgba[(static_cast<size_t>(row) * raster->pixelWidth + column) * 4];
      dst[0] = dst[1] = dst[2] = 255;
      // Taking the larger alpha keeps glyph pixels of an earlier line where the transparent part
      // of a later one overlaps them.
      dst[3] = std::max(dst[3], src[x * 4 + 3]);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

// The result is negative when the line is wider than the box: 120 centred in 100 gives -10, and
// blitLine() trims both sides.
int alignedLeft(TextHAlignment align, int boxWidth, int lineWidth) {
  switch (align) {
    case TextHAlignment::Center:
      return (boxWidth - lineWidth) / 2;
    case TextHAlignment::Right:
      return boxWidth - lineWidth;
    case TextHAlignment::Left:
      break;
  }
  return 0;
}

int alignedTop(TextVAlignment align, int boxHeight, int textHeight) {
  switch (align) {
    case TextVAlignment::Center:
      return (boxHeight - textHeight) / 2;
    case TextVAlignment::Bottom:
      return boxHeight - textHeight;
    case TextVAlignment::Top:
      break;
  }
  return 0;
}

}  // namespace

bool TextRenderer::breaksAnywhere(char32_t codePoint) {
  return std::any_of(
      std::begin(kBreakAnywhere), std::end(kBreakAnywhere),
      [codePoint](const CodeRange& r) { return codePoint >= r.first && codePoint <= r.last; });
}

std::vector<std::string> TextRenderer::wrapLines(TTF_Font* font, const std::string& text,
                                                 float maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    // Without a further newline, the count passed to substr is larger than the rest and is cut to
    // the end of the text. "a\n\nb" gives "a", "" and "b".
    const size_t newline = text.find('\n', start);
    const std::string paragraph = text.substr(start, newline - start);
    if (maxWidth > 0.f && font) {
      wrapParagraph(font, paragraph, maxWidth, &lines);
    } else {
      lines.push_back(paragraph);
    }
    if (newline == std::string::npos) break;
    start = newline + 1;
  }
  return lines;
}

TextRaster TextRenderer::render(const std::string& text, const TextStyle& style) {
  TextRaster raster;
  // Without a font or text, the requested dimensions are still reported, with a pixel size of 0.
  raster.contentSize = style.dimensions;
  TTF_Font* font = FontTable::open(style.fontName, static_cast<int>(std::lround(style.fontSize)));
  if (!font || text.empty()) return raster;

  const std::vector<std::string> lines = wrapLines(font, text, style.dimensions.width);
  const int lineHeight = TTF_FontLineSkip(font);
  int textWidth = 0;
  for (const std::string& line : lines) textWidth = std::max(textWidth, widthOf(font, line));
  const int textHeight = lineHeight * static_cast<int>(lines.size());

  // A given size is rounded up to whole pixels, 100.2 to 101; a size of 0 takes the measured
  // extent of the text.
  const int boxWidth = style.dimensions.width > 0.f
                           ? static_cast<int>(std::ceil(style.dimensions.width))
                           : textWidth;
  const int boxHeight = style.dimensions.height > 0.f
                            ? static_cast<int>(std::ceil(style.dimensions.height))
                            : textHeight;
  raster.contentSize = Size(static_cast<float>(boxWidth), static_cast<float>(boxHeight));
  if (boxWidth <= 0 || boxHeight <= 0) return raster;
  raster.pixelWidth = boxWidth;
  raster.pixelHeight = boxHeight;
  // Starts fully transparent; blitLine() only ever raises alpha.
  raster.rgba.assign(static_cast<size_t>(boxWidth) * boxHeight * 4, 0);

  const int top = alignedTop(style.vAlign, boxHeight, textHeight);
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but keeps its place, since each top is computed from the line's
    // index.
    if (lines[i].empty()) continue;
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    const int left = alignedLeft(style.hAlign, boxWidth, widthOf(font, lines[i]));
    blitLine(glyphs, left, top + static_cast<int>(i) * lineHeight, &raster);
    SDL_FreeSurface(glyphs);
  }
  return raster;
}

}  // namespace engine
