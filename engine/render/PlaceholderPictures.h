#pragma once
// Stand-ins for pictures that are missing: a magenta-bordered box, 64x64 or
// the size the asset pack's manifest gives. The manifest ("placeholders.txt"
// on the search paths) has one "name WxH" per line; '#' starts a comment.

#include <map>
#include <string>

#include "engine/core/Types.h"

namespace engine {

class Texture;

class PlaceholderPictures {
 public:
  static constexpr const char* kManifestName = "placeholders.txt";
  static constexpr int kDefaultSide = 64;

  /// Size for a missing picture: the manifest's entry for the name (or its
  /// last path part), else 64x64.
  static Size sizeFor(const std::string& name);
  /// A new autoreleased placeholder texture of that size.
  static Texture* create(const Size& size);
  /// Reads the manifest again (after the search paths change).
  static void reload();
  /// Parses manifest text into name -> size; malformed lines are skipped.
  static std::map<std::string, Size> parseManifest(const std::string& text);
};

}  // namespace engine
