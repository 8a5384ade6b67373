#pragma once
// Shared pictures, keyed by full path so one file is decoded once. A missing
// or undecodable picture logs one line with its name and is drawn as a
// placeholder box instead (see PlaceholderPictures).

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Image;
class Texture;

class TextureCache {
 public:
  static TextureCache* getInstance();

  /// The picture found through the search paths; the placeholder when it is
  /// missing or undecodable. Never null.
  Texture* addImage(const std::string& path);
  /// A texture from a decoded image, kept under `key`. Null for an empty image.
  Texture* addImage(const Image* image, const std::string& key);
  /// The texture kept under a full path or key, or null.
  Texture* getTextureForKey(const std::string& key) const;
  void removeTexture(Texture* texture);
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  /// Drops textures that nothing but the cache holds.
  void removeUnusedTextures();

 private:
  TextureCache() = default;
  std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
