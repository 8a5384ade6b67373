/*
 * Loads small maps from files or XML strings and checks the layers, tiles and objects that come
 * out, then draws them into a renderer that stores numbers instead of pixels. SetUp resets the
 * shared Director and FileUtils, writes the tileset picture into a folder of this process and
 * makes that folder a search path, so a test can write a map there and open it by its bare name.
 * TearDown empties the autorelease pool before it resets FileUtils again.
 */
#include <gtest/gtest.h>

#include "TmxFixtures.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/extra/TileMap.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace {

namespace fx = tmxfixture;
using engine::Vec2;

// Keeps the quads it is asked to draw.
class RecordingRenderer : public engine::Renderer {
 public:
  // The upright box around four vertices and their range of u. The v coordinate is not kept, so
  // two tiles of one picture column look the same here.
  struct Quad {
    engine::Rect bounds;  // world
    float minU = 0, maxU = 0;
  };
  std::vector<Quad> quads;
  // With false only the counters below grow, which spares the 512 x 512 test from storing 262144
  // quads.
  bool keepQuads = true;
  std::size_t calls = 0, largestCall = 0, vertices = 0;

  // Takes four vertices in a row as one tile and ignores the indices, so it relies on the layer
  // writing its tiles that way. The counters are updated first and therefore hold in both modes.
  void drawTriangles(engine::Texture*, const engine::Vertex* v, int n, const int*, int,
                     engine::BlendMode) override {
    ++calls;
    vertices += static_cast<std::size_t>(n);
    largestCall = std::max(largestCall, static_cast<std::size_t>(n));
    if (!keepQuads) return;
    for (int q = 0; q + 3 < n; q += 4) {
      float x0 = v[q].position.x, x1 = x0, y0 = v[q].position.y, y1 = y0;
      float u0 = v[q].texCoord.x, u1 = u0;
      for (int i = q; i < q + 4; ++i) {
        // Taking the smallest and largest values makes the order of the corners irrelevant: a tile
        // flipped sideways gives the same box and u range as a plain one.
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        u0 = std::min(u0, v[i].texCoord.x), u1 = std::max(u1, v[i].texCoord.x);
      }
      quads.push_back({engine::Rect(x0, y0, x1 - x0, y1 - y0), u0, u1});
    }
  }
  void pushClip(const engine::Rect&) override {}
  void popClip() override {}
  // The culling test counts on this size: with tiles of 32 pixels it shows 20 columns and 30 rows.
  engine::Size targetSize() const override { return engine::Size(640, 960); }
};

class TileMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    engine::FileUtils::getInstance()->reset();
    folder_ = fx::freshFolder("tilemap");
    // Four bytes a pixel, all 255, so every tile is the same opaque white. Tests here must tell
    // tiles apart by rectangle or u range, never by colour.
    std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    auto* picture = new engine::Image();
    picture->initWithRawData(pixels.data(), 64, 64);
    picture->saveToFile(folder_ + "tiles.png");
    picture->release();
    engine::FileUtils::getInstance()->addSearchPath(folder_);
  }
  void TearDown() override {
    engine::AutoreleasePool::drain();
    engine::FileUtils::getInstance()->reset();
  }
  std::string folder_;
};

TEST_F(TileMapTest, LoadsThroughTheSearchPathsWithLayersTilesAndObjects) {
  fx::writeFile(folder_ + "map1.tmx", fx::map(fx::kEmbeddedTileSet, fx::csvLayer()));
  engine::TileMap* map = engine::TileMap::create("map1.tmx");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getMapSize(), engine::Size(4, 3));
  EXPECT_EQ(map->getTileSize(), engine::Size(32, 32));
  EXPECT_EQ(map->getContentSize(), engine::Size(128, 96));

  engine::TileMapLayer* layer = map->getLayer("ground");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 0u);        // cells are drawn from the ids, not from nodes
  EXPECT_EQ(layer->getTileGIDAt(Vec2(2, 2)), 1u);  // flip flags stripped
  EXPECT_EQ(layer->getTileAt(Vec2(0, 1)), nullptr);
  engine::Sprite* topLeft = layer->getTileAt(Vec2(0, 0));
  ASSERT_NE(topLeft, nullptr);
  // The position is the centre of the cell: x is 0 * 32 + 16, and y, counted from the bottom, is
  // 96 - 16.
  EXPECT_EQ(topLeft->getPosition(), Vec2(16, 80));  // the top row of a 96-high map
  EXPECT_EQ(topLeft->getTextureRect().origin, Vec2(0, 0));
  EXPECT_EQ(layer->getTileAt(Vec2(1, 0))->getTextureRect().origin, Vec2(32, 0));
  EXPECT_TRUE(layer->getTileAt(Vec2(2, 2))->isFlippedX());
  EXPECT_EQ(layer->getTileAt(Vec2(0, 0)), topLeft);  // made once
  // The three filled cells asked for, (0,0), (1,0) and (2,2). Neither the empty cell (0,1) nor the
  // second request for (0,0) added a child.
  EXPECT_EQ(layer->getChildrenCount(), 3u);

  engine::TileMapObjectGroup* objects = map->getObjectGroup("Objects");
  ASSERT_NE(objects, nullptr);
  const engine::ValueMap tower = objects->getObject("tower0");
  EXPECT_EQ(tower.at("x").asString(), "10");
  EXPECT_EQ(tower.at("y").asString(), "76");
  EXPECT_TRUE(objects->getObject("tower2").empty());
  EXPECT_EQ(map->getObjectGroup("Barriers"), nullptr);
}

