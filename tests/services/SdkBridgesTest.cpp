// The maker's ads manager and SDK wrapper: Java calls, results delivered on
// the main thread, and user events read safely from any JSON text.

#include <thread>

#include "ServicesFixture.h"
#include "jni/AdsNatives.h"
#include "state/qvSDKDelegate.h"
#include "state/qvSDKUserCC.h"

namespace {
// Slash-separated JNI class names. The bridge logs them with each call, and the first test
// compares them as text.
constexpr const char* kAdsClass = "com/Quendrix/qvads/qvAdsManager";
constexpr const char* kWrapperClass = "com/Quendrix/sdkPlugin/qvSDKWrapper";

// The event handler is a plain function pointer, as the comparison with &userEventHandler further
// down shows, so it cannot capture a test's local vector. The recorder writes to this shared list
// instead.
std::vector<std::string> eventsSeen;
void recordEvent(const std::string& text) { eventsSeen.push_back(text); }
}  // namespace

class SdkBridges : public ServicesTest {
 protected:
  // The registered handler and eventsSeen are both static and outlive a test. Without this reset
  // recordEvent would stay registered, and the "no handler yet" step of a later test would depend
  // on the order of the tests.
  void TearDown() override {
    qvSDKUserCC::setEventHandler(nullptr);
    eventsSeen.clear();
    ServicesTest::TearDown();
  }
};

TEST_F(SdkBridges, AdsManagerAsksTheJavaSideByItsMethodNames) {
  qvAdsManagerCC* ads = qvAdsManagerCC::getInstance();
  EXPECT_FALSE(ads->isVideoReady());  // missing methods answer false
  platform::JavaBridge::setConstant(kAdsClass, "isInterstitialReady", "()Z", true);
  platform::JavaBridge::setConstant(kAdsClass, "isVideoEnable", "()Z", true);
  EXPECT_TRUE(ads->isInterstitialAdsReady());
  EXPECT_TRUE(ads->isVideoEnable());
  EXPECT_FALSE(ads->isInterstitialEnable());
  // A null callback is accepted, and the Java side is still asked to show the ad.
  ads->showVideo(nullptr);
  ads->showInterstitialAds(nullptr);
  std::vector<std::string> asked;
  // Calls are logged even when no method is registered, which is why the unanswered
  // isVideoReady()Z comes first. SetUp runs initialize() after resetting the bridge, so the exact
  // list of six also shows that initialize() asks Java nothing.
  for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
    EXPECT_EQ(call.className, kAdsClass);
    asked.push_back(call.method + call.signature);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"isVideoReady()Z", "isInterstitialReady()Z",
                                             "isVideoEnable()Z", "isInterstitialEnable()Z",
                                             "showVideo()V", "showInterstitial()V"}));
}

TEST_F(SdkBridges, AdResultsFromAJavaThreadReachTheLastCallbackOnTheMainThread) {
  qvAdsManagerCC* ads = qvAdsManagerCC::getInstance();
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> seen;
  ads->showVideo([&](qvAdsManagerCC::State, const std::map<std::string, std::string>&) {
    seen.push_back("old video callback");
  });
  // This second request replaces the first callback. If the old one were kept, its text would show
  // up in seen.
  ads->showVideo([&](qvAdsManagerCC::State state, const std::map<std::string, std::string>& r) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    seen.push_back("video " + std::to_string(static_cast<int>(state)) + " " + r.at("reward_point") +
                   " " + std::to_string(r.size()));
  });
  ads->showInterstitialAds([&](qvAdsManagerCC::State state) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    seen.push_back("interstitial " + std::to_string(static_cast<int>(state)));
  });
  // The thread is joined before the frame runs, so seen needs no lock. It must still be empty
  // then, which shows that the natives only queue their results.
  std::thread java([] {
    ads_natives::videoSuccessToComplete(false);
    ads_natives::intersitialShowComplete(true);
  });
  java.join();
  EXPECT_TRUE(seen.empty());
  engine::Director::getInstance()->mainLoop(kFrame);
  // One frame delivers both results in the order they were sent. "video 2 50 1" reads as state 2,
  // reward_point "50" and a map of one entry.
  EXPECT_EQ(seen, (std::vector<std::string>{"video 2 50 1", "interstitial 1"}));
}

