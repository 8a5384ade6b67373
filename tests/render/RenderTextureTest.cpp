// Render-to-texture: drawing a tree that is in no scene, reading it back,
// saving it and the deferred call back; the grey-copy path the game uses.

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::Color4B;
using engine::Image;
using engine::RenderTexture;

// While alive, this process may not write a file past `bytes` (as on a full
// disk): such writes fail instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // Ignoring the signal comes first, in the initialiser list. Once the limit is lowered, an
  // oversized write can then no longer meet the default action of SIGXFSZ, which ends the process.
  explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged process
    // may still raise the soft one again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // Undone in reverse order: the old limit is back before the old handler, so the default action
    // is never in force together with the low limit.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the limit and the handler when it died, while the first object was still
  // meant to be in force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

Color4B pixelAt(const Image& image, int x, int yFromTop) {
  // Rows are stored top first with four bytes to a pixel: (3, 12) in a picture 32 wide starts at
  // byte (12 * 32 + 3) * 4 = 1548. Nothing checks the range, so the coordinates must lie inside
  // the image.
  const uint8_t* p = image.getData() + (static_cast<size_t>(yFromTop) * image.getWidth() + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST_F(RenderFixture, RenderTextureRoundTripKeepsPixelsAndPlacement) {
  RenderTexture* target = RenderTexture::create(32, 16);
  ASSERT_NE(target, nullptr);
  engine::LayerColor* square = engine::LayerColor::create(Color4B(255, 0, 0, 255), 8, 8);
  square->setPosition(2, 2);  // bottom-left of the target
  target->beginWithClear(0, 0, 0, 0);
  target->visitNode(square);
  target->end();

  Image* image = target->newImage();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getWidth(), 32);
  ASSERT_EQ(image->getHeight(), 16);
  // Node positions count up from the bottom, image rows down from the top. The square's y range
  // 2..10 becomes rows 6 to 13 of 16, so row 12 is inside it.
  EXPECT_EQ(pixelAt(*image, 3, 12), kRed);                 // near the bottom-left
  EXPECT_EQ(pixelAt(*image, 20, 3), Color4B(0, 0, 0, 0));  // transparent elsewhere

  // The frame itself is untouched, and the target shows on the stage.
  target->setPosition(32, 32);
  const engine::PixelBuffer frame = drawFrame(target);
  // The 32x16 target covers x 16..48 and y 24..40, which puts the square at 18..26 by 26..34. The
  // second probe is on the target but off the square, so the black frame shows through.
  EXPECT_EQ(frame.at(19, 27), kRed);  // (2..10, 2..10) of a target centred at (32, 32)
  EXPECT_EQ(frame.at(40, 36), kBlack);
}

TEST_F(RenderFixture, RenderTextureBeginKeepsAndClearReplacesContent) {
  RenderTexture* target = RenderTexture::create(8, 8);
  target->beginWithClear(0, 0, 1, 1);
  target->end();
  // An empty begin() and end() pair draws nothing, so the blue survives only if begin() does not
  // clear.
  target->begin();
  target->end();
  EXPECT_EQ(pixelAt(*target->newImage(), 4, 4), kBlue);
  target->beginWithClear(0, 1, 0, 1);
  target->end();
  EXPECT_EQ(pixelAt(*target->newImage(), 4, 4), kGreen);
}

TEST_F(RenderFixture, SavedPictureLandsInTheWritableFolderAndCallsBackNextFrame) {
  engine::Director* director = engine::Director::getInstance();
  director->runWithScene(engine::Scene::create());
  const engine::RefPtr<RenderTexture> target(RenderTexture::create(16, 16));
  target->beginWithClear(1, 0, 0, 1);
  target->end();

  for (const char* name : {"shot.png", "wxshareData.jpg"}) {
    std::string reported;
    // The callback writes to a local of this loop pass by reference, so the frame that runs it
    // must come before the pass ends.
    ASSERT_TRUE(target->saveToFile(
        name, true, [&](RenderTexture*, const std::string& path) { reported = path; }));
    EXPECT_EQ(reported, "");  // not before the next frame
    director->mainLoop(1.f / 60);
    const std::string expected = engine::FileUtils::getInstance()->getWritablePath() + name;
    EXPECT_EQ(reported, expected);
    engine::RefPtr<Image> back(new Image());
    // The new object starts with one reference and the RefPtr adds its own. Dropping the first
    // leaves the RefPtr as the only owner.
    back->release();
    ASSERT_TRUE(back->initWithImageFile(expected));
    const Color4B c = pixelAt(*back, 8, 8);
    // JPEG is lossy, so red is checked within bounds and not for an exact value.
    EXPECT_GT(c.r, 240) << name;
    EXPECT_LT(c.g, 16) << name;
  }
  EXPECT_FALSE(target->saveToFile("../escape.png"));
  EXPECT_FALSE(target->saveToFile("no-format"));
}

TEST_F(RenderFixture, APictureThatCannotBeWrittenWholeIsNotSavedAndLeavesTheOldOne) {
  engine::Director* director = engine::Director::getInstance();
  director->runWithScene(engine::Scene::create());
  // Noise does not compress: every format needs far more than the limit.
  std::vector<uint8_t> noise(64 * 64 * 4);
  // The fixed seed gives the same noise in every run. Unpacked it is 64 * 64 * 4 = 16384 bytes,
  // eight times the limit set below.
  std::mt19937 random(7);
  for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
  engine::Sprite* sprite =
      engine::Sprite::createWithTexture(engine::Texture::createWithPixels(noise.data(), 64, 64));
  sprite->setPosition(32, 32);
  const engine::RefPtr<RenderTexture> target(RenderTexture::create(64, 64));
  target->beginWithClear(0, 0, 0, 1);
  target->visitNode(sprite);
  target->end();

  const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
  for (const char* name : {"wxshareData.jpg", "shot.png", "shot.bmp"}) {
    const std::string old = dir.write(std::string("writable/") + name, "the picture shared before");
    bool calledBack = false;
    bool saved = true;
    {
      // The block keeps the limit to the save alone. It is lifted before the frame runs and before
      // any failure message has to be written.
      const FileSizeLimit fullDisk(2048);
      saved = target->saveToFile(name, true,
                                 [&](RenderTexture*, const std::string&) { calledBack = true; });
    }
    // A callback queued in spite of the failure would run in this frame, so the flag is checked
    // only afterwards.
    director->mainLoop(1.f / 60);
    EXPECT_FALSE(saved) << name;
    EXPECT_FALSE(calledBack) << name;
    EXPECT_TRUE(iotest::TempDir::read(old) == "the picture shared before") << name;
    // The one entry allowed is the old picture. It is removed at the end of each pass so that the
    // next name starts with an empty folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << name << ": no part-written file is left behind";
    std::filesystem::remove(old);
  }
}

TEST_F(RenderFixture, GreyCopyPathReadsASpritesPixelsThroughATarget) {
  const std::vector<uint8_t> pixels = quadrantPixels(20, 10);
  engine::Sprite* sprite =
      engine::Sprite::createWithTexture(engine::Texture::createWithPixels(pixels.data(), 20, 10));
  RenderTexture* target = RenderTexture::create(20, 10);
  // Half of 20x10: the centred sprite covers the target exactly, so each picture pixel falls on
  // the target pixel of the same place and the corners can be compared directly.
  sprite->setPosition(10, 5);
  target->beginWithClear(0, 0, 0, 0);
  target->visitNode(sprite);
  target->end();
  Image* image = target->newImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(pixelAt(*image, 0, 0), kRed);
  EXPECT_EQ(pixelAt(*image, 19, 0), kGreen);
  EXPECT_EQ(pixelAt(*image, 0, 9), kBlue);
  EXPECT_EQ(pixelAt(*image, 19, 9), kWhite);
}

}  // namespace
}  // namespace rendertest
