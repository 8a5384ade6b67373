/*
 * Drives the menu scene through the fixture one frame at a time and checks its buttons, orbit,
 * fades, overlay, saves and calls to Java. Language, package flavour and KTPlay state are set
 * before start(), since the menu is built there. Time is counted in frames of 1/60 s, and a tap
 * runs one itself, so it belongs in the sums. Effects outside the scene are read back from the
 * JavaBridge call record, the captured log and the save slots.
 */
#include <cmath>

#include "FrontEndFixture.h"
#include "engine/render/Sprite.h"
#include "frontend/CircleMoveAct.h"
#include "frontend/GameAbout.h"
#include "frontend/MenuScene.h"
#include "hub/ChooiseScene.h"

namespace {

// Compares the whole name, which keeps KTPlayViewShow apart from KTPlayViewShowMa. Class and
// arguments are not looked at.
bool javaCalled(const std::string& method) {
  for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
    if (call.method == method) return true;
  }
  return false;
}

}  // namespace

class Menu : public FrontEnd {
 protected:
  // The pointer is not retained, so it holds only while the menu's scene lives.
  MenuScene* start() {
    runScene(MenuScene::MenuSceneCreate());
    return running<MenuScene>();
  }

  /// Taps a button where it stands now.
  static void tapButton(const engine::Sprite* button) { tap(button->getPosition()); }

  /// Where the orbit puts a button after n frames at 60 a second: one step a
  /// frame, and two more in each frame in which the 2-s action restarts.
  static engine::Vec2 orbitAt(float startDegrees, int n) {
    // Integer division counts the restarts so far: n = 150 gives 152 steps, n = 601 gives 611.
    const int steps = n + 2 * (n / 120);
    const float step = static_cast<float>(6.283185307179586 / 120);
    // The start angle is turned into counter units so that step * counter gives it back: 120
    // degrees at 3 degrees a step is 40. It is steps - 1 because a step places the node before
    // advancing the counter, so frame 1 shows the start angle itself.
    const float counter = startDegrees * 0.017453292f / step + static_cast<float>(steps - 1) * 0.2f;
    const double angle = step * counter;
    const engine::Vec2 centre = design(320, 350);
    const float r = 210 * GameInfo::get_minScale();
    // Sine on x and cosine on y put 0 degrees straight above the centre and make growing angles
    // run clockwise.
    return engine::Vec2(static_cast<float>(centre.x + r * std::sin(angle)),
                        static_cast<float>(centre.y + r * std::cos(angle)));
  }
};

TEST_F(Menu, ButtonsByLanguageAndPackageFlavour) {
  const struct {
    const char* lang;
    int flavour;
    bool orbitsAll;
    bool moreGames;
  } cases[] = {
      {"en", -1, false, false},
      {"zh-Hans", 0, true, false},
      {"zh-Hant", 1, true, true},
      {"en", 2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lang << " flavour " << c.flavour);
    useLanguage(c.lang);
    // -1 leaves the flavour unset, to test what the menu does without one.
    if (c.flavour >= 0) usePackage(c.flavour);
    MenuScene* menu = start();
    EXPECT_EQ(menu->getCommunityButton() != nullptr, c.orbitsAll);
    EXPECT_EQ(menu->getRankButton() != nullptr, c.orbitsAll);
    EXPECT_NE(menu->getAboutButton(), nullptr);
    EXPECT_EQ(menu->getMoreGamesButton() != nullptr, c.moreGames);
    frames(1);
    std::vector<int> codes;
    for (const FrontTouchRow& row : menu->touchRows()) codes.push_back(row.code);
    // Order counts in this comparison: flavour 1 in zh-Hant must give start, community, more
    // games, rank, about.
    std::vector<int> expected = {MenuScene::kStart};
    if (c.orbitsAll) expected.push_back(MenuScene::kCommunity);
    if (c.moreGames) expected.push_back(MenuScene::kMoreGames);
    if (c.orbitsAll) expected.push_back(MenuScene::kRank);
    expected.push_back(MenuScene::kAbout);
    EXPECT_EQ(codes, expected);
    // Drops this case's scene and bridge state before the next case sets its own.
    engine::Director::getInstance()->reset();
    platform::JavaBridge::reset();
  }
}

