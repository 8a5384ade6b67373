#include "engine/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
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

// A growing memory stream for SDL's encoders. They ignore failed writes to a
// file (a full disk still reads as saved), so the picture is encoded here and
// written in one go by AtomicFile, which reports every failure.
std::string& bytesOf(SDL_RWops* stream) {
  return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

Sint64& positionOf(SDL_RWops* stream) {
  return *static_cast<Sint64*>(stream->hidden.unknown.data2);
}

Sint64 encodedSize(SDL_RWops* stream) { return static_cast<Sint64>(bytesOf(stream).size()); }

Sint64 encodedSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? positionOf(stream)
                                              : encodedSize(stream);
  if (base + offset < 0) return SDL_SetError("seek before the start of the picture");
  return positionOf(stream) = base + offset;
}

size_t encodedRead(SDL_RWops* /*stream*/, void* /*to*/, size_t /*size*/, size_t /*count*/) {
  return 0;
}

size_t encodedWrite(SDL_RWops* stream, const void* from, size_t size, size_t count) {
  std::string& bytes = bytesOf(stream);
  const size_t at = static_cast<size_t>(positionOf(stream));
  const size_t length = size * count;
  if (bytes.size() < at + length) bytes.resize(at + length);
  std::memcpy(bytes.data() + at, from, length);
  positionOf(stream) += static_cast<Sint64>(length);
  return count;
}

int encodedClose(SDL_RWops* /*stream*/) { return 0; }

// Encodes the surface in the format the extension names; false when the
// extension names none or the encoder fails.
bool encode(SDL_Surface* surface, const std::string& ext, std::string* bytes) {
  Sint64 position = 0;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return false;
  stream->size = encodedSize;
  stream->seek = encodedSeek;
  stream->read = encodedRead;
  stream->write = encodedWrite;
  stream->close = encodedClose;
  stream->hidden.unknown.data1 = bytes;
  stream->hidden.unknown.data2 = &position;
  int result = -1;
  if (ext == "png") {
    result = IMG_SavePNG_RW(surface, stream, 0);
  } else if (ext == "jpg" || ext == "jpeg") {
    result = IMG_SaveJPG_RW(surface, stream, 0, 90);
  } else if (ext == "bmp") {
    result = SDL_SaveBMP_RW(surface, stream, 0);
  }
  SDL_FreeRW(stream);
  return result == 0;
}

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
  const std::vector<uint8_t> bytes = RenderFiles::readBytes(path);
  if (bytes.empty()) return false;
  return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithImageData(const uint8_t* data, size_t length) {
  return decode(data, length, &pixels_, &width_, &height_);
}

bool Image::decode(const uint8_t* data, size_t length, std::vector<uint8_t>* rgbaOut, int* width,
                   int* height) {
  if (!data || length == 0 || length > static_cast<size_t>(INT32_MAX)) return false;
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
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  std::vector<uint8_t>& pixels = *rgbaOut;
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

uint32_t bigEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// Larger than any picture the game draws: such a header is not trusted.
constexpr uint32_t kMostSide = 16384;

bool acceptSize(uint32_t w, uint32_t h, int* width, int* height) {
  if (w == 0 || h == 0 || w > kMostSide || h > kMostSide) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

// The first chunk of a PNG is IHDR: width and height, 4 bytes each.
bool peekPng(const uint8_t* d, size_t n, int* width, int* height) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (n < 24 || !std::equal(kSignature, kSignature + 8, d) ||
      std::string(reinterpret_cast<const char*>(d + 12), 4) != "IHDR") {
    return false;
  }
  return acceptSize(bigEndian(d + 16, 4), bigEndian(d + 20, 4), width, height);
}

// Walks the JPEG's segments to its frame header (SOF0..SOF15 but DHT, JPG, DAC).
bool peekJpeg(const uint8_t* d, size_t n, int* width, int* height) {
  if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  size_t i = 2;
  while (i + 4 <= n) {
    if (d[i] != 0xFF) return false;
    const uint8_t marker = d[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
      i += 2;
      continue;
    }
    const size_t length = bigEndian(d + i + 2, 2);
    if (length < 2) return false;
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || i + 9 > n) return false;
      return acceptSize(bigEndian(d + i + 7, 2), bigEndian(d + i + 5, 2), width, height);
    }
    i += 2 + length;
  }
  return false;
}

}  // namespace

bool Image::peekSize(const uint8_t* data, size_t length, int* width, int* height) {
  if (!data) return false;
  return peekPng(data, length, width, height) || peekJpeg(data, length, width, height);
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
  const bool known = ext == "png" || jpeg || ext == "bmp";
  std::string bytes;
  const bool encoded = known && encode(surface, ext, &bytes);
  SDL_FreeSurface(surface);
  if (!known) {
    log("image: unknown picture format for %s", path.c_str());
    return false;
  }
  if (!encoded) {
    log("image: cannot save %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  // AtomicFile logs its own failures; the old file stays whole. A picture
  // can be taken again, so it is not flushed to disk.
  return AtomicFile::write(path, bytes, AtomicFile::Durability::replaceOnly);
}

}  // namespace engine
