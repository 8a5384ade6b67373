// The hub's secondary views in a running hub: the top bar's life timer, the
// lives view with its refill, the player-level view, the shared dim layer and
// the notices.

#include "ShopFixture.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "shop/ShopRules.h"

namespace {
constexpr int kLives = MyGameData::kSlotLives;
constexpr int kDiamonds = MyGameData::kSlotDiamonds;
constexpr int kNextLife = MyGameData::kSlotSecondsToNextLife;
constexpr int kLivesTile = 250;
constexpr int kLevelTile = 251;

int noticesOn(engine::Node* hub) {
  int count = 0;
  for (engine::Node* child : hub->getChildren()) {
    if (child->getLocalZOrder() == 208 && dynamic_cast<engine::LayerColor*>(child)) ++count;
  }
  return count;
}
}  // namespace

class SecondaryViews : public ShopTest {};

TEST_F(SecondaryViews, TheLifeTimerRunsOnlyBelowTheMaximumAndTheCountdownShowsIt) {
  other(kLives) = 7;
  other(kNextLife) = 100;
  ChooiseScene* hub = openHub();
  wait(1);
  EXPECT_EQ(other(kNextLife), 100);
  EXPECT_EQ(hub->lifeTimeLabels[0]->getString(), "Life full");

  other(kLives) = 6;
  other(kNextLife) = 65.9f + 1.0f / 60;
  frames(1);
  EXPECT_NEAR(other(kNextLife), 65.9f, 1e-3);
  EXPECT_EQ(hub->lifeTimeLabels[0]->getString(), "01 : 05");
}

