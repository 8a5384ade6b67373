// Which ad the game shows, decided afresh from the online parameters at each
// call, and the calls that start ads on the Java side.

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/JavaBridge.h"
#include "state/GameInfo.h"
#include "state/GameInfoRewardCalls.h"

namespace {

using reward_calls::callActivity;

constexpr int kOfferWallCode = 100;
constexpr int kVideoCode = 200;
constexpr int kShownCode = 100;
constexpr int kNone = -1;
constexpr int kHeyzapInterstitial = 0;
constexpr int kHeyzapVideo = 1;
constexpr int kGrantDiamonds = -1;

enum class RewardAd { None, OfferWall, Video, Draw };

// One row per ("candy_qv", "candy_bb") pair that offers anything, with the
// log lines its show writes. Pairs not listed offer nothing.
struct RewardAdRow {
  int offerWallSwitch;
  int videoSwitch;
  RewardAd chinese;
  RewardAd other;
  const char* chineseWallLog;
  const char* chineseVideoLog;
  const char* otherVideoPreLog;
};

constexpr RewardAdRow kRewardAdTable[] = {
    {1, 1, RewardAd::Draw, RewardAd::Video, "显示um   积分墙", "显示um   视频广告", nullptr},
    {1, 0, RewardAd::OfferWall, RewardAd::None, "显示 um  积分墙", nullptr, nullptr},
    {0, 1, RewardAd::Video, RewardAd::Video, nullptr, "显示 um  视频广告", "heyzap 视频调用显示"},
};

const RewardAdRow* findRow(int offerWall, int video) {
  for (const RewardAdRow& row : kRewardAdTable) {
    if (row.offerWallSwitch == offerWall && row.videoSwitch == video) return &row;
  }
  return nullptr;
}

// Both reward ads on: 50 chances in 101 for the offer wall, 51 for the video.
RewardAd drawRewardAd() { return lrand48() % 101 <= 49 ? RewardAd::OfferWall : RewardAd::Video; }

struct RewardAdChoice {
  const RewardAdRow* row = nullptr;
  RewardAd ad = RewardAd::None;
};

// Reads both switches first, then the channel switch, as the offer and the
// show both do.
bool readRewardAdSwitches(int* offerWall, int* video) {
  *offerWall = GameInfo::handUM_ONLine_ios_android("candy_qv");
  *video = GameInfo::handUM_ONLine_ios_android("candy_bb");
  return GameInfo::isAllOff();
}

RewardAdChoice chooseRewardAd(int offerWall, int video) {
  RewardAdChoice choice;
  choice.row = findRow(offerWall, video);
  if (!choice.row) return choice;
  choice.ad = GameInfo::getIsChina() ? choice.row->chinese : choice.row->other;
  if (choice.ad == RewardAd::Draw) choice.ad = drawRewardAd();
  return choice;
}

}  // namespace

bool GameInfo::isAllOff() {
  const int channel = getAndroidOffIndex();
  const auto& keys = channelSwitchKeys();
  if (channel < 1 || channel > static_cast<int>(keys.size())) return false;
  return handUM_ONLine_ios_android(keys[channel - 1]) == 1;
}

int GameInfo::handle_Add_off_turn0(engine::Node* scene) {
  engine::log("插屏如何显示");
  int interstitials = handUM_ONLine_ios_android("candy_pp");
  if (!isAllOff()) interstitials = 0;
  if (interstitials == 1) {
    if (getIsChina()) {
      showUMi_chaping();
      engine::log("显示有米 插屏");
    } else {
      showHeyzapAdd(kHeyzapInterstitial, scene);
      engine::log("显示heyzap 插屏");
    }
  }
  return kNone;
}

int GameInfo::handle_Add_off_value() {
  int offerWall = 0;
  int video = 0;
  if (!readRewardAdSwitches(&offerWall, &video)) return kNone;
  engine::log("handle_Add_off_value  a_number:%d   b_number:%d", offerWall, video);
  switch (chooseRewardAd(offerWall, video).ad) {
    case RewardAd::OfferWall:
      return kOfferWallCode;
    case RewardAd::Video:
      return kVideoCode;
    default:
      return kNone;
  }
}

int GameInfo::handle_Add_off_turn1(engine::Node* scene) {
  int offerWall = 0;
  int video = 0;
  if (!readRewardAdSwitches(&offerWall, &video)) return kNone;
  const RewardAdChoice choice = chooseRewardAd(offerWall, video);
  if (choice.ad == RewardAd::OfferWall) {
    showUmi_jifen_wall();
    engine::log("%s", choice.row->chineseWallLog);
    return kShownCode;
  }
  if (choice.ad != RewardAd::Video) return kNone;
  if (getIsChina()) {
    showUMi_flash(scene);
    engine::log("%s", choice.row->chineseVideoLog);
  } else {
    if (choice.row->otherVideoPreLog) engine::log("%s", choice.row->otherVideoPreLog);
    showHeyzapAdd(kHeyzapVideo, scene);
    engine::log("显示heyzap 视频");
  }
  return kShownCode;
}

// A video started here grants diamonds unless the caller asks for a life right
// after, so an earlier life video that never finished cannot turn this one
// into a life.
void GameInfo::showUMi_flash(engine::Node* /*scene*/) {
  setVideoPositon(kGrantDiamonds);
  callActivity("showUMi_flash", "()V");
  youmijifenqiang = 0;
}

void GameInfo::showUmi_jifen_wall() {
  callActivity("showUM_jifen_wall", "()V");
  youmijifenqiang = 0;
}

void GameInfo::showHeyzapAdd(int kind, engine::Node* /*scene*/) {
  youmijifenqiang = 0;
  if (kind == kHeyzapVideo) setVideoPositon(kGrantDiamonds);
  callActivity("showHeyzapAdd", "(I)V", {kind});
}

void GameInfo::showUMi_chaping() { callActivity("showUMi_chaping", "()V"); }
