// The hint bubble node: its texts by language and id, and what it shows.

#include "OverlaysFixture.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "overlays/MyGuide.h"

// Builds hint nodes with MyGuide::myGuideCreate and reads back their text, hand and bubble, first
// for known ids in a chosen language, then for ids outside the text table. The device language is
// shared state, so the first test sets it before each node and puts English back after the loop.
TEST_F(OverlaysTest, TheBubbleShowsTheIdsTextInTheChosenLanguage) {
  struct Case {
    const char* device;
    int id;
    const char* starts;
  };
  const Case cases[] = {
      {"en", 0, "Welcome to Roriziduv!"},
      {"zh-Hans", 1, "连接的数量越多"},
      {"zh-Hant", 20, "告诉你个小秘密"},  // traditional Chinese shows the Chinese texts too
      {"en", 20, "You can connect different coloured diamond candies"},
  };
  for (const Case& c : cases) {
    GameInfo::setDeviceLanguageForDesktop(c.device);
    GameInfo::initGameInfo({640.f, 960.f});
    MyGuide* guide = MyGuide::myGuideCreate(c.id, {100.f, 200.f}, {320.f, 500.f}, nullptr);
    ASSERT_NE(guide, nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // on a match, npos otherwise.
    EXPECT_EQ(guide->myGuideText->getString().rfind(c.starts, 0), 0u)
        << c.device << " " << c.id << ": " << guide->myGuideText->getString();
    EXPECT_EQ(guide->myGuideHand->getAnchorPoint(), engine::Vec2(0.f, 1.f));
    EXPECT_EQ(guide->myGuideHand->getPosition(), engine::Vec2(100.f, 200.f));
    EXPECT_EQ(guide->myGuideBubble->getOpacity(), 0);  // fades in
  }
  GameInfo::setDeviceLanguageForDesktop("en");
}

TEST_F(OverlaysTest, AnIdOutsideTheTableShowsAnEmptyBubble) {
  // Id 20 still has a text above, so -1 and 21 probe just past either end.
  for (const int id : {-1, 21, 1000}) {
    MyGuide* guide = MyGuide::myGuideCreate(id, {0.f, 0.f}, {0.f, 0.f}, nullptr);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->myGuideId, id);
    EXPECT_TRUE(guide->myGuideText->getString().empty());
  }
  for (int id = 0; id < MyGuide::kTextCount; ++id) {
    EXPECT_FALSE(MyGuide::textFor(id, false).empty());
    EXPECT_FALSE(MyGuide::textFor(id, true).empty());
  }
}
