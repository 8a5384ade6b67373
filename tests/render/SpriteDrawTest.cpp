// Sprites drawn through the software renderer: transforms, opacity cascade,
// texture windows, flips, blending and batching.

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::Color4B;
using engine::Sprite;
using engine::Texture;

struct Probe {
  int x;
  int y;  // from the bottom
  Color4B expected;
};

// One row of the transform table. Angles are in degrees, and the probes are frame pixels to check
// after a single draw.
struct TransformCase {
  const char* name;
  float rotation;
  float skewX;
  std::vector<Probe> probes;
};

// Deriving from the fixture as well gives each table row its own renderer and an empty texture
// cache.
class SpriteTransformTest : public RenderFixture,
                            public ::testing::WithParamInterface<TransformCase> {};

// A 20x10 quadrant picture centred at (32, 32).
TEST_P(SpriteTransformTest, CornersLandWhereTheTransformPutsThem) {
  const TransformCase& c = GetParam();
  const std::vector<uint8_t> pixels = quadrantPixels(20, 10);
  Sprite* sprite = Sprite::createWithTexture(Texture::createWithPixels(pixels.data(), 20, 10));
  // The picture is anchored at its centre, so rotation and skew turn about (32, 32) and the probes
  // can be worked out as offsets from there.
  sprite->setPosition(32, 32);
  sprite->setRotation(c.rotation);
  sprite->setSkewX(c.skewX);
  const engine::PixelBuffer frame = drawFrame(sprite);
  for (const Probe& p : c.probes) {
    EXPECT_EQ(frame.at(p.x, p.y), p.expected) << c.name << " at " << p.x << "," << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, SpriteTransformTest,
    ::testing::Values(
        TransformCase{"upright",
                      0.f,
                      0.f,
                      {{24, 35, kRed},
                       {39, 35, kGreen},
                       {24, 28, kBlue},
                       {39, 28, kWhite},
                       {21, 32, kBlack},
                       {32, 38, kBlack}}},
        // Clockwise: the picture's top edge turns to the right.
        TransformCase{"rotated 90 clockwise",
                      90.f,
                      0.f,
                      {{35, 39, kRed},
                       {35, 24, kGreen},
                       {28, 39, kBlue},
                       {28, 24, kWhite},
                       {39, 32, kBlack},
                       {32, 43, kBlack}}},
        TransformCase{"rotated 270 clockwise",
                      270.f,
                      0.f,
                      {{28, 39, kGreen}, {28, 24, kRed}, {35, 39, kWhite}, {35, 24, kBlue}}},
        // Skew x by 45 degrees: rows shift right by their height above the anchor.
        TransformCase{"skewed 45 in x",
                      0.f,
                      45.f,
                      {{40, 36, kGreen}, {24, 36, kBlack}, {23, 27, kBlue}, {38, 27, kBlack}}}));

TEST_F(RenderFixture, OpacityCascadesOnlyWhenTheParentCascades) {
  for (const bool cascade : {true, false}) {
    const std::vector<uint8_t> white = solidPixels(8, 8, kWhite);
    engine::Node* parent = engine::Node::create();
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(cascade);
    Sprite* child = Sprite::createWithTexture(Texture::createWithPixels(white.data(), 8, 8));
    child->setPosition(32, 32);
    parent->addChild(child);
    const Color4B seen = drawFrame(parent).at(32, 32);
    // White at opacity 128 over black gives about 128. Without the cascade the child keeps its own
    // full opacity and stays at 255. The tolerance of 2 allows for rounding in the blend.
    const int expected = cascade ? 128 : 255;
    EXPECT_NEAR(seen.r, expected, 2) << "cascade " << cascade;
    EXPECT_EQ(seen.r, seen.g);
  }
}

TEST_F(RenderFixture, ColourTintsTheTexture) {
  const std::vector<uint8_t> white = solidPixels(8, 8, kWhite);
  Sprite* sprite = Sprite::createWithTexture(Texture::createWithPixels(white.data(), 8, 8));
  sprite->setPosition(32, 32);
  sprite->setColor(engine::Color3B(125, 125, 125));
  // The tint multiplies each channel: 255 * 125 / 255 = 125. Alpha is not touched.
  EXPECT_EQ(drawFrame(sprite).at(32, 32), Color4B(125, 125, 125, 255));
}

TEST_F(RenderFixture, TextureWindowAndFlipsPickThePictureParts) {
  const std::vector<uint8_t> pixels = quadrantPixels(20, 10);
  Texture* texture = Texture::createWithPixels(pixels.data(), 20, 10);
  // The right half: green over white.
  Sprite* sprite = Sprite::createWithTexture(texture, engine::Rect(10, 0, 10, 10));
  EXPECT_EQ(sprite->getContentSize(), engine::Size(10, 10));
  sprite->setPosition(32, 32);
  engine::PixelBuffer frame = drawFrame(sprite);
  EXPECT_EQ(frame.at(30, 35), kGreen);
  EXPECT_EQ(frame.at(30, 28), kWhite);
  // The sprite is as wide as its window, 10 pixels, and covers x 27..37. Column 38 would be
  // painted if the size came from the whole picture.
  EXPECT_EQ(frame.at(38, 32), kBlack);

  // The flip stays within the window: green and white change places, and the picture's left half
  // must not appear.
  sprite->setFlippedY(true);
  frame = drawFrame(sprite);
  EXPECT_EQ(frame.at(30, 35), kWhite);
  EXPECT_EQ(frame.at(30, 28), kGreen);

  // Without a rectangle the window is the whole picture, 20 wide, so the mirrored sprite shows
  // green on the left and red on the right.
  Sprite* whole = Sprite::createWithTexture(texture);
  whole->setFlippedX(true);
  whole->setPosition(32, 32);
  frame = drawFrame(whole);
  EXPECT_EQ(frame.at(24, 35), kGreen);
  EXPECT_EQ(frame.at(39, 35), kRed);
}

// SDL's software renderer works texture coordinates out in 32-bit integers
// that a large triangle of a large picture overflows: the editor's 960x640
// background stretched over a 720x1280 frame read its upper-right half from
// far outside the picture (a torn background, sometimes a crash).
TEST_F(RenderFixture, ALargePictureStretchedOverALargeFrameKeepsEveryCorner) {
  // drawFrame() draws with whatever this member holds, so replacing it is enough to get the larger
  // frame. The old renderer is freed only after the new one has been made.
  renderer = engine::SdlRenderer::create(
      {engine::RenderMode::Test, engine::Size(720, 1280), "render test"});
  ASSERT_NE(renderer, nullptr);
  const std::vector<uint8_t> pixels = quadrantPixels(960, 640);
  Sprite* sprite = Sprite::createWithTexture(Texture::createWithPixels(pixels.data(), 960, 640));
  // 960 * 0.75 = 720 and 640 * 2 = 1280, so the sprite centred below fills the frame edge to edge
  // and no black may show.
  sprite->setScaleX(720.f / 960.f);
  sprite->setScaleY(1280.f / 640.f);
  sprite->setPosition(360, 640);
  const engine::PixelBuffer frame = drawFrame(sprite);
  // The first four probes are near the corners and the next four lie around the centre at (360,
  // 640), where the colours meet. The last three are spread over the upper-right quarter, the part
  // that the overflow tore.
  const struct {
    int x;
    int y;
    Color4B expected;
  } probes[] = {
      {4, 1275, kRed},     {715, 1275, kGreen}, {4, 4, kBlue},      {715, 4, kWhite},
      {350, 700, kRed},    {370, 700, kGreen},  {350, 600, kBlue},  {370, 600, kWhite},
      {719, 1279, kGreen}, {600, 1100, kGreen}, {700, 660, kGreen},
  };
  for (const auto& p : probes) {
    EXPECT_EQ(frame.at(p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
  }
}

// An empty rectangle passed on purpose is kept as a window of no size. It does not mean the whole
// picture, as leaving the argument out does.
TEST_F(RenderFixture, EmptyTextureWindowDrawsNothing) {
  const std::vector<uint8_t> white = solidPixels(8, 8, kWhite);
  Sprite* sprite =
      Sprite::createWithTexture(Texture::createWithPixels(white.data(), 8, 8), engine::Rect());
  sprite->setPosition(32, 32);
  EXPECT_EQ(sprite->getContentSize(), engine::Size());
  EXPECT_EQ(drawFrame(sprite).at(32, 32), kBlack);
}

TEST_F(RenderFixture, AdditiveBlendAddsToWhatIsBehind) {
  const std::vector<uint8_t> red = solidPixels(8, 8, Color4B(200, 0, 0, 255));
  const std::vector<uint8_t> blue = solidPixels(8, 8, Color4B(0, 0, 200, 255));
  engine::Node* root = engine::Node::create();
  Sprite* below = Sprite::createWithTexture(Texture::createWithPixels(red.data(), 8, 8));
  Sprite* above = Sprite::createWithTexture(Texture::createWithPixels(blue.data(), 8, 8));
  below->setPosition(32, 32);
  above->setPosition(32, 32);
  root->addChild(below);
  root->addChild(above);
  // With the default blend the opaque sprite added last hides the one below it.
  EXPECT_EQ(drawFrame(root).at(32, 32), Color4B(0, 0, 200, 255));
  above->setBlendFunc(engine::BlendFunc::additive());
  // The channels add up: 200 + 0, 0 + 0 and 0 + 200. drawFrame() clears to black first, so nothing
  // of the earlier draw is added in.
  EXPECT_EQ(drawFrame(root).at(32, 32), Color4B(200, 0, 200, 255));
}

TEST_F(RenderFixture, SpritePixelsAreReadableWithTheirWindowAndFlip) {
  const std::vector<uint8_t> pixels = quadrantPixels(20, 10);
  Sprite* sprite = Sprite::createWithTexture(Texture::createWithPixels(pixels.data(), 20, 10),
                                             engine::Rect(0, 0, 10, 10));
  sprite->setFlippedX(true);
  engine::Image* image = sprite->newImage();
  ASSERT_NE(image, nullptr);
  // The image has the size of the window and not of the 20x10 texture, and its first four bytes
  // are the top-left pixel.
  ASSERT_EQ(image->getWidth(), 10);
  ASSERT_EQ(image->getHeight(), 10);
  const uint8_t* first = image->getData();
  EXPECT_EQ(Color4B(first[0], first[1], first[2], first[3]), kRed);
  // A sprite made without a picture has no pixels to copy and gives null, so callers must check
  // the result.
  EXPECT_EQ(Sprite::create()->newImage(), nullptr);
}

// Sprites 0 to 24 share a texture, 25 uses another and 26 to 49 go back to the first. Drawing
// order must hold, so the two runs cannot be joined across the odd one: three calls. Both textures
// are made in memory and so are not packed on one atlas page, which would let all fifty go out
// together.
TEST_F(RenderFixture, SpritesSharingATextureGoOutInOneGeometryCall) {
  const std::vector<uint8_t> white = solidPixels(4, 4, kWhite);
  Texture* shared = Texture::createWithPixels(white.data(), 4, 4);
  Texture* other = Texture::createWithPixels(white.data(), 4, 4);
  engine::Node* root = engine::Node::create();
  for (int i = 0; i < 50; ++i) {
    Sprite* sprite = Sprite::createWithTexture(i == 25 ? other : shared);
    sprite->setPosition(static_cast<float>(i % 60), 10.f);
    // Each sprite has its own angle, so the count also shows that a different transform does not
    // break a batch.
    sprite->setRotation(static_cast<float>(i * 7));
    root->addChild(sprite);
  }
  // The counter runs on over the renderer's life, so only the difference belongs to this draw.
  const uint64_t before = renderer->geometryCalls();
  drawFrame(root);
  EXPECT_EQ(renderer->geometryCalls() - before, 3u);  // shared, other, shared again
}

}  // namespace
}  // namespace rendertest
