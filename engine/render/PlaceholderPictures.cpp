/*
 * Supplies a size and a translucent magenta box for a picture that cannot be found. The manifest
 * is parsed on the first size lookup and kept in a map guarded by one mutex; a reload just drops
 * it, so the next lookup reads the file again. Building the texture uses none of that shared
 * state.
 */
#include "engine/render/PlaceholderPictures.h"

#include <mutex>
#include <sstream>
#include <vector>

#include "engine/render/RenderFiles.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int kBorder = 2;
constexpr uint8_t kBorderColor[4] = {255, 0, 255, 255};
constexpr uint8_t kFillColor[4] = {255, 0, 255, 48};

std::mutex gManifestMutex;
bool gLoaded = false;
std::map<std::string, Size> gSizes;

std::string lastPart(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::map<std::string, Size> PlaceholderPictures::parseManifest(const std::string& text) {
  std::map<std::string, Size> sizes;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name;
    std::string dims;
    // Fields split at whitespace, so a name cannot hold a space, and text after the second field
    // is ignored.
    if (!(fields >> name >> dims) || name[0] == '#') continue;
    const size_t x = dims.find_first_of("xX");
    if (x == std::string::npos) continue;
    // std::stoi throws when no digits lead or the number overflows, so "64x" is skipped, while
    // "64x32px" still reads as 64 by 32.
    try {
      const int w = std::stoi(dims.substr(0, x));
      const int h = std::stoi(dims.substr(x + 1));
      if (w > 0 && h > 0 && w <= 8192 && h <= 8192) {
        // When a name is repeated, its last valid line wins.
        sizes[name] = Size(static_cast<float>(w), static_cast<float>(h));
      }
    } catch (const std::exception&) {
      // not a size: skip the line
    }
  }
  return sizes;
}

void PlaceholderPictures::reload() {
  const std::lock_guard<std::mutex> lock(gManifestMutex);
  gLoaded = false;
  gSizes.clear();
}

Size PlaceholderPictures::sizeFor(const std::string& name) {
  const std::lock_guard<std::mutex> lock(gManifestMutex);
  if (!gLoaded) {
    const std::string path = RenderFiles::findQuietly(kManifestName);
    const std::vector<uint8_t> bytes =
        path.empty() ? std::vector<uint8_t>() : RenderFiles::readBytes(path);
    gSizes = parseManifest(std::string(bytes.begin(), bytes.end()));
    // Set even when no manifest was found, so a missing file is not searched for on every lookup.
    gLoaded = true;
  }
  // The exact name goes first: "ui/coin.png" is tried before "coin.png".
  for (const std::string& key : {name, lastPart(name)}) {
    const auto it = gSizes.find(key);
    if (it != gSizes.end()) return it->second;
  }
  return {static_cast<float>(kDefaultSide), static_cast<float>(kDefaultSide)};
}

Texture* PlaceholderPictures::create(const Size& size) {
  const int w = std::max(1, static_cast<int>(size.width));
  const int h = std::max(1, static_cast<int>(size.height));
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // At width 64, columns 0, 1, 62 and 63 are border; a box at most 4 pixels wide or high is
      // all border.
      const bool border = x < kBorder || y < kBorder || x >= w - kBorder || y >= h - kBorder;
      const uint8_t* color = border ? kBorderColor : kFillColor;
      std::copy(color, color + 4, &pixels[(static_cast<size_t>(y) * w + x) * 4]);
    }
  }
  Texture* texture = Texture::createWithPixels(pixels.data(), w, h);
  texture->markPlaceholder();
  return texture;
}

}  // namespace engine
