// The game view: input from SDL events into the director's queue, and
// screenshots of the frame.

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/GLView.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "io/TempDir.h"
#include "render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::GLView;

// Pushes made-up SDL events through a 64 by 96 view and checks what the director's listeners
// receive, then how the view opens its renderer and saves its frame. The helpers push and pushKey
// only queue an event; nothing is delivered until frame() polls the view and runs one director
// step. Listeners therefore have to be registered before frame() is called. The director is a
// singleton shared by the tests, so it is reset both before and after each one.
class GLViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    engine::Log::setQuiet(true);
    view = GLView::create("candy", engine::Size(64, 96), engine::RenderMode::Test);
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
  }
  void TearDown() override {
    // The view goes first, then the director is reset, and the pool is drained last so that
    // autoreleased objects do not pile up into the next test.
    view.reset();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
  }
  void push(Uint32 type, int x, int y) {
    // SDL_Event is a union, so the coordinates must go into the member that matches the type. A
    // press or release also has to name its button. Coordinates here are SDL's, with y counted
    // from the top.
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
  }
  void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  void frame() {
    // Polling comes before the step, so events queued just before this call reach the listeners
    // within it.
    view->pollEvents();
    engine::Director::getInstance()->mainLoop(1.f / 60);
  }

  std::unique_ptr<GLView> view;
  engine::Scene* scene = nullptr;
};

TEST_F(GLViewTest, ViewBecomesTheDirectorsRendererAndFrame) {
  // SetUp hands the director neither a renderer nor a size; both come from creating the view.
  ASSERT_NE(view->getRenderer(), nullptr);
  EXPECT_EQ(engine::Director::getInstance()->getRenderer(), view->getRenderer());
  EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(64, 96));
}

// Headless runs open the renderer only when a frame is first drawn; a
// render-to-texture before that opens the view's renderer, not a stand-in.
TEST_F(GLViewTest, AViewOpenedOnFirstNeedOpensItsRendererThenAndOnlyThen) {
  // The view from SetUp already has a renderer. It is destroyed and the director's pointer
  // cleared, so that an open renderer seen later can only belong to the new view.
  view.reset();
  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(nullptr);
  std::unique_ptr<GLView> later = GLView::create(
      "candy", engine::Size(48, 32), engine::RenderMode::Test, GLView::Opening::OnFirstNeed);
  // The window size is known and events can be polled while the renderer is still closed.
  EXPECT_EQ(director->getWinSize(), engine::Size(48, 32));
  EXPECT_EQ(later->rendererIfOpen(), nullptr);
  EXPECT_TRUE(later->pollEvents());
  director->mainLoop(1.f / 60);  // a frame that is not drawn opens nothing
  EXPECT_EQ(later->rendererIfOpen(), nullptr);

  engine::RenderTexture* target = engine::RenderTexture::create(8, 8);
  ASSERT_NE(target, nullptr);
  target->begin();
  target->end();
  // rendererIfOpen looks without opening, which is why it can tell the state before begin() from
  // the state after it.
  ASSERT_NE(later->rendererIfOpen(), nullptr);
  EXPECT_EQ(engine::SdlRenderer::current(), later->rendererIfOpen());
  EXPECT_EQ(later->getRenderer(), later->rendererIfOpen());
  EXPECT_EQ(director->getRenderer(), nullptr);  // the caller sets it per frame
  director->setRenderer(later->getRenderer());
  later->beginFrame();
  EXPECT_EQ(later->readPixels().width, 48);
  // The view is destroyed at the end of this scope, so the director must not keep a pointer to its
  // renderer.
  director->setRenderer(nullptr);
}

