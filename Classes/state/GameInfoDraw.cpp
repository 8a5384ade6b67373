// Drawing helpers: digit numbers, the fade overlay, the button wobble, grey
// copies of pictures.

#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "state/GameInfo.h"
#include "state/GameInfoFadeWatch.h"

namespace {

// Seven digits at most, which matches the cap in digitCount.
constexpr int kMaxDrawnNumber = 9999999;
constexpr int kFadeOverlayZ = 101;
constexpr uint8_t kFadeOverlayAlpha = 79;

// Shared by all the fade calls: add_my_Color points it at the newest overlay and forgetFadeOverlay
// clears it.
engine::LayerColor* pLabelcolor = nullptr;
// The opacity is kept as a float so that steps smaller than one unit add up over frames instead of
// being lost in the uint8_t cast.
float layerColorNumber = 0;
bool isADD = false;

// Counts places by comparing with 10, 100 and so on: 1000 passes three limits and gives 4, while 0
// gives 1. The n < 7 test ends the loop for larger values.
int digitCount(int value) {
  int n = 1;
  for (int limit = 10; n < 7 && value >= limit; limit *= 10) ++n;
  return n;
}

// Returned-list order of the digits (1 = most significant): the last two
// first, then the rest from the third-last down.
std::vector<int> listOrder(int n) {
  // A single digit has no second-last place, so it needs its own case. Four digits give {3, 4, 2,
  // 1}.
  if (n == 1) return {1};
  if (n == 2) return {1, 2};
  std::vector<int> order = {n - 1, n};
  for (int k = n - 2; k >= 1; --k) order.push_back(k);
  return order;
}

int powerOfTen(int exponent) {
  int p = 1;
  while (exponent-- > 0) p *= 10;
  return p;
}

}  // namespace

// Removes the old digits, builds new ones and returns them, so the caller must keep the returned
// list and pass it as old next time. The parent should be the one the old digits were added to.
GameInfo::SpriteList GameInfo::addNumberShow(SpriteList old, int value, float spacing,
                                             const std::string& prefix, engine::Node* parent, int z,
                                             const engine::Vec2& pos, float scale,
                                             bool anchorBottom) {
  while (!old.empty()) {
    engine::Sprite* digit = old.back();
    if (parent) parent->removeChild(digit, true);
    old.erase(old.size() - 1);
  }
  // The old digits are already gone here, so an out-of-range value clears the display and returns
  // an empty list.
  if (value < 0 || value > kMaxDrawnNumber) return old;

  const float step = spacing * scale;
  const int n = digitCount(value);
  // Entry 0 stays unused so that k is both the place and the index.
  std::vector<engine::Sprite*> digits(n + 1, nullptr);
  for (int k = 1; k <= n; ++k) {
    // For 305, k = 1, 2, 3 gives 305 / 100 = 3, 30 % 10 = 0 and 305 % 10 = 5.
    const int d = (value / powerOfTen(n - k)) % 10;
    char file[512];
    std::snprintf(file, sizeof file, "%s%d.png", prefix.c_str(), d);
    engine::Sprite* sprite = engine::Sprite::create(file);
    // A digit without a picture leaves a gap; the others keep their places because the position
    // depends on k alone.
    if (!sprite) continue;
    sprite->setScale(scale);
    // Centres the row on pos.x: with a step of 20, two digits sit at -10 and +10, three at -20, 0
    // and +20.
    sprite->setPosition(pos.x + (k - (n + 1) / 2.0f) * step, pos.y);
    if (parent) parent->addChild(sprite, z);
    digits[k] = sprite;
  }
  for (int k : listOrder(n)) {
    if (!digits[k]) continue;
    if (anchorBottom) digits[k]->setAnchorPoint(engine::Vec2(0.5f, 0));
    old.pushBack(digits[k]);
  }
  return old;
}

// Restarts the shared fade state, so the first myColorRun call lowers the opacity from the given
// value, which must lie in 0..255 to survive the cast.
void GameInfo::add_my_Color(engine::Node* node, float opacity) {
  layerColorNumber = opacity;
  isADD = false;
  engine::LayerColor* overlay = engine::LayerColor::create(
      engine::Color4B(0, 0, 0, kFadeOverlayAlpha), 640 * get_xScale(), 960 * get_yScale());
  overlay->setPosition(0, 0);
  overlay->setOpacity(static_cast<uint8_t>(layerColorNumber));
  overlay->addChild(GameInfoFadeWatch::create(overlay));
  pLabelcolor = overlay;
  if (node) node->addChild(overlay, kFadeOverlayZ);
}

