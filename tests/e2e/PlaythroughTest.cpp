// A newcomer's first session, from the default start on a fresh save: the
// logo, the story, the menu, the hub, the first two levels won through the
// level-start dialog, their results and the way back to the hub; then the
// shop and both endless modes. Every tap goes to a button found by its code
// in the dump and every chain is found on the dumped board. The taps are then
// replayed through build/bin/candy, which must end in the same state.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "e2e/GameSession.h"
#include "e2e/RunCandy.h"

using namespace e2e;

namespace {

// Codes of the touch-down tables the walk uses.
constexpr int kStoryPanel = -1;
constexpr int kMenuStart = 100;
constexpr int kMapPicture = 5000;
constexpr int kGridLevel = 777;
constexpr int kLevelStartGo = 888;
constexpr int kObjectiveCards = 0;
constexpr int kBoard = 100;
constexpr int kCountUp = 20000;
constexpr int kWinNext = 0;
constexpr int kTopBarShop = 253;
constexpr int kShopToolsTab = 10;
constexpr int kShopGloves = 0;
constexpr int kItemBuy = 102;
constexpr int kTactics = 1001;
constexpr int kSurvival = 1002;
constexpr int kUnlockPay = 200;
constexpr int kPauseButton = 777;
constexpr int kPauseMap = 0;

bool showing(const Json::Value& dump, const char* scene) {
  return dump["scene"].asString() == scene;
}

int otherData(const Json::Value& dump, int slot) {
  return static_cast<int>(std::lround(std::stod(dump["myOtherData"][slot].asString())));
}

int levelLock(const Json::Value& dump, int level) {
  return std::stoi(dump["myLevelLockData"][level].asString());
}

class Playthrough : public ::testing::Test {
 protected:
  /// From the hub's map or grid into `level` of the first chapter, won with
  /// chains drawn on the board, to the result screen.
  Json::Value winLevel(int level) {
    const int livesBefore = otherData(session_.dump(), 6);
    if (session_.dump()["hub"]["SceneLevelId"].asInt() == 0) {
      EXPECT_TRUE(session_.waitAndTap(kMapPicture, "mapPictures")) << "no chapter picture";
    }
    EXPECT_TRUE(session_.waitAndTap(kGridLevel, "levelGrid", 200, level)) << "no grid icon";
    EXPECT_TRUE(session_.waitAndTap(kLevelStartGo, "levelStart")) << "no start button";

    EXPECT_TRUE(session_.waitAndTap(kObjectiveCards, "cards", 300)) << "no objective cards";
    const Json::Value playing = session_.dump();
    EXPECT_TRUE(showing(playing, "PlayScene"));
    EXPECT_EQ(playing["play"]["levelId"].asInt(), level);
    EXPECT_EQ(otherData(playing, 6), livesBefore - 1) << "the start takes one life";

    const bool won = session_.stepUntil(
        [&](const Json::Value& d) {
          if (d["play"]["levelWon"].asBool() || d["play"]["levelLost"].asBool()) return true;
          // The first levels teach: each hint is answered as it asks.
          if (GameSession::hintShown(d)) {
            session_.followHint();
          } else if (GameSession::findRow(d, kBoard, "board")) {
            session_.drawChain();
          }
          return false;
        },
        3000, 8);
    const Json::Value end = session_.dump();
    EXPECT_TRUE(won && end["play"]["levelWon"].asBool())
        << "level " << level << " not won: " << end["play"].toStyledString();
    // The result screen counts the score up; a tap skips to the buttons.
    EXPECT_TRUE(session_.waitAndTap(kCountUp, "result", 600)) << "no result screen";
    EXPECT_TRUE(session_.stepUntil(
        [](const Json::Value& d) {
          return GameSession::findRow(d, kWinNext, "result").has_value();
        },
        300));
    return session_.dump();
  }

  /// The result's next button leads back to a new hub.
  void backToHub() {
    EXPECT_TRUE(session_.tapCode(kWinNext, "result"));
    EXPECT_TRUE(session_.stepUntil(
        [](const Json::Value& d) {
          return showing(d, "ChooiseScene") && GameSession::findRow(d, kGridLevel, "levelGrid");
        },
        400))
        << session_.dump()["scene"];
  }

