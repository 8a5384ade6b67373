#pragma once
// Decoded 8-bit RGBA pixels: from a picture file, from encoded bytes in
// memory (PNG, JPEG and whatever SDL_image reads) or from raw pixels; saved
// as PNG, JPEG or BMP by the file's extension.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Image : public Ref {
 public:
  Image() = default;

  /// Decodes a picture found through the search paths; false when missing or undecodable.
  bool initWithImageFile(const std::string& path);
  /// Decodes encoded bytes; false when they are not a picture.
  bool initWithImageData(const uint8_t* data, size_t length);
  /// Decodes encoded bytes into 8-bit RGBA (safe on any thread); false when
  /// they are not a picture.
  static bool decode(const uint8_t* data, size_t length, std::vector<uint8_t>* rgba, int* width,
                     int* height);
  /// Reads a PNG's or a JPEG's size from its header without decoding it;
  /// false for other formats and for headers that do not read.
  static bool peekSize(const uint8_t* data, size_t length, int* width, int* height);
  /// Copies raw RGBA pixels, top row first.
  bool initWithRawData(const uint8_t* rgba, int width, int height);

  const uint8_t* getData() const { return pixels_.data(); }
  uint8_t* getData() { return pixels_.data(); }
  size_t getDataLen() const { return pixels_.size(); }
  /// Hands the pixels over (to a texture), leaving the image empty.
  std::vector<uint8_t> takePixels() { return std::exchange(pixels_, {}); }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }

  /// Writes PNG (".png"), JPEG (".jpg", ".jpeg") or BMP (".bmp"). Without
  /// `keepAlpha` the picture is written opaque. JPEG never has alpha.
  bool saveToFile(const std::string& path, bool keepAlpha = true) const;

 protected:
  ~Image() override = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
