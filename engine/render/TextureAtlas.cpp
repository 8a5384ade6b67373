#include "engine/render/TextureAtlas.h"

#include <algorithm>

#include "engine/render/AtlasPage.h"
#include "engine/render/Texture.h"

namespace engine {

TextureAtlas* TextureAtlas::getInstance() {
  // Never destroyed: cached pictures may leave their pages at exit, after
  // function-local statics made later than the cache are gone.
  static TextureAtlas* const instance = new TextureAtlas();
  return instance;
}

bool TextureAtlas::pack(Texture* picture) {
  if (!picture || picture->isRenderTarget() || picture->isAtlased() || !picture->hasPixels() ||
      picture->getPixelsWide() > kMaxPictureSide || picture->getPixelsHigh() > kMaxPictureSide) {
    return false;
  }
  const int width = picture->getPixelsWide();
  const int height = picture->getPixelsHigh();
  int x = 0;
  int y = 0;
  for (AtlasPage* page : pages_) {
    if (page->reserve(width, height, x, y)) {
      picture->placeOnPage(page, x, y);
      return true;
    }
  }
  auto* page = new AtlasPage();  // the picture's reference keeps it alive
  pages_.push_back(page);
  if (!page->reserve(width, height, x, y)) {
    page->release();
    return false;
  }
  picture->placeOnPage(page, x, y);
  page->release();
  return true;
}

void TextureAtlas::forgetPage(AtlasPage* page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
}

}  // namespace engine
