/*
 * Checks the level data files, from raw text up to parsed values. The first two tests look at text
 * and field counts through readWholeFile and levelFields, because loadLevel accepts extra fields
 * and turns non-numbers into 0 without a word. The later tests walk allLevels() and hold codes,
 * positions and flags to their ranges.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "levels/LevelFileReader.h"

namespace levels_test {
namespace {

// The loader skips empty pieces and trims nothing, so a stray space, line end or doubled comma
// would shift or spoil fields; the files hold plain numbers only.
bool isPlainNumber(const std::string& field) {
  // regex_match needs the whole field to fit: "-12" and "3.50" pass, while "+3", ".5" and a 7
  // followed by a line end fail. The pattern is static so that it is compiled once.
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  return std::regex_match(field, number);
}

TEST(LevelFiles, EveryLevelHasItsSevenFilesOfPlainNumbers) {
  for (int id = 0; id < kLevelCount; ++id) {
    for (const char* prefix : kFilePrefixes) {
      const auto path = levelFilePath(prefix, id);
      const auto text = readWholeFile(path);
      ASSERT_TRUE(text.has_value()) << path << " is missing";
      // Searched in the raw text, because splitFields drops empty pieces: "4,,7" would come back
      // as two good fields.
      EXPECT_EQ(text->find(",,"), std::string::npos) << path << " has an empty field";
      const auto fields = splitFields(*text);
      ASSERT_FALSE(fields.empty()) << path << " is empty";
      for (const auto& field : fields) {
        EXPECT_TRUE(isPlainNumber(field)) << path << ": field '" << field << "'";
      }
    }
  }
}

TEST(LevelFiles, FieldCountsMatchWhatTheLoaderReads) {
  for (int id = 0; id < kLevelCount; ++id) {
    const auto candydata = levelFields("candydata", id);
    // Stops the test here, since fields 12 and 13 are indexed next.
    ASSERT_GE(candydata.size(), static_cast<std::size_t>(kCandydataHead)) << "level " << id;
    const std::size_t records = std::stoul(candydata[12]) + std::stoul(candydata[13]);
    // With 4 candies and 2 obstacles the file must hold 14 + 3 * 6 = 32 fields.
    EXPECT_EQ(candydata.size(), kCandydataHead + 3 * records) << "candydata of level " << id;
    EXPECT_EQ(levelFields("candynext", id).size(), static_cast<std::size_t>(kCandynextFields))
        << id;
    EXPECT_EQ(levelFields("candystar", id).size(), static_cast<std::size_t>(kCandystarFields))
        << id;
    for (const char* prefix : {"backstage", "candystone", "initcandynum", "isbottom"}) {
      EXPECT_EQ(levelFields(prefix, id).size(), 1u) << prefix << id;
    }
  }
}

TEST(LevelFiles, AllLevelsLoad) {
  // allLevels() leaves out what it cannot load, so a failure shows as a smaller size.
  EXPECT_EQ(allLevels().size(), static_cast<std::size_t>(kLevelCount));
}

TEST(LevelFiles, LayoutRecordsUseKnownCodesAndLieOnTheBoard) {
  for (const auto& level : allLevels()) {
    for (const auto& record : level.fixedCandies) {
      EXPECT_TRUE(record.code >= 0 && record.code <= 14)
          << "level " << level.id << " candy code " << record.code;
    }
    for (const auto& record : level.obstacles) {
      EXPECT_TRUE(record.code >= 0 && record.code <= 9)
          << "level " << level.id << " obstacle code " << record.code;
    }
    // Pointers let one loop cover both lists without copying them.
    for (const auto* group : {&level.fixedCandies, &level.obstacles}) {
      for (const auto& record : *group) {
        EXPECT_TRUE(record.x >= 0 && record.x <= 640 && record.y >= 0 && record.y <= 960)
            << "level " << level.id << " record at (" << record.x << ", " << record.y << ")";
      }
    }
  }
}

TEST(LevelFiles, KindsAndFloorsAreTheOnesTheGameKnows) {
  for (const auto& level : allLevels()) {
    EXPECT_TRUE(level.kind >= 0 && level.kind <= 2) << "level " << level.id;
    EXPECT_TRUE(level.bottomFlag == 0 || level.bottomFlag == 1) << "level " << level.id;
  }
}

}  // namespace
}  // namespace levels_test
