#pragma once
// What the desktop runner needs of the play scene: entering a level or an
// endless mode the way the hub does, and a JSON picture of the scene's state.

#include <json/json.h>

class PlayScene;

/// Chapter level 0..159, entered as the hub's level start enters it.
void EnterPlaySceneForRunner(int levelId);
/// Endless mode: 0 tactics, 1 survival.
void EnterEndlessModeForRunner(int mode);
/// The play layer of the running scene, or null.
PlayScene* RunningPlayScene();
/// Level id, mode, score, objectives, end state, menus, the level's settings,
/// time and moves used, chain length and every board piece (frame-pixel
/// position, bottom-left origin, and radius).
Json::Value PlaySceneDump(const PlayScene& scene);
