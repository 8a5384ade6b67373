#pragma once
// Reading the runner's own input files (--input, --java): only regular files,
// at most a cap of bytes counted while reading, and never waiting on a pipe
// that has no writer.

#include <cstddef>
#include <string>

namespace runner {

constexpr std::size_t kMaxInputBytes = 16u << 20;
constexpr std::size_t kMaxJavaScriptBytes = 4u << 20;

/// The whole file into *out; false with *why ("is not a regular file", "is
/// larger than ...", the system's reason) when it cannot or must not be read.
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string* out,
                     std::string* why);

}  // namespace runner
