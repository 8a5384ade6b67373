/*
 * Keeps a picture's pixels on the CPU and makes its SDL texture when a renderer first asks. The
 * factories only fill in size and pixels, or a future for them that settle() collects on first
 * access. handleFor() then returns either the atlas page's texture or the picture's own, cached
 * together with the id of the renderer it was made for. Whatever moves the picture to a page or to
 * another renderer drops the old handle first.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PlaceholderPictures.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

Texture* Texture::createWithImage(const Image& image) {
  if (image.getWidth() <= 0 || image.getHeight() <= 0) return nullptr;
  return createWithPixels(image.getData(), image.getWidth(), image.getHeight());
}

Texture* Texture::createWithPixels(const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return nullptr;
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  texture->autorelease();
  return texture;
}

// The size must match exactly, since the upload and other readers compute offsets from width and
// height alone.
Texture* Texture::createWithPixels(std::vector<uint8_t> rgba, int width, int height) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    return nullptr;
  }
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  texture->autorelease();
  return texture;
}

Texture* Texture::createDecoding(std::future<PictureDecoder::Pixels> pixels, int width,
                                 int height) {
  if (width <= 0 || height <= 0 || !pixels.valid()) return nullptr;
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->decoding_ = std::move(pixels);
  texture->autorelease();
  return texture;
}

// Blocks until the decoder delivers. It can be const because the members it fills are mutable, and
// later calls return at once because get() leaves the future invalid.
void Texture::settle() const {
  if (!decoding_.valid()) return;
  PictureDecoder::Pixels decoded = decoding_.get();  // leaves decoding_ empty
  if (decoded.width == width_ && decoded.height == height_ && !decoded.rgba.empty()) {
    pixels_ = std::move(decoded.rgba);
  } else {
    // The header read but the picture did not decode: the missing-picture
    // pattern at the size the scene was laid out with.
    log("picture cannot be decoded: %s", path_.c_str());
    RefPtr<Texture> stand(
        PlaceholderPictures::create(Size(static_cast<float>(width_), static_cast<float>(height_))));
    pixels_ = stand->getPixels();
    placeholder_ = true;
  }
}

// Has no CPU pixels, so getPixels() stays empty; handleFor() clears the SDL texture when it
// creates it.
Texture* Texture::createRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->renderTarget_ = true;
  texture->autorelease();
  return texture;
}

Texture::~Texture() {
  leavePage();
  dropHandle();
}

// The picture's own SDL texture goes first, because handleFor() uses the page's from now on.
// Holding page_ keeps the page alive.
void Texture::placeOnPage(AtlasPage* page, int x, int y) {
  dropHandle();
  page->add(this, x, y);
  page_ = page;
  pageX_ = static_cast<float>(x);
  pageY_ = static_cast<float>(y);
}

// The picture must be removed before the reset, which may give up the last reference to the page.
void Texture::leavePage() {
  if (!page_) return;
  page_->remove(this);
  page_.reset();
}

void Texture::dropHandle() {
  SdlRenderer::destroyTexture(handle_, ownerId_);
  handle_ = nullptr;
  ownerId_ = 0;
}

// Once off the page, the picture gets its own SDL texture at the next handleFor(), created with
// nearest sampling.
void Texture::setAliasTexParameters() {
  leavePage();  // the page samples linearly for all its pictures
  linear_ = false;
  if (handle_) SDL_SetTextureScaleMode(handle_, SDL_ScaleModeNearest);
}

void Texture::setAntiAliasTexParameters() {
  linear_ = true;
  if (handle_) SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
}

SDL_Texture* Texture::handleFor(SdlRenderer& renderer) {
  if (page_) return page_->handleFor(renderer);
  // A handle works only with the renderer that created it, so another id means dropping it and
  // uploading again.
  if (handle_ && ownerId_ == renderer.id()) return handle_;
  dropHandle();
  const int access = renderTarget_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* handle =
      SDL_CreateTexture(renderer.sdlRenderer(), SDL_PIXELFORMAT_RGBA32, access, width_, height_);
  if (!handle) {
    log("texture: cannot create %dx%d texture: %s", width_, height_, SDL_GetError());
    return nullptr;
  }
  // SDL leaves a new target's contents undefined, so it is cleared to transparent. The previous
  // target is put back because this can happen while another one is being drawn to.
  if (renderTarget_) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer.sdlRenderer());
    SDL_SetRenderTarget(renderer.sdlRenderer(), handle);
    SDL_SetRenderDrawColor(renderer.sdlRenderer(), 0, 0, 0, 0);
    SDL_RenderClear(renderer.sdlRenderer());
    SDL_SetRenderTarget(renderer.sdlRenderer(), previous);
  } else {
    // getPixels() waits here for a picture that is still decoding. Rows are tightly packed, so the
    // pitch is width times 4.
    SDL_UpdateTexture(handle, nullptr, getPixels().data(), width_ * 4);
  }
  SDL_SetTextureScaleMode(handle, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // Stored only after creation succeeded; after a failure handle_ stays null and the next call
  // tries again.
  handle_ = handle;
  ownerId_ = renderer.id();
  return handle_;
}

}  // namespace engine
