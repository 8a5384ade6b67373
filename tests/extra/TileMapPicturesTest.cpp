// Tile maps drawn through the software renderer: the pictures tilesets name
// as the map editor writes them, and tiles flipped every way.

#include <gtest/gtest.h>

#include "TmxFixtures.h"
#include "engine/extra/TileMap.h"
#include "engine/render/Sprite.h"
#include "render/RenderFixture.h"

namespace {

namespace fx = tmxfixture;
using engine::Vec2;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;

constexpr engine::Color4B kMagenta{255, 0, 255, 255};

// 4 x 4 cells of 16 x 16 pixels: the 64 x 64 frame.
std::string map16(const std::string& tileSets, const std::string& cells) {
  return std::string(
             R"(<map orientation="orthogonal" width="4" height="4" tilewidth="16" tileheight="16">)") +
         tileSets + R"(<layer name="ground" width="4" height="4"><data encoding="csv">)" + cells +
         "</data></layer></map>";
}

class TileMapPictures : public rendertest::RenderFixture {
 protected:
  // tiles.png, 32 x 32: tile 1 is the four-colour square (no two of its
  // turns and flips look alike), tiles 2, 3 and 4 are green, magenta and white.
  void SetUp() override {
    RenderFixture::SetUp();
    std::vector<uint8_t> pixels = rendertest::solidPixels(32, 32, kWhite);
    const std::vector<uint8_t> square = rendertest::quadrantPixels(16, 16);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const engine::Color4B c =
            y < 16 ? (x < 16 ? kBlack : kGreen) : (x < 16 ? kMagenta : kWhite);
        uint8_t* p = &pixels[(static_cast<size_t>(y) * 32 + x) * 4];
        if (x < 16 && y < 16) {
          std::copy_n(&square[(static_cast<size_t>(y) * 16 + x) * 4], 4, p);
        } else {
          p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
      }
    }
    writePicture("tiles.png", pixels, 32, 32);
  }

  engine::TileMap* load(const std::string& xml) {
    engine::TileMap* map = engine::TileMap::createWithXML(xml, dir.path());
    EXPECT_NE(map, nullptr);
    return map;
  }
};

// No image size and no columns: both come from the picture.
const char* const kSetWithoutSizes = R"(
<tileset firstgid="1" name="t" tilewidth="16" tileheight="16"><image source="tiles.png"/></tileset>)";

TEST_F(TileMapPictures, FlippedTilesDrawnFromTheIdsMatchTheirSprites) {
  const uint32_t h = engine::kTileFlippedHorizontally, v = engine::kTileFlippedVertically,
                 d = engine::kTileFlippedDiagonally;
  const std::vector<uint32_t> cells = {
      1, 1 | h, 1 | v, 1 | h | v, 1 | d, 1 | d | h, 1 | d | v, 1 | d | h | v,
      2, 3,     4,     0,         2 | h, 0,         4 | d | v, 1};
  engine::TileMap* map = load(map16(kSetWithoutSizes, fx::csv(cells)));
  ASSERT_NE(map, nullptr);
  const engine::PixelBuffer batched = drawFrame(map);
  EXPECT_EQ(batched.at(1, 62), kRed);     // the plain tile's top-left corner
  EXPECT_EQ(batched.at(30, 62), kRed);    // flipped sideways: its top-left corner on the right
  EXPECT_EQ(batched.at(49, 62), kWhite);  // flipped both ways: its bottom-right corner on top
  EXPECT_EQ(batched.at(8, 24), kGreen);   // tile 2: the picture's columns came from its width

  engine::TileMapLayer* layer = map->getLayer("ground");
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) layer->getTileAt(Vec2(column, row));
  }
  const engine::PixelBuffer fromSprites = drawFrame(map);
  EXPECT_EQ(batched.rgba, fromSprites.rgba);
}

TEST_F(TileMapPictures, ColourKeyIsTransparentAndTileOffsetMovesTheTiles) {
  const char* const keyed = R"(
<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" columns="2">
 <tileoffset x="4" y="0"/><image source="tiles.png" width="32" height="32" trans="ff00ff"/>
</tileset>)";
  engine::TileMap* map = load(map16(keyed, "3,2,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0"));
  ASSERT_NE(map, nullptr);
  const engine::PixelBuffer frame = drawFrame(map);
  EXPECT_EQ(frame.at(2, 56), kBlack);   // left of the offset tile
  EXPECT_EQ(frame.at(10, 56), kBlack);  // the magenta tile is all colour key
  EXPECT_EQ(frame.at(22, 56), kGreen);  // tile 2, four pixels to the right
  EXPECT_EQ(frame.at(37, 56), kBlack);
}

TEST_F(TileMapPictures, ImageCollectionTilesStandOnTheirCellsAtTheirOwnSize) {
  writePicture("tree.png", rendertest::solidPixels(16, 32, kBlue), 16, 32);
  const char* const sets = R"(
<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" columns="2"><image source="tiles.png"/></tileset>
<tileset firstgid="5" name="props" tilewidth="16" tileheight="32" tilecount="1" columns="0">
 <tile id="0"><image source="tree.png"/></tile>
</tileset>)";
  engine::TileMap* map = load(map16(sets, "0,0,0,0, 0,0,0,0, 0,0,0,0, 0,5,0,0"));
  ASSERT_NE(map, nullptr);
  const engine::PixelBuffer frame = drawFrame(map);
  EXPECT_EQ(frame.at(24, 2), kBlue);   // the bottom row's cell
  EXPECT_EQ(frame.at(24, 28), kBlue);  // and the cell above: the tree is 32 high
  EXPECT_EQ(frame.at(24, 34), kBlack);
  EXPECT_EQ(frame.at(8, 8), kBlack);
  const engine::Sprite* tree = map->getLayer("ground")->getTileAt(Vec2(1, 3));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->getContentSize(), engine::Size(16, 32));
}

}  // namespace
