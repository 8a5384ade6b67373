// Small pictures of the texture cache share atlas pages: sprites of
// different pictures batch into one geometry call and still show their own
// pixels, windows and flips; large pictures and made-in-memory textures keep
// textures of their own.

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"
#include "render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::Color4B;
using engine::Sprite;
using engine::Texture;
using engine::TextureCache;

class TextureAtlasTest : public RenderFixture {
 protected:
  /// A sprite of the picture file, centred at (x, y).
  static Sprite* spriteAt(const std::string& file, float x, float y) {
    // The file has to be written before this call: a missing picture gives a placeholder instead
    // of an error, and the test would then compare the wrong pixels.
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(x, y);
    return sprite;
  }
};

TEST_F(TextureAtlasTest, DifferentSmallPicturesDrawnInTurnGoOutInOneCall) {
  writePicture("red.png", solidPixels(10, 10, kRed), 10, 10);
  writePicture("quadrants.png", quadrantPixels(20, 10), 20, 10);
  writePicture("blue.png", solidPixels(6, 6, kBlue), 6, 6);
  engine::Node* root = engine::Node::create();
  root->addChild(spriteAt("red.png", 10, 50));
  root->addChild(spriteAt("quadrants.png", 32, 50));
  root->addChild(spriteAt("blue.png", 54, 50));
  Sprite* window = Sprite::create("quadrants.png", engine::Rect(10, 0, 10, 10));  // green/white
  window->setFlippedY(true);
  window->setPosition(16, 16);
  root->addChild(window);
  Sprite* flipped = spriteAt("quadrants.png", 44, 16);
  flipped->setFlippedX(true);
  root->addChild(flipped);

  // drawFrame() ends by reading the frame back, which sends whatever is still batched, so the last
  // batch is in the count when the difference is taken.
  const uint64_t before = renderer->geometryCalls();
  const engine::PixelBuffer frame = drawFrame(root);
  EXPECT_EQ(renderer->geometryCalls() - before, 1u);

  // Probes sit on the sprites' edges and just outside them, where a neighbour on the page would
  // show if texture coordinates were slightly off. Red covers x 5..15, so 5 and 14 are red while 3
  // and 16 stay black. The flipped window covers y 11..21 with white now on top, so (16, 19) is
  // white and (16, 12) green.
  const struct {
    int x;
    int y;
    Color4B expected;
  } probes[] = {
      {5, 45, kRed},    {14, 54, kRed},   {3, 50, kBlack},  {16, 50, kBlack}, {23, 53, kRed},
      {40, 53, kGreen}, {23, 46, kBlue},  {40, 46, kWhite}, {52, 48, kBlue},  {56, 52, kBlue},
      {50, 50, kBlack}, {58, 50, kBlack}, {16, 19, kWhite}, {16, 12, kGreen}, {22, 16, kBlack},
      {35, 19, kGreen}, {52, 19, kRed},   {35, 12, kWhite}, {52, 12, kBlue},  {44, 22, kBlack},
  };
  for (const auto& p : probes) {
    EXPECT_EQ(frame.at(p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
  }
}

// A page's texture is only as high as its pictures reach: a picture packed
// after the first draw below that height makes it higher, and every picture
// on it keeps showing its own pixels.
TEST_F(TextureAtlasTest, APictureAddedBelowThePagesTextureMakesItHigher) {
  writePicture("red.png", solidPixels(10, 10, kRed), 10, 10);
  writePicture("tall.png", solidPixels(3, 250, kBlue), 3, 250);
  writePicture("quadrants.png", quadrantPixels(20, 10), 20, 10);
  engine::Node* root = engine::Node::create();
  root->addChild(spriteAt("red.png", 10, 50));
  drawFrame(root);  // the page's texture holds the first shelf only

  // Pictures are packed when they are loaded and not when their file is written, so this one
  // reaches the page after the first draw has already made its texture.
  Sprite* tall = spriteAt("tall.png", 40, 40);
  ASSERT_TRUE(tall->getTexture()->isAtlased());
  root->addChild(tall);
  root->addChild(spriteAt("quadrants.png", 32, 12));
  const engine::PixelBuffer frame = drawFrame(root);
  EXPECT_EQ(frame.at(10, 50), kRed);
  // The tall picture is 3 wide and reaches past the frame at both ends. The quadrants are drawn
  // over it at y 7..17, so it is probed above them, at 20 and 60.
  EXPECT_EQ(frame.at(40, 20), kBlue);
  EXPECT_EQ(frame.at(40, 60), kBlue);
  EXPECT_EQ(frame.at(25, 15), kRed);
  EXPECT_EQ(frame.at(38, 15), kGreen);
  EXPECT_EQ(frame.at(25, 8), kBlue);
  EXPECT_EQ(frame.at(38, 8), kWhite);
}

TEST_F(TextureAtlasTest, PackedPicturesKeepTheirSizeAndOwnPixels) {
  writePicture("quadrants.png", quadrantPixels(20, 10), 20, 10);
  writePicture("blue.png", solidPixels(6, 6, kBlue), 6, 6);
  // Blue is packed first, so the quadrants share the page with another picture when their pixels
  // are read back.
  Texture* blue = TextureCache::getInstance()->addImage("blue.png");
  Texture* quadrants = TextureCache::getInstance()->addImage("quadrants.png");
  ASSERT_TRUE(quadrants->isAtlased());
  ASSERT_TRUE(blue->isAtlased());
  EXPECT_EQ(quadrants->getContentSize(), engine::Size(20, 10));
  // The size and pixels given back are those of the picture alone, without the rest of the page.
  EXPECT_EQ(quadrants->getPixels(), quadrantPixels(20, 10));

  // The window is relative to the picture, with y counted from its top, wherever it lies on the
  // page: (10, 5, 10, 5) is the bottom-right quadrant, all white.
  Sprite* sprite = Sprite::createWithTexture(quadrants, engine::Rect(10, 5, 10, 5));
  const engine::Image* image = sprite->newImage();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getWidth(), 10);
  ASSERT_EQ(image->getHeight(), 5);
  const std::vector<uint8_t> expected = solidPixels(10, 5, kWhite);
  // Compares 10 * 5 * 4 = 200 bytes. The size checks above must be fatal, or a smaller image would
  // be read past its end.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image->getData()));
}

TEST_F(TextureAtlasTest, PictureAboveTheLimitDrawsFromItsOwnTexture) {
  // Only the width is over the limit. One side that is too long is enough to keep a picture off
  // the pages.
  constexpr int kWide = engine::TextureAtlas::kMaxPictureSide + 44;
  writePicture("wide.png", quadrantPixels(kWide, 8), kWide, 8);
  writePicture("red.png", solidPixels(10, 10, kRed), 10, 10);
  writePicture("blue.png", solidPixels(10, 10, kBlue), 10, 10);
  Sprite* wide = Sprite::create("wide.png");
  EXPECT_FALSE(wide->getTexture()->isAtlased());
  wide->setScale(0.2f);  // 60 pixels wide, about 2 high
  wide->setPosition(32, 32);
  engine::Node* root = engine::Node::create();
  root->addChild(spriteAt("red.png", 10, 50));
  root->addChild(wide);
  root->addChild(spriteAt("blue.png", 54, 50));

  const uint64_t before = renderer->geometryCalls();
  const engine::PixelBuffer frame = drawFrame(root);
  EXPECT_EQ(renderer->geometryCalls() - before, 3u);  // drawn in order: page, own, page
  // The scaled picture covers x 2..62 and about y 31..33. Row 32 is in its upper half, so the
  // probes show its red and green quadrants.
  EXPECT_EQ(frame.at(10, 32), kRed);
  EXPECT_EQ(frame.at(54, 32), kGreen);
  EXPECT_EQ(frame.at(10, 50), kRed);
  EXPECT_EQ(frame.at(54, 50), kBlue);
}

TEST_F(TextureAtlasTest, PlaceholdersOfMissingPicturesShareAPageToo) {
  Sprite* left = Sprite::create("nowhere.png");
  Sprite* right = Sprite::create("nothere.png");
  ASSERT_TRUE(left->getTexture()->isPlaceholder());
  // Each missing name has a placeholder texture of its own. The single call further down therefore
  // comes from the shared page and not from a shared texture.
  ASSERT_NE(left->getTexture(), right->getTexture());
  EXPECT_TRUE(right->getTexture()->isAtlased());
  EXPECT_EQ(right->getContentSize(), engine::Size(64, 64));
  engine::Node* root = engine::Node::create();
  for (Sprite* box : {left, right}) {
    box->setScale(0.5f);  // 32x32 boxes side by side
    root->addChild(box);
  }
  left->setPosition(16, 32);
  right->setPosition(48, 32);
  const uint64_t before = renderer->geometryCalls();
  const engine::PixelBuffer frame = drawFrame(root);
  EXPECT_EQ(renderer->geometryCalls() - before, 1u);
  const Color4B border(255, 0, 255, 255);
  // The boxes cover x 0..32 and 32..64, so these are the outer columns of both. At half size the
  // border must neither vanish nor mix with what lies beside it on the page.
  for (const int x : {0, 31, 32, 63}) EXPECT_EQ(frame.at(x, 32), border) << x;
  EXPECT_EQ(frame.at(16, 47), border);
  EXPECT_EQ(frame.at(48, 16), border);
  EXPECT_EQ(frame.at(16, 32), frame.at(48, 32));
  EXPECT_NE(frame.at(16, 32), border);
  EXPECT_EQ(frame.at(16, 50), kBlack);
}

TEST_F(TextureAtlasTest, MadeInMemoryAndTargetTexturesStayUnpacked) {
  const std::vector<uint8_t> white = solidPixels(4, 4, kWhite);
  // A texture made from pixels is left alone unless pack() is called on it, as the full-page test
  // does.
  EXPECT_FALSE(Texture::createWithPixels(white.data(), 4, 4)->isAtlased());
  Texture* target = Texture::createRenderTarget(8, 8);
  // A render target is refused even when asked for directly: pack() returns false and leaves it
  // unchanged.
  EXPECT_FALSE(engine::TextureAtlas::getInstance()->pack(target));
  EXPECT_FALSE(target->isAtlased());
}

TEST_F(TextureAtlasTest, PagesFollowANewRendererAndGoWithTheirPictures) {
  writePicture("red.png", solidPixels(10, 10, kRed), 10, 10);
  writePicture("blue.png", solidPixels(10, 10, kBlue), 10, 10);
  // The RefPtr keeps the tree alive across both renderers and lets the test choose the moment it
  // is freed.
  engine::RefPtr<engine::Node> root(engine::Node::create());
  root->addChild(spriteAt("red.png", 16, 32));
  EXPECT_EQ(drawFrame(root.get()).at(16, 32), kRed);

  // A picture packed after the page reached the renderer is uploaded too.
  root->addChild(spriteAt("blue.png", 48, 32));
  engine::PixelBuffer frame = drawFrame(root.get());
  EXPECT_EQ(frame.at(16, 32), kRed);
  EXPECT_EQ(frame.at(48, 32), kBlue);

  // The first renderer is gone before the second exists, taking its textures with it. The same
  // sprites must then draw again without being loaded or packed a second time.
  renderer.reset();
  renderer = engine::SdlRenderer::create(
      {engine::RenderMode::Test, engine::Size(kFrame, kFrame), "second renderer"});
  ASSERT_NE(renderer, nullptr);
  frame = drawFrame(root.get());
  EXPECT_EQ(frame.at(16, 32), kRed);
  EXPECT_EQ(frame.at(48, 32), kBlue);

  EXPECT_EQ(engine::TextureAtlas::getInstance()->pageCount(), 1u);
  // The order matters: first the tree goes, then the references waiting in the pool, and last
  // those of the cache. Only when no picture is left on the page is the page dropped.
  root.reset();
  engine::AutoreleasePool::drain();
  TextureCache::getInstance()->removeAllTextures();
  EXPECT_EQ(engine::TextureAtlas::getInstance()->pageCount(), 0u);
}

TEST_F(TextureAtlasTest, AFullPageOpensAnotherAndAliasedPicturesLeaveTheirPage) {
  constexpr int kSide = engine::TextureAtlas::kMaxPictureSide;
  // Each picture takes its side plus the extrusion on both edges, and this is how many such cells
  // fit along one side of a page.
  const int perPage = (engine::AtlasPage::kSide / (kSide + 2 * engine::AtlasPage::kExtrusion));
  const std::vector<uint8_t> green = solidPixels(kSide, kSide, kGreen);
  std::vector<engine::RefPtr<Texture>> pictures;
  // The loop runs once more than a page has cells: if three fit along a side, ten pictures are
  // made for nine places, and the tenth opens the second page.
  for (int i = 0; i <= perPage * perPage; ++i) {
    // The vector keeps every picture alive. A freed one would leave its page, and the count of
    // pages would no longer follow from the number packed.
    pictures.emplace_back(Texture::createWithPixels(green.data(), kSide, kSide));
    ASSERT_TRUE(engine::TextureAtlas::getInstance()->pack(pictures.back().get()));
  }
  EXPECT_EQ(engine::TextureAtlas::getInstance()->pageCount(), 2u);
  Sprite* last = Sprite::createWithTexture(pictures.back().get());
  last->setScale(0.1f);
  last->setPosition(32, 32);
  EXPECT_EQ(drawFrame(last).at(32, 32), kGreen);

  // The last picture is alone on the second page, so taking it off empties that page and one
  // remains. The sprite made earlier must go on drawing from the texture's own pixels.
  pictures.back()->setAliasTexParameters();
  EXPECT_FALSE(pictures.back()->isAtlased());
  EXPECT_EQ(engine::TextureAtlas::getInstance()->pageCount(), 1u);
  EXPECT_EQ(drawFrame(last).at(32, 32), kGreen);
}

TEST_F(TextureAtlasTest, APictureFreedBeforeTheBatchIsSentStillShows) {
  writePicture("red.png", solidPixels(10, 10, kRed), 10, 10);
  const std::vector<uint8_t> blue = solidPixels(10, 10, kBlue);
  for (const bool packed : {true, false}) {
    SCOPED_TRACE(packed ? "packed" : "own texture");
    {
      engine::RefPtr<Texture> texture(packed ? TextureCache::getInstance()->addImage("red.png")
                                             : Texture::createWithPixels(blue.data(), 10, 10));
      ASSERT_EQ(texture->isAtlased(), packed);
      engine::RefPtr<Sprite> sprite(Sprite::createWithTexture(texture.get()));
      sprite->setPosition(32, 32);
      // The steps of drawFrame() are done by hand here, because its read-back would send the batch
      // while the picture is still alive.
      renderer->clear(kBlack);
      sprite->visit(*renderer, engine::AffineTransform::identity());
      // The cache and the pool let go here and the two RefPtrs at the closing brace, so after the
      // block the test holds nothing that keeps the texture alive.
      TextureCache::getInstance()->removeAllTextures();
      engine::AutoreleasePool::drain();
    }
    EXPECT_EQ(engine::TextureAtlas::getInstance()->pageCount(), 0u);
    // Reading the frame sends the waiting batch, which must itself have kept the pixels it needs,
    // even though the page no longer counts in the atlas.
    EXPECT_EQ(renderer->readPixels().at(32, 32), packed ? kRed : kBlue);
  }
}

}  // namespace
}  // namespace rendertest
