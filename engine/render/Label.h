#pragma once
// Text on the stage, in a system font (by family name) or a TTF font (by
// file; both fall back through FontTable). UTF-8; the content size is the
// measured text, or the box given by the dimensions; wrapping and alignment
// inside that box. The text is rasterised once and kept until the text, the
// font, the size or the box change. Anchored at its centre.

#include <string>

#include "engine/core/Node.h"
#include "engine/render/TextAlignment.h"

namespace engine {

class Texture;

class Label : public Node {
 public:
  static Label* createWithSystemFont(const std::string& text, const std::string& font,
                                     float fontSize, const Size& dimensions = Size(),
                                     TextHAlignment hAlign = TextHAlignment::Left,
                                     TextVAlignment vAlign = TextVAlignment::Top);
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size(),
                              TextHAlignment hAlign = TextHAlignment::Left,
                              TextVAlignment vAlign = TextVAlignment::Top);
  static Label* create();

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& font);
  const std::string& getFontName() const { return font_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  /// A box of 0 width keeps one line per paragraph; 0 height fits the text.
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextHAlignment align);
  void setVerticalAlignment(TextVAlignment align);
  void setAlignment(TextHAlignment hAlign) { setHorizontalAlignment(hAlign); }
  void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }
  /// The fill colour of the glyphs; multiplies with the node's colour.
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }

  /// The rasterised text (null while there is nothing to draw).
  Texture* getTexture() const { return texture_.get(); }
  /// How many times the text has been rasterised (cache checks).
  unsigned getRenderCount() const { return renderCount_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  Label() = default;
  ~Label() override;

 private:
  void rebuild();

  std::string text_;
  std::string font_;
  float fontSize_ = 12.f;
  Size dimensions_;
  TextHAlignment hAlign_ = TextHAlignment::Left;
  TextVAlignment vAlign_ = TextVAlignment::Top;
  Color4B textColor_;
  RefPtr<Texture> texture_;
  unsigned renderCount_ = 0;
};

}  // namespace engine
