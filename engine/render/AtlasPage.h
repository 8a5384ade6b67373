#pragma once
// One shared picture page of the texture atlas: small pictures are packed
// onto it in shelves, each with its edge pixels repeated once around it so
// that linear filtering never picks up a neighbour. The page owns one SDL
// texture per renderer and uploads its pictures' pixels into it on demand;
// the pictures keep their own pixels, the page keeps none.

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class SdlRenderer;
class Texture;

class AtlasPage : public Ref {
 public:
  // A page's texture is made (and cleared by the driver) on its first draw,
  // only as high as its pictures reach, rounded up to a power of two (so a
  // picture's texture coordinates stay exact): a whole 1024 page cost the
  // first frame about 5 ms. It is made again, higher, when pictures added
  // later reach below it.
  static constexpr int kSide = 1024;
  /// Repeated edge pixels on each side of a picture.
  static constexpr int kExtrusion = 1;

  AtlasPage() = default;
  ~AtlasPage() override;
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;

  /// Finds room for a picture; its pixels start at (x, y). False when full.
  bool reserve(int width, int height, int& x, int& y);
  /// The picture now lives at (x, y) on this page (reserved before).
  void add(const Texture* picture, int x, int y);
  /// The picture is gone; its area is not reused.
  void remove(const Texture* picture);
  bool empty() const { return members_.empty(); }

  /// The page's SDL texture for this renderer, with every picture uploaded.
  SDL_Texture* handleFor(SdlRenderer& renderer);
  /// Height of the page's texture (kSide before the first draw).
  int textureHeight() const { return textureHeight_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int nextX = 0;
  };
  struct Member {
    const Texture* picture = nullptr;
    int x = 0;
    int y = 0;
    bool uploaded = false;
  };

  bool createHandle(SdlRenderer& renderer);
  void upload(Member& member);
  void dropHandle();

  std::vector<Shelf> shelves_;
  int usedHeight_ = 0;
  std::vector<Member> members_;
  int pendingUploads_ = 0;
  int textureHeight_ = kSide;
  SDL_Texture* handle_ = nullptr;
  uint64_t ownerId_ = 0;
};

}  // namespace engine
