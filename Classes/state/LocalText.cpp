/*
 * Copies one built-in language column into the shared my_Text table. TextInit picks the column
 * from text_Index, so the index has to be set before the call; a later change alters no text until
 * the table is filled again.
 */
#include "state/LocalText.h"

#include "engine/core/Log.h"
#include "state/LocalTextTables.h"

static_assert(localtext::kEntries == LocalText::kFilledEntries);

std::string LocalText::my_Text[LocalText::kTableSize];
int LocalText::text_Index = 0;

namespace {

// Reads kFilledEntries pointers from column; the static_assert above keeps that equal to the
// built-in column length.
void fillFrom(const char* const* column) {
  for (int i = 0; i < LocalText::kFilledEntries; ++i) LocalText::my_Text[i] = column[i];
}

}  // namespace

// An unknown index gives nullptr, so test the result before indexing it.
const char* const* LocalText::languageColumn(int textIndex) {
  switch (textIndex) {
    case 0:
      return localtext::kSimplifiedChinese;
    case 1:
      return localtext::kTraditionalChinese;
    case 2:
      return localtext::kEnglish;
    default:
      return nullptr;
  }
}

void LocalText::Text_china1() { fillFrom(localtext::kSimplifiedChinese); }
void LocalText::Text_china2() { fillFrom(localtext::kTraditionalChinese); }
void LocalText::Text_english() { fillFrom(localtext::kEnglish); }

void LocalText::TextInit() {
  switch (text_Index) {
    case 0:
      Text_china1();
      engine::log("中文 文案初始化");
      break;
    case 1:
      Text_china2();
      engine::log("繁文 文案初始化");
      break;
    case 2:
      Text_english();
      engine::log("英文 文案初始化");
      break;
    default:
      break;
  }
}
