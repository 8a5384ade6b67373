/*
 * Turns one layer's tile ids into batched textured quads, and into sprites for single cells on
 * request. At creation the layer copies the map's tilesets, sorts them by first id and loads their
 * pictures; every later lookup relies on that order. For each frame, draw works out the range of
 * cells the target can show, places each tile, appends its quad and flushes when the texture
 * changes or the batch is full. getTileAt shares the placement step and records its sprite by cell
 * index, which is how draw knows to leave that cell out.
 */
#include "engine/extra/TileMapLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/extra/TileSetPictures.h"
#include "engine/render/Quads.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Quads per geometry call: a layer shown whole at a small scale still sends
// bounded batches.
constexpr std::size_t kMaxBatchQuads = 4096;
// Two triangles over corners listed bottom-left, bottom-right, top-right, top-left, the order in
// which appendQuad pushes them.
constexpr std::array<int, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

// How a sprite must be turned and mirrored to look like the quad that appendQuad builds for the
// same flags.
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
  // Horizontal adds 1 and vertical adds 2, so diagonal plus vertical picks entry 2: a quarter turn
  // with both flips.
  if (gid & kTileFlippedDiagonally) return kDiagonalTurns[(h ? 1 : 0) + (v ? 2 : 0)];
  return {0, h, v};
}

// The picture point (0..1, y down) shown at a corner of the drawn tile: the
// flips undone in reverse order (horizontal and vertical, then the diagonal).
Vec2 sourcePoint(Vec2 corner, uint32_t gid) {
  // With the diagonal and horizontal flags, the drawn top-left (0,0) becomes (1,0) and then (0,1),
  // the picture's bottom-left: a clockwise quarter turn. Swapping first would give another
  // picture.
  if (gid & kTileFlippedHorizontally) corner.x = 1.f - corner.x;
  if (gid & kTileFlippedVertically) corner.y = 1.f - corner.y;
  if (gid & kTileFlippedDiagonally) std::swap(corner.x, corner.y);
  return corner;
}

}  // namespace

// Both are defined here because the header only forward-declares TileSetPictures, and the
// unique_ptr needs the complete type to destroy it.
TileMapLayer::TileMapLayer() = default;
TileMapLayer::~TileMapLayer() = default;

TileMapLayer* TileMapLayer::create(const TileMapInfo& map, const TileLayerInfo& layer) {
  return create(map, TileLayerInfo(layer));
}

