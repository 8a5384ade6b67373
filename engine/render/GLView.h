#pragma once
// The game's view: a window on the desktop, or a hidden one for headless runs
// and tests (see RenderMode). It owns the renderer, hands it to the director,
// turns SDL input into the director's input queue, presents frames and takes
// screenshots. The game keeps its frame size; the window is scaled to fit
// the screen.

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

namespace engine {

class GLView {
 public:
  /// Accelerometer values the keyboard stands in for.
  static constexpr double kTilt = 0.5;   // an arrow key held
  static constexpr double kShake = 1.6;  // Space: a hard shake either way
  static constexpr int kShakeFrames = 8;

  /// When the view's renderer opens.
  enum class Opening {
    Now,          // at once, and it becomes the director's renderer
    OnFirstNeed,  // at the first getRenderer() (or render-to-texture); the
                  // director's renderer is then the caller's to set
  };
  /// Opens the view and makes it the director's frame size (and, opened now,
  /// its renderer). Never null: without any SDL drawing it runs with drawing off.
  static std::unique_ptr<GLView> create(const std::string& title, const Size& frameSize,
                                        RenderMode mode, Opening opening = Opening::Now);
  ~GLView();
  GLView(const GLView&) = delete;
  GLView& operator=(const GLView&) = delete;

  /// Takes SDL events into the director's queue; false once the window is closed.
  bool pollEvents();
  /// Clears the frame to black before the director draws.
  void beginFrame();
  /// Shows the frame drawn since beginFrame().
  void present();
  /// The frame drawn so far (before present()).
  PixelBuffer readPixels();
  /// Writes the frame as PNG, BMP or JPEG by the file's extension.
  bool saveScreenshot(const std::string& path);

  /// The renderer, opened here if it is not yet; null when SDL cannot draw.
  SdlRenderer* getRenderer() const;
  /// The renderer if it is open, else null (never opens it).
  SdlRenderer* rendererIfOpen() const { return renderer_.get(); }
  Size getFrameSize() const { return frameSize_; }
  RenderMode getMode() const { return mode_; }
  bool isOpen() const { return open_; }
  void setTitle(const std::string& title);

  /// Window position (top-left origin, window pixels, logical size applied) to world.
  Vec2 toWorld(int x, int y) const;

 private:
  GLView(RendererOptions options, Opening opening);
  void handle(const SDL_Event& event);
  void handleKey(SDL_Keycode key, bool pressed);
  void queueTilt();

  RendererOptions options_;
  mutable std::unique_ptr<SdlRenderer> renderer_;
  mutable bool opened_ = false;  // tried to open the renderer (it may have failed)
  Size frameSize_;
  RenderMode mode_;
  bool open_ = true;
  bool mouseDown_ = false;
  int tiltX_ = 0;  // -1, 0, 1 from the arrow keys
  int tiltY_ = 0;
  int shakeFramesLeft_ = 0;
};

}  // namespace engine
