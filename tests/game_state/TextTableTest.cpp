/*
 * Checks the text table of LocalText in its three languages: 0 simplified Chinese, 1 traditional
 * Chinese, 2 English. Some tests fill my_Text through text_Index and TextInit and read entries
 * back; others compare the two Chinese source columns character by character. my_Text and
 * text_Index are static, so the tests go through fillLanguage, which clears the table before each
 * fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "state/LocalText.h"

namespace {

// Decodes UTF-8 so that positions count characters instead of bytes. The input has to be well
// formed, since the continuation bytes aren't checked.
std::u32string codePoints(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the lead byte. For 生, bytes E7 94 9F, the length is 3 and the mask
    // 0xFF >> 4 = 0x0F leaves 7; the loop then adds six bits from each further byte, giving 0x1D4
    // and 0x751F.
    char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

// The index has to be set before TextInit, which picks the column by it. Without the clearing,
// entries of the language filled before could hide ones that were not written.
void fillLanguage(int index) {
  for (auto& text : LocalText::my_Text) text.clear();
  LocalText::text_Index = index;
  LocalText::TextInit();
}

}  // namespace

TEST(TextTable, EachLanguageFillsItsOwnColumn) {
  struct Case {
    int language;
    int entry;
    const char* text;
  };
  const Case cases[] = {
      {2, 0, "Life full"},
      {2, 44, "In %d seconds"},
      {2, 55, "Let %d candies pass through"},
      {2, 1, "Current level :  %d"},
      {2, 35, "Objectives："},
      {0, 0, "生命已满"},
      {0, 2, "金币加成 +          ( 下一级 +       ）"},
      {0, 111, "     您有"},
      {0, 119, "大幅增加沉思和挑战关卡道具掉落几率。"},
      {1, 0, "生命已滿"},
      {1, 1, "當前等級 :  %d"},
      {1, 111, "     您有"},
      {1, 117, "少量增加沈思和挑戰關卡道具掉落幾率。"},
      {1, 24, "觀看視頻的獎勵已到賬"},
      {1, 25, "觀看視頻獎勵已到賬--生命值+1"},
  };
  for (const Case& c : cases) {
    fillLanguage(c.language);
    EXPECT_EQ(LocalText::my_Text[c.entry], c.text)
        << "language " << c.language << " entry " << c.entry;
  }
}

TEST(TextTable, EnglishBoosterTextsAreEmptyAndTheTailIsEmptyInEveryLanguage) {
  fillLanguage(2);
  for (int i = 36; i <= 43; ++i) EXPECT_EQ(LocalText::my_Text[i], "") << i;
  for (int language = 0; language <= 2; ++language) {
    fillLanguage(language);
    // Shows that the fill took place; on a table left empty, the loop below would pass without
    // testing anything.
    EXPECT_FALSE(LocalText::my_Text[119].empty());
    for (int i = LocalText::kFilledEntries; i < LocalText::kTableSize; ++i) {
      EXPECT_EQ(LocalText::my_Text[i], "") << language << ":" << i;
    }
  }
}

TEST(TextTable, UnknownLanguageLeavesTheTableEmpty) {
  engine::Log::startCapture();
  fillLanguage(7);
  const auto lines = engine::Log::stopCapture();
  // fillLanguage has cleared the table, so this holds only if TextInit writes nothing for index 7.
  for (const auto& text : LocalText::my_Text) EXPECT_EQ(text, "");
  EXPECT_TRUE(lines.empty());
}

TEST(TextTable, FillLogsTheLanguage) {
  // Ordered by language index, as the loop uses it for both the fill and the lookup.
  const char* expected[] = {"中文 文案初始化", "繁文 文案初始化", "英文 文案初始化"};
  for (int language = 0; language <= 2; ++language) {
    engine::Log::startCapture();
    fillLanguage(language);
    EXPECT_TRUE(engine::Log::capturedContains(expected[language])) << language;
    engine::Log::stopCapture();
  }
}

// Traditional texts replace each character one for one: same length, and every
// ASCII character (spaces, digits, "%d", Latin punctuation) in the same place.
TEST(TextTable, TraditionalKeepsLengthSpacesDigitsAndPlaceholders) {
  const char* const* simplified = LocalText::languageColumn(0);
  const char* const* traditional = LocalText::languageColumn(1);
  for (int i = 0; i < LocalText::kFilledEntries; ++i) {
    const std::u32string s = codePoints(simplified[i]);
    const std::u32string t = codePoints(traditional[i]);
    // Has to stop the test on a mismatch, because the loop below uses positions of s to index t.
    ASSERT_EQ(s.size(), t.size()) << "entry " << i;
    for (std::size_t k = 0; k < s.size(); ++k) {
      if (s[k] < 0x80) {
        EXPECT_EQ(s[k], t[k]) << "entry " << i << " position " << k;
      }
    }
  }
}

TEST(TextTable, TraditionalUsesTheFixedCharacterChoices) {
  // The two strings are paired by position: 屏 becomes 螢, and so on to 频, which becomes 頻.
  const std::u32string fixedFrom = U"屏伙着克里频";
  const std::u32string fixedTo = U"螢夥著剋裏頻";
  const char* const* simplified = LocalText::languageColumn(0);
  const char* const* traditional = LocalText::languageColumn(1);
  std::vector<bool> seen(fixedFrom.size(), false);
  for (int i = 0; i < LocalText::kFilledEntries; ++i) {
    const std::u32string s = codePoints(simplified[i]);
    const std::u32string t = codePoints(traditional[i]);
    for (std::size_t k = 0; k < s.size(); ++k) {
      const auto f = fixedFrom.find(s[k]);
      if (f != std::u32string::npos) {
        EXPECT_EQ(t[k], fixedTo[f]) << "entry " << i;
        seen[f] = true;
      }
      // 沉 depends on the entry: it turns into 沈 in entries 117 to 119 and stays as it is
      // elsewhere.
      if (s[k] == U'沉') {
        const bool itemDropText = i >= 117 && i <= 119;
        EXPECT_EQ(t[k], itemDropText ? U'沈' : U'沉') << "entry " << i;
      }
    }
  }
  // Each listed character has to occur at least once, or its check above would never have run.
  for (std::size_t f = 0; f < seen.size(); ++f) EXPECT_TRUE(seen[f]) << f;
  EXPECT_NE(std::string(traditional[87]).find("螢幕"), std::string::npos);
  EXPECT_NE(std::string(traditional[109]).find("頻幕"), std::string::npos);
}
