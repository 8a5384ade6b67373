#pragma once
// A clean game for the platform-service tests: a fresh save in a temporary
// writable folder, a fixed local clock, an empty Java side, a running scene
// whose layer receives the reward banners, and helpers to script the online
// parameters and to count what the Java side was asked.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/render/LayerColor.h"
#include "platform/JavaBridge.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/qvAdsManagerCC.h"

class ServicesTest : public ::testing::Test {
 protected:
  static constexpr const char* kActivity = "com/Quendrix/Plimberry/AppActivity";
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    engine::Log::setQuiet(true);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(CANDY_BINARY_DIR) / "test_services_tmp" /
              (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setWritablePath(folder_.string() + "/");
    platform::JavaBridge::reset();
    ASSERT_TRUE(engine::Clock::setFixed("2026-06-15 12:00:00"));
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize(engine::Size(640, 960));
    useLanguage("en");
    MyGameData::reSetData();
    GameInfo::setVideoPositon(-1);
    qvAdsManagerCC::getInstance()->initialize();

    engine::Scene* scene = engine::Scene::create();
    layer_ = engine::Layer::create();
    scene->addChild(layer_);
    director->runWithScene(scene);
    director->mainLoop(0);
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    engine::Clock::useSystem();
    platform::JavaBridge::reset();
    engine::FileUtils::getInstance()->reset();
    GameInfo::setDeviceLanguageForDesktop("");
  }

  /// "en", "zh-Hans" or "zh-Hant": the device language and the text table.
  static void useLanguage(const std::string& tag) {
    ASSERT_TRUE(GameInfo::setDeviceLanguageForDesktop(tag));
    GameInfo::initGameInfo(engine::Size(640, 960));
  }

  /// Online parameters as the Java side answers them; keys not given read 0.
  void setOnline(std::map<std::string, int> values) {
    online_ = std::move(values);
    platform::JavaBridge::registerMethod(
        kActivity, "getUmdevice_onLine", "(Ljava/lang/String;)I",
        [this](const std::vector<platform::JavaArg>& args) -> platform::JavaValue {
          const auto found = online_.find(std::get<std::string>(args.at(0)));
          return found == online_.end() ? 0 : found->second;
        });
  }

  /// Channel 3 with its switch on (or at `value`), plus the given parameters.
  void setChannelOn(std::map<std::string, int> values, int switchValue = 1) {
    platform::JavaBridge::setConstant(kActivity, "getOffIndex", "()I", 3);
    values[GameInfo::channelSwitchKeys()[2]] = switchValue;
    setOnline(std::move(values));
  }

  /// How many times the activity method was called (and found).
  static int callsOf(const std::string& method) {
    int count = 0;
    for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
      if (call.method == method && call.found) ++count;
    }
    return count;
  }

  static void runFrames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine::Director::getInstance()->mainLoop(kFrame);
  }

  /// The reward banners now on the scene layer, oldest first.
  std::vector<engine::LayerColor*> banners() const {
    std::vector<engine::LayerColor*> found;
    for (engine::Node* child : layer_->getChildren()) {
      if (child->getLocalZOrder() == 208) found.push_back(static_cast<engine::LayerColor*>(child));
    }
    return found;
  }

  static float slot(int index) { return MyGameData::MyDate_otherData[index]; }

  std::filesystem::path folder_;
  engine::Layer* layer_ = nullptr;
  std::map<std::string, int> online_;
};
