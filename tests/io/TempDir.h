#pragma once
// A fresh folder under the build tree for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <string>

namespace iotest {

class TempDir {
 public:
  TempDir() {
    std::string pattern = std::string(CANDY_BINARY_DIR) + "/tmp-io-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// The folder, ending with '/'.
  const std::string& path() const { return path_; }

  /// Writes a file below the folder (creating sub-folders) and returns its path.
  std::string write(const std::string& relative, const std::string& content) const {
    const std::filesystem::path full = path_ + relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << content;
    return full.string();
  }

  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

}  // namespace iotest
