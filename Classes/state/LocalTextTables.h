#pragma once
// The built-in text columns, one per language, entries in index order.

namespace localtext {

inline constexpr int kEntries = 120;

extern const char* const kSimplifiedChinese[kEntries];
extern const char* const kTraditionalChinese[kEntries];
extern const char* const kEnglish[kEntries];

}  // namespace localtext
