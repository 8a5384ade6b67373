#pragma once
// XML property lists: <dict>, <array>, <string>, <integer>, <real>, <true/>,
// <false/>, <date> (kept as its text) and <data> (base64).
//
// The reader takes files from anywhere (shipped assets, saves, downloads), so
// it bounds what it accepts: a size cap, a nesting cap, and a strict shape
// check. Anything outside those gives a null Value and the reason; it never
// throws or crashes.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/io/Value.h"

namespace engine {

class Plist {
 public:
  static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
  /// Containers inside containers, the root included.
  static constexpr int kMaxDepth = 64;

  /// The root value; null with *error set when the text is not a property list.
  static Value parse(std::string_view xml, std::string* error = nullptr);
  /// The document for root, tab-indented, with XML-special characters escaped.
  static std::string toXml(const Value& root);
  /// Atomic replacement of path (see AtomicFile).
  static bool writeFile(const Value& root, const std::string& path);
};

}  // namespace engine
