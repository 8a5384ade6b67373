/*
 * Shrinks each picture to a thumbnail as it is added, then lays the thumbnails out in the order
 * added, 16 to a row, on a checkerboard that shows through their transparent parts.
 */
#include "tools/paint/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace paint {

void ContactSheet::add(const Canvas& picture) {
  // Capped at 1 so that small pictures are not enlarged. With 64-pixel cells a 120 x 60 picture
  // gets k = 0.5 and becomes 60 x 30, leaving 2 pixels free at each side.
  const float k =
      std::min(1.0f, static_cast<float>(cell_ - 4) /
                         static_cast<float>(std::max(picture.width(), picture.height())));
  // A very thin picture would otherwise round down to zero pixels.
  const int w = std::max(1, static_cast<int>(static_cast<float>(picture.width()) * k));
  const int h = std::max(1, static_cast<int>(static_cast<float>(picture.height()) * k));
  Canvas thumb(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Takes the nearest source pixel; the limit catches rounding past the last one.
      const int sx = std::min(picture.width() - 1, static_cast<int>(static_cast<float>(x) / k));
      const int sy = std::min(picture.height() - 1, static_cast<int>(static_cast<float>(y) / k));
      thumb.blend(x, y, picture.at(sx, sy), 1.0f);
    }
  }
  thumbs_.push_back(std::move(thumb));
}

bool ContactSheet::save(const std::string& path, std::string* error) const {
  const int columns = 16;
  // Rounds up, so 17 thumbnails take two rows; an empty sheet still gets one.
  const int rows = std::max(1, static_cast<int>((thumbs_.size() + columns - 1) / columns));
  Canvas sheet(columns * cell_, rows * cell_);
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      const bool dark = ((x / cell_) + (y / cell_)) % 2 == 0;
      sheet.blend(x, y, dark ? Rgba{0.42f, 0.42f, 0.46f, 1} : Rgba{0.5f, 0.5f, 0.54f, 1}, 1.0f);
    }
  }
  for (std::size_t i = 0; i < thumbs_.size(); ++i) {
    const int cx = static_cast<int>(i % columns) * cell_,
              cy = static_cast<int>(i / columns) * cell_;
    const Canvas& t = thumbs_[i];
    sheet.draw(t, cx + (cell_ - t.width()) / 2, cy + (cell_ - t.height()) / 2);
  }
  return sheet.save(path, error);
}

}  // namespace paint
