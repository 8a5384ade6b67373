/*
 * Finds files by name across search folders and resolution subfolders, reads them whole or as
 * property lists, and writes through AtomicFile or Plist. Reads go through lookUp, which remembers
 * hits in found_; changing the search settings or writing through this class empties that memory.
 * One mutex guards the shared state. It is not recursive, so a method must not hold it while
 * calling another that locks, such as lookUp, noteMissing or forgetFound.
 */
#include "engine/io/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Plist.h"

namespace engine {

namespace {

// An empty folder stays empty: adding a slash would turn "no folder" into the root.
std::string withTrailingSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Environment values that are not absolute paths are ignored. With XDG_DATA_HOME=/data the result
// is /data/candy/.
std::string defaultWritablePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return withTrailingSlash(xdg) + "candy/";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return withTrailingSlash(home) + ".local/share/candy/";
  return "./candy-data/";
}

// Gives a null Value both for a missing file, which is noted as missing, and for one that does not
// parse, which is logged.
Value readPlistFile(FileUtils& files, const std::string& name) {
  const std::string path = files.fullPathForFilename(name);
  if (path.empty()) return Value();
  const std::string text = files.getStringFromFile(path);
  std::string error;
  Value root = Plist::parse(text, &error);
  if (root.isNull()) log("plist: cannot read %s: %s", path.c_str(), error.c_str());
  return root;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

// The single empty entry stands for "no subfolder". With an empty list the inner loop of lookUp
// would not run and no search folder would be tried.
FileUtils::FileUtils() : resolutions_{""} {}

void FileUtils::addSearchPath(const std::string& folder) {
  std::lock_guard<std::mutex> lock(mutex_);
  found_.clear();
  searchPaths_.push_back(withTrailingSlash(folder));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
  std::lock_guard<std::mutex> lock(mutex_);
  found_.clear();
  searchPaths_.clear();
  for (const std::string& f : folders) searchPaths_.push_back(withTrailingSlash(f));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return searchPaths_;
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
  std::lock_guard<std::mutex> lock(mutex_);
  found_.clear();
  resolutions_.clear();
  for (const std::string& f : folders) resolutions_.push_back(withTrailingSlash(f));
}

// Appends, so the constructor's empty entry, if still there, is tried before this folder.
void FileUtils::addSearchResolutionsOrder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(mutex_);
  found_.clear();
  resolutions_.push_back(withTrailingSlash(folder));
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return resolutions_;
}

std::string FileUtils::lookUp(const std::string& name) const {
  // A name with an embedded null would be cut short by stat, which would then test a different
  // file from the one named.
  if (name.empty() || name.find('\0') != std::string::npos) return {};
  if (name.front() == '/') return isRegularFile(name) ? name : std::string();
  std::lock_guard<std::mutex> lock(mutex_);
  if (const auto it = found_.find(name); it != found_.end()) return it->second;
  // Folders are the outer loop, so an earlier folder wins over a better resolution in a later one.
  // With folders a/ and b/ and resolutions hd/ and "", the order is a/hd/x, a/x, b/hd/x, b/x.
  for (const std::string& folder : searchPaths_) {
    for (const std::string& resolution : resolutions_) {
      std::string candidate = folder + resolution + name;
      if (isRegularFile(candidate)) return found_[name] = candidate;
    }
  }
  // Not remembered: relative to the working folder, which may change.
  return isRegularFile(name) ? name : std::string();
}

void FileUtils::forgetFound() {
  std::lock_guard<std::mutex> lock(mutex_);
  found_.clear();
}

void FileUtils::noteMissing(const std::string& name) {
  if (name.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // Each name is kept once, in the order first missed.
  if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) missing_.push_back(name);
}

// Records a miss, unlike isFileExist, which only asks.
std::string FileUtils::fullPathForFilename(const std::string& name) {
  std::string path = lookUp(name);
  if (path.empty()) noteMissing(name);
  return path;
}

bool FileUtils::isFileExist(const std::string& name) const { return !lookUp(name).empty(); }

// When the file is not found or cannot be opened, *out is left as it was.
bool FileUtils::readWhole(const std::string& name, std::string* out) {
  const std::string path = lookUp(name);
  if (path.empty()) {
    noteMissing(name);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log("file: cannot open %s", path.c_str());
    noteMissing(name);
    return false;
  }
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    log("file: read error in %s", path.c_str());
    out->clear();
    return false;
  }
  return true;
}

// An empty result can mean an empty file or a failed read; callers that must tell them apart need
// another check.
std::string FileUtils::getStringFromFile(const std::string& name) {
  std::string text;
  readWhole(name, &text);
  return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) {
  std::string bytes;
  if (!readWhole(name, &bytes)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) {
  Value root = readPlistFile(*this, name);
  if (root.getType() == Value::Type::Map) return std::move(root.asValueMap());
  // A null root has already been noted or logged by readPlistFile, so only a readable file of the
  // wrong kind is reported here.
  if (!root.isNull()) log("plist: %s holds no dictionary", name.c_str());
  return {};
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) {
  Value root = readPlistFile(*this, name);
  if (root.getType() == Value::Type::Vector) return std::move(root.asValueVector());
  if (!root.isNull()) log("plist: %s holds no array", name.c_str());
  return {};
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) {
  forgetFound();  // the new file may stand in front of one found before
  return Plist::writeFile(Value(map), path);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& items, const std::string& path) {
  forgetFound();
  return Plist::writeFile(Value(items), path);
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& path) {
  forgetFound();
  return AtomicFile::write(path, text);
}

// The default is worked out on first use, and the folder is created once per setting. If that
// fails, the path is still returned and the failure is logged only once.
std::string FileUtils::getWritablePath() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (writablePath_.empty()) writablePath_ = defaultWritablePath();
  if (!writablePathReady_) {
    std::error_code error;
    std::filesystem::create_directories(writablePath_, error);
    if (error) log("file: cannot create %s: %s", writablePath_.c_str(), error.message().c_str());
    writablePathReady_ = true;
  }
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& folder) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An empty folder brings back the default at the next getWritablePath.
  writablePath_ = withTrailingSlash(folder);
  writablePathReady_ = false;
}

std::vector<std::string> FileUtils::missingFiles() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return missing_;
}

void FileUtils::clearMissingFiles() {
  std::lock_guard<std::mutex> lock(mutex_);
  missing_.clear();
}

void FileUtils::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  found_.clear();
  searchPaths_.clear();
  resolutions_ = {""};
  writablePath_.clear();
  writablePathReady_ = false;
  missing_.clear();
}

// Refuses any ".." segment, even in "a/../b", which would stay inside; "a..b" passes because whole
// segments are compared.
bool FileUtils::isSafeRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // Uses <= so that the empty segment after a trailing slash is visited too; substr accepts a
  // start equal to the size.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string FileUtils::joinSafely(const std::string& folder, std::string_view name) {
  if (!isSafeRelativeName(name)) {
    // The view need not be null-terminated, so the length is passed explicitly, capped at 200
    // characters.
    log("file: refused the name \"%.*s\": it would leave its folder",
        static_cast<int>(std::min<size_t>(name.size(), 200)), name.data());
    return {};
  }
  return withTrailingSlash(folder) + std::string(name);
}

}  // namespace engine
