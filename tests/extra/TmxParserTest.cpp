/*
 * Feeds TMX text to the parser and checks the plain data it returns, without a renderer or any
 * picture file. Most tests go through parse(), which works on a string; the external tileset test
 * writes real files, since it needs parseFile. Valid maps are compared field by field, while
 * refused ones must give no result and an error text that states the reason. Expected y values are
 * worked out by hand, because the file counts y downwards from the top and the parsed data counts
 * it upwards from the bottom.
 */
#include <gtest/gtest.h>

#include "TmxFixtures.h"
#include "engine/extra/TileMapInfo.h"

namespace {

using engine::TileMapInfo;
using engine::TmxParser;
namespace fx = tmxfixture;

// The folder is only put in front of picture names, so "maps/" need not exist for maps with
// embedded tilesets. A caller that passes no error string gets a local one whose text is dropped.
std::optional<TileMapInfo> parse(const std::string& xml, std::string* error = nullptr,
                                 const std::string& folder = "maps/") {
  std::string ignored;
  return TmxParser::parseString(xml, folder, error ? error : &ignored);
}

// Returns the first object of that name, or null if there is none. The pointer leads into the
// group, so the parsed map must outlive it. Objects are looked up with at("name"), so each one in
// the group needs a name.
const engine::ValueMap* objectNamed(const engine::TileObjectGroupInfo& group,
                                    const std::string& name) {
  for (const engine::Value& v : group.objects) {
    if (v.asValueMap().at("name").asString() == name) return &v.asValueMap();
  }
  return nullptr;
}

TEST(TmxParser, ReadsMapSizesTileSetAndCsvLayer) {
  std::string error;
  const auto map = parse(fx::map(fx::kEmbeddedTileSet, fx::csvLayer()), &error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->width, 4);
  EXPECT_EQ(map->height, 3);
  EXPECT_EQ(map->tileSize.width, 32);
  EXPECT_EQ(map->pixelSize().width, 128);
  EXPECT_EQ(map->pixelSize().height, 96);
  ASSERT_EQ(map->tileSets.size(), 1u);
  EXPECT_EQ(map->tileSets[0].imagePath, "maps/tiles.png");
  EXPECT_EQ(map->tileSets[0].columns, 2);
  ASSERT_EQ(map->layers.size(), 1u);
  EXPECT_EQ(map->layers[0].name, "ground");
  // The ids are compared raw: cell 10 keeps its flip flag, which is removed only when a tile is
  // looked up.
  EXPECT_EQ(map->layers[0].gids, fx::kCells);
  EXPECT_EQ(map->layers[0].gidAt(3, 0), 4u);  // column 3 of the top row
  EXPECT_EQ(map->layers[0].gidAt(4, 0), 0u);  // outside
}

// Wraps the same twelve cells in five encodings and expects identical ids from each. The line
// breaks and spaces around the csv and base64 text must be skipped. In the XML form a tile without
// a gid is an empty cell, and 2147483649 must survive as an unsigned 32-bit number, since it is
// above the signed range.
TEST(TmxParser, EveryLayerEncodingGivesTheSameTiles) {
  const auto raw = fx::littleEndian(fx::kCells);
  struct Case {
    const char* what;
    std::string attrs, data;
  };
  const Case cases[] = {
      {"csv", R"(encoding="csv")", "\n" + fx::csv(fx::kCells) + "\n"},
      {"base64", R"(encoding="base64")", "\n   " + fx::base64(raw) + "\n  "},
      {"zlib", R"(encoding="base64" compression="zlib")", fx::base64(fx::deflateBytes(raw, 15))},
      {"gzip", R"(encoding="base64" compression="gzip")", fx::base64(fx::deflateBytes(raw, 31))},
      {"xml", "", R"(<tile gid="1"/><tile gid="2"/><tile gid="3"/><tile gid="4"/><tile/>
          <tile gid="1"/><tile/><tile gid="2"/><tile gid="4"/><tile gid="3"/>
          <tile gid="2147483649"/><tile gid="1"/>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto map = parse(fx::map(fx::kEmbeddedTileSet, fx::layer("l", c.attrs, c.data)), &error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->layers[0].gids, fx::kCells);
  }
}

// Three rules turn y upwards in a map 96 high. A point gives 96 - y, a rectangle 96 - y - height
// so that its lower edge is kept, and a tile object 96 - y, because the file already stores its
// lower edge.
TEST(TmxParser, ObjectsGetABottomLeftOriginInMapPixels) {
  const auto map = parse(fx::map(fx::kEmbeddedTileSet, fx::csvLayer()));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->objectGroups.size(), 1u);
  const auto& group = map->objectGroups[0];
  EXPECT_EQ(group.name, "Objects");
  ASSERT_EQ(group.objects.size(), 3u);

  const auto* point = objectNamed(group, "tower0");  // a point 20 below the top of a 96-high map
  ASSERT_TRUE(point);
  EXPECT_EQ(point->at("x").asString(), "10");
  EXPECT_EQ(point->at("y").asString(), "76");

  const auto* rect = objectNamed(group, "tower1");  // top-left (0,0), 16 high: bottom edge at 80
  ASSERT_TRUE(rect);
  EXPECT_FLOAT_EQ(rect->at("y").asFloat(), 80);
  EXPECT_EQ(rect->at("type").asString(), "slot");
  // Custom properties land in the same map as the built-in keys such as x and type.
  EXPECT_EQ(rect->at("cost").asInt(), 40);

  const auto* tile = objectNamed(group, "rock");  // a tile object's y is its bottom edge
  ASSERT_TRUE(tile);
  EXPECT_FLOAT_EQ(tile->at("y").asFloat(), 0);
  EXPECT_EQ(tile->at("gid").asInt(), 2);
}

TEST(TmxParser, TileRectanglesFollowMarginAndSpacingAndGidsFindTheirSet) {
  const std::string sets = R"(
 <tileset firstgid="1" name="a" tilewidth="32" tileheight="32" tilecount="4" columns="2">
  <image source="a.png" width="64" height="64"/></tileset>
 <tileset firstgid="5" name="b" tilewidth="16" tileheight="16" spacing="2" margin="1">
  <image source="b.png" width="52" height="52"/></tileset>)";
  std::string error;
  const auto map = parse(fx::map(sets, fx::csvLayer()), &error);
  ASSERT_TRUE(map) << error;
  const auto& b = map->tileSets[1];
  // Two margins come off the width and one spacing is added, because the last tile has no gap
  // after it. That leaves 52, and 52 / 18 rounds down to 2.
  EXPECT_EQ(b.columns, 2);  // (52 - 2 + 2) / 18
  // Ids 4 and 5 sit on either side of the border between the sets: a set reaches up to the
  // firstgid of the next one.
  EXPECT_EQ(map->tileSetForGid(4)->name, "a");
  EXPECT_EQ(map->tileSetForGid(5)->name, "b");
  EXPECT_EQ(map->tileSetForGid(0x80000005u)->name, "b");  // flags ignored
  EXPECT_EQ(map->tileSetForGid(0), nullptr);
  const engine::Rect r = b.rectForGid(8);  // local 3: column 1, row 1
  // The margin of 1 plus one step of 16 + 2. Row 1 gives the same value for y.
  EXPECT_FLOAT_EQ(r.origin.x, 19);
  EXPECT_FLOAT_EQ(r.origin.y, 19);
  EXPECT_FLOAT_EQ(r.size.width, 16);
}

