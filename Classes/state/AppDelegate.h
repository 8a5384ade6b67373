#pragma once
// The game's application object: the start-up order of the whole game and the
// steps taken when it leaves and regains the screen.

#include "engine/core/Application.h"

class AppDelegate : public engine::Application {
 public:
  // Frame sizes of the devices the game was first laid out for; layout goes
  // through the design-space factors instead.
  static constexpr int kSmallWidth = 480, kSmallHeight = 320;
  static constexpr int kMediumWidth = 480, kMediumHeight = 320;
  static constexpr int kLargeWidth = 1024, kLargeHeight = 768;
  static constexpr int kHugeWidth = 2048, kHugeHeight = 1536;

  AppDelegate() = default;
  ~AppDelegate() override;

  /// GL context attributes asked for: red, green, blue, alpha, depth, stencil bits.
  struct GLContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
  };
  static GLContextAttributes initGLContextAttrs();

  /// The whole launch: the game set up, then the logo scene run.
  bool applicationDidFinishLaunching() override;
  /// The launch up to its first scene, for a start that names another scene.
  bool launchWithoutFirstScene();
  /// The launch's first scene.
  static void runLogoScene();
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  /// Kept empty; runs just before the design space is set.
  static int beforeGameInfo();
};
