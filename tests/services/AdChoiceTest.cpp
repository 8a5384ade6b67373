// Which reward ad and which interstitial the online parameters allow.

#include <cstdlib>

#include "ServicesFixture.h"

namespace {

// One row of switch settings with the expected answers. Offer and show use different numbers: a
// video is offered as 200, yet showing it returns 100, the same as showing the wall. In both, -1
// means nothing was chosen.
struct AdCase {
  const char* name;
  int channelSwitch;
  int offerWall;  // "candy_qv"
  int video;      // "candy_bb"
  bool chinese;
  int offered;             // handle_Add_off_value
  int shown;               // handle_Add_off_turn1
  const char* showMethod;  // the Java method the show calls, or null
};

// Rows where no random draw is made.
const AdCase kAdCases[] = {
    {"switch off", 0, 1, 1, true, -1, -1, nullptr},
    {"switch at 2 is off", 2, 0, 1, false, -1, -1, nullptr},
    {"wall only, Chinese", 1, 1, 0, true, 100, 100, "showUM_jifen_wall"},
    {"wall only, elsewhere", 1, 1, 0, false, -1, -1, nullptr},
    {"video only, Chinese", 1, 0, 1, true, 200, 100, "showUMi_flash"},
    {"video only, elsewhere", 1, 0, 1, false, 200, 100, "showHeyzapAdd"},
    {"both, elsewhere", 1, 1, 1, false, 200, 100, "showHeyzapAdd"},
    {"neither", 1, 0, 0, true, -1, -1, nullptr},
    {"switch value not 1", 1, 2, 1, true, -1, -1, nullptr},
};

const char* const kShowMethods[] = {"showUM_jifen_wall", "showUMi_flash", "showHeyzapAdd"};

}  // namespace

// Gives the scripted Java side an entry for each show method. The signature must fit the method:
// showHeyzapAdd takes an int, the others take nothing.
class AdChoice : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    for (const char* method : kShowMethods) {
      platform::JavaBridge::setConstant(
          kActivity, method, std::string(method) == "showHeyzapAdd" ? "(I)V" : "()V", false);
    }
    platform::JavaBridge::setConstant(kActivity, "showUMi_chaping", "()V", false);
  }
};

TEST_F(AdChoice, OfferAndShowFollowTheSwitchesAndTheLanguage) {
  for (const AdCase& c : kAdCases) {
    SCOPED_TRACE(c.name);
    useLanguage(c.chinese ? "zh-Hans" : "en");
    setChannelOn({{"candy_qv", c.offerWall}, {"candy_bb", c.video}}, c.channelSwitch);
    // Starting each row with an empty call record makes the counts below exact. The offer query
    // has to leave them at zero, since it only answers what could be shown.
    platform::JavaBridge::clearCalls();
    EXPECT_EQ(GameInfo::handle_Add_off_value(), c.offered);
    for (const char* method : kShowMethods) EXPECT_EQ(callsOf(method), 0) << method;

    EXPECT_EQ(GameInfo::handle_Add_off_turn1(layer_), c.shown);
    for (const char* method : kShowMethods) {
      // The null test comes first because a std::string cannot be built from a null pointer.
      const bool expected = c.showMethod && std::string(c.showMethod) == method;
      EXPECT_EQ(callsOf(method), expected ? 1 : 0) << method;
    }
  }
}

TEST_F(AdChoice, NoChannelNumberMeansNoAds) {
  setOnline({{"candy_qv", 1}, {"candy_bb", 1}, {"candy_pp", 1}});
  // All three ad switches are on, so the false answers come from the channel number alone.
  for (int channel : {-1, 0, 28}) {
    platform::JavaBridge::setConstant(kActivity, "getOffIndex", "()I", channel);
    EXPECT_FALSE(GameInfo::isAllOff()) << channel;
  }
  // With the method gone the channel cannot be asked for at all, and the outcome is the same as
  // for a channel that is off.
  platform::JavaBridge::removeMethod(kActivity, "getOffIndex", "()I");
  EXPECT_EQ(GameInfo::handle_Add_off_value(), -1);
  EXPECT_EQ(GameInfo::handle_Add_off_turn1(layer_), -1);
  GameInfo::handle_Add_off_turn0(layer_);
  EXPECT_EQ(callsOf("showHeyzapAdd") + callsOf("showUMi_chaping"), 0);
}

