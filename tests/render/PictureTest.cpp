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

// Writes small pictures into the fixture's folder, loads them through the cache, sprites and
// Image, and compares sizes, pixels and log lines. Loading has two stages: the size is known as
// soon as a picture is asked for, from its header, and the pixels may follow later. A damaged body
// is therefore noticed only when the pixels are needed, and a placeholder takes over. The cache
// gives the same texture for the same full path, so tests compare textures by pointer. Log capture
// has to span the calls that may complain.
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
  // Rows start at the top, so 4 * 19 is the last pixel of the first 20 pixel row and + 1 picks its
  // green byte.
  EXPECT_EQ(image->getData()[4 * 19 + 1], 255);  // top-right pixel is green

  const std::string junk = "not a picture at all";
  // The same object already holds a good picture; bad bytes must still be reported as a failure.
  EXPECT_FALSE(
      image->initWithImageData(reinterpret_cast<const uint8_t*>(junk.data()), junk.size()));
}

TEST_F(RenderFixture, MissingPictureDrawsAsAPlaceholderAndLogsItsNameOnce) {
  // The content begins like a PNG but is none, so the file is found and fails only on decoding.
  dir.write("broken.png", "\x89PNG but not really");
  engine::Log::startCapture();
  Sprite* missing = Sprite::create("nowhere.png");
  // The second request for the same missing name is there to show that it adds no further log
  // line.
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
  // 64 by 64 is the size used when nothing else is known about the picture. Centred on (32, 32) it
  // covers 0 to 63, so both border pixels below lie on its outer columns.
  EXPECT_EQ(missing->getContentSize(), engine::Size(64, 64));

  missing->setPosition(32, 32);
  const engine::PixelBuffer frame = drawFrame(missing);
  EXPECT_EQ(frame.at(0, 32), engine::Color4B(255, 0, 255, 255));  // border
  EXPECT_EQ(frame.at(63, 10), engine::Color4B(255, 0, 255, 255));
  const engine::Color4B inside = frame.at(32, 32);
  EXPECT_GT(inside.r, 0);
  EXPECT_EQ(inside.g, 0);
}

// Pictures decode on workers from the size their header gives: the header
// reader must agree with the decoder and refuse what it cannot read.
TEST_F(RenderFixture, APicturesHeaderGivesItsSizeOrNothing) {
  // Width and height differ in both pictures, so a reader that swaps them fails.
  writePicture("wide.png", solidPixels(37, 5, kRed), 37, 5);
  engine::RefPtr<engine::Image> image(new engine::Image());
  image->release();
  ASSERT_TRUE(image->initWithRawData(solidPixels(23, 41, kBlue).data(), 23, 41));
  ASSERT_TRUE(image->saveToFile(dir.path() + "tall.jpg"));
  const std::string png = iotest::TempDir::read(dir.path() + "wide.png");
  const std::string jpeg = iotest::TempDir::read(dir.path() + "tall.jpg");
  // A JPEG whose frame header comes after a comment segment and fill bytes.
  const std::string commented = jpeg.substr(0, 2) +
                                std::string(
                                    "\xFF\xFE\x00\x05"
                                    "abc\xFF",
                                    8) +
                                jpeg.substr(2);
  // A PNG has 8 bytes of signature, then 4 of length and 4 of type, so width and height fill bytes
  // 16 to 23.
  std::string noSize = png;
  noSize.replace(16, 8, std::string(8, '\0'));

  struct Case {
    const char* what;
    std::string bytes;
    bool reads;
    int width;
    int height;
  };
  // In the commented JPEG, the segment length of 5 counts its own two bytes and "abc", and the
  // single 0xFF after it is fill before the next marker. The PNG cut at 20 bytes still has its
  // width but has lost its height.
  const Case cases[] = {
      {"png", png, true, 37, 5},
      {"jpeg", jpeg, true, 23, 41},
      {"jpeg with a comment first", commented, true, 23, 41},
      {"png cut inside its header", png.substr(0, 20), false, 0, 0},
      {"jpeg cut before its frame", jpeg.substr(0, 30), false, 0, 0},
      {"png of no size", noSize, false, 0, 0},
      {"not a picture", "GIF89a and so on", false, 0, 0},
      {"nothing", "", false, 0, 0},
  };
  for (const Case& c : cases) {
    int width = 0;
    int height = 0;
    const auto* data = reinterpret_cast<const uint8_t*>(c.bytes.data());
    EXPECT_EQ(engine::Image::peekSize(data, c.bytes.size(), &width, &height), c.reads) << c.what;
    // On a refusal only the return value counts; the two sizes are not checked.
    if (c.reads) {
      EXPECT_EQ(std::make_pair(width, height), std::make_pair(c.width, c.height)) << c.what;
    }
  }
}

