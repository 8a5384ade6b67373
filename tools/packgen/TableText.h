#pragma once
// Reading the packgen tables: lines of whitespace-separated words, '#' comments.

#include <string>
#include <vector>

namespace packgen {

struct TableLine {
  int number = 0;
  std::vector<std::string> words;
};

std::vector<TableLine> readTable(const std::string& text);
bool readTextFile(const std::string& path, std::string* out);
bool writeTextFile(const std::string& path, const std::string& text);

}  // namespace packgen
