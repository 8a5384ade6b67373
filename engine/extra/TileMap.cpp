/*
 * Builds a map node from TMX data, with one child node per tile layer and a separate list of
 * object groups. File and XML sources are both parsed into a TileMapInfo and meet in
 * createWithInfo(). Initialisation moves layers and groups out of that info and keeps the rest for
 * later lookups; failures along the way give a null map.
 */
#include "engine/extra/TileMap.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

TileMap* TileMap::create(const std::string& tmxFile) {
  const std::string path = FileUtils::getInstance()->fullPathForFilename(tmxFile);
  if (path.empty()) {
    log("TMX map \"%s\": file not found", tmxFile.c_str());
    return nullptr;
  }
  std::string error;
  auto info = TmxParser::parseFile(path, &error);
  if (!info) {
    log("TMX map \"%s\": %s", tmxFile.c_str(), error.c_str());
    return nullptr;
  }
  return createWithInfo(std::move(*info));
}

TileMap* TileMap::createWithXML(const std::string& xml, const std::string& folder) {
  std::string error;
  auto info = TmxParser::parseString(xml, folder, &error);
  if (!info) {
    log("TMX map: %s", error.c_str());
    return nullptr;
  }
  return createWithInfo(std::move(*info));
}

TileMap* TileMap::createWithInfo(const TileMapInfo& info) {
  // The explicit copy is a temporary, so it selects the overload that takes an rvalue; passing
  // info itself would call this function again without end.
  return createWithInfo(TileMapInfo(info));
}

TileMap* TileMap::createWithInfo(TileMapInfo&& info) {
  auto* map = new TileMap();
  if (!map->initWithInfo(std::move(info))) {
    map->release();
    return nullptr;
  }
  map->autorelease();
  return map;
}

bool TileMap::initWithInfo(TileMapInfo info) {
  if (!Node::init()) return false;
  setContentSize(info.pixelSize());
  // Layers are taken out first, so each TileMapLayer::create() call receives the map's info
  // without the layer list, and info_ does not keep it either.
  std::vector<TileLayerInfo> layers = std::move(info.layers);
  info.layers.clear();
  int z = 0;
  for (TileLayerInfo& layerInfo : layers) {
    // Copied because layerInfo is moved from on the next line, while the failure message still
    // needs the name.
    const std::string name = layerInfo.name;
    TileMapLayer* layer = TileMapLayer::create(info, std::move(layerInfo));
    if (!layer) {
      log("TMX layer \"%s\" does not fit its map", name.c_str());
      return false;
    }
    // Layers get z 0, 1, 2 and so on in list order, which keeps their stacking order.
    addChild(layer, z++);
    layers_.push_back(layer);
  }
  for (TileObjectGroupInfo& group : info.objectGroups) {
    groups_.push_back(std::make_unique<TileMapObjectGroup>(std::move(group)));
  }
  info.objectGroups.clear();
  info_ = std::move(info);
  return true;
}

// Gives the map's width and height fields, not the pixel size that is used as content size.
Size TileMap::getMapSize() const {
  return Size(static_cast<float>(info_.width), static_cast<float>(info_.height));
}

// If several layers share a name, the first in list order is returned; an unknown name gives null.
TileMapLayer* TileMap::getLayer(const std::string& name) const {
  for (TileMapLayer* layer : layers_) {
    if (layer->getLayerName() == name) return layer;
  }
  return nullptr;
}

TileMapObjectGroup* TileMap::getObjectGroup(const std::string& name) const {
  for (const auto& group : groups_) {
    if (group->getGroupName() == name) return group.get();
  }
  return nullptr;
}

Value TileMap::getProperty(const std::string& name) const {
  const auto it = info_.properties.find(name);
  // A missing property gives a default Value rather than an error.
  return it == info_.properties.end() ? Value() : it->second;
}

}  // namespace engine
