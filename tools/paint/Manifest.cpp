/*
 * Turns manifest text into a flat list of pictures. parseManifest cuts the text into lines,
 * splitTokens breaks a line into words, and parseLine reads them as name, size, look and key=value
 * options. It then writes one Picture per number of the name's range, or three per number for a
 * lang: name. The first bad line ends the run, and its reason travels up through `why` into the
 * error text.
 */
#include "tools/paint/Manifest.h"

#include <sstream>

namespace paint {

namespace {

// A name split around its braces, so that head + number + tail gives a picture's name. After a
// successful parse `numbers` has at least one entry.
struct Range {
  std::string head, tail;
  std::vector<int> numbers;
};

std::vector<std::string> splitTokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string cur;
  // `any` marks that a token has begun, so "" counts as an empty token while a run of blanks gives
  // none. Quotes may open in mid-word: label="a b" becomes the single token label=a b.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) tokens.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) tokens.push_back(cur);
  return tokens;
}

// Keeps empty parts and returns at least one entry: "a||b" gives three values and "" gives one.
// The modulo in parseLine needs that non-empty list.
std::vector<std::string> splitBar(const std::string& v) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : v) {
    if (c == '|') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

bool parseRange(const std::string& name, Range* r, std::string* why) {
  const auto open = name.find('{');
  if (open == std::string::npos) {
    r->head = name;
    r->numbers = {0};
    return true;
  }
  const auto close = name.find('}', open);
  const auto dots = name.find("..", open);
  if (close == std::string::npos || dots == std::string::npos || dots > close) {
    *why = "bad range in '" + name + "'";
    return false;
  }
  r->head = name.substr(0, open);
  r->tail = name.substr(close + 1);
  const std::string body = name.substr(open + 1, close - open - 1);
  int from = 0, to = 0, step = 1;
  char sep1 = 0, sep2 = 0, sep3 = 0;
  std::istringstream in(body);
  in >> from >> sep1 >> sep2 >> to;
  // The step is optional: {0..8/4} gives 0, 4 and 8, while {0..8} counts by one.
  if (in >> sep3 >> step) {
    if (sep3 != '/' || step < 1) {
      *why = "bad range step in '" + name + "'";
      return false;
    }
  }
  if (sep1 != '.' || sep2 != '.' || to < from) {
    *why = "bad range in '" + name + "'";
    return false;
  }
  for (int n = from; n <= to; n += step) r->numbers.push_back(n);
  return true;
}

bool parseSize(const std::string& s, int* w, int* h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  // std::stoi throws on text without a leading number and on overflow; both end as a bad size.
  try {
    *w = std::stoi(s.substr(0, x));
    *h = std::stoi(s.substr(x + 1));
  } catch (...) {
    return false;
  }
  return *w > 0 && *h > 0 && *w <= 4096 && *h <= 4096;
}

std::string placeOf(const std::string& name) {
  return name.find('/') == std::string::npos ? "img/" + name : name;
}

struct Variant {
  std::string suffix, mark;
  const char* labelKey;  // the key of the variant's own label; null: "label"
};
// The suffix and ".png" are added after the name, so a lang: name is written without extension:
// lang:title gives title.png, title_f.png and title_e.png.
const Variant kLanguages[] = {{"", "简", "zh"}, {"_f", "繁", "zhf"}, {"_e", "EN", nullptr}};

void emit(const std::string& name, Picture proto, std::vector<Picture>* out) {
  proto.name = name;
  proto.path = placeOf(name);
  out->push_back(std::move(proto));
}

bool parseLine(const std::vector<std::string>& tok, std::vector<Picture>* out, std::string* why) {
  if (tok.size() < 3) {
    *why = "expected NAME WxH LOOK";
    return false;
  }
  std::string name = tok[0];
  bool lang = false, digits = false;
  if (name.rfind("lang:", 0) == 0) lang = true, name = name.substr(5);
  if (name.rfind("digits:", 0) == 0) digits = true, name = name.substr(7) + "{0..9}.png";
  Picture proto;
  if (!parseSize(tok[1], &proto.width, &proto.height)) {
    *why = "bad size '" + tok[1] + "'";
    return false;
  }
  proto.look = tok[2];
  Range range;
  if (!parseRange(name, &range, why)) return false;
  std::map<std::string, std::vector<std::string>> lists;
  for (std::size_t i = 3; i < tok.size(); ++i) {
    const auto eq = tok[i].find('=');
    if (eq == std::string::npos) {
      *why = "expected key=value, got '" + tok[i] + "'";
      return false;
    }
    // Only the first '=' splits, so a value may contain more of them. A key given twice keeps its
    // last list.
    lists[tok[i].substr(0, eq)] = splitBar(tok[i].substr(eq + 1));
  }
  for (std::size_t k = 0; k < range.numbers.size(); ++k) {
    Picture p = proto;
    p.index = range.numbers[k];
    p.position = static_cast<int>(k);
    for (const auto& [key, values] : lists) {
      // This already fails in the first round, before the line has emitted anything, so a line
      // with too many values adds no pictures.
      if (values.size() > range.numbers.size()) {
        *why = "key '" + key + "' has " + std::to_string(values.size()) + " values for " +
               std::to_string(range.numbers.size()) + " pictures";
        return false;
      }
      // Chosen by position, not by range number: with a|b over {5..7}, the third picture has k = 2
      // and takes 2 % 2 = 0, so a again.
      p.options[key] = values[k % values.size()];  // a shorter list repeats
    }
    if (digits && p.options.count("label") == 0) p.options["label"] = std::to_string(p.index);
    // The brace test keeps the number of a one-element range: a{3..3}.png becomes a3.png, while
    // a.png stays as it is.
    const std::string numbered = range.numbers.size() == 1 && name.find('{') == std::string::npos
                                     ? range.head
                                     : range.head + std::to_string(p.index) + range.tail;
    if (!lang) {
      emit(numbered, p, out);
      continue;
    }
    for (const Variant& v : kLanguages) {
      // A fresh copy per variant keeps a label set for one language out of the next.
      Picture q = p;
      q.mark = v.mark;
      // The traditional picture falls back to the simplified word where the
      // two scripts write it alike.
      if (v.labelKey != nullptr) {
        const std::string key = q.options.count(v.labelKey) ? v.labelKey : "zh";
        if (q.options.count(key)) q.options["label"] = q.options[key];
      }
      emit(numbered + v.suffix + ".png", q, out);
    }
  }
  return true;
}

}  // namespace

// A key that is present with an empty value gives the empty string, not the fallback.
std::string Picture::option(const std::string& key, const std::string& fallback) const {
  const auto it = options.find(key);
  return it == options.end() ? fallback : it->second;
}

float Picture::number(const std::string& key, float fallback) const {
  const auto it = options.find(key);
  if (it == options.end()) return fallback;
  try {
    // Reads the leading number and ignores what follows, so "12px" gives 12; text without a
    // number, or one out of range, gives the fallback.
    return std::stof(it->second);
  } catch (...) {
    return fallback;
  }
}

// Appends to `out` without clearing it; pictures from lines before a bad one stay there when it
// returns false.
bool parseManifest(const std::string& text, std::vector<Picture>* out, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines are skipped, so that the error names the line's true place in the
    // text.
    ++number;
    const auto hash = line.find('#');
    const std::string body = hash == std::string::npos ? line : line.substr(0, hash);
    const auto tok = splitTokens(body);
    if (tok.empty()) continue;
    std::string why;
    if (!parseLine(tok, out, &why)) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace paint
