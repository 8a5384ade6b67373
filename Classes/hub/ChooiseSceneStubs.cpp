// The hub's state that the play scene reads, before the hub itself exists.

#include "hub/ChooiseScene.h"

int GameChooiseMode = 0;
int sceneId = 0;
int taskTitle[12] = {};
int taskTitleAt[12] = {};
std::vector<std::string> tdata_backstage, tdate_candydata, tdata_candynext, tdata_candystar,
    tdata_candystone, tdata_candynumber, tdata_isbottom;

namespace {
int SceneLevelId = 0;
int addNumber = -1;
}  // namespace

int ChooiseScene::temporaryPoolNumber_chooise[7] = {};

int ChooiseScene::getMode() { return GameChooiseMode; }

int ChooiseScene::setAB(int chapter) { return sceneId = chapter; }

int ChooiseScene::setBa(int view) { return SceneLevelId = view; }

int ChooiseScene::setADD(int n) { return addNumber = n; }
