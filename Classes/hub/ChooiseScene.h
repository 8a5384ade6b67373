#pragma once
// The level-select hub. What the play scene relies on: the play mode chosen
// in the hub, the boosters granted to the next level and the hub's copies of
// the previewed level.

#include <string>
#include <vector>

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

/// -1 chapter levels, 0 tactics mode, 1 survival mode.
extern int GameChooiseMode;
/// Chapter 0..7 of the grid and of the level being started; -1 in the two modes.
extern int sceneId;
/// The previewed level's objective targets and their (zeroed) progress.
extern int taskTitle[12];
extern int taskTitleAt[12];
/// Fields of the previewed level's seven files.
extern std::vector<std::string> tdata_backstage, tdate_candydata, tdata_candynext, tdata_candystar,
    tdata_candystone, tdata_candynumber, tdata_isbottom;

class ChooiseScene : public engine::Layer {
 public:
  /// [0..5] booster counts of tools 0..5 for the next level; [6] = 1 when the
  /// three-bomb booster was chosen.
  static int temporaryPoolNumber_chooise[7];

  /// The hub's play mode (GameChooiseMode).
  static int getMode();
  static int setAB(int chapter);
  static int setBa(int view);
  static int setADD(int n);

  /// Level 0..19 chosen in chapter sceneId; -1 for the special modes.
  int chooiseLevelIndex = 0;

  // Level-start preview
  /// Reads the files of level sceneId * 20 + chooiseLevelIndex into the tdata
  /// vectors and fills taskTitle with the targets the preview shows (taskTitleAt zeroed).
  void readyFile();

 protected:
  ChooiseScene() = default;
};
