#pragma once
// A tile map as read from a TMX file, before anything is drawn. Only
// orthogonal maps are read. Sizes of the map and of a layer are in tiles;
// positions and sizes of objects are in map pixels with the origin at the
// map's bottom-left corner and y upwards.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/io/Value.h"

namespace engine {

/// The flag bits a TMX file keeps in the top of a tile id.
constexpr uint32_t kTileFlippedHorizontally = 0x80000000u;
constexpr uint32_t kTileFlippedVertically = 0x40000000u;
constexpr uint32_t kTileFlippedDiagonally = 0x20000000u;
constexpr uint32_t kTileGidMask = 0x0FFFFFFFu;

struct TileSetInfo {
  std::string name;
  uint32_t firstGid = 1;
  Size tileSize;
  int spacing = 0;
  int margin = 0;
  int tileCount = 0;  // 0: as many as the picture holds
  int columns = 0;
  std::string imagePath;  // full path of the picture
  Size imageSize;

  /// The picture's pixel rectangle (origin top-left) of a tile id of this set.
  Rect rectForGid(uint32_t gid) const;
};

struct TileLayerInfo {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> gids;  // row by row from the top, flags included
  bool visible = true;
  float opacity = 1.0f;
  Vec2 offset;  // pixels, y upwards
  ValueMap properties;

  uint32_t gidAt(int column, int rowFromTop) const;
};

struct TileObjectGroupInfo {
  std::string name;
  /// Each object: "name", "type", "id", "x", "y", "width", "height" (and "gid"
  /// for tile objects) plus its own properties.
  ValueVector objects;
  ValueMap properties;
};

struct TileMapInfo {
  int width = 0;  // tiles
  int height = 0;
  Size tileSize;
  std::vector<TileSetInfo> tileSets;
  std::vector<TileLayerInfo> layers;
  std::vector<TileObjectGroupInfo> objectGroups;
  ValueMap properties;

  Size pixelSize() const { return Size(width * tileSize.width, height * tileSize.height); }
  /// The set a tile id belongs to (flags ignored); null for 0 or an unknown id.
  const TileSetInfo* tileSetForGid(uint32_t gid) const;
};

class TmxParser {
 public:
  /// Reads a TMX file (a full path). nullopt with *error on any fault.
  static std::optional<TileMapInfo> parseFile(const std::string& path, std::string* error);
  /// Reads TMX text; external tilesets and pictures are found relative to `folder`.
  static std::optional<TileMapInfo> parseString(const std::string& xml, const std::string& folder,
                                                std::string* error);
};

}  // namespace engine
