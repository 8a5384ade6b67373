/*
 * Pins the clock to a given time, moves it on by hand and checks that malformed text is refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using engine::Clock;

TEST(Clock, FixedClockAdvancesOnlyWithFrameTime) {
  ASSERT_TRUE(Clock::setFixed("2026-01-31 23:59:59"));
  const std::tm start = Clock::localNow();
  EXPECT_EQ(start.tm_mday, 31);
  // Half a second stays within :59; only the second half rolls over into February.
  Clock::advance(0.5);
  EXPECT_EQ(Clock::localNow().tm_sec, 59);
  Clock::advance(0.5);
  const std::tm next = Clock::localNow();
  EXPECT_EQ(next.tm_mon, 1);  // February
  EXPECT_EQ(next.tm_mday, 1);
  EXPECT_EQ(next.tm_hour, 0);
  // The setting is static and would otherwise carry over into later tests.
  Clock::useSystem();
}

TEST(Clock, RejectsMalformedText) {
  for (const char* bad : {"", "2026-13-01 00:00:00", "2026-01-01", "2026-01-01 24:00:00",
                          "2026-01-01 10:00:00x", "tomorrow"}) {
    EXPECT_FALSE(Clock::setFixed(std::string(bad))) << bad;
  }
  EXPECT_FALSE(Clock::isFixed());
}
