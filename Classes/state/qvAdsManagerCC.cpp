/*
 * Forwards ad queries and show requests to static Java methods and brings the results back through
 * the dispatch methods. A show call stores its callback and then starts the ad; a dispatch queues
 * a task that reads the stored callback when it runs. The callback stays stored after delivery.
 */
#include "state/qvAdsManagerCC.h"

#include "engine/core/Director.h"
#include "platform/JavaBridge.h"

namespace {

bool askJava(const char* method) {
  // Stays false unless the bridge writes an answer.
  bool answer = false;
  platform::JavaBridge::callStaticBool(qvAdsManagerCC::kJavaClass, method, "()Z", {}, &answer);
  return answer;
}

void callJava(const char* method) {
  platform::JavaBridge::callStaticVoid(qvAdsManagerCC::kJavaClass, method, "()V");
}

}  // namespace

const char* const qvAdsManagerCC::kJavaClass = "com.Quendrix.qvads.qvAdsManager";

qvAdsManagerCC* qvAdsManagerCC::getInstance() {
  // Not deleting it keeps the this pointer held by queued tasks valid.
  static qvAdsManagerCC* const instance = new qvAdsManagerCC();
  return instance;
}

void qvAdsManagerCC::initialize() {
  videoCallback_ = nullptr;
  interstitialCallback_ = nullptr;
}

bool qvAdsManagerCC::isVideoEnable() const { return askJava("isVideoEnable"); }
bool qvAdsManagerCC::isVideoReady() const { return askJava("isVideoReady"); }

void qvAdsManagerCC::showVideo(const VideoCallback& callback) {
  // Stored before the Java call, so an event raised while the video starts already finds it.
  videoCallback_ = callback;
  callJava("showVideo");
}

bool qvAdsManagerCC::isInterstitialEnable() const { return askJava("isInterstitialEnable"); }
bool qvAdsManagerCC::isInterstitialAdsReady() const { return askJava("isInterstitialReady"); }

void qvAdsManagerCC::showInterstitialAds(const InterstitialCallback& callback) {
  interstitialCallback_ = callback;
  callJava("showInterstitial");
}

void qvAdsManagerCC::dispatchVideoEvent(State state,
                                        const std::map<std::string, std::string>& result) {
  // Captures result by copy, since the caller's map may be gone when the task runs.
  engine::Director::getInstance()->performOnMainThread([this, state, result] {
    if (videoCallback_) videoCallback_(state, result);
  });
}

void qvAdsManagerCC::dispatchInterstitialEvent(State state) {
  engine::Director::getInstance()->performOnMainThread([this, state] {
    if (interstitialCallback_) interstitialCallback_(state);
  });
}
