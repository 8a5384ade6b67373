/*
 * Computes what a level asks for by reading numbers from its comma-separated files and letting a
 * fixed table of per-level rules replace or scale them. readLevelFiles fills the field vectors
 * first; computeTargets, overrideSlot and riderHits then pass a file value through applyRules
 * under a key that names what is being changed. Time and star candies take extra steps, because a
 * shared budget and a count kept in another file come into play. Nothing is stored here between
 * calls, so the same fields, level and saved slots give the same targets.
 */
#include "level/LevelRules.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "state/GameInfo.h"
#include "state/WholeNumber.h"

namespace LevelRules {

namespace {

// The order must follow LevelFile, since levelFileName uses the enum value as the index into this
// list.
constexpr const char* kFilePrefixes[kLevelFileCount] = {
    "backstage", "candydata", "candynext", "candystar", "candystone", "initcandynum", "isbottom"};

// What a rule changes: objective kinds 0..11, settings slots from kSlotKey on,
// and three steps that have no slot of their own.
constexpr int kSlotKey = 100;
constexpr int kStarBeforeRecordCount = 200;  // star target, before "every star candy"
constexpr int kStarAfterRecordCount = 201;   // star target taken from the record count
constexpr int kRiderHitsKey = 300;

// Keys must not overlap: targets use 0 to 11, slots 100 to 122, and the separate steps 200, 201
// and 300.
constexpr int target(int kind) { return kind; }
constexpr int slot(int index) { return kSlotKey + index; }

enum class Op { Set, Scale };
enum class Copies { Both, PlayOnly, HubOnly };

struct Rule {
  int key;
  double amount;  // the value set, or the factor (fraction dropped)
  // An initializer_list does not own its numbers, and a copied Rule shares them with the original,
  // so entries belong in the static table and not in a temporary.
  std::initializer_list<int> levels;
  Op op = Op::Set;
  Copies copies = Copies::Both;
};

constexpr Copies P = Copies::PlayOnly;
constexpr Copies H = Copies::HubOnly;
constexpr Op kScale = Op::Scale;

// A row without a copy mark holds for both play and preview. Where the two differ there are either
// two rows, as for kind 11 of level 129 with 50 in play and 100 in the hub, or one marked row,
// which leaves the other copy with the value it had.
const Rule kRules[] = {
    // Time limit, seconds.
    {target(0), 0, {5, 118}},
    {target(0), 90, {29, 76}},
    {target(0), 120, {125, 143}},
    {target(0), 140, {142, 148}},
    {target(0), 150, {12, 25, 111, 147, 151, 154}},
    {target(0), 160, {85}},
    {target(0), 180, {57, 64, 71, 88, 126}},
    {target(0), 180, {56}, Op::Set, P},
    {target(0), 200, {79, 107}},
    {target(0), 230, {146}},
    {target(0), 240, {75, 95, 117}},
    {target(0), 250, {106}},
    {target(0), 260, {132, 141}},
    {target(0), 280, {94, 96, 150}},
    {target(0), 300, {98, 114, 122}},
    {target(0), 320, {99, 112}},
    {target(0), 360, {124, 129}},
    // Move limit.
    {target(1), 0, {71}},
    {target(1), 20, {33, 70, 116}},
    {target(1), 22, {28}},
    {target(1), 24, {69}},
    {target(1), 25, {7, 38}},
    {target(1), 30, {27, 104, 119}},
    {target(1), 30, {37}, Op::Set, P},
    {target(1), 35, {24, 32, 113}},
    {target(1), 40, {101}},
    // Candies to remove.
    {target(2), 0, {38}},
    {target(2), 120, {20, 79}},
    {target(2), 140, {21, 37}},
    {target(2), 150, {80}},
    {target(2), 160, {23}},
    {target(2), 200, {81, 83, 85, 86, 87, 93}},
    {target(2), 220, {82}},
    {target(2), 230, {16, 29}},
    {target(2), 300, {5, 64}},
    {target(2), 350, {89}},
    // Score.
    {target(3), 0, {25, 128}},
    {target(3), 10000, {147}, Op::Set, P},
    {target(3), 23000, {26}},
    {target(3), 25000, {97}},
    {target(3), 32000, {88}},
    {target(3), 50000, {69, 140}},
    // Star candies, in three steps.
    {kStarBeforeRecordCount, 12, {38}, Op::Set, P},
    {kStarAfterRecordCount, 11, {156}, Op::Set, P},
    {target(4), 6, {143}},
    {target(4), 5, {144}},
    {target(4), 7, {145}},
    {target(4), 19, {153}},
    {target(4), 5, {118}, Op::Set, P},
    {target(4), 3, {129}, Op::Set, P},
    {target(4), 12, {38}, Op::Set, H},
    {target(4), 7, {142}, Op::Set, H},
    {target(4), 5, {151}, Op::Set, H},
    {target(4), 9, {154}, Op::Set, H},
    {target(4), 8, {157}, Op::Set, H},
    {target(4), 14, {159}, Op::Set, H},
    // Life, giant, frozen, ninja and mummy candies, rocks.
    {target(5), 3, {24}},
    {target(5), 25, {84}},
    {target(5), 0, {86}},
    {target(5), 50, {94}},
    {target(5), 40, {99}},
    {target(6), 0, {5}},
    {target(6), 10, {62, 90, 95}},
    {target(6), 12, {86}},
    {target(7), 10, {98}},
    {target(7), 12, {122}},
    {target(7), 25, {120}},
    {target(7), 30, {128}},
    {target(8), 8, {83}},
    {target(9), 0, {5}},
    {target(9), 15, {25}},
    {target(10), 8, {61}},
    // Candies let through the open floor (no file holds them).
    {target(11), 50, {129}, Op::Set, P},
    {target(11), 100, {129}, Op::Set, H},
    {target(11), 100, {110, 112, 124, 139}},
    {target(11), 100, {141}, Op::Set, P},
    {target(11), 200, {141}, Op::Set, H},
    {target(11), 150, {111, 119}},
    {target(11), 180, {116}},
    {target(11), 200, {117}},
    {target(11), 15, {146}, Op::Set, H},
    {target(11), 1, {152, 155}, Op::Set, H},
    // Colour weights, percent.
    {slot(0), 0, {5, 112, 113, 119}},
    {slot(0), 19, {35}},
    {slot(1), 0, {5}},
    {slot(1), 19, {35}},
    {slot(1), 25, {112, 113, 119}},
    {slot(2), 100, {5}},
    {slot(2), 19, {35}},
    {slot(2), 25, {112, 113, 119}},
    {slot(3), 0, {5}},
    {slot(3), 19, {35}},
    {slot(3), 20, {49}},
    {slot(3), 25, {112, 113, 119}},
    {slot(4), 0, {5}},
    {slot(4), 19, {35}},
    {slot(4), 20, {49}},
    {slot(4), 25, {112, 113, 119}},
    // Rock weight and special chances, percent; life-candy hits.
    {slot(5), 0, {5, 19}},
    {slot(5), 5, {35}},
    {slot(5), 10, {72}},
    {slot(6), 0, {5}},
    {slot(7), 0, {5}},
    {slot(8), 0, {5}},
    {slot(8), 18, {46}},
    {slot(9), 0, {5}},
    {slot(9), 7, {86}},
    {slot(10), 0, {5, 129}},
    {slot(11), 0.7, {35}, kScale},
    {slot(12), 0.7, {35}, kScale},
    // Drop interval, milliseconds.
    {slot(16), 0, {1, 5}},
    {slot(16), 3200, {51}},
    {slot(16), 3300, {34}},
    {slot(16), 3500, {30, 87}},
    {slot(16), 3800, {52}},
    {slot(16), 4000, {84, 90}},
    {slot(16), 5000, {19, 72, 92, 93, 94, 96, 107, 118, 126, 137, 139, 148}},
    {slot(16), 0.7, {40}, kScale},
    {slot(16), 2, {121}, kScale},
    // Drop batch, candies.
    {slot(17), 3, {45, 127, 129}},
    {slot(17), 4, {30, 48, 67, 77, 103}},
    {slot(17), 5, {34, 36, 44, 86, 87, 90}},
    {slot(17), 6, {5, 43, 53, 61, 81}},
    {slot(17), 7, {35, 62}},
    {slot(17), 20, {92, 93, 94, 96, 107, 126, 137, 139, 148}},
    // Star scores.
    {slot(18), 7000, {41}},
    {slot(19), 15000, {41}},
    {slot(20), 25000, {41}},
    {slot(18), 3000, {68}},
    {slot(19), 4000, {68}},
    {slot(20), 5000, {68}},
    // Floor: 0 open.
    {slot(22), 0, {146}},
    // Hits of the elevator's rider.
    {kRiderHitsKey, 8, {83, 91}},
    {kRiderHitsKey, 10, {81, 87, 90}},
    {kRiderHitsKey, 20, {82}},
    {kRiderHitsKey, 35, {84}},
    {kRiderHitsKey, 80, {89}},
};

bool ruleCovers(const Rule& rule, int levelId, Copy copy) {
  if (rule.copies == Copies::PlayOnly && copy != Copy::Play) return false;
  if (rule.copies == Copies::HubOnly && copy != Copy::Hub) return false;
  return std::find(rule.levels.begin(), rule.levels.end(), levelId) != rule.levels.end();
}

// Every matching row runs in table order on the result of the row before, so a Set discards what
// came earlier and a Scale builds on it. With no match the value comes back unchanged. A drop
// interval of 3000 on level 121 becomes 6000, and slot 11 of level 35 turns 15 into 10, from 10.5.
int applyRules(int key, int levelId, Copy copy, int value) {
  for (const Rule& rule : kRules) {
    if (rule.key != key || !ruleCovers(rule, levelId, copy)) continue;
    value = rule.op == Op::Set ? static_cast<int>(rule.amount)
                               : whole_number::toInt(value * rule.amount);
  }
  return value;
}

// Levels 156..159 share one time budget with the levels from 155 on: each
// gets what the won attempts of the levels before it (from 155) left over.
constexpr int kFirstBudgetLevel = 156;
constexpr int kLastBudgetLevel = 159;
constexpr double kSharedBudgetSeconds = 600.0;
constexpr int kFirstBudgetSlot = 23;  // seconds used on level 155; 24 on 156, ...

// levelId - 133 is the slot of the level just before: 156 reads slot 23 alone, 159 reads 23 to 26,
// so otherData must reach that far. With 200 and 150 seconds in slots 23 and 24, level 157 gets
// 600 - 350 = 250. A result below 0 is possible and is raised to 0 by timeLimit.
int sharedBudgetTime(int levelId, const float* otherData) {
  double used = 0.0;
  for (int slotIndex = kFirstBudgetSlot; slotIndex <= levelId - 133; ++slotIndex) {
    used += otherData[slotIndex];
  }
  return whole_number::toInt(kSharedBudgetSeconds -
                             used);  // a large file or save value must not wrap round
}

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kAllStarCandies = 1;

// Where a target comes from: file, field.
enum class Source { Candydata, Candynext, Candystone };
struct TargetField {
  int kind;
  Source source;
  std::size_t field;
};

// Kinds 0 (time) and 4 (star candies) have steps of their own.
constexpr TargetField kTargetFields[] = {
    {1, Source::Candynext, 1},  {2, Source::Candydata, 2},  {3, Source::Candynext, 0},
    {5, Source::Candynext, 3},  {6, Source::Candynext, 7},  {7, Source::Candynext, 9},
    {8, Source::Candynext, 11}, {9, Source::Candynext, 13}, {10, Source::Candystone, 0},
};

const Fields& sourceFields(const TargetSources& files, Source source) {
  switch (source) {
    case Source::Candydata:
      return files.candydata;
    case Source::Candynext:
      return files.candynext;
    case Source::Candystone:
      break;
  }
  return files.candystone;
}

// The file holds milliseconds and the rules hold seconds, so the division comes first: 90500
// becomes 90 before a rule sees it. Levels 156 to 159 then drop that result for the shared budget,
// and anything below 1 becomes 0.
int timeLimit(const Fields& candydata, int levelId, Copy copy, const float* otherData) {
  int seconds =
      applyRules(target(0), levelId, copy, fieldInt(candydata, 1) / kMillisecondsPerSecond);
  if (levelId >= kFirstBudgetLevel && levelId <= kLastBudgetLevel) {
    seconds = sharedBudgetTime(levelId, otherData);
  }
  return seconds < 1 ? 0 : seconds;
}

// A file value of 1 is a marker, not a count: the number is then read from candydata field 12, and
// the result of the first step is dropped. In play, level 38 gets 12 for a file value of 4, but
// the candydata count for a file value of 1. The target(4) rules come last and override either
// result.
int starTarget(const TargetSources& files, int levelId, Copy copy) {
  const int fileValue = fieldInt(files.candynext, 2);
  int stars = applyRules(kStarBeforeRecordCount, levelId, copy, fileValue);
  if (fileValue == kAllStarCandies) {
    stars = applyRules(kStarAfterRecordCount, levelId, copy, fieldInt(files.candydata, 12));
  }
  return applyRules(target(4), levelId, copy, stars);
}

}  // namespace

std::string levelFileName(LevelFile file, int levelId) {
  char name[64];
  std::snprintf(name, sizeof name, "candydata/%s%d.dat", kFilePrefixes[file], levelId);
  return name;
}

void readLevelFiles(int levelId, const FieldTargets& into) {
  for (int file = 0; file < kLevelFileCount; ++file) {
    if (levelId < 0) {  // the endless modes: their settings come from the bands
      // The pointers in into are used without a null test, so all seven must be set.
      into[file]->clear();
      continue;
    }
    const std::string text = GameInfo::readFileName(levelFileName(LevelFile(file), levelId));
    GameInfo::split(text, ",", *into[file]);
  }
}

int fieldInt(const Fields& fields, std::size_t index) {
  if (index >= fields.size()) return 0;
  // strtol stops at the first character that is no digit, so "12abc" gives 12; the clamp matters
  // where long is wider than int.
  const long value = std::strtol(fields[index].c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

float fieldFloat(const Fields& fields, std::size_t index) {
  if (index >= fields.size()) return 0.f;
  return static_cast<float>(std::strtod(fields[index].c_str(), nullptr));
}

std::array<int, kObjectiveKinds> computeTargets(const TargetSources& files, int levelId, Copy copy,
                                                const float* otherData) {
  std::array<int, kObjectiveKinds> targets{};
  if (!files.candydata.empty()) targets[0] = timeLimit(files.candydata, levelId, copy, otherData);
  for (const TargetField& from : kTargetFields) {
    const Fields& fields = sourceFields(files, from.source);
    // An empty file leaves its kinds at 0 and skips their rules too, so a rule cannot create a
    // target without its file. Kind 11 is the exception: it starts from 0 and lives on rules
    // alone.
    if (fields.empty()) continue;
    targets[from.kind] = applyRules(target(from.kind), levelId, copy, fieldInt(fields, from.field));
  }
  if (!files.candynext.empty()) targets[4] = starTarget(files, levelId, copy);
  targets[11] = applyRules(target(11), levelId, copy, 0);
  return targets;
}

int overrideSlot(int slotIndex, int levelId, int fileValue) {
  // This asks as the play copy, so a row marked HubOnly would have no effect on a slot.
  return applyRules(slot(slotIndex), levelId, Copy::Play, fileValue);
}

int riderHits(int levelId, int fileValue) {
  return applyRules(kRiderHitsKey, levelId, Copy::Play, fileValue);
}

float elevatorRiseSeconds(const Fields& candystar) {
  constexpr std::size_t kPaceField = 3;
  constexpr long long kRiseUnits = 690;
  // In 64 bits: a large field must not wrap round to a short (or instant) rise.
  const long long pace = fieldInt(candystar, kPaceField);
  // A pace of 30 gives 20700 / 1000 = 20 seconds; the division is in whole numbers, so the 0.7 is
  // lost before the conversion to float.
  return static_cast<float>(pace * kRiseUnits / kMillisecondsPerSecond);
}

}  // namespace LevelRules
