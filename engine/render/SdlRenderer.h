#pragma once
// The one SDL draw path shared by the desktop window, headless runs and tests.
// Every node ends up here as triangles; consecutive triangles that share a
// SDL texture and blend mode are merged into one SDL_RenderGeometry call
// (pictures packed on one atlas page share its SDL texture).

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Renderer.h"

namespace engine {

class Texture;

/// Which SDL drivers to use. Only the drivers differ; the drawing is the same.
enum class RenderMode : uint8_t {
  Test,      // dummy video, software renderer: stable pixels
  Headless,  // offscreen video with GL, falling back to software
  Desktop,   // the default video driver and a visible window
};

struct RendererOptions {
  RenderMode mode = RenderMode::Test;
  Size frameSize{640.f, 960.f};
  std::string title = "candy";
};

/// Pixels read back from a target, 8-bit RGBA, top row first.
struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  /// Pixel at world coordinates (bottom-left origin); transparent black outside.
  Color4B at(int x, int yFromBottom) const;
};

class SdlRenderer : public Renderer {
 public:
  /// Opens a window and renderer for the mode, falling back through the
  /// drivers that can work here. Null only when SDL cannot draw at all.
  static std::unique_ptr<SdlRenderer> create(const RendererOptions& options);
  /// The renderer textures are uploaded to (the most recent one alive).
  static SdlRenderer* current();
  /// current(), or else the one the view opens on first need (see
  /// setOpenOnDemand), or else a hidden software renderer made on first need,
  /// so that render-to-texture works in tools and tests without a window.
  static SdlRenderer* currentOrOffscreen();
  /// What opens the view's renderer when it is first needed; null: none.
  static void setOpenOnDemand(std::function<SdlRenderer*()> open);
  /// True while the renderer with this id is alive (textures check it).
  static bool isAlive(uint64_t id);
  /// Destroys an SDL texture made for the renderer with this id, after
  /// sending a pending batch that draws with it; nothing when that renderer
  /// is gone (it freed its textures itself).
  static void destroyTexture(SDL_Texture* handle, uint64_t ownerId);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount, BlendMode blend) override;
  void pushClip(const Rect& worldRect) override;
  void popClip() override;
  Size targetSize() const override;

  /// Clears the current target (the clip is ignored for clearing).
  void clear(Color4B color);
  /// Sends the pending batch to SDL.
  void flush();

  /// Shows the frame in the window.
  void present();
  /// Draws into a render-target texture until popTarget(); false if it cannot.
  bool pushTarget(Texture* target);
  void popTarget();
  /// Reads the current target (the frame, or the pushed texture).
  PixelBuffer readPixels();

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  uint64_t id() const { return id_; }
  const std::string& driverName() const { return driverName_; }
  const std::string& videoDriverName() const { return videoDriver_; }
  Size frameSize() const { return frameSize_; }
  /// SDL_RenderGeometry calls made so far (for batching checks).
  uint64_t geometryCalls() const { return geometryCalls_; }

 private:
  SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, Size frameSize,
              std::string video);

  struct TargetState {
    Texture* texture = nullptr;
    std::vector<SDL_Rect> clips;
  };

  void applyClip();
  float targetHeight() const;
  SDL_Texture* handleFor(Texture* texture);
  void flushIfUsing(SDL_Texture* handle);
  void appendVertices(const Texture* texture, const Vertex* vertices, int vertexCount);
  void nudgeTransposedQuads(int first);
  void splitOverflowingTriangles(size_t firstIndex);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // drawing surface when no video driver works
  SDL_Renderer* renderer_ = nullptr;
  Size frameSize_;
  uint64_t id_ = 0;
  std::string driverName_;
  std::string videoDriver_;
  uint64_t geometryCalls_ = 0;
  bool softwareQuirks_ = false;
  static constexpr int kPresentsPerSync = 60;
  int presentsSinceSync_ = 0;

  std::vector<TargetState> targets_;  // back() is current; [0] is the frame
  std::vector<SDL_Vertex> pendingVertices_;
  std::vector<int> pendingIndices_;
  SDL_Texture* pendingHandle_ = nullptr;  // null: solid colour
  BlendMode pendingBlend_ = BlendMode::Alpha;
};

}  // namespace engine
