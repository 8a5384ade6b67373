/*
 * Runs one file replacement as a chain of system calls in which the first failure is kept and the
 * later steps are skipped. AtomicFile::write drives the chain; the helpers in the unnamed
 * namespace find the folder, write the bytes, choose the mode and sync the folder.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// "save/a.txt" gives "save", "/a.txt" gives "/", and a bare "a.txt" gives ".", so the result can
// be opened as a folder.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write() may take fewer bytes than asked, so the loop goes on with the remainder.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// New files get rw-r--r--; a replaced file keeps its own mode.
mode_t modeFor(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  return 0644;
}

bool syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool AtomicFile::write(const std::string& path, std::string_view bytes, Durability durability) {
  const bool flush = durability == Durability::survivesPowerCut;
  if (path.empty() || path.back() == '/') {
    log("file write failed: \"%s\" is not a file name", path.c_str());
    return false;
  }
  const std::string folder = folderOf(path);
  std::string pattern = path + ".tmp.XXXXXX";
  // mkostemp replaces the X's in place, so it needs a writable, null-terminated buffer; afterwards
  // this holds the real temporary name.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    log("file write failed: %s: cannot create a temporary file (%s)", path.c_str(),
        std::strerror(errno));
    return false;
  }
  const char* step = nullptr;
  int error = 0;
  const auto fail = [&](const char* what) {
    step = what;
    // Saved at once, because the close and unlink that follow may change errno.
    error = errno;
  };
  if (::fchmod(fd, modeFor(path)) != 0) fail("chmod");
  if (!step && !writeAll(fd, bytes)) fail("write");
  // Must come before the rename, or a power cut could leave the target's name on content that
  // never reached the disk.
  if (!step && flush && ::fsync(fd) != 0) fail("fsync");
  if (::close(fd) != 0 && !step) fail("close");
  if (!step && ::rename(name.data(), path.c_str()) != 0) fail("rename");
  if (step) {
    ::unlink(name.data());
    log("file write failed: %s: %s (%s)", path.c_str(), step, std::strerror(error));
    return false;
  }
  if (flush && !syncFolder(folder)) {
    // The new content is in place; only its durability across a power cut is in doubt.
    log("file write: %s: folder sync failed (%s)", path.c_str(), std::strerror(errno));
  }
  return true;
}

}  // namespace engine