TEST_F(Menu, TheSmallButtonsOrbitTheStartButtonByTheMotionFormula) {
  useLanguage("zh-Hans");
  MenuScene* menu = start();
  const struct {
    const engine::Sprite* button;
    float startDegrees;
  } orbiting[] = {
      {menu->getCommunityButton(), 0}, {menu->getRankButton(), 120}, {menu->getAboutButton(), 240}};
  int done = 0;
  // Totals since the start, not gaps: the first step, then points after one, two and five restarts
  // of the 2-s action.
  for (int at : {1, 150, 300, 601}) {
    frames(at - done);
    done = at;
    for (const auto& o : orbiting) {
      SCOPED_TRACE(testing::Message() << "frame " << at << " from " << o.startDegrees);
      const engine::Vec2 want = orbitAt(o.startDegrees, at);
      EXPECT_NEAR(o.button->getPositionX(), want.x, 0.05f);
      EXPECT_NEAR(o.button->getPositionY(), want.y, 0.05f);
    }
  }
}

TEST_F(Menu, FadesInAndTheStartButtonTurnsIntoPlaceThenWobblesEveryFourSeconds) {
  MenuScene* menu = start();
  EXPECT_EQ(GameInfo::fadeOverlayOpacity(), 255);
  EXPECT_FLOAT_EQ(menu->getStartButton()->getRotation(), 180);
  frames(20);  // 1/3 s
  EXPECT_EQ(GameInfo::fadeOverlayOpacity(), 0);
  frames(10);
  EXPECT_FLOAT_EQ(menu->getStartButton()->getRotation(), 360);
  EXPECT_FLOAT_EQ(menu->getStartButton()->getScale(), 0.8f * GameInfo::get_minScale());
  // Ends at frame 270, or 4.5 s, just after the wobble is over at 4.4 s.
  frames(240 - 30 + 30);  // past 4 s and the 0.4-s wobble
  EXPECT_FLOAT_EQ(menu->getStartButton()->getScale(), GameInfo::get_minScale());
}

TEST_F(Menu, StartFadesToBlackThenTheHubReplacesTheMenu) {
  MenuScene* menu = start();
  frames(30);
  tapButton(menu->getStartButton());
  EXPECT_EQ(menu->keys()[1], MenuScene::kStart);
  frames(10);
  EXPECT_EQ(running<MenuScene>(), menu);
  EXPECT_GT(GameInfo::fadeOverlayOpacity(), 0);
  frames(15);
  EXPECT_NE(running<ChooiseScene>(), nullptr);
}

TEST_F(Menu, EveryMenuSavesWhenItGoes) {
  const int savesBefore = savesLogged();
  {
    engine::RefPtr<MenuScene> menu(MenuScene::create());
    // Empties the pool so that the RefPtr alone holds the menu and the end of the block destroys
    // it.
    engine::AutoreleasePool::drain();
    EXPECT_EQ(savesLogged(), savesBefore);
  }
  EXPECT_EQ(savesLogged(), savesBefore + 1);
}

TEST_F(Menu, AboutAndBackGiveANewMenu) {
  MenuScene* menu = start();
  frames(30);
  tapButton(menu->getAboutButton());
  frames(25);
  GameAbout* about = running<GameAbout>();
  ASSERT_NE(about, nullptr);
  frames(30);
  ASSERT_EQ(about->touchRows().size(), 1u);
  tap(design(47, 915));
  // Read before the next frames replace the about scene, as nothing here retains it.
  EXPECT_EQ(about->keys()[1], GameAbout::kBackCode);
  frames(25);
  MenuScene* again = running<MenuScene>();
  ASSERT_NE(again, nullptr);
  EXPECT_LT(again->getMenuTime(), 1);  // a new menu, its clock from 0
}

