// The reward poller: its cadence, what each finished ad or offer-wall amount
// credits, and the banner that shows it.

#include <climits>

#include "ServicesFixture.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "state/LocalText.h"
#include "state/RewardBanner.h"

namespace {

// Looks at direct children only and keeps their order, so the message is at index 0 and an amount,
// if there is one, at index 1.
std::vector<std::string> labelTexts(engine::Node* banner) {
  std::vector<std::string> texts;
  for (engine::Node* child : banner->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
  }
  return texts;
}

bool hasIcon(engine::Node* banner) {
  for (engine::Node* child : banner->getChildren()) {
    if (dynamic_cast<engine::Sprite*>(child)) return true;
  }
  return false;
}

}  // namespace

// The poller keeps its timing in static fields, so they are zeroed here to start each test in the
// fast phase. The four queries answer 0, meaning no result, until a test queues one.
class RewardPoller : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    GameInfo::youmijifenqiang = 0;
    GameInfo::youmijifenqiangTime = 0;
    for (const char* query : {"handleJiangLi", "getValue", "getWxShareIndex", "getHeyzapAdd_value"})
      platform::JavaBridge::setConstant(kActivity, query, "()I", 0);
  }

  // One step equals the fast interval, so a call makes one poll while that phase lasts.
  void poll() { GameInfo::runjifenqiangTime(0.1f, layer_); }

  // Queues a result for one query. clearedBy is given for getValue, whose flag GameInfo has to
  // clear itself by calling setValue.
  static void pend(const char* query, int value, const std::string& clearedBy = "") {
    platform::JavaBridge::setPending(kActivity, query, "()I", value, clearedBy);
  }
};

TEST_F(RewardPoller, PollsEveryTenthOfASecondForAHundredPollsThenEveryTenSeconds) {
  for (int frame = 0; frame < 100; ++frame) GameInfo::runjifenqiangTime(0.25f, layer_);
  EXPECT_EQ(callsOf("handleJiangLi"), 100);  // a long frame makes one poll, not two
  // 39 frames of 0.25 s make 9.75 s, just short of the slow interval; the next frame reaches 10 s
  // and polls. Quarters add up exactly in binary, so rounding cannot move that frame.
  for (int frame = 0; frame < 39; ++frame) GameInfo::runjifenqiangTime(0.25f, layer_);
  EXPECT_EQ(callsOf("handleJiangLi"), 100);
  GameInfo::runjifenqiangTime(0.25f, layer_);
  EXPECT_EQ(callsOf("handleJiangLi"), 101);

  // Each poll asks in a fixed order.
  std::vector<std::string> order;
  for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
    // The online-parameter lookups are left out because they are not among the four result
    // queries.
    if (call.method != "getUmdevice_onLine") order.push_back(call.method);
  }
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(order.end() - 4, order.end()),
            (std::vector<std::string>{"handleJiangLi", "getValue", "getWxShareIndex",
                                      "getHeyzapAdd_value"}));

  // Starting an ad brings the fast cadence back.
  GameInfo::showHeyzapAdd(1, layer_);
  // One short frame is enough to poll again; in the slow phase it would have taken ten seconds.
  GameInfo::runjifenqiangTime(0.1f, layer_);
  EXPECT_EQ(callsOf("handleJiangLi"), 102);
}

