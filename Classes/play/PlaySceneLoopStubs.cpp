// Left empty: the link gesture and its touch handlers live in PlaySceneLink.cpp.

#include "play/PlayScene.h"
