#pragma once
// The KTPlay stand-in's state, shared by the SDK calls and the script side.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/KTPlay.h"

namespace platform {

struct KTPlayBoard {
  std::vector<KTUserC> users;
  long long myRank = 0;
};

struct KTPlayState {
  // Static, so that a reset can assign a fresh state while holding it.
  inline static std::mutex mutex;
  bool enabled = false;
  bool loggedIn = false;
  KTUserC account;
  KTDispatchRewardsCallback rewardsCallback = nullptr;
  std::vector<std::pair<bool, KTUserC>> loginAnswers;
  KTLoginCallback openLoginView = nullptr;  // a view waiting for the player
  int loginViewsShown = 0;
  int friendRequestViewsShown = 0;
  std::map<std::string, KTPlayBoard> worldBoards;
  std::map<std::string, KTPlayBoard> friendBoards;
  std::map<std::string, bool> failingBoards;
  std::vector<KTPlayScript::BoardRequest> boardRequests;
  bool holdingBoardAnswers = false;
  std::vector<std::function<void()>> heldBoardAnswers;  // in request order
  std::vector<KTPlayScript::ScoreReport> scoreReports;

  static KTPlayState& get();
};

/// Hands a login answer to the view's callback on the main thread.
void deliverLoginAnswer(KTLoginCallback callback, bool success, const KTUserC& account);

}  // namespace platform
