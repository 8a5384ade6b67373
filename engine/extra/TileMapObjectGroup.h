#pragma once
// A named group of a tile map's objects. Each object is a ValueMap with
// "name", "type", "id", "x", "y", "width", "height" ("gid" for tile objects)
// and its own properties; x and y are map pixels of the object's bottom-left
// corner, measured from the map's bottom-left corner.

#include <string>

#include "engine/extra/TileMapInfo.h"

namespace engine {

class TileMapObjectGroup {
 public:
  explicit TileMapObjectGroup(TileObjectGroupInfo info) : info_(std::move(info)) {}

  const std::string& getGroupName() const { return info_.name; }
  /// The first object of that name; an empty map when there is none.
  ValueMap getObject(const std::string& name) const;
  const ValueVector& getObjects() const { return info_.objects; }
  const ValueMap& getProperties() const { return info_.properties; }

 private:
  TileObjectGroupInfo info_;
};

}  // namespace engine
