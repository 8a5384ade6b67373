#pragma once
// How drawing code finds and reads its files: through the engine's search
// paths, so pictures, fonts and particle files resolve like every other asset.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RenderFiles {
 public:
  /// Full path of a file found through the search paths, "" when missing.
  static std::string fullPath(const std::string& name);
  /// As fullPath, for optional files: a miss is not noted as a missing asset.
  static std::string findQuietly(const std::string& name);
  /// The whole file (empty when missing or unreadable).
  static std::vector<uint8_t> readBytes(const std::string& name);
  /// The writable folder, ending with '/'.
  static std::string writablePath();
};

}  // namespace engine
