#pragma once
// One tile layer of a map, drawn as one sprite per filled cell. Its content
// size is the layer's size in pixels; cell (column, row) counts rows from the
// top, as the map file does.

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/extra/TileMapInfo.h"

namespace engine {

class Sprite;

class TileMapLayer : public Node {
 public:
  /// Null when the layer does not fit the map.
  static TileMapLayer* create(const TileMapInfo& map, const TileLayerInfo& layer);

  const std::string& getLayerName() const { return info_.name; }
  /// Columns and rows.
  Size getLayerSize() const;
  /// The tile id at a cell without its flip flags; 0 for an empty or outside cell.
  uint32_t getTileGIDAt(const Vec2& cell) const;
  /// The sprite drawn for a cell, or null.
  Sprite* getTileAt(const Vec2& cell) const;
  const ValueMap& getProperties() const { return info_.properties; }

 private:
  TileMapLayer() = default;
  bool initWithLayer(const TileMapInfo& map, const TileLayerInfo& layer);
  Sprite* makeTile(const TileMapInfo& map, uint32_t gid, int column, int row) const;

  TileLayerInfo info_;
  std::vector<Sprite*> cells_;  // children, row by row from the top; null for empty cells
};

}  // namespace engine