TEST_F(RewardPoller, EachResultKindCreditsOnceWithItsBanner) {
  // One result and its expected credit. A grant of -1 pays diamonds and 1 pays a life. An empty
  // text means the expected wording is taken from LocalText in the row's language.
  struct Case {
    const char* name;
    const char* language;
    const char* query;
    int answer;
    const char* clearedBy;
    int grant;  // VedioAddPostion when the result arrives
    float diamonds;
    float lives;
    std::string text;
    int amount;  // -1: a text-only banner
  };
  const Case cases[] = {
      {"offer wall", "en", "handleJiangLi", 7, "", -1, 7, 0, "Reward recieved", 7},
      {"offer wall zh", "zh-Hans", "handleJiangLi", 12, "", -1, 12, 0, "积分奖励已到账", 12},
      {"Youmi diamonds", "zh-Hans", "getValue", 1, "setValue()V", -1, 7, 0, "", 7},
      {"Youmi life", "en", "getValue", 1, "setValue()V", 1, 0, 1, "", -1},
      {"Heyzap diamonds", "en", "getHeyzapAdd_value", 1, "", -1, 5, 0, "Reward recieved", 5},
      {"Heyzap diamonds zh", "zh-Hant", "getHeyzapAdd_value", 1, "", -1, 5, 0, "奖励已到账", 5},
      {"Heyzap life", "zh-Hans", "getHeyzapAdd_value", 1, "", 1, 0, 1, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    useLanguage(c.language);
    // This value sets what a Youmi video pays. The Heyzap rows still pay 5, and the offer wall
    // pays the amount in its own answer.
    setOnline({{"candy_value", 7}});
    // Five is below the ceiling, so a life credit has room to show.
    MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 5;
    // Diamonds and banners pile up over the rows, so each row compares with what was there just
    // before it.
    const float diamondsBefore = slot(MyGameData::kSlotDiamonds);
    GameInfo::setVideoPositon(c.grant);
    pend(c.query, c.answer, c.clearedBy);
    const std::size_t bannersBefore = banners().size();

    for (int i = 0; i < 5; ++i) poll();  // answered once, however often it is asked

    EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamondsBefore + c.diamonds);
    EXPECT_EQ(slot(MyGameData::kSlotLives), 5 + c.lives);
    // The grant goes back to -1 after the credit, so a life request covers one result only.
    EXPECT_EQ(GameInfo::getVideoPostion(), -1);
    ASSERT_EQ(banners().size(), bannersBefore + 1);
    const std::vector<std::string> texts = labelTexts(banners().back());
    // Entry 25 is the text-only message and 24 the one beside an amount. It is read after
    // useLanguage, so it follows the row's language.
    const std::string expectedText =
        !c.text.empty() ? c.text : LocalText::my_Text[c.amount < 0 ? 25 : 24];
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], expectedText);
    if (c.amount < 0) {
      EXPECT_EQ(texts.size(), 1u);
      EXPECT_FALSE(hasIcon(banners().back()));
    } else {
      ASSERT_EQ(texts.size(), 2u);
      EXPECT_EQ(texts[1], std::to_string(c.amount));
      EXPECT_TRUE(hasIcon(banners().back()));
    }
  }
  // Two of the seven rows are Youmi results, and repeated polling must not add further clears.
  EXPECT_EQ(callsOf("setValue"), 2);  // the Youmi flag is cleared after each credit

  // The credits were saved.
  const float diamonds = slot(MyGameData::kSlotDiamonds);
  // Wiping the value in memory first means that the amount found after reading can only have come
  // from the saved file.
  MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds] = 0;
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds);
}

TEST_F(RewardPoller, NegativeAndAbsurdAmountsNeverTakeAwayOrOverflow) {
  MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds] = 100;
  // A negative offer-wall amount is dropped whole: no debit and no banner. The video case below
  // differs, as its banner still appears.
  pend("handleJiangLi", -50);
  poll();
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), 100);
  EXPECT_TRUE(banners().empty());

  // A negative online value for a video credits nothing, and the banner says 0.
  setOnline({{"candy_value", -3}});
  pend("getValue", 1, "setValue()V");
  poll();
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), 100);
  ASSERT_EQ(banners().size(), 1u);
  EXPECT_EQ(labelTexts(banners()[0]).at(1), "0");

  // Starts 216 below the cap, so the huge amount has to be cut to fit.
  MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds] = 16777000;
  pend("handleJiangLi", INT_MAX);
  poll();
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), 16777216.0f);
  // Above 2 to the 24th a float moves in steps of 2, so adding 3 would show. An unchanged balance
  // therefore proves the cap and not mere rounding.
  pend("handleJiangLi", 3);
  poll();
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), 16777216.0f);
}

TEST_F(RewardPoller, ALifeVideoAtFullLivesStaysFullAndStillShowsTheBanner) {
  // Seven is the ceiling without the upgrade, so the life has nowhere to go, yet the request is
  // still used up.
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 7;
  GameInfo::setVideoPositon(1);
  pend("getHeyzapAdd_value", 1);
  poll();
  EXPECT_EQ(slot(MyGameData::kSlotLives), 7);
  EXPECT_EQ(banners().size(), 1u);
  EXPECT_EQ(GameInfo::getVideoPostion(), -1);

  // With the max-lives upgrade at level 3 the ceiling is 9.
  MyGameData::MyDate_otherData[MyGameData::kSlotMaxLivesLevel] = 3;
  // Starting at 8 tells the ceilings apart: the result 9 is out of reach with a ceiling of 7.
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 8;
  GameInfo::setVideoPositon(1);
  pend("getHeyzapAdd_value", 1);
  poll();
  EXPECT_EQ(slot(MyGameData::kSlotLives), 9);
}

