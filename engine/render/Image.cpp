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
  width_ = rgba->w;
  height_ = rgba->h;
  const size_t rowBytes = static_cast<size_t>(width_) * 4;
  SDL_LockSurface(rgba);
  const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
  if (static_cast<size_t>(rgba->pitch) == rowBytes) {
    pixels_.assign(rows, rows + rowBytes * static_cast<size_t>(height_));
  } else {
    pixels_.clear();
    pixels_.reserve(rowBytes * static_cast<size_t>(height_));
    for (int row = 0; row < height_; ++row) {
      const uint8_t* from = rows + static_cast<size_t>(row) * rgba->pitch;
      pixels_.insert(pixels_.end(), from, from + rowBytes);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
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
