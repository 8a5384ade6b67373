#pragma once
// Adds rewards to the saved game. Amounts come from the Java side and the
// KTPlay SDK, which the game does not trust: a negative amount credits
// nothing, and a sum never wraps or loses whole units (the float slots stop at
// 2^24, where floats stop counting whole numbers; counts stop at INT_MAX).

#include <climits>

class RewardCredit {
 public:
  /// Largest whole number a float slot (coins, diamonds) can hold exactly.
  static constexpr float kFloatSlotCeiling = 16777216.0f;

  /// Adds to a float slot of MyGameData::MyDate_otherData.
  static void addToSlot(int slot, long long amount);
  /// Adds to an integer count (tool counts).
  static void addToCount(int& count, long long amount);
  /// Adds lives, never beyond the maximum lives.
  static void addLives(int lives);

  /// The saturating sums themselves.
  static float saturatedSum(float current, long long amount);
  static int saturatedSum(int current, long long amount);
};
