/*
 * Hands out shared textures by name and keeps a reference to each until it is removed. A path is
 * resolved to a full path, which becomes the map key; a hit returns at once, while a miss reads
 * and decodes the file or falls back to a placeholder, offers the result to the atlas and stores
 * it. Lookup and removal by key try the given text as it stands before resolving it as a path.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/PlaceholderPictures.h"
#include "engine/render/RenderFiles.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

namespace {
const std::string kMissingPrefix = "missing:";
}

TextureCache* TextureCache::getInstance() {
  static TextureCache instance;
  return &instance;
}

namespace {

// A PNG or JPEG whose header gives its size decodes on a worker while the
// scene goes on; other pictures decode here.
Texture* decodedPicture(const std::string& path, const std::string& fullPath) {
  std::vector<uint8_t> bytes = RenderFiles::readBytes(fullPath);
  int width = 0;
  int height = 0;
  if (Image::peekSize(bytes.data(), bytes.size(), &width, &height)) {
    return Texture::createDecoding(PictureDecoder::shared().decodeLater(std::move(bytes)), width,
                                   height);
  }
  std::vector<uint8_t> rgba;
  if (!Image::decode(bytes.data(), bytes.size(), &rgba, &width, &height)) {
    log("picture cannot be decoded: %s", path.c_str());
    return nullptr;
  }
  return Texture::createWithPixels(std::move(rgba), width, height);
}

}  // namespace

Texture* TextureCache::addImage(const std::string& path) {
  const std::string fullPath = RenderFiles::fullPath(path);
  // The prefix gives a picture without a file its own key, so asking for it again returns the
  // stored placeholder and does not log a second time.
  const std::string key = fullPath.empty() ? kMissingPrefix + path : fullPath;
  if (const auto it = textures_.find(key); it != textures_.end()) return it->second.get();

  Texture* texture = nullptr;
  if (!fullPath.empty()) {
    texture = decodedPicture(path, fullPath);
  } else {
    log("picture missing: %s", path.c_str());
  }
  if (!texture) texture = PlaceholderPictures::create(PlaceholderPictures::sizeFor(path));
  TextureAtlas::getInstance()->pack(texture);  // small pictures share a page
  texture->setPath(fullPath);
  textures_[key] = texture;
  return texture;
}

Texture* TextureCache::addImage(const Image* image, const std::string& key) {
  if (const auto it = textures_.find(key); it != textures_.end()) return it->second.get();
  Texture* texture = image ? Texture::createWithImage(*image) : nullptr;
  if (texture) textures_[key] = texture;
  return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  // A key that starts with the prefix stands for no file, so it is not looked for on the search
  // paths.
  if (it == textures_.end() && key.rfind(kMissingPrefix, 0) != 0) {
    const std::string fullPath = RenderFiles::fullPath(key);
    if (!fullPath.empty()) it = textures_.find(fullPath);
  }
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // The walk does not stop at the first match, so every key that holds this texture is dropped.
    it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  if (textures_.erase(key) == 0) textures_.erase(RenderFiles::fullPath(key));
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the map's own RefPtr; at 2 or more the texture stays.
    it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
  }
}

}  // namespace engine
