#pragma once
// Draws labels with the system font (SDL_ttf), fitted into a box.

#include <map>
#include <string>

#include "tools/paint/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace paint {

struct TextStyle {
  Rgba fill{1, 1, 1, 1};
  Rgba outline{0, 0, 0, 0.6f};
  float outlineWidth = 2;  // pixels; 0 for none
};

class TextPainter {
 public:
  explicit TextPainter(std::string fontPath);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool available() const { return ok_; }
  /// Draws `text` centred on (cx, cy), as large as fits in maxW x maxH.
  void draw(Canvas& canvas, const std::string& text, float cx, float cy, float maxW, float maxH,
            const TextStyle& style);

 private:
  TTF_Font* font(int size, int outline);

  std::string path_;
  bool ok_ = false;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace paint
