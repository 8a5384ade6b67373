// The runner's Java-side script also scripts the KTPlay stand-in's account
// and leaderboards; without it nobody is logged in and the lists are empty.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "platform/JavaBridge.h"
#include "platform/KTPlay.h"

namespace {

// Loads a JSON script into JavaBridge, requests a leaderboard from KTLeaderboardC and checks the
// page handed to the callback. The callback is a plain function, so it leaves its result in these
// file-level variables, and each test reads them after running the main loop through answer(). The
// script state is global too, so the fixture resets it before and after each test.
KTLeaderboardPaginatorC lastPage;
bool lastSuccess = false;
int answers = 0;

// Copies the page so it can be read after the callback returns. A null page becomes an empty one,
// so rows from an earlier answer don't linger.
void remember(bool success, const char*, KTLeaderboardPaginatorC* page, KTErrorC*) {
  ++answers;
  lastSuccess = success;
  lastPage = page != nullptr ? *page : KTLeaderboardPaginatorC{};
}

class ScriptedLeaderboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::KTPlayScript::reset();
    platform::JavaBridge::reset();
    answers = 0;
  }
  void TearDown() override {
    platform::KTPlayScript::reset();
    platform::JavaBridge::reset();
  }
  static void answer() {
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->mainLoop(1.f / 60.f);
  }
};

}  // namespace

TEST_F(ScriptedLeaderboardTest, AScriptedBoardAnswersInRankOrder) {
  std::string error;
  ASSERT_TRUE(platform::JavaBridge::loadScriptText(R"({"ktplay": {"loggedIn": true, "boards": [
      {"id": "KtPlayList", "friends": true, "myRank": 2, "entries": [
        {"nickname": "second", "score": "9000", "rank": 2, "avatar": "http://a/2.png"},
        {"nickname": "first", "score": "12305", "rank": 1, "avatar": "http://a/1.png"}]}]}})",
                                                   "test", &error))
      << error;
  EXPECT_TRUE(KTAccountManagerC::isLoggedIn());
  KTLeaderboardC::friendsLeaderboard("KtPlayList", 0, 200, remember);
  answer();
  ASSERT_EQ(answers, 1);
  ASSERT_TRUE(lastSuccess);
  // Stops the test here on a wrong count, before users[0] and users[1] are indexed.
  ASSERT_EQ(lastPage.itemCount(), 2);
  // The script lists rank 2 first, so this holds only if the page is sorted by rank.
  EXPECT_EQ(lastPage.users[0].nickname, "first");
  EXPECT_EQ(lastPage.users[0].score, "12305");
  EXPECT_EQ(lastPage.users[1].avatarUrl, "http://a/2.png");
  EXPECT_EQ(lastPage.myRank, 2);
}

TEST_F(ScriptedLeaderboardTest, WithoutAScriptNobodyIsLoggedInAndNoRowsCome) {
  EXPECT_FALSE(KTAccountManagerC::isLoggedIn());
  KTLeaderboardC::globalLeaderboard("KtPlayList", 0, 100, remember);
  answer();
  EXPECT_EQ(lastPage.itemCount(), 0);
}

TEST_F(ScriptedLeaderboardTest, ABadKtplayEntryIsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(platform::JavaBridge::loadScriptText(
      R"({"ktplay": {"boards": [{"friends": true}]}})", "test", &error));
  // Looks just for the quoted key, leaving the rest of the message free to change.
  EXPECT_NE(error.find("\"id\""), std::string::npos) << error;
}

TEST_F(ScriptedLeaderboardTest, RanksPastTheIntegerRangeAreReadAsAbsent) {
  // Whole numbers jsoncpp holds but cannot give as a signed 64-bit value.
  for (const char* number : {"18446744073709551615", "1e19", "-1e19"}) {
    // The number is spliced in unquoted, once as myRank and once as b's rank, so one load covers
    // both fields.
    const std::string script =
        std::string(R"({"ktplay": {"boards": [{"id": "KtPlayList", "myRank": )") + number +
        R"(, "entries": [{"nickname": "b", "rank": )" + number +
        R"(}, {"nickname": "a", "rank": 1}]}]}})";
    std::string error;
    ASSERT_TRUE(platform::JavaBridge::loadScriptText(script, "test", &error)) << number << error;
    KTLeaderboardC::globalLeaderboard("KtPlayList", 0, 100, remember);
    answer();
    // An unreadable rank costs b its rank but not its row.
    ASSERT_EQ(lastPage.itemCount(), 2) << number;
    EXPECT_EQ(lastPage.myRank, 0) << number;
  }
}
