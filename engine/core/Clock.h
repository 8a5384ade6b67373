#pragma once
// The one clock the game reads local time from. By default it is the system
// clock; the runner (--clock) and tests inject a fixed local start time that
// advances only with frame time, so runs repeat frame for frame.

#include <ctime>
#include <string>

namespace engine {

class Clock {
 public:
  /// Seconds since the epoch (what time(nullptr) would give).
  static std::time_t now();
  /// Broken-down local time for now().
  static std::tm localNow();
  /// Broken-down local time for a value returned by now().
  static std::tm toLocal(std::time_t t);
  /// Inject a local start time; from here on the clock only advances with advance().
  static void setFixed(const std::tm& localStart);
  /// Parses "YYYY-MM-DD HH:MM:SS"; false on bad text.
  static bool setFixed(const std::string& text);
  static bool isFixed();
  /// Frame time added by the director every frame (no effect on the system clock).
  static void advance(double seconds);
  /// Back to the system clock.
  static void useSystem();
};

}  // namespace engine
