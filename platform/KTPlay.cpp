/*
 * Answers the game's KTPlay calls from one shared KTPlayState, whose mutex guards every access
 * here. A call notes what was asked, works out its answer under the lock, and releases the lock
 * before handing the callback to the director's main-thread queue. Callbacks therefore never run
 * inside the call that asked for them. Two kinds of answer can wait longer: a login view with no
 * queued result, and board pages while answers are held.
 */
#include "platform/KTPlay.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "platform/KTPlayState.h"

namespace platform {

// Created on first use, which C++ makes safe even when several threads arrive at once.
KTPlayState& KTPlayState::get() {
  static KTPlayState state;
  return state;
}

// The account is copied into the queued function because the caller's object may be gone by the
// time it runs. The copy is made non-const, as the callback takes a plain KTUserC pointer; on
// success it gets the account and no error, otherwise the reverse.
void deliverLoginAnswer(KTLoginCallback callback, bool success, const KTUserC& account) {
  engine::Director::getInstance()->performOnMainThread(
      [callback, success, account = KTUserC(account)]() mutable {
        KTErrorC error{success ? 0 : 2, success ? "" : "login cancelled"};
        callback(success, success ? &account : nullptr, success ? nullptr : &error);
      });
}

}  // namespace platform

namespace {

using platform::KTPlayState;

// Building a std::string from a null pointer is undefined, so null reads as empty text.
std::string textOf(const char* s) { return s ? s : ""; }

// Takes the state's mutex itself, and std::mutex is not recursive: a caller still holding it would
// deadlock.
void deliverPage(KTLeaderboardCallback callback, bool success, KTLeaderboardPaginatorC page,
                 KTErrorC error) {
  auto deliver = [callback, success, page = std::move(page), error] {
    engine::Director::getInstance()->performOnMainThread(
        [callback, success, page, error]() mutable {
          // The id is taken from the page even on failure, so a failed answer must carry a page
          // with its leaderboardId set.
          callback(success, page.leaderboardId.c_str(), success ? &page : nullptr,
                   success ? nullptr : &error);
        });
  };
  KTPlayState& s = KTPlayState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  if (s.holdingBoardAnswers) {
    // The stored function only posts to the main thread when it is run, so a held answer is not
    // queued with the director yet.
    s.heldBoardAnswers.emplace_back(std::move(deliver));
    return;
  }
  lock.unlock();
  deliver();
}

KTLeaderboardPaginatorC pageOf(const platform::KTPlayBoard& board, const std::string& id,
                               int startIndex, int count) {
  KTLeaderboardPaginatorC page;
  page.leaderboardId = id;
  page.startIndex = startIndex;
  page.total = static_cast<int>(board.users.size());
  // Both ends are clamped to the board. With 5 entries, start 3 and count 10 give entries 3 and 4;
  // start 9 gives an empty page, and a negative start reads from 0.
  const std::size_t first = std::min<std::size_t>(std::max(startIndex, 0), board.users.size());
  const std::size_t last = std::min<std::size_t>(first + std::max(count, 0), board.users.size());
  page.users.assign(board.users.begin() + static_cast<std::ptrdiff_t>(first),
                    board.users.begin() + static_cast<std::ptrdiff_t>(last));
  page.myRank = board.myRank;
  // Ranks count from 1, so rank 3 reads users[2]. Rank 0, or one past the end of the board, leaves
  // myScore empty.
  if (board.myRank > 0 && static_cast<std::size_t>(board.myRank) <= board.users.size()) {
    page.myScore = board.users[static_cast<std::size_t>(board.myRank - 1)].score;
  }
  return page;
}

void requestBoard(const char* leaderboardId, int startIndex, int count, bool friends,
                  KTLeaderboardCallback callback) {
  const std::string id = textOf(leaderboardId);
  KTPlayState& s = KTPlayState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  // Recorded before any check, so requests without a callback and requests that fail are listed
  // too.
  s.boardRequests.push_back({id, friends, startIndex, count});
  if (!callback) return;
  KTErrorC error;
  // The order decides which error is given: a disabled KTPlay hides a missing login, and that
  // hides a network fault.
  if (!s.enabled) {
    error = {1, "KTPlay is not available"};
  } else if (friends && !s.loggedIn) {
    error = {3, "not logged in"};
  } else if (s.failingBoards.count(id) && s.failingBoards.at(id)) {
    error = {4, "network error"};
  } else {
    const auto& boards = friends ? s.friendBoards : s.worldBoards;
    const auto it = boards.find(id);
    // Copied so that the page can be cut after the lock is released. A board that was never set is
    // a success with no entries.
    const platform::KTPlayBoard board = it == boards.end() ? platform::KTPlayBoard() : it->second;
    lock.unlock();
    deliverPage(callback, true, pageOf(board, id, startIndex, count), KTErrorC());
    return;
  }
  // deliverPage locks the same mutex, so it has to be free by now.
  lock.unlock();
  KTLeaderboardPaginatorC empty;
  empty.leaderboardId = id;
  deliverPage(callback, false, std::move(empty), error);
}

}  // namespace

