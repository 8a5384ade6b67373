// The tutorial of the play scene in its least form: the hint check. The hints
// themselves come later and replace it.

#include "play/PlayScene.h"

void PlayScene::cherkGuide() {}
