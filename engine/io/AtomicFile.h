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
  /// How far a write goes to outlive a crash of the machine.
  enum class Durability {
    /// Flushed to disk and the folder synced: the save's files.
    survivesPowerCut,
    /// Only the whole-or-nothing replace: pictures the game can take again,
    /// where a flush per frame picture would cost more than the picture.
    replaceOnly,
  };

  /// False (and one log line) when any step fails; the old file is then untouched.
  static bool write(const std::string& path, std::string_view bytes,
                    Durability durability = Durability::survivesPowerCut);
};

}  // namespace engine
