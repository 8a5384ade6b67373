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

/// One picture of an image-collection tileset (a <tile> with its own <image>).
struct TileImageInfo {
  uint32_t localId = 0;   // the tile's id within its set
  std::string imagePath;  // full path of the picture
  Size imageSize;         // 0 x 0: the picture's own size, known once it is loaded
};

struct TileSetInfo {
  std::string name;
  uint32_t firstGid = 1;
  Size tileSize;
  int spacing = 0;
  int margin = 0;
  int tileCount = 0;  // 0: as many as the picture holds
  int columns = 0;
  std::string imagePath;  // full path of the picture; empty for an image collection
  Size imageSize;         // 0 x 0 when the file gives none: the picture's own size
  /// Where the set's tiles are drawn from their cell's bottom-left corner, pixels, y upwards.
  Vec2 tileOffset;
  /// The picture's colour key ("trans"): pixels of this colour are transparent.
  bool hasColorKey = false;
  Color3B colorKey;
  /// The pictures of an image collection, by local id (empty for a single-picture set).
  std::vector<TileImageInfo> images;

  bool isImageCollection() const { return !images.empty(); }
  /// The picture of a tile of an image collection; null when the set has none for it.
  const TileImageInfo* imageForGid(uint32_t gid) const;
  /// Fills in the picture's size when the file gave none and the columns that follow.
  void resolveImageSize(Size pictureSize);
  /// The picture's pixel rectangle (origin top-left) of a tile id of this set:
  /// the whole picture of a collection tile.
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
  /// for tile objects) plus its own properties. A shaped object also has
  /// "shape" ("polygon", "polyline", "ellipse" or "point"); a polygon or
  /// polyline has "points": maps of "x" and "y", pixels from the object's
  /// position, y upwards.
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
  /// Cells of all tile layers of one map together; a map with more is refused.
  static constexpr long long kMaxMapCells = 16LL << 20;
  /// Reads a TMX file (a full path). nullopt with *error on any fault.
  static std::optional<TileMapInfo> parseFile(const std::string& path, std::string* error);
  /// Reads TMX text; external tilesets and pictures are found relative to `folder`.
  static std::optional<TileMapInfo> parseString(const std::string& xml, const std::string& folder,
                                                std::string* error);
};

}  // namespace engine
