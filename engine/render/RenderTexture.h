#pragma once
// Draws node trees that are in no scene into a texture: begin (optionally
// with a clear), visit nodes, end. The result can be read back, shown on the
// stage (the node draws its texture, anchored at its centre) or saved in the
// writable folder.

#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class Image;
class SdlRenderer;
class Sprite;
class Texture;

class RenderTexture : public Node {
 public:
  using SaveCallback = std::function<void(RenderTexture*, const std::string& fullPath)>;

  /// Null when the size is not positive.
  static RenderTexture* create(int width, int height);

  /// Starts drawing into the texture, keeping what it holds.
  void begin();
  /// Starts drawing after clearing to a colour (components 0..1).
  void beginWithClear(float r, float g, float b, float a);
  /// Clears while drawing (between begin and end).
  void clear(float r, float g, float b, float a);
  /// Draws a node and its children into the texture, the node's own transform
  /// placing it in the texture's pixels (origin bottom-left). Only between begin and end.
  void visitNode(Node* node);
  void end();
  bool isDrawing() const { return drawing_; }

  Texture* getTexture() const { return texture_.get(); }
  /// The sprite that shows the texture.
  Sprite* getSprite() const { return sprite_.get(); }
  /// The texture's pixels as an autoreleased image (null without a renderer).
  Image* newImage();
  /// Writes the picture as `fileName` in the writable folder (PNG, JPEG or BMP
  /// by extension) and, once written, calls back with the full path at the start
  /// of the next frame. False (and no call back) when the name is unsafe or the
  /// write fails.
  bool saveToFile(const std::string& fileName, bool isRGBA = true, SaveCallback callback = nullptr);

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  RenderTexture() = default;
  ~RenderTexture() override;

 private:
  bool initWithSize(int width, int height);

  RefPtr<Texture> texture_;
  RefPtr<Sprite> sprite_;
  SdlRenderer* renderer_ = nullptr;  // while drawing
  bool drawing_ = false;
};

}  // namespace engine
