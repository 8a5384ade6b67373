#pragma once
// The editor under test: a frame of a chosen size, the asset pack's pictures,
// a folder of "shipped" level files and maps that tests fill (searched before
// the pack), a fresh writable folder, and helpers to open a view, touch and
// type.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/EditorRunner.h"
#include "editor/Editor_Enter_Layer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/extra/TextField.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::setQuiet(true);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("editor_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "shipped");
    std::filesystem::create_directories(root_ / "writable");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setSearchPaths({shipped(), std::string(CANDY_BINARY_DIR) + "/assets/"});
    files->setSearchResolutionsOrder({"", "img/"});
    files->setWritablePath(writable());
    useFrame(960, 640);
    // Levels of scene 8 have no file in the pack.
    SceneNumber = 8;
    LevelNumber = 0;
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    engine::FileUtils::getInstance()->reset();
    std::filesystem::remove_all(root_);
  }

  static void useFrame(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize({width, height});
  }

  std::string shipped() const { return (root_ / "shipped").string() + "/"; }
  std::string writable() const { return (root_ / "writable").string() + "/"; }
  std::string writtenFile() const { return Editor_Enter_Layer::writtenFileName(); }

  /// Writes a level file of the current level into the shipped folder.
  void shipLevel(const engine::ValueMap& root) const {
    ASSERT_TRUE(engine::Plist::writeFile(engine::Value(root),
                                         shipped() + Editor_Enter_Layer::shippedFileName()));
  }
  void shipText(const std::string& name, const std::string& text) const {
    std::ofstream(shipped() + name) << text;
  }
  /// The written copy of the current level, as the editor reads it.
  engine::ValueMap written() const {
    return engine::FileUtils::getInstance()->getValueMapFromFile(writtenFile());
  }

  /// Runs a new editor scene of that view; returns its layer.
  Editor_Enter_Layer* open(int view) {
    Editor_Enter_Layer::setViewId(view);
    engine::Director::getInstance()->runWithScene(Editor_Enter_Layer::myCreate());
    frame();
    return editor();
  }
  static Editor_Enter_Layer* editor() { return RunningEditor(); }
  static void frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(1.f / 60);
  }

  static void down(float x, float y) { touch(engine::TouchPhase::Began, x, y); }
  static void move(float x, float y) { touch(engine::TouchPhase::Moved, x, y); }
  static void up(float x, float y) { touch(engine::TouchPhase::Ended, x, y); }
  static void tap(float x, float y) {
    down(x, y);
    up(x, y);
  }
  static void touch(engine::TouchPhase phase, float x, float y) {
    engine::Director::getInstance()->queueTouch(phase, engine::Vec2(x, y));
    frame();
  }
  /// Types into the field that has the keyboard, as the platform's keyboard does.
  static void type(const std::string& text) {
    engine::TextField* field = engine::TextField::getAttachedField();
    ASSERT_NE(field, nullptr) << "no field has the keyboard";
    field->insertText(text);
  }
  static void clearField() {
    engine::TextField* field = engine::TextField::getAttachedField();
    ASSERT_NE(field, nullptr);
    field->setString("");
  }

  static engine::Value text(const char* s) { return engine::Value(s); }
  static const engine::ValueMap& dictOf(const engine::ValueMap& map, const char* key) {
    return map.at(key).asValueMap();
  }
  static const engine::ValueVector& listOf(const engine::ValueMap& map, const char* key) {
    return map.at(key).asValueVector();
  }

  std::filesystem::path root_;
};
