#pragma once
// A small software-rendered frame for drawing tests: a 64x64 renderer, a
// temporary asset and writable folder, a clean director and texture cache.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PlaceholderPictures.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "io/TempDir.h"

namespace rendertest {

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};

/// RGBA pixels of a w x h picture split into four quadrants, top row first:
/// top-left red, top-right green, bottom-left blue, bottom-right white.
inline std::vector<uint8_t> quadrantPixels(int w, int h) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool right = x >= w / 2;
      const bool bottom = y >= h / 2;
      const engine::Color4B c = bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  return pixels;
}

inline std::vector<uint8_t> solidPixels(int w, int h, engine::Color4B c) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = c.r;
    pixels[i + 1] = c.g;
    pixels[i + 2] = c.b;
    pixels[i + 3] = c.a;
  }
  return pixels;
}

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kFrame = 64;

  void SetUp() override {
    engine::Director::getInstance()->reset();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setSearchPaths({dir.path()});
    files->setWritablePath(dir.path() + "writable/");
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::PlaceholderPictures::reload();
    engine::Log::setQuiet(getenv("RENDER_TEST_LOG") == nullptr);
    renderer = engine::SdlRenderer::create(
        {engine::RenderMode::Test, engine::Size(kFrame, kFrame), "render test"});
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance()->setFrameSize(engine::Size(kFrame, kFrame));
    renderer->clear(kBlack);
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    engine::TextureCache::getInstance()->removeAllTextures();
    renderer.reset();
    engine::FileUtils::getInstance()->reset();
  }

  /// Clears to black, draws the tree and reads the frame back.
  engine::PixelBuffer drawFrame(engine::Node* root) {
    renderer->clear(kBlack);
    root->visit(*renderer, engine::AffineTransform::identity());
    return renderer->readPixels();
  }

  /// Writes a PNG of the pixels into the asset folder under `name`.
  void writePicture(const std::string& name, const std::vector<uint8_t>& rgba, int w, int h) {
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    ASSERT_TRUE(image->initWithRawData(rgba.data(), w, h));
    dir.write(name, "");
    ASSERT_TRUE(image->saveToFile(dir.path() + name));
  }

  iotest::TempDir dir;
  std::unique_ptr<engine::SdlRenderer> renderer;
};

}  // namespace rendertest

// Pixels print readably in failure messages.
namespace engine {
inline void PrintTo(const Color4B& c, std::ostream* os) {
  *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
