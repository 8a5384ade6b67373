#pragma once
// A hub running in the director on a 640 x 960 frame (design units are frame
// pixels) with the sample pack, a fresh save in a temporary folder, a fixed
// clock, an empty Java side and recorded sounds. Buttons are tapped by their
// action code through the hub's own touch-down table.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Touch.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PhysicsShapeCache.h"
#include "engine/io/SimpleAudioEngine.h"
#include "hub/ChooiseScene.h"
#include "hub/ChooiseSceneRunner.h"
#include "platform/JavaBridge.h"
#include "play/PlayScene.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

class ShopTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;
  static constexpr const char* kActivity = "com/Quendrix/Plimberry/AppActivity";

  void SetUp() override {
    engine::Log::setQuiet(true);
    engine::SimpleAudioEngine::useRecordingBackendForTests(true);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize({640.f, 960.f});
    ASSERT_TRUE(engine::Clock::setFixed("2026-03-01 10:00:00"));
    platform::JavaBridge::reset();
    useLanguage("en");

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    const std::string pack = std::string(CANDY_BINARY_DIR) + "/assets/";
    files->setSearchPaths({pack, pack + "img/", pack + "sound/"});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    writable_ = std::filesystem::temp_directory_path() /
                ("shop_test_" + std::to_string(::getpid()) + "_" + info->name() + "/");
    std::filesystem::remove_all(writable_);
    std::filesystem::create_directories(writable_);
    files->setWritablePath(writable_.string());
    MyGameData::reSetData();
    GameInfo::setVideoPositon(-1);

    sceneId = 0;
    SceneLevelId = 0;
    sceneIndex = 0;
    GameChooiseMode = 0;
    addNumber = -1;
    GameInfo::setGameTime(0);
    GameInfo::setADStime(0);
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    delete world;
    world = nullptr;
    groudBody = nullptr;
    engine::PhysicsShapeCache::getInstance()->reset();
    engine::Clock::useSystem();
    platform::JavaBridge::reset();
    engine::SimpleAudioEngine::useRecordingBackendForTests(false);
    GameInfo::setDeviceLanguageForDesktop("");
    std::filesystem::remove_all(writable_);
  }

  static void useLanguage(const std::string& tag) {
    ASSERT_TRUE(GameInfo::setDeviceLanguageForDesktop(tag));
    GameInfo::initGameInfo({640.f, 960.f});
  }

  /// Online parameters as the Java side answers them on channel 3 with its
  /// switch on; keys not given read 0.
  void setOnline(std::map<std::string, int> values) {
    values[GameInfo::channelSwitchKeys()[2]] = 1;
    online_ = std::move(values);
    platform::JavaBridge::setConstant(kActivity, "getOffIndex", "()I", 3);
    platform::JavaBridge::registerMethod(
        kActivity, "getUmdevice_onLine", "(Ljava/lang/String;)I",
        [this](const std::vector<platform::JavaArg>& args) -> platform::JavaValue {
          const auto found = online_.find(std::get<std::string>(args.at(0)));
          return found == online_.end() ? 0 : found->second;
        });
  }

  /// A new hub as the running scene (map or grid by SceneLevelId), past its
  /// first frames.
  ChooiseScene* openHub() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
      director->runWithScene(ChooiseScene::Mycreate());
    } else {
      director->replaceScene(ChooiseScene::Mycreate());
    }
    frames(2);
    hub_ = RunningHub();
    return hub_;
  }

  static void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
  }
  static void wait(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  static void touch(engine::TouchPhase phase, engine::Vec2 p) {
    engine::Director::getInstance()->queueTouch(phase, p);
  }

  /// The centre of the first live row of the touch-down table with the code.
  bool rowCentre(int code, engine::Vec2* centre, const std::string& view = "") {
    for (const HubTouchBlock& block : hub_->touchTable()) {
      for (const HubTouchRow& row : block.rows) {
        if (row.code != code || (!view.empty() && row.view != view)) continue;
        *centre = {row.rect.getMidX(), row.rect.getMidY()};
        return true;
      }
    }
    return false;
  }

  /// Taps the button of that code (down in one frame, up in the next) and
  /// runs the frame that carries the code out.
  void tapCode(int code, const std::string& view = "") {
    engine::Vec2 p;
    ASSERT_TRUE(rowCentre(code, &p, view)) << "no live row with code " << code;
    touch(engine::TouchPhase::Began, p);
    frames(1);
    touch(engine::TouchPhase::Ended, p);
    frames(2);
  }

  bool hasRow(int code) {
    engine::Vec2 p;
    return rowCentre(code, &p);
  }

  /// Sounds played since the last call.
  static std::vector<std::string> soundsPlayed() {
    std::vector<std::string> played;
    for (const engine::AudioCall& call : engine::SimpleAudioEngine::recordedCalls()) {
      if (call.op == "playEffect") played.push_back(call.path);
    }
    engine::SimpleAudioEngine::clearRecordedCalls();
    return played;
  }
  static bool played(const std::vector<std::string>& sounds, const std::string& name) {
    for (const std::string& s : sounds) {
      if (s.find(name) != std::string::npos) return true;
    }
    return false;
  }

  static float& other(int slot) { return MyGameData::MyDate_otherData[slot]; }

  /// The saved game as the file holds it now (memory is put back after).
  static std::vector<float> savedOtherData() {
    float memory[MyGameData::kOtherDataSize];
    std::copy(std::begin(MyGameData::MyDate_otherData), std::end(MyGameData::MyDate_otherData),
              memory);
    int tools[MyGameData::kToolCount];
    std::copy(std::begin(MyGameData::MyDate_poolNumber), std::end(MyGameData::MyDate_poolNumber),
              tools);
    MyGameData::readMyGameDataFile();
    std::vector<float> saved(std::begin(MyGameData::MyDate_otherData),
                             std::end(MyGameData::MyDate_otherData));
    for (int tool : MyGameData::MyDate_poolNumber) saved.push_back(static_cast<float>(tool));
    std::copy(memory, memory + MyGameData::kOtherDataSize, MyGameData::MyDate_otherData);
    std::copy(tools, tools + MyGameData::kToolCount, MyGameData::MyDate_poolNumber);
    return saved;
  }

  std::filesystem::path writable_;
  std::map<std::string, int> online_;
  ChooiseScene* hub_ = nullptr;
};
