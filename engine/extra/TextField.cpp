/*
 * Keeps an editable string in step with a child label and routes SDL keyboard events to the one
 * field that is attached. A single event watch looks up the static attached field for each event,
 * then calls insertText(), deleteBackward() or detachKeyboard() on it. Changes to text, colour or
 * font end in refresh(), which picks text or placeholder and updates the content size.
 */
#include "engine/extra/TextField.h"

#include <SDL.h>

#include "engine/render/Label.h"

namespace engine {
namespace {

// Without SDL video a field can still be attached and edited through its methods; only the SDL
// calls are skipped.
bool keyboardAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// SDL calls this on the thread that pumps events (the main thread), for every
// event, before it is queued.
int onSdlEvent(void* /*userData*/, SDL_Event* event) {
  TextField* field = TextField::getAttachedField();
  if (!field) return 0;
  if (event->type == SDL_TEXTINPUT) {
    field->insertText(event->text.text);
  } else if (event->type == SDL_KEYDOWN) {
    const SDL_Keycode key = event->key.keysym.sym;
    if (key == SDLK_BACKSPACE) field->deleteBackward();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->detachKeyboard();
  }
  // SDL ignores the return value of an event watch, so the event is queued either way.
  return 0;
}

void startKeyboard() {
  if (!keyboardAvailable()) return;
  // One watch serves every field, and a second registration would insert each typed text twice.
  // The flag is set only after the video check, so an early call without video does not block a
  // later registration.
  static bool watching = false;
  if (!watching) SDL_AddEventWatch(onSdlEvent, nullptr);
  watching = true;
  SDL_StartTextInput();
}

void stopKeyboard() {
  if (keyboardAvailable()) SDL_StopTextInput();
}

}  // namespace

TextField* TextField::attached_ = nullptr;

TextField* TextField::create(const std::string& placeholder, const std::string& fontName,
                             float fontSize) {
  auto* field = new TextField();
  if (!field->initWithPlaceHolder(placeholder, fontName, fontSize)) {
    field->release();
    return nullptr;
  }
  field->autorelease();
  return field;
}

TextField::~TextField() {
  // Clears the static pointer so that the event watch cannot reach a destroyed field.
  if (attached_ == this) {
    attached_ = nullptr;
    stopKeyboard();
  }
}

bool TextField::initWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                    float fontSize) {
  if (!Node::init()) return false;
  placeholder_ = placeholder;
  label_ = Label::createWithSystemFont(placeholder, fontName, fontSize);
  if (!label_) return false;
  // With anchor and position at zero, the label fills exactly the content box that refresh()
  // copies from it.
  label_->setAnchorPoint(Vec2(0, 0));
  label_->setPosition(Vec2(0, 0));
  addChild(label_);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  // Lets the field's opacity reach the label, which does the drawing.
  setCascadeOpacityEnabled(true);
  refresh();
  return true;
}

// Needs label_, so it may run only once initialisation has created it. The string is set before
// the size is read, because the content size must match what is shown.
void TextField::refresh() {
  const bool showPlaceholder = text_.empty();
  label_->setString(showPlaceholder ? placeholder_ : text_);
  label_->setTextColor(showPlaceholder ? placeholderColor_ : textColor_);
  setContentSize(label_->getContentSize());
}

void TextField::setString(const std::string& text) {
  text_ = text;
  refresh();
}

void TextField::setPlaceHolder(const std::string& placeholder) {
  placeholder_ = placeholder;
  refresh();
}

void TextField::setTextColor(const Color4B& color) {
  textColor_ = color;
  refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
  placeholderColor_ = color;
  refresh();
}

void TextField::setFontName(const std::string& fontName) {
  label_->setFontName(fontName);
  refresh();
}

const std::string& TextField::getFontName() const { return label_->getFontName(); }

void TextField::setFontSize(float fontSize) {
  label_->setFontSize(fontSize);
  refresh();
}

float TextField::getFontSize() const { return label_->getFontSize(); }

void TextField::attachKeyboard() {
  if (attached_ == this) return;
  // The previous owner is detached first: its stopKeyboard() call would otherwise end the input
  // started for this field.
  if (attached_) attached_->detachKeyboard();
  attached_ = this;
  startKeyboard();
}

void TextField::detachKeyboard() {
  // A field without the keyboard must not stop input that belongs to another field, for example
  // when it exits.
  if (attached_ != this) return;
  attached_ = nullptr;
  stopKeyboard();
}

void TextField::insertText(const std::string& text) {
  if (text.empty()) return;
  text_ += text;
  refresh();
}

void TextField::deleteBackward() {
  if (text_.empty()) return;
  // For "a" followed by the two bytes C3 A9, end starts at 2 on A9, steps back to C3 at 1, and
  // erase(1) leaves "a".
  std::size_t end = text_.size() - 1;
  // Step back over UTF-8 continuation bytes (10xxxxxx) to the character's start.
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  text_.erase(end);
  refresh();
}

void TextField::onExit() {
  // A field that has left the running scene must not go on receiving typed text.
  detachKeyboard();
  Node::onExit();
}

}  // namespace engine
