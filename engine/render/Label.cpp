/*
 * Draws a text as a single textured quad. The setters compare against the stored value, and only a
 * real change reaches rebuild(), which rasterises the whole text again and replaces both the
 * texture and the content size. draw() merely places the finished texture. Colour and opacity are
 * not part of the raster but are read at draw time, so changing them needs no rebuild.
 */
#include "engine/render/Label.h"

#include "engine/render/Quads.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

Label* Label::create() {
  auto* label = new Label();
  if (!label->init()) {
    label->release();
    return nullptr;
  }
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->autorelease();
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign,
                                   TextVAlignment vAlign) {
  Label* label = create();
  if (!label) return nullptr;
  // The fields are written directly, not through the setters, so the text is rasterised once
  // instead of after each property.
  label->text_ = text;
  label->font_ = font;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  label->rebuild();
  return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  // A TTF name is a file on the search paths; FontTable resolves both kinds.
  return createWithSystemFont(text, fontFile, fontSize, dimensions, hAlign, vAlign);
}

Label::~Label() = default;

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  rebuild();
}

void Label::setFontName(const std::string& font) {
  if (font == font_) return;
  font_ = font;
  rebuild();
}

void Label::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  rebuild();
}

void Label::setDimensions(float width, float height) {
  const Size dimensions(width, height);
  if (dimensions == dimensions_) return;
  dimensions_ = dimensions;
  rebuild();
}

void Label::setHorizontalAlignment(TextHAlignment align) {
  if (align == hAlign_) return;
  hAlign_ = align;
  rebuild();
}

void Label::setVerticalAlignment(TextVAlignment align) {
  if (align == vAlign_) return;
  vAlign_ = align;
  rebuild();
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
  setHorizontalAlignment(hAlign);
  setVerticalAlignment(vAlign);
}

void Label::rebuild() {
  const TextRaster raster =
      TextRenderer::render(text_, {font_, fontSize_, dimensions_, hAlign_, vAlign_});
  // Counts each rasterising, including those that yield no pixels.
  ++renderCount_;
  // A raster without width leaves no texture, which drops the previous text's picture and makes
  // draw() return early.
  texture_ = raster.pixelWidth > 0 ? Texture::createWithPixels(
                                         raster.rgba.data(), raster.pixelWidth, raster.pixelHeight)
                                   : nullptr;
  // Taken from the raster even when there is no texture, so layout follows the new text and not
  // the old one.
  setContentSize(raster.contentSize);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!texture_) return;
  // The quad has the texture's own size, starting at the node's origin; the node's content size
  // does not stretch it.
  const Size size = texture_->getContentSize();
  Quads::draw(renderer, texture_.get(), nodeToWorld, Rect(Vec2(), size), UvRect{},
              Quads::displayedColor(getDisplayedColor(), getDisplayedOpacity(), textColor_),
              BlendMode::Alpha);
}

}  // namespace engine
