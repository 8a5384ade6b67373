#include "engine/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/RenderFiles.h"

namespace engine {

namespace {

std::string lowerExtension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos) return "";
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
  const std::vector<uint8_t> bytes = RenderFiles::readBytes(path);
  if (bytes.empty()) return false;
  return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithImageData(const uint8_t* data, size_t length) {
  return decode(data, length, &width_, &height_, &pixels_);
}

bool Image::decode(const uint8_t* data, size_t length, int* width, int* height,
                   std::vector<uint8_t>* rgbaOut) {
  if (!data || length == 0) return false;
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
  SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!decoded) return false;
  // PNGs with alpha decode as RGBA already: only other layouts (and colour
  // keys, which the conversion turns into alpha) need converting.
  SDL_Surface* rgba = decoded;
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(decoded)) {
    rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return false;
  }
  *width = rgba->w;
  *height = rgba->h;
  std::vector<uint8_t>& pixels = *rgbaOut;
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  SDL_LockSurface(rgba);
  const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
  if (static_cast<size_t>(rgba->pitch) == rowBytes) {
    pixels.assign(rows, rows + rowBytes * static_cast<size_t>(rgba->h));
  } else {
    pixels.clear();
    pixels.reserve(rowBytes * static_cast<size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
      const uint8_t* from = rows + static_cast<size_t>(row) * rgba->pitch;
      pixels.insert(pixels.end(), from, from + rowBytes);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

namespace {

uint32_t bigEndian(const uint8_t* at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | at[i];
  return value;
}

bool pngSize(const uint8_t* data, size_t length, int* width, int* height) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (length < 24 || std::memcmp(data, kSignature, sizeof kSignature) != 0 ||
      std::memcmp(data + 12, "IHDR", 4) != 0) {
    return false;
  }
  *width = static_cast<int>(bigEndian(data + 16, 4));
  *height = static_cast<int>(bigEndian(data + 20, 4));
  return true;
}

// The frame size of the first start-of-frame segment.
bool jpegSize(const uint8_t* data, size_t length, int* width, int* height) {
  if (length < 4 || data[0] != 0xff || data[1] != 0xd8) return false;
  size_t at = 2;
  while (at + 4 <= length) {
    if (data[at] != 0xff) return false;
    const uint8_t marker = data[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    const size_t segment = bigEndian(data + at + 2, 2);
    const bool startOfFrame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startOfFrame) {
      if (at + 9 > length) return false;
      *height = static_cast<int>(bigEndian(data + at + 5, 2));
      *width = static_cast<int>(bigEndian(data + at + 7, 2));
      return true;
    }
    if (segment < 2) return false;
    at += 2 + segment;
  }
  return false;
}

}  // namespace

bool Image::readSize(const uint8_t* data, size_t length, int* width, int* height) {
  if (!data) return false;
  int w = 0;
  int h = 0;
  if (!pngSize(data, length, &w, &h) && !jpegSize(data, length, &w, &h)) return false;
  if (w <= 0 || h <= 0 || w > kMostSide || h > kMostSide) return false;
  *width = w;
  *height = h;
  return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  return true;
}

bool Image::saveToFile(const std::string& path, bool keepAlpha) const {
  if (pixels_.empty()) return false;
  std::vector<uint8_t> copy = pixels_;
  const std::string ext = lowerExtension(path);
  const bool jpeg = ext == "jpg" || ext == "jpeg";
  if (!keepAlpha || jpeg) {
    for (size_t i = 3; i < copy.size(); i += 4) copy[i] = 255;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  int result = -1;
  if (ext == "png") {
    result = IMG_SavePNG(surface, path.c_str());
  } else if (jpeg) {
    result = IMG_SaveJPG(surface, path.c_str(), 90);
  } else if (ext == "bmp") {
    result = SDL_SaveBMP(surface, path.c_str());
  } else {
    log("image: unknown picture format for %s", path.c_str());
  }
  SDL_FreeSurface(surface);
  if (result != 0 && !ext.empty()) log("image: cannot save %s: %s", path.c_str(), SDL_GetError());
  return result == 0;
}

}  // namespace engine
