/*
 * Packs many small pictures into one large texture by placing them on horizontal shelves. A
 * picture first gets a place from reserve() and is then registered with add(); its pixels reach
 * the texture only when handleFor() is next called. The texture is made on demand and rebuilt when
 * the renderer changes or the shelves outgrow it, with every member uploaded again from its own
 * pixels. Members are plain pointers, so a picture has to be removed before it is destroyed.
 */
#include "engine/render/AtlasPage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

namespace {
// The height from which createHandle() doubles: a page used to 200 rows gets a texture of 256.
constexpr int kLowestTexture = 64;
}  // namespace

AtlasPage::~AtlasPage() {
  dropHandle();
  TextureAtlas::getInstance()->forgetPage(this);
}

void AtlasPage::dropHandle() {
  SdlRenderer::destroyTexture(handle_, ownerId_);
  handle_ = nullptr;
  ownerId_ = 0;
}

// Finds a place and returns the picture's own corner, inside its border. Were kExtrusion 1, a
// 30x20 picture would take a 32x22 slot and get the slot's corner plus 1 each way. On false x and
// y are untouched.
bool AtlasPage::reserve(int width, int height, int& x, int& y) {
  const int slotWidth = width + 2 * kExtrusion;
  const int slotHeight = height + 2 * kExtrusion;
  if (width <= 0 || height <= 0 || slotWidth > kSide || slotHeight > kSide) return false;
  // The lowest shelf that fits wastes the least height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    // A shelf keeps the height of the picture that opened it, so only pictures of that height or
    // less can join it.
    if (shelf.height >= slotHeight && shelf.nextX + slotWidth <= kSide &&
        (!best || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  if (!best) {
    if (usedHeight_ + slotHeight > kSide) return false;
    shelves_.push_back({usedHeight_, slotHeight, 0});
    usedHeight_ += slotHeight;
    best = &shelves_.back();
  }
  x = best->nextX + kExtrusion;
  y = best->y + kExtrusion;
  best->nextX += slotWidth;
  return true;
}

void AtlasPage::add(const Texture* picture, int x, int y) {
  members_.push_back({picture, x, y, false});
  ++pendingUploads_;
}

// Only the list entry goes; the shelf space is not handed out again. A picture still waiting must
// also leave the pending count.
void AtlasPage::remove(const Texture* picture) {
  const auto it = std::find_if(members_.begin(), members_.end(),
                               [picture](const Member& m) { return m.picture == picture; });
  if (it == members_.end()) return;
  if (!it->uploaded) --pendingUploads_;
  members_.erase(it);
}

SDL_Texture* AtlasPage::handleFor(SdlRenderer& renderer) {
  // A new texture is needed when there is none, when it belongs to another renderer, or when a new
  // shelf reaches below its end.
  if (!handle_ || ownerId_ != renderer.id() || usedHeight_ > textureHeight_) {
    if (!createHandle(renderer)) return nullptr;
  }
  if (pendingUploads_ > 0) {
    for (Member& member : members_) {
      if (!member.uploaded) upload(member);
    }
    pendingUploads_ = 0;
  }
  return handle_;
}

bool AtlasPage::createHandle(SdlRenderer& renderer) {
  dropHandle();  // flushes what was batched with the old texture first
  int height = kLowestTexture;
  while (height < usedHeight_) height *= 2;
  SDL_Texture* handle = SDL_CreateTexture(renderer.sdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, kSide, height);
  if (!handle) {
    log("texture: cannot create a %dx%d picture page: %s", kSide, height, SDL_GetError());
    return false;
  }
  // Set only once creation has succeeded; after a failure handle_ stays null, so the next
  // handleFor() tries again.
  textureHeight_ = height;
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  handle_ = handle;
  ownerId_ = renderer.id();
  // The new texture holds none of the old content, so pictures uploaded before must go up again.
  for (Member& member : members_) member.uploaded = false;
  pendingUploads_ = static_cast<int>(members_.size());
  return true;
}

// The picture with its border rows and columns repeated outwards.
void AtlasPage::upload(Member& member) {
  const int width = member.picture->getPixelsWide();
  const int height = member.picture->getPixelsHigh();
  const std::vector<uint8_t>& source = member.picture->getPixels();
  const int outWidth = width + 2 * kExtrusion;
  const int outHeight = height + 2 * kExtrusion;
  std::vector<uint8_t> pixels(static_cast<size_t>(outWidth) * outHeight * 4);
  for (int y = 0; y < outHeight; ++y) {
    // Rows outside the picture take the nearest edge row. Linear scaling blends neighbouring
    // pixels, and at the rim it now meets the picture's own colour instead of the next picture's.
    const int sy = std::clamp(y - kExtrusion, 0, height - 1);
    for (int x = 0; x < outWidth; ++x) {
      const int sx = std::clamp(x - kExtrusion, 0, width - 1);
      std::copy_n(&source[(static_cast<size_t>(sy) * width + sx) * 4], 4,
                  &pixels[(static_cast<size_t>(y) * outWidth + x) * 4]);
    }
  }
  // The stored position is that of the picture itself, so the area starts kExtrusion earlier to
  // cover the whole reserved slot.
  const SDL_Rect area{member.x - kExtrusion, member.y - kExtrusion, outWidth, outHeight};
  if (SDL_UpdateTexture(handle_, &area, pixels.data(), outWidth * 4) != 0) {
    log("texture: cannot upload a picture to its page: %s", SDL_GetError());
  }
  member.uploaded = true;
}

}  // namespace engine
