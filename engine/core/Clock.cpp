/*
 * Gives the time either from the system or from an injected start plus added frame time. One mutex
 * guards the shared state and isn't recursive, so a method must not call another locking one while
 * holding it.
 */
#include "engine/core/Clock.h"

#include <cmath>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// A fixed clock keeps local time as if it were UTC, so no time-zone rule of
// the machine can shift an injected time.
struct ClockState {
  std::mutex mutex;
  bool fixed = false;
  std::time_t base = 0;
  double elapsed = 0.0;
};

ClockState& state() {
  static ClockState s;
  return s;
}
}  // namespace

std::time_t Clock::now() {
  ClockState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.fixed) return std::time(nullptr);
  // Fractions add up in elapsed, but only whole seconds show: 1.9 gives base + 1.
  return s.base + static_cast<std::time_t>(std::floor(s.elapsed));
}

std::tm Clock::toLocal(std::time_t t) {
  std::tm out{};
  if (isFixed())
    gmtime_r(&t, &out);
  else
    localtime_r(&t, &out);
  return out;
}

std::tm Clock::localNow() { return toLocal(now()); }

void Clock::setFixed(const std::tm& localStart) {
  // timegm() may normalise the struct it is given, so it works on a copy.
  std::tm copy = localStart;
  const std::time_t base = timegm(&copy);
  ClockState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.fixed = true;
  s.base = base;
  s.elapsed = 0.0;
}

bool Clock::setFixed(const std::string& text) {
  std::tm t{};
  char tail = 0;
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.tm_year, &t.tm_mon,
                            &t.tm_mday, &t.tm_hour, &t.tm_min, &t.tm_sec, &tail);
  // Six fields must match and no more. Trailing text fills tail and makes the count 7, so it is
  // refused too.
  if (n != 6) return false;
  if (t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 ||
      t.tm_min > 59 || t.tm_sec > 60 || t.tm_hour < 0 || t.tm_min < 0 || t.tm_sec < 0 ||
      t.tm_year < 1970)
    return false;
  // std::tm counts years from 1900 and months from 0: 2024-03 becomes 124 and 2.
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  setFixed(t);
  return true;
}

bool Clock::isFixed() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().fixed;
}

void Clock::advance(double seconds) {
  std::lock_guard<std::mutex> lock(state().mutex);
  // Negative steps are ignored, so a fixed clock never runs backwards here.
  if (state().fixed && seconds > 0) state().elapsed += seconds;
}

void Clock::useSystem() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().fixed = false;
  state().elapsed = 0.0;
}

}  // namespace engine