// The map supplies only firstgid and the name of the tileset file; the name, tile size and picture
// come from that file. No picture is written here, so the parser must manage without opening it.
TEST(TmxParser, ExternalTileSetIsReadBesideTheMap) {
  const std::string folder = fx::freshFolder("external");
  fx::writeFile(folder + "ground.tsx", R"(<?xml version="1.0"?>
<tileset name="ground" tilewidth="32" tileheight="32" tilecount="4" columns="2">
 <image source="pics/tiles.png" width="64" height="64"/>
</tileset>)");
  fx::writeFile(folder + "map1.tmx",
                fx::map(R"(<tileset firstgid="1" source="ground.tsx"/>)", fx::csvLayer()));
  std::string error;
  const auto map = TmxParser::parseFile(folder + "map1.tmx", &error);
  ASSERT_TRUE(map) << error;
  ASSERT_EQ(map->tileSets.size(), 1u);
  EXPECT_EQ(map->tileSets[0].name, "ground");
  EXPECT_EQ(map->tileSets[0].firstGid, 1u);
  // The picture's name is resolved against the folder that holds the tileset file, which here is
  // also the map's.
  EXPECT_EQ(map->tileSets[0].imagePath, folder + "pics/tiles.png");
}

// Covers two kinds of tileset. The first has one picture without a stated size, a tile offset and
// a colour key; the second has columns="0" and a picture for each tile, which makes it a
// collection.
TEST(TmxParser, TileSetsAsTheMapEditorWritesThem) {
  const std::string sets = R"(
 <tileset firstgid="1" name="nosize" tilewidth="32" tileheight="32" tilecount="4" columns="2">
  <tileoffset x="3" y="5"/>
  <image source="tiles.png" trans="#FF00ff"/>
 </tileset>
 <tileset firstgid="5" name="props" tilewidth="48" tileheight="64" tilecount="2" columns="0">
  <grid orientation="orthogonal" width="1" height="1"/>
  <tile id="0"><image width="48" height="64" source="tree.png"/></tile>
  <tile id="3"><image source="rock.png"/></tile>
 </tileset>)";
  std::string error;
  const auto map = parse(fx::map(sets, fx::csvLayer()), &error);
  ASSERT_TRUE(map) << error;
  const engine::TileSetInfo& plain = map->tileSets[0];
  EXPECT_EQ(plain.imageSize, engine::Size());  // left to the picture itself
  EXPECT_EQ(plain.columns, 2);
  EXPECT_EQ(plain.tileOffset, engine::Vec2(3, -5));  // y turned upwards
  // The key is accepted with a leading '#' and in mixed case: "#FF00ff" is red 255, green 0, blue
  // 255.
  EXPECT_TRUE(plain.hasColorKey);
  EXPECT_EQ(plain.colorKey, engine::Color3B(255, 0, 255));
  EXPECT_FALSE(plain.isImageCollection());

  const engine::TileSetInfo& props = map->tileSets[1];
  ASSERT_TRUE(props.isImageCollection());
  EXPECT_EQ(props.images.size(), 2u);
  EXPECT_EQ(props.imageForGid(5)->imagePath, "maps/tree.png");
  // A collection tile covers its whole picture, so its rectangle starts at (0,0) and has the
  // picture's own size.
  EXPECT_EQ(props.rectForGid(5), engine::Rect(0, 0, 48, 64));
  // The id counts from the set's firstgid: 5 + 3 is 8, although the tile is only the second one
  // listed.
  EXPECT_EQ(props.imageForGid(8)->imagePath, "maps/rock.png");
  EXPECT_EQ(props.imageForGid(6), nullptr);  // ids of a collection may have gaps
  EXPECT_FALSE(props.hasColorKey);
}

