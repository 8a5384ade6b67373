/*
 * Turns a level's seven comma-separated files into a LevelData for the tests. loadLevel reads the
 * files through levelFields, checks that each is long enough, and only then lets the read helpers
 * index the fixed fields without further checks. allLevels() runs this once for each id and keeps
 * the result for the rest of the test program.
 */
#include "levels/LevelFileReader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace levels_test {

// The header's extern declaration gives this const array external linkage; without that include it
// would be private to this file.
const std::array<const char*, 7> kFilePrefixes = {
    "backstage", "candydata", "candynext", "candystar", "candystone", "initcandynum", "isbottom"};

// The folder is the same for all prefixes: "isbottom" and 12 give a path ending in
// /assets/candydata/isbottom12.dat.
std::string levelFilePath(const std::string& prefix, int id) {
  return std::string(CANDY_BINARY_DIR) + "/assets/candydata/" + prefix + std::to_string(id) +
         ".dat";
}

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Only a file that cannot be opened gives nullopt; an empty one gives an empty string.
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> splitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  while (start <= text.size()) {
    const auto comma = text.find(',', start);
    const auto end = comma == std::string::npos ? text.size() : comma;
    // Skips empty pieces, also the one after a trailing comma: "7,,30," gives "7" and "30".
    if (end > start) {
      fields.push_back(text.substr(start, end - start));
    }
    if (comma == std::string::npos) {
      break;
    }
    start = comma + 1;
  }
  return fields;
}

std::vector<std::string> levelFields(const std::string& prefix, int id) {
  const auto text = readWholeFile(levelFilePath(prefix, id));
  return text ? splitFields(*text) : std::vector<std::string>{};
}

namespace {

// atoi gives 0 for text without a leading number. The index is not checked, so callers must know
// the length.
int intAt(const std::vector<std::string>& fields, std::size_t index) {
  return std::atoi(fields[index].c_str());
}

std::vector<LayoutRecord> recordsAt(const std::vector<std::string>& fields, std::size_t first,
                                    int count) {
  std::vector<LayoutRecord> records;
  for (int k = 0; k < count; ++k) {
    const std::size_t at = first + 3 * static_cast<std::size_t>(k);
    // A record cut short ends the list: with 20 fields, first 14 and count 3, records start at 14
    // and 17, and the one at 20 is dropped.
    if (at + 2 >= fields.size()) {
      break;
    }
    records.push_back({intAt(fields, at), static_cast<float>(std::atof(fields[at + 1].c_str())),
                       static_cast<float>(std::atof(fields[at + 2].c_str()))});
  }
  return records;
}

void readCandydata(const std::vector<std::string>& f, LevelData& level) {
  level.kind = intAt(f, 0);
  level.timeMs = intAt(f, 1);
  // Whole seconds, rounded down: 90500 ms gives 90.
  level.timeSeconds = level.timeMs / 1000;
  level.candies = intAt(f, 2);
  level.dropBatch = intAt(f, 3);
  level.dropInterval = intAt(f, 4);
  for (std::size_t c = 0; c < level.colourWeight.size(); ++c) {
    level.colourWeight[c] = intAt(f, 5 + c);
  }
  level.rockWeight = intAt(f, 10);
  level.mummyChance = intAt(f, 11);
  const int fixedCount = intAt(f, 12);
  const int obstacleCount = intAt(f, 13);
  level.fixedCandies = recordsAt(f, kCandydataHead, fixedCount);
  // Obstacles start right after the fixed candies: with 2 of those, at field 14 + 3 * 2 = 20.
  level.obstacles =
      recordsAt(f, kCandydataHead + 3 * static_cast<std::size_t>(fixedCount), obstacleCount);
}

void readCandynext(const std::vector<std::string>& f, LevelData& level) {
  level.score = intAt(f, 0);
  level.moves = intAt(f, 1);
  level.starCandies = intAt(f, 2);
  level.lifeCandies = intAt(f, 3);
  level.lifeChance = intAt(f, 4);
  level.lifeHitsFrom = intAt(f, 5);
  level.lifeHitsTo = intAt(f, 6);
  level.giantCandies = intAt(f, 7);
  level.giantChance = intAt(f, 8);
  level.frozenCandies = intAt(f, 9);
  level.frozenChance = intAt(f, 10);
  level.ninjaCandies = intAt(f, 11);
  level.ninjaChance = intAt(f, 12);
  level.mummyCandies = intAt(f, 13);
}

void readCandystar(const std::vector<std::string>& f, LevelData& level) {
  for (std::size_t s = 0; s < level.starScore.size(); ++s) {
    level.starScore[s] = intAt(f, s);
  }
  level.elevatorMsPerUnit = intAt(f, 3);
  level.elevatorHits = intAt(f, 4);
}

}  // namespace

std::optional<LevelData> loadLevel(int id) {
  const auto candydata = levelFields("candydata", id);
  const auto candynext = levelFields("candynext", id);
  const auto candystar = levelFields("candystar", id);
  const auto candystone = levelFields("candystone", id);
  const auto isbottom = levelFields("isbottom", id);
  const auto backstage = levelFields("backstage", id);
  const auto initcandynum = levelFields("initcandynum", id);
  // Covers the fixed fields only; a candydata file with missing records still loads, with shorter
  // lists.
  if (candydata.size() < kCandydataHead || candynext.size() < kCandynextFields ||
      candystar.size() < kCandystarFields || candystone.empty() || isbottom.empty() ||
      backstage.empty() || initcandynum.empty()) {
    return std::nullopt;
  }
  LevelData level;
  level.id = id;
  readCandydata(candydata, level);
  readCandynext(candynext, level);
  readCandystar(candystar, level);
  level.rocks = intAt(candystone, 0);
  level.bottomFlag = intAt(isbottom, 0);
  level.backstage = intAt(backstage, 0);
  level.initialCandies = intAt(initcandynum, 0);
  return level;
}

const std::vector<LevelData>& allLevels() {
  static const std::vector<LevelData> levels = [] {
    std::vector<LevelData> loaded;
    for (int id = 0; id < kLevelCount; ++id) {
      // Leaving an id out moves later levels down: without level 5, index 5 holds level 6. Code
      // that indexes by id must check the size first.
      if (auto level = loadLevel(id)) {
        loaded.push_back(*level);
      }
    }
    return loaded;
  }();
  return levels;
}

}  // namespace levels_test
