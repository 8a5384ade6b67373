#pragma once
// File lookup and whole-file access for the game.
//
// A relative name is looked up in every search path × every resolution folder
// (in that order), then as given (relative to the working folder). An
// absolute name is taken as it is. Lookups and reads that find nothing are
// remembered in `missingFiles()` so that a run can report what the game asked
// for and did not get.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/Value.h"

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();

  /// Folders are kept with a trailing '/'; "" stands for the working folder.
  void addSearchPath(const std::string& folder);
  void setSearchPaths(const std::vector<std::string>& folders);
  std::vector<std::string> getSearchPaths() const;
  /// Sub-folders tried inside every search path; the default is {""}.
  void setSearchResolutionsOrder(const std::vector<std::string>& folders);
  void addSearchResolutionsOrder(const std::string& folder);
  std::vector<std::string> getSearchResolutionsOrder() const;

  /// The path of the first file found for name, "" when there is none.
  std::string fullPathForFilename(const std::string& name);
  /// Same lookup, without noting a miss.
  bool isFileExist(const std::string& name) const;

  /// Whole file; empty when it cannot be found or read.
  std::string getStringFromFile(const std::string& name);
  std::vector<uint8_t> getDataFromFile(const std::string& name);

  /// Property-list files; empty when missing or not a list of that kind.
  ValueMap getValueMapFromFile(const std::string& name);
  ValueVector getValueVectorFromFile(const std::string& name);
  /// Atomic writes (temporary file, fsync, rename); false on failure.
  bool writeValueMapToFile(const ValueMap& map, const std::string& path);
  bool writeValueVectorToFile(const ValueVector& items, const std::string& path);
  bool writeStringToFile(std::string_view text, const std::string& path);

  /// The per-user folder for saves and pictures, ending with '/', created on
  /// first use. Default: $XDG_DATA_HOME/candy/, else ~/.local/share/candy/.
  std::string getWritablePath();
  void setWritablePath(const std::string& folder);

  /// Names asked for and not found, each once, in the order first asked.
  std::vector<std::string> missingFiles() const;
  void clearMissingFiles();

  /// Back to the defaults (search paths, resolution folders, writable folder,
  /// missing list); for tests.
  void reset();

  /// True for a relative name that stays inside the folder it is joined to:
  /// not empty, not absolute, no ".." part, no NUL. Use it for any name that
  /// comes from outside the game (network, scripts, the Java side).
  static bool isSafeRelativeName(std::string_view name);
  /// folder + name when the name is safe; "" (and a log line) otherwise.
  static std::string joinSafely(const std::string& folder, std::string_view name);

 private:
  FileUtils();
  std::string lookUp(const std::string& name) const;
  void noteMissing(const std::string& name);
  bool readWhole(const std::string& name, std::string* out);
  /// Drops the remembered look-ups: the search folders changed or a file was written.
  void forgetFound();

  mutable std::mutex mutex_;
  /// Relative names found before and where: the game asks for the same
  /// pictures every frame, and each look-up is a file-system call per folder.
  mutable std::unordered_map<std::string, std::string> found_;
  std::vector<std::string> searchPaths_;
  std::vector<std::string> resolutions_;
  std::string writablePath_;
  bool writablePathReady_ = false;
  std::vector<std::string> missing_;
};

}  // namespace engine