// Moves the opacity up or down, turning at each end; a full sweep takes 1 / k seconds. With dt =
// 0.1 and k = 2 a step is about 51, or five calls from 255 to 0.
bool GameInfo::myColorRun(engine::Node* /*node*/, float dt, int k) {
  if (!pLabelcolor) return false;
  const float step = dt * 255 * k;
  if (isADD) {
    layerColorNumber += step;
    // Clamping keeps the later cast in range and makes the exact comparison in the return value
    // reliable.
    if (layerColorNumber >= 255) {
      layerColorNumber = 255;
      isADD = false;
    }
  } else {
    layerColorNumber -= step;
    if (layerColorNumber <= 0) {
      layerColorNumber = 0;
      isADD = true;
    }
  }
  pLabelcolor->setOpacity(static_cast<uint8_t>(layerColorNumber));
  return layerColorNumber == 0 || layerColorNumber == 255;
}

float GameInfo::fadeOverlayOpacity() { return layerColorNumber; }
bool GameInfo::fadeOverlayDarkening() { return isADD; }
engine::LayerColor* GameInfo::fadeOverlay() { return pLabelcolor; }

// The comparison matters when a new overlay has already replaced the old one: the late watch of
// the old overlay must not clear the new pointer.
void GameInfo::forgetFadeOverlay(engine::LayerColor* overlay) {
  if (pLabelcolor == overlay) pLabelcolor = nullptr;
}

// Squashes, stretches and skews for 9 * u, about 0.4 seconds, ending at scale s on both axes with
// no skew. Pass the resting scale as s.
void GameInfo::runJellyAction(engine::Node* sprite, float s) {
  if (!sprite) return;
  constexpr float u = 0.0444444f;
  const double sd = s;
  auto scaleTo = [sd](float duration, double fx, double fy) {
    return engine::ScaleTo::create(duration, static_cast<float>(fx * sd),
                                   static_cast<float>(fy * sd));
  };
  // Stops a wobble still running from fighting the new one, but ends every other action on the
  // sprite too.
  sprite->stopAllActions();
  sprite->runAction(engine::Sequence::create(
      scaleTo(2 * u, 1.1, 0.9), scaleTo(4 * u, 0.8, 1.1),
      engine::Spawn::create(scaleTo(u, 1.05, 0.95), engine::SkewTo::create(u, 5, 0)),
      engine::Spawn::create(scaleTo(u, 0.9, 1.05), engine::SkewTo::create(u, -10, 0)),
      engine::Spawn::create(scaleTo(u, 1, 1), engine::SkewTo::create(u, 0, 0))));
}

// Tests against a box centred on the sprite's position, edges included, so p must be in the same
// coordinates and the anchor in the middle. The size uses the screen scales, not the sprite's own
// scale. A mode other than 0 or 1 leaves a zero-sized box that only the exact centre hits.
bool GameInfo::isPoint_Hit_Rect(const engine::Vec2& p, engine::Sprite* sprite, int mode) {
  if (!sprite) return false;
  const engine::Size content = sprite->getContentSize();
  float w = 0;
  float h = 0;
  if (mode == 0) {
    w = content.width * get_minScale();
    h = content.height * get_minScale();
  } else if (mode == 1) {
    w = content.width * get_xScale();
    h = content.height * get_yScale();
  }
  const engine::Vec2 c = sprite->getPosition();
  return p.x >= c.x - w / 2 && p.x <= c.x + w / 2 && p.y >= c.y - h / 2 && p.y <= c.y + h / 2;
}

// Works on image data from newImage and returns a new sprite, or null when the sprite, image or
// texture is missing.
engine::Sprite* GameInfo::addGray(engine::Sprite* sprite) {
  if (!sprite) return nullptr;
  engine::Image* image = sprite->newImage();
  if (!image) return nullptr;
  uint8_t* px = image->getData();
  // Steps over four-byte pixels and leaves the fourth byte alone. Writing i + 3 < length avoids
  // the unsigned wrap that length - 3 would have on very short data.
  for (size_t i = 0; i + 3 < image->getDataLen(); i += 4) {
    // The weights add up to 1, so the grey stays within 0..255.
    const double grey = 0.3 * px[i + 2] + 0.6 * px[i + 1] + 0.1 * px[i];
    const auto g = static_cast<uint8_t>(static_cast<unsigned>(grey) & 0xFF);
    px[i] = px[i + 1] = px[i + 2] = g;
  }
  engine::Texture* texture = engine::Texture::createWithImage(*image);
  return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}
