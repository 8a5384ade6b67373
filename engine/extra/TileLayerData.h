#pragma once
// Decoding of a tile layer's <data>: CSV text, or base64 bytes that may be
// zlib- or gzip-compressed, into one global tile id per cell.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TileLayerData {
 public:
  /// `encoding` is "csv" or "base64"; `compression` is "", "zlib" or "gzip".
  /// Succeeds only when exactly `cellCount` ids are found.
  static bool decode(const std::string& text, const std::string& encoding,
                     const std::string& compression, std::size_t cellCount,
                     std::vector<uint32_t>* gids, std::string* error);

  static bool decodeCsv(const std::string& text, std::size_t cellCount, std::vector<uint32_t>* gids,
                        std::string* error);
  /// Whitespace is skipped; any other character outside the alphabet fails.
  static bool decodeBase64(const std::string& text, std::vector<uint8_t>* bytes,
                           std::string* error);
  /// zlib or gzip stream; fails when the output would pass `maxBytes`.
  static bool inflate(const std::vector<uint8_t>& in, std::size_t maxBytes,
                      std::vector<uint8_t>* out, std::string* error);
};

}  // namespace engine