TEST_F(SdkBridges, AnInterstitialResultWithoutACallbackIsDropped) {
  qvAdsManagerCC* ads = qvAdsManagerCC::getInstance();
  ads->initialize();  // no callback waits
  ads_natives::intersitialShowComplete(true);
  ads_natives::videoSuccessToComplete(true);
  // Both results are handled in this frame while no callback is set, so they have to be used up
  // here.
  engine::Director::getInstance()->mainLoop(kFrame);
  // A later request must not be answered with the result that had no taker.
  std::vector<std::string> seen;
  ads->showVideo([&](qvAdsManagerCC::State, const std::map<std::string, std::string>&) {
    seen.push_back("video");
  });
  ads->showInterstitialAds([&](qvAdsManagerCC::State) { seen.push_back("interstitial"); });
  // A result kept from before would be delivered in this frame.
  engine::Director::getInstance()->mainLoop(kFrame);
  EXPECT_TRUE(seen.empty());
  ads_natives::intersitialShowComplete(false);  // the new request's own result still arrives
  engine::Director::getInstance()->mainLoop(kFrame);
  // The video callback stays unanswered, because the interstitial result must not complete the
  // other kind of request.
  EXPECT_EQ(seen, std::vector<std::string>{"interstitial"});
}

TEST_F(SdkBridges, SdkWrapperCallsAndTheirMissingForms) {
  engine::Log::startCapture();
  EXPECT_EQ(qvSDKUserCC::storeId(), "");
  EXPECT_FALSE(qvSDKUserCC::isSupportFunc("exit"));
  qvSDKUserCC::callVoidFunc("moreGame");
  // The log texts are matched literally, spelling included, so rewording them in the wrapper
  // breaks these checks.
  EXPECT_TRUE(engine::Log::capturedContains("storeId not found"));
  EXPECT_TRUE(engine::Log::capturedContains("is support func not fount"));
  EXPECT_TRUE(engine::Log::capturedContains("callVoidFunc not fount"));
  engine::Log::stopCapture();

  platform::JavaBridge::setConstant(kWrapperClass, "storeId", "()Ljava/lang/String;",
                                    std::string("store-7"));
  // This method answers by its argument, unlike a constant. The two facade checks below therefore
  // show that isSupportMoreGame passes exactly "moreGame" and isSupportExit passes something else.
  platform::JavaBridge::registerMethod(
      kWrapperClass, "isSupportFunc", "(Ljava/lang/String;)Z",
      [](const std::vector<platform::JavaArg>& args) -> platform::JavaValue {
        return std::get<std::string>(args.at(0)) == "moreGame";
      });
  platform::JavaBridge::setConstant(kWrapperClass, "callBoolFunc", "(Ljava/lang/String;)Z", true);
  EXPECT_EQ(qvSDKUserCC::storeId(), "store-7");
  qvSDKDelegate* sdk = qvSDKDelegate::getInstance();
  EXPECT_TRUE(sdk->isSupportMoreGame());
  EXPECT_FALSE(sdk->isSupportExit());
  EXPECT_TRUE(qvSDKUserCC::callBoolFunc("anything"));
  // The signature is part of the lookup, so the registered one-argument form does not answer this
  // call.
  EXPECT_FALSE(qvSDKUserCC::isSupportFunc("moreGame", "x"));  // the two-argument form is missing
  sdk->callVoidMethod("share", "{}");
  // share has no registered method, yet its call is logged with the two-string signature. The
  // entry is read before the next queries, which could add calls of their own.
  const platform::JavaCall last = platform::JavaBridge::calls().back();
  EXPECT_EQ(last.signature, "(Ljava/lang/String;Ljava/lang/String;)V");
  EXPECT_FALSE(sdk->isAdSupport());
  EXPECT_FALSE(sdk->isVideoSupport());
}