TEST_F(TileMapTest, DrawsOneQuadPerFilledCellWhereTheCellIs) {
  fx::writeFile(folder_ + "map1.tmx", fx::map(fx::kEmbeddedTileSet, fx::csvLayer()));
  engine::TileMap* map = engine::TileMap::create("map1.tmx");
  ASSERT_NE(map, nullptr);
  map->setPosition(Vec2(100, 200));
  RecordingRenderer renderer;
  map->visit(renderer, engine::AffineTransform::identity());
  // 12 cells less the two whose id is 0.
  ASSERT_EQ(renderer.quads.size(), 10u);
  const auto& first = renderer.quads[0];  // tile 1 at the top-left cell
  EXPECT_FLOAT_EQ(first.bounds.origin.x, 100);
  // The map's y of 200 plus 64, the lower edge of the top row (96 - 32).
  EXPECT_FLOAT_EQ(first.bounds.origin.y, 264);
  EXPECT_FLOAT_EQ(first.bounds.size.width, 32);
  EXPECT_FLOAT_EQ(first.minU, 0);
  EXPECT_FLOAT_EQ(first.maxU, 0.5f);
  EXPECT_FLOAT_EQ(renderer.quads[1].minU, 0.5f);  // tile 2: the picture's right half

  map->getLayer("ground")->setVisible(false);
  renderer.quads.clear();
  map->visit(renderer, engine::AffineTransform::identity());
  EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(TileMapTest, MissingTruncatedOrMalformedFilesGiveNullAndALogLine) {
  const std::string full = fx::map(fx::kEmbeddedTileSet, fx::csvLayer());
  fx::writeFile(folder_ + "cut.tmx", full.substr(0, full.size() / 2));
  fx::writeFile(folder_ + "short.tmx",
                fx::map(fx::kEmbeddedTileSet, fx::layer("l", R"(encoding="csv")", "1,2")));
  const std::pair<const char*, const char*> cases[] = {
      {"map9.tmx", "file not found"},
      {"cut.tmx", "not valid XML"},
      {"short.tmx", "holds 2 tiles, expected 12"},
  };
  for (const auto& [file, reason] : cases) {
    SCOPED_TRACE(file);
    engine::Log::startCapture();
    EXPECT_EQ(engine::TileMap::create(file), nullptr);
    const auto lines = engine::Log::stopCapture();
    // An assertion that stops the test, because lines[0] is read next. One failure must give one
    // line that names both the file and the reason.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(reason), std::string::npos) << lines[0];
  }
}

// A square map of `side` x `side` cells of tile 1, base64 and zlib as the map editor writes it.
std::string squareMap(int side) {
  // At side 4096 this is 16777216 ids, exactly the number of cells the parser still accepts for a
  // whole map. Equal ids compress well, so the XML stays far smaller than the 64 MiB of raw ids.
  const std::vector<uint32_t> cells(static_cast<std::size_t>(side) * side, 1);
  const std::string n = std::to_string(side);
  return R"(<map orientation="orthogonal" width=")" + n + R"(" height=")" + n +
         R"(" tilewidth="32" tileheight="32">)" + fx::kEmbeddedTileSet +
         R"(<layer name="big" width=")" + n + R"(" height=")" + n +
         R"("><data encoding="base64" compression="zlib">)" +
         fx::base64(fx::deflateBytes(fx::littleEndian(cells), 15)) + "</data></layer></map>";
}

TEST_F(TileMapTest, AHugeLayerCostsItsIdsAndDrawsOnlyWhatTheTargetShows) {
  engine::TileMap* map = engine::TileMap::createWithXML(squareMap(4096), folder_);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getLayer("big")->getChildrenCount(), 0u);
  RecordingRenderer renderer;  // 640 x 960: 20 x 30 cells, and a cell around them
  map->visit(renderer, engine::AffineTransform::identity());
  EXPECT_GE(renderer.quads.size(), 20u * 30u);
  EXPECT_LE(renderer.quads.size(), 22u * 32u);
}

TEST_F(TileMapTest, ALayerShownWholeIsDrawnInBoundedBatches) {
  constexpr int kSide = 512;
  engine::TileMap* map = engine::TileMap::createWithXML(squareMap(kSide), folder_);
  ASSERT_NE(map, nullptr);
  // Shrinks 512 cells to 512 pixels each way, which fits in 640 x 960, so no cell may be left out.
  map->setScale(1.0f / 32);  // a pixel a cell
  RecordingRenderer counting;
  counting.keepQuads = false;
  map->visit(counting, engine::AffineTransform::identity());
  EXPECT_EQ(counting.vertices, static_cast<std::size_t>(kSide) * kSide * 4);
  // At most 4096 tiles a call, so the 1048576 vertices need at least 64 calls.
  EXPECT_LE(counting.largestCall, 4096u * 4);
}

}  // namespace
