/*
 * Keeps a global pointer to the application constructed last and turns language codes into the
 * language enum.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
Application* instance = nullptr;
}  // namespace

Application* Application::getInstance() { return instance; }

Application::Application() { instance = this; }

Application::~Application() {
  // A later application may have taken the slot, which must then stay.
  if (instance == this) instance = nullptr;
}

bool Application::setCurrentLanguageCode(const std::string& code) {
  if (code == "en") {
    language_ = LanguageType::English;
  } else if (code.rfind("zh", 0) == 0) {
    language_ = LanguageType::Chinese;
  } else {
    // Both language fields keep their old values.
    return false;
  }
  languageCode_ = code;
  return true;
}

}  // namespace engine
