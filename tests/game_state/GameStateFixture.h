#pragma once
// A clean game state for each test: a fresh temporary writable folder, a fixed
// local clock, an empty Java side and English as the device language.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/JavaBridge.h"
#include "state/GameInfo.h"

class GameStateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::setQuiet(true);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(CANDY_BINARY_DIR) / "test_game_state_tmp" /
              (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::FileUtils::getInstance()->reset();
    engine::FileUtils::getInstance()->setWritablePath(folder_.string() + "/");
    platform::JavaBridge::reset();
    GameInfo::setDeviceLanguageForDesktop("en");
    setClock("2025-06-15 12:00:00");
  }

  void TearDown() override {
    engine::Clock::useSystem();
    platform::JavaBridge::reset();
    engine::FileUtils::getInstance()->reset();
  }

  static void setClock(const std::string& text) { ASSERT_TRUE(engine::Clock::setFixed(text)); }

  std::string writable() const { return folder_.string() + "/"; }

  std::filesystem::path folder_;
};
