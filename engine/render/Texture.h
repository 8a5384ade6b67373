#pragma once
// A picture the renderer can draw. It keeps its RGBA pixels on the CPU side
// (so a sprite's pixels stay readable) and uploads them to the renderer the
// first time it is drawn. Render-target textures only live in the renderer.
// A small picture of the texture cache may be packed onto a shared atlas page:
// it keeps its size and pixels, and the renderer draws it from the page.

#include <SDL2/SDL.h>

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/PictureDecoder.h"

namespace engine {

class Image;
class SdlRenderer;

class Texture : public Ref {
 public:
  /// Autoreleased texture holding a copy of the image's pixels; null when the image is empty.
  static Texture* createWithImage(const Image& image);
  /// Autoreleased texture from raw 8-bit RGBA pixels (top row first).
  static Texture* createWithPixels(const uint8_t* rgba, int width, int height);
  /// Takes over `rgba` (width × height × 4 bytes, top row first); null when it does not fit.
  static Texture* createWithPixels(std::vector<uint8_t> rgba, int width, int height);
  /// Autoreleased picture of a known size whose pixels are still being
  /// decoded; they are waited for where first needed. Pixels that do not
  /// come (or not at that size) give the missing-picture pattern instead.
  static Texture* createDecoding(std::future<PictureDecoder::Pixels> pixels, int width, int height);
  /// Autoreleased render target of the given size, initially transparent.
  static Texture* createRenderTarget(int width, int height);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  /// CPU copy of the pixels (empty for render targets); waits for a decoding picture.
  const std::vector<uint8_t>& getPixels() const {
    settle();
    return pixels_;
  }
  /// Has (or will have) pixels of its own: not a render target, not empty.
  bool hasPixels() const { return decoding_.valid() || !pixels_.empty(); }
  bool isRenderTarget() const { return renderTarget_; }

  /// The picture stands in for one that is missing or undecodable.
  bool isPlaceholder() const {
    settle();
    return placeholder_;
  }
  void markPlaceholder() { placeholder_ = true; }
  /// Full path it was loaded from ("" when made in memory).
  const std::string& getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

  /// Nearest-neighbour sampling instead of linear.
  void setAliasTexParameters();
  void setAntiAliasTexParameters();

  /// The SDL texture for this renderer, created on first use (the page's
  /// texture for a packed picture).
  SDL_Texture* handleFor(SdlRenderer& renderer);

  /// True when the picture is drawn from a shared atlas page.
  bool isAtlased() const { return page_.get() != nullptr; }
  /// Where a texture coordinate (0..1 over this picture) lies on the SDL
  /// texture handleFor() returns; unchanged for a texture of its own.
  Vec2 pageUv(Vec2 uv) const {
    if (!page_) return uv;
    return {(pageX_ + uv.x * width_) * kInversePageSide,
            (pageY_ + uv.y * height_) / static_cast<float>(page_->textureHeight())};
  }

 protected:
  Texture() = default;
  ~Texture() override;

 private:
  friend class TextureAtlas;
  static constexpr float kInversePageSide = 1.f / AtlasPage::kSide;

  void dropHandle();
  /// Takes over the decoded pixels once they are there (waiting for them).
  void settle() const;
  /// Packs the picture onto a page at (x, y), reserved there before.
  void placeOnPage(AtlasPage* page, int x, int y);
  void leavePage();

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<uint8_t> pixels_;
  mutable std::future<PictureDecoder::Pixels> decoding_;
  bool renderTarget_ = false;
  mutable bool placeholder_ = false;
  bool linear_ = true;
  std::string path_;
  SDL_Texture* handle_ = nullptr;
  uint64_t ownerId_ = 0;
  RefPtr<AtlasPage> page_;
  float pageX_ = 0.f;
  float pageY_ = 0.f;
};

}  // namespace engine
