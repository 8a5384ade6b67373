#include "desktop/RunnerFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace runner {

bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string* out,
                     std::string* why) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *why = "is not a regular file";
    return false;
  }
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    // Counted as read: a file that grows or lies about its size is still capped.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      *why = "is larger than " + std::to_string(maxBytes) + " bytes";
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  *out = std::move(text);
  return true;
}

}  // namespace runner
