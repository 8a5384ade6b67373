#pragma once
// Engine log: every line goes to stderr, to the log file when one is set, and
// to the capture buffer while a test captures. Thread-safe.

#include <string>
#include <vector>

namespace engine {

/// printf-style log line (a newline is added).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
 public:
  /// Also append every line to this file ("" stops).
  static bool setFile(const std::string& path);
  /// Silence stderr (tests and benchmarks).
  static void setQuiet(bool quiet);
  static void startCapture();
  static std::vector<std::string> stopCapture();
  static std::vector<std::string> captured();
  /// True when a captured line contains `needle`.
  static bool capturedContains(const std::string& needle);
};

}  // namespace engine
