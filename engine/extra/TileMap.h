#pragma once
// A tile map read from a TMX file (orthogonal; see TileMapInfo.h): its tile
// layers as child nodes in file order, its object groups and properties. The
// content size is the map's size in pixels; the anchor is the bottom-left.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/extra/TileMapInfo.h"
#include "engine/extra/TileMapLayer.h"
#include "engine/extra/TileMapObjectGroup.h"

namespace engine {

class TileMap : public Node {
 public:
  /// The map found through the search paths. A missing or malformed file
  /// logs one line saying why and gives null.
  static TileMap* create(const std::string& tmxFile);
  /// A map from TMX text; pictures and tilesets are found relative to `folder`.
  static TileMap* createWithXML(const std::string& xml, const std::string& folder);
  static TileMap* createWithInfo(const TileMapInfo& info);
  /// The same, taking over the layers' cells instead of copying them.
  static TileMap* createWithInfo(TileMapInfo&& info);

  /// Columns and rows.
  Size getMapSize() const;
  Size getTileSize() const { return info_.tileSize; }
  TileMapLayer* getLayer(const std::string& name) const;
  /// Null when the map has no group of that name.
  TileMapObjectGroup* getObjectGroup(const std::string& name) const;
  const std::vector<std::unique_ptr<TileMapObjectGroup>>& getObjectGroups() const {
    return groups_;
  }
  const ValueMap& getProperties() const { return info_.properties; }
  /// A map property; a null value when there is none.
  Value getProperty(const std::string& name) const;

 private:
  TileMap() = default;
  bool initWithInfo(TileMapInfo info);

  TileMapInfo info_;  // without the layers' cells, which live in the layers
  std::vector<TileMapLayer*> layers_;
  std::vector<std::unique_ptr<TileMapObjectGroup>> groups_;
};

}  // namespace engine
