/*
 * Turns a score text into the numbers of a leaderboard row, and cuts a nickname to a limited
 * length with marks for broken bytes.
 */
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
    // Testing after each digit keeps value below INT_MAX * 10 + 10, far inside 64 bits, however
    // long the text is.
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
    // 123456 gives 123 stars, chapter 4 and level 56; a negative score reads as 0, so no field
    // turns negative.
    const long long stars = v < 0 ? 0 : v;
    entry.shown = static_cast<int>(stars / 1000);
    entry.chapter = static_cast<int>(stars % 1000 / 100);
    entry.level = static_cast<int>(stars % 100);
  } else {
    entry.shown = v < 1 ? 0 : static_cast<int>(v);
  }
  return entry;
}

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The bytes of a well-formed character that starts with `lead`; 0 for a
/// byte that starts none.
std::size_t characterLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string KtBoardEntry::shownNickname(const std::string& nickname) {
  std::string shown;
  int letters = 0;
  // The limit counts characters and marks, not bytes, so the result can hold up to 4 *
  // kNicknameLetters bytes.
  for (std::size_t at = 0; at < nickname.size() && letters < kNicknameLetters; ++letters) {
    const std::size_t length = characterLength(static_cast<unsigned char>(nickname[at]));
    // Starting at 1 moves the loop forward even on a byte that starts no character.
    std::size_t have = 1;
    while (have < length && at + have < nickname.size() &&
           continuation(static_cast<unsigned char>(nickname[at + have]))) {
      ++have;
    }
    if (length != 0 && have == length) {
      shown.append(nickname, at, length);
    } else {
      shown += '?';  // a stray byte, or a character cut off: one mark for it
    }
    at += have;
  }
  return shown;
}
