#include "hub/KtBoardEntry.h"

#include <cctype>
#include <climits>

long long KtBoardEntry::parseScore(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > INT_MAX) {
      value = INT_MAX;
      break;
    }
  }
  return negative ? -value : value;
}

KtBoardEntry KtBoardEntry::decode(int board, const std::string& scoreText) {
  const long long v = parseScore(scoreText);
  KtBoardEntry entry;
  if (board == 0) {
    const long long stars = v < 0 ? 0 : v;
    entry.shown = static_cast<int>(stars / 1000);
    entry.chapter = static_cast<int>(stars % 1000 / 100);
    entry.level = static_cast<int>(stars % 100);
  } else {
    entry.shown = v < 1 ? 0 : static_cast<int>(v);
  }
  return entry;
}
