// The reward poller: asks the Java side for finished ads, offer-wall points
// and share results, credits them to the saved game and shows a banner.

#include "engine/core/Log.h"
#include "platform/JavaBridge.h"
#include "state/GameInfo.h"
#include "state/GameInfoRewardCalls.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/RewardBanner.h"
#include "state/RewardCredit.h"

namespace {

using reward_calls::chineseOr;

// Polls made at the fast interval after youmijifenqiang is zeroed, as the ad and share starts do.
// That is about 10 seconds of quick polling before the slow interval takes over.
constexpr int kFastPolls = 100;
constexpr float kFastInterval = 0.1f;
constexpr float kSlowInterval = 10.0f;
constexpr int kHeyzapDiamonds = 5;
constexpr int kGrantDiamonds = -1;
constexpr int kGrantLife = 1;
constexpr int kVideoDiamondsText = 24;
constexpr int kVideoLifeText = 25;

// The value stays 0 unless the call writes it, and the pollers take 0 as nothing to credit.
int queryActivity(const char* method) {
  int value = 0;
  platform::JavaBridge::callStaticInt(GameInfo::kActivityClass, method, "()I", {}, &value);
  return value;
}

// A negative amount credits (and shows) nothing.
void creditDiamonds(engine::Node* scene, int diamonds, const std::string& text,
                    const char* logLine = nullptr) {
  RewardCredit::addToSlot(MyGameData::kSlotDiamonds, diamonds);
  // Saved before the banner is shown, so the credit does not depend on the display.
  MyGameData::writeMyGameDataFile();
  if (logLine) engine::log("%s", logLine);
  RewardBanner::showAmount(scene, text, diamonds < 0 ? 0 : diamonds);
}

void creditLife(engine::Node* scene) {
  RewardCredit::addLives(1);
  MyGameData::writeMyGameDataFile();
  RewardBanner::showText(scene, LocalText::my_Text[kVideoLifeText]);
}

// A finished video grants what VedioAddPostion says; then the next one grants
// diamonds again.
void creditVideo(engine::Node* scene, int diamonds, const std::string& diamondsText,
                 const char* diamondsLog) {
  // A grant value other than these two credits nothing, yet is still reset below.
  const int grant = GameInfo::getVideoPostion();
  if (grant == kGrantDiamonds) {
    creditDiamonds(scene, diamonds, diamondsText, diamondsLog);
  } else if (grant == kGrantLife) {
    creditLife(scene);
  }
  GameInfo::setVideoPositon(kGrantDiamonds);
}

void creditYoumiVideo(engine::Node* scene) {
  // The amount passes through the online value ceiling, so it is at most 10, and 0 when the
  // parameter cannot be read.
  creditVideo(scene, GameInfo::handUM_ONLine_ios_android("candy_value"),
              LocalText::my_Text[kVideoDiamondsText], "android 视频广告有反馈，奖励发放");
}

}  // namespace

// Call regularly with the elapsed time. At most one poll runs per call, and time beyond the
// interval is dropped, not carried over, so a long frame causes no burst of polls.
void GameInfo::runjifenqiangTime(float dt, engine::Node* scene) {
  youmijifenqiangTime += dt;
  const float interval = youmijifenqiang < kFastPolls ? kFastInterval : kSlowInterval;
  if (youmijifenqiangTime < interval) return;
  youmijifenqiangTime = 0;
  // Counted before the handlers run; the count decides when polling slows down.
  ++youmijifenqiang;
  handleJifen_chang(scene);
  handleUMi_falshHave(scene);
  getWXshareIndex(scene);
  getHeayzapAdd_value(scene);
}

void GameInfo::handleJifen_chang(engine::Node* scene) {
  const int points = queryActivity("handleJiangLi");
  if (points <= 0) return;
  creditDiamonds(scene, points, chineseOr("积分奖励已到账"));
}

void GameInfo::handleUMi_falshHave(engine::Node* scene) {
  if (queryActivity("getValue") != 1) return;
  creditYoumiVideo(scene);
  // Resets the Java flag after the credit, so the next poll does not pay for the same video again.
  platform::JavaBridge::callStaticVoid(kActivityClass, "setValue", "()V");
  engine::log("android 视频广告有反馈，android检测参数重置");
}

// Pays a fixed five diamonds, or a life when one was asked for, whatever the online parameters
// say.
void GameInfo::getHeayzapAdd_value(engine::Node* scene) {
  if (queryActivity("getHeyzapAdd_value") != 1) return;
  creditVideo(scene, kHeyzapDiamonds, chineseOr("奖励已到账"), nullptr);
}

// Credits as handleUMi_falshHave does, but neither asks Java for a finished video nor resets its
// flag.
void GameInfo::handlepppt(engine::Node* scene) { creditYoumiVideo(scene); }
