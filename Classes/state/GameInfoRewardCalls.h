#pragma once
// Small helpers shared by the ad, reward and share units of GameInfo.

#include <utility>
#include <vector>

#include "platform/JavaBridge.h"
#include "state/GameInfo.h"

namespace reward_calls {

/// A void call of the activity class; skipped when Java lacks the method.
inline void callActivity(const char* method, const char* signature,
                         std::vector<platform::JavaArg> args = {}) {
  platform::JavaBridge::callStaticVoid(GameInfo::kActivityClass, method, signature,
                                       std::move(args));
}

/// A reward message: the Chinese text on Chinese-language devices, else English.
inline const char* chineseOr(const char* chinese) {
  return GameInfo::getIsChina() ? chinese : "Reward recieved";
}

}  // namespace reward_calls
