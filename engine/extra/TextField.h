#pragma once
// A one-line text input field: shows its text, or its placeholder while the
// text is empty, in a system font. Typing reaches the field that has the
// keyboard attached; only one field has it at a time. On the desktop the
// keyboard is SDL's text input (typed text, backspace, return to finish);
// tests type with insertText and deleteBackward. Anchored at its centre; the
// content size is that of the shown text.

#include <string>

#include "engine/core/Node.h"

namespace engine {

class Label;

class TextField : public Node {
 public:
  static TextField* create(const std::string& placeholder, const std::string& fontName,
                           float fontSize);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setPlaceHolder(const std::string& placeholder);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }
  void setPlaceHolderColor(const Color4B& color);
  const Color4B& getPlaceHolderColor() const { return placeholderColor_; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const;
  void setFontSize(float fontSize);
  float getFontSize() const;

  /// Gives this field the keyboard (taking it from any other field).
  void attachKeyboard();
  /// Takes the keyboard away, if this field has it.
  void detachKeyboard();
  bool isKeyboardAttached() const { return attached_ == this; }
  /// The field that has the keyboard, or null.
  static TextField* getAttachedField() { return attached_; }

  /// Typed text (UTF-8), appended to the text.
  void insertText(const std::string& text);
  /// Removes the last character (a whole UTF-8 sequence).
  void deleteBackward();

  /// The label that shows the text or the placeholder.
  Label* getLabel() const { return label_; }

  void onExit() override;

 protected:
  TextField() = default;
  ~TextField() override;
  bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                           float fontSize);

 private:
  void refresh();

  static TextField* attached_;
  Label* label_ = nullptr;  // child
  std::string text_;
  std::string placeholder_;
  Color4B textColor_{255, 255, 255, 255};
  Color4B placeholderColor_{160, 160, 160, 255};
};

}  // namespace engine
