// The tutorial check on boards laid out by hand: which rule wins, what each
// points at, the saved step it leaves, and the boards where a search cannot
// complete its chain.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/LayerColor.h"
#include "level/TaskTitleLabel.h"
#include "overlays/PlaySceneGuideDump.h"
#include "play_board/BoardFixture.h"
#include "state/LocalText.h"
#include "tutorial/TutorialSave.h"

namespace {

using engine::Vec2;

// Each test starts with the play scene's courses marked finished, so the step a test reopens is
// the one its hint comes from. The saved steps, the start counter and the hold timer are globals
// that outlive a scene, which is why SetUp puts them back each time.
class GuideRulesTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LocalText::text_Index = 2;
    LocalText::TextInit();
    tutorial::finishAllCourses();
    log_level_wan_number = 1;
    guiding_guideTime = 0.f;  // no earlier scene's hint holds input
  }

  /// A bomb candy of the colour.
  static MyCandy* addBomb(PlayScene* scene, int type, Vec2 at) {
    // The piece is placed as an ordinary candy of the colour and addBom then makes that same piece
    // the bomb, so the returned pointer can be compared with the hint's lists.
    MyCandy* bomb = addPiece(scene, type, at);
    bomb->addBom(0);
    return bomb;
  }

  /// A row of n touching candies of the colour from `from`, `gap` apart.
  static std::vector<MyCandy*> addRow(PlayScene* scene, int type, Vec2 from, int n,
                                      float gap = 60.f) {
    std::vector<MyCandy*> row;
    for (int i = 0; i < n; ++i) {
      // With the default gap a row of 4 from x 100 stands at 100, 160, 220 and 280, and a second
      // row continues it when it starts at 340.
      row.push_back(addPiece(scene, type, {from.x + gap * static_cast<float>(i), from.y}));
    }
    return row;
  }
};

// One row of the rule table: steps edits the saved steps, board lays out pieces or sets the clock
// and goals, and check looks at what the hint left behind. board may be nullptr and check may be
// left out, but steps is called without a test and must be given.
struct RuleCase {
  const char* what;
  int level;
  std::function<void(int* step)> steps;
  std::function<void(PlayScene&)> board;
  int hint;  // -1: none shown
  std::function<void(PlayScene&, const int* step)> check = nullptr;
};

