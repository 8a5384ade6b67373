/*
 * Formats a line once and writes it to up to three outputs held in one process-wide state. A
 * single non-recursive mutex guards the file, the flags and the captured lines, so code that holds
 * it must not call log. Capturing runs from startCapture, which drops older lines, to stopCapture,
 * which hands the lines over and leaves the buffer empty.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool quiet = false;
  bool capturing = false;
  std::vector<std::string> lines;
};

LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void log(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  // Cuts longer text to 2047 characters plus the terminator. Formatting needs no shared state and
  // so stays outside the lock.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);

  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.quiet) std::fprintf(stderr, "%s\n", buffer);
  if (s.file) {
    std::fprintf(s.file, "%s\n", buffer);
    // Flushed per line, so a crash does not lose lines still in the stdio buffer.
    std::fflush(s.file);
  }
  if (s.capturing) s.lines.emplace_back(buffer);
}

bool Log::setFile(const std::string& path) {
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "w");
  // After a failed open the file stays null and logging goes on without it.
  return s.file != nullptr;
}

void Log::setQuiet(bool quiet) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().quiet = quiet;
}

void Log::startCapture() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().capturing = true;
  state().lines.clear();
}

std::vector<std::string> Log::stopCapture() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().capturing = false;
  std::vector<std::string> out;
  out.swap(state().lines);
  return out;
}

std::vector<std::string> Log::captured() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().lines;
}

bool Log::capturedContains(const std::string& needle) {
  std::lock_guard<std::mutex> lock(state().mutex);
  for (const auto& l : state().lines)
    if (l.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace engine
