#pragma once
// Drives the game from outside: sets the run up from the options, feeds the
// scripted input frame by frame, steps the director and writes the dump.

#include <string>
#include <vector>

#include "desktop/InputScript.h"
#include "desktop/RunnerOptions.h"

namespace runner {

class Runner {
 public:
  explicit Runner(RunnerOptions options);
  /// Runs to the end; returns the process exit status (2 for bad set-up, 1
  /// when a screenshot, frame picture or the dump could not be written).
  int run();

 private:
  bool prepare(std::string* error);
  void feedInput(long frame);
  bool writeDump() const;
  void takeShots(long frame);
  bool isShotFrame(long frame) const;
  bool isLastFrame(long frame) const;
  bool drawsFrame(long frame) const;
  void drawAfterTheFrame();

  RunnerOptions options_;
  std::vector<InputEvent> input_;
  std::size_t nextInput_ = 0;
  long framesRun_ = 0;
  bool quit_ = false;
  bool shotFailed_ = false;  // a screenshot or frame picture was not written
};

/// Folder of the running executable, with a trailing '/'.
std::string executableFolder();
/// Where the asset pack is when --assets is not given.
std::string defaultAssetFolder();

}  // namespace runner