  GameSession session_{SessionOptions{}};
};

/// A save of a first start with 250 diamonds, made by the runner.
std::string richSave() {
  const std::string dir = freshFolder("playthrough-rich-save");
  EXPECT_EQ(runCandy("--headless --frames 2 --start hub --writable " + quote(dir)).status, 0);
  std::ifstream in(dir + "candygamedata.plist");
  std::string plist((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto key = plist.find("<key>myOtherData</key>");
  const auto diamonds = plist.find("<string>", plist.find("<string>", key) + 1) + 8;
  plist.replace(diamonds, plist.find("</string>", diamonds) - diamonds, "250.000000");
  writeFile(dir + "candygamedata.plist", plist);
  return dir;
}

/// From the hub's map: unlock an endless mode with diamonds, enter it
/// through its start dialog, then leave it for the hub by the pause menu.
void unlockEnterAndLeave(GameSession& session, int modeButton, int gameMode) {
  const int diamonds = otherData(session.dump(), 1);
  ASSERT_TRUE(session.waitAndTap(modeButton, "mapButtons")) << session.rowsSeen();
  ASSERT_TRUE(session.waitAndTap(kUnlockPay, "unlock", 200))
      << session.rowsSeen() << "no unlock dialog";
  ASSERT_TRUE(session.stepUntil(
      [](const Json::Value& d) { return GameSession::findRow(d, kMapPicture).has_value(); }, 300));
  const Json::Value unlocked = session.dump();
  EXPECT_EQ(otherData(unlocked, 1), diamonds - 100);
  EXPECT_EQ(otherData(unlocked, gameMode == 1 ? 34 : 35), 1) << "the unlock is saved";

  ASSERT_TRUE(session.waitAndTap(modeButton, "mapButtons")) << session.rowsSeen();
  ASSERT_TRUE(session.waitAndTap(kLevelStartGo, "levelStart", 200)) << session.rowsSeen();
  ASSERT_TRUE(session.stepUntil(
      [](const Json::Value& d) { return GameSession::findRow(d, kBoard, "board").has_value(); },
      300));
  const Json::Value playing = session.dump();
  EXPECT_EQ(playing["play"]["gameMode"].asInt(), gameMode);
  EXPECT_EQ(playing["play"]["levelId"].asInt(), -1);

  ASSERT_TRUE(session.waitAndTap(kPauseButton, "hud")) << session.rowsSeen();
  ASSERT_TRUE(session.waitAndTap(kPauseMap, "pause", 200)) << session.rowsSeen();
  ASSERT_TRUE(session.stepUntil(
      [](const Json::Value& d) {
        return showing(d, "ChooiseScene") && GameSession::findRow(d, kMapPicture).has_value();
      },
      400))
      << session.dump()["scene"];
}

}  // namespace

TEST_F(Playthrough, FromTheLogoThroughTwoLevelsAndBackToTheHub) {
  ASSERT_TRUE(session_.ok());
  ASSERT_TRUE(session_.stepUntil([](const Json::Value& d) { return d.isMember("story"); }, 200));
  // Each tap shows the next panel; the last leads to the menu.
  ASSERT_TRUE(session_.stepUntil(
      [&](const Json::Value& d) {
        if (d.isMember("menu")) return true;
        session_.tapCode(kStoryPanel, "story");
        session_.step(10);
        return false;
      },
      400));
  const Json::Value menu = session_.dump();
  EXPECT_EQ(otherData(menu, 18), 1) << "the story is marked seen";
  ASSERT_TRUE(session_.waitAndTap(kMenuStart, "menu")) << session_.rowsSeen();
  ASSERT_TRUE(session_.stepUntil(
      [](const Json::Value& d) { return GameSession::findRow(d, kMapPicture).has_value(); }, 300));
  const Json::Value hub = session_.dump();
  EXPECT_EQ(otherData(hub, 6), 7) << "a fresh save has full lives";
  EXPECT_EQ(levelLock(hub, 0), 0);
  EXPECT_EQ(levelLock(hub, 1), -1);

  const Json::Value first = winLevel(0);
  EXPECT_GE(levelLock(first, 0), 1) << "stars of the first level are saved";
  EXPECT_LE(levelLock(first, 0), 3);
  EXPECT_EQ(levelLock(first, 1), 0) << "the second level opens";
  EXPECT_EQ(std::stoi(first["myLevelScoreData"][0].asString()),
            first["play"]["scoreTotal"].asInt());
  backToHub();

  const Json::Value second = winLevel(1);
  EXPECT_GE(levelLock(second, 1), 1);
  EXPECT_EQ(levelLock(second, 2), 0);
  EXPECT_EQ(levelLock(second, 0), levelLock(first, 0)) << "the first level keeps its stars";
  EXPECT_EQ(otherData(second, 6), 5) << "two levels took two lives";
  backToHub();

  // The shop from the top bar: one pair of gloves for the 20 diamonds of a fresh save.
  const Json::Value beforeShop = session_.dump();
  ASSERT_EQ(otherData(beforeShop, 1), 20);
  ASSERT_TRUE(session_.waitAndTap(kTopBarShop, "topBar")) << session_.rowsSeen();
  ASSERT_TRUE(session_.waitAndTap(kShopToolsTab, "shop", 200)) << session_.rowsSeen();
  ASSERT_TRUE(session_.waitAndTap(kShopGloves, "shop", 200)) << session_.rowsSeen();
  ASSERT_TRUE(session_.waitAndTap(kItemBuy, "itemDialog", 200)) << session_.rowsSeen();
  session_.step(20);
  const Json::Value last = session_.dump();
  EXPECT_EQ(std::stoi(last["myPoolNumberData"][0].asString()),
            std::stoi(beforeShop["myPoolNumberData"][0].asString()) + 1);
  EXPECT_EQ(otherData(last, 1), 0);
  EXPECT_TRUE(last["missingFiles"].empty()) << last["missingFiles"];

  // The same taps through the runner end in the same place with the same save.
  const std::string dir = freshFolder("playthrough-replay");
  writeFile(dir + "input.txt", session_.inputScript());
  const RunResult run =
      runCandyWith(fastRunnerEnvironment(),
                   session_.runnerFlags() + " --frames " + std::to_string(session_.frame()) +
                       " --writable " + quote(dir + "w") + " --input " + quote(dir + "input.txt") +
                       " --dump " + quote(dir + "dump.json"));
  ASSERT_EQ(run.status, 0) << run.output;
  const Json::Value replay = readJson(dir + "dump.json");
  EXPECT_EQ(replay["scene"], last["scene"]);
  for (const char* key : {"myLevelLockData", "myLevelScoreData", "myPoolNumberData"})
    EXPECT_EQ(replay[key], last[key]) << key;
  EXPECT_EQ(replay["myOtherData"][6], last["myOtherData"][6]);
}

TEST(PlaythroughEndless, BothModesAreUnlockedAndEnteredFromTheHub) {
  SessionOptions options;
  options.start = "hub";
  options.writable = richSave();
  GameSession session(options);
  ASSERT_TRUE(session.ok());
  unlockEnterAndLeave(session, kTactics, 1);
  unlockEnterAndLeave(session, kSurvival, 2);
  EXPECT_EQ(otherData(session.dump(), 1), 50);
  EXPECT_TRUE(session.dump()["missingFiles"].empty()) << session.dump()["missingFiles"];
}

TEST(PlaythroughEditor, TheRunnerOpensTheEditorOnItsLevelPicker) {
  const std::string dir = freshFolder("playthrough-editor");
  const RunResult run = runCandy("--headless --frames 10 --start editor --writable " +
                                 quote(dir + "w") + " --dump " + quote(dir + "dump.json"));
  ASSERT_EQ(run.status, 0) << run.output;
  const Json::Value dump = readJson(dir + "dump.json");
  EXPECT_EQ(dump["scene"].asString(), "Editor_Enter_Layer");
  EXPECT_FALSE(dump["editor"]["hitAreas"].empty());
  EXPECT_TRUE(dump["missingFiles"].empty()) << dump["missingFiles"];
}
