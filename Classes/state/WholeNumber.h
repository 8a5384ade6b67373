#pragma once
// Whole numbers out of outside input: the saved float slots, level-file
// values and what is computed from them may be NaN, an infinity or a value no
// integer can hold, and a plain conversion of those is undefined (or wraps
// round); these saturate instead (NaN reads 0, a fraction is dropped).

#include <climits>
#include <cmath>

namespace whole_number {

inline int toInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

inline long long toInt64(double v) {
  if (std::isnan(v)) return 0;
  // 2^63 is the first double above LLONG_MAX; -2^63 is LLONG_MIN itself.
  if (v >= 9223372036854775808.0) return LLONG_MAX;
  if (v <= -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(v);
}

}  // namespace whole_number
