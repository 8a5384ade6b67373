#pragma once
// A saved game whose tutorial is finished, for tests about something else:
// on a new save the first levels show hints that hold input and wait for
// chains of their own.

#include <mutex>
#include <string>

#include "engine/io/FileUtils.h"
#include "state/MyGameData.h"

namespace tutorial {

inline constexpr int kGuideEntries = 31;
inline constexpr int kBombCourse = 23;
inline constexpr int kBombCourseDone = 6;
inline constexpr int kStepDone = 2;

/// Every course of the play scene finished in the saved steps held in memory
/// (the hub's own two entries are left as they are).
inline void finishAllCourses() {
  for (int i = 0; i < kGuideEntries; ++i) {
    if (i != 21 && i != 22) MyGameData::MyDate_guide[i] = kStepDone;
  }
  MyGameData::MyDate_guide[kBombCourse] = kBombCourseDone;
}

/// Writes a new game's save with the tutorial finished into `dir` (a folder
/// path ending in '/'), the way the game writes its save. Runs started side
/// by side may call it at once: the save's state is the game's static one.
inline void writeFinishedTutorialSave(const std::string& dir) {
  static std::mutex saving;
  const std::lock_guard<std::mutex> hold(saving);
  engine::FileUtils::getInstance()->setWritablePath(dir);
  MyGameData::reSetData();
  finishAllCourses();
  MyGameData::writeMyGameDataFile();
}

}  // namespace tutorial
