// What the hub's currency views do with the reward services: the video and
// share offers, the ad card, the top bar's life timer and the level start.

#include "ServicesFixture.h"
#include "frontend/MyLogoLayer.h"
#include "hub/ChooiseScene.h"
#include "shop/ShopServices.h"

// Adds nothing to the fixture, but its name becomes part of each test's temporary folder.
class ShopSide : public ServicesTest {};

TEST_F(ShopSide, TheLivesVideoIsOfferedOnlyWithTheChannelAndCandyBb) {
  struct Case {
    int channelSwitch;
    int video;
    bool offered;
  };
  // Each pass replaces both the switch and the parameters, so no row inherits from the one before.
  // Both values must be exactly 1: the last row, with candy_bb at 2, rules out a mere non-zero
  // test.
  for (const Case& c :
       {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}, Case{1, 2, false}}) {
    setChannelOn({{"candy_bb", c.video}}, c.channelSwitch);
    EXPECT_EQ(ShopServices::livesVideoOffered(), c.offered) << c.channelSwitch << " " << c.video;
  }
}

TEST_F(ShopSide, VideosStartOnTheNetworkOfTheLanguageAndSayWhatTheyGrant) {
  struct Case {
    const char* language;
    const char* method;
  };
  for (const Case& c : {Case{"zh-Hans", "showUMi_flash"}, Case{"en", "showHeyzapAdd"}}) {
    useLanguage(c.language);
    // Cleared after the language change, so that the two calls counted below come from the two
    // video starts alone.
    platform::JavaBridge::clearCalls();
    // Any non-zero value would do; it makes the reset to 0 visible.
    GameInfo::youmijifenqiang = 100;
    ShopServices::startLifeVideo(layer_);
    // The position tells the two videos apart: 1 for the life video, -1 for the ad card. Starting
    // the life video first makes the change back to -1 visible.
    EXPECT_EQ(GameInfo::getVideoPostion(), 1);
    EXPECT_EQ(GameInfo::youmijifenqiang, 0);  // fast polling again
    ShopServices::tapAdCard(ShopServices::kAdCardVideo, layer_);
    EXPECT_EQ(GameInfo::getVideoPostion(), -1);
    const auto calls = platform::JavaBridge::calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const platform::JavaCall& call : calls) EXPECT_EQ(call.method, c.method);
  }
  platform::JavaBridge::clearCalls();
  ShopServices::tapAdCard(ShopServices::kAdCardOfferWall, layer_);
  // An unknown card does nothing, so the offer wall's call remains the only one.
  ShopServices::tapAdCard(-1, layer_);
  const auto calls = platform::JavaBridge::calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "showUM_jifen_wall");
}

TEST_F(ShopSide, TheTopBarRunsTheLifeTimerOnlyBelowFullLives) {
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 7;
  MyGameData::MyDate_otherData[MyGameData::kSlotSecondsToNextLife] = 100;
  // Seven lives are full, so the second that passes here leaves the timer at 100. With six lives
  // the same call counts it down to 99.
  ShopServices::runTopBarLifeTimer(1);
  EXPECT_EQ(slot(MyGameData::kSlotSecondsToNextLife), 100);
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 6;
  ShopServices::runTopBarLifeTimer(1);
  EXPECT_EQ(slot(MyGameData::kSlotSecondsToNextLife), 99);
}

TEST_F(ShopSide, StartingALevelTakesALifeSavesAndHandsOverTheBoosters) {
  // The array is static and may hold counts from another test. Zeroing it ensures that the 2 and
  // the 1 checked below come from this start.
  for (int& booster : ChooiseScene::temporaryPoolNumber_chooise) booster = 0;
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 2;
  const int boosters[7] = {1, 0, 2, 0, 0, 0, 1};
  ASSERT_TRUE(ShopServices::startLevel(boosters));
  EXPECT_EQ(slot(MyGameData::kSlotLives), 1);
  EXPECT_EQ(MyGameData::MyDate_guide[22], 6);
  EXPECT_EQ(ChooiseScene::temporaryPoolNumber_chooise[2], 2);
  EXPECT_EQ(ChooiseScene::temporaryPoolNumber_chooise[6], 1);
  EXPECT_TRUE(std::filesystem::exists(MyGameData::saveFilePath()));

  // Without a life the start returns false before it changes anything checked here: lives stay at
  // 0 instead of going to -1, and entry 2 keeps the 2 from the first start.
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 0;
  EXPECT_FALSE(ShopServices::startLevel(boosters));
  EXPECT_EQ(slot(MyGameData::kSlotLives), 0);
  EXPECT_EQ(ChooiseScene::temporaryPoolNumber_chooise[2], 2);
}

TEST_F(ShopSide, TheLogoWakesTheAdsManager) {
  engine::RefPtr<MyLogoLayer> logo(MyLogoLayer::create());
  std::vector<std::string> asked;
  // Creating the layer is enough to send both queries, with no frame run. The filter ignores calls
  // to other classes, but the order of the two still counts.
  for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
    if (call.className == "com/Quendrix/qvads/qvAdsManager") asked.push_back(call.method);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"isInterstitialReady", "isVideoReady"}));
}
