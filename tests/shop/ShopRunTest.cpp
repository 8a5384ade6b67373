// The runner from outside: buttons are found by their code in the dump's
// hitAreas and tapped by scripted input, as anyone drives the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/RunCandy.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Sets slot `slot` of the saved "myOtherData" array to `value`.
std::string withOtherSlot(const std::string& plist, int slot, const std::string& value) {
  const auto key = plist.find("<key>myOtherData</key>");
  std::size_t at = plist.find("<string>", key);
  for (int i = 0; i < slot; ++i) at = plist.find("<string>", at + 1);
  const auto end = plist.find("</string>", at);
  return plist.substr(0, at + 8) + value + plist.substr(end);
}

class ShopRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = e2e::freshFolder(std::string("shop_") + info->name());
  }

  /// Runs `frames` frames from `start` with the taps found so far and
  /// returns the dump.
  Json::Value run(const std::string& start, int frames) {
    // Every run starts from the same save: a run's own purchases and level
    // starts are saved when it ends.
    if (save_.empty()) {
      std::filesystem::remove(dir_ + "candygamedata.plist");
    } else {
      e2e::writeFile(dir_ + "candygamedata.plist", save_);
    }
    std::string script;
    for (const Tap& tap : taps_) {
      script += std::to_string(tap.frame) + " down " + tap.x + " " + tap.y + "\n";
      script += std::to_string(tap.frame + 1) + " up " + tap.x + " " + tap.y + "\n";
    }
    e2e::writeFile(dir_ + "input.txt", script);
    const e2e::RunResult r =
        e2e::runCandy("--headless --frames " + std::to_string(frames) + " --start " + start +
                      " --writable " + dir_ + " --input " + dir_ +
                      "input.txt --clock \"2026-03-01 "
                      "10:00:00\" --seed 7 --dump " +
                      dir_ + "dump.json");
    EXPECT_EQ(r.status, 0) << r.output;
    return e2e::readJson(dir_ + "dump.json");
  }

  /// Adds a tap at `frame` on the live row of that code in `dump`.
  void tapRow(const Json::Value& dump, int frame, int code, const std::string& view) {
    for (const Json::Value& area : dump["hub"]["hitAreas"]) {
      if (area["code"].asInt() != code) continue;
      if (!view.empty() && area["view"].asString() != view) continue;
      const float x = area["x"].asFloat() + area["w"].asFloat() / 2;
      const float y = area["y"].asFloat() + area["h"].asFloat() / 2;
      taps_.push_back({frame, std::to_string(x), std::to_string(y)});
      return;
    }
    ADD_FAILURE() << "no live row of code " << code << " at frame " << frame;
  }

  /// Adds a tap at `frame` on the row of that code, looked up in a run that
  /// stops at that frame; returns that run's dump.
  Json::Value tapAt(const std::string& start, int frame, int code, const std::string& view = "") {
    const Json::Value dump = run(start, frame);
    tapRow(dump, frame, code, view);
    return dump;
  }

  /// A save of a first start with some slots of "myOtherData" changed.
  void prepareSave(const std::vector<std::pair<int, std::string>>& slots) {
    run("hub", 1);
    std::string plist = readAll(dir_ + "candygamedata.plist");
    for (const auto& [slot, value] : slots) plist = withOtherSlot(plist, slot, value);
    save_ = plist;
  }

  /// A scripted tap: down at the frame, up at the next.
  struct Tap {
    int frame;
    std::string x, y;
  };
  std::string dir_;
  std::string save_;  // the save every run starts from; empty: a first start
  std::vector<Tap> taps_;
};

}  // namespace

TEST_F(ShopRun, FromTheGridALevelStartsWithABoosterAndOneLifeLess) {
  tapAt("hub:0", 40, 777);  // level 1 of chapter 0
  // The second slot: never the bombs, which are the cheapest and come first.
  tapAt("hub:0", 80, 1, "levelStart");
  const Json::Value before = tapAt("hub:0", 110, 888, "levelStart");  // start
  EXPECT_EQ(before["hub"]["chooisePoolSelected"][1].asInt(), 1);
  // The slot's kind (dynamite, hammer or detonator), its price and the tool
  // it grants.
  const int kind = before["hub"]["chooisePoolId"][1].asInt();
  ASSERT_NE(kind, 0);
  const int prices[4] = {1000, 8000, 4000, 2000};
  const int entries[4] = {6, 3, 4, 2};

  const Json::Value dump = run("hub:0", 240);
  ASSERT_TRUE(dump.isMember("play")) << "the level did not start";
  EXPECT_EQ(dump["myOtherData"][6].asFloat(), 6);
  EXPECT_EQ(dump["myOtherData"][0].asFloat(), 5000 - prices[kind]);
  EXPECT_FALSE(dump.isMember("hub"));  // the play scene replaced the hub
  // The play scene's stock of the level's own tools shows the booster.
  if (dump["play"].isMember("toolStock")) {
    EXPECT_EQ(dump["play"]["toolStock"][entries[kind]].asInt(), 1);
  }
  EXPECT_TRUE(dump["missingFiles"].empty()) << dump["missingFiles"].toStyledString();
}

TEST_F(ShopRun, TheShopSellsTwoGlovesAndRaisesMaxLivesFromThreeToFour) {
  prepareSave({{1, "145"}, {9, "3"}});
  tapAt("hub", 20, 1000);                                           // the map's shop button
  tapAt("hub", 110, 0, "shop");                                     // gloves
  const Json::Value dialog = tapAt("hub", 120, 100, "itemDialog");  // plus: two gloves
  tapRow(dialog, 125, 102, "itemDialog");                           // buy
  const Json::Value gloves = tapAt("hub", 150, 11, "shop");         // the upgrades tab
  EXPECT_EQ(gloves["myPoolNumberData"][0].asInt(), 2);
  EXPECT_EQ(gloves["myOtherData"][1].asFloat(), 105);  // 145 - 2 x 20
  EXPECT_EQ(gloves["hub"]["threeItemId"].asInt(), -1);
  EXPECT_EQ(gloves["hub"]["shopPage"].asInt(), 0);

  tapAt("hub", 160, 21, "shop");  // max lives
  const Json::Value upgrade = tapAt("hub", 165, 102, "itemDialog");
  EXPECT_EQ(upgrade["hub"]["threeItemKind"].asString(), "upgrade");
  const Json::Value dump = run("hub", 190);
  EXPECT_EQ(dump["myOtherData"][1].asFloat(), 5);
  EXPECT_EQ(dump["myOtherData"][9].asFloat(), 4);
  EXPECT_EQ(dump["myPoolNumberData"][0].asInt(), 2);
  EXPECT_EQ(dump["hub"]["shopTabId"].asInt(), 1);
  EXPECT_EQ(dump["hub"]["threeItemId"].asInt(), -1);

  // The file agrees with the dump.
  const std::string saved = readAll(dir_ + "candygamedata.plist");
  EXPECT_EQ(withOtherSlot(saved, 1, "5.000000"), saved);
  EXPECT_EQ(withOtherSlot(saved, 9, "4.000000"), saved);
  EXPECT_TRUE(dump["missingFiles"].empty()) << dump["missingFiles"].toStyledString();
}
