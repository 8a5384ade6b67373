#pragma once
// A clean game for the front-end scenes: a fresh save, a 720 x 1280 frame (so
// design factors that are not 1 show), English, the KTPlay stand-in reset,
// a seeded random source and helpers to run frames and tap.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "game_state/GameStateFixture.h"
#include "platform/KTPlay.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

class FrontEnd : public GameStateFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kWidth = 720;
  static constexpr float kHeight = 1280;

  void SetUp() override {
    GameStateFixture::SetUp();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setAnimationInterval(1.0 / 60);
    useLanguage("en");
    MyGameData::reSetData();
    platform::KTPlayScript::reset();
    srand48(1);
    engine::Log::startCapture();
  }

  void TearDown() override {
    engine::Log::stopCapture();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    platform::KTPlayScript::reset();
    GameStateFixture::TearDown();
  }

  static void useLanguage(const std::string& tag) {
    ASSERT_TRUE(GameInfo::setDeviceLanguageForDesktop(tag));
    GameInfo::initGameInfo(engine::Size(kWidth, kHeight));
  }

  /// The package flavour the Java side reports.
  static void usePackage(int flavour) {
    platform::JavaBridge::setConstant(GameInfo::kActivityClass, "getPageIndex", "()I", flavour);
  }

  static void runScene(engine::Scene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
  }

  static void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
  }

  /// The running scene's layer as T, or null.
  template <class T>
  static T* running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren()[0]);
  }

  static void press(const engine::Vec2& at) {
    engine::Director::getInstance()->queueTouch(engine::TouchPhase::Began, at);
    frames(1);
  }
  static void lift(const engine::Vec2& at) {
    engine::Director::getInstance()->queueTouch(engine::TouchPhase::Ended, at);
    frames(1);
  }
  static void tap(const engine::Vec2& at) {
    engine::Director* director = engine::Director::getInstance();
    director->queueTouch(engine::TouchPhase::Began, at);
    director->queueTouch(engine::TouchPhase::Ended, at);
    frames(1);
  }

  /// A design point in frame pixels.
  static engine::Vec2 design(float x, float y) {
    return engine::Vec2(x * GameInfo::get_xScale(), y * GameInfo::get_yScale());
  }

  /// Saves written since the capture started.
  static int savesLogged() {
    int n = 0;
    for (const std::string& line : engine::Log::captured()) {
      if (line.find("文件写入成功") != std::string::npos) ++n;
    }
    return n;
  }

  static float& slot(int i) { return MyGameData::MyDate_otherData[i]; }
};
