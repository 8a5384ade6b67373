/*
 * Exercises the KTPlay leaderboard, login, score and reward calls, with KTPlayScript deciding the
 * answers. A test sets the script, makes a request and runs a frame, because request callbacks
 * arrive from the Director's main loop and not inside the call. Rewards go another way:
 * dispatchRewards has its callback run on a different thread. The callbacks carry no context
 * pointer, so they leave what they received in one global record, which is cleared before each
 * test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Director.h"
#include "platform/KTPlay.h"

namespace {

using platform::KTPlayScript;

// What the callbacks saw (plain functions, as the SDK takes).
struct Seen {
  // Counts board, login and score answers; the rewards callback does not touch it.
  int calls = 0;
  bool success = false;
  std::string boardId;
  std::vector<std::string> nicknames;
  std::vector<long long> ranks;
  // This and myRank are written only when a page arrives, so after a failed request they still
  // hold the values of an earlier one.
  int total = 0;
  long long myRank = 0;
  bool hadPage = false;
  bool hadError = false;
  std::string accountName;
  // A default id belongs to no running thread, so it can't match the test's own thread by
  // accident.
  std::thread::id thread;
  std::vector<std::pair<std::string, uint32_t>> rewards;
};
Seen seen;

void onBoard(bool success, const char* boardId, KTLeaderboardPaginatorC* page, KTErrorC* error) {
  ++seen.calls;
  seen.success = success;
  seen.boardId = boardId;
  seen.hadPage = page != nullptr;
  seen.hadError = error != nullptr;
  seen.thread = std::this_thread::get_id();
  // Cleared before the early return, so an answer without a page can't show the rows of the
  // previous one.
  seen.nicknames.clear();
  seen.ranks.clear();
  if (!page) return;
  for (int i = 0; i < page->itemCount(); ++i) {
    seen.nicknames.push_back(page->users[static_cast<std::size_t>(i)].nickname);
    seen.ranks.push_back(page->users[static_cast<std::size_t>(i)].rank);
  }
  seen.total = page->total;
  seen.myRank = page->myRank;
}

void onLogin(bool success, KTUserC* account, KTErrorC* error) {
  ++seen.calls;
  seen.success = success;
  // A null account becomes an empty name, since a std::string can't be assigned from a null
  // pointer.
  seen.accountName = account ? account->nickname : "";
  seen.hadError = error != nullptr;
  seen.thread = std::this_thread::get_id();
}

// Packs three values into boardId so one comparison covers them, for example
// "KtPlayList/45308/scoreTag".
void onReport(bool success, const char* boardId, long long score, const char* tag, KTErrorC*) {
  ++seen.calls;
  seen.success = success;
  seen.boardId = std::string(boardId) + "/" + std::to_string(score) + "/" + tag;
}

// Runs off the main thread and takes no lock, so tests read the record only after dispatchRewards
// has returned. Items are appended, so a second dispatch would add to the first.
void onRewards(KTRewardItemC* items, int count) {
  seen.thread = std::this_thread::get_id();
  for (int i = 0; i < count; ++i) seen.rewards.emplace_back(items[i].typeId, items[i].quantity);
}

// The rank is left alone here: the board test expects ranks that follow from the position in the
// list.
KTUserC user(const std::string& nickname, const std::string& score) {
  KTUserC u;
  u.nickname = nickname;
  u.score = score;
  u.avatarUrl = "http://127.0.0.1/" + nickname + ".png";
  return u;
}

class KTPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    KTPlayScript::reset();
    seen = Seen();
  }
  void TearDown() override { KTPlayScript::reset(); }
  // One step of the main loop is enough to deliver the answers waiting at that point.
  static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }
};

TEST_F(KTPlayTest, ByDefaultNothingIsAvailableAndRequestsFailOnTheMainThread) {
  EXPECT_FALSE(KTPlayC::isEnabled());
  EXPECT_FALSE(KTAccountManagerC::isLoggedIn());

  KTLeaderboardC::globalLeaderboard("KtPlayList", 0, 100, onBoard);
  KTAccountManagerC::showLoginView(true, onLogin);
  EXPECT_EQ(seen.calls, 0);  // nothing answers inside the call
  frame();
  EXPECT_EQ(seen.calls, 2);
  EXPECT_FALSE(seen.success);
  EXPECT_TRUE(seen.hadError);
  // The request callbacks ran on the thread that drives the main loop, which here is the test's
  // own.
  EXPECT_EQ(seen.thread, std::this_thread::get_id());
  EXPECT_FALSE(KTAccountManagerC::isLoggedIn());
  EXPECT_FALSE(KTPlayScript::dispatchRewards({{"candy_1", 20}}));  // nobody listens
}

TEST_F(KTPlayTest, WorldBoardAnswersTheRequestedPageInRankOrder) {
  KTPlayScript::setEnabled(true);
  KTPlayScript::setBoard(
      "CSKtPlayList", false,
      {user("a", "50"), user("b", "40"), user("c", "30"), user("d", "20"), user("e", "10")}, 4);
  // The start index counts from 0 and ranks from 1: start 1 with count 3 skips "a" and gives "b",
  // "c", "d" with ranks 2, 3, 4. The total stays 5, the size of the board and not of the page.
  KTLeaderboardC::globalLeaderboard("CSKtPlayList", 1, 3, onBoard);
  frame();
  ASSERT_EQ(seen.calls, 1);
  EXPECT_TRUE(seen.success);
  EXPECT_EQ(seen.boardId, "CSKtPlayList");
  EXPECT_EQ(seen.nicknames, (std::vector<std::string>{"b", "c", "d"}));
  EXPECT_EQ(seen.ranks, (std::vector<long long>{2, 3, 4}));
  EXPECT_EQ(seen.total, 5);
  EXPECT_EQ(seen.myRank, 4);

  // A board nobody has set is empty; a page past the end holds nothing.
  KTLeaderboardC::globalLeaderboard("TZKtPlayList", 0, 100, onBoard);
  frame();
  EXPECT_TRUE(seen.success);
  EXPECT_TRUE(seen.nicknames.empty());
  const auto requests = KTPlayScript::boardRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].startIndex, 1);
  EXPECT_EQ(requests[0].count, 3);
  EXPECT_FALSE(requests[0].friends);
}

TEST_F(KTPlayTest, FriendsBoardNeedsALoginAndAFailingBoardReportsAnError) {
  KTPlayScript::setEnabled(true);
  KTPlayScript::setBoard("KtPlayList", true, {user("friend", "45308")});
  // The board is filled, but nobody is logged in, so the request fails without a page.
  KTLeaderboardC::friendsLeaderboard("KtPlayList", 0, 200, onBoard);
  frame();
  EXPECT_FALSE(seen.success);
  EXPECT_FALSE(seen.hadPage);

  KTPlayScript::setLoggedIn(true, user("me", ""));
  KTLeaderboardC::friendsLeaderboard("KtPlayList", 0, 200, onBoard);
  frame();
  EXPECT_TRUE(seen.success);
  EXPECT_EQ(seen.nicknames, std::vector<std::string>{"friend"});

  // The failure switch wins even though the player is logged in and the board has an entry.
  KTPlayScript::setBoardFails("KtPlayList", true);
  KTLeaderboardC::friendsLeaderboard("KtPlayList", 0, 200, onBoard);
  frame();
  EXPECT_FALSE(seen.success);
  EXPECT_TRUE(seen.hadError);
}

TEST_F(KTPlayTest, LoginViewWaitsForThePlayersAnswer) {
  KTPlayScript::setEnabled(true);
  KTAccountManagerC::showLoginView(true, onLogin);
  // With the SDK enabled and no result queued, the view stays open and the callback waits; when
  // disabled, the request fails on the next frame.
  frame();
  EXPECT_EQ(seen.calls, 0);
  EXPECT_TRUE(KTPlayScript::loginViewOpen());

  // Queuing a result does not call back by itself; the next frame does, and it also closes the
  // view.
  KTPlayScript::queueLoginResult(true, user("player", ""));
  EXPECT_EQ(seen.calls, 0);
  frame();
  EXPECT_EQ(seen.calls, 1);
  EXPECT_TRUE(seen.success);
  EXPECT_EQ(seen.accountName, "player");
  EXPECT_TRUE(KTAccountManagerC::isLoggedIn());
  EXPECT_FALSE(KTPlayScript::loginViewOpen());
}

TEST_F(KTPlayTest, QueuedFailedLoginAnswersTheNextViewAndLogsNobodyIn) {
  KTPlayScript::setEnabled(true);
  // Here the result is queued before the view opens, so it must be kept until a view asks for it.
  KTPlayScript::queueLoginResult(false);
  KTAccountManagerC::showLoginView(true, onLogin);
  frame();
  EXPECT_EQ(seen.calls, 1);
  EXPECT_FALSE(seen.success);
  EXPECT_TRUE(seen.hadError);
  EXPECT_FALSE(KTAccountManagerC::isLoggedIn());
  EXPECT_EQ(KTPlayScript::loginViewsShown(), 1);
}

TEST_F(KTPlayTest, ScoreReportsAreRecordedAndAcceptedOnlyWhenLoggedIn) {
  KTLeaderboardC::reportScore(101, "KtPlayList", "scoreTag", onReport);
  frame();
  EXPECT_FALSE(seen.success);

  KTPlayScript::setLoggedIn(true);
  KTLeaderboardC::reportScore(45308, "KtPlayList", "scoreTag", onReport);
  // A report without a callback is allowed and still recorded, so the answer seen below is the one
  // for 45308.
  KTLeaderboardC::reportScore(7, "CSKtPlayList", "scoreTag", nullptr);
  frame();
  EXPECT_TRUE(seen.success);
  EXPECT_EQ(seen.boardId, "KtPlayList/45308/scoreTag");
  const auto reports = KTPlayScript::reportedScores();
  // Three, because the report refused before the login is recorded too.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2].leaderboardId, "CSKtPlayList");
  EXPECT_EQ(reports[2].score, 7);
  EXPECT_EQ(reports[2].scoreTag, "scoreTag");
}

TEST_F(KTPlayTest, RewardsArriveOnAnotherThreadWithTheirItemsInOrder) {
  KTPlayC::setDidDispatchRewardsCallback(onRewards);
  ASSERT_TRUE(KTPlayScript::hasRewardsCallback());
  EXPECT_TRUE(KTPlayScript::dispatchRewards({{"candy_1", 20}, {"candy_6", 2}}));
  EXPECT_NE(seen.thread, std::this_thread::get_id());
  EXPECT_EQ(seen.rewards,
            (std::vector<std::pair<std::string, uint32_t>>{{"candy_1", 20}, {"candy_6", 2}}));

  // A null callback unregisters the listener, and dispatching then reports that nobody received
  // the items.
  KTPlayC::setDidDispatchRewardsCallback(nullptr);
  EXPECT_FALSE(KTPlayScript::dispatchRewards({{"candy_0", 5}}));
}

}  // namespace
