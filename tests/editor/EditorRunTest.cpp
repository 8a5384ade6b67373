// The editor driven through the runner, as a person at the keyboard would:
// every tap aims at a button found by its name in the dump's hitAreas, so
// each step runs the script so far and reads the next view's table.

#include <gtest/gtest.h>

#include <sstream>

#include "e2e/RunCandy.h"
#include "engine/io/FileUtils.h"

namespace {

class EditorRun {
 public:
  explicit EditorRun(std::string name) : name_(std::move(name)) {}

  /// Runs the script so far for `frames` frames; the dump of the last frame.
  Json::Value run(long frames) {
    const std::string dir = e2e::freshFolder(name_);
    e2e::writeFile(dir + "input.txt", script_.str());
    const e2e::RunResult r = e2e::runCandy(
        "--headless --size 960x640 --start editor --frames " + std::to_string(frames) +
        " --writable " + dir + "w --input " + dir + "input.txt --dump " + dir + "dump.json");
    EXPECT_EQ(r.status, 0) << r.output;
    writable_ = dir + "w/";
    return e2e::readJson(dir + "dump.json")["editor"];
  }
  /// The centre of the named row of the view's table.
  static std::pair<double, double> centre(const Json::Value& editor, const std::string& button) {
    for (const Json::Value& row : editor["hitAreas"]) {
      if (row["button"].asString() == button) {
        return {row["x"].asDouble() + row["w"].asDouble() / 2,
                row["y"].asDouble() + row["h"].asDouble() / 2};
      }
    }
    ADD_FAILURE() << "no row '" << button << "' in view " << editor["viewName"].asString();
    return {-1, -1};
  }
  /// A tap on the named row: down in one frame, up in the next.
  long tap(const Json::Value& editor, const std::string& button) {
    const auto [x, y] = centre(editor, button);
    line("down " + number(x) + " " + number(y));
    line("up " + number(x) + " " + number(y));
    return frame_ + 2;
  }
  long line(const std::string& event) {
    script_ << ++frame_ << " " << event << "\n";
    return frame_ + 2;
  }
  const std::string& writable() const { return writable_; }

 private:
  static std::string number(double v) { return std::to_string(v); }

  std::string name_;
  std::ostringstream script_;
  long frame_ = 1;
  std::string writable_;
};

}  // namespace

TEST(EditorRun, PickALevelTypeABaseValuePlaceABarrierAndSave) {
  EditorRun run("editor_run");
  Json::Value editor = run.run(2);
  ASSERT_EQ(editor["viewName"].asString(), "picker");

  run.tap(editor, "scene_field");
  run.line("text 1");
  run.tap(editor, "level_field");
  run.line("text 3");
  run.line("key return");
  editor = run.run(run.tap(editor, "picker_next_button"));
  ASSERT_EQ(editor["viewName"].asString(), "menu");
  EXPECT_EQ(editor["sceneNumber"].asInt(), 1);
  EXPECT_EQ(editor["levelNumber"].asInt(), 3);
  EXPECT_EQ(editor["fileNumber"].asInt(), 8);

  editor = run.run(run.tap(editor, "level_init_button"));
  ASSERT_EQ(editor["viewName"].asString(), "base");
  EXPECT_EQ(editor["fields"]["hp_field"].asString(), "10.00");
  run.tap(editor, "hp_field");
  for (int i = 0; i < 5; ++i) run.line("key backspace");
  run.line("text 33.5");
  run.tap(editor, "base_save_button");
  editor = run.run(run.tap(editor, "base_back_button"));
  ASSERT_EQ(editor["viewName"].asString(), "menu");

  editor = run.run(run.tap(editor, "scene_edit_button"));
  ASSERT_EQ(editor["viewName"].asString(), "barriers");
  EXPECT_EQ(editor["base"]["hp"].asDouble(), 33.5);  // the saved value, read back
  const auto [itemX, itemY] = EditorRun::centre(editor, "bar_item_3");
  run.line("down " + std::to_string(itemX) + " " + std::to_string(itemY));
  run.line("move 400 300");
  run.line("up 400 300");
  run.line("down 600 400");  // a swipe brings the bar and the buttons back
  editor = run.run(run.line("up 600 300") + 10);
  ASSERT_TRUE(editor["uiShown"].asBool());
  editor = run.run(run.tap(editor, "scene_save_button"));
  ASSERT_EQ(editor["barriers"].size(), 1u);
  EXPECT_EQ(editor["barriers"][0]["name"].asString(), "barrier3.png");

  const engine::ValueMap file =
      engine::FileUtils::getInstance()->getValueMapFromFile(run.writable() + "levelData8.plist");
  ASSERT_EQ(file.count("map"), 1u);
  EXPECT_EQ(file.at("map").asValueMap().at("hp").asString(), "33.500000");
  const engine::ValueVector& barriers = file.at("barrier").asValueVector();
  ASSERT_EQ(barriers.size(), 1u);
  EXPECT_EQ(barriers[0].asValueMap(), (engine::ValueMap{{"id", engine::Value("3")},
                                                        {"pos_x", engine::Value("800.000000")},
                                                        {"pos_y", engine::Value("600.000000")}}));
}
