#pragma once
// The short texts drawn with labels, in the language chosen at start-up.
// Screens read an entry by its fixed index; the table never changes while
// the game runs.

#include <string>

class LocalText {
 public:
  static constexpr int kTableSize = 150;
  /// Entries 0..119 are filled; 120..149 stay empty.
  static constexpr int kFilledEntries = 120;

  static std::string my_Text[kTableSize];
  /// 0 simplified Chinese, 1 traditional Chinese, 2 English.
  static int text_Index;

  /// Fills my_Text for text_Index (any other index leaves it empty).
  static void TextInit();
  static void Text_china1();
  static void Text_china2();
  static void Text_english();

  /// The built-in column of one language (kFilledEntries texts), for the fill
  /// operations and for checks of the table itself.
  static const char* const* languageColumn(int textIndex);
};
