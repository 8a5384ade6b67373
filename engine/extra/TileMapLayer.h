#pragma once
// One tile layer of a map. Its cells are drawn straight from the layer's
// tile ids as batched quads, only those the target can show, so a large layer
// costs its ids and not a node per cell. Asking for a cell's sprite makes one
// (a child of the layer) that then draws that cell instead. Its content size
// is the layer's size in pixels; cell (column, row) counts rows from the top,
// as the map file does.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/extra/TileMapInfo.h"

namespace engine {

class Sprite;
class Texture;
class TileSetPictures;

class TileMapLayer : public Node {
 public:
  /// Null when the layer does not fit the map.
  static TileMapLayer* create(const TileMapInfo& map, const TileLayerInfo& layer);
  /// The same, taking over the layer's cells instead of copying them.
  static TileMapLayer* create(const TileMapInfo& map, TileLayerInfo&& layer);

  const std::string& getLayerName() const { return info_.name; }
  /// Columns and rows.
  Size getLayerSize() const;
  /// The tile id at a cell without its flip flags; 0 for an empty or outside cell.
  uint32_t getTileGIDAt(const Vec2& cell) const;
  /// The sprite that draws a cell, made on first ask (a child of the layer);
  /// null for an empty, unknown or outside cell. A cell whose sprite is taken
  /// off the layer is drawn empty.
  Sprite* getTileAt(const Vec2& cell) const;
  const ValueMap& getProperties() const { return info_.properties; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  ~TileMapLayer() override;

 private:
  struct CellRange {
    int firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1;
  };
  // Where a tile is drawn: its quad in layer space and its picture rectangle.
  struct TilePlacement {
    Texture* texture = nullptr;
    Rect quad;
    Rect pictureRect;
  };

  TileMapLayer();
  bool initWithLayer(const TileMapInfo& map, TileLayerInfo layer);
  int setIndexFor(uint32_t gid) const;
  bool placeTile(uint32_t gid, int column, int row, TilePlacement* out) const;
  CellRange visibleCells(Size target, const AffineTransform& nodeToWorld) const;
  void appendQuad(const TilePlacement& tile, uint32_t gid, const AffineTransform& nodeToWorld,
                  Color4B color);
  void flushBatch(Renderer& renderer, Texture* texture);

  TileLayerInfo info_;
  Size cellSize_;
  std::vector<TileSetInfo> sets_;
  std::unique_ptr<TileSetPictures> pictures_;
  mutable std::unordered_map<std::size_t, RefPtr<Sprite>> sprites_;  // by cell index
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
