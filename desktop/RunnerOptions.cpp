/*
 * Turns the command-line words into a RunnerOptions value, or into one line that says what is
 * wrong. Two switches are handled directly; the other flags are looked up in a table that maps
 * each name to a small function, which checks the value, stores it, or gives the reason for
 * refusing it. The number, date, size and start-name checks are helpers used by those functions,
 * so the runner can rely on the ranges they enforce.
 */
#include "desktop/RunnerOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/core/Clock.h"

namespace runner {

namespace {

// Takes the whole text or nothing: "12x" fails because end stops at the x, and a number too big
// for long fails through errno. Empty text is refused first, since strtol would read it as 0 with
// end at the terminator. *out changes only on success.
bool parseLong(const std::string& text, long minValue, long* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < minValue) return false;
  *out = v;
  return true;
}

// Same rules as parseLong, and "inf" and "nan", which strtod accepts, are refused too.
bool parseDouble(const std::string& text, double* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// The day exists in its month ("2025-02-30" does not); the rest the clock checks.
bool isCalendarDate(const std::string& text) {
  int year = 0, month = 0, day = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3) return false;
  // The month must be checked before it is used as an index into kDays.
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2024 and 2000 are leap years, 1900 is not. For 2024-02-29 the limit is 28 + 1, so the day
  // passes; for 2023-02-29 it is 28 and the day fails.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool parseSize(const std::string& text, int* w, int* h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  long pw = 0, ph = 0;
  // Splits at the first x: "640x960" gives 640 and 960, while "640x960x2" fails because "960x2" is
  // not a number.
  if (!parseLong(text.substr(0, x), 1, &pw) || !parseLong(text.substr(x + 1), 1, &ph)) return false;
  // The cap also means that the casts to int below lose nothing.
  if (pw > 8192 || ph > 8192) return false;
  *w = static_cast<int>(pw);
  *h = static_cast<int>(ph);
  return true;
}

bool validStart(const std::string& s) {
  if (s == "tactics" || s == "survival" || s == "logo") return true;
  if (s == "hub") return true;
  // Exactly one digit may follow the colon, so "hub:7" passes while "hub:8" and "hub:07" do not.
  if (s.size() == 5 && s.rfind("hub:", 0) == 0) return s[4] >= '0' && s[4] <= '7';
  // The front end: story, menu, About, the loading screen (before level L), the cover fade.
  if (s == "story" || s == "menu" || s == "about" || s == "loading" || s == "cover") return true;
  if (s == "editor") return true;
  long level = -1;
  // The level is compared only after it has parsed: "loading:159" passes, "loading:160" and
  // "loading:x" fail.
  if (s.rfind("loading:", 0) == 0) return parseLong(s.substr(8), 0, &level) && level <= 159;
  if (s.rfind("play:", 0) != 0) return false;
  return parseLong(s.substr(5), 0, &level) && level <= 159;
}

using Setter = std::function<bool(RunnerOptions&, const std::string&, std::string&)>;

// Flags that take a value, with how to store it and what a bad value means.
const std::map<std::string, Setter>& valueFlags() {
  // Built once, on first use. A function returns true after storing its value, or false with the
  // reason in why, which parseRunnerOptions puts into the full message.
  static const std::map<std::string, Setter> flags = {
      {"--frames",
       [](RunnerOptions& o, const std::string& v, std::string& why) {
         long n = 0;
         if (!parseLong(v, 0, &n)) {
           why = "expects a frame count >= 0";
           return false;
         }
         // Stored as an optional, so a limit of 0 frames differs from no limit at all.
         o.frames = n;
         return true;
       }},
      {"--dt",
       [](RunnerOptions& o, const std::string& v, std::string& why) {
         double d = 0;
         // A time too small for a float frame time would stop the game's clocks.
         if (!parseDouble(v, &d) || d <= 0 || d > 1 || static_cast<float>(d) == 0) {
           why = "expects seconds in (0, 1]";
           return false;
         }
         o.dt = d;
         return true;
       }},
      {"--size",
       [](RunnerOptions& o, const std::string& v, std::string& why) {
         if (!parseSize(v, &o.width, &o.height)) {
           why = "expects WxH, e.g. 640x960";
           return false;
         }
         return true;
       }},
      {"--seed",
       [](RunnerOptions& o, const std::string& v, std::string& why) {
         long s = 0;
         if (!parseLong(v, 0, &s)) {
           why = "expects a non-negative integer";
           return false;
         }
         o.seed = s;
         return true;
       }},
      {"--lang",
       [](RunnerOptions& o, const std::string& v, std::string& why) {
         if (v != "zh-Hans" && v != "zh-Hant" && v != "en") {
           why = "expects zh-Hans, zh-Hant or en";
           return false;
         }
         o.lang = v;
         return true;
       }},
      {"--clock",
       [](RunnerOptions& o, const std::string& v, std::string& why) {
         // setFixed serves as the check of the full text, but it also really fixes the clock,
         // which is why an accepted value is followed by a return to system time.
         if (!isCalendarDate(v) || !engine::Clock::setFixed(v)) {
           why = "expects \"YYYY-MM-DD HH:MM:SS\", a date that exists";
           return false;
         }
         engine::Clock::useSystem();  // the runner applies it when the run starts
         o.clock = v;
         return true;
       }},
      {"--every",
       [](RunnerOptions& o, const std::string& v, std::string& why) {
         long k = 0;
         // The minimum of 1 protects the remainder in Runner::isShotFrame, and the upper bound
         // keeps the cast to int exact.
         if (!parseLong(v, 1, &k) || k > 1000000) {
           why = "expects a frame count >= 1";
           return false;
         }
         o.every = static_cast<int>(k);
         return true;
       }},
      {"--start",
       [](RunnerOptions& o, const std::string& v, std::string& why) {
         // enterStart reads the level with atoi and does no range check of its own, so bad levels
         // have to be stopped here.
         if (!validStart(v)) {
           why =
               "expects play:L (L 0..159), tactics, survival, hub, hub:C (C 0..7), logo, story, "
               "menu, about, loading, loading:L, cover or editor";
           return false;
         }
         o.start = v;
         return true;
       }},
      {"--writable",
       [](RunnerOptions& o, const std::string& v, std::string&) {
         // Path flags are stored without a look at the file system; a path that cannot be used is
         // reported when the run needs it.
         o.writable = v;
         return true;
       }},
      {"--assets",
       [](RunnerOptions& o, const std::string& v, std::string&) {
         o.assets = v;
         return true;
       }},
      {"--input",
       [](RunnerOptions& o, const std::string& v, std::string&) {
         o.input = v;
         return true;
       }},
      {"--dump",
       [](RunnerOptions& o, const std::string& v, std::string&) {
         o.dump = v;
         return true;
       }},
      {"--java",
       [](RunnerOptions& o, const std::string& v, std::string&) {
         o.java = v;
         return true;
       }},
      {"--screenshot",
       [](RunnerOptions& o, const std::string& v, std::string&) {
         o.screenshot = v;
         return true;
       }},
      {"--shots",
       [](RunnerOptions& o, const std::string& v, std::string&) {
         o.shots = v;
         return true;
       }},
      {"--log",
       [](RunnerOptions& o, const std::string& v, std::string&) {
         o.log = v;
         return true;
       }},
  };
  return flags;
}

}  // namespace

