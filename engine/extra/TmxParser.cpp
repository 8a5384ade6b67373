/*
 * Reads TMX text into a TileMapInfo and answers tile id lookups on the result. parseString builds
 * the XML tree, then readMap walks the map's children in document order and hands each tileset,
 * layer and object group to its own reader. Any reader may call fault, whose exception unwinds to
 * parseString and becomes the error text, so a caller gets a whole map or none. Limits on file
 * size, element count and total cells are checked before the memory they guard is used.
 * Coordinates with y downwards are turned upwards while reading, so the finished structures need
 * no further conversion.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/extra/TileLayerData.h"
#include "engine/extra/TileMapInfo.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

// The square of this, 2^32, no longer fits an int, so cell counts are computed in wider types.
constexpr int kMaxTilesPerSide = 1 << 16;
constexpr int kMaxTilePixels = 4096;
constexpr int kMaxPictureSide = 1 << 16;
constexpr std::streamoff kMaxFileBytes = 64 << 20;
// Each XML element costs about a hundred bytes once parsed; a layer written
// as one <tile> element per cell is only read up to this many elements.
constexpr std::size_t kMaxXmlElements = 1u << 20;
constexpr std::size_t kMaxObjectPoints = 1u << 16;

// Thrown by fault and caught in parseString; it does not leave the parser's public functions.
struct ParseFault {
  std::string message;
};

[[noreturn]] void fault(const std::string& message) { throw ParseFault{message}; }

std::optional<std::string> readWholeFile(const std::string& path) {
  // Opening at the end makes tellg report the size, so an oversized file is turned down before any
  // of it is read. Callers can't tell that from a file that won't open.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  if (in.tellg() > kMaxFileBytes) return std::nullopt;
  in.seekg(0);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // The slash is kept, so names can simply be appended: "maps/a.tmx" gives "maps/", and a bare
  // "a.tmx" gives an empty folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name taken from the file is used only below the map's folder.
std::string joinInside(const std::string& folder, const std::string& relative) {
  // A refused name ends the whole parse; the entry is not skipped.
  if (!FileUtils::isSafeRelativeName(relative) || relative.find('\\') != std::string::npos) {
    fault("refused file name \"" + relative + "\"");
  }
  return folder + relative;
}

// Reads a whole number within min..max. A missing attribute gives the fallback, which is not
// checked against the range, but one that is present and malformed is a fault even when it is
// optional.
int intAttr(const pugi::xml_node& node, const char* name, int min, int max, int fallback,
            bool required) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) {
    if (required) fault(std::string("<") + node.name() + "> lacks \"" + name + "\"");
    return fallback;
  }
  const std::string text = a.value();
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // The text must be used up entirely, so "12px" is refused. A number too long for long long
  // saturates in strtoll and then fails the range test.
  if (text.empty() || *end != '\0' || v < min || v > max) {
    fault(std::string("<") + node.name() + "> has a bad \"" + name + "\": \"" + text + "\"");
  }
  return static_cast<int>(v);
}

// A number the map only places things with; anything not finite counts as 0.
float floatAttr(const pugi::xml_node& node, const char* name, float fallback = 0.0f) {
  const float v = node.attribute(name).as_float(fallback);
  // The fallback also replaces a non-finite value, so such an opacity reads as 1.
  return std::isfinite(v) ? v : fallback;
}

// "ff00ff" or "#ff00ff".
std::optional<Color3B> parseColorKey(std::string text) {
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    return std::nullopt;
  }
  const unsigned long rgb = std::strtoul(text.c_str(), nullptr, 16);
  // Each cast keeps the low byte: ff8000 gives red 255, green 128, blue 0.
  return Color3B(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                 static_cast<uint8_t>(rgb));
}

// The <image> of a tileset or of a collection tile: path, size (0 when not
// given) and colour key.
void readImage(const pugi::xml_node& image, const std::string& folder, const std::string& setName,
               std::string* path, Size* size, TileSetInfo* keyOwner) {
  if (!image.attribute("source"))
    fault("tileset \"" + setName + "\" has a picture without a source");
  *path = joinInside(folder, image.attribute("source").as_string());
  size->width = static_cast<float>(intAttr(image, "width", 0, kMaxPictureSide, 0, false));
  size->height = static_cast<float>(intAttr(image, "height", 0, kMaxPictureSide, 0, false));
  if (const pugi::xml_attribute trans = image.attribute("trans"); trans && keyOwner) {
    const std::optional<Color3B> key = parseColorKey(trans.value());
    if (!key) fault("tileset \"" + setName + "\" has a bad \"trans\": \"" + trans.value() + "\"");
    keyOwner->hasColorKey = true;
    keyOwner->colorKey = *key;
  }
}

Value propertyValue(const pugi::xml_node& property) {
  const std::string type = property.attribute("type").as_string("string");
  const pugi::xml_attribute valueAttr = property.attribute("value");
  // A value may be written as the element's text instead of an attribute, as with strings of
  // several lines.
  const std::string text = valueAttr ? valueAttr.value() : property.text().as_string();
  if (type == "int") return Value(property.attribute("value").as_int());
  if (type == "float") return Value(property.attribute("value").as_float());
  if (type == "bool") return Value(text == "true");
  // Types without a case above are kept as their text.
  return Value(text);
}

ValueMap readProperties(const pugi::xml_node& owner) {
  ValueMap out;
  for (const pugi::xml_node& p : owner.child("properties").children("property")) {
    // When a name is repeated, the last value wins. An owner without properties yields an empty
    // map.
    out[p.attribute("name").as_string()] = propertyValue(p);
  }
  return out;
}

void readImageCollection(const pugi::xml_node& node, const std::string& folder, TileSetInfo* set) {
  for (const pugi::xml_node& tile : node.children("tile")) {
    const pugi::xml_node image = tile.child("image");
    // Tiles may be listed without a picture of their own, for instance just to carry properties;
    // they are not part of the collection.
    if (!image) continue;
    TileImageInfo info;
    info.localId = static_cast<uint32_t>(intAttr(tile, "id", 0, 1 << 28, 0, true));
    readImage(image, folder, set->name, &info.imagePath, &info.imageSize, set);
    set->images.push_back(std::move(info));
  }
  // imageForGid bisects this list, so it must be in id order. Gaps between ids are fine.
  std::sort(set->images.begin(), set->images.end(),
            [](const TileImageInfo& a, const TileImageInfo& b) { return a.localId < b.localId; });
}

// Fills in everything but firstGid, which belongs to the map and is set by readTileSet. Serves
// both embedded and external tilesets.
void readTileSetBody(const pugi::xml_node& node, const std::string& folder, TileSetInfo* set) {
  set->name = node.attribute("name").as_string();
  set->tileSize.width = static_cast<float>(intAttr(node, "tilewidth", 1, kMaxTilePixels, 0, true));
  set->tileSize.height =
      static_cast<float>(intAttr(node, "tileheight", 1, kMaxTilePixels, 0, true));
  set->spacing = intAttr(node, "spacing", 0, kMaxTilePixels, 0, false);
  set->margin = intAttr(node, "margin", 0, kMaxTilePixels, 0, false);
  set->tileCount = intAttr(node, "tilecount", 0, 1 << 28, 0, false);
  set->columns = intAttr(node, "columns", 0, 1 << 16, 0, false);
  if (const pugi::xml_node offset = node.child("tileoffset")) {
    // The file's offset points down the screen, so y changes sign: 8 in the file becomes -8.
    set->tileOffset =
        Vec2(static_cast<float>(intAttr(offset, "x", -kMaxTilePixels, kMaxTilePixels, 0, false)),
             -static_cast<float>(intAttr(offset, "y", -kMaxTilePixels, kMaxTilePixels, 0, false)));
  }
  const pugi::xml_node image = node.child("image");
  if (!image) {
    readImageCollection(node, folder, set);
    if (set->images.empty()) fault("tileset \"" + set->name + "\" has no picture");
    return;
  }
  readImage(image, folder, set->name, &set->imagePath, &set->imageSize, set);
  // resolveImageSize leaves a positive column count alone. Zeroing it first makes the count come
  // from the picture's stated size, whatever the file claims.
  const int columnsGiven = set->columns;
  set->columns = 0;
  if (set->imageSize.width > 0 && set->imageSize.height > 0) {
    set->resolveImageSize(set->imageSize);
    if (set->columns <= 0) fault("tileset \"" + set->name + "\" has no columns");
  } else {
    set->imageSize = Size();
    set->columns = columnsGiven;  // checked against the picture once it is loaded
  }
}

TileSetInfo readTileSet(const pugi::xml_node& node, const std::string& folder) {
  TileSetInfo set;
  // Read from the map's own element even for an external tileset, since the same file may start at
  // different ids in different maps.
  set.firstGid = static_cast<uint32_t>(intAttr(node, "firstgid", 1, 1 << 28, 1, true));
  if (!node.attribute("source")) {
    readTileSetBody(node, folder, &set);
    return set;
  }
  const std::string path = joinInside(folder, node.attribute("source").as_string());
  const auto text = readWholeFile(path);
  if (!text) fault("cannot read tileset file \"" + path + "\"");
  // Every element has at least one "<", so this count is never below the number of elements, and
  // it is known before the tree is built.
  if (static_cast<std::size_t>(std::count(text->begin(), text->end(), '<')) > kMaxXmlElements) {
    fault("tileset file \"" + path + "\" holds too many XML elements");
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
  if (!parsed) fault("tileset file \"" + path + "\" is not valid XML: " + parsed.description());
  const pugi::xml_node root = doc.child("tileset");
  if (!root) fault("tileset file \"" + path + "\" has no <tileset>");
  // Pictures named in an external tileset are relative to that file's folder, not the map's.
  readTileSetBody(root, folderOf(path), &set);
  return set;
}

std::vector<uint32_t> readXmlTiles(const pugi::xml_node& data, std::size_t cells) {
  std::vector<uint32_t> gids;
  for (const pugi::xml_node& tile : data.children("tile")) {
    // Checked before adding, so the list can't grow past the layer's size however many elements
    // follow.
    if (gids.size() == cells) fault("layer data holds more tiles than the layer");
    // A <tile> without a gid is an empty cell. Reading it as unsigned keeps the flip flags in the
    // top bits.
    gids.push_back(tile.attribute("gid").as_uint(0));
  }
  if (gids.size() != cells) {
    fault("layer data holds " + std::to_string(gids.size()) + " tiles, expected " +
          std::to_string(cells));
  }
  return gids;
}

TileLayerInfo readLayer(const pugi::xml_node& node, long long* cellsLeft) {
  TileLayerInfo layer;
  layer.name = node.attribute("name").as_string();
  layer.width = intAttr(node, "width", 1, kMaxTilesPerSide, 0, true);
  layer.height = intAttr(node, "height", 1, kMaxTilesPerSide, 0, true);
  const long long layerCells = static_cast<long long>(layer.width) * layer.height;
  // The budget is shared by all layers and checked before any cell data is read. One layer of 4096
  // x 4096 uses up all 16777216 cells.
  if (layerCells > *cellsLeft) {
    fault("layer \"" + layer.name + "\": the map's tile layers hold more than " +
          std::to_string(TmxParser::kMaxMapCells) + " cells");
  }
  *cellsLeft -= layerCells;
  layer.visible = node.attribute("visible").as_int(1) != 0;
  layer.opacity = std::clamp(floatAttr(node, "opacity", 1.0f), 0.0f, 1.0f);
  // Layer offsets are y downwards in the file, hence the minus.
  layer.offset = Vec2(floatAttr(node, "offsetx"), -floatAttr(node, "offsety"));
  layer.properties = readProperties(node);
  const pugi::xml_node data = node.child("data");
  if (!data) fault("layer \"" + layer.name + "\" has no data");
  if (data.child("chunk")) fault("layer \"" + layer.name + "\": infinite maps are not supported");
  const std::size_t cells = static_cast<std::size_t>(layer.width) * layer.height;
  const std::string encoding = data.attribute("encoding").as_string();
  // Without an encoding, the cells are written as one <tile> element each.
  if (encoding.empty()) {
    layer.gids = readXmlTiles(data, cells);
    return layer;
  }
  std::string error;
  // The decoder is told the expected number of cells; its message is passed on with the layer's
  // name in front.
  if (!TileLayerData::decode(data.text().as_string(), encoding,
                             data.attribute("compression").as_string(), cells, &layer.gids,
                             &error)) {
    fault("layer \"" + layer.name + "\": " + error);
  }
  return layer;
}

// "x,y x,y ..." of a polygon or polyline, as offsets from the object's
// position with y turned upwards.
ValueVector readPoints(const std::string& text) {
  ValueVector points;
  const char* p = text.c_str();
  while (*p != '\0') {
    char* end = nullptr;
    const float x = std::strtof(p, &end);
    // No number, or no comma right after it, ends the parse. "16,8 0,4" gives the points (16,-8)
    // and (0,-4), and an empty string gives no points.
    if (end == p || *end != ',') fault("object has bad points \"" + text.substr(0, 80) + "\"");
    p = end + 1;
    const float y = std::strtof(p, &end);
    if (end == p || !std::isfinite(x) || !std::isfinite(y)) {
      fault("object has bad points \"" + text.substr(0, 80) + "\"");
    }
    if (points.size() == kMaxObjectPoints) fault("object has too many points");
    points.emplace_back(ValueMap{{"x", Value(x)}, {"y", Value(-y)}});
    p = end;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
  }
  return points;
}

// Adds the shape of the first matching child element. An object without one, such as a plain
// rectangle, gets no "shape" entry.
void readShape(const pugi::xml_node& node, ValueMap* object) {
  for (const char* kind : {"polygon", "polyline"}) {
    if (const pugi::xml_node shape = node.child(kind)) {
      (*object)["shape"] = Value(kind);
      (*object)["points"] = Value(readPoints(shape.attribute("points").as_string()));
      return;
    }
  }
  for (const char* kind : {"ellipse", "point"}) {
    if (node.child(kind)) {
      (*object)["shape"] = Value(kind);
      return;
    }
  }
}

// Objects come with a top-left origin and y downwards; the game wants the
// bottom-left corner of each object measured from the map's bottom edge. A
// tile object's y is already its bottom edge.
ValueMap readObject(const pugi::xml_node& node, float mapPixelHeight) {
  // Custom properties go in first, so one called "name" or "x" is overwritten by the object's real
  // field.
  ValueMap object = readProperties(node);
  const float width = floatAttr(node, "width");
  const float height = floatAttr(node, "height");
  const bool isTile = node.attribute("gid");
  const float top = floatAttr(node, "y");
  object["name"] = Value(node.attribute("name").as_string());
  object["type"] = Value(node.attribute("type") ? node.attribute("type").as_string()
                                                : node.attribute("class").as_string());
  object["id"] = Value(node.attribute("id").as_int());
  object["x"] = Value(floatAttr(node, "x"));
  // On a map 320 pixels high, y 100 and height 40 give 180 for a plain object and 220 for a tile
  // object.
  object["y"] = Value(mapPixelHeight - top - (isTile ? 0.0f : height));
  object["width"] = Value(width);
  object["height"] = Value(height);
  if (isTile)
    object["gid"] = Value(static_cast<int>(node.attribute("gid").as_uint() & kTileGidMask));
  readShape(node, &object);
  return object;
}

TileObjectGroupInfo readObjectGroup(const pugi::xml_node& node, float mapPixelHeight) {
  TileObjectGroupInfo group;
  group.name = node.attribute("name").as_string();
  group.properties = readProperties(node);
  for (const pugi::xml_node& object : node.children("object")) {
    group.objects.emplace_back(readObject(object, mapPixelHeight));
  }
  return group;
}

TileMapInfo readMap(const pugi::xml_node& root, const std::string& folder) {
  const std::string orientation = root.attribute("orientation").as_string("orthogonal");
  if (orientation != "orthogonal") fault("unsupported orientation \"" + orientation + "\"");
  // Refused up front; the cell arrays need a fixed width and height.
  if (root.attribute("infinite").as_int(0) != 0) fault("infinite maps are not supported");
  TileMapInfo map;
  map.width = intAttr(root, "width", 1, kMaxTilesPerSide, 0, true);
  map.height = intAttr(root, "height", 1, kMaxTilesPerSide, 0, true);
  map.tileSize.width = static_cast<float>(intAttr(root, "tilewidth", 1, kMaxTilePixels, 0, true));
  map.tileSize.height = static_cast<float>(intAttr(root, "tileheight", 1, kMaxTilePixels, 0, true));
  map.properties = readProperties(root);
  // Counted down by every readLayer call below.
  long long cellsLeft = TmxParser::kMaxMapCells;
  // Document order is kept, and with it the drawing order of the layers. Elements with other names
  // are passed over, including anything nested in them.
  for (const pugi::xml_node& child : root.children()) {
    const std::string name = child.name();
    if (name == "tileset") {
      map.tileSets.push_back(readTileSet(child, folder));
    } else if (name == "layer") {
      map.layers.push_back(readLayer(child, &cellsLeft));
    } else if (name == "objectgroup") {
      // Turning y upwards needs the map's height in pixels, which is why the map and tile sizes
      // are read before this loop.
      map.objectGroups.push_back(readObjectGroup(child, map.pixelSize().height));
    }
  }
  return map;
}

}  // namespace

const TileImageInfo* TileSetInfo::imageForGid(uint32_t gid) const {
  // For an id below firstGid the unsigned subtraction wraps to a huge number, which matches no
  // picture: 5 - 10 gives 4294967291.
  const uint32_t local = (gid & kTileGidMask) - firstGid;
  const auto it =
      std::lower_bound(images.begin(), images.end(), local,
                       [](const TileImageInfo& image, uint32_t id) { return image.localId < id; });
  return it != images.end() && it->localId == local ? &*it : nullptr;
}

void TileSetInfo::resolveImageSize(Size pictureSize) {
  imageSize = pictureSize;
  // A count that is already positive stands; only the picture size is replaced.
  if (columns > 0) return;
  const int step = static_cast<int>(tileSize.width) + spacing;
  // The last column has no spacing after it, so one spacing is added back. A picture 136 wide with
  // margin 1, spacing 2 and tiles of 32 gives (136 - 2 + 2) / 34 = 4. One too small for its
  // margins gives 0.
  columns = std::max(0, (static_cast<int>(imageSize.width) - 2 * margin + spacing) / step);
}

Rect TileSetInfo::rectForGid(uint32_t gid) const {
  if (const TileImageInfo* image = imageForGid(gid)) {
    return Rect(0, 0, image->imageSize.width, image->imageSize.height);
  }
  // Without columns the division below would be by zero, so the tile at the picture's top-left
  // corner stands in.
  if (columns <= 0) return Rect(0, 0, tileSize.width, tileSize.height);
  const int local = static_cast<int>((gid & kTileGidMask) - firstGid);
  const int column = local % columns;
  const int row = local / columns;
  // With firstGid 1, 4 columns, tiles of 32, spacing 2 and margin 1, id 7 has local id 6: column
  // 2, row 1, at x 69 and y 35.
  return Rect(static_cast<float>(margin) + column * (tileSize.width + spacing),
              static_cast<float>(margin) + row * (tileSize.height + spacing), tileSize.width,
              tileSize.height);
}

// The flip flags are left in the result. A cell outside the layer reads as 0, the same as an empty
// one.
uint32_t TileLayerInfo::gidAt(int column, int rowFromTop) const {
  if (column < 0 || rowFromTop < 0 || column >= width || rowFromTop >= height) return 0;
  return gids[static_cast<std::size_t>(rowFromTop) * width + column];
}

const TileSetInfo* TileMapInfo::tileSetForGid(uint32_t gid) const {
  const uint32_t id = gid & kTileGidMask;
  const TileSetInfo* found = nullptr;
  for (const TileSetInfo& set : tileSets) {
    // Keeps the highest first id that is not above the id, so the sets may be in any order.
    if (set.firstGid <= id && (!found || set.firstGid > found->firstGid)) found = &set;
  }
  // An id in the gap after a set with a known tile count belongs to none.
  if (found && found->tileCount > 0 &&
      id - found->firstGid >= static_cast<uint32_t>(found->tileCount)) {
    return nullptr;
  }
  return found;
}

std::optional<TileMapInfo> TmxParser::parseString(const std::string& xml, const std::string& folder,
                                                  std::string* error) {
  // Done before the XML is parsed, because the tree is what takes the memory.
  if (static_cast<std::size_t>(std::count(xml.begin(), xml.end(), '<')) > kMaxXmlElements) {
    if (error) {
      *error = "more than " + std::to_string(kMaxXmlElements) +
               " XML elements (write large layers as CSV or base64)";
    }
    return std::nullopt;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  try {
    if (!parsed) {
      fault(std::string("not valid XML: ") + parsed.description() + " at offset " +
            std::to_string(parsed.offset));
    }
    const pugi::xml_node root = doc.child("map");
    if (!root) fault("no <map> element");
    // joinInside only concatenates, so a folder needs its closing slash. An empty one stays empty,
    // which leaves names relative.
    return readMap(root, folder.empty() || folder.back() == '/' ? folder : folder + "/");
  } catch (const ParseFault& f) {
    if (error) *error = f.message;
    return std::nullopt;
  }
}

std::optional<TileMapInfo> TmxParser::parseFile(const std::string& path, std::string* error) {
  const auto text = readWholeFile(path);
  if (!text) {
    if (error) *error = "cannot read \"" + path + "\"";
    return std::nullopt;
  }
  // The map's own folder becomes the base for its tilesets and pictures.
  return parseString(*text, folderOf(path), error);
}

}  // namespace engine
