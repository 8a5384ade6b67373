/*
 * Finds an object by scanning the group in stored order for a matching name, and returns a copy of
 * its fields.
 */
#include "engine/extra/TileMapObjectGroup.h"

namespace engine {

ValueMap TileMapObjectGroup::getObject(const std::string& name) const {
  for (const Value& object : info_.objects) {
    const ValueMap& fields = object.asValueMap();
    const auto it = fields.find("name");
    if (it != fields.end() && it->second.asString() == name) return fields;
  }
  return ValueMap();
}

}  // namespace engine
