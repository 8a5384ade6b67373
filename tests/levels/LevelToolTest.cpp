/*
 * Runs the Python level tool as a separate process on copies of the committed table and checks its
 * exit status and error text. runTool gives each run a temporary directory, so the committed files
 * are only read. The good table must pass; each entry of kBrokenTables then damages a fresh copy
 * in one way and names the text the tool must print.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelFileReader.h"

// The level tool refuses a table it cannot turn into files the game reads correctly, and says
// where the fault is.
namespace levels_test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Counted from 0, so this is the 23rd cell of a row.
constexpr std::size_t kStarCandiesColumn = 22;

Lines readTable() {
  std::ifstream in(std::string(CANDY_SOURCE_DIR) + "/assets/levels/levels.csv");
  Lines lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::size_t rowOf(const Lines& lines, int id) {
  // The comma belongs to the prefix: without it id 1 would also match the row of level 15.
  const std::string prefix = std::to_string(id) + ",";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(prefix, 0) == 0) {
      return i;
    }
  }
  return lines.size();
}

std::string withCell(const std::string& row, std::size_t column, const std::string& value) {
  std::vector<std::string> cells;
  std::stringstream in(row);
  for (std::string cell; std::getline(in, cell, ',');) {
    cells.push_back(cell);
  }
  // getline yields no cell after a final comma, so the empty last cell is put back; otherwise the
  // rebuilt row would be one column short. The row must not be empty, since back() needs a
  // character.
  if (row.back() == ',') {
    cells.push_back("");
  }
  cells.at(column) = value;
  std::string out;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    out += (c ? "," : "") + cells[c];
  }
  return out;
}

struct ToolRun {
  int exitCode;
  std::string errors;
};

ToolRun runTool(const Lines& table, const std::string& name) {
  const fs::path dir =
      fs::temp_directory_path() / ("candy_levelgen_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The unnamed stream closes at the end of this statement, so the whole table is on disk before
  // the tool starts.
  std::ofstream(dir / "levels.csv") << [&] {
    std::string text;
    for (const auto& line : table) {
      text += line + "\n";
    }
    return text;
  }();
  const std::string command = "python3 " + std::string(CANDY_SOURCE_DIR) +
                              "/tools/levelgen/levelgen.py " + (dir / "levels.csv").string() + " " +
                              (dir / "out").string() + " >/dev/null 2>" +
                              (dir / "errors.txt").string();
  // This is the raw status from std::system, so the tests compare it with zero and nothing else.
  const int status = std::system(command.c_str());
  std::ifstream errors(dir / "errors.txt");
  std::stringstream text;
  text << errors.rdbuf();
  errors.close();
  fs::remove_all(dir);
  return {status, text.str()};
}

struct BrokenTable {
  const char* name;
  std::function<void(Lines&)> breakIt;
  const char* expectedMessage;
};

const std::vector<BrokenTable> kBrokenTables = {
    {"star_target_one",
     [](Lines& t) { t[rowOf(t, 2)] = withCell(t[rowOf(t, 2)], kStarCandiesColumn, "1"); },
     "write 'all'"},
    {"obstacle_code",
     [](Lines& t) {
       t[rowOf(t, 19)] += " ";
       t[rowOf(t, 19)] += "10:320:400";
     },
     "out of range"},
    {"missing_level", [](Lines& t) { t.erase(t.begin() + static_cast<long>(rowOf(t, 7))); }, "[7]"},
    {"listed_twice", [](Lines& t) { t.push_back(t[rowOf(t, 3)]); }, "listed twice"},
    {"not_a_number", [](Lines& t) { t[rowOf(t, 4)] = withCell(t[rowOf(t, 4)], 3, "90s"); },
     "not a whole number"},
};

TEST(LevelTool, WritesTheFilesOfTheCommittedTable) {
  const auto run = runTool(readTable(), "good");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(LevelTool, RefusesBrokenTablesAndNamesTheFault) {
  const Lines table = readTable();
  // An empty table gives 0 on both sides and stops the test here, before the entries index rows
  // that do not exist.
  ASSERT_GT(rowOf(table, 159), rowOf(table, 0));
  for (const auto& broken : kBrokenTables) {
    Lines copy = table;
    broken.breakIt(copy);
    const auto run = runTool(copy, broken.name);
    EXPECT_NE(run.exitCode, 0) << broken.name;
    EXPECT_NE(run.errors.find(broken.expectedMessage), std::string::npos)
        << broken.name << ": " << run.errors;
  }
}

}  // namespace
}  // namespace levels_test
