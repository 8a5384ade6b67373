// The hub's preview of a chapter level: the same files and rules as the play
// scene, with the hub's own differences, for the level-start dialog.

#include "hub/ChooiseScene.h"
#include "level/LevelRules.h"
#include "state/MyGameData.h"

namespace {
constexpr int kLevelsPerChapter = 20;
}  // namespace

void ChooiseScene::readyFile() {
  const int level = sceneId * kLevelsPerChapter + chooiseLevelIndex;
  LevelRules::readLevelFiles(
      level, {&tdata_backstage, &tdate_candydata, &tdata_candynext, &tdata_candystar,
              &tdata_candystone, &tdata_candynumber, &tdata_isbottom});
  const LevelRules::TargetSources sources{tdate_candydata, tdata_candynext, tdata_candystone};
  const auto targets = LevelRules::computeTargets(sources, level, LevelRules::Copy::Hub,
                                                  MyGameData::MyDate_otherData);
  for (int kind = 0; kind < LevelRules::kObjectiveKinds; ++kind) {
    taskTitle[kind] = targets[kind];
    taskTitleAt[kind] = 0;
  }
}
