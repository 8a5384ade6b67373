#pragma once
// Font names the game asks for, mapped to font files on this machine. Every
// name, known or not, ends on a CJK-capable font (WenQuanYi Micro Hei from
// Debian) unless a font file of that name ships with the assets; the
// CANDY_FONT environment setting replaces that fallback font.

#include <SDL2/SDL_ttf.h>

#include <string>

namespace engine {

class FontTable {
 public:
  /// The file drawn for a font name, and whether the name asks for bold.
  struct Resolved {
    std::string file;
    bool bold = false;
  };

  static Resolved resolve(const std::string& fontName);
  /// The font every unknown name falls back to ("" when none is found).
  static std::string fallbackFile();
  /// An open font at a pixel size, shared and kept open; null when no font can be opened.
  static TTF_Font* open(const std::string& fontName, int pixelSize);
  /// Closes every open font (tests, shutdown).
  static void closeAll();
};

}  // namespace engine
