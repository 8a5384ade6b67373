/*
 * Adds reward amounts to the saved float slots and integer counts through the saturatedSum
 * overload for each type; lives are also cut to their cap and then published as a snapshot.
 */
#include "state/RewardCredit.h"

#include <algorithm>

#include "state/MyGameData.h"

float RewardCredit::saturatedSum(float current, long long amount) {
  if (amount <= 0 || current >= kFloatSlotCeiling) return current;
  const double sum = static_cast<double>(current) + static_cast<double>(amount);
  return static_cast<float>(std::min(sum, static_cast<double>(kFloatSlotCeiling)));
}

int RewardCredit::saturatedSum(int current, long long amount) {
  if (amount <= 0) return current;
  // Comparing with the room left avoids forming a sum that overflows: at 2147483640 the headroom
  // is 7, so an amount of 7 or more gives INT_MAX.
  const long long headroom = static_cast<long long>(INT_MAX) - current;
  return amount >= headroom ? INT_MAX : static_cast<int>(current + amount);
}

void RewardCredit::addToSlot(int slot, long long amount) {
  if (slot < 0 || slot >= MyGameData::kOtherDataSize) return;
  float& value = MyGameData::MyDate_otherData[slot];
  value = saturatedSum(value, amount);
}

void RewardCredit::addToCount(int& count, long long amount) { count = saturatedSum(count, amount); }

void RewardCredit::addLives(int lives) {
  float& current = MyGameData::MyDate_otherData[MyGameData::kSlotLives];
  current = saturatedSum(current, lives);
  const float cap = static_cast<float>(MyGameData::maxLives());
  // Runs even when nothing was added, so a stored value above the cap comes down too.
  if (current >= cap) current = cap;
  MyGameData::publishLivesSnapshot();
}