TEST_F(SecondaryViews, LivesViewAtFullLivesShowsPriceZeroAndTheGreyFaces) {
  other(kLives) = 7;
  other(kDiamonds) = 500;
  ChooiseScene* hub = openHub();
  tapCode(kLivesTile);
  ASSERT_EQ(hub->secViewId, 0);
  EXPECT_EQ(hub->livesRefillPrice, 0);
  EXPECT_FALSE(hub->livesBuyAllowed);
  EXPECT_FALSE(hub->livesBuyButton->isVisible());
  EXPECT_TRUE(hub->livesBuyButtonGrey->isVisible());
  EXPECT_EQ(hub->livesPriceLabelGrey->getString(), "0");
  EXPECT_EQ(hub->livesCountdownLabel->getString(), "Life full");

  // The refused refill plays the fail sound and holds input for 0.3 s.
  soundsPlayed();
  tapCode(1, "livesView");
  EXPECT_TRUE(played(soundsPlayed(), "touchfail"));
  EXPECT_EQ(other(kDiamonds), 500);
  EXPECT_NE(hub->gamekey[1], -1);
  wait(0.35f);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(SecondaryViews, TheRefillFaceFollowsPriceAndDiamonds) {
  other(kLives) = 5;
  other(kDiamonds) = 15;
  ChooiseScene* hub = openHub();
  tapCode(kLivesTile);
  EXPECT_EQ(hub->livesRefillPrice, 20);
  EXPECT_FALSE(hub->livesBuyAllowed);
  EXPECT_TRUE(hub->livesBuyButtonGrey->isVisible());
  other(kDiamonds) = 20;
  frames(1);
  EXPECT_TRUE(hub->livesBuyAllowed);
  EXPECT_TRUE(hub->livesBuyButton->isVisible());
  EXPECT_FALSE(hub->livesBuyButtonGrey->isVisible());
  EXPECT_EQ(hub->livesPriceLabel->getString(), "20");
}

TEST_F(SecondaryViews, RefillHeartsLandOneAfterAnotherCappedAndSaved) {
  other(kLives) = 5;
  other(kDiamonds) = 25;
  other(kNextLife) = 0.5f;  // the timer adds a life while the hearts fly
  ChooiseScene* hub = openHub();
  tapCode(kLivesTile);
  tapCode(1, "livesView");
  EXPECT_EQ(other(kDiamonds), 5);
  EXPECT_EQ(savedOtherData()[kDiamonds], 5);  // the diamonds are saved at once
  wait(1.2f);
  // Two hearts for the two lives missing at the tap, one life from the timer:
  // the count stops at the maximum.
  EXPECT_EQ(other(kLives), 7);
  EXPECT_EQ(savedOtherData()[kLives], 7);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(SecondaryViews, ClosingViewsTakeNoTapsAndTheDimLayerGoesWithItsFlags) {
  ChooiseScene* hub = openHub();
  tapCode(kLivesTile);
  ASSERT_NE(hub->secDimLayer, nullptr);
  wait(0.7f);
  EXPECT_EQ(hub->secDimAlpha, 185);
  tapCode(0, "livesView");
  EXPECT_EQ(hub->secViewId, 0);
  EXPECT_FALSE(hasRow(1));  // the leaving panel's buttons are gone from the table
  EXPECT_FALSE(hasRow(0));
  wait(0.6f);
  EXPECT_EQ(hub->secViewId, -1);
  EXPECT_EQ(hub->secDimLayer, nullptr);
  EXPECT_FALSE(hub->secDimFadeIn);
  EXPECT_FALSE(hub->secDimFadeOut);

  tapCode(kLevelTile);
  ASSERT_EQ(hub->secViewId, 1);
  EXPECT_EQ(hub->secDimLayer, nullptr);  // the player-level view brings its own shade
  EXPECT_EQ(hub->gamekey[1], -100);      // locked until its fade-in ends
  wait(0.35f);
  EXPECT_EQ(hub->gamekey[1], -1);
  tapCode(0, "levelView");
  EXPECT_FALSE(hasRow(0));
  wait(0.3f);
  EXPECT_EQ(hub->secViewId, -1);
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(SecondaryViews, TheShareCooldownNoticeUsesTheRealTimeLeft) {
  useLanguage("zh-Hans");
  other(kLives) = 3;
  // Shared a few minutes before midnight at the end of February.
  const float stamp[6] = {2026, 2, 28, 23, 50, 0};
  for (int i = 0; i < 6; ++i) other(40 + i) = stamp[i];
  ChooiseScene* hub = openHub();
  tapCode(kLivesTile);
  soundsPlayed();
  platform::JavaBridge::clearCalls();
  tapCode(2, "livesView");
  // Ten hours ten minutes after the share: no new share across the month boundary.
  EXPECT_TRUE(played(soundsPlayed(), "touchfail"));
  for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
    EXPECT_NE(call.method, "setWxShare");
  }
  EXPECT_EQ(noticesOn(hub), 1);
  EXPECT_EQ(shop::shareCooldownText(GameInfo::isTimeOut()), "今日已分享,下次分享 13时50分0秒后");
}

TEST_F(SecondaryViews, TheMaxLevelNoticeIsBuiltOnlyForTheFiveUpgrades) {
  ChooiseScene* hub = openHub();
  hub->addTitleMaxLevel(-1);
  hub->addTitleMaxLevel(5);
  EXPECT_EQ(noticesOn(hub), 0);
  hub->addTitleMaxLevel(4);
  EXPECT_EQ(noticesOn(hub), 1);
  wait(2.4f);
  EXPECT_EQ(noticesOn(hub), 0);  // each notice removes itself after 2.3 s
}

TEST_F(SecondaryViews, TheLivesViewAsksTheJavaSideForItsVideoAndShare) {
  struct Case {
    const char* language;
    const char* video;  // the Java method of the rewarded video
    const char* share;  // the Java method of the share, or null: a notice instead
  };
  for (const Case& c :
       {Case{"en", "showHeyzapAdd", nullptr}, Case{"zh-Hans", "showUMi_flash", "setWxShare"}}) {
    useLanguage(c.language);
    setOnline({{"candy_bb", 1}});
    platform::JavaBridge::setConstant(kActivity, c.video, c.share ? "()V" : "(I)V", false);
    platform::JavaBridge::setConstant(kActivity, "setWxShare", "(I)V", false);
    other(kLives) = 3;
    ChooiseScene* hub = openHub();
    tapCode(kLivesTile);
    ASSERT_NE(hub->livesVideoCard, nullptr) << c.language;
    wait(0.3f);
    platform::JavaBridge::clearCalls();
    tapCode(100, "livesView");
    EXPECT_EQ(GameInfo::getVideoPostion(), 1) << c.language;  // the video grants a life
    tapCode(2, "livesView");
    std::vector<std::string> asked;
    for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
      if (call.method == c.video || call.method == "setWxShare") asked.push_back(call.method);
    }
    std::vector<std::string> expected = {c.video};
    if (c.share) expected.push_back(c.share);
    EXPECT_EQ(asked, expected) << c.language;
    int comingSoon = 0;  // the English notice stands above everything
    for (engine::Node* child : hub->getChildren()) comingSoon += child->getLocalZOrder() == 2008;
    EXPECT_EQ(comingSoon, c.share ? 0 : 1) << c.language;
    GameInfo::setVideoPositon(-1);
    tapCode(0, "livesView");
    wait(0.6f);
  }
}

TEST_F(SecondaryViews, ARefillPaysOnlyForTheLivesStillMissingWhenItIsCarriedOut) {
  struct Case {
    float livesAtTap;  // a reward credited in the frame the refill is carried out
    float diamondsLeft;
  };
  for (const Case& c : {Case{6, 90}, Case{7, 100}}) {
    other(kLives) = 5;
    other(kDiamonds) = 100;
    other(kNextLife) = 1000;
    ChooiseScene* hub = openHub();
    tapCode(kLivesTile);
    wait(0.3f);
    ASSERT_EQ(hub->livesRefillPrice, 20);
    engine::Vec2 refill;
    ASSERT_TRUE(rowCentre(1, &refill, "livesView"));
    touch(engine::TouchPhase::Began, refill);
    frames(1);
    other(kLives) = c.livesAtTap;
    touch(engine::TouchPhase::Ended, refill);
    frames(1);
    EXPECT_EQ(other(kDiamonds), c.diamondsLeft) << c.livesAtTap;
    wait(1.2f);
    EXPECT_EQ(other(kLives), 7) << c.livesAtTap;
    EXPECT_EQ(hub->gamekey[1], -1) << c.livesAtTap;
  }
}

TEST_F(SecondaryViews, AViewClosedWhileItsDimLayerFadesInLeavesTheHubClear) {
  ChooiseScene* hub = openHub();
  tapCode(kLivesTile);
  ASSERT_EQ(hub->secViewId, 0);
  ASSERT_LT(hub->secDimAlpha, 185);  // still fading in
  tapCode(0, "livesView");
  wait(0.7f);
  ASSERT_EQ(hub->secViewId, -1);
  EXPECT_FALSE(hub->secDimFadeIn);
  EXPECT_FALSE(hub->secDimFadeOut);
  if (hub->secDimLayer != nullptr) {
    EXPECT_EQ(hub->secDimLayer->getOpacity(), 0);
  }
  EXPECT_EQ(hub->secDimAlpha, 0);
}

TEST_F(SecondaryViews, ARefillOfADamagedSavesHugeLifeDebtBringsNoMoreHeartsThanTheMaximum) {
  // Lives far below zero and diamonds enough for any price (a damaged save):
  // the refill is paid, but it must not build a heart for each missing life
  // nor hold the view's input for as long as they would take to land.
  other(kLives) = -1e12f;
  other(kDiamonds) = 1e30f;
  ChooiseScene* hub = openHub();
  tapCode(kLivesTile);
  wait(0.3f);
  ASSERT_TRUE(hub->livesBuyAllowed);
  const std::size_t before = hub->livesPanel->getChildrenCount();
  engine::Vec2 refill;
  ASSERT_TRUE(rowCentre(1, &refill, "livesView"));
  touch(engine::TouchPhase::Began, refill);
  frames(1);
  touch(engine::TouchPhase::Ended, refill);
  frames(1);
  EXPECT_LE(hub->livesPanel->getChildrenCount(), before + 7);
  wait(7 * 0.3f + 1.f);
  EXPECT_EQ(hub->gamekey[1], -1) << "the view answers again once the hearts have landed";
}