bool parseRunnerOptions(const std::vector<std::string>& args, RunnerOptions* out,
                        std::string* error) {
  // Filled locally and copied out at the end, so a failure leaves the caller's options as they
  // were. A flag given twice keeps its later value.
  RunnerOptions opts;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--headless") {
      opts.headless = true;
      continue;
    }
    if (flag == "--draw-all") {
      opts.drawAll = true;
      continue;
    }
    const auto it = valueFlags().find(flag);
    if (it == valueFlags().end()) {
      *error = "unknown flag '" + flag + "'";
      return false;
    }
    if (i + 1 >= args.size()) {
      *error = "flag " + flag + " needs a value";
      return false;
    }
    // The next word is taken as the value whatever it looks like, so "--dump --headless" names a
    // dump file "--headless".
    const std::string& value = args[++i];
    std::string why;
    // An empty --lang passes this test, but its own function then refuses it with the list of
    // languages.
    if (value.empty() && flag != "--lang") why = "needs a non-empty value";
    // When why is already set, the function is not called and nothing is stored.
    if (!why.empty() || !it->second(opts, value, why)) {
      *error = "bad value '" + value + "' for " + flag + ": " + why;
      return false;
    }
  }
  *out = opts;
  return true;
}

// Written by hand and not built from the flag table, so a new flag has to be added in both places.
std::string runnerUsage() {
  return "usage: candy [--headless] [--draw-all] [--frames N] [--dt S] [--size WxH] [--writable "
         "DIR]\n"
         "             [--assets DIR] [--lang zh-Hans|zh-Hant|en] [--seed N]\n"
         "             [--clock \"YYYY-MM-DD HH:MM:SS\"] [--input FILE] [--dump FILE]\n"
         "             [--java FILE] [--start play:L|tactics|survival|hub|hub:C|logo|story|menu|\n"
         "             about|loading[:L]|cover|editor] [--screenshot FILE]\n"
         "             [--shots DIR] [--every K] [--log FILE]\n";
}

}  // namespace runner