TEST_F(GuideRulesTest, TheFirstMatchingRuleWithATargetShowsItsHint) {
  const RuleCase cases[] = {
      {"the gloves gift after the third start in a row, 3 s in", 0, [](int* s) { s[29] = 0; },
       [](PlayScene& p) {
         log_level_wan_number = 3;
         p.boardShownTime = 3.5f;
       },
       2000,
       [](PlayScene& p, const int* s) {
         EXPECT_EQ(s[29], 1);
         EXPECT_NE(p.guideGiftIcon, nullptr);
       }},
      {"no gloves gift before 3 s", 0, [](int* s) { s[29] = 0; },
       [](PlayScene& p) {
         log_level_wan_number = 3;
         // Differs from the row above only in the clock, 2 against 3.5, so the 3 s limit is what
         // withholds the gift.
         p.boardShownTime = 2.f;
       },
       -1},
      {"a tool step points beside its icon, raised", 0, [](int* s) { s[29] = 1; }, nullptr, 2001,
       [](PlayScene& p, const int* s) {
         EXPECT_EQ(s[29], 3);
         EXPECT_EQ(p.poolIconVector[0]->getLocalZOrder(), 300);
         EXPECT_FLOAT_EQ(p.guideHand->getPositionX(), p.poolIconVector[0]->getPositionX() + 30.f);
       }},
      {"the hammer gift with exactly one star", 2, [](int* s) { s[25] = 0; },
       [](PlayScene& p) {
         addPiece(&p, 1, {300.f, 300.f}, CandyKind::kStar);
       },
       1002},
      {"no hammer gift with two stars", 2, [](int* s) { s[25] = 0; },
       [](PlayScene& p) {
         addPiece(&p, 1, {300.f, 300.f}, CandyKind::kStar);
         // The second star has another colour, so the rule has to count stars over the whole board
         // and not within one colour.
         addPiece(&p, 2, {500.f, 300.f}, CandyKind::kStar);
       },
       -1},
      {"a finished hammer course never returns", 2, [](int* s) { s[25] = 2; },
       [](PlayScene& p) {
         // One star would satisfy the gift's rule; the saved step 2, finished, is what keeps the
         // course shut.
         addPiece(&p, 1, {300.f, 300.f}, CandyKind::kStar);
       },
       -1},
      {"the hammer's target is the star", 2, [](int* s) { s[25] = 3; },
       [](PlayScene& p) {
         addPiece(&p, 1, {300.f, 700.f}, CandyKind::kStar);
       },
       1004,
       [](PlayScene& p, const int* s) {
         // The last hammer hint writes 2, the finished value, as it opens and not when the star is
         // smashed.
         EXPECT_EQ(s[25], 2);
         // A failed ASSERT returns from this lambda alone: a missing target skips the lines that
         // would read it, and the table still goes on to its next row.
         ASSERT_NE(p.myGuideSprite0, nullptr);
         EXPECT_EQ(p.myGuideSprite0->getLocalZOrder(), 300);
         EXPECT_FLOAT_EQ(p.guideBox->getPositionY(), 500.f) << "200 below a high candy";
       }},
      {"no hammer hint once the star is gone", 2, [](int* s) { s[25] = 3; }, nullptr, -1,
       [](PlayScene&, const int* s) { EXPECT_EQ(s[25], 3); }},
      {"no gloves chain once the star is gone", 0, [](int* s) { s[29] = 4; },
       [](PlayScene& p) {
         addRow(&p, 0, {100.f, 300.f}, 5);
       },
       -1,
       [](PlayScene& p, const int* s) {
         // The step must stay at 4 and the list must be empty: a rule that finds no target leaves
         // nothing half opened behind it.
         EXPECT_EQ(s[29], 4);
         EXPECT_TRUE(p.cherkBoomVector.empty());
         EXPECT_EQ(p.gamekey[0], -1) << "input stays free";
       }},
      {"the gloves chain holds eight candies at most", 0, [](int* s) { s[29] = 4; },
       [](PlayScene& p) {
         addPiece(&p, 0, {100.f, 700.f}, CandyKind::kStar);
         // Ten candies at a gap of 55 reach from x 60 to 555, two more than the chain may hold, so
         // the size of 8 below comes from the cap and not from running out of candies.
         addRow(&p, 0, {60.f, 200.f}, 10, 55.f);
         addPiece(&p, 0, {300.f, 650.f});  // too high up
       },
       2002,
       [](PlayScene& p, const int* s) {
         EXPECT_EQ(s[29], 5);
         EXPECT_EQ(p.cherkBoomVector.size(), 8u);
         EXPECT_EQ(p.gamekey[0], -1) << "the chain is drawn at once";
         // The length asked of the player follows the list: 8 candies listed, 8 to link.
         EXPECT_EQ(p.minimumChainLength(), 8);
       }},
      {"the course level shows nothing of the other levels", 5, [](int* s) { s[0] = 0; },
       [](PlayScene& p) { p.boardShownTime = 5.f; }, -1},
      {"no bomb to point at: nothing shown and input free", 5, [](int* s) { s[23] = 1; },
       [](PlayScene& p) {
         // 4 s is past the 3 s wait of this hint, so the missing bomb and not the clock keeps it
         // away.
         p.boardShownTime = 4.f;
         addRow(&p, 0, {100.f, 300.f}, 5);
       },
       -1,
       [](PlayScene& p, const int* s) {
         EXPECT_EQ(s[23], 1);
         EXPECT_EQ(p.gamekey[0], -1);
         EXPECT_EQ(p.gamekey[1], -1);
       }},
      {"the time limit points at the counter with the top left bright", 0, [](int* s) { s[4] = 0; },
       [](PlayScene& p) { p.taskTitle[0] = 60; }, 4,
       [](PlayScene& p, const int*) {
         // The hand at y 922 stands above the dark layer, which is only 883 high from the bottom,
         // so what it points at is not dimmed.
         EXPECT_EQ(p.guideHand->getPosition(), Vec2(168.f, 922.f));
         EXPECT_FLOAT_EQ(p.guideShade->getContentSize().height, 883.f);
       }},
      {"no let-through label: the step is done without a hint", 0, [](int* s) { s[17] = 0; },
       [](PlayScene& p) { p.taskTitle[11] = 5; }, -1,
       [](PlayScene&, const int* s) { EXPECT_EQ(s[17], 2); }},
      {"a rock low enough", 0, [](int* s) { s[20] = 0; },
       [](PlayScene& p) {
         // The high rock is added first, so a search that took the first rock it met would point
         // at y 850; the expected 300 shows that height counts in the choice.
         addPiece(&p, CandyType::kRock, {300.f, 850.f});
         addPiece(&p, CandyType::kRock, {200.f, 300.f});
       },
       22,
       [](PlayScene& p, const int*) {
         ASSERT_NE(p.myGuideSprite0, nullptr);
         EXPECT_FLOAT_EQ(p.myGuideSprite0->getPositionY(), 300.f);
         const std::vector<const MyCandy*> shown = HintPieces(p);
         ASSERT_EQ(shown.size(), 1u);
         EXPECT_EQ(shown[0], p.myGuideSprite0);
       }},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A hint moves the saved step as it opens, so the steps are reset for each row; otherwise the
    // rows before would decide which rules are still open.
    tutorial::finishAllCourses();
    log_level_wan_number = 1;
    PlayScene* scene = newScene(c.level);
    c.steps(MyGameData::MyDate_guide);  // after the set-up, which restarts unfinished courses
    // The clock starts at 0, so a row whose rule needs time to have passed must say so in its
    // board.
    scene->boardShownTime = 0.f;
    if (c.board) c.board(*scene);
    scene->cherkGuide();
    EXPECT_EQ(scene->gameGuideId, c.hint);
    if (c.hint != -1) {
      EXPECT_NE(scene->guideShade, nullptr);
      // The two codes must agree, but their value differs by hint: an input hold sets both to
      // -100, while the gloves chain leaves both at -1 so it can be drawn at once.
      EXPECT_EQ(scene->gamekey[0] == -100, scene->gamekey[1] == -100);
    }
    if (c.check) c.check(*scene, MyGameData::MyDate_guide);
  }
}

