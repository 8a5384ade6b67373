/*
 * Exercises the Facebook plugin with FacebookScript supplying the outcomes. A test scripts the
 * answers, calls the plugin and runs a frame; only then do events reach the registered listener,
 * which turns them into text lines that are compared in order of arrival. Login state, scripted
 * answers and the listener pointer are static, so the fixture resets the script and sets the
 * listener again for each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "platform/PluginFacebook.h"

namespace {

using platform::FacebookScript;
using sdkbox::PluginFacebook;

// Writes every event as one line.
class RecordingListener : public sdkbox::FacebookListener {
 public:
  std::vector<std::string> events;

  void onLogin(bool ok, const std::string& m) override { add("login", ok, m); }
  void onSharedSuccess(const std::string& m) override { add("shared", true, m); }
  void onSharedFailed(const std::string& m) override { add("shared", false, m); }
  void onSharedCancel() override { events.push_back("shareCancel"); }
  void onAPI(const std::string& tag, const std::string& text) override {
    events.push_back("api " + tag + " " + text);
  }
  void onPermission(bool ok, const std::string& m) override { add("permission", ok, m); }
  void onFetchFriends(bool ok, const std::string& m) override { add("friends", ok, m); }
  // Leaves no line, so an answer of this kind would not show up in the comparisons.
  void onRequestInvitableFriends(const sdkbox::FBInvitableFriendsInfo&) override {}
  void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& m) override {
    add("inviteIds", ok, m);
  }
  void onInviteFriendsResult(bool ok, const std::string& m) override { add("invite", ok, m); }
  void onGetUserInfo(const sdkbox::FBGraphUser& u) override { events.push_back("user " + u.name); }

 private:
  // Gives lines such as "login ok welcome". An empty message leaves a space at the end, which
  // expected texts must include.
  void add(const std::string& what, bool ok, const std::string& m) {
    events.push_back(what + (ok ? " ok " : " fail ") + m);
  }
};

class PluginFacebookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    FacebookScript::reset();
    PluginFacebook::setListener(&listener);
  }
  void TearDown() override {
    // The listener is a member of the fixture and is destroyed after TearDown, so the plugin must
    // not keep a pointer to it.
    PluginFacebook::setListener(nullptr);
    FacebookScript::reset();
  }
  static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

  RecordingListener listener;
};

TEST_F(PluginFacebookTest, ByDefaultNobodyIsLoggedInAndEveryRequestFailsNextFrame) {
  PluginFacebook::login();
  PluginFacebook::share(sdkbox::FBShareInfo());
  PluginFacebook::inviteFriends("http://link", "http://picture");
  PluginFacebook::api("/me/scores", "POST", {{"score", "5"}}, "fb_upload_score");
  EXPECT_TRUE(listener.events.empty());  // nothing arrives inside the calls
  frame();
  // Events come in the order of the calls. Login and the graph request report that Facebook is not
  // available, while share and invite stop at the missing login.
  EXPECT_EQ(listener.events,
            (std::vector<std::string>{
                "login fail Facebook is not available", "shared fail not logged in",
                "invite fail not logged in",
                R"(api fb_upload_score {"error":{"message":"Facebook is not available"}})"}));
  EXPECT_FALSE(PluginFacebook::isLoggedIn());
  EXPECT_EQ(PluginFacebook::getAccessToken(), "");
  EXPECT_TRUE(PluginFacebook::getPermissionList().empty());
}

TEST_F(PluginFacebookTest, ScriptedLoginLogsInAndGraphRequestsGetTheirAnswers) {
  FacebookScript::setLoginAnswer(true, "1001", "secret-token-xyz", "welcome");
  // The answer is tied to path and method, so both must match the request made below.
  FacebookScript::setApiAnswer("/APP_ID/scores", "GET", R"({"data":[]})");
  engine::Log::startCapture();
  PluginFacebook::login();
  frame();
  // The token is read while the arguments are built, so the frame that delivers the login has to
  // come first.
  PluginFacebook::api("/APP_ID/scores", "GET", {{"access_token", PluginFacebook::getAccessToken()}},
                      "fb_score_list");
  frame();
  const auto logLines = engine::Log::stopCapture();

  EXPECT_EQ(listener.events,
            (std::vector<std::string>{"login ok welcome", R"(api fb_score_list {"data":[]})"}));
  EXPECT_TRUE(PluginFacebook::isLoggedIn());
  EXPECT_EQ(PluginFacebook::getUserID(), "1001");
  const auto requests = FacebookScript::apiRequests();
  ASSERT_EQ(requests.size(), 1u);
  // The request record keeps the token in full; the loop below demands that no captured log line
  // contains it.
  EXPECT_EQ(requests[0].params.at("access_token"), "secret-token-xyz");
  for (const std::string& line : logLines) {
    EXPECT_EQ(line.find("secret-token-xyz"), std::string::npos) << line;
  }

  // Logging out takes effect at once, with no frame in between.
  PluginFacebook::logout();
  EXPECT_FALSE(PluginFacebook::isLoggedIn());
  EXPECT_EQ(PluginFacebook::getAccessToken(), "");
}

TEST_F(PluginFacebookTest, ShareAndDialogReportTheScriptedOutcome) {
  FacebookScript::setLoggedIn(true, "1001", "t");
  // The text "posted" reaches the listener for success and failure only, as the cancel event has
  // no message.
  const std::pair<FacebookScript::ShareOutcome, const char*> cases[] = {
      {FacebookScript::ShareOutcome::Success, "shared ok posted"},
      {FacebookScript::ShareOutcome::Failed, "shared fail posted"},
      {FacebookScript::ShareOutcome::Cancelled, "shareCancel"},
  };
  for (const auto& [outcome, expected] : cases) {
    // The listener lives through all the rows, so old events have to go before each one.
    listener.events.clear();
    FacebookScript::setShareOutcome(outcome, "posted");
    PluginFacebook::dialog(sdkbox::FBShareInfo());
    frame();
    EXPECT_EQ(listener.events, std::vector<std::string>{expected});
  }
  sdkbox::FBShareInfo info;
  info.title = "level 8";
  PluginFacebook::share(info);
  // The share is recorded inside the call itself: no frame has run since.
  EXPECT_EQ(FacebookScript::shares().back().title, "level 8");
}

TEST_F(PluginFacebookTest, InvitesAndFriendFetchesWhenLoggedIn) {
  // Sets the state directly and sends no login event, so the list below holds just the two
  // answers.
  FacebookScript::setLoggedIn(true, "1001", "t");
  FacebookScript::setInviteResult(true, "sent");
  FacebookScript::setFriends({sdkbox::FBGraphUser{"7", "Ann", "", "", "", true}});
  PluginFacebook::inviteFriendsWithInviteIds({"7", "8"}, "Come", "Play");
  PluginFacebook::fetchFriends();
  frame();
  EXPECT_EQ(listener.events, (std::vector<std::string>{"inviteIds ok sent", "friends ok "}));
  ASSERT_EQ(PluginFacebook::getFriends().size(), 1u);
  EXPECT_EQ(PluginFacebook::getFriends()[0].name, "Ann");
  const auto invites = FacebookScript::invites();
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_TRUE(invites[0].withIds);
  // Both ids are kept, although only "7" is among the scripted friends: the list is not filtered
  // against them.
  EXPECT_EQ(invites[0].ids, (std::vector<std::string>{"7", "8"}));
}

TEST_F(PluginFacebookTest, EventsGoToTheListenerRegisteredWhenTheyArrive) {
  PluginFacebook::login();
  // The login event is still waiting when the listener goes. The frame drops it, and it is not
  // replayed once a listener is back.
  PluginFacebook::setListener(nullptr);  // gone before the next frame
  frame();
  EXPECT_TRUE(listener.events.empty());

  PluginFacebook::setListener(&listener);
  // The function is kept until the next frame and run there on the listener registered at that
  // time.
  FacebookScript::deliver([](sdkbox::FacebookListener& l) { l.onPermission(true, "granted"); });
  frame();
  EXPECT_EQ(listener.events, std::vector<std::string>{"permission ok granted"});
}

}  // namespace
