// The game's desktop runner: a window for players, headless for tests and CI.

#include <cstdio>
#include <string>
#include <vector>

#include "desktop/Runner.h"
#include "desktop/RunnerOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::fputs(runner::runnerUsage().c_str(), stdout);
      return 0;
    }
  }
  runner::RunnerOptions options;
  std::string error;
  if (!runner::parseRunnerOptions(args, &options, &error)) {
    std::fprintf(stderr, "candy: %s\n", error.c_str());
    return 2;
  }
  return runner::Runner(std::move(options)).run();
}