// The chain of step 2 needs ten candies. Five of the colour are on the board, but the one at (560,
// 700) touches none of the others, so the walk ends at four. The partial list must then be dropped
// and input left free, because no hint opens that could free it later.
TEST_F(GuideRulesTest, TheGreedyWalkStopsWhenTheLastCandyHasNoFreeNeighbour) {
  PlayScene* scene = newScene(5);
  MyGameData::MyDate_guide[23] = 2;
  addRow(scene, 0, {100.f, 300.f}, 4);  // four touch; the fifth is far away
  addPiece(scene, 0, {560.f, 700.f});
  scene->cherkGuide();
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_TRUE(scene->cherkBoomVector.empty());
  EXPECT_EQ(MyGameData::MyDate_guide[23], 2) << "the step waits for a board that allows it";
  EXPECT_EQ(scene->gamekey[0], -1);

  // The new row runs from x 340 to 640 and joins the old one, which ends at 280, at the same gap
  // of 60: 4 and 6 make 10. The far candy still touches none of them.
  addRow(scene, 0, {340.f, 300.f}, 6);  // now the row reaches ten
  scene->cherkGuide();
  EXPECT_EQ(scene->gameGuideId, 103);
  EXPECT_EQ(scene->cherkBoomVector.size(), 10u);
}

