#include "engine/extra/TileMapLayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

struct TileTurn {
  float rotation;  // degrees clockwise
  bool flipX, flipY;
};

// A diagonal flip swaps the picture's axes before the horizontal and vertical
// flips; on a sprite that is a quarter turn with flips, indexed by (H, V).
constexpr std::array<TileTurn, 4> kDiagonalTurns = {{
    {90, false, true},   // diagonal only
    {90, false, false},  // + horizontal
    {90, true, true},    // + vertical
    {90, true, false},   // + both
}};

TileTurn turnFor(uint32_t gid) {
  const bool h = gid & kTileFlippedHorizontally;
  const bool v = gid & kTileFlippedVertically;
  if (gid & kTileFlippedDiagonally) return kDiagonalTurns[(h ? 1 : 0) + (v ? 2 : 0)];
  return {0, h, v};
}

}  // namespace

TileMapLayer* TileMapLayer::create(const TileMapInfo& map, const TileLayerInfo& layer) {
  auto* node = new TileMapLayer();
  if (!node->initWithLayer(map, layer)) {
    node->release();
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool TileMapLayer::initWithLayer(const TileMapInfo& map, const TileLayerInfo& layer) {
  if (!Node::init()) return false;
  if (layer.gids.size() != static_cast<std::size_t>(layer.width) * layer.height) return false;
  info_ = layer;
  setContentSize(Size(layer.width * map.tileSize.width, layer.height * map.tileSize.height));
  setPosition(layer.offset);
  setVisible(layer.visible);
  setCascadeOpacityEnabled(true);
  setOpacity(static_cast<uint8_t>(std::clamp(layer.opacity, 0.0f, 1.0f) * 255.0f + 0.5f));
  cells_.assign(layer.gids.size(), nullptr);
  bool reportedUnknown = false;
  for (int row = 0; row < layer.height; ++row) {
    for (int column = 0; column < layer.width; ++column) {
      const uint32_t gid = layer.gidAt(column, row);
      if ((gid & kTileGidMask) == 0) continue;
      Sprite* tile = makeTile(map, gid, column, row);
      if (!tile) {
        if (!reportedUnknown) {
          log("TMX layer \"%s\": tile id %u belongs to no tileset", layer.name.c_str(),
              gid & kTileGidMask);
        }
        reportedUnknown = true;
        continue;
      }
      addChild(tile);
      cells_[static_cast<std::size_t>(row) * layer.width + column] = tile;
    }
  }
  return true;
}

Sprite* TileMapLayer::makeTile(const TileMapInfo& map, uint32_t gid, int column, int row) const {
  const TileSetInfo* set = map.tileSetForGid(gid);
  if (!set) return nullptr;
  Texture* texture = TextureCache::getInstance()->addImage(set->imagePath);
  Sprite* tile = Sprite::createWithTexture(texture, set->rectForGid(gid));
  if (!tile) return nullptr;
  const TileTurn turn = turnFor(gid);
  tile->setFlippedX(turn.flipX);
  tile->setFlippedY(turn.flipY);
  tile->setRotation(turn.rotation);
  // A tile stands on the bottom edge of its cell, however tall its picture.
  const float cellBottom = (info_.height - 1 - row) * map.tileSize.height;
  tile->setAnchorPoint(Vec2(0.5f, 0.5f));
  tile->setPosition(Vec2(column * map.tileSize.width + set->tileSize.width / 2,
                         cellBottom + set->tileSize.height / 2));
  return tile;
}

Size TileMapLayer::getLayerSize() const {
  return Size(static_cast<float>(info_.width), static_cast<float>(info_.height));
}

uint32_t TileMapLayer::getTileGIDAt(const Vec2& cell) const {
  return info_.gidAt(static_cast<int>(cell.x), static_cast<int>(cell.y)) & kTileGidMask;
}

Sprite* TileMapLayer::getTileAt(const Vec2& cell) const {
  const int column = static_cast<int>(cell.x);
  const int row = static_cast<int>(cell.y);
  if (column < 0 || row < 0 || column >= info_.width || row >= info_.height) return nullptr;
  return cells_[static_cast<std::size_t>(row) * info_.width + column];
}

}  // namespace engine
