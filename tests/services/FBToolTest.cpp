// The Facebook wrapper: one-shot callbacks by tag, Graph answers as custom
// events on the main thread, and no access token in the log.

#include <thread>

#include "ServicesFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "state/FBTool.h"

namespace {
constexpr const char* kToken = "EAAB-secret-token-123";
}

// Resets the scripted SDK before and after each test, so an answer set in one cannot reach the
// next. The tool comes from getInstance and is only borrowed here.
class FacebookWrapper : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    platform::FacebookScript::reset();
    tool_ = FBTool::getInstance();
  }
  void TearDown() override {
    platform::FacebookScript::reset();
    ServicesTest::TearDown();
  }

  FBTool* tool_ = nullptr;
};

TEST_F(FacebookWrapper, RegistersItselfAndCallsEachCallbackOnce) {
  EXPECT_EQ(sdkbox::PluginFacebook::getListener(), tool_);
  platform::FacebookScript::setLoginAnswer(true, "u1", kToken, "welcome");
  std::vector<std::string> results;
  // The data pointer is untyped and its meaning depends on the action and state: a login passes a
  // std::string, while a cancelled share passes null. In the recorded strings, 0 is success, 1
  // failure and 2 cancelled.
  tool_->login([&](FBTool::FBResultState state, void* data) {
    results.push_back("login " + std::to_string(state) + " " + *static_cast<std::string*>(data));
  });
  runFrames(0.1f);
  EXPECT_EQ(results, (std::vector<std::string>{"login 0 welcome"}));
  // The tag is released once the callback has run, which is why the direct onLogin below adds no
  // second result.
  EXPECT_FALSE(tool_->hasPending("fb_login"));
  tool_->onLogin(true, "again");  // nobody waits any more
  EXPECT_EQ(results.size(), 1u);

  platform::FacebookScript::setShareOutcome(platform::FacebookScript::ShareOutcome::Cancelled);
  tool_->share(sdkbox::FBShareInfo{}, [&](FBTool::FBResultState state, void* data) {
    results.push_back("share " + std::to_string(state) + (data ? " data" : " null"));
  });
  runFrames(0.1f);
  platform::FacebookScript::setInviteResult(false, "no");
  tool_->invite("link", "picture", [&](FBTool::FBResultState state, void*) {
    results.push_back("invite " + std::to_string(state));
  });
  runFrames(0.1f);
  EXPECT_EQ(results, (std::vector<std::string>{"login 0 welcome", "share 2 null", "invite 1"}));
}

TEST_F(FacebookWrapper, GraphAnswersGoOutAsCustomEventsOnTheMainThread) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> answers;
  // The tag given to onAPI doubles as the event name, so a listener has to register under exactly
  // that string.
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      "fb_score_list", [&](engine::EventCustom* event) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        // Copies the string out, so the test does not depend on the event's data after the
        // listener returns.
        answers.push_back(*static_cast<std::string*>(event->getUserData()));
      });
  std::thread plugin([this] { tool_->onAPI("fb_score_list", "{\"data\":[]}"); });
  // The join only guarantees that onAPI has returned. The answer is still undelivered at that
  // point, and the next main loop hands it over.
  plugin.join();
  EXPECT_TRUE(answers.empty());
  engine::Director::getInstance()->mainLoop(kFrame);
  EXPECT_EQ(answers, (std::vector<std::string>{"{\"data\":[]}"}));
}

TEST_F(FacebookWrapper, ScoreRequestsCarryTheTokenButTheLogNeverDoes) {
  // Capture starts before the login because the login message itself contains the token and must
  // come under the same check.
  engine::Log::startCapture();
  platform::FacebookScript::setLoginAnswer(true, "u1", kToken, std::string("token ") + kToken);
  tool_->login(nullptr);
  runFrames(0.1f);
  // Both requests need the login above, since the token they carry comes from its answer.
  tool_->uploadScore(321, nullptr);
  tool_->getScoreList(nullptr);
  runFrames(0.1f);
  const std::vector<std::string> lines = engine::Log::stopCapture();
  for (const std::string& line : lines) EXPECT_EQ(line.find(kToken), std::string::npos) << line;

  const auto requests = platform::FacebookScript::apiRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/me/scores");
  EXPECT_EQ(requests[0].method, "POST");
  // Parameters travel as strings, so the score 321 is sent as text.
  EXPECT_EQ(requests[0].params.at("score"), "321");
  EXPECT_EQ(requests[0].params.at("access_token"), kToken);
  EXPECT_EQ(requests[0].tag, "fb_upload_score");
  EXPECT_EQ(requests[1].path, "/APP_ID/scores");
  EXPECT_EQ(requests[1].tag, "fb_score_list");
  // Graph answers do not consume the stored callbacks.
  EXPECT_TRUE(tool_->hasPending("fb_upload_score"));
  // Both requests were given a null callback, and their tags still count as pending.
  EXPECT_TRUE(tool_->hasPending("fb_score_list"));
}