TEST_F(AdChoice, BothOnInChineseDrawsFiftyInAHundredAndOneForTheWall) {
  useLanguage("zh-Hans");
  setChannelOn({{"candy_qv", 1}, {"candy_bb", 1}});
  constexpr int kDraws = 2020;
  srand48(99);
  std::vector<int> expected;
  int walls = 0;
  for (int i = 0; i < kDraws; ++i) {
    // The remainder runs from 0 to 100 and the values 0 to 49 pick the wall, so its share is 50 in
    // 101, slightly under half.
    const bool wall = lrand48() % 101 <= 49;
    walls += wall ? 1 : 0;
    expected.push_back(wall ? 100 : 200);
  }
  // 2020 * 50 / 101 is exactly 1000 and the tolerance is 2020 / 20 = 101, so 899 to 1101 walls
  // pass.
  EXPECT_NEAR(walls, kDraws * 50 / 101, kDraws / 20);

  // The same seed replays the same lrand48 sequence. The comparison therefore needs exactly one
  // draw per call; an extra draw inside GameInfo would shift every later answer.
  srand48(99);
  for (int i = 0; i < kDraws; ++i) ASSERT_EQ(GameInfo::handle_Add_off_value(), expected[i]) << i;

  // The show draws again on its own: wall or Youmi video by the same rule.
  srand48(99);
  platform::JavaBridge::clearCalls();
  // Wall and video both answer 100 here, so only the recorded Java calls tell which one each draw
  // picked.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(GameInfo::handle_Add_off_turn1(layer_), 100);
  int expectedWalls = 0;
  for (int i = 0; i < 200; ++i) expectedWalls += expected[i] == 100 ? 1 : 0;
  EXPECT_EQ(callsOf("showUM_jifen_wall"), expectedWalls);
  EXPECT_EQ(callsOf("showUMi_flash"), 200 - expectedWalls);
}

TEST_F(AdChoice, InterstitialNeedsTheChannelAndCandyPp) {
  struct Case {
    int channelSwitch;
    int interstitials;
    bool chinese;
    const char* method;  // null: nothing shown
  };
  const Case cases[] = {
      {1, 1, true, "showUMi_chaping"}, {1, 1, false, "showHeyzapAdd"}, {0, 1, true, nullptr},
      {1, 0, false, nullptr},          {1, 2, false, nullptr},
  };
  for (const Case& c : cases) {
    useLanguage(c.chinese ? "zh-Hans" : "en");
    setChannelOn({{"candy_pp", c.interstitials}}, c.channelSwitch);
    platform::JavaBridge::clearCalls();
    // The return value is -1 whether or not an interstitial appears, so the call counts have to
    // decide.
    EXPECT_EQ(GameInfo::handle_Add_off_turn0(layer_), -1);
    const int shown = callsOf("showUMi_chaping") + callsOf("showHeyzapAdd");
    EXPECT_EQ(shown, c.method ? 1 : 0) << c.channelSwitch << c.interstitials << c.chinese;
    if (c.method) {
      EXPECT_EQ(callsOf(c.method), 1);
    }
    for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
      if (call.method == "showHeyzapAdd") {
        // Reward videos go through this Java method too, so its name alone would not show that an
        // interstitial was asked for.
        EXPECT_EQ(std::get<int>(call.args.at(0)), 0);
      }
    }
  }
}

// The answer reports which ad was chosen, not whether the Java call went through.
TEST_F(AdChoice, AShowWhoseJavaMethodIsMissingStillAnswersShown) {
  platform::JavaBridge::removeMethod(kActivity, "showHeyzapAdd", "(I)V");
  setChannelOn({{"candy_bb", 1}});
  EXPECT_EQ(GameInfo::handle_Add_off_turn1(layer_), 100);
}
