/*
 * Draws into a texture by making it the renderer's current target for a while. Beginning pushes
 * the texture on the renderer's target stack, clearing and visiting act only while that push
 * holds, and ending pops it. Reading the pixels back opens and closes such a span itself when none
 * is open, and saving to a file builds on that read.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Quads.h"
#include "engine/render/RenderFiles.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
uint8_t toByte(float component) {
  // Clamping first keeps the cast from wrapping; 0.5 becomes 127.5 and rounds to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(component, 0.f, 1.f) * 255.f));
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  auto* target = new RenderTexture();
  if (!target->initWithSize(width, height)) {
    target->release();
    return nullptr;
  }
  target->autorelease();
  return target;
}

bool RenderTexture::initWithSize(int width, int height) {
  if (!Node::init()) return false;
  texture_ = Texture::createRenderTarget(width, height);
  if (!texture_) return false;
  sprite_ = Sprite::createWithTexture(texture_.get());
  sprite_->setAnchorPoint(Vec2());
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(texture_->getContentSize());
  return true;
}

RenderTexture::~RenderTexture() {
  // The renderer's target stack holds a plain pointer to the texture, so it must be popped before
  // texture_ lets go.
  if (drawing_) end();
}

void RenderTexture::begin() {
  // Spans do not nest: a second begin does nothing, and the first end closes the span.
  if (drawing_) return;
  renderer_ = SdlRenderer::currentOrOffscreen();
  // True only after a successful push, so end never pops a target that this object did not push.
  drawing_ = renderer_ && renderer_->pushTarget(texture_.get());
  if (!drawing_) renderer_ = nullptr;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  if (drawing_) renderer_->clear({toByte(r), toByte(g), toByte(b), toByte(a)});
}

void RenderTexture::visitNode(Node* node) {
  if (drawing_ && node) node->visit(*renderer_, AffineTransform::identity());
}

void RenderTexture::end() {
  if (!drawing_) return;
  renderer_->popTarget();
  renderer_ = nullptr;
  drawing_ = false;
}

Image* RenderTexture::newImage() {
  SdlRenderer* renderer = SdlRenderer::currentOrOffscreen();
  const bool wasDrawing = drawing_;
  // readPixels reads the target on top of the stack, so the texture is pushed first; a span the
  // caller already opened stays open.
  if (!wasDrawing) begin();
  if (!drawing_) return nullptr;
  const PixelBuffer pixels = renderer->readPixels();
  if (!wasDrawing) end();
  auto* image = new Image();
  image->autorelease();
  if (!image->initWithRawData(pixels.rgba.data(), pixels.width, pixels.height)) return nullptr;
  return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback) {
  const std::string path = FileUtils::joinSafely(RenderFiles::writablePath(), fileName);
  if (path.empty()) return false;
  Image* image = newImage();
  if (!image || !image->saveToFile(path, isRGBA)) {
    log("render texture: cannot save %s", path.c_str());
    return false;
  }
  if (callback) {
    retain();  // kept until the call back has run
    // The callback and path are captured by value because this call has returned by the time they
    // are used. The release comes last, as it may destroy this object.
    Director::getInstance()->performOnMainThread([this, callback, path] {
      callback(this, path);
      release();
    });
  }
  return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  // The default UvRect spans the whole texture, stretched over the node's content size.
  Quads::draw(renderer, texture_.get(), nodeToWorld, Rect(Vec2(), getContentSize()), UvRect{},
              Quads::displayedColor(getDisplayedColor(), getDisplayedOpacity()), BlendMode::Alpha);
}

}  // namespace engine
