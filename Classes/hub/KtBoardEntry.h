#pragma once
// What one row of a leaderboard shows, read from the entry's score text: the
// stars board holds stars x 1000 + chapter x 100 + level; the two mode
// boards hold the value itself.

#include <string>

struct KtBoardEntry {
  /// The number the row shows: stars on board 0, the mode's value on boards 1 and 2.
  int shown = 0;
  /// The chapter and level line of board 0.
  int chapter = 0;
  int level = 0;

  /// Reads a score text as a decimal integer: an optional sign and the leading
  /// digits; no digits read as 0, and a value past the int range is held at its end.
  static long long parseScore(const std::string& text);
  static KtBoardEntry decode(int board, const std::string& scoreText);

  /// A nickname as a row shows it: other players choose it, so it is cut to
  /// kNicknameLetters characters and a byte that is no UTF-8 shows as "?".
  static std::string shownNickname(const std::string& nickname);
  static constexpr int kNicknameLetters = 32;
};
