#pragma once
// Whole-file replacement that never leaves a half-written file behind: the
// bytes go to a temporary file in the same folder, which is flushed to disk
// and then renamed over the target; the folder is synced so that the rename
// itself survives a crash. A reader sees either the old file or the new one.

#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  /// False (and one log line) when any step fails; the old file is then untouched.
  static bool write(const std::string& path, std::string_view bytes);
};

}  // namespace engine
