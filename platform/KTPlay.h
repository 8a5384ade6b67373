#pragma once
// The KTPlay SDK as the game sees it: availability, the player's account and
// login view, leaderboards, the friend-request view and the rewards callback.
//
// On the desktop this is a stand-in. By default KTPlay is not enabled, nobody
// is logged in and nothing is ever rewarded; tests and the runner script it
// through platform::KTPlayScript at the bottom of this header.
//
// Results of the login view, of leaderboard requests and of score reports
// reach their callbacks on the main thread, at the start of a later frame
// (through the director's main-thread queue). The objects handed to a callback
// belong to the SDK and are valid only during the call. The rewards callback,
// as on the phone, is called on a thread of the SDK's own.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct KTErrorC {
  int code = 0;
  std::string description;
};

/// A player: the logged-in account, or one entry of a leaderboard page.
struct KTUserC {
  std::string userId;
  std::string nickname;
  std::string avatarUrl;  // address of the avatar picture
  std::string score;      // the score on the board, as text
  long long rank = 0;     // 1 for the first entry of a board
};

/// One page of a leaderboard.
struct KTLeaderboardPaginatorC {
  std::string leaderboardId;
  int startIndex = 0;
  int total = 0;               // entries on the whole board
  std::vector<KTUserC> users;  // this page's entries in rank order
  long long myRank = 0;        // the logged-in player's rank; 0 when not on the board
  std::string myScore;         // the player's score text; "" when not on the board

  int itemCount() const { return static_cast<int>(users.size()); }
};

struct KTRewardItemC {
  std::string typeId;  // the reward's identifier
  uint32_t quantity = 0;
};

using KTDispatchRewardsCallback = void (*)(KTRewardItemC* items, int count);
using KTLoginCallback = void (*)(bool success, KTUserC* account, KTErrorC* error);
using KTLeaderboardCallback = void (*)(bool success, const char* leaderboardId,
                                       KTLeaderboardPaginatorC* page, KTErrorC* error);
using KTReportScoreCallback = void (*)(bool success, const char* leaderboardId, long long score,
                                       const char* scoreTag, KTErrorC* error);

class KTPlayC {
 public:
  static bool isEnabled();
  /// Registers the one rewards callback (replacing an earlier one; null removes it).
  static void setDidDispatchRewardsCallback(KTDispatchRewardsCallback callback);
};

class KTAccountManagerC {
 public:
  static bool isLoggedIn();
  /// Shows the login view; the callback gets the result once the player is done.
  static void showLoginView(bool closeable, KTLoginCallback callback);
};

class KTLeaderboardC {
 public:
  static void reportScore(long long score, const char* leaderboardId, const char* scoreTag,
                          KTReportScoreCallback callback);
  /// `count` entries from rank `startIndex` + 1 of the world list.
  static void globalLeaderboard(const char* leaderboardId, int startIndex, int count,
                                KTLeaderboardCallback callback);
  /// The same among the logged-in player's friends.
  static void friendsLeaderboard(const char* leaderboardId, int startIndex, int count,
                                 KTLeaderboardCallback callback);
};

class KTFriendshipC {
 public:
  static void showFriendRequestsView();
};

namespace platform {

/// The stand-in's scripting side, for tests and the runner. Thread-safe.
class KTPlayScript {
 public:
  struct ScoreReport {
    std::string leaderboardId;
    long long score = 0;
    std::string scoreTag;
  };
  struct BoardRequest {
    std::string leaderboardId;
    bool friends = false;
    int startIndex = 0;
    int count = 0;
  };

  /// Back to the defaults: not enabled, logged out, no boards, no callback.
  static void reset();
  static void setEnabled(bool enabled);
  /// Logging in also enables KTPlay; the account reads as logged in only while
  /// KTPlay is enabled.
  static void setLoggedIn(bool loggedIn, const KTUserC& account = KTUserC());

  /// The player's answer to a login view: used by the view that is open now,
  /// or else by the next one shown. A success logs the account in.
  static void queueLoginResult(bool success, const KTUserC& account = KTUserC());
  /// Login views shown so far, and whether one is waiting for an answer.
  static int loginViewsShown();
  static bool loginViewOpen();

  /// The entries of a board in rank order (their ranks are filled in) and the
  /// player's own rank. Boards not set read as empty.
  static void setBoard(const std::string& leaderboardId, bool friends, std::vector<KTUserC> users,
                       long long myRank = 0);
  /// Requests for this board fail with an error (a network fault).
  static void setBoardFails(const std::string& leaderboardId, bool fails);
  /// While held, board answers wait (a slow network) until released, then
  /// come in the order they were asked for.
  static void holdBoardAnswers(bool hold);
  static void releaseBoardAnswers();
  static std::vector<BoardRequest> boardRequests();
  static std::vector<ScoreReport> reportedScores();
  static int friendRequestViewsShown();

  /// Calls the registered rewards callback with these items on a thread of its
  /// own and waits for it to return. False when no callback is registered (the
  /// rewards are lost, as on the phone).
  static bool dispatchRewards(const std::vector<std::pair<std::string, uint32_t>>& items);
  static bool hasRewardsCallback();
};

}  // namespace platform