TEST_F(GuideRulesTest, TheBombPathGoesFromTheFirstBombToTheSecondOrShowsNothing) {
  PlayScene* scene = newScene(5);
  MyGameData::MyDate_guide[23] = 3;
  scene->boardShownTime = 4.f;
  MyCandy* first = addBomb(scene, 0, {100.f, 300.f});
  MyCandy* second = addBomb(scene, 0, {500.f, 300.f});
  // Candies at x 160 and 220 leave 280 to the second bomb at 500, so no chain joins the two and
  // the part already collected must be emptied.
  addRow(scene, 0, {160.f, 300.f}, 2);  // the path breaks off half way
  scene->cherkGuide();
  EXPECT_EQ(scene->gameGuideId, -1);
  EXPECT_TRUE(scene->cherkBoomVector.empty());

  // Candies at 280, 340, 400 and 460 close the gap, the last one 40 from the second bomb.
  addRow(scene, 0, {280.f, 300.f}, 4);
  scene->cherkGuide();
  ASSERT_EQ(scene->gameGuideId, 104);
  // The first bomb must start the path and the second must be in it, but the length is left open:
  // the minimum is compared with the list's own size, so another way across still passes.
  EXPECT_EQ(scene->cherkBoomVector.front(), first);
  EXPECT_TRUE(scene->cherkBoomVector.contains(second));
  EXPECT_EQ(scene->minimumChainLength(), static_cast<int>(scene->cherkBoomVector.size()));
}

// With 130 between the bomb and each neighbour, and 260 between the neighbours, the bomb is the
// middle of the chain. This layout fills guideFourVector, though with three pieces, and leaves
// guideThreeVector empty; a bomb at the end of its row, as in the test after this one, fills
// guideThreeVector instead.
TEST_F(GuideRulesTest, ABombBetweenTwoNeighboursIsShownFromOneOverTheBombToTheOther) {
  PlayScene* scene = newScene(0);
  MyGameData::MyDate_guide[15] = 0;
  MyCandy* left = addPiece(scene, 2, {170.f, 300.f});
  MyCandy* bomb = addBomb(scene, 2, {300.f, 300.f});
  MyCandy* right = addPiece(scene, 2, {430.f, 300.f});
  scene->cherkGuide();
  ASSERT_EQ(scene->gameGuideId, 16);
  EXPECT_TRUE(scene->guideThreeVector.empty());
  ASSERT_EQ(scene->guideFourVector.size(), 3u);
  const std::vector<const MyCandy*> order = HintPieces(*scene);
  EXPECT_EQ(order, (std::vector<const MyCandy*>{left, bomb, right}));
  EXPECT_EQ(MyGameData::MyDate_guide[15], 2);
}

TEST_F(GuideRulesTest, AChainHintWhoseCandiesAllLeftTheBoardClosesAndFreesThePlayer) {
  // Under a chain hint only the board answers, and a chain may start only on
  // the hint's candies: once bomb sparks have taken them all, nothing could.
  struct Case {
    const char* what;
    bool removeAll;
  };
  // Both cases take away the bomb and its neighbour and differ only in the third candy: one listed
  // candy left keeps hint 16 open, none left closes it.
  for (const Case c : {Case{"one candy is left", false}, Case{"all are gone", true}}) {
    SCOPED_TRACE(c.what);
    PlayScene* scene = newScene(0);
    MyGameData::MyDate_guide[15] = 0;
    MyCandy* bomb = addBomb(scene, 2, {300.f, 300.f});
    MyCandy* next = addPiece(scene, 2, {360.f, 300.f});
    MyCandy* after = addPiece(scene, 2, {420.f, 300.f});
    addRow(scene, 1, {100.f, 700.f}, 3);  // candies the board still holds
    scene->cherkGuide();
    ASSERT_EQ(scene->gameGuideId, 16);
    ASSERT_EQ(scene->guideThreeVector.size(), 3u);
    for (MyCandy* gone : {bomb, next}) scene->removeCandyFromBoard(gone);
    if (c.removeAll) scene->removeCandyFromBoard(after);
    // The hold is ended by hand, so that it cannot be what decides whether the pause button
    // answers.
    guiding_guideTime = 0.f;
    scene->gamekey[0] = scene->gamekey[1] = -1;
    scene->levelBuilt = true;  // the frame builds no level
    // An objective far from met: the level goes on while the frames run.
    scene->taskTitle[2] = 1000;
    TaskTitleLabel* goal = TaskTitleLabel::create(2, 1000, 0);
    scene->addChild(goal);
    scene->taskLabels.pushBack(goal);
    for (int i = 0; i < 3; ++i) scene->update(kFrame);

    const HitTable::Rows rows = scene->liveHitRows();
    const bool pauseLive = std::any_of(rows.begin(), rows.end(), [](const HitTable::Row& row) {
      return row.view == HitTable::View::hud;
    });
    EXPECT_EQ(scene->gameGuideId, c.removeAll ? -1 : 16);
    EXPECT_EQ(pauseLive, c.removeAll) << "the pause button answers once the hint is gone";
    if (c.removeAll) {
      EXPECT_TRUE(scene->guideThreeVector.empty());
      EXPECT_EQ(scene->guideShade, nullptr);
    }
  }
}

