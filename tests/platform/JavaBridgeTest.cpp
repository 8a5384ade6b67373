/*
 * Exercises the bridge to static Java methods with no Java side present: the tests supply the
 * answers themselves. An answer is set up as a constant, a sequence, a pending result, a C++
 * function or a JSON script entry, and is found again by class, method and signature. The tests
 * then compare what the calls return with the bridge's own record of calls. Answers and record are
 * static state shared by the whole process, so the fixture resets the bridge around each test, and
 * an answer must be in place before the call that needs it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "platform/JavaBridge.h"

namespace {

using platform::JavaArg;
using platform::JavaBridge;
using platform::JavaValue;

// Written with slashes because tests compare it with recorded class names, which come back in
// slash form even when the caller used dots.
const char* const kActivity = "com/Quendrix/Plimberry/AppActivity";

class JavaBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { JavaBridge::reset(); }
  void TearDown() override { JavaBridge::reset(); }

  // Folds the found flag and the result into one value: nullopt means no answer was found, so a
  // genuine 0 stays distinct from a missing method.
  static std::optional<int> callInt(const std::string& method) {
    // An unlikely start value, so a call that reports success without writing its result fails the
    // comparison instead of passing as 0.
    int out = -12345;
    if (!JavaBridge::callStaticInt(kActivity, method, "()I", {}, &out)) return std::nullopt;
    return out;
  }
  // Callers that don't care about the message pass no error, and the text then goes into a local
  // string.
  static bool load(const std::string& json, std::string* error = nullptr) {
    std::string ignored;
    return JavaBridge::loadScriptText(json, "test.json", error ? error : &ignored);
  }
};

TEST_F(JavaBridgeTest, AbsentJavaSideReportsEveryMethodMissingAndRecordsTheCall) {
  int out = 41;
  EXPECT_FALSE(JavaBridge::hasMethod(kActivity, "handleJiangLi", "()I"));
  EXPECT_FALSE(JavaBridge::callStaticInt(kActivity, "handleJiangLi", "()I", {}, &out));
  EXPECT_EQ(out, 41);  // untouched
  EXPECT_FALSE(JavaBridge::callStatic(kActivity, "setWxShare", "(I)V", {10}).has_value());

  // hasMethod leaves no record: three queries were made above, but only the two real calls are
  // listed, even though neither found a method.
  const auto calls = JavaBridge::calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "handleJiangLi");
  EXPECT_FALSE(calls[0].found);
  EXPECT_EQ(calls[1].signature, "(I)V");
  ASSERT_EQ(calls[1].args.size(), 1u);
  EXPECT_EQ(std::get<int>(calls[1].args[0]), 10);
}

TEST_F(JavaBridgeTest, SlashAndDottedClassNamesAreTheSameClass) {
  // Registered with dots and called with slashes, so the lookup works only if both spellings lead
  // to one key. The record keeps the slash form.
  JavaBridge::setConstant("com.Quendrix.qvads.qvAdsManager", "isVideoReady", "()Z", true);
  bool ready = false;
  EXPECT_TRUE(JavaBridge::callStaticBool("com/Quendrix/qvads/qvAdsManager", "isVideoReady", "()Z",
                                         {}, &ready));
  EXPECT_TRUE(ready);
  EXPECT_EQ(JavaBridge::calls().back().className, "com/Quendrix/qvads/qvAdsManager");
  // Another signature is another method.
  EXPECT_FALSE(JavaBridge::hasMethod("com/Quendrix/qvads/qvAdsManager", "isVideoReady", "()I"));
}

TEST_F(JavaBridgeTest, RegisteredMethodSeesItsArgumentsAndAnswersInTheSignaturesKind) {
  // The registered function holds a reference to this local, so it must not be called after the
  // test body ends.
  std::vector<JavaArg> seen;
  JavaBridge::registerMethod(kActivity, "getUmdevice_onLine", "(Ljava/lang/String;)I",
                             [&](const std::vector<JavaArg>& args) {
                               seen = args;
                               return JavaValue(7LL);  // widened answer still reads as an int
                             });
  int value = 0;
  ASSERT_TRUE(JavaBridge::callStaticInt(kActivity, "getUmdevice_onLine", "(Ljava/lang/String;)I",
                                        {"candy_bb"}, &value));
  EXPECT_EQ(value, 7);
  ASSERT_EQ(seen.size(), 1u);
  // In overload resolution a const char* converts to bool ahead of std::string, so without special
  // care "candy_bb" would arrive as true.
  ASSERT_TRUE(std::holds_alternative<std::string>(seen[0]));  // a literal is a string, not a bool
  EXPECT_EQ(std::get<std::string>(seen[0]), "candy_bb");
}

TEST_F(JavaBridgeTest, ScriptConstantAnswersEveryTimeAndListAnswersInTurnThenGoesMissing) {
  // A script key is class, dot, method and signature run together. A plain value is a constant,
  // while a list hands out one entry per call.
  ASSERT_TRUE(load(R"({
    "com/Quendrix/Plimberry/AppActivity.getOffIndex()I": 7,
    "com/Quendrix/Plimberry/AppActivity.handleJiangLi()I": [0, 7]
  })"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(callInt("getOffIndex"), 7);
  EXPECT_EQ(callInt("handleJiangLi"), 0);
  EXPECT_EQ(callInt("handleJiangLi"), 7);
  // The list [0, 7] is used up after two calls. From then on the method counts as absent, so
  // hasMethod can change its answer merely because calls were made.
  EXPECT_EQ(callInt("handleJiangLi"), std::nullopt);
  EXPECT_FALSE(JavaBridge::hasMethod(kActivity, "handleJiangLi", "()I"));
}

TEST_F(JavaBridgeTest, ScriptValuesOfEveryKind) {
  ASSERT_TRUE(load(R"({
    "com.Quendrix.sdkPlugin.qvSDKWrapper.storeId()Ljava/lang/String;": "store-9",
    "com.Quendrix.sdkPlugin.qvSDKWrapper.isSupportFunc(Ljava/lang/String;)Z": true,
    "com/Quendrix/Plimberry/AppActivity.showUMi_flash()V": null,
    "x/Y.ratio()F": 0.5
  })"));
  std::string id;
  EXPECT_TRUE(JavaBridge::callStaticString("com/Quendrix/sdkPlugin/qvSDKWrapper", "storeId",
                                           "()Ljava/lang/String;", {}, &id));
  EXPECT_EQ(id, "store-9");
  bool supported = false;
  EXPECT_TRUE(JavaBridge::callStaticBool("com/Quendrix/sdkPlugin/qvSDKWrapper", "isSupportFunc",
                                         "(Ljava/lang/String;)Z", {"exit"}, &supported));
  EXPECT_TRUE(supported);
  // A void method has no value to script, so its entry is null; the presence of the key is what
  // makes the call succeed.
  EXPECT_TRUE(JavaBridge::callStaticVoid(kActivity, "showUMi_flash", "()V"));
  float ratio = 0;
  // The reverse of the dotted keys above: the script says x/Y and the caller says x.Y.
  EXPECT_TRUE(JavaBridge::callStaticFloat("x.Y", "ratio", "()F", {}, &ratio));
  EXPECT_FLOAT_EQ(ratio, 0.5f);
}

TEST_F(JavaBridgeTest, PendingResultIsAnsweredOnceThenReadsZero) {
  ASSERT_TRUE(
      load(R"({"com/Quendrix/Plimberry/AppActivity.getHeyzapAdd_value()I": {"pending": 1}})"));
  // Unlike a used-up list, a consumed pending result leaves the method present, so the later calls
  // give 0 and not nullopt.
  EXPECT_EQ(callInt("getHeyzapAdd_value"), 1);
  EXPECT_EQ(callInt("getHeyzapAdd_value"), 0);
  EXPECT_EQ(callInt("getHeyzapAdd_value"), 0);  // still present: the Java side exists
}

TEST_F(JavaBridgeTest, PendingResultWithAClearingMethodStaysUntilCleared) {
  ASSERT_TRUE(load(R"({"com/Quendrix/Plimberry/AppActivity.getValue()I":
                       {"pending": 1, "clearedBy": "setValue()V"}})"));
  // Reading does not consume the result when a clearing method is named; the same 1 comes back
  // until that method is called.
  EXPECT_EQ(callInt("getValue"), 1);
  EXPECT_EQ(callInt("getValue"), 1);
  // setValue has no entry of its own. Being named in clearedBy, by method and signature without
  // the class, is enough for this call to be found.
  EXPECT_TRUE(JavaBridge::callStaticVoid(kActivity, "setValue", "()V"));
  EXPECT_EQ(callInt("getValue"), 0);
  // A new result can be handed over later.
  JavaBridge::setPending(kActivity, "getValue", "()I", 1, "setValue()V");
  EXPECT_EQ(callInt("getValue"), 1);
}

TEST_F(JavaBridgeTest, MalformedScriptsAreRefusedWithTheFaultNamedAndNothingAdded) {
  struct Case {
    const char* json;
    const char* expected;  // part of the error
  };
  // The rows move from faults of the whole text to faults in the key, the value, a list entry and
  // finally the pending object. Expected texts are fragments, so the rest of a message may change
  // freely.
  const Case cases[] = {
      {R"({"a/B.m()I": 1,)", "not valid JSON"},
      {R"([1, 2])", "top level must be an object"},
      {R"({"a/B.m()I": 1, "a/B.m()I": 2})", "not valid JSON"},  // duplicate key
      {R"({"noMethod": 1})", "\"noMethod\": key must be"},
      {R"({"a/B.m(I": 1})", "key must be"},
      {R"({"a/B.m()Q": 1})", "key must be"},
      {R"({"a/B.m()I": "seven"})", "\"a/B.m()I\": value must be a 32-bit integer"},
      {R"({"a/B.m()I": 1.5})", "value must be a 32-bit integer"},
      {R"({"a/B.m()Ljava/lang/String;": 3})", "value must be a string"},
      {R"({"a/B.m()I": [1, "x"]})", "every list entry must be a 32-bit integer"},
      {R"({"a/B.m()I": [[1]]})", "every list entry"},
      {R"({"a/B.m()I": {"value": 1}})", "unknown member \"value\""},
      {R"({"a/B.m()I": {"clearedBy": "c()V"}})", "needs a \"pending\" value"},
      {R"({"a/B.m()V": {"pending": 1}})", "a void method has no result"},
      {R"({"a/B.m()I": {"pending": 1, "clearedBy": "c"}})", "\"clearedBy\" must be"},
  };
  for (const Case& c : cases) {
    // All rows share the same assertions, so the script text is attached to tell which row failed.
    SCOPED_TRACE(c.json);
    // Starts each row from an empty bridge, so an entry left by one row can't affect the hasMethod
    // check of another.
    JavaBridge::reset();
    std::string error;
    EXPECT_FALSE(JavaBridge::loadScriptText(c.json, "test.json", &error));
    EXPECT_NE(error.find("test.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_FALSE(JavaBridge::hasMethod("a/B", "m", "()I"));
  }
  // A fault anywhere keeps the valid entries of the same file out too.
  std::string error;
  EXPECT_FALSE(load(R"({"a/B.good()I": 1, "a/B.bad()I": true})", &error));
  EXPECT_FALSE(JavaBridge::hasMethod("a/B", "good", "()I"));
}

TEST_F(JavaBridgeTest, ScriptFileIsReadFromDiskAndAMissingFileIsAnError) {
  const std::string path = std::string(CANDY_BINARY_DIR) + "/java_bridge_test_script.json";
  {
    // The inner scope closes the stream, so the text is flushed to disk before loadScript opens
    // the file.
    std::ofstream out(path);
    out << R"({"com/Quendrix/Plimberry/AppActivity.getPageIndex()I": 2})";
  }
  std::string error;
  ASSERT_TRUE(JavaBridge::loadScript(path, &error)) << error;
  EXPECT_EQ(callInt("getPageIndex"), 2);
  // Besides cleaning up, this turns the same path into the missing-file case below.
  std::remove(path.c_str());

  EXPECT_FALSE(JavaBridge::loadScript(path, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  // On Linux a directory can be opened for reading and fail only at the first read, so it is
  // tested apart from a missing path.
  EXPECT_FALSE(JavaBridge::loadScript(CANDY_BINARY_DIR, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  // A source with no size (a device, a pipe) is read only up to the limit.
  EXPECT_FALSE(JavaBridge::loadScript("/dev/zero", &error));
  // The device never reports an end, so a reader without a limit would not return.
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST_F(JavaBridgeTest, CallsAsJsonListsEveryCallInOrderWithItsArguments) {
  // Any constant makes the void method present; callStaticVoid gives back no value, so the false
  // is not seen here.
  JavaBridge::setConstant(kActivity, "reportScore", "(II)V", false);
  JavaBridge::callStaticVoid(kActivity, "reportScore", "(II)V", {0, 1234});
  // Nothing is registered for this method: the call is recorded all the same, with found false and
  // the dotted class turned into slashes.
  JavaBridge::callStaticVoid("com.Quendrix.Plimberry.AppActivity", "getUmdevice_onLine",
                             "(Ljava/lang/String;)I", {std::string("candy_pp")});
  // 5000000000 is beyond the 32-bit maximum of 2147483647, so it shows that a long argument is not
  // narrowed on its way into the JSON.
  JavaBridge::callStaticVoid("a/B", "mixed", "(ZJD)V", {true, 5000000000LL, 0.25});

  const Json::Value calls = JavaBridge::callsAsJson();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0]["class"].asString(), kActivity);
  EXPECT_EQ(calls[0]["method"].asString(), "reportScore");
  EXPECT_EQ(calls[0]["signature"].asString(), "(II)V");
  EXPECT_EQ(calls[0]["args"][1].asInt(), 1234);
  EXPECT_TRUE(calls[0]["found"].asBool());
  EXPECT_EQ(calls[1]["class"].asString(), kActivity);
  EXPECT_EQ(calls[1]["args"][0].asString(), "candy_pp");
  EXPECT_FALSE(calls[1]["found"].asBool());
  EXPECT_TRUE(calls[2]["args"][0].asBool());
  EXPECT_EQ(calls[2]["args"][1].asInt64(), 5000000000LL);
  EXPECT_DOUBLE_EQ(calls[2]["args"][2].asDouble(), 0.25);
}

TEST_F(JavaBridgeTest, ArgumentsThatDoNotSuitTheSignatureAreLogged) {
  JavaBridge::setConstant(kActivity, "setWxShare", "(I)V", false);
  engine::Log::startCapture();
  JavaBridge::callStaticVoid(kActivity, "setWxShare", "(I)V", {10});
  EXPECT_TRUE(engine::Log::stopCapture().empty());
  // A fresh capture, so the count below covers only the two unsuitable calls: a string where an
  // int belongs, and no argument where one is required. Each gives one line.
  engine::Log::startCapture();
  JavaBridge::callStaticVoid(kActivity, "setWxShare", "(I)V", {std::string("10")});
  JavaBridge::callStaticVoid(kActivity, "setWxShare", "(I)V", {});
  const auto lines = engine::Log::stopCapture();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("setWxShare(I)V: arguments do not match"), std::string::npos) << lines[0];
}

TEST_F(JavaBridgeTest, ScriptedMethodMayCallBackIntoTheBridge) {
  JavaBridge::setConstant(kActivity, "inner", "()I", 3);
  // The function calls the bridge while the bridge is calling it. With a non-recursive lock held
  // around it, this would hang; the expected answer is 3 + 1 = 4.
  JavaBridge::registerMethod(kActivity, "outer", "()I", [](const std::vector<JavaArg>&) {
    int inner = 0;
    JavaBridge::callStaticInt(kActivity, "inner", "()I", {}, &inner);
    return JavaValue(inner + 1);
  });
  EXPECT_EQ(callInt("outer"), 4);
}

TEST_F(JavaBridgeTest, CallsFromManyThreadsAreAllAnsweredAndRecorded) {
  // Eight threads make 600 calls each, 4800 against 4000 values, so 800 calls must find the list
  // empty. As each value is 1, the sum counts the answers: a value given twice or lost would move
  // it away from 4000.
  std::vector<JavaValue> values(4000, JavaValue(1));
  JavaBridge::setSequence(kActivity, "handleJiangLi", "()I", values);
  std::atomic<int> credited{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 600; ++i) {
        int v = 0;
        if (JavaBridge::callStaticInt(kActivity, "handleJiangLi", "()I", {}, &v)) credited += v;
      }
    });
  }
  // The threads use locals of this test by reference, so they must end before the totals are read
  // and the locals go away.
  for (auto& t : threads) t.join();
  EXPECT_EQ(credited.load(), 4000);  // every value answered exactly once
  EXPECT_EQ(JavaBridge::calls().size(), 4800u);
}

}  // namespace