bool KTPlayC::isEnabled() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.enabled;
}

void KTPlayC::setDidDispatchRewardsCallback(KTDispatchRewardsCallback callback) {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.rewardsCallback = callback;
}

bool KTAccountManagerC::isLoggedIn() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Disabling KTPlay hides a login without forgetting it.
  return s.enabled && s.loggedIn;
}

void KTAccountManagerC::showLoginView(bool /*closeable*/, KTLoginCallback callback) {
  KTPlayState& s = KTPlayState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  // Counted even when KTPlay is disabled or there is no callback.
  ++s.loginViewsShown;
  if (!callback) return;
  if (!s.enabled) {
    lock.unlock();
    engine::Director::getInstance()->performOnMainThread([callback] {
      KTErrorC error{1, "KTPlay is not available"};
      callback(false, nullptr, &error);
    });
    return;
  }
  if (s.loginAnswers.empty()) {
    s.openLoginView = callback;  // waits for the player's answer
    return;
  }
  // Copies the answer, which a reference could not survive: the next line erases it from the list.
  const auto [success, account] = s.loginAnswers.front();
  s.loginAnswers.erase(s.loginAnswers.begin());
  // The login is stored before the answer is posted, so isLoggedIn() already agrees when the
  // callback runs. A cancelled login leaves an earlier one in place.
  if (success) {
    s.loggedIn = true;
    s.account = account;
  }
  lock.unlock();
  platform::deliverLoginAnswer(callback, success, account);
}

void KTLeaderboardC::reportScore(long long score, const char* leaderboardId, const char* scoreTag,
                                 KTReportScoreCallback callback) {
  // Copied to strings because the caller's pointers need not stay valid until the later frame in
  // which the callback runs.
  const std::string id = textOf(leaderboardId);
  const std::string tag = textOf(scoreTag);
  KTPlayState& s = KTPlayState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  // Every report is recorded, including those refused below for want of a login.
  s.scoreReports.push_back({id, score, tag});
  // Decided now, under the lock; a login that happens before the callback runs does not change the
  // answer.
  const bool accepted = s.enabled && s.loggedIn;
  lock.unlock();
  if (!callback) return;
  engine::Director::getInstance()->performOnMainThread([callback, accepted, id, score, tag] {
    KTErrorC error{accepted ? 0 : 3, accepted ? "" : "not logged in"};
    callback(accepted, id.c_str(), score, tag.c_str(), accepted ? nullptr : &error);
  });
}

void KTLeaderboardC::globalLeaderboard(const char* leaderboardId, int startIndex, int count,
                                       KTLeaderboardCallback callback) {
  requestBoard(leaderboardId, startIndex, count, false, callback);
}

void KTLeaderboardC::friendsLeaderboard(const char* leaderboardId, int startIndex, int count,
                                        KTLeaderboardCallback callback) {
  requestBoard(leaderboardId, startIndex, count, true, callback);
}

void KTFriendshipC::showFriendRequestsView() {
  KTPlayState& s = KTPlayState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  ++s.friendRequestViewsShown;
}
