#pragma once
// The twelve objective kinds a level may have: their icons, caption texts and
// the extra objectives some late levels add when their cards are made.

#include <array>
#include <cstdio>
#include <string>

namespace Objective {

constexpr int kTime = 0;
constexpr int kMoves = 1;
constexpr int kCandies = 2;
constexpr int kScore = 3;
constexpr int kStarCandies = 4;
constexpr int kLife = 5;
constexpr int kGiant = 6;
constexpr int kFrozen = 7;
constexpr int kNinja = 8;
constexpr int kMummy = 9;
constexpr int kRocks = 10;
constexpr int kLetThrough = 11;
constexpr int kKinds = 12;
/// Kinds from this one on are counted towards the win and have a progress label.
constexpr int kFirstCounted = 2;
/// Text-table entry of kind 0's caption; the other kinds follow in order.
constexpr int kFirstCaptionText = 44;

/// Picture number of each kind's icon ("winicon%d.png").
constexpr std::array<int, kKinds> kIconNumber = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10};

inline std::string iconFile(int kind) {
  char name[32];
  const int number = kind >= 0 && kind < kKinds ? kIconNumber[kind] : kind;
  std::snprintf(name, sizeof name, "winicon%d.png", number);
  return name;
}

struct ExtraObjective {
  int levelId;
  int kind;
  int target;
  bool addsCard;  // counts towards the number of cards when the rest places are chosen
};

constexpr std::array<ExtraObjective, 8> kExtraObjectives = {{
    {142, kStarCandies, 7, true},
    {146, kLetThrough, 15, true},
    {151, kStarCandies, 5, true},
    {152, kLetThrough, 1, true},
    {154, kStarCandies, 9, true},
    {155, kLetThrough, 1, true},
    {157, kStarCandies, 8, false},
    {159, kStarCandies, 14, true},
}};

/// The extra objective of a level, or null.
inline const ExtraObjective* extraObjectiveFor(int levelId) {
  for (const ExtraObjective& extra : kExtraObjectives) {
    if (extra.levelId == levelId) return &extra;
  }
  return nullptr;
}

}  // namespace Objective