TEST_F(RewardPoller, AnUnfinishedLifeVideoDoesNotTurnTheNextDiamondVideoIntoALife) {
  setChannelOn({{"candy_bb", 1}});
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 3;
  // The lives view's video: it asks for one life.
  GameInfo::showHeyzapAdd(1, layer_);
  // The order matters. Starting a video resets the grant to diamonds, so the life request has to
  // come after showHeyzapAdd or it would be lost.
  GameInfo::setVideoPositon(1);
  EXPECT_EQ(GameInfo::getVideoPostion(), 1);
  // The player closes that video early, then watches one for diamonds.
  GameInfo::showHeyzapAdd(1, layer_);
  pend("getHeyzapAdd_value", 1);
  const float diamonds = slot(MyGameData::kSlotDiamonds);
  poll();
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds + 5);
  EXPECT_EQ(slot(MyGameData::kSlotLives), 3);

  // The same through the reward-ad action.
  GameInfo::showHeyzapAdd(1, layer_);
  GameInfo::setVideoPositon(1);
  // The reward-ad action has to drop the stale life request just as a direct showHeyzapAdd does.
  EXPECT_EQ(GameInfo::handle_Add_off_turn1(layer_), 100);
  pend("getHeyzapAdd_value", 1);
  poll();
  // The starting balance was read before the first credit, so two videos at 5 each make 10.
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds + 10);
  EXPECT_EQ(slot(MyGameData::kSlotLives), 3);
}

TEST_F(RewardPoller, TwoResultsInOnePollShowTwoBannersOfferWallFirst) {
  pend("handleJiangLi", 3);
  pend("getHeyzapAdd_value", 1);
  poll();
  // The banners come in the order they were added, which follows the query order: handleJiangLi is
  // asked first and getHeyzapAdd_value last.
  const auto shown = banners();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(labelTexts(shown[0]).at(1), "3");
  EXPECT_EQ(labelTexts(shown[1]).at(1), "5");
}

TEST_F(RewardPoller, WithoutASceneTheRewardIsStillCredited) {
  const float diamonds = slot(MyGameData::kSlotDiamonds);
  pend("handleJiangLi", 4);
  // With a null layer there is nowhere to put a banner, but the credit must not depend on one.
  GameInfo::runjifenqiangTime(0.1f, nullptr);
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds + 4);
}

TEST_F(RewardPoller, TheHiddenYoumiCreditGrantsByTheVideoKindWithoutAskingJava) {
  setOnline({{"candy_value", 6}});
  const float diamonds = slot(MyGameData::kSlotDiamonds);
  // Pays the 6 from candy_value, as a finished Youmi video would, since no life was requested.
  GameInfo::handlepppt(layer_);
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds + 6);
  EXPECT_EQ(callsOf("getValue") + callsOf("setValue"), 0);
}

// An empty fixture gives these tests their own suite name without the poller's set-up.
class RewardBannerLook : public ServicesTest {};

TEST_F(RewardBannerLook, RisesStaysDropsAndRemovesItselfInDesignUnits) {
  engine::Director::getInstance()->setFrameSize(engine::Size(1280, 1920));
  // The factors come from 1280 / 640 and 1920 / 960. A strip 60 design units high becomes 120, and
  // its label sits at the centre, 640 by 60.
  GameInfo::initGameInfo(engine::Size(1280, 1920));  // factors 2 and 2
  engine::LayerColor* banner = RewardBanner::showText(layer_, "hello");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getParent(), layer_);
  EXPECT_EQ(banner->getLocalZOrder(), 208);
  EXPECT_EQ(banner->getOpacity(), 210);
  EXPECT_EQ(banner->getColor(), engine::Color3B(0, 0, 0));
  EXPECT_EQ(banner->getContentSize(), engine::Size(1280, 120));
  // The strip starts one full height below the screen edge, so it is out of sight until it rises
  // to 0.
  EXPECT_EQ(banner->getPosition(), engine::Vec2(0, -120));
  ASSERT_EQ(banner->getChildrenCount(), 1u);
  const engine::Node* label = banner->getChildren()[0];
  EXPECT_EQ(label->getPosition(), engine::Vec2(640, 60));
  EXPECT_EQ(label->getScale(), 2.0f);

  runFrames(1.0f);
  EXPECT_NEAR(banner->getPositionY(), 0, 0.01);
  runFrames(4.5f);  // 5.5 s in: dropping or gone
  EXPECT_TRUE(banners().empty());
}

TEST_F(RewardBannerLook, AmountBannerRowsTextIconAndAmountLeftToRight) {
  engine::LayerColor* banner = RewardBanner::showAmount(layer_, "Reward recieved", 25);
  // The children are added as text, icon, amount, and the indexes below rely on that order.
  ASSERT_EQ(banner->getChildrenCount(), 3u);
  const auto& row = banner->getChildren();
  const float textX = row[0]->getPositionX();
  const float iconX = row[1]->getPositionX();
  const float amountX = row[2]->getPositionX();
  EXPECT_LT(textX, iconX);
  EXPECT_LT(iconX, amountX);
  // The row is centred on the middle of the strip, give or take the 5-unit nudges.
  const float left = textX - row[0]->getContentSize().width / 2;
  const float right = amountX + row[2]->getContentSize().width / 2;
  EXPECT_NEAR((left + right) / 2, 320, 6);
  // Half of the 60-unit strip height, so all three items share one centre line.
  for (engine::Node* item : row) EXPECT_EQ(item->getPositionY(), 30);
}
