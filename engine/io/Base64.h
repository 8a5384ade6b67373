#pragma once
// Base64 (RFC 4648, standard alphabet, '=' padding) for property-list <data>
// and other embedded binary text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
 public:
  static std::string encode(const std::vector<uint8_t>& bytes);
  /// Whitespace is skipped; any other character outside the alphabet, or
  /// misplaced padding, gives nullopt.
  static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};

}  // namespace engine
