// The hub's touch-down table: which point yields which code in which state,
// the views that hold every tap, and the hand-over at touch-up.

#include <algorithm>
#include <vector>

#include "hub/HubFixture.h"

namespace {

struct TapCase {
  const char* name;
  float x, y;
  int guideStep;  // MyDate_guide[21] while tapping
  int code;       // gamekey[0] after touch-down
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name
// instead of the struct's raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class MapTapTest : public HubTest, public ::testing::WithParamInterface<TapCase> {};

}  // namespace

TEST_P(MapTapTest, TouchDownStoresTheCodeOfTheButtonHit) {
  const TapCase& c = GetParam();
  // Chapter 1 open and unlocked so that no hint sequence can show on its own.
  MyGameData::MyDate_otherData[27] = 1.f;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  // The step is set after the hub has opened and settled, so it affects the tap and not the
  // set-up.
  MyGameData::MyDate_guide[21] = c.guideStep;
  // No touch-up follows, because that would move the code from gamekey[0] to gamekey[1] and leave
  // nothing to check here.
  touch(engine::TouchPhase::Began, c.x, c.y);
  frames(1);
  EXPECT_EQ(hub->gamekey[0], c.code);
  EXPECT_EQ(hub->gamekey[1], -1);
}

// The edge case taps 48 to the right of the button's centre, at x = 108, which still counts as a
// hit. Guide steps 1 and 2 silence the buttons and arrows, while the front picture keeps
// answering.
INSTANTIATE_TEST_SUITE_P(
    Map, MapTapTest,
    ::testing::Values(
        TapCase{"back button", 60.f, 910.f, 0, 400},
        TapCase{"back button edge", 60.f + 48.f, 910.f, 0, 400},
        TapCase{"shop button", 320.f, 160.f, 0, 1000}, TapCase{"star badge", 320.f, 330.f, 0, 1003},
        TapCase{"tactics button", 130.f, 150.f, 0, 1001},
        TapCase{"survival button", 510.f, 150.f, 0, 1002},
        TapCase{"lives tile", 170.f, 910.f, 0, 250}, TapCase{"diamonds tile", 530.f, 910.f, 0, 253},
        TapCase{"left arrow", 50.f, 650.f, 0, 200}, TapCase{"right arrow", 590.f, 650.f, 0, 100},
        TapCase{"front picture", 320.f, 650.f, 0, 5000},
        TapCase{"nothing there", 320.f, 20.f, 0, -1},
        TapCase{"back during the hint sequence", 60.f, 910.f, 1, -1},
        TapCase{"shop during the hint sequence", 320.f, 160.f, 2, -1},
        TapCase{"arrow during the hint sequence", 50.f, 650.f, 1, -1},
        TapCase{"picture during the hint sequence", 320.f, 650.f, 1, 5000}));

// Icons share the code 777, so chooiseLevelIndex has to tell them apart. With four icons to a row,
// column 3 of row 1 is 1 x 4 + 3 = 7.
TEST_F(HubTest, GridIconsAnswerWithTheirIndex) {
  SceneLevelId = 1;
  sceneId = 0;
  ChooiseScene* hub = openHub();
  wait(0.6f);
  touch(engine::TouchPhase::Began, 530.f, 570.f);  // column 3, row 1: level 7
  frames(1);
  EXPECT_EQ(hub->gamekey[0], 777);
  EXPECT_EQ(hub->chooiseLevelIndex, 7);
  // Touch-up hands 777 over to gamekey[1], and the next frame handles it and sets both keys back
  // to -1.
  touch(engine::TouchPhase::Ended, 530.f, 570.f);
  frames(1);
  EXPECT_EQ(hub->gamekey[0], -1);
  // The grid handled 777 on the locked level 7: the fail shake, nothing opens.
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_EQ(hub->secViewId, -1);
  EXPECT_FALSE(hub->isStartGame);
}

TEST_F(HubTest, AWaitingCodeOnlyClaimsTheTouch) {
  ChooiseScene* hub = openHub();
  wait(0.6f);
  // -100 marks the input as locked. A tap on the back button must neither store its code nor
  // overwrite the lock, or the running view change would lose it.
  hub->gamekey[1] = -100;
  tap(60.f, 910.f);
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -100);
}

TEST_F(HubTest, OnlyHorizontalTravelDecidesBetweenTapAndDrag) {
  ChooiseScene* hub = openHub();
  struct Case {
    float upX, upY;
    int handedOver;
  };
  // From the press at x = 320, up to 10 either way is a tap and hands over 55, while 11 is a drag
  // and hands over 5000. The second case moves 150 vertically and is still a tap.
  for (const Case c : {Case{330.f, 650.f, 55}, Case{310.f, 500.f, 55}, Case{331.f, 650.f, 5000},
                       Case{309.f, 650.f, 5000}}) {
    // The state of a held picture is written by hand before each case, since every touch-up
    // empties gamekey[0] and fills gamekey[1].
    hub->gamekey[0] = 5000;
    hub->gamekey[1] = -1;
    hub->mapPressX = 320.f;
    engine::Touch finger;
    finger.begin(0, {c.upX, c.upY});
    hub->onTouchEnded(&finger, nullptr);
    EXPECT_EQ(hub->gamekey[1], c.handedOver) << c.upX << ", " << c.upY;
    EXPECT_EQ(hub->gamekey[0], -1);
  }
}

TEST_F(HubTest, TheDumpListsTheLiveRowsOnly) {
  ChooiseScene* hub = openHub();
  // The table is asked for anew on each call and follows the hub's current state, so the views
  // below can be switched by hand without running a frame.
  auto codes = [hub] {
    std::vector<int> out;
    for (const HubTouchBlock& block : hub->touchTable()) {
      for (const HubTouchRow& row : block.rows) out.push_back(row.code);
    }
    return out;
  };
  std::vector<int> map = codes();
  EXPECT_NE(std::find(map.begin(), map.end(), 1000), map.end());
  hub->tenViewId = 0;  // a rules page takes every tap
  EXPECT_EQ(codes(), std::vector<int>{1888});
  hub->tenViewId = -1;
  hub->helpViewId = 1;
  EXPECT_EQ(codes(), std::vector<int>{1000});
  hub->helpViewId = -1;
  MyGameData::MyDate_guide[21] = 2;
  map = codes();
  EXPECT_EQ(std::find(map.begin(), map.end(), 400), map.end());
  EXPECT_NE(std::find(map.begin(), map.end(), 5000), map.end());
}