TEST_F(SdkBridges, UserEventsReachTheRegisteredHandlerOnly) {
  ads_natives::userCCallback("{\"code\": 1}");  // no handler yet: dropped
  qvSDKUserCC::setEventHandler(recordEvent);
  // The handler runs inside this call with the unparsed text, so no frame is needed before the
  // check.
  ads_natives::userCCallback("{\"code\": 2}");
  EXPECT_EQ(eventsSeen, (std::vector<std::string>{"{\"code\": 2}"}));
}

TEST_F(SdkBridges, EventJsonBecomesTextMembersWhateverItHolds) {
  struct Case {
    const char* json;
    SdkEventMap members;
    int code;
  };
  // The text is valid JSON, so only its 5000 nested arrays can make the parser refuse it.
  const std::string deep =
      "{\"code\": 1, \"a\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
  // Numbers and booleans become text, null becomes an empty string, and lists and objects become
  // compact JSON. The code is read back from that text: "7" gives 7, while a missing, non-numeric
  // or too large value such as 99999999999 (an int ends at 2147483647) gives 0. A root that is not
  // an object gives an empty map.
  const Case cases[] = {
      {R"({"code": 12, "msg": "ok"})", {{"code", "12"}, {"msg", "ok"}}, 12},
      {R"({"code": "7", "flag": true, "none": null})",
       {{"code", "7"}, {"flag", "true"}, {"none", ""}},
       7},
      {R"({"msg": "no code"})", {{"msg", "no code"}}, 0},
      {R"({"code": "abc"})", {{"code", "abc"}}, 0},
      {R"({"code": "99999999999"})", {{"code", "99999999999"}}, 0},
      {R"({"code": 3, "list": [1, "a"], "obj": {"k": 2}})",
       {{"code", "3"}, {"list", "[1,\"a\"]"}, {"obj", "{\"k\":2}"}},
       3},
      {R"({"code": 4 /* a comment */})", {{"code", "4"}}, 4},
      {"[1, 2, 3]", {}, 0},
      {"\"code\"", {}, 0},
      {"42", {}, 0},
      {"null", {}, 0},
      {"", {}, 0},
      {"not json at all", {}, 0},
  };
  for (const Case& c : cases) {
    SdkEventMap members;
    ASSERT_NO_THROW(members = qvSDKDelegate::jsonToMap(c.json)) << c.json;
    EXPECT_EQ(members, c.members) << c.json;
    // The code is taken from the parsed map, not from the expected one, so both steps are tested
    // as a chain.
    EXPECT_EQ(qvSDKDelegate::eventCode(members), c.code) << c.json;
  }
  // Broken or deeply nested text (jsoncpp throws past its depth limit) never escapes.
  EXPECT_NO_THROW(qvSDKDelegate::jsonToMap("{\"code\": 5"));
  // The result must be empty, not a partial map that already holds "code".
  EXPECT_TRUE(qvSDKDelegate::jsonToMap(deep).empty());
}

TEST_F(SdkBridges, TheFacadesHandlerParsesOnTheJavaThreadAndDispatchesOnTheMainThread) {
  qvSDKDelegate::getInstance()->initialize();  // registers its handler (again, after other tests)
  EXPECT_EQ(qvSDKUserCC::s_useHandler.load(), &userEventHandler);
  // An exception that left this thread's function would end the whole process, so reaching the
  // join already shows that the array roots and the broken text are handled.
  std::thread java([] {
    for (const char* text : {"{\"code\": 1}", "[]", "{\"a\": [[]]}", "}{"}) {
      ads_natives::userCCallback(text);
    }
  });
  java.join();
  // Whatever the four events queued for the main thread runs in this frame, after the join has
  // made sure that they were all sent.
  EXPECT_NO_THROW(engine::Director::getInstance()->mainLoop(kFrame));
}
