#pragma once
// One overview picture of many pictures, for looking the pack over.

#include <string>
#include <vector>

#include "tools/paint/Canvas.h"

namespace paint {

class ContactSheet {
 public:
  explicit ContactSheet(int cell) : cell_(cell) {}
  /// Adds a picture, shrunk to fit one cell.
  void add(const Canvas& picture);
  bool save(const std::string& path, std::string* error) const;

 private:
  int cell_;
  std::vector<Canvas> thumbs_;
};

}  // namespace paint
