/*
 * Forwards file lookups and reads to the shared FileUtils, answering an empty name with an empty
 * result.
 */
#include "engine/render/RenderFiles.h"

#include "engine/io/FileUtils.h"

namespace engine {

std::string RenderFiles::fullPath(const std::string& name) {
  if (name.empty()) return "";
  return FileUtils::getInstance()->fullPathForFilename(name);
}

// Asks whether the file exists first, so a miss returns before fullPathForFilename is called.
std::string RenderFiles::findQuietly(const std::string& name) {
  FileUtils* files = FileUtils::getInstance();
  if (name.empty() || !files->isFileExist(name)) return "";
  return files->fullPathForFilename(name);
}

std::vector<uint8_t> RenderFiles::readBytes(const std::string& name) {
  // Resolves the name first; an unresolved one gives an empty vector without a read.
  const std::string path = fullPath(name);
  if (path.empty()) return {};
  return FileUtils::getInstance()->getDataFromFile(path);
}

std::string RenderFiles::writablePath() { return FileUtils::getInstance()->getWritablePath(); }

}  // namespace engine
