/*
 * Runs the real AppDelegate against a temporary folder and follows the game from launch through
 * the logo to the story, then into the background and back. Audio goes to a recording backend, so
 * the tests compare lists of calls instead of playing sound. Time comes from two sources: scenes
 * advance by frames stepped here, while the credit for time away follows the fixed clock, which a
 * test moves between background and foreground. Save slots are static and are filled at launch, so
 * tests set them afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SimpleAudioEngine.h"
#include "frontend/MyLogoLayer.h"
#include "frontend/OpenFlashScene.h"
#include "state/AppDelegate.h"
#include "state/GameStateDump.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::AudioCall;
using engine::SimpleAudioEngine;

namespace {

std::vector<AudioCall> audioCalls(const std::string& op) {
  std::vector<AudioCall> found;
  for (const AudioCall& c : SimpleAudioEngine::recordedCalls()) {
    if (c.op == op) found.push_back(c);
  }
  return found;
}

// The content is a dummy, as only finding the file matters. The temporary stream closes at the end
// of the statement, so the file is complete when this returns.
void touch(const std::string& path) { std::ofstream(path) << "x"; }

}  // namespace

class Launch : public GameStateFixture {
 protected:
  void SetUp() override {
    GameStateFixture::SetUp();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setFrameSize(engine::Size(720, 1280));
    // Switched on before a test can launch the app, because launching already preloads sounds.
    // TearDown switches it off again so that other tests are not affected.
    SimpleAudioEngine::useRecordingBackendForTests(true);
    SimpleAudioEngine::clearRecordedCalls();
    MyGameData::resetSaveCounter();
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    MyGameData::resetSaveErrors();
    SimpleAudioEngine::useRecordingBackendForTests(false);
    GameStateFixture::TearDown();
  }

  static void runFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
  }

  // Returns a reference, so tests can write a slot as well as read it.
  static float& slot(int i) { return MyGameData::MyDate_otherData[i]; }
};

TEST_F(Launch, SetsUpTheGameAndRunsTheLogo) {
  // Must come before the launch, which picks the text table; the base fixture has set English.
  GameInfo::setDeviceLanguageForDesktop("zh-Hans");
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  engine::Director* director = engine::Director::getInstance();
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
  const auto order = engine::FileUtils::getInstance()->getSearchResolutionsOrder();
  // Guards the line below: with fewer than two entries the unsigned size() - 2 would wrap round.
  ASSERT_GE(order.size(), 2u);
  // rfind with position 0 can match only at the start, which makes it a "starts with" test.
  EXPECT_EQ(order[order.size() - 2].rfind("img", 0), 0u);
  EXPECT_EQ(order.back().rfind("sound", 0), 0u);
  // The frame set in SetUp is 720 wide, and 720 / 640 = 1.125.
  EXPECT_FLOAT_EQ(GameInfo::get_xScale(), 1.125f);
  EXPECT_EQ(LocalText::text_Index, 0);
  EXPECT_EQ(LocalText::my_Text[0], "生命已满");
  EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(MyGameData::saveFilePath()));
  EXPECT_EQ(slot(6), 7);

  engine::Scene* logo = director->getRunningScene();
  ASSERT_NE(logo, nullptr);
  ASSERT_EQ(logo->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<MyLogoLayer*>(logo->getChildren()[0]), nullptr);
  EXPECT_EQ(logo->getChildren()[0]->getChildrenCount(), 3u);

  const Json::Value dump = GameStateDump();
  EXPECT_EQ(dump["textIndex"].asInt(), 0);
  EXPECT_EQ(dump["myOtherData"].size(), 54u);
  EXPECT_EQ(dump["myOtherData"][0].asDouble(), 5000);
  EXPECT_EQ(dump["myLevelLockData"][1].asInt(), -1);
  EXPECT_EQ(dump["myGuideData"].size(), 31u);
}

TEST_F(Launch, FindsBareNamesInTheImgAndSoundFolders) {
  std::filesystem::create_directories(folder_ / "img");
  std::filesystem::create_directories(folder_ / "sound");
  touch((folder_ / "img" / "myLogo0.png").string());
  touch((folder_ / "sound" / "bomb.mp3").string());
  touch((folder_ / "sound" / "gameback0.mp3").string());
  // Added before the launch, since preloading looks the files up while the app starts.
  engine::FileUtils::getInstance()->addSearchPath(writable());
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  auto* files = engine::FileUtils::getInstance();
  EXPECT_EQ(files->fullPathForFilename("myLogo0.png"), (folder_ / "img" / "myLogo0.png").string());

  const auto effects = audioCalls("preloadEffect");
  const auto music = audioCalls("preloadBackgroundMusic");
  // Of the whole preload list only two sounds exist on disk. Exactly one effect and one track are
  // preloaded, so entries without a file are skipped.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].path, (folder_ / "sound" / "bomb.mp3").string());
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].path, (folder_ / "sound" / "gameback0.mp3").string());
}

TEST_F(Launch, PreloadListHoldsTheEffectsAndFourTracks) {
  int count = 0;
  const MySoundHander::PreloadEntry* list = MySoundHander::preloadList(&count);
  // The total counts both kinds: 64 effects and the four tracks collected below.
  EXPECT_EQ(count, 68);
  std::vector<std::string> tracks;
  for (int i = 0; i < count; ++i) {
    if (list[i].isMusic) tracks.push_back(list[i].name);
  }
  EXPECT_EQ(tracks, (std::vector<std::string>{"gameback0.mp3", "gameback1.mp3", "gameback2.mp3",
                                              "ps_bg3.mp3"}));
}

TEST_F(Launch, LogoCrossFadesIntoTheStoryAndRestartsTheMusic) {
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* logo = director->getRunningScene();
  // With music off the track is still started, but at volume 0, as the last checks show.
  slot(MyGameData::kSlotMusicOff) = 1;
  // Drops the calls made by the launch, so the counts below belong to the change of scene alone.
  SimpleAudioEngine::clearRecordedCalls();
  runFrames(200);  // 3.33 s
  EXPECT_EQ(director->getRunningScene(), logo);
  // 212 frames in all are about 3.53 s, just over the logo's 3.5 s. During the cross-fade the
  // transition itself is the running scene and holds the story as its incoming scene.
  runFrames(12);  // past 3.5 s
  auto* fade = dynamic_cast<engine::TransitionCrossFade*>(director->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), MyLogoLayer::kCrossFadeSeconds);
  ASSERT_EQ(fade->getInScene()->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<OpenFlashScene*>(fade->getInScene()->getChildren()[0]), nullptr);

  EXPECT_EQ(audioCalls("end").size(), 1u);
  const auto tracks = audioCalls("playBackgroundMusic");
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].path, "sound/gameback0.mp3");
  EXPECT_TRUE(tracks[0].loop);
  ASSERT_FALSE(audioCalls("setBackgroundMusicVolume").empty());
  EXPECT_EQ(audioCalls("setBackgroundMusicVolume").back().volume, 0);  // music switched off
}

TEST_F(Launch, BackgroundSavesAndForegroundCreditsTheTimeAway) {
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  slot(6) = 3;
  slot(7) = 700;
  slot(0) = 1234;
  // Cleared so that front() below is the first call made by going into the background.
  platform::JavaBridge::clearCalls();

  app.applicationDidEnterBackground();
  EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
  ASSERT_FALSE(platform::JavaBridge::calls().empty());
  EXPECT_EQ(platform::JavaBridge::calls().front().method, "lumekPauseHandle");

  setClock("2025-06-15 12:00:50");
  slot(0) = 0;  // whatever changed in memory is dropped by the read
  app.applicationWillEnterForeground();
  EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
  EXPECT_EQ(slot(0), 1234);
  EXPECT_EQ(slot(6), 3);
  // 50 seconds away come off the 700 left for the next life; no life is gained, so slot 6 stays at
  // 3.
  EXPECT_EQ(slot(7), 650);

  app.applicationDidEnterBackground();
  // Nearly 21 hours, about 75550 s. The four missing lives need only 650 + 3 * 1200 = 4250 s, so
  // the count is full at 7.
  setClock("2025-06-16 09:00:00");
  app.applicationWillEnterForeground();
  EXPECT_EQ(slot(6), 7);
}

// A save folder where the save file itself can be read and written in place,
// but the temporary file of a whole-file write has a name one step too long
// for the system: every save fails while the old file stays readable.
TEST_F(Launch, ASaveThatFailsOnTheWayOutKeepsThePlayersProgressOnReturn) {
  MyGameData::reSetData();
  slot(0) = 1234;
  MyGameData::writeMyGameDataFile();
  const std::string oldSave = MyGameData::saveFilePath();

  constexpr std::size_t kSaveNameLength = 19;  // "candygamedata.plist"
  // Linux limits a path to 4096 bytes including the closing null, so at 4090 characters the save
  // file still fits, but a name more than five characters longer does not.
  constexpr std::size_t kWantedSaveLength = 4090;
  std::string deep = writable();
  // Each folder adds 201 characters, the slash included. The loop stops with at most 200 left to
  // fill, which keeps the last folder name within the usual limit of 255 and its length from going
  // below zero.
  while (deep.size() + 201 + kSaveNameLength < kWantedSaveLength)
    deep += std::string(200, 'd') + "/";
  deep += std::string(kWantedSaveLength - kSaveNameLength - deep.size() - 1, 'e') + "/";
  std::filesystem::create_directories(deep);
  // Copied directly because the game's own save cannot write here. The writable path changes only
  // afterwards, as oldSave was made in the normal folder.
  std::filesystem::copy_file(oldSave, deep + "candygamedata.plist");
  engine::FileUtils::getInstance()->setWritablePath(deep);
  ASSERT_EQ(MyGameData::saveFilePath().size(), kWantedSaveLength);
  MyGameData::resetSaveErrors();

  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  // Shows that the old file can still be read in this folder.
  ASSERT_EQ(slot(0), 1234);
  slot(0) = 9000;  // bought with diamonds, say: the scene's own save failed too
  MyGameData::writeMyGameDataFile();
  // Set after the failed save, so these two values exist only in memory when the app leaves.
  slot(7) = 700;
  slot(6) = 3;

  app.applicationDidEnterBackground();
  // Two failures: the save above and the one on entering the background. Without this check the
  // test could pass simply because saving worked.
  ASSERT_GE(MyGameData::saveErrorCount(), 2);  // the file could not take the progress
  setClock("2025-06-15 12:00:50");
  app.applicationWillEnterForeground();
  // The file still says 1234. Reading it on return, as after a good save, would lose the 9000, so
  // memory has to win here.
  EXPECT_EQ(slot(0), 9000);
  EXPECT_EQ(slot(6), 3);
  EXPECT_EQ(slot(7), 650);  // the time away is still credited

  // Once the folder takes writes again, the kept progress is what gets saved.
  engine::FileUtils::getInstance()->setWritablePath(writable());
  MyGameData::writeMyGameDataFile();
  // Wipes the arrays, so the 9000 checked at the end can only have come from the file just
  // written.
  MyGameData::reSetData();
  app.applicationWillEnterForeground();
  EXPECT_EQ(slot(0), 9000);
}