// Each kind of shape is named under the "shape" key, and polygons and polylines also carry their
// points. Points are relative to the object, so turning them upwards only changes the sign of y
// and does not involve the map's height.
TEST(TmxParser, ObjectShapesKeepTheirPointsYUpwards) {
  const std::string objects = R"(
 <objectgroup name="Shapes">
  <object id="1" name="fence" x="10" y="20"><polygon points="0,0 16,0 16,-8.5"/></object>
  <object id="2" name="path" x="0" y="0"><polyline points="0,0 32,32"/></object>
  <object id="3" name="pond" x="0" y="0" width="20" height="10"><ellipse/></object>
  <object id="4" name="spawn" x="5" y="6"><point/></object>
  <object id="5" name="box" x="1" y="2" width="3" height="4"/>
 </objectgroup>)";
  std::string error;
  const auto map = parse(fx::map(fx::kEmbeddedTileSet, fx::csvLayer(), objects), &error);
  ASSERT_TRUE(map) << error;
  const engine::TileObjectGroupInfo& group = map->objectGroups[0];
  const engine::ValueMap& fence = *objectNamed(group, "fence");
  EXPECT_EQ(fence.at("shape").asString(), "polygon");
  EXPECT_FLOAT_EQ(fence.at("y").asFloat(), 76);  // 96 - 20
  const engine::ValueVector& points = fence.at("points").asValueVector();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FLOAT_EQ(points[2].asValueMap().at("x").asFloat(), 16);
  // The file has -8.5, which lies above the object's origin, so it becomes +8.5.
  EXPECT_FLOAT_EQ(points[2].asValueMap().at("y").asFloat(), 8.5f);
  EXPECT_EQ(objectNamed(group, "path")->at("shape").asString(), "polyline");
  EXPECT_EQ(objectNamed(group, "path")->at("points").asValueVector().size(), 2u);
  EXPECT_EQ(objectNamed(group, "pond")->at("shape").asString(), "ellipse");
  EXPECT_EQ(objectNamed(group, "spawn")->at("shape").asString(), "point");
  // A plain rectangle carries no "shape" key at all, so code that reads the key has to test for it
  // first.
  EXPECT_EQ(objectNamed(group, "box")->count("shape"), 0u);
}

