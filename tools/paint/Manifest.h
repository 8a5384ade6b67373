#pragma once
// Reads the picture manifest and expands its families into single pictures.

#include <map>
#include <string>
#include <vector>

namespace paint {

struct Picture {
  std::string name;  // as the game asks for it, e.g. "candy0.png" or "img/choosemap0_1.png"
  std::string path;  // where it goes below the asset folder, e.g. "img/candy0.png"
  int width = 0;
  int height = 0;
  std::string look;
  std::map<std::string, std::string> options;  // values already picked for this picture
  int index = 0;     // the number the range gave (the digit of a digit set); 0 otherwise
  int position = 0;  // place within the line's range, from 0
  std::string mark;  // language mark of a language picture: "简", "繁", "EN"; empty otherwise

  std::string option(const std::string& key, const std::string& fallback = "") const;
  float number(const std::string& key, float fallback) const;
};

/// Parses manifest text; on failure returns false with "line N: why".
bool parseManifest(const std::string& text, std::vector<Picture>* out, std::string* error);

}  // namespace paint
