// The save file's safety around crashes and unreadable files: leftover
// temporary files of cut-short writes, numbered copies of unreadable saves,
// and the write errors the runner's dump reports.

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "state/MyGameData.h"

namespace {

// The temporary file of an atomic write: "<name>.tmp." and six characters.
constexpr const char* kTempMark = ".tmp.";
constexpr std::size_t kTempSuffixLength = 6;

int saveErrors = 0;
std::string lastError;
bool holdingUnreadable = false;
bool fileBehindMemory = false;   // the last write failed: memory is the newer progress
std::vector<uint8_t> heldBytes;  // the unreadable save, until it is kept aside

namespace fs = std::filesystem;

bool isTempSuffix(const std::string& tail) {
  if (tail.size() != kTempSuffixLength) return false;
  for (char c : tail) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

/// Whether `name` is a temporary file of the save or of one of its kept copies.
bool isSaveTempFile(const std::string& name, const std::string& saveName) {
  if (name.rfind(saveName, 0) != 0) return false;
  const std::size_t mark = name.rfind(kTempMark);
  if (mark == std::string::npos || mark < saveName.size()) return false;
  const std::string between = name.substr(saveName.size(), mark - saveName.size());
  if (!between.empty() && between.rfind(".bad", 0) != 0) return false;
  return isTempSuffix(name.substr(mark + std::char_traits<char>::length(kTempMark)));
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

/// The number of the newest kept copy that is a file; 0 when there is none.
int newestKeptCopy() {
  int newest = 0;
  for (int n = 1; n < 10000; ++n) {
    if (isRegularFile(MyGameData::keptCopyPath(n))) {
      newest = n;
    } else if (n > newest + MyGameData::kKeptCopies) {
      break;  // numbers only grow: nothing newer lies past a gap this wide
    }
  }
  return newest;
}

void removeOldCopies(int newest) {
  for (int n = newest - MyGameData::kKeptCopies; n >= 1; --n) {
    const std::string path = MyGameData::keptCopyPath(n);
    if (!isRegularFile(path)) continue;
    std::error_code ec;
    fs::remove(path, ec);
  }
}

}  // namespace

std::string MyGameData::keptCopyPath(int n) {
  return n <= 1 ? badSaveFilePath() : badSaveFilePath() + "." + std::to_string(n);
}

void MyGameData::removeLeftoverTempFiles() {
  const fs::path save(saveFilePath());
  const std::string saveName = save.filename().string();
  std::error_code ec;
  fs::directory_iterator it(save.parent_path(), ec);
  if (ec) return;
  int removed = 0;
  for (const fs::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    if (!isSaveTempFile(name, saveName) || !isRegularFile(entry.path().string())) continue;
    std::error_code removeError;
    if (fs::remove(entry.path(), removeError)) ++removed;
  }
  if (removed > 0) engine::log("存档: 清除了 %d 个未写完的临时文件", removed);
}

bool MyGameData::keepAside(const std::vector<uint8_t>& bytes) {
  const int number = newestKeptCopy() + 1;
  const std::string copy = keptCopyPath(number);
  const std::string text(bytes.begin(), bytes.end());
  if (engine::FileUtils::getInstance()->writeStringToFile(text, copy)) {
    engine::log("存档无法读取，已保存为 %s", copy.c_str());
    removeOldCopies(number);
    forgetUnreadableSave();
    return true;
  }
  if (!holdingUnreadable) {
    engine::log(
        "save: the unreadable save cannot be kept as %s; playing from first-start values, the "
        "save is not written until it can be kept",
        copy.c_str());
  }
  holdingUnreadable = true;
  heldBytes = bytes;
  recordSaveError("cannot keep the unreadable save as " + copy);
  return false;
}

bool MyGameData::keepAsideHeldBytes() {
  const std::vector<uint8_t> bytes = heldBytes;
  return keepAside(bytes);
}

bool MyGameData::isHoldingUnreadableSave() { return holdingUnreadable; }

bool MyGameData::isFileBehindMemory() { return fileBehindMemory; }

void MyGameData::noteWriteResult(bool written) { fileBehindMemory = !written; }

void MyGameData::recordSaveError(const std::string& why) {
  ++saveErrors;
  lastError = why;
}

int MyGameData::saveErrorCount() { return saveErrors; }
std::string MyGameData::lastSaveError() { return lastError; }

void MyGameData::forgetUnreadableSave() {
  holdingUnreadable = false;
  heldBytes.clear();
}

void MyGameData::resetSaveErrors() {
  saveErrors = 0;
  lastError.clear();
  fileBehindMemory = false;
  forgetUnreadableSave();
}
