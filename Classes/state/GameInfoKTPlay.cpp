// Rewards the KTPlay SDK grants: coins, diamonds or tools by the reward's
// identifier. The SDK calls on a thread of its own; the credits run on the GL
// thread, which owns the saved game.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "platform/KTPlay.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/RewardCredit.h"

namespace {

constexpr int kNotATool = -1;

struct KTPlayReward {
  const char* typeId;
  int slot;  // slot of MyDate_otherData, or kNotATool for a tool
  int tool;  // index into MyDate_poolNumber
  const char* logLine;
};

const KTPlayReward kKTPlayRewards[] = {
    {"candy_0", MyGameData::kSlotCoins, kNotATool, "KTPlay_奖励 获得 金币 : %lu"},
    {"candy_1", MyGameData::kSlotDiamonds, kNotATool, "KTPlay_奖励 获得 钻石 : %lu"},
    {"candy_2", kNotATool, 0, "KTPlay_奖励 获得 万能手套 : %lu"},
    {"candy_3", kNotATool, 1, "KTPlay_奖励 获得 破石凿 : %lu"},
    {"candy_4", kNotATool, 2, "KTPlay_奖励 获得 引爆器 : %lu"},
    {"candy_5", kNotATool, 3, "KTPlay_奖励 获得 烈性炸药 : %lu"},
    {"candy_6", kNotATool, 4, "KTPlay_奖励 获得 随心锤 : %lu"},
    {"candy_7", kNotATool, 5, "KTPlay_奖励 获得 神秘魔方 : %lu"},
};

using CopiedRewards = std::vector<std::pair<std::string, uint32_t>>;

const KTPlayReward* findReward(const std::string& typeId) {
  for (const KTPlayReward& reward : kKTPlayRewards) {
    if (typeId == reward.typeId) return &reward;
  }
  return nullptr;
}

void creditRewards(const CopiedRewards& items) {
  for (const auto& [typeId, quantity] : items) {
    const KTPlayReward* reward = findReward(typeId);
    if (!reward) continue;
    if (reward->tool == kNotATool) {
      RewardCredit::addToSlot(reward->slot, quantity);
    } else {
      RewardCredit::addToCount(MyGameData::MyDate_poolNumber[reward->tool], quantity);
    }
    MyGameData::writeMyGameDataFile();
    engine::log(reward->logLine, static_cast<unsigned long>(quantity));
  }
}

// Copies the items out (they belong to the SDK) and hands the credits over.
void onKTPlayDispatchRewards(KTRewardItemC* items, int count) {
  if (!items || count <= 0) return;
  CopiedRewards copied;
  copied.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) copied.emplace_back(items[i].typeId, items[i].quantity);
  engine::Director::getInstance()->performOnMainThread(
      [copied = std::move(copied)] { creditRewards(copied); });
}

}  // namespace

void GameInfo::addKTPlayListener() {
  KTPlayC::setDidDispatchRewardsCallback(onKTPlayDispatchRewards);
}