TEST_F(GuideRulesTest, TheDarkLayerCoversTheWholeFrameAtAnySize) {
  useFrame(1080.f, 1920.f);
  struct ShadeCase {
    int hint;
    float designHeight;
  };
  // The frame is twice the design size each way: 960 becomes 1920, the full height, while 883
  // becomes 1766 and leaves the top 154 bright for hints 4 and 7.
  for (const ShadeCase c : {ShadeCase{23, 960.f}, ShadeCase{4, 883.f}, ShadeCase{7, 883.f}}) {
    PlayScene* scene = newScene(0);
    // No rule runs here, so the id has to be in place before the call: it is the one thing that
    // differs between the cases, and the layer's height follows from it.
    scene->gameGuideId = c.hint;
    scene->createMyGuide({-1000.f, -1000.f}, {540.f, 960.f}, nullptr);
    ASSERT_NE(scene->guideShade, nullptr);
    EXPECT_FLOAT_EQ(scene->guideShade->getContentSize().width, 1080.f) << c.hint;
    EXPECT_FLOAT_EQ(scene->guideShade->getContentSize().height, c.designHeight * 2.f) << c.hint;
    EXPECT_EQ(scene->guideShade->getPosition(), Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(guiding_guideTime, 1.5f);
    EXPECT_EQ(scene->gamekey[0], -100);
  }
}

TEST_F(GuideRulesTest, AHintThatListsFewerThanThreeCandiesStillAsksForAChainOfThree) {
  PlayScene* scene = newScene(0);
  struct Case {
    int hint;
    int listed;
    int minimum;
  };
  // The minimum is the size of the list but not under 3: 0, 1 or 2 listed candies give 3, and 6
  // give 6.
  for (const Case c : {Case{104, 0, 3}, Case{104, 2, 3}, Case{2002, 1, 3}, Case{2002, 6, 6}}) {
    // One scene serves all the cases, so the list is emptied first; pieces added for an earlier
    // case no longer count once they are off the list.
    scene->cherkBoomVector.clear();
    for (int i = 0; i < c.listed; ++i)
      scene->cherkBoomVector.pushBack(addPiece(scene, 0, {0.f, 0.f}));
    scene->gameGuideId = c.hint;
    EXPECT_EQ(scene->minimumChainLength(), c.minimum) << c.hint << " with " << c.listed;
  }
}

TEST_F(GuideRulesTest, TheTeachingOverlayStandsOverTheBoard) {
  PlayScene* scene = newScene(0);
  scene->createTeacherLayer(0, {100.f, 200.f}, {320.f, 480.f});
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (engine::Node* node : {static_cast<engine::Node*>(scene->teacherBox),
                             static_cast<engine::Node*>(scene->teacherHand),
                             static_cast<engine::Node*>(scene->teacherMascot),
                             static_cast<engine::Node*>(scene->teacherLabel)}) {
    ASSERT_NE(node, nullptr);
    // All four parts hang directly from the scene, so their shared order of 102 is compared with
    // that of the scene's other children.
    EXPECT_EQ(node->getParent(), scene);
    EXPECT_EQ(node->getLocalZOrder(), 102);
  }
  EXPECT_EQ(scene->teacherMascot->getPosition(), Vec2(118.f, 475.f));
}

}  // namespace
