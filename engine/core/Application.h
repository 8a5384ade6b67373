#pragma once
// The application object: the game's AppDelegate derives from it, the runner
// creates one and drives its hooks.

#include <string>

namespace engine {

enum class LanguageType { English, Chinese };

class Application {
 public:
  /// The one application object (null before it is made).
  static Application* getInstance();

  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Sets up the game and runs its first scene; false stops the runner.
  virtual bool applicationDidFinishLaunching() { return true; }
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}

  /// The device language (the runner sets it from --lang).
  LanguageType getCurrentLanguage() const { return language_; }
  /// "en", "zh-Hans" or "zh-Hant".
  const std::string& getCurrentLanguageCode() const { return languageCode_; }
  /// Accepts "en", "zh-Hans", "zh-Hant" (and any "zh..." as Chinese); false otherwise.
  bool setCurrentLanguageCode(const std::string& code);

 private:
  LanguageType language_ = LanguageType::English;
  std::string languageCode_ = "en";
};

}  // namespace engine
