#pragma once
// Packs small pictures of the texture cache onto shared pages, so that
// sprites of different pictures drawn one after another go to SDL in one
// geometry call. A packed texture keeps its size and its own pixels; only the
// renderer sees the page (see Texture::pageUv).

#include <cstddef>
#include <vector>

namespace engine {

class AtlasPage;
class Texture;

class TextureAtlas {
 public:
  /// Pictures larger than this on either side keep a texture of their own.
  static constexpr int kMaxPictureSide = 256;

  static TextureAtlas* getInstance();

  /// Moves the picture onto a page; false (and the picture left alone) for
  /// render targets, large or already packed pictures.
  bool pack(Texture* picture);
  /// A page that is going away.
  void forgetPage(AtlasPage* page);
  /// Pages alive now.
  size_t pageCount() const { return pages_.size(); }

 private:
  TextureAtlas() = default;
  std::vector<AtlasPage*> pages_;  // each page lives as long as a picture on it
};

}  // namespace engine
