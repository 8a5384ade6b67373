/*
 * Converts between bytes and Base64 text, with one alphabet string serving both directions: encode
 * indexes it directly, and decode uses a reverse table built from it at compile time.
 */
#include "engine/io/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The markers are negative so that they cannot collide with the decoded values 0 to 63.
constexpr int8_t kInvalid = -1;
constexpr int8_t kSpace = -2;
constexpr int8_t kPad = -3;

constexpr std::array<int8_t, 256> makeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  // The uint8_t casts matter where char is signed: a negative index would fall outside the table.
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  for (const char c : {' ', '\t', '\n', '\r', '\v', '\f'}) table[static_cast<uint8_t>(c)] = kSpace;
  table[static_cast<uint8_t>('=')] = kPad;
  return table;
}

constexpr std::array<int8_t, 256> kDecode = makeDecodeTable();

}  // namespace

std::string Base64::encode(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const size_t rest = bytes.size() - i;
  // One leftover byte gives two characters and "==", two give three and "=". The byte 77 becomes
  // indexes 19 and 16, hence "TQ==".
  if (rest > 0) {
    const uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t accumulator = 0;
  int bits = 0;
  int padding = 0;
  for (const char c : text) {
    const int8_t code = kDecode[static_cast<uint8_t>(c)];
    if (code == kSpace) continue;
    if (code == kInvalid) return std::nullopt;
    if (code == kPad) {
      ++padding;
      continue;
    }
    if (padding > 0) return std::nullopt;  // data after '='
    accumulator = (accumulator << 6) | static_cast<uint32_t>(code);
    // Across a group of four characters, bits is left at 6, 4, 2 and 0. For "TQ==" the accumulator
    // reaches 19 * 64 + 16 = 1232 with 12 bits, and 1232 >> 4 gives back 77.
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>((accumulator >> bits) & 0xFF));
    }
  }
  // Leftover bits must be the zero fill of a short final group.
  if (padding > 2 || bits >= 6) return std::nullopt;
  return out;
}

}  // namespace engine