TEST(TmxParser, AFileOfCountlessElementsIsRefusedBeforeItIsParsed) {
  std::string tiles;
  // 1048576 elements of 7 bytes each, about 7 MB of text.
  for (int i = 0; i < (1 << 20); ++i) tiles += "<tile/>";
  std::string error;
  EXPECT_FALSE(parse(fx::map(fx::kEmbeddedTileSet, fx::layer("l", "", tiles)), &error));
  // So many tiles would not fit the 4 x 3 layer either. The text shows that the limit on elements
  // refused the file, not the count of tiles.
  EXPECT_NE(error.find("XML elements"), std::string::npos) << error;
}

// Each case spoils one thing in an otherwise small map and names a part of the message it must
// cause. Matching the text matters, because a map refused for some other reason would otherwise
// pass unnoticed.
TEST(TmxParser, MalformedMapsAreRefusedWithAReason) {
  const auto raw = fx::littleEndian(fx::kCells);
  auto zlib = fx::deflateBytes(raw, 15);
  auto corrupt = zlib;
  // An exclusive or with a non-zero value is sure to change the byte.
  corrupt[corrupt.size() / 2] ^= 0x5A;
  // A zlib stream ends in a 4-byte checksum, so taking off 6 bytes also cuts into the compressed
  // data.
  const auto truncatedZlib = std::vector<uint8_t>(zlib.begin(), zlib.end() - 6);
  auto tooMany = fx::kCells;
  tooMany.push_back(1);
  const std::string ts = fx::kEmbeddedTileSet;
  std::string isometric = fx::map(ts, fx::csvLayer());
  // Replaces the first match, which is the attribute of the map element; 10 is the length of
  // "orthogonal".
  isometric.replace(isometric.find("orthogonal"), 10, "isometric");
  struct Case {
    const char* what;
    std::string xml;
    const char* expected;
  };
  // Some cases turn on exact numbers. Four bytes of base64 hold one id, hence "holds 1 tiles", and
  // 13 characters are not a multiple of four, hence "truncated". 5000 x 5000 is 25000000 cells,
  // over the limit alone; 4096 x 4096 equals the limit, and the 12 cells of the csv layer push the
  // sum over it. Both layers have empty data, so their size must be judged before their content.
  const Case cases[] = {
      {"not xml", "this is no map", "not valid XML"},
      {"other root", "<tileset/>", "no <map>"},
      {"isometric", isometric, "unsupported orientation"},
      {"no tile width", fx::map(ts, fx::csvLayer(), "", R"(tileheight="32")"),
       "lacks \"tilewidth\""},
      {"zero tile size", fx::map(ts, fx::csvLayer(), "", R"(tilewidth="0" tileheight="32")"),
       "bad \"tilewidth\""},
      {"csv short", fx::map(ts, fx::layer("l", R"(encoding="csv")", "1,2,3")),
       "holds 3 tiles, expected 12"},
      {"csv long", fx::map(ts, fx::layer("l", R"(encoding="csv")", fx::csv(tooMany))),
       "more tiles than the layer"},
      {"csv junk", fx::map(ts, fx::layer("l", R"(encoding="csv")", "1,2,x,4")),
       "unexpected character"},
      {"csv trailing comma",
       fx::map(ts, fx::layer("l", R"(encoding="csv")", fx::csv(fx::kCells) + ",")),
       "ends with a comma"},
      {"base64 short",
       fx::map(ts, fx::layer("l", R"(encoding="base64")", fx::base64({1, 0, 0, 0}))),
       "holds 1 tiles, expected 12"},
      {"base64 cut",
       fx::map(ts, fx::layer("l", R"(encoding="base64")", fx::base64(raw).substr(0, 13))),
       "truncated base64"},
      {"base64 junk", fx::map(ts, fx::layer("l", R"(encoding="base64")", "AAAA*AAA")),
       "malformed base64"},
      {"zlib corrupt",
       fx::map(ts, fx::layer("l", R"(encoding="base64" compression="zlib")", fx::base64(corrupt))),
       "corrupt or truncated"},
      {"zlib truncated",
       fx::map(ts, fx::layer("l", R"(encoding="base64" compression="zlib")",
                             fx::base64(truncatedZlib))),
       "corrupt or truncated"},
      {"zlib too many",
       fx::map(ts, fx::layer("l", R"(encoding="base64" compression="gzip")",
                             fx::base64(fx::deflateBytes(fx::littleEndian(tooMany), 31)))),
       "more tiles than the layer"},
      {"zstd", fx::map(ts, fx::layer("l", R"(encoding="base64" compression="zstd")", "AAAA")),
       "unsupported layer compression"},
      {"no data", fx::map(ts, R"(<layer name="l" width="4" height="3"/>)"), "has no data"},
      {"infinite", fx::map(ts, fx::layer("l", R"(encoding="csv")", R"(<chunk x="0" y="0"/>)")),
       "infinite maps"},
      {"huge layer", fx::map(ts, R"(<layer name="l" width="5000" height="5000"><data/></layer>)"),
       "hold more than 16777216 cells"},
      // 4096 x 4096 cells alone fit; the budget is the whole map's.
      {"layers over the map's budget",
       fx::map(ts,
               fx::csvLayer() + R"(<layer name="l" width="4096" height="4096"><data/></layer>)"),
       "hold more than 16777216 cells"},
      {"polygon with junk points",
       fx::map(
           ts,
           fx::csvLayer(),
           R"(<objectgroup name="o"><object id="1" x="0" y="0"><polygon points="0,0 4,x"/></object></objectgroup>)"),
       "bad points"},
      {"bad colour key",
       fx::map(
           R"(<tileset firstgid="1" tilewidth="32" tileheight="32"><image source="t.png" trans="red"/></tileset>)",
           ""),
       "bad \"trans\""},
      {"tileset without picture",
       fx::map(R"(<tileset firstgid="1" tilewidth="32" tileheight="32"/>)", ""), "has no picture"},
      {"missing tsx", fx::map(R"(<tileset firstgid="1" source="nowhere.tsx"/>)", ""),
       "cannot read tileset file"},
      {"climbing tsx", fx::map(R"(<tileset firstgid="1" source="../../etc/x.tsx"/>)", ""),
       "refused file name"},
      {"absolute picture",
       fx::map(
           R"(<tileset firstgid="1" tilewidth="32" tileheight="32" columns="2"><image source="/etc/x.png"/></tileset>)",
           ""),
       "refused file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(parse(c.xml, &error));
    // Prints the message that did come, which helps when the wording in the parser changes.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// Cuts a valid map after every byte up to its closing tag. The two layers and the objects make the
// cuts fall inside tags, attribute values, csv text, base64 text and object properties.
TEST(TmxParser, EveryTruncationOfAValidFileIsRefusedWithoutACrash) {
  const auto raw = fx::littleEndian(fx::kCells);
  const std::string full =
      fx::map(fx::kEmbeddedTileSet,
              fx::csvLayer() + fx::layer("z", R"(encoding="base64" compression="zlib")",
                                         fx::base64(fx::deflateBytes(raw, 15))));
  // Shows that the whole text is accepted, so each refusal below is due to the cut alone.
  ASSERT_TRUE(parse(full));
  const std::size_t end = full.rfind("</map>");
  // Starts with the empty string and stops short of "</map>", so the map element is left open in
  // every prefix that reaches it.
  for (std::size_t n = 0; n < end; ++n) {
    std::string error;
    EXPECT_FALSE(parse(full.substr(0, n), &error)) << "prefix of " << n << " bytes";
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