TEST_F(Menu, CommunityEarlyShowsTheOverlayAndOpensTheViewOnceFiveSecondsHavePassed) {
  useLanguage("zh-Hans");
  platform::KTPlayScript::setEnabled(true);
  MenuScene* menu = start();
  frames(30);
  tapButton(menu->getCommunityButton());
  frames(1);
  EXPECT_EQ(menu->getOverlayState(), 1);
  ASSERT_NE(menu->getOverlaySpinner(), nullptr);
  ASSERT_EQ(menu->touchRows().size(), 1u);
  EXPECT_EQ(menu->touchRows()[0].code, MenuScene::kCloseOverlay);
  EXPECT_FALSE(javaCalled("KTPlayViewShow"));

  frames(240);  // 4.5 s: the spinner has turned from 0 towards 720
  const float turned = menu->getOverlaySpinner()->getRotation();
  EXPECT_GT(turned, 360);  // literally, past one whole turn
  // Now at frame 302, 5.03 s after the menu began but only about 4.5 s after the tap: the wait
  // runs on the menu's clock.
  frames(30);              // 5 s reached: the overlay fades away, then the view opens
  EXPECT_EQ(menu->getOverlayState(), -1);
  EXPECT_TRUE(menu->touchRows().empty());  // locked while it fades
  frames(40);
  EXPECT_EQ(menu->getOverlaySpinner(), nullptr);
  EXPECT_TRUE(javaCalled("KTPlayViewShow"));
  EXPECT_EQ(menu->keys()[0], -1);
  EXPECT_EQ(menu->keys()[1], -1);
}

TEST_F(Menu, ATapClosesTheOverlayEarlyAndOpensNothing) {
  useLanguage("zh-Hans");
  platform::KTPlayScript::setEnabled(true);
  MenuScene* menu = start();
  frames(30);
  tapButton(menu->getCommunityButton());
  frames(30);
  tapButton(menu->getStartButton());  // only closes the overlay
  // Longer than the 25 frames in which a working start tap reaches the hub, so a menu still
  // running proves the tap went no further.
  frames(40);
  EXPECT_EQ(menu->getOverlaySpinner(), nullptr);
  EXPECT_EQ(running<MenuScene>(), menu);
  EXPECT_FALSE(javaCalled("KTPlayViewShow"));
}

TEST_F(Menu, LateCommunityLeaderboardAndMoreGamesCallTheJavaSide) {
  useLanguage("zh-Hans");
  usePackage(1);
  MenuScene* menu = start();
  // 5.17 s, past the wait, so the community tap acts at once without an overlay.
  frames(310);
  tapButton(menu->getCommunityButton());  // KTPlay disabled: a buzz and nothing else
  frames(1);
  EXPECT_FALSE(javaCalled("KTPlayViewShow"));
  EXPECT_TRUE(engine::Log::capturedContains("KTPLAY  不可用"));
  tapButton(menu->getRankButton());
  frames(1);
  EXPECT_TRUE(javaCalled("KTPlayViewShowMa"));
  tapButton(menu->getMoreGamesButton());
  frames(1);
  EXPECT_TRUE(javaCalled("kelvor_moreGame"));
  EXPECT_EQ(menu->getOverlayState(), -1);
}

TEST_F(Menu, TheRewardPollerRunsUnderTheMenu) {
  platform::JavaBridge::setPending(GameInfo::kActivityClass, "handleJiangLi", "()I", 30);
  // A copy, although slot() returns a reference; otherwise the reward would change both sides of
  // the comparison.
  const float diamonds = slot(MyGameData::kSlotDiamonds);
  GameInfo::youmijifenqiang = 0;
  start();
  frames(12);
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds + 30);
}
