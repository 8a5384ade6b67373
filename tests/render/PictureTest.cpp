// Pictures: decoding from files and bytes, the texture cache, placeholders
// for missing pictures, frame animations.

#include <filesystem>

#include "engine/core/Actions.h"
#include "engine/core/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::Sprite;
using engine::TextureCache;

TEST_F(RenderFixture, PicturesDecodeFromFilesAndBytesAndShareOneTexturePerPath) {
  writePicture("img/quad.png", quadrantPixels(20, 10), 20, 10);
  TextureCache* cache = TextureCache::getInstance();
  engine::Texture* texture = cache->addImage("img/quad.png");
  ASSERT_FALSE(texture->isPlaceholder());
  EXPECT_EQ(texture->getPixelsWide(), 20);
  EXPECT_EQ(cache->addImage(dir.path() + "img/quad.png"), texture);  // same full path
  EXPECT_EQ(cache->getTextureForKey("img/quad.png"), texture);

  const std::string bytes = iotest::TempDir::read(dir.path() + "img/quad.png");
  engine::RefPtr<engine::Image> image(new engine::Image());
  image->release();
  ASSERT_TRUE(
      image->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(image->getHeight(), 10);
  EXPECT_EQ(image->getData()[4 * 19 + 1], 255);  // top-right pixel is green

  const std::string junk = "not a picture at all";
  EXPECT_FALSE(
      image->initWithImageData(reinterpret_cast<const uint8_t*>(junk.data()), junk.size()));
}

TEST_F(RenderFixture, MissingPictureDrawsAsAPlaceholderAndLogsItsNameOnce) {
  dir.write("broken.png", "\x89PNG but not really");
  engine::Log::startCapture();
  Sprite* missing = Sprite::create("nowhere.png");
  Sprite::create("nowhere.png");
  Sprite* broken = Sprite::create("broken.png");
  const std::vector<std::string> lines = engine::Log::stopCapture();

  const auto count = [&](const std::string& name) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(name) != std::string::npos; });
  };
  EXPECT_EQ(count("nowhere.png"), 1);
  EXPECT_EQ(count("broken.png"), 1);
  ASSERT_NE(missing, nullptr);
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(missing->getTexture()->isPlaceholder());
  EXPECT_EQ(missing->getContentSize(), engine::Size(64, 64));

  missing->setPosition(32, 32);
  const engine::PixelBuffer frame = drawFrame(missing);
  EXPECT_EQ(frame.at(0, 32), engine::Color4B(255, 0, 255, 255));  // border
  EXPECT_EQ(frame.at(63, 10), engine::Color4B(255, 0, 255, 255));
  const engine::Color4B inside = frame.at(32, 32);
  EXPECT_GT(inside.r, 0);
  EXPECT_EQ(inside.g, 0);
}

TEST_F(RenderFixture, PlaceholderManifestGivesTheSizeOfAMissingPicture) {
  dir.write(
      engine::PlaceholderPictures::kManifestName,
      "# sizes of pictures not in this pack\nimg/panel.png 300x120\nbad line\nicon.png 0x5\n");
  engine::PlaceholderPictures::reload();
  EXPECT_EQ(Sprite::create("img/panel.png")->getContentSize(), engine::Size(300, 120));
  EXPECT_EQ(Sprite::create("panel.png")->getContentSize(), engine::Size(64, 64));
  EXPECT_EQ(Sprite::create("icon.png")->getContentSize(), engine::Size(64, 64));
}

TEST_F(RenderFixture, AnimateShowsEachFrameForItsDelay) {
  writePicture("f0.png", solidPixels(4, 4, kRed), 4, 4);
  writePicture("f1.png", solidPixels(6, 6, kGreen), 6, 6);
  engine::Scene* scene = engine::Scene::create();
  engine::Director* director = engine::Director::getInstance();
  director->runWithScene(scene);
  Sprite* sprite = Sprite::create("f0.png");
  scene->addChild(sprite);
  engine::Animation* animation = engine::Animation::createWithFiles({"f0.png", "f1.png"}, 0.1f);
  EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f);
  sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
  engine::Texture* frames[2] = {TextureCache::getInstance()->addImage("f0.png"),
                                TextureCache::getInstance()->addImage("f1.png")};
  std::vector<int> shown;
  for (int i = 0; i < 12; ++i) {
    director->mainLoop(0.05f);
    shown.push_back(sprite->getTexture() == frames[1] ? 1 : 0);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0}));
  EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 4));
}

TEST_F(RenderFixture, PictureHeadersGiveTheSizeWithoutDecoding) {
  writePicture("wide.png", quadrantPixels(20, 10), 20, 10);
  engine::RefPtr<engine::Image> image(new engine::Image());
  image->release();
  ASSERT_TRUE(image->initWithRawData(quadrantPixels(12, 34).data(), 12, 34));
  ASSERT_TRUE(image->saveToFile(dir.path() + "tall.jpg"));
  const std::string png = iotest::TempDir::read(dir.path() + "wide.png");
  const std::string jpeg = iotest::TempDir::read(dir.path() + "tall.jpg");
  const struct {
    const char* what;
    std::string bytes;
    bool known;
    int width, height;
  } cases[] = {
      {"png", png, true, 20, 10},
      {"jpeg", jpeg, true, 12, 34},
      {"png cut in its header", png.substr(0, 20), false, 0, 0},
      {"jpeg cut before its frame", jpeg.substr(0, 8), false, 0, 0},
      {"not a picture", "GIF89a and more bytes", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int width = 0;
    int height = 0;
    const auto* data = reinterpret_cast<const uint8_t*>(c.bytes.data());
    EXPECT_EQ(engine::Image::readSize(data, c.bytes.size(), &width, &height), c.known);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
}

// A picture decoded off the main thread has the same pixels as one decoded
// at once; one whose body is broken behind a sound header is drawn
// transparent at the size its header gives, and says so when it is needed.
TEST_F(RenderFixture, APictureDecodedAsideGivesTheSamePixelsOrAClearFailure) {
  writePicture("quad.png", quadrantPixels(20, 10), 20, 10);
  std::string png = iotest::TempDir::read(dir.path() + "quad.png");
  dir.write("cut.png", png.substr(0, 40));
  engine::Texture* texture = TextureCache::getInstance()->addImage("quad.png");
  std::vector<uint8_t> direct;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(engine::Image::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size(),
                                    &width, &height, &direct));
  EXPECT_EQ(texture->getPixels(), direct);

  engine::Log::startCapture();
  engine::Texture* cut = TextureCache::getInstance()->addImage("cut.png");
  EXPECT_EQ(cut->getPixelsWide(), 20);
  EXPECT_EQ(cut->getPixelsHigh(), 10);
  const std::vector<uint8_t>& pixels = cut->getPixels();
  const std::vector<std::string> lines = engine::Log::stopCapture();
  EXPECT_EQ(pixels, std::vector<uint8_t>(20 * 10 * 4, 0));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot be decoded: cut.png"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace rendertest