TEST_F(GLViewTest, MouseBecomesTouchWithTheOriginAtTheBottomLeft) {
  std::vector<std::pair<char, engine::Vec2>> seen;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
    seen.emplace_back('b', t->getLocation());
    // Returning true claims the touch, so the move and the release that follow come to this
    // listener too.
    return true;
  };
  listener->onTouchMoved = [&](engine::Touch* t, engine::Event*) {
    seen.emplace_back('m', t->getLocation());
  };
  listener->onTouchEnded = [&](engine::Touch* t, engine::Event*) {
    seen.emplace_back('e', t->getLocation());
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener,
                                                                                           1);

  push(SDL_MOUSEMOTION, 1, 1);  // not pressed: no touch
  push(SDL_MOUSEBUTTONDOWN, 10, 6);
  push(SDL_MOUSEMOTION, 12, 16);
  push(SDL_MOUSEBUTTONUP, 12, 16);
  frame();
  ASSERT_EQ(seen.size(), 3u);
  // Only y is turned over, against the height of 96: 96 - 6 = 90 and 96 - 16 = 80. The motion
  // before the press left no entry.
  EXPECT_EQ(seen[0], std::make_pair('b', engine::Vec2(10, 90)));
  EXPECT_EQ(seen[1], std::make_pair('m', engine::Vec2(12, 80)));
  EXPECT_EQ(seen[2], std::make_pair('e', engine::Vec2(12, 80)));
}

TEST_F(GLViewTest, KeysStandInForTiltShakeAndBack) {
  std::vector<engine::Acceleration> tilts;
  auto* accel = engine::EventListenerAcceleration::create(
      [&](engine::Acceleration* a, engine::Event*) { tilts.push_back(*a); });
  std::vector<engine::KeyCode> keys;
  auto* keyboard = engine::EventListenerKeyboard::create();
  keyboard->onKeyReleased = [&](engine::KeyCode k, engine::Event*) { keys.push_back(k); };
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithFixedPriority(accel, 1);
  dispatcher->addEventListenerWithFixedPriority(keyboard, 1);

  // A held key acts as a steady tilt: it is reported while the key is down and falls back to 0 on
  // release.
  pushKey(SDL_KEYDOWN, SDLK_RIGHT);
  frame();
  ASSERT_FALSE(tilts.empty());
  EXPECT_DOUBLE_EQ(tilts.back().x, GLView::kTilt);
  EXPECT_LT(tilts.back().x * 1.5, 2.0);  // a tilt, not hard enough to shake the pool
  pushKey(SDL_KEYUP, SDLK_RIGHT);
  frame();
  EXPECT_DOUBLE_EQ(tilts.back().x, 0.0);

  pushKey(SDL_KEYDOWN, SDLK_SPACE);
  double hardest = 0;
  // No key-up is sent for the space bar, so the shake has to end by itself. The one extra frame
  // gives the reading at rest that is checked below.
  for (int i = 0; i < GLView::kShakeFrames + 1; ++i) {
    frame();
    hardest = std::max(hardest, std::abs(tilts.back().x) * 1.5);
  }
  EXPECT_GE(hardest, 2.0);
  EXPECT_DOUBLE_EQ(tilts.back().x, 0.0);  // back at rest afterwards

  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  pushKey(SDL_KEYUP, SDLK_ESCAPE);
  frame();
  // The list holds Back alone, so releasing the right arrow earlier gave this listener no key.
  EXPECT_EQ(keys, std::vector<engine::KeyCode>{engine::KeyCode::Back});
}

TEST_F(GLViewTest, ScreenshotsKeepTheFrameInPngAndBmp) {
  iotest::TempDir dir;
  // The layer is half as wide as the view: columns 0 to 31 are blue and 32 to 63 keep the
  // background.
  scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 32, 96));
  view->beginFrame();
  frame();
  for (const char* name : {"shot.png", "shot.bmp"}) {
    ASSERT_TRUE(view->saveScreenshot(dir.path() + name)) << name;
    engine::RefPtr<engine::Image> back(new engine::Image());
    // The RefPtr holds its own reference, so the one that came with new is given up here.
    back->release();
    ASSERT_TRUE(back->initWithImageFile(dir.path() + name)) << name;
    EXPECT_EQ(back->getWidth(), 64);
    EXPECT_EQ(back->getHeight(), 96);
    const uint8_t* left = back->getData();
    // Pixels take 4 bytes, so 63 * 4 is the last pixel of the first row. Byte 2 is blue; a file
    // with red and blue swapped would show 0 on the left.
    const uint8_t* right = back->getData() + 63 * 4;
    EXPECT_EQ(left[2], 255) << name;
    EXPECT_EQ(right[2], 0) << name;
  }
  // An extension other than the two above is refused with false.
  EXPECT_FALSE(view->saveScreenshot(dir.path() + "shot.tga"));
  view->present();
}

}  // namespace
}  // namespace rendertest
