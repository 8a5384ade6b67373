#pragma once
// The chapter levels' seven text files and the fixed per-level rules that
// have the last word over them. The play scene and the hub's level-start
// preview both compute a level's objective targets here, so the two agree
// except where a rule is marked for one of them only.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace LevelRules {

using Fields = std::vector<std::string>;

/// The seven files of a level, in reading order.
enum LevelFile {
  kBackstage,
  kCandydata,
  kCandynext,
  kCandystar,
  kCandystone,
  kInitCandyNum,
  kIsBottom,
  kLevelFileCount
};

/// "candydata/<prefix><id>.dat" for one of the seven files.
std::string levelFileName(LevelFile file, int levelId);

/// Where the fields of each file go.
using FieldTargets = std::array<Fields*, kLevelFileCount>;
/// Reads each file of the level, clears its vector and splits the text on ","
/// into it (empty pieces skipped; a missing file leaves the vector empty).
/// A negative id (the endless modes, chapter and level -1) has no files: the
/// vectors are only cleared.
void readLevelFiles(int levelId, const FieldTargets& into);

/// Field `index` read like atoi; 0 when the file is shorter (or the text is no number).
int fieldInt(const Fields& fields, std::size_t index);
/// Field `index` read like atof; 0 when the file is shorter.
float fieldFloat(const Fields& fields, std::size_t index);

/// Which copy of the rules is asking: the level being played or the hub's preview.
enum class Copy { Play, Hub };

/// The files that the objective targets come from.
struct TargetSources {
  const Fields& candydata;
  const Fields& candynext;
  const Fields& candystone;
};

constexpr int kObjectiveKinds = 12;
constexpr int kSettingSlots = 23;

/// Objective targets by kind for the level: file values with every rule of
/// the copy applied. `otherData` is the saved slot array (the shared time
/// budget of the last levels reads slots 23..26).
std::array<int, kObjectiveKinds> computeTargets(const TargetSources& files, int levelId, Copy copy,
                                                const float* otherData);

/// A settings slot after its rules (the value read from its file in, the
/// played value out). The floor flag's rule (slot 22) is meant to apply with
/// or without the isbottom file.
int overrideSlot(int slot, int levelId, int fileValue);

/// Hits of the elevator's rider: the rule's value, or the candystar field.
int riderHits(int levelId, int fileValue);

/// Whole seconds of the elevator's rise to the top: candystar field 3 is its
/// pace in milliseconds per design unit of the 690-unit rise.
float elevatorRiseSeconds(const Fields& candystar);

}  // namespace LevelRules
