/*
 * Checks the text field at three levels: its text and label alone, the passing of the keyboard
 * between fields, and real SDL events. The attached field is static state shared by all fields, so
 * at most one has the keyboard, and the fixture clears it after each test. Typed text and
 * backspace reach only that field.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/extra/TextField.h"
#include "engine/render/Label.h"

namespace {

using engine::Color4B;
using engine::TextField;

const Color4B kBlack{0, 0, 0, 255};

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Director::getInstance()->reset(); }
  void TearDown() override {
    // Detaching comes before the drain, which may free the field; the other way round, the static
    // pointer could refer to a destroyed object.
    if (TextField::getAttachedField()) TextField::getAttachedField()->detachKeyboard();
    engine::AutoreleasePool::drain();
  }
};

TEST_F(TextFieldTest, ShowsThePlaceholderOnlyWhileTheTextIsEmpty) {
  TextField* field = TextField::create("0", "Helvetica Bold", 30);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getString(), "");
  EXPECT_EQ(field->getLabel()->getString(), "0");
  EXPECT_EQ(field->getLabel()->getTextColor(), field->getPlaceHolderColor());
  EXPECT_EQ(field->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  // Measured while the placeholder is shown, to prove later that the size is computed again for
  // the longer text.
  const float placeholderWidth = field->getContentSize().width;
  EXPECT_GT(placeholderWidth, 0);

  field->setTextColor(kBlack);
  field->setString("1200.00");
  EXPECT_EQ(field->getString(), "1200.00");
  EXPECT_EQ(field->getLabel()->getString(), "1200.00");
  EXPECT_EQ(field->getLabel()->getTextColor(), kBlack);
  EXPECT_GT(field->getContentSize().width, placeholderWidth);  // follows the shown text

  field->setString("");
  EXPECT_EQ(field->getLabel()->getString(), "0");
  EXPECT_EQ(field->getPlaceHolder(), "0");
}

// Each of the two Chinese characters takes three bytes in UTF-8, so one backspace must remove
// three bytes there and one byte for a digit.
TEST_F(TextFieldTest, TypingAppendsAndBackspaceRemovesWholeCharacters) {
  TextField* field = TextField::create("", "Helvetica Bold", 20);
  field->insertText("12");
  field->insertText("关卡");
  EXPECT_EQ(field->getString(), "12关卡");
  field->deleteBackward();
  EXPECT_EQ(field->getString(), "12关");
  field->deleteBackward();
  field->deleteBackward();
  field->deleteBackward();
  field->deleteBackward();  // already empty
  EXPECT_EQ(field->getString(), "");
}

TEST_F(TextFieldTest, OnlyOneFieldHasTheKeyboardAndALeavingFieldGivesItUp) {
  engine::Scene* scene = engine::Scene::create();
  TextField* first = TextField::create("0", "Helvetica Bold", 30);
  TextField* second = TextField::create("0", "Helvetica Bold", 30);
  scene->addChild(first);
  scene->addChild(second);
  engine::Director::getInstance()->runWithScene(scene);
  engine::Director::getInstance()->mainLoop(1.0f / 60);

  first->attachKeyboard();
  EXPECT_TRUE(first->isKeyboardAttached());
  second->attachKeyboard();
  EXPECT_FALSE(first->isKeyboardAttached());
  EXPECT_EQ(TextField::getAttachedField(), second);
  first->detachKeyboard();  // not attached: changes nothing
  EXPECT_EQ(TextField::getAttachedField(), second);

  // Leaving the scene must clear the static pointer, or later key events would go to a field that
  // may be gone.
  second->removeFromParent();
  EXPECT_EQ(TextField::getAttachedField(), nullptr);
}

TEST_F(TextFieldTest, DesktopKeyboardTypesIntoTheAttachedField) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  TextField* field = TextField::create("0", "Helvetica Bold", 30);
  field->attachKeyboard();
  EXPECT_TRUE(SDL_IsTextInputActive());

  // No event loop runs here: the field has already changed when SDL_PushEvent returns. "35"
  // followed by a backspace leaves "3".
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "35", sizeof(text.text.text));
  SDL_PushEvent(&text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&key);
  EXPECT_EQ(field->getString(), "3");

  key.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&key);
  EXPECT_FALSE(field->isKeyboardAttached());
  EXPECT_FALSE(SDL_IsTextInputActive());
  SDL_PushEvent(&text);  // nobody has the keyboard now
  EXPECT_EQ(field->getString(), "3");
  // The pushed events were never polled and still sit in SDL's queue; flushing keeps them from
  // later tests.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
