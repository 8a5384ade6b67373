/*
 * Scripts and inspects the shared KTPlayState, so that a caller can decide what the KTPlay calls
 * find and read back what they recorded. Every method locks the state's one mutex, and the readers
 * return copies that stay valid after the lock is gone. Login results, held board answers and
 * rewards are taken out of the state under the lock and handed on only after it is released.
 */
#include <thread>

#include "platform/KTPlay.h"
#include "platform/KTPlayState.h"

namespace platform {

void KTPlayScript::reset() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Held board answers are discarded without running, and an open login view is forgotten without
  // an answer.
  s = KTPlayState();
}

void KTPlayScript::setEnabled(bool enabled) {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.enabled = enabled;
}

void KTPlayScript::setLoggedIn(bool loggedIn, const KTUserC& account) {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.loggedIn = loggedIn;
  // Logging in also enables the service; logging out leaves enabled as it was.
  if (loggedIn) s.enabled = true;
  s.account = loggedIn ? account : KTUserC();
}

void KTPlayScript::queueLoginResult(bool success, const KTUserC& account) {
  KTPlayState& s = KTPlayState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  // With no view open the result is kept at the end of loginAnswers, and neither loggedIn nor
  // account changes yet.
  if (!s.openLoginView) {
    s.loginAnswers.emplace_back(success, account);
    return;
  }
  const KTLoginCallback callback = s.openLoginView;
  // Clearing the view first means one view gets one answer; a second result goes to the queue.
  s.openLoginView = nullptr;
  if (success) {
    s.loggedIn = true;
    s.account = account;
  }
  lock.unlock();
  deliverLoginAnswer(callback, success, account);
}

int KTPlayScript::loginViewsShown() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.loginViewsShown;
}

bool KTPlayScript::loginViewOpen() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.openLoginView != nullptr;
}

void KTPlayScript::setBoard(const std::string& leaderboardId, bool friends,
                            std::vector<KTUserC> users, long long myRank) {
  // Ranks follow the list order and overwrite the caller's: users[0] gets 1, users[2] gets 3.
  // myRank is stored as given.
  for (std::size_t i = 0; i < users.size(); ++i) users[i].rank = static_cast<long long>(i) + 1;
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  (friends ? s.friendBoards : s.worldBoards)[leaderboardId] = KTPlayBoard{std::move(users), myRank};
}

void KTPlayScript::setBoardFails(const std::string& leaderboardId, bool fails) {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.failingBoards[leaderboardId] = fails;
}

void KTPlayScript::holdBoardAnswers(bool hold) {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.holdingBoardAnswers = hold;
}

void KTPlayScript::releaseBoardAnswers() {
  std::vector<std::function<void()>> answers;
  {
    KTPlayState& s = KTPlayState::get();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The swap empties the queue, so the answers run once, in order and without the lock; one held
    // during the run waits for the next release. The holding flag stays as it is.
    answers.swap(s.heldBoardAnswers);
  }
  for (const auto& answer : answers) answer();
}

std::vector<KTPlayScript::BoardRequest> KTPlayScript::boardRequests() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.boardRequests;
}

std::vector<KTPlayScript::ScoreReport> KTPlayScript::reportedScores() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.scoreReports;
}

int KTPlayScript::friendRequestViewsShown() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.friendRequestViewsShown;
}

bool KTPlayScript::hasRewardsCallback() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.rewardsCallback != nullptr;
}

bool KTPlayScript::dispatchRewards(const std::vector<std::pair<std::string, uint32_t>>& items) {
  KTDispatchRewardsCallback callback = nullptr;
  {
    KTPlayState& s = KTPlayState::get();
    std::lock_guard<std::mutex> lock(s.mutex);
    callback = s.rewardsCallback;
  }
  if (!callback) return false;
  std::vector<KTRewardItemC> rewards;
  for (const auto& [typeId, quantity] : items) rewards.push_back(KTRewardItemC{typeId, quantity});
  // The callback runs on a thread of its own, and the join keeps rewards alive until it returns. A
  // callback that waits for the calling thread would therefore never finish.
  std::thread sdkThread([&] { callback(rewards.data(), static_cast<int>(rewards.size())); });
  sdkThread.join();
  return true;
}

}  // namespace platform
