#pragma once
// A picture on the stage: a window of a texture (in the picture's pixels,
// origin top-left, y down; an empty window draws nothing), flips, tint and
// opacity from the node, and a blend mode. Anchored at its centre.

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Quads.h"

namespace engine {

class Image;
class Texture;

/// GL-style blend factors, for code that speaks in them; see Sprite::setBlendFunc.
struct BlendFunc {
  static constexpr unsigned kZero = 0;
  static constexpr unsigned kOne = 1;
  static constexpr unsigned kSrcAlpha = 0x0302;
  static constexpr unsigned kOneMinusSrcAlpha = 0x0303;

  unsigned src = kSrcAlpha;
  unsigned dst = kOneMinusSrcAlpha;

  static constexpr BlendFunc additive() { return {kOne, kOne}; }
  static constexpr BlendFunc alphaBlend() { return {kSrcAlpha, kOneMinusSrcAlpha}; }
  /// The closest mode the renderer has: anything with destination one adds.
  BlendMode toMode() const;
};

class Sprite : public Node {
 public:
  /// A sprite of the whole picture; a missing picture gives the placeholder box.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& textureRect);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& textureRect);
  /// A sprite without a picture (draws nothing until given one).
  static Sprite* create();

  bool init() override;
  bool initWithTexture(Texture* texture);
  bool initWithTexture(Texture* texture, const Rect& textureRect);

  /// Replaces the picture and shows all of it.
  void setTexture(Texture* texture);
  void setTexture(const std::string& file);
  Texture* getTexture() const { return texture_.get(); }
  /// The window of the texture shown; the content size follows it.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return textureRect_; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }
  void setBlendFunc(const BlendFunc& func) { blend_ = func.toMode(); }

  /// The shown window's pixels as an autoreleased image (flips applied), or
  /// null without a picture; for grey copies and checks.
  Image* newImage() const;

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  Sprite() = default;
  UvRect uvRect() const;

 private:
  RefPtr<Texture> texture_;
  Rect textureRect_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
