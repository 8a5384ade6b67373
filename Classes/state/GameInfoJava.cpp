// The bridge to the game's Java activity and the online parameters.

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "platform/JavaBridge.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/WholeNumber.h"

namespace {

using platform::JavaBridge;

// The largest online value taken at face value; anything above it reads as 0.
constexpr int kOnlineValueCeiling = 10;
constexpr int kChannelCount = 27;
// A notification for lives already full is pushed far away rather than dropped.
constexpr int kFarAwaySeconds = 10000000;

void callVoid(const char* method, const char* signature, std::vector<platform::JavaArg> args = {}) {
  JavaBridge::callStaticVoid(GameInfo::kActivityClass, method, signature, std::move(args));
}

// The result stays at missingValue unless the call writes a value.
int callInt(const char* method, int missingValue) {
  int value = missingValue;
  JavaBridge::callStaticInt(GameInfo::kActivityClass, method, "()I", {}, &value);
  return value;
}

}  // namespace

// Built once, on first use. Entry 0 belongs to channel 1, which is why isAllOff indexes with
// channel - 1.
const std::vector<std::string>& GameInfo::channelSwitchKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> built;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
      built.push_back("candy_channel" + std::to_string(channel));
    }
    return built;
  }();
  return keys;
}

// Reads one online parameter. A failed call gives 0, so a switch that cannot be read counts as
// off. A value of 10 is returned as it is, 11 becomes 0, and negative values pass through.
int GameInfo::handUM_ONLine_ios_android(const std::string& key) {
  int value = 0;
  if (!JavaBridge::callStaticInt(kActivityClass, "getUmdevice_onLine", "(Ljava/lang/String;)I",
                                 {key}, &value)) {
    return 0;
  }
  engine::log("安卓 设备码  友盟 ：%d", value);
  return value > kOnlineValueCeiling ? 0 : value;
}

// The fallback of -1 lies below the first channel, so isAllOff returns false for it and no ad is
// offered.
int GameInfo::getAndroidOffIndex() { return callInt("getOffIndex", -1); }
int GameInfo::getAndroidPackageIndex() { return callInt("getPageIndex", -1); }
void GameInfo::geogleGameCenterShow() { callVoid("showLeaderboard", "()V"); }
void GameInfo::geogleGameCenter(int board, int score) {
  callVoid("reportScore", "(II)V", {board, score});
}
void GameInfo::setTalkData1(int levelId) { callVoid("saveLvlTalkingData", "(I)V", {levelId}); }
void GameInfo::lumekPause() { callVoid("lumekPauseHandle", "()V"); }
void GameInfo::touchAndroid_more() { callVoid("kelvor_moreGame", "()V"); }

void GameInfo::ConfigOut() { engine::Director::getInstance()->end(); }
void GameInfo::ResRead() { MyGameData::readMyGameDataFile(); }

// Time until the last missing life is back, or 0 when none is missing. With maxLivesLevel 2 the
// limit is 8; 5 lives leave 3 missing. At lifeRecoveryLevel 2 a life takes 15 * 60 = 900 seconds,
// so with 300 seconds to the next life the result is 2 * 900 + 300 = 2100.
int GameInfo::secondsUntilLivesFull() {
  const MyGameData::LivesSnapshot s = MyGameData::livesSnapshot();
  // Levels up to 1 all mean 7 lives; each level above adds one.
  const float maxLives = s.maxLivesLevel > 1 ? s.maxLivesLevel + 6 : 7;
  const int missing = whole_number::toInt(maxLives - s.lives);
  const float period =
      s.lifeRecoveryLevel > 1 ? (20 - 5 * (s.lifeRecoveryLevel - 1)) * 60 : 1200.0f;
  int seconds = 0;
  if (missing > 1) {
    // The life already recovering counts only its remaining time, the others a whole period each.
    seconds = whole_number::toInt((missing - 1) * period + s.secondsToNextLife);
  } else if (missing == 1) {
    seconds = whole_number::toInt(s.secondsToNextLife);
  }
  return seconds;
}

void GameInfo::AddAndroidPush() {
  engine::log(" 离线 发送 push 推送 ");
  // Checked first so that the lives are not worked out when Java cannot take the notification.
  if (!JavaBridge::hasMethod(kActivityClass, "setUmLoactionPush", "(I)V")) return;
  int seconds = secondsUntilLivesFull();
  engine::log("多久之后发送 推送：%d", seconds);
  if (seconds <= 0) seconds = kFarAwaySeconds;
  callVoid("setUmLoactionPush", "(I)V", {seconds});
}

// Notification and statistics hooks this edition leaves empty.
void GameInfo::setPush(int /*slot*/, int /*seconds*/) {}
void GameInfo::deletePush(int /*slot*/) {}
void GameInfo::setTalkData2(const char* /*event*/, const char* /*label*/) {}
void GameInfo::initSDKBox_Fackbook() {}
void GameInfo::initTalkData() {}

// Each push handler clears its slots before setting them and keeps to its own range: slot 0 here,
// 1 in handleDayPush, 2 to 21 in handleForPush. Both hooks are empty, so these calls have no
// effect at present.
void GameInfo::handleLifePush() {
  deletePush(0);
  setPush(0, 10);
}

void GameInfo::handleDayPush() {
  deletePush(1);
  setPush(1, 20);
}

void GameInfo::handleForPush() {
  for (int slot = 2; slot <= 21; ++slot) deletePush(slot);
  // Slots 2 to 21 get 40 to 59 seconds, one second apart.
  for (int i = 0; i < 20; ++i) setPush(2 + i, 40 + i);
}
