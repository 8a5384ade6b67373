/*
 * Turns ad results and SDK user events into dispatches on the game's own classes, and ends each
 * exception in a log line so that none reaches the Java caller.
 */
#include "AdsNatives.h"

#include <map>

#include "engine/core/Log.h"
#include "state/qvAdsManagerCC.h"
#include "state/qvSDKUserCC.h"

namespace ads_natives {

namespace {
qvAdsManagerCC::State stateOf(bool success) {
  return success ? qvAdsManagerCC::State::Done : qvAdsManagerCC::State::Failed;
}
}  // namespace

void intersitialShowComplete(bool success) {
  try {
    qvAdsManagerCC::getInstance()->dispatchInterstitialEvent(stateOf(success));
  } catch (...) {
    engine::log("interstitial result dropped");
  }
}

void videoSuccessToComplete(bool success) {
  try {
    // The map is the same for a failed video, so only the state tells the two results apart.
    const std::map<std::string, std::string> result{{"reward_point", "50"}};
    qvAdsManagerCC::getInstance()->dispatchVideoEvent(stateOf(success), result);
  } catch (...) {
    engine::log("video result dropped");
  }
}

void userCCallback(const std::string& text) {
  try {
    qvSDKUserCC::dispatchEvent(text);
  } catch (...) {
    engine::log("SDK user event dropped");
  }
}

}  // namespace ads_natives
