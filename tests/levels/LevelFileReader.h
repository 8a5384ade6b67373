#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// Reads a chapter level's seven files the way the game's loader does: fields split on ","
// with empty pieces skipped, integers read like atoi and coordinates like atof.
namespace levels_test {

constexpr int kLevelCount = 160;
constexpr int kCandydataHead = 14;  // fields before the layout records
constexpr int kCandynextFields = 14;
constexpr int kCandystarFields = 5;

extern const std::array<const char*, 7> kFilePrefixes;

struct LayoutRecord {
  int code = 0;
  float x = 0;
  float y = 0;
};

struct LevelData {
  int id = 0;
  // candydata
  int kind = 0;
  int timeMs = 0;
  int timeSeconds = 0;
  int candies = 0;
  int dropBatch = 0;
  int dropInterval = 0;
  std::array<int, 5> colourWeight{};
  int rockWeight = 0;
  int mummyChance = 0;
  std::vector<LayoutRecord> fixedCandies;
  std::vector<LayoutRecord> obstacles;
  // candynext
  int score = 0;
  int moves = 0;
  int starCandies = 0;
  int lifeCandies = 0;
  int lifeChance = 0;
  int lifeHitsFrom = 0;
  int lifeHitsTo = 0;
  int giantCandies = 0;
  int giantChance = 0;
  int frozenCandies = 0;
  int frozenChance = 0;
  int ninjaCandies = 0;
  int ninjaChance = 0;
  int mummyCandies = 0;
  // candystar
  std::array<int, 3> starScore{};
  int elevatorMsPerUnit = 0;
  int elevatorHits = 0;
  // the one-field files
  int rocks = 0;
  int bottomFlag = 0;
  int backstage = 0;
  int initialCandies = 0;
};

std::string levelFilePath(const std::string& prefix, int id);
std::optional<std::string> readWholeFile(const std::string& path);
std::vector<std::string> splitFields(const std::string& text);

// The fields of one of the level's files; empty when the file cannot be read.
std::vector<std::string> levelFields(const std::string& prefix, int id);

// Parses a level; nullopt when a file is missing or shorter than the loader's fixed fields.
std::optional<LevelData> loadLevel(int id);

// Every chapter level, loaded once; a level that cannot be loaded is left out.
const std::vector<LevelData>& allLevels();

}  // namespace levels_test
