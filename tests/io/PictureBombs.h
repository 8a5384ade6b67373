#pragma once
// Pictures that are small as bytes but huge once decoded, for the avatar
// downloads, and the measure that shows they were never decoded.

#include <sys/resource.h>

#include <cstdint>
#include <string>

namespace iotest {

/// A PNG of `side` x `side` pixels that is only a header and an empty image
/// stream: a few dozen bytes whose decoding would need side² x 4 bytes.
inline std::string pngHeaderOnly(uint32_t side) {
  auto crc = [](const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (const unsigned char b : bytes) {
      c ^= b;
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
  };
  auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc(type + data));
  };
  const std::string header = be32(side) + be32(side) + std::string("\x08\x06\0\0\0", 5);
  const std::string emptyStream("\x78\x9C\x03\0\0\0\0\x01", 8);
  return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", emptyStream) +
         chunk("IEND", "");
}

/// The most memory this process has held so far, in kilobytes.
inline long peakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace iotest
