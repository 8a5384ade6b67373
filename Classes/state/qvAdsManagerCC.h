#pragma once
// The maker's ads manager on the Java side: rewarded videos and interstitials
// with one completion callback each. Results arrive on a Java thread and are
// delivered to the callback of the last show call on the main thread.

#include <functional>
#include <map>
#include <string>

class qvAdsManagerCC {
 public:
  /// The result of an ad.
  enum class State { Done = 1, Failed = 2 };
  using VideoCallback = std::function<void(State, const std::map<std::string, std::string>&)>;
  using InterstitialCallback = std::function<void(State)>;

  static const char* const kJavaClass;

  /// The one manager, created on first use (from any thread) and never destroyed.
  static qvAdsManagerCC* getInstance();
  /// Forgets both callbacks.
  void initialize();

  bool isVideoEnable() const;
  bool isVideoReady() const;
  /// Keeps the callback (replacing the previous one), then starts the video.
  void showVideo(const VideoCallback& callback);
  bool isInterstitialEnable() const;
  bool isInterstitialAdsReady() const;
  void showInterstitialAds(const InterstitialCallback& callback);

  /// From any thread: queues the delivery to the stored callback on the main
  /// thread (dropped there when none is stored).
  void dispatchVideoEvent(State state, const std::map<std::string, std::string>& result);
  void dispatchInterstitialEvent(State state);

 private:
  qvAdsManagerCC() = default;

  VideoCallback videoCallback_;
  InterstitialCallback interstitialCallback_;
};
