/*
 * Builds TMX text from parts and puts files on disk for the tests. Cell ids become layer data
 * either through csv(), or through littleEndian(), optionally deflateBytes(), and then base64();
 * layer() wraps that data and map() joins tilesets, layers and objects into a document. The parts
 * are pasted in unchecked, which lets tests build broken maps as easily as valid ones.
 */
#pragma once
// Small TMX maps for the tile-map tests: 4 x 3 tiles of 32 x 32 pixels over a
// 64 x 64 tileset picture (2 columns, ids 1..4).

#include <zlib.h>

#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tmxfixture {

// Ids of the 12 cells, row by row from the top; 0x80000001 is tile 1 flipped sideways.
inline const std::vector<uint32_t> kCells = {1, 2, 3, 4, 0, 1, 0, 2, 4, 3, 0x80000001u, 1};

// Ids are written in unsigned decimal, so the flipped cell 0x80000001 appears as 2147483649.
inline std::string csv(const std::vector<uint32_t>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + std::to_string(cells[i]);
  return out;
}

inline std::vector<uint8_t> littleEndian(const std::vector<uint32_t>& cells) {
  std::vector<uint8_t> out;
  for (const uint32_t v : cells) {
    // Lowest byte first by shifting, whatever the byte order of the host: 0x80000001 gives 01 00
    // 00 80.
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<uint8_t>(v >> (8 * b)));
  }
  return out;
}

// windowBits 15: zlib stream; 31: gzip stream.
inline std::vector<uint8_t> deflateBytes(const std::vector<uint8_t>& in, int windowBits) {
  z_stream s{};
  deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  // The bound depends on the settings given to deflateInit2, so it is asked for afterwards. With
  // room for the worst case, one deflate call with Z_FINISH can write the whole stream.
  std::vector<uint8_t> out(deflateBound(&s, static_cast<uLong>(in.size())) + 32);
  s.next_in = const_cast<Bytef*>(in.data());
  s.avail_in = static_cast<uInt>(in.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// Packs three bytes into 24 bits and writes them as four 6-bit digits, with '=' for digits that
// have no input byte. The bytes 1, 0, 0, 0 give "AQAA" and then "AA==".
inline std::string base64(const std::vector<uint8_t>& bytes) {
  static const char* const kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

inline const char* const kEmbeddedTileSet = R"(
 <tileset firstgid="1" name="ground" tilewidth="32" tileheight="32" tilecount="4" columns="2">
  <image source="tiles.png" width="64" height="64"/>
 </tileset>)";

inline const char* const kObjects = R"(
 <objectgroup name="Objects">
  <object id="1" name="tower0" x="10" y="20"/>
  <object id="2" name="tower1" type="slot" x="0" y="0" width="32" height="16">
   <properties><property name="cost" type="int" value="40"/></properties>
  </object>
  <object id="3" name="rock" gid="2" x="32" y="96" width="32" height="32"/>
 </objectgroup>)";

// A non-empty mapAttrs replaces both tile size attributes, so a test can drop or spoil one of
// them. Pass "" as extra for a map without objects.
inline std::string map(const std::string& tileSets, const std::string& layers,
                       const std::string& extra = kObjects, const std::string& mapAttrs = "") {
  return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="4" height="3" )") +
         (mapAttrs.empty() ? R"(tilewidth="32" tileheight="32")" : mapAttrs) + ">" + tileSets +
         layers + extra + "\n</map>\n";
}

// The declared size stays 4 x 3 whatever the data holds, so a test can give too few or too many
// tiles.
inline std::string layer(const std::string& name, const std::string& dataAttrs,
                         const std::string& data) {
  return "\n <layer name=\"" + name + "\" width=\"4\" height=\"3\">\n  <data " + dataAttrs + ">" +
         data + "</data>\n </layer>";
}

inline std::string csvLayer(const std::string& name = "ground") {
  return layer(name, R"(encoding="csv")", csv(kCells));
}

/// A writable folder of its own for one test.
inline std::string freshFolder(const std::string& name) {
  // One folder per process: CTest runs the tests of this file side by side.
  const std::filesystem::path dir = std::filesystem::path(CANDY_BINARY_DIR) / "tmx_fixtures" /
                                    (name + "-" + std::to_string(getpid()));
  // Process ids are reused, so a folder of an earlier run may still be there. A second call with
  // the same name in one process empties the folder too.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Callers append file names directly and need the closing slash.
  return dir.string() + "/";
}

// The temporary stream closes at the end of the statement, so the file is complete when this
// returns.
inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace tmxfixture