TileMapLayer* TileMapLayer::create(const TileMapInfo& map, TileLayerInfo&& layer) {
  auto* node = new TileMapLayer();
  if (!node->initWithLayer(map, std::move(layer))) {
    // A node that failed to initialise is never autoreleased, so its creation reference is dropped
    // by hand.
    node->release();
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool TileMapLayer::initWithLayer(const TileMapInfo& map, TileLayerInfo layer) {
  if (!Node::init()) return false;
  // draw and getTileAt index the ids by row * width + column with no check of the vector's size,
  // so the count must match here.
  if (layer.gids.size() != static_cast<std::size_t>(layer.width) * layer.height) return false;
  info_ = std::move(layer);
  cellSize_ = map.tileSize;
  sets_ = map.tileSets;
  // setIndexFor searches by bisection and needs ascending first ids; the map's own list may be in
  // any order.
  std::stable_sort(sets_.begin(), sets_.end(), [](const TileSetInfo& a, const TileSetInfo& b) {
    return a.firstGid < b.firstGid;
  });
  // The pictures are stored by set index and keep a pointer to sets_, so sets_ must be sorted
  // before this and not reordered or resized afterwards.
  pictures_ = std::make_unique<TileSetPictures>(&sets_);
  setContentSize(Size(info_.width * map.tileSize.width, info_.height * map.tileSize.height));
  setPosition(info_.offset);
  setVisible(info_.visible);
  setCascadeOpacityEnabled(true);
  // Adding 0.5 rounds to the nearest step: an opacity of 0.5 gives 128.
  setOpacity(static_cast<uint8_t>(std::clamp(info_.opacity, 0.0f, 1.0f) * 255.0f + 0.5f));
  for (const uint32_t gid : info_.gids) {
    if ((gid & kTileGidMask) != 0 && setIndexFor(gid) < 0) {
      log("TMX layer \"%s\": tile id %u belongs to no tileset", info_.name.c_str(),
          gid & kTileGidMask);
      // One report per layer is enough; the layer is still created and draws such cells empty.
      break;
    }
  }
  return true;
}

// The set a tile id belongs to, as TileMapInfo::tileSetForGid decides; -1 for none.
int TileMapLayer::setIndexFor(uint32_t gid) const {
  const uint32_t id = gid & kTileGidMask;
  if (id == 0) return -1;
  // Finds the first set that starts after the id; the one before it is the candidate. With first
  // ids 1 and 101, id 100 falls in the first set and 101 in the second.
  const auto after =
      std::upper_bound(sets_.begin(), sets_.end(), id,
                       [](uint32_t v, const TileSetInfo& s) { return v < s.firstGid; });
  if (after == sets_.begin()) return -1;
  const TileSetInfo& set = *(after - 1);
  // The subtraction can't wrap, since the candidate starts at or below the id. A tileCount of 0
  // sets no upper limit.
  if (set.tileCount > 0 && id - set.firstGid >= static_cast<uint32_t>(set.tileCount)) return -1;
  if (set.isImageCollection() && !set.imageForGid(id)) return -1;
  return static_cast<int>(after - 1 - sets_.begin());
}

// Fills in the texture, picture rectangle and unturned quad of a cell, for both draw and
// getTileAt. False means there is nothing to draw, and *out may then be partly filled.
bool TileMapLayer::placeTile(uint32_t gid, int column, int row, TilePlacement* out) const {
  const int index = setIndexFor(gid);
  if (index < 0) return false;
  const TileSetInfo& set = sets_[static_cast<std::size_t>(index)];
  out->texture = pictures_->textureFor(static_cast<std::size_t>(index), gid);
  if (!out->texture) return false;
  out->pictureRect = set.rectForGid(gid);
  // A tile stands on the bottom edge of its cell, however tall its picture.
  const float cellBottom = (info_.height - 1 - row) * cellSize_.height;
  out->quad = Rect(column * cellSize_.width + set.tileOffset.x, cellBottom + set.tileOffset.y,
                   out->pictureRect.size.width, out->pictureRect.size.height);
  return out->quad.size.width > 0 && out->quad.size.height > 0;
}

Sprite* TileMapLayer::getTileAt(const Vec2& cell) const {
  const int column = static_cast<int>(cell.x);
  const int row = static_cast<int>(cell.y);
  if (column < 0 || row < 0 || column >= info_.width || row >= info_.height) return nullptr;
  const std::size_t index = static_cast<std::size_t>(row) * info_.width + column;
  // The map keeps its own reference, so a sprite that was removed from the layer is still found
  // here and no second one is made.
  if (const auto it = sprites_.find(index); it != sprites_.end()) return it->second.get();
  const uint32_t gid = info_.gids[index];
  TilePlacement tile;
  if (!placeTile(gid, column, row, &tile)) return nullptr;
  Sprite* sprite = Sprite::createWithTexture(tile.texture, tile.pictureRect);
  if (!sprite) return nullptr;
  const TileTurn turn = turnFor(gid);
  sprite->setFlippedX(turn.flipX);
  sprite->setFlippedY(turn.flipY);
  sprite->setRotation(turn.rotation);
  // The turn must be about the tile's centre, as in appendQuad, or a diagonal tile would shift
  // when its sprite takes over.
  sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
  sprite->setPosition(Vec2(tile.quad.getMidX(), tile.quad.getMidY()));
  // Making the sprite on demand does not change what the layer shows.
  const_cast<TileMapLayer*>(this)->addChild(sprite);
  sprites_[index] = sprite;
  return sprite;
}

TileMapLayer::CellRange TileMapLayer::visibleCells(Size target,
                                                   const AffineTransform& nodeToWorld) const {
  const AffineTransform a = nodeToWorld;
  // A layer scaled to nothing has no inverse; the default range ends before it starts, so draw's
  // loops don't run.
  if (a.a * a.d - a.b * a.c == 0.f) return {};
  const AffineTransform worldToNode = nodeToWorld.inverted();
  // The target's corners are taken into layer space and boxed. Under rotation the box covers more
  // cells than are visible, but misses none.
  float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(target.width, 0), Vec2(0, target.height),
                            Vec2(target.width, target.height)}) {
    const Vec2 p = worldToNode.apply(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // A tile may be larger than its cell or offset from it, so cells just outside the view can still
  // show.
  const float reach = pictures_->overhang();
  minX -= reach, minY -= reach, maxX += reach, maxY += reach;
  if (!(std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY)))
    return {};
  // Clamping happens in double before the cast, because converting an out-of-range value to int is
  // undefined. The spare step on either side lets a view wholly off the map yield an empty range.
  const auto clampTo = [](double v, int last) {
    return static_cast<int>(std::clamp(std::floor(v), -1.0, static_cast<double>(last) + 1));
  };
  CellRange range;
  range.firstColumn = std::max(0, clampTo(minX / cellSize_.width, info_.width));
  range.lastColumn = std::min(info_.width - 1, clampTo(maxX / cellSize_.width, info_.width));
  // Rows count from the top, y from the bottom.
  range.firstRow = std::max(0, info_.height - 1 - clampTo(maxY / cellSize_.height, info_.height));
  // The lowest y gives the last row: with 10 rows of 32 pixels, minY 70 is in band 2 from the
  // bottom, which is row 7.
  range.lastRow =
      std::min(info_.height - 1, info_.height - 1 - clampTo(minY / cellSize_.height, info_.height));
  return range;
}

void TileMapLayer::appendQuad(const TilePlacement& tile, uint32_t gid,
                              const AffineTransform& nodeToWorld, Color4B color) {
  Rect quad = tile.quad;
  // A 32 x 64 quad at (0,0) has its centre at (16,32) and becomes 64 x 32 at (-16,16).
  if (gid & kTileFlippedDiagonally) {  // turned a quarter about its centre, as its sprite is
    const Vec2 centre(quad.getMidX(), quad.getMidY());
    std::swap(quad.size.width, quad.size.height);
    quad.origin = Vec2(centre.x - quad.size.width / 2, centre.y - quad.size.height / 2);
  }
  const Size picture = tile.texture->getContentSize();
  const Rect& r = tile.pictureRect;
  const std::array<Vec2, 4> corners = {
      Vec2(quad.getMinX(), quad.getMinY()), Vec2(quad.getMaxX(), quad.getMinY()),
      Vec2(quad.getMaxX(), quad.getMaxY()), Vec2(quad.getMinX(), quad.getMaxY())};
  // The same corners in the drawn tile's own terms: 0..1, y down.
  constexpr std::array<Vec2, 4> kShown = {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 s = sourcePoint(kShown[i], gid);
    vertices_.push_back({nodeToWorld.apply(corners[i]), color,
                         Vec2((r.getMinX() + s.x * r.size.width) / picture.width,
                              (r.getMinY() + s.y * r.size.height) / picture.height)});
  }
}

void TileMapLayer::flushBatch(Renderer& renderer, Texture* texture) {
  // Also covers draw's first flush, when no texture has been chosen yet.
  if (vertices_.empty()) return;
  const std::size_t quads = vertices_.size() / 4;
  indices_.clear();
  for (std::size_t q = 0; q < quads; ++q) {
    // Each quad's indices start at its own four vertices: the second quad gives 4, 5, 6, 4, 6, 7.
    for (const int i : kQuadIndices) indices_.push_back(static_cast<int>(q * 4) + i);
  }
  renderer.drawTriangles(texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size()), BlendMode::Alpha);
  // Clearing keeps the capacity, so later batches reuse the memory.
  vertices_.clear();
}

void TileMapLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  const Color4B color = Quads::displayedColor(getDisplayedColor(), getDisplayedOpacity());
  if (color.a == 0) return;
  const CellRange range = visibleCells(renderer.targetSize(), nodeToWorld);
  Texture* batchTexture = nullptr;
  // Rows go from the top down, so a tall tile covers the row above it. Batches follow this order
  // and are not regrouped by texture, which would change the overlaps.
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    const std::size_t rowStart = static_cast<std::size_t>(row) * info_.width;
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
      const uint32_t gid = info_.gids[rowStart + column];
      if ((gid & kTileGidMask) == 0) continue;
      // The cell's sprite draws it as a child; a quad here as well would show it twice.
      if (!sprites_.empty() && sprites_.count(rowStart + column)) continue;
      TilePlacement tile;
      if (!placeTile(gid, column, row, &tile)) continue;
      if (tile.texture != batchTexture || vertices_.size() >= kMaxBatchQuads * 4) {
        flushBatch(renderer, batchTexture);
        batchTexture = tile.texture;
      }
      appendQuad(tile, gid, nodeToWorld, color);
    }
  }
  flushBatch(renderer, batchTexture);
}

Size TileMapLayer::getLayerSize() const {
  return Size(static_cast<float>(info_.width), static_cast<float>(info_.height));
}

uint32_t TileMapLayer::getTileGIDAt(const Vec2& cell) const {
  return info_.gidAt(static_cast<int>(cell.x), static_cast<int>(cell.y)) & kTileGidMask;
}

}  // namespace engine
