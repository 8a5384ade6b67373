/*
 * Turns the text of an input script into a list of events, one line at a time. Each line is split
 * into words, its frame number is checked against the line before, and its kind is looked up in a
 * table that says how many numbers must follow. Text and key events bypass that table because they
 * carry a string. The first bad line stops the parse.
 */
#include "desktop/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace runner {

namespace {

struct KindInfo {
  InputKind kind;
  int numbers;  // how many numbers follow the kind
};

const std::map<std::string, KindInfo>& kinds() {
  static const std::map<std::string, KindInfo> table = {
      {"down", {InputKind::Down, 2}},
      {"move", {InputKind::Move, 2}},
      {"up", {InputKind::Up, 2}},
      {"accel", {InputKind::Accel, 3}},
      {"background", {InputKind::Background, 0}},
      {"foreground", {InputKind::Foreground, 0}},
      {"back", {InputKind::Back, 0}},
  };
  return table;
}

// Rejects "12x" because end stops at the x, "1e999" through errno, and "inf" or "nan" through
// isfinite.
bool toNumber(const std::string& word, double* out) {
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  if (word.empty() || errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

/// The rest of a "FRAME text STRING" line: everything after "text" and one space.
bool typedText(const std::string& line, std::string* out) {
  std::istringstream words(line);
  std::string frame, kind;
  if (!(words >> frame >> kind) || kind != "text") return false;
  std::size_t at = static_cast<std::size_t>(words.tellg());
  // Skips one space only, so further spaces are typed. If the line ends right after "text", tellg
  // gives -1, which turns into a huge size_t; std::min brings it back to the line's end and the
  // text is empty.
  if (at < line.size() && line[at] == ' ') ++at;
  *out = line.substr(std::min(at, line.size()));
  // getline leaves the '\r' of a CRLF line. Word splitting drops it as white space, but typed text
  // is copied raw.
  if (!out->empty() && out->back() == '\r') out->pop_back();
  return true;
}

bool toFrame(const std::string& word, long* out) {
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || errno != 0 || *end != '\0' || v < 0) return false;
  *out = v;
  return true;
}

}  // namespace

bool parseInputScript(const std::string& text, std::vector<InputEvent>* out, std::string* error) {
  // Collected locally, so *out keeps its old content when a line fails.
  std::vector<InputEvent> events;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  long lastFrame = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    std::string typed;
    const bool isText = typedText(line, &typed);
    const auto hash = line.find('#');
    if (hash != std::string::npos && !isText) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;

    auto fail = [&](const std::string& why) {
      *error = "input line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    // A NUL reads as the end of a word to the number parsers: "\0" would pass as 0.
    if (line.find('\0') != std::string::npos) return fail("holds a NUL byte");
    InputEvent ev;
    if (!toFrame(w[0], &ev.frame)) return fail("'" + w[0] + "' is not a frame number");
    // Equal frames are fine and keep their file order. Runner::feedInput walks the list once with
    // a single index, so it relies on this ordering.
    if (ev.frame < lastFrame) return fail("frame " + w[0] + " is before the previous line's");
    if (w.size() < 2) return fail("missing event kind");
    if (isText || w[1] == "key") {
      if (isText && typed.empty()) return fail("'text' needs the text to type");
      if (!isText && (w.size() != 3 || (w[2] != "return" && w[2] != "backspace")))
        return fail("'key' takes return or backspace");
      ev.kind = isText ? InputKind::Text : InputKind::Key;
      ev.text = isText ? typed : w[2];
      lastFrame = ev.frame;
      events.push_back(ev);
      continue;
    }
    const auto k = kinds().find(w[1]);
    if (k == kinds().end()) return fail("unknown event '" + w[1] + "'");
    ev.kind = k->second.kind;
    const int need = k->second.numbers;
    // Frame and kind are the first two words: "down" needs 4 words in all, "accel" 5.
    if (static_cast<int>(w.size()) != 2 + need)
      return fail("'" + w[1] + "' takes " + std::to_string(need) + " numbers");
    double* slots[3] = {&ev.x, &ev.y, &ev.z};
    for (int i = 0; i < need; ++i)
      if (!toNumber(w[2 + i], slots[i])) return fail("'" + w[2 + i] + "' is not a number");
    lastFrame = ev.frame;
    events.push_back(ev);
  }
  *out = std::move(events);
  return true;
}

}  // namespace runner
