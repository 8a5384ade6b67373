/*
 * Loads each tileset's pictures once, when constructed, and afterwards only answers which texture
 * a tile uses. Construction also writes missing picture sizes and column counts back into the
 * caller's sets, and gathers the overhang by which the layer widens its visible range. The set
 * list is kept by pointer, so it must outlive this object and keep its order.
 */
#include "engine/extra/TileSetPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Texture* load(const std::string& path, const TileSetInfo& set) {
  if (!set.hasColorKey) return TextureCache::getInstance()->addImage(path);
  return TileSetPictures::loadKeyed(path, set.colorKey);
}

Size sizeOf(const Texture* texture) { return texture ? texture->getContentSize() : Size(); }

// An upper bound that also holds for a tile given a quarter turn: 32 x 64 with offset (4,-8) gives
// 64 + 4 + 8 = 76.
float reach(Size tile, Vec2 offset) {
  return std::max(tile.width, tile.height) + std::fabs(offset.x) + std::fabs(offset.y);
}

}  // namespace

Texture* TileSetPictures::loadKeyed(const std::string& path, Color3B key) {
  char suffix[16];
  std::snprintf(suffix, sizeof(suffix), "#trans=%02x%02x%02x", key.r, key.g, key.b);
  TextureCache* cache = TextureCache::getInstance();
  const std::string cacheKey = path + suffix;
  // A hit skips decoding the file and clearing its pixels again.
  if (Texture* kept = cache->getTextureForKey(cacheKey)) return kept;
  RefPtr<Image> image(new Image());
  image->release();
  if (!image->initWithImageFile(path)) return cache->addImage(path);  // placeholder, logged
  uint8_t* pixel = image->getData();
  for (std::size_t i = 0; i + 3 < image->getDataLen(); i += 4, pixel += 4) {
    // All four bytes are zeroed, colour as well as alpha.
    if (pixel[0] == key.r && pixel[1] == key.g && pixel[2] == key.b) std::fill_n(pixel, 4, 0);
  }
  return cache->addImage(image.get(), cacheKey);
}

TileSetPictures::TileSetPictures(std::vector<TileSetInfo>* sets) : sets_(sets) {
  pictures_.resize(sets->size());
  for (std::size_t i = 0; i < sets->size(); ++i) {
    TileSetInfo& set = (*sets)[i];
    SetPictures& pictures = pictures_[i];
    if (set.isImageCollection()) {
      for (TileImageInfo& image : set.images) {
        pictures.perTile.emplace_back(load(image.imagePath, set));
        if (image.imageSize.width <= 0 || image.imageSize.height <= 0) {
          image.imageSize = sizeOf(pictures.perTile.back().get());
        }
        overhang_ = std::max(overhang_, reach(image.imageSize, set.tileOffset));
      }
    } else {
      pictures.single = load(set.imagePath, set);
      if (set.imageSize.width <= 0 || set.imageSize.height <= 0) {
        set.resolveImageSize(sizeOf(pictures.single.get()));
        if (set.columns <= 0) {
          log("TMX tileset \"%s\": its picture holds no whole tile", set.name.c_str());
        }
      }
    }
    overhang_ = std::max(overhang_, reach(set.tileSize, set.tileOffset));
  }
}

Texture* TileSetPictures::textureFor(std::size_t setIndex, uint32_t gid) const {
  if (setIndex >= pictures_.size()) return nullptr;
  const SetPictures& pictures = pictures_[setIndex];
  if (pictures.perTile.empty()) return pictures.single.get();
  const TileSetInfo& set = (*sets_)[setIndex];
  const TileImageInfo* image = set.imageForGid(gid);
  if (!image) return nullptr;
  // The image's position in the set's sorted list is also its texture's position in perTile.
  return pictures.perTile[static_cast<std::size_t>(image - set.images.data())].get();
}

}  // namespace engine
