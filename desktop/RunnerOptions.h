#pragma once
// Command-line options of the desktop runner. The flags are a contract with
// tests and CI: add new ones, never rename.

#include <optional>
#include <string>
#include <vector>

namespace runner {

struct RunnerOptions {
  bool headless = false;
  bool drawAll = false;        // headless: draw every frame, not only those whose picture is taken
  std::optional<long> frames;  // run this many frames, then exit 0
  double dt = 1.0 / 60.0;
  int width = 640;
  int height = 960;
  std::string writable;
  std::string assets;
  std::string lang;  // "zh-Hans", "zh-Hant" or "en"; empty: the machine's language
  std::optional<long> seed;
  std::string clock;  // "YYYY-MM-DD HH:MM:SS"
  std::string input;
  std::string dump;
  std::string java;
  std::string start;  // "play:L", "tactics", "survival"
  std::string screenshot;
  std::string shots;
  int every = 1;
  std::string log;
};

/// Parses argv; on failure returns false with one line saying what is wrong.
bool parseRunnerOptions(const std::vector<std::string>& args, RunnerOptions* out,
                        std::string* error);

std::string runnerUsage();

}  // namespace runner
