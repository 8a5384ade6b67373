/*
 * Splits table text into words while keeping the original line numbers for error messages, and
 * moves whole files between disk and strings in binary mode, so line endings are not translated.
 */
#include "tools/packgen/TableText.h"

#include <fstream>
#include <sstream>

namespace packgen {

std::vector<TableLine> readTable(const std::string& text) {
  std::vector<TableLine> lines;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are dropped, so numbers match the text.
    ++number;
    const auto hash = line.find('#');
    // A '#' cuts even inside a word: "a#b" leaves "a".
    std::istringstream words(hash == std::string::npos ? line : line.substr(0, hash));
    TableLine t;
    t.number = number;
    for (std::string w; words >> w;) t.words.push_back(w);
    if (!t.words.empty()) lines.push_back(std::move(t));
  }
  return lines;
}

bool readTextFile(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *out = s.str();
  return true;
}

bool writeTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace packgen
