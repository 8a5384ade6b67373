/*
 * Checks GameInfo's drawing helpers through the nodes and pixels they leave behind: rows of digit
 * sprites, the fade overlay, the button wobble and the grey copy. The digit tests first write
 * their own pictures to the temporary folder, so the digit a sprite shows can be read back from
 * its width. Wobbles and scene changes advance only when a test steps the director's main loop,
 * whereas the overlay is stepped by direct calls. The director outlives a single test, so the
 * fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "state/GameInfo.h"

using engine::Vec2;

class DrawingHelpers : public GameStateFixture {
 protected:
  void SetUp() override {
    GameStateFixture::SetUp();
    engine::Director::getInstance()->reset();
    GameInfo::initGameInfo(engine::Size(640, 960));
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    GameStateFixture::TearDown();
  }

  // Digit pictures "dg0.png".."dg9.png" whose widths tell the digits apart:
  // digit d is 2 * (d + 1) pixels wide.
  void writeDigitPictures() {
    for (int d = 0; d <= 9; ++d) {
      const int w = 2 * (d + 1);
      // Two rows of w pixels at four bytes each, filled with 255, which is opaque white. Digit 7
      // is 16 pixels wide and takes 16 * 2 * 4 = 128 bytes.
      std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * 2 * 4, 255);
      auto* image = new engine::Image();
      // Handed to the autorelease pool before the checks, because a failing ASSERT returns from
      // here at once and would otherwise leak the image.
      image->autorelease();
      ASSERT_TRUE(image->initWithRawData(rgba.data(), w, 2));
      ASSERT_TRUE(image->saveToFile(writable() + "dg" + std::to_string(d) + ".png"));
    }
    // Makes the pictures reachable by bare name, so the tests can pass just the prefix "dg".
    engine::FileUtils::getInstance()->addSearchPath(writable());
  }

  // Inverts the width rule of writeDigitPictures: a sprite 16 wide gives 16 / 2 - 1 = 7. The
  // content size leaves out the node's scale, so this also holds for digits drawn at half size.
  static int digitShown(engine::Sprite* s) {
    return static_cast<int>(s->getContentSize().width) / 2 - 1;
  }

  // Steps whole frames until the time is reached, so the last frame may run slightly past it.
  static void runFrames(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60)
      engine::Director::getInstance()->mainLoop(1.0f / 60);
  }
};

// The step between digits is the pitch times the scale, 20 * 0.5 = 10, so four digits lie 5 and 15
// to either side of x = 100. The pictures differ in width, which shows that the spacing does not
// depend on it.
TEST_F(DrawingHelpers, DigitsAreCentredOnThePointOnAFixedPitch) {
  writeDigitPictures();
  engine::RefPtr<engine::Node> parent(engine::Node::create());
  const GameInfo::SpriteList list =
      GameInfo::addNumberShow({}, 1234, 20, "dg", parent.get(), 3, Vec2(100, 50), 0.5f, false);
  ASSERT_EQ(list.size(), 4u);
  // Returned order: digits 3, 4, 2, 1 (of 1234), at x offsets +5, +15, -5, -15.
  const int digits[] = {3, 4, 2, 1};
  const float xs[] = {105, 115, 95, 85};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(digitShown(list[i]), digits[i]) << i;
    EXPECT_FLOAT_EQ(list[i]->getPositionX(), xs[i]) << i;
    EXPECT_FLOAT_EQ(list[i]->getPositionY(), 50);
    EXPECT_FLOAT_EQ(list[i]->getScale(), 0.5f);
    EXPECT_EQ(list[i]->getLocalZOrder(), 3);
    EXPECT_EQ(list[i]->getParent(), parent.get());
  }
  EXPECT_EQ(parent->getChildrenCount(), 4u);
}

TEST_F(DrawingHelpers, DigitCountsAndAnchors) {
  writeDigitPictures();
  engine::RefPtr<engine::Node> parent(engine::Node::create());
  const GameInfo::SpriteList one =
      GameInfo::addNumberShow({}, 7, 20, "dg", parent.get(), 0, Vec2(10, 20), 1, true);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(digitShown(one[0]), 7);
  EXPECT_FLOAT_EQ(one[0]->getPositionX(), 10);
  // The last argument, true, is what puts the sprite's bottom edge on the point.
  EXPECT_EQ(one[0]->getAnchorPoint().y, 0);

  struct Case {
    int value;
    std::vector<int> listedDigits;
  };
  // The list order is tens, units, then hundreds and upwards: 905 gives 0, 5, 9. Zero still draws
  // one digit, and 1234567 covers the full seven digits.
  const Case cases[] = {{0, {0}}, {56, {5, 6}}, {905, {0, 5, 9}}, {1234567, {6, 7, 5, 4, 3, 2, 1}}};
  for (const Case& c : cases) {
    // An empty list is passed in, so digits of earlier cases stay under the parent; only the
    // returned list is compared.
    const GameInfo::SpriteList list =
        GameInfo::addNumberShow({}, c.value, 20, "dg", parent.get(), 0, Vec2(0, 0), 1, false);
    std::vector<int> shown;
    for (engine::Sprite* s : list) shown.push_back(digitShown(s));
    EXPECT_EQ(shown, c.listedDigits) << c.value;
  }
}

TEST_F(DrawingHelpers, RedrawingReplacesTheOldDigits) {
  writeDigitPictures();
  engine::RefPtr<engine::Node> parent(engine::Node::create());
  GameInfo::SpriteList list =
      GameInfo::addNumberShow({}, 4321, 20, "dg", parent.get(), 0, Vec2(0, 0), 1, false);
  // The old list has to be handed back in: it tells the helper which sprites to remove from the
  // parent.
  list = GameInfo::addNumberShow(list, 99, 20, "dg", parent.get(), 0, Vec2(0, 0), 1, false);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(parent->getChildrenCount(), 2u);
  // A negative number or one of eight digits draws nothing, yet the old digits still go. The -1
  // clears the two sprites of 99; the second value then starts from an empty list.
  for (int outOfRange : {-1, 10000000}) {
    list =
        GameInfo::addNumberShow(list, outOfRange, 20, "dg", parent.get(), 0, Vec2(0, 0), 1, false);
    EXPECT_TRUE(list.empty()) << outOfRange;
    EXPECT_EQ(parent->getChildrenCount(), 0u) << outOfRange;
  }
}

TEST_F(DrawingHelpers, FadeOverlaySteps) {
  engine::Scene* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  GameInfo::add_my_Color(scene, 255);
  engine::LayerColor* overlay = GameInfo::fadeOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getParent(), scene);
  EXPECT_EQ(overlay->getLocalZOrder(), 101);
  EXPECT_EQ(overlay->getOpacity(), 255);

  // Each step changes the opacity by 255 * time * speed, here 255 * 0.1 * 2 = 51, and the result
  // is true only on the step that reaches the end.
  EXPECT_FALSE(GameInfo::myColorRun(nullptr, 0.1f, 2));
  EXPECT_NEAR(GameInfo::fadeOverlayOpacity(), 204, 1e-3);
  EXPECT_EQ(overlay->getOpacity(), 204);
  // Starts at 1 for the step already made above. The step that returns true ends the loop
  // uncounted, and the limit of 10 stops a fade that would not finish.
  int calls = 1;
  while (!GameInfo::myColorRun(nullptr, 0.1f, 2)) ASSERT_LT(++calls, 10);
  EXPECT_EQ(calls, 4);  // 204, 153, 102, 51, then 0
  EXPECT_EQ(overlay->getOpacity(), 0);
  EXPECT_TRUE(GameInfo::fadeOverlayDarkening());
  // Having reached 0, the overlay has turned round, so this step adds 255 * 0.02 * 3 = 15.3. The
  // exact value is kept as a float, while the node shows 15.
  EXPECT_FALSE(GameInfo::myColorRun(nullptr, 0.02f, 3));
  EXPECT_NEAR(GameInfo::fadeOverlayOpacity(), 15.3, 1e-3);
  EXPECT_EQ(overlay->getOpacity(), 15);
}

TEST_F(DrawingHelpers, FadeOverlayIsForgottenWhenItsSceneGoes) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* first = engine::Scene::create();
  director->runWithScene(first);
  GameInfo::add_my_Color(first, 255);

  director->replaceScene(engine::Scene::create());
  // The replaced scene leaves during this frame, taking its overlay with it; GameInfo must then
  // hold null and not a dangling pointer.
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(GameInfo::fadeOverlay(), nullptr);
  const float before = GameInfo::fadeOverlayOpacity();
  // Without an overlay a step returns false and leaves the stored opacity alone.
  EXPECT_FALSE(GameInfo::myColorRun(nullptr, 0.1f, 1));
  EXPECT_EQ(GameInfo::fadeOverlayOpacity(), before);

  // The next scene's overlay, made before the old scene leaves, stays.
  engine::Scene* third = engine::Scene::create();
  GameInfo::add_my_Color(third, 255);
  engine::LayerColor* thirdOverlay = GameInfo::fadeOverlay();
  director->replaceScene(third);
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(GameInfo::fadeOverlay(), thirdOverlay);
  EXPECT_FALSE(GameInfo::myColorRun(nullptr, 0.1f, 1));
  // 255 - 25.5 = 229.5, shown as 229.
  EXPECT_EQ(thirdOverlay->getOpacity(), 229);
}

TEST_F(DrawingHelpers, JellyWobbleEndsAtRestAndRestartsOnANewPress) {
  engine::Scene* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  engine::Sprite* button = engine::Sprite::create();
  scene->addChild(button);
  button->setScale(2);
  GameInfo::runJellyAction(button, 2);
  runFrames(0.1f);
  // Part-way through the wobble the exact scale does not matter, only that it stays near the rest
  // scale of 2.
  EXPECT_GT(button->getScaleY(), 1.6f);
  EXPECT_LT(button->getScaleY(), 2.2f);
  EXPECT_LT(button->getScaleX(), 2.2f);
  // Pressed again before the first wobble is over: the new action must replace the old one, or the
  // two would fight over the scale and skew.
  GameInfo::runJellyAction(button, 2);
  EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
  runFrames(0.45f);
  EXPECT_FLOAT_EQ(button->getScaleX(), 2);
  EXPECT_FLOAT_EQ(button->getScaleY(), 2);
  EXPECT_FLOAT_EQ(button->getSkewX(), 0);
  EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

TEST_F(DrawingHelpers, GreyCopyWeighsRedGreenBlue) {
  // One pixel each of pure red, green and blue, so that each shows its own weight, then one fully
  // transparent pixel.
  const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 200, 100, 50, 0};
  engine::Sprite* picture =
      engine::Sprite::createWithTexture(engine::Texture::createWithPixels(rgba, 4, 1));
  engine::Sprite* grey = GameInfo::addGray(picture);
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey->getParent(), nullptr);
  engine::Image* image = grey->newImage();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getDataLen(), 16u);
  const uint8_t* px = image->getData();
  // The weights are 0.1, 0.6 and 0.3 with the fraction cut off: red 25.5 becomes 25, green is 153
  // and blue 76.5 becomes 76.
  const int expected[][4] = {{25, 25, 25, 255}, {153, 153, 153, 255}, {76, 76, 76, 255}};
  for (int p = 0; p < 3; ++p) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(px[p * 4 + c], expected[p][c]) << p << ":" << c;
  }
  // Byte 15 is the alpha of the fourth pixel, which must stay transparent in the copy.
  EXPECT_EQ(px[15], 0);
}
