/*
 * Turns the text of a tile layer into 32-bit tile ids, checking that their number matches the
 * layer's cell count. CSV is parsed directly into ids, while base64 becomes bytes that are
 * inflated if compressed and then joined four at a time. Each step returns false on bad input and
 * passes a message through the optional error pointer. Output vectors must not be null, and after
 * a failure they may hold partial results.
 */
#include "engine/extra/TileLayerData.h"

#include <zlib.h>

#include <array>
#include <cctype>

namespace engine {
namespace {

// Always returns false, so a caller can report and leave in one statement; a null error pointer
// drops the message.
bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

int base64Digit(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool bytesToGids(const std::vector<uint8_t>& bytes, std::size_t cellCount,
                 std::vector<uint32_t>* gids, std::string* error) {
  // The size must match exactly, so a stray partial id fails as well. The count in the message is
  // rounded down: 10 bytes are reported as 2 tiles.
  if (bytes.size() != cellCount * 4) {
    return fail(error, "layer data holds " + std::to_string(bytes.size() / 4) +
                           " tiles, expected " + std::to_string(cellCount));
  }
  gids->assign(cellCount, 0);
  for (std::size_t i = 0; i < cellCount; ++i) {
    // Each id is stored lowest byte first, so bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513. Assembling
    // it by shifts makes the result independent of the machine's byte order.
    const uint8_t* b = &bytes[i * 4];
    (*gids)[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                 static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
  }
  return true;
}

}  // namespace

bool TileLayerData::decode(const std::string& text, const std::string& encoding,
                           const std::string& compression, std::size_t cellCount,
                           std::vector<uint32_t>* gids, std::string* error) {
  if (encoding == "csv") {
    if (!compression.empty()) return fail(error, "CSV layer data cannot be compressed");
    return decodeCsv(text, cellCount, gids, error);
  }
  if (encoding != "base64") return fail(error, "unsupported layer encoding \"" + encoding + "\"");
  std::vector<uint8_t> bytes;
  if (!decodeBase64(text, &bytes, error)) return false;
  if (compression.empty()) return bytesToGids(bytes, cellCount, gids, error);
  if (compression != "zlib" && compression != "gzip") {
    return fail(error, "unsupported layer compression \"" + compression + "\"");
  }
  std::vector<uint8_t> raw;
  // The expected byte count serves as the output limit, so excess data is refused while inflating;
  // output that is too short is caught by bytesToGids().
  if (!inflate(bytes, cellCount * 4, &raw, error)) return false;
  return bytesToGids(raw, cellCount, gids, error);
}

bool TileLayerData::decodeCsv(const std::string& text, std::size_t cellCount,
                              std::vector<uint32_t>* gids, std::string* error) {
  gids->clear();
  gids->reserve(cellCount);
  std::size_t i = 0;
  // The cast to unsigned char is needed because std::isspace is undefined for negative char
  // values.
  const auto skipSpace = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  skipSpace();
  while (i < text.size()) {
    uint64_t value = 0;
    const std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      value = value * 10 + static_cast<uint64_t>(text[i] - '0');
      // Checked after every digit, so the 64-bit value cannot overflow however long the number is.
      // 4294967295 passes, and 4294967296 fails at its last digit.
      if (value > 0xFFFFFFFFull) return fail(error, "tile id out of range in CSV layer data");
      ++i;
    }
    // No digit was read, as with a minus sign or two commas in a row.
    if (i == start) return fail(error, "unexpected character in CSV layer data");
    if (gids->size() == cellCount)
      return fail(error, "CSV layer data holds more tiles than the layer");
    gids->push_back(static_cast<uint32_t>(value));
    skipSpace();
    if (i < text.size()) {
      if (text[i] != ',') return fail(error, "unexpected character in CSV layer data");
      ++i;
      skipSpace();
      // A comma promises another id, so "1,2," is refused even when the layer has two cells.
      if (i == text.size()) return fail(error, "CSV layer data ends with a comma");
    }
  }
  // Catches too few ids, including empty text, which passes only for a layer of zero cells.
  if (gids->size() != cellCount) {
    return fail(error, "layer data holds " + std::to_string(gids->size()) + " tiles, expected " +
                           std::to_string(cellCount));
  }
  return true;
}

bool TileLayerData::decodeBase64(const std::string& text, std::vector<uint8_t>* bytes,
                                 std::string* error) {
  bytes->clear();
  uint32_t buffer = 0;
  int bits = 0;
  int padding = 0;
  std::size_t digits = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isspace(c)) continue;
    if (c == '=') {
      ++padding;
      ++digits;
      continue;
    }
    const int d = base64Digit(c);
    if (d < 0 || padding > 0) return fail(error, "malformed base64 layer data");
    // Each digit adds 6 bits at the low end, and a byte is taken off the top once 8 are waiting.
    // For "AQ" the digits are 0 and 16: 12 bits are held, 16 >> 4 gives byte 1, and 4 bits remain.
    // Older bits shifted out of the buffer have already been written.
    buffer = (buffer << 6) | static_cast<uint32_t>(d);
    bits += 6;
    ++digits;
    if (bits >= 8) {
      bits -= 8;
      bytes->push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  // Padding counts as digits here, so "AQ==" has the required multiple of four. Three or more
  // padding signs are refused.
  if (digits % 4 != 0 || padding > 2) return fail(error, "truncated base64 layer data");
  return true;
}

bool TileLayerData::inflate(const std::vector<uint8_t>& in, std::size_t maxBytes,
                            std::vector<uint8_t>* out, std::string* error) {
  z_stream stream{};
  // 15 selects the largest window, and adding 32 makes zlib detect a zlib or gzip header by
  // itself, so one path handles both formats.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return fail(error, "cannot start decompression");
  stream.next_in = const_cast<Bytef*>(in.data());
  stream.avail_in = static_cast<uInt>(in.size());
  out->clear();
  std::array<uint8_t, 16384> chunk{};
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = ::inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    const std::size_t produced = chunk.size() - stream.avail_out;
    // Tested before appending, so the output never grows past maxBytes, whatever size the stream
    // would expand to. This early return has to free the zlib state itself.
    if (out->size() + produced > maxBytes) {
      inflateEnd(&stream);
      return fail(error, "compressed layer data holds more tiles than the layer");
    }
    out->insert(out->end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    // With no input left and nothing produced, another round could not make progress; the changed
    // status ends the loop and leads to the error below.
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
      status = Z_BUF_ERROR;  // input ended before the stream did
    }
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return fail(error, "corrupt or truncated compressed layer data");
  return true;
}

}  // namespace engine