// Pictures handed to the workers come back with the very pixels a decode on
// the spot gives, however many are asked for at once.
TEST_F(RenderFixture, PicturesDecodedBesideTheSceneMatchADecodeOnTheSpot) {
  constexpr int kCount = 24;
  for (int i = 0; i < kCount; ++i) {
    // Each picture has its own size, so pixels that end up in the wrong texture cannot pass.
    writePicture("many/" + std::to_string(i) + ".png", quadrantPixels(10 + i, 7 + i), 10 + i,
                 7 + i);
  }
  std::vector<engine::Texture*> textures;
  // All pictures are requested before the pixels of any are read, so many decodes can be waiting
  // at the same time.
  for (int i = 0; i < kCount; ++i) {
    textures.push_back(TextureCache::getInstance()->addImage("many/" + std::to_string(i) + ".png"));
    EXPECT_EQ(textures.back()->getPixelsWide(), 10 + i);  // known before the pixels are
  }
  for (int i = 0; i < kCount; ++i) {
    const std::string bytes =
        iotest::TempDir::read(dir.path() + "many/" + std::to_string(i) + ".png");
    std::vector<uint8_t> expected;
    int width = 0;
    int height = 0;
    // The reference is decoded here directly from the file's bytes, without the cache.
    ASSERT_TRUE(engine::Image::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                      &expected, &width, &height));
    EXPECT_FALSE(textures[i]->isPlaceholder());
    EXPECT_EQ(textures[i]->getPixels(), expected) << "picture " << i;
  }
}

// A picture whose header reads but whose body does not is found out when its
// pixels are first needed: it draws as the missing-picture box at the size
// the scene was laid out with, and its name is logged once.
TEST_F(RenderFixture, APictureThatFailsBehindAGoodHeaderDrawsAsAPlaceholderOfThatSize) {
  writePicture("good.png", solidPixels(40, 30, kGreen), 40, 30);
  const std::string good = iotest::TempDir::read(dir.path() + "good.png");
  // The signature and header chunk take 8 + 25 = 33 bytes. The 7 left over do not even complete
  // the length and type of the next chunk.
  dir.write("cut.png", good.substr(0, 40));  // signature and header, then nothing
  engine::Log::startCapture();
  Sprite* cut = Sprite::create("cut.png");
  ASSERT_NE(cut, nullptr);
  // The layout size comes from the header alone; the damage has not shown yet.
  EXPECT_EQ(cut->getContentSize(), engine::Size(40, 30));
  // Centred here, the 40 by 30 box covers x 0 to 39 and y 0 to 29, which puts (0, 15) on its left
  // border.
  cut->setPosition(20, 15);
  const engine::PixelBuffer frame = drawFrame(cut);
  // The second draw meets the same broken picture again, and the capture is still running, so a
  // repeated message would be counted.
  drawFrame(cut);
  const std::vector<std::string> lines = engine::Log::stopCapture();
  // This is asked only after drawing, because until the pixels are needed the texture still counts
  // as a real picture.
  EXPECT_TRUE(cut->getTexture()->isPlaceholder());
  EXPECT_EQ(frame.at(0, 15), engine::Color4B(255, 0, 255, 255));  // the box's border
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("cannot be decoded") != std::string::npos &&
                                   l.find("cut.png") != std::string::npos;
                          }),
            1);
}

TEST_F(RenderFixture, PlaceholderManifestGivesTheSizeOfAMissingPicture) {
  dir.write(
      engine::PlaceholderPictures::kManifestName,
      "# sizes of pictures not in this pack\nimg/panel.png 300x120\nbad line\nicon.png 0x5\n");
  // The manifest has only just been written, so it has to be read again before the sprites below
  // ask for their sizes.
  engine::PlaceholderPictures::reload();
  EXPECT_EQ(Sprite::create("img/panel.png")->getContentSize(), engine::Size(300, 120));
  // The name has to match with its folder: panel.png does not find the entry for img/panel.png.
  // The 0x5 entry is refused for its zero width, and the line that is no entry does not stop the
  // others from being read.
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
  // Two frames of 0.1 s each.
  EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f);
  sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
  // The cache returns the textures the animation shows, so comparing pointers tells which frame is
  // up.
  engine::Texture* frames[2] = {TextureCache::getInstance()->addImage("f0.png"),
                                TextureCache::getInstance()->addImage("f1.png")};
  std::vector<int> shown;
  for (int i = 0; i < 12; ++i) {
    director->mainLoop(0.05f);
    shown.push_back(sprite->getTexture() == frames[1] ? 1 : 0);
  }
  // After n steps the time is n * 0.05 s. Step 1 still shows frame 0, step 2 reaches 0.1 s and
  // frame 1, and step 4 reaches 0.2 s, where the loop starts again. Twelve steps make three loops.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0}));
  // The last step shows f0.png, so the sprite is back to 4 by 4: its size follows the frame shown.
  EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 4));
}

}  // namespace
}  // namespace rendertest
