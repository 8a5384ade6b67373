/*
 * Turns textures into sprites and sprites into quads for the renderer. The factories run an init
 * through make(), and the inits meet in initWithTexture(texture, rect), where setTextureRect()
 * stores the window and sizes the node to match. From then on that pixel window is the shared
 * state: draw() has uvRect() convert it to texture coordinates, and newImage() copies it out of
 * the texture's CPU pixels.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// A failed init releases the new sprite at once and yields null. Otherwise the creation reference
// goes to the autorelease pool, so a caller that keeps the sprite must retain it.
template <typename Init>
Sprite* make(Sprite* sprite, Init init) {
  if (!init(sprite)) {
    sprite->release();
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Rect wholeTexture(const Texture* texture) {
  return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}

}  // namespace

// The destination is tested first, so {kSrcAlpha, kOne} adds just as {kOne, kOne} does. A pair
// matching neither test, such as {kOne, kOneMinusSrcAlpha}, falls back to Alpha.
BlendMode BlendFunc::toMode() const {
  if (dst == kOne) return BlendMode::Additive;
  if (src == kOne && dst == kZero) return BlendMode::None;
  return BlendMode::Alpha;
}

Sprite* Sprite::create() {
  return make(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
  Texture* texture = TextureCache::getInstance()->addImage(file);
  return make(new Sprite(), [texture](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::create(const std::string& file, const Rect& textureRect) {
  Texture* texture = TextureCache::getInstance()->addImage(file);
  // The rect was chosen for the real picture, so a placeholder is shown whole. Asking this also
  // waits for a picture that is still decoding.
  if (texture->isPlaceholder()) return createWithTexture(texture);
  return createWithTexture(texture, textureRect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return make(new Sprite(), [texture](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& textureRect) {
  return make(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, textureRect); });
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture* texture) {
  return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& textureRect) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  texture_ = texture;
  setTextureRect(textureRect);
  return true;
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(const std::string& file) {
  setTexture(TextureCache::getInstance()->addImage(file));
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  setContentSize(rect.size);
}

// Needs a texture; draw() returns before this without one. For a 100x50 texture and a 50x20 window
// at (25, 10), left and right are 0.25 and 0.75, top and bottom 0.2 and 0.6; a flip swaps its
// pair.
UvRect Sprite::uvRect() const {
  const Size size = texture_->getContentSize();
  UvRect uv{textureRect_.getMinX() / size.width, textureRect_.getMinY() / size.height,
            textureRect_.getMaxX() / size.width, textureRect_.getMaxY() / size.height};
  if (flippedX_) std::swap(uv.left, uv.right);
  if (flippedY_) std::swap(uv.top, uv.bottom);
  return uv;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!texture_) return;
  const Size& size = getContentSize();
  Quads::draw(renderer, texture_.get(), nodeToWorld, Rect(Vec2(), size), uvRect(),
              Quads::displayedColor(getDisplayedColor(), getDisplayedOpacity()), blend_);
}

Image* Sprite::newImage() const {
  if (!texture_ || texture_->getPixels().empty()) return nullptr;
  const int texWidth = texture_->getPixelsWide();
  const int texHeight = texture_->getPixelsHigh();
  // Limits the window to the texture so the copy below stays in bounds. The far edges are clamped
  // no lower than the near ones: on a 100-pixel width, 90..120 becomes 90..100, and 120..150
  // becomes an empty 100..100, which returns null.
  const int x0 = std::clamp(static_cast<int>(textureRect_.getMinX()), 0, texWidth);
  const int y0 = std::clamp(static_cast<int>(textureRect_.getMinY()), 0, texHeight);
  const int x1 = std::clamp(static_cast<int>(textureRect_.getMaxX()), x0, texWidth);
  const int y1 = std::clamp(static_cast<int>(textureRect_.getMaxY()), y0, texHeight);
  const int width = x1 - x0;
  const int height = y1 - y0;
  if (width <= 0 || height <= 0) return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  const std::vector<uint8_t>& source = texture_->getPixels();
  for (int y = 0; y < height; ++y) {
    // A flip reads the source backwards inside the window: with height 4, output row 0 comes from
    // y0 + 3.
    const int sy = y0 + (flippedY_ ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      const int sx = x0 + (flippedX_ ? width - 1 - x : x);
      std::copy_n(&source[(static_cast<size_t>(sy) * texWidth + sx) * 4], 4,
                  &pixels[(static_cast<size_t>(y) * width + x) * 4]);
    }
  }
  auto* image = new Image();
  image->initWithRawData(pixels.data(), width, height);
  image->autorelease();
  return image;
}

}  // namespace engine
