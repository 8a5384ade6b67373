/*
 * Connects an SDL window to the Director. The constructor sets the director's frame size and
 * either opens the renderer at once or leaves a hook that opens it on demand; both ways go through
 * getRenderer(), which tries only once. pollEvents() turns mouse input into touches and keys into
 * accelerometer values or a Back key, all queued on the director. A frame is beginFrame(), the
 * drawing, then present(), with any screenshot taken before present().
 */
#include "engine/render/GLView.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {

std::unique_ptr<GLView> GLView::create(const std::string& title, const Size& frameSize,
                                       RenderMode mode, Opening opening) {
  return std::unique_ptr<GLView>(new GLView({mode, frameSize, title}, opening));
}

GLView::GLView(RendererOptions options, Opening opening)
    : options_(std::move(options)), frameSize_(options_.frameSize), mode_(options_.mode) {
  Director* director = Director::getInstance();
  director->setFrameSize(frameSize_);
  if (opening == Opening::Now) {
    director->setRenderer(getRenderer());
  } else {
    SdlRenderer::setOpenOnDemand([this] { return getRenderer(); });
  }
}

GLView::~GLView() {
  // The hook captured this view, so it must not outlive it; once opened_ is set, getRenderer() has
  // already removed it.
  if (!opened_) SdlRenderer::setOpenOnDemand(nullptr);
  Director* director = Director::getInstance();
  // A renderer that someone else gave the director is left in place.
  if (renderer_ && director->getRenderer() == renderer_.get()) director->setRenderer(nullptr);
}

SdlRenderer* GLView::getRenderer() const {
  if (!opened_) {
    // Set before the attempt, so a failed creation is not repeated on each call and later calls
    // return null.
    opened_ = true;
    SdlRenderer::setOpenOnDemand(nullptr);
    renderer_ = SdlRenderer::create(options_);
  }
  return renderer_.get();
}

void GLView::setTitle(const std::string& title) {
  if (renderer_ && renderer_->window()) SDL_SetWindowTitle(renderer_->window(), title.c_str());
}

// Flips the y axis: in a frame 800 high, a click at y = 100 from the top becomes 700 from the
// bottom.
Vec2 GLView::toWorld(int x, int y) const {
  // With a logical size SDL already reports mouse positions in frame pixels.
  return {static_cast<float>(x), frameSize_.height - static_cast<float>(y)};
}

bool GLView::pollEvents() {
  // Polling does not open the renderer; a simulated shake below still advances without a window.
  if (renderer_ && renderer_->window()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
  }
  if (shakeFramesLeft_ > 0) {
    --shakeFramesLeft_;
    // Space sets 8 frames: the first poll counts down to 7 and queues -1.6, the next to 6 and
    // queues +1.6, and so on down to 0.
    const double sign = (shakeFramesLeft_ % 2 == 0) ? 1.0 : -1.0;
    Director::getInstance()->queueAcceleration(kShake * sign, kShake * sign, -1.0);
    // Puts back the tilt of the arrow keys, or the last shake value would remain the latest one
    // queued.
    if (shakeFramesLeft_ == 0) queueTilt();
  }
  return open_;
}

void GLView::handle(const SDL_Event& event) {
  Director* director = Director::getInstance();
  switch (event.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        director->queueTouch(TouchPhase::Began, toWorld(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_)
        director->queueTouch(TouchPhase::Moved, toWorld(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // Ended is queued only after a Began from this view, so a stray release makes no touch.
      if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        director->queueTouch(TouchPhase::Ended, toWorld(event.button.x, event.button.y));
      }
      break;
    case SDL_KEYDOWN:
      // Without this check the key repeat of a held Space would keep restarting the shake.
      if (!event.key.repeat) handleKey(event.key.keysym.sym, true);
      break;
    case SDL_KEYUP:
      handleKey(event.key.keysym.sym, false);
      break;
    default:
      break;
  }
}

void GLView::handleKey(SDL_Keycode key, bool pressed) {
  const int on = pressed ? 1 : 0;
  switch (key) {
    case SDLK_LEFT:
      tiltX_ = -on;
      queueTilt();
      break;
    case SDLK_RIGHT:
      tiltX_ = on;
      queueTilt();
      break;
    case SDLK_DOWN:
      tiltY_ = -on;
      queueTilt();
      break;
    case SDLK_UP:
      tiltY_ = on;
      queueTilt();
      break;
    case SDLK_SPACE:
      if (pressed) shakeFramesLeft_ = kShakeFrames;
      break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      Director::getInstance()->queueKey(KeyCode::Back, pressed);
      break;
    default:
      break;
  }
}

void GLView::queueTilt() {
  Director::getInstance()->queueAcceleration(tiltX_ * kTilt, tiltY_ * kTilt, -1.0);
}

void GLView::beginFrame() {
  if (SdlRenderer* renderer = getRenderer()) renderer->clear({0, 0, 0, 255});
}

void GLView::present() {
  if (SdlRenderer* renderer = getRenderer()) renderer->present();
}

PixelBuffer GLView::readPixels() {
  SdlRenderer* renderer = getRenderer();
  return renderer ? renderer->readPixels() : PixelBuffer{};
}

bool GLView::saveScreenshot(const std::string& path) {
  const PixelBuffer pixels = readPixels();
  RefPtr<Image> image(new Image());
  // Drops the reference from new, leaving the RefPtr as sole owner.
  image->release();
  if (!image->initWithRawData(pixels.rgba.data(), pixels.width, pixels.height)) {
    log("screenshot: nothing drawn to save in %s", path.c_str());
    return false;
  }
  // Passing false writes every pixel opaque, whatever alpha the frame holds.
  return image->saveToFile(path, false);
}

}  // namespace engine
