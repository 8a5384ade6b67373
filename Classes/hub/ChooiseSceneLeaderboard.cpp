// The hub's leaderboard overlay in its least form: opening it frees the input
// on the next frame and closes it again.

#include "hub/ChooiseScene.h"

void ChooiseScene::initKtPlayListView() { ktViewId = 5; }

void ChooiseScene::KtPlayList_onTimer(float) { closeKtPlayListView(); }

void ChooiseScene::KtPlayList_handleWorldList() {}

void ChooiseScene::KtPlayList_handleFriendList() {}

bool ChooiseScene::handleLeaderboardCode() { return false; }

void ChooiseScene::closeKtPlayListView() {
  ktViewId = -1;
  ktWorldShown = 0;
  resetGameKeys();
}

void ChooiseScene::dragLeaderboardList(float) {}

void ChooiseScene::releaseLeaderboardList(float) {}

void ChooiseScene::addLeaderboardRows(HubTouchTable& table) {
  table.push_back({"leaderboard", true, {}});
}
