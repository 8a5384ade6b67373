/*
 * Tests both directions of the link between the game and its Java activity. Outgoing GameInfo
 * calls land in the recording JavaBridge, where a test can register an answer for a method and
 * then inspect class, name, signature and arguments. Incoming calls go through activity_natives,
 * which reads a published snapshot of the lives for the notification and leaves reloading and
 * quitting to the director's next frame. Lives values must therefore be published before a push is
 * asked for, and a frame must be run before a reload or quit shows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Director.h"
#include "jni/ActivityNatives.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

using platform::JavaBridge;

namespace {

// Filters the recorded calls by method name and keeps their order, so back() is the latest one. It
// returns copies, which stay valid after the record is cleared.
std::vector<platform::JavaCall> callsOf(const std::string& method) {
  std::vector<platform::JavaCall> found;
  for (const auto& call : JavaBridge::calls()) {
    if (call.method == method) found.push_back(call);
  }
  return found;
}

}  // namespace

class JavaActivityBridge : public GameStateFixture {
 protected:
  void SetUp() override {
    GameStateFixture::SetUp();
    engine::Director::getInstance()->reset();
    // The save arrays are static and would otherwise carry values over from the test before.
    MyGameData::reSetData();
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    GameStateFixture::TearDown();
  }
  static const char* activity() { return GameInfo::kActivityClass; }

  /// The delay the lives-full notification is pushed with for these saved
  /// lives values; -1 unless exactly one push was made.
  static int pushedDelay(float lives, float secondsToNext, float recoveryLevel,
                         float maxLivesLevel) {
    // Earlier pushes have to go first, since the result is only read when exactly one push is on
    // record.
    JavaBridge::clearCalls();
    float* other = MyGameData::MyDate_otherData;
    other[6] = lives;
    other[7] = secondsToNext;
    other[8] = recoveryLevel;
    other[9] = maxLivesLevel;
    // The push works from the published snapshot, so without this it would use the values of an
    // earlier call.
    MyGameData::publishLivesSnapshot();
    activity_natives::addAndroidPush();
    const auto calls = callsOf("setUmLoactionPush");
    return calls.size() == 1 ? std::get<int>(calls[0].args.at(0)) : -1;
  }
};

TEST_F(JavaActivityBridge, OnlineParametersAboveTenReadAsZero) {
  EXPECT_EQ(GameInfo::handUM_ONLine_ios_android("candy_pp"), 0);  // missing method
  // The limit is inclusive: 10 passes through and 11 becomes 0. There is no lower limit, so -1
  // comes back unchanged.
  const std::pair<int, int> cases[] = {{11, 0}, {10, 10}, {1, 1}, {-1, -1}, {1000, 0}};
  for (const auto& [answered, read] : cases) {
    JavaBridge::setConstant(activity(), "getUmdevice_onLine", "(Ljava/lang/String;)I", answered);
    EXPECT_EQ(GameInfo::handUM_ONLine_ios_android("candy_bb"), read) << answered;
  }
  // Answers alone would not show that the parameter name is passed on to Java, so the last
  // recorded argument is checked too.
  const auto calls = callsOf("getUmdevice_onLine");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(std::get<std::string>(calls.back().args.at(0)), "candy_bb");
}

TEST_F(JavaActivityBridge, MissingQueriesAnswerTheirMissingValues) {
  EXPECT_EQ(GameInfo::getAndroidOffIndex(), -1);
  EXPECT_EQ(GameInfo::getAndroidPackageIndex(), -1);
  EXPECT_FALSE(GameInfo::isChinaFan());
  // Registered only now, because the checks above need these methods to be missing. Java's int 1
  // then reads as true for isChinaFan.
  JavaBridge::setConstant(activity(), "getOffIndex", "()I", 4);
  JavaBridge::setConstant(activity(), "getPageIndex", "()I", 2);
  JavaBridge::setConstant(activity(), "isChinaTwo", "()I", 1);
  EXPECT_EQ(GameInfo::getAndroidOffIndex(), 4);
  EXPECT_EQ(GameInfo::getAndroidPackageIndex(), 2);
  EXPECT_TRUE(GameInfo::isChinaFan());
  EXPECT_EQ(GameInfo::channelSwitchKeys().size(), 27u);
}

// The table of expected names and signatures follows the order of the calls, since entry i is
// compared with recorded call i. The count of 5 also shows that no helper calls Java twice.
TEST_F(JavaActivityBridge, VoidCallsReachTheirMethods) {
  GameInfo::lumekPause();
  GameInfo::touchAndroid_more();
  GameInfo::geogleGameCenterShow();
  GameInfo::geogleGameCenter(2, 345);
  GameInfo::setTalkData1(17);
  const std::pair<const char*, const char*> methods[] = {{"lumekPauseHandle", "()V"},
                                                         {"kelvor_moreGame", "()V"},
                                                         {"showLeaderboard", "()V"},
                                                         {"reportScore", "(II)V"},
                                                         {"saveLvlTalkingData", "(I)V"}};
  const auto calls = JavaBridge::calls();
  ASSERT_EQ(calls.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(calls[i].className, activity());
    EXPECT_EQ(calls[i].method, methods[i].first);
    EXPECT_EQ(calls[i].signature, methods[i].second);
  }
  EXPECT_EQ(std::get<int>(calls[3].args.at(1)), 345);
  EXPECT_EQ(std::get<int>(calls[4].args.at(0)), 17);
}

TEST_F(JavaActivityBridge, LivesFullNotificationDelay) {
  struct Case {
    float lives, secondsToNext, recoveryLevel, maxLivesLevel;
    int pushedIn;
  };
  // The wait is the time left for the next life plus a full recovery time for each further missing
  // one. With 7 as the maximum, 5 lives and 300 s left give 300 + 1200 = 1500. At or above the
  // maximum, as with 9 lives, the far-off 10000000 is pushed.
  const Case cases[] = {
      {7, 1200, 0, 0, 10000000},  // full: far away, not now
      {5, 300, 0, 0, 1500},      {6, 300, 1, 0, 300},     {6, 120, 3, 3, 1320},
      {2, 100, 4, 4, 2200},      {9, 50, 0, 0, 10000000},
  };
  // Registering the method is what lets the push happen; without it pushedDelay would return -1
  // for each row.
  JavaBridge::setConstant(activity(), "setUmLoactionPush", "(I)V", false);
  for (const Case& c : cases) {
    EXPECT_EQ(pushedDelay(c.lives, c.secondsToNext, c.recoveryLevel, c.maxLivesLevel), c.pushedIn)
        << c.lives << "/" << c.secondsToNext;
  }
}

// Lives values of a damaged save: a wait longer than a whole number holds is
// pushed at the longest delay Java takes, not read as "now" and moved far away.
TEST_F(JavaActivityBridge, NotificationDelayTooLongForAWholeNumberIsTheLongest) {
  struct Case {
    float lives, secondsToNext;
    int pushedIn;
  };
  // Lives of -3e6 leave about three million to recover at 1200 s each, some 3.6e9 s, which is
  // beyond INT_MAX (2147483647). Infinite values end at the same limit, while lives that are not a
  // number get the delay used for full lives.
  const Case cases[] = {
      {-3e6f, 300, INT_MAX},
      {5, std::numeric_limits<float>::infinity(), INT_MAX},
      {-std::numeric_limits<float>::infinity(), 300, INT_MAX},
      {std::numeric_limits<float>::quiet_NaN(), 300, 10000000},
  };
  JavaBridge::setConstant(activity(), "setUmLoactionPush", "(I)V", false);
  for (const Case& c : cases) {
    EXPECT_EQ(pushedDelay(c.lives, c.secondsToNext, 0, 0), c.pushedIn)
        << c.lives << "/" << c.secondsToNext;
  }
}

TEST_F(JavaActivityBridge, NotificationReadsThePublishedLivesNotTheLiveArrays) {
  JavaBridge::setConstant(activity(), "setUmLoactionPush", "(I)V", false);
  MyGameData::MyDate_otherData[6] = 5;
  MyGameData::MyDate_otherData[7] = 300;
  MyGameData::publishLivesSnapshot();
  MyGameData::MyDate_otherData[6] = 1;  // being changed on the GL thread, not yet published
  activity_natives::addAndroidPush();
  // 1500 belongs to the published 5 lives; the unpublished 1 would have given 300 + 5 * 1200 =
  // 6300.
  EXPECT_EQ(std::get<int>(callsOf("setUmLoactionPush").at(0).args.at(0)), 1500);
}

// The counterpart of the tests above: nothing is registered, so asking for the notification must
// leave no call on record.
TEST_F(JavaActivityBridge, NotificationIsSkippedWithoutItsJavaMethod) {
  activity_natives::addAndroidPush();
  EXPECT_TRUE(callsOf("setUmLoactionPush").empty());
}

TEST_F(JavaActivityBridge, ReloadAndQuitWaitForTheNextFrame) {
  MyGameData::readMyGameDataFile();
  MyGameData::MyDate_otherData[0] = 1;  // not saved
  activity_natives::resRead();
  // The request alone must not touch the arrays: a reload in the middle of a frame would change
  // values that running game code is using.
  EXPECT_EQ(MyGameData::MyDate_otherData[0], 1);
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  // The reload has dropped the unsaved 1 and brought back the 5000 of a fresh save.
  EXPECT_EQ(MyGameData::MyDate_otherData[0], 5000);

  activity_natives::configOut();
  // Quitting follows the same rule: the director still runs until its next frame has been
  // processed.
  EXPECT_FALSE(engine::Director::getInstance()->isEnded());
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}
