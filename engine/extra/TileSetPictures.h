#pragma once
// The pictures a map's tilesets draw from, loaded through the texture cache:
// one per single-picture set, one per tile of an image collection. A set's
// colour key is applied once, to a copy kept under its own cache key. Sizes
// the file left out are filled in from the pictures.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/extra/TileMapInfo.h"

namespace engine {

class Texture;

class TileSetPictures {
 public:
  /// Loads the pictures of `sets` and completes their picture sizes and columns.
  explicit TileSetPictures(std::vector<TileSetInfo>* sets);

  /// The picture of tile `gid` of set `setIndex`; null when there is none.
  Texture* textureFor(std::size_t setIndex, uint32_t gid) const;
  /// The most a tile reaches beyond its cell, in pixels, for any tile of the sets.
  float overhang() const { return overhang_; }

  /// The picture at a full path with every pixel of `key`'s colour transparent.
  static Texture* loadKeyed(const std::string& path, Color3B key);

 private:
  struct SetPictures {
    RefPtr<Texture> single;
    std::vector<RefPtr<Texture>> perTile;  // parallel to the set's images
  };
  std::vector<SetPictures> pictures_;
  const std::vector<TileSetInfo>* sets_;
  float overhang_ = 0.f;
};

}  // namespace engine
