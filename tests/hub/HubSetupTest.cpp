// The hub's set-up: what a new hub resets, the map or the grid by the view
// global, the page it opens on, the chapter gates and mode locks from the
// save, the destructor's save, and the way back from a level.

#include "hub/HubFixture.h"
#include "hub/HubLayout.h"

// The globals are made dirty before openHub, so each 0 and -1 checked afterwards has to come from
// the hub's own set-up and not from a value that was already there.
TEST_F(HubTest, SetUpResetsTheHubsStateWhateverTheLastLevelLeft) {
  GameChooiseMode = 1;
  for (int& booster : ChooiseScene::temporaryPoolNumber_chooise) booster = 3;
  taskTitle[2] = 40;
  taskTitleAt[2] = 12;
  ChooiseScene* hub = openHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(GameChooiseMode, -1);
  for (int booster : ChooiseScene::temporaryPoolNumber_chooise) EXPECT_EQ(booster, 0);
  EXPECT_EQ(taskTitle[2], 0);
  EXPECT_EQ(taskTitleAt[2], 0);
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_EQ(hub->secViewId, -1);
  EXPECT_EQ(hub->sixViewId, -1);
  EXPECT_FALSE(hub->isStartGame);
  EXPECT_EQ(currentChooiseScene, hub);
}

TEST_F(HubTest, TheViewGlobalPicksTheMapOrTheGrid) {
  ChooiseScene* map = openHub();
  EXPECT_TRUE(map->levelItems.empty());
  for (int art = 0; art < 9; ++art) EXPECT_NE(map->mapItems[art], nullptr) << art;
  EXPECT_NE(map->mapArrowLeft, nullptr);
  EXPECT_NE(map->shopButton, nullptr);
  EXPECT_NE(map->backItem, nullptr);

  // The view global and the chapter are set before openHub, because the set-up chooses between map
  // and grid while it builds the scene. A grid leaves the map's pointers null, so code shared by
  // both views has to check them before use.
  SceneLevelId = 1;
  sceneId = 2;
  ChooiseScene* grid = openHub();
  EXPECT_EQ(grid->levelItems.size(), 20u);
  for (engine::Sprite* picture : grid->mapItems) EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(grid->mapArrowLeft, nullptr);
  EXPECT_EQ(grid->shopButton, nullptr);
  EXPECT_NE(grid->backItem, nullptr);
  EXPECT_NE(grid->titleIcon[3], nullptr);
}

TEST_F(HubTest, TheMapOpensOnThePageLeftInFront) {
  sceneIndex = 8;
  ChooiseScene* hub = openHub();
  // The loop counts pages, but mapItems is indexed by picture number, so mapPageArt turns one into
  // the other. Each picture is expected where restX puts its page when page 8 is in front.
  for (int page = 0; page < 9; ++page) {
    EXPECT_FLOAT_EQ(hub->mapItems[mapPageArt[page]]->getPositionX(), restX(page, 8)) << page;
  }
  EXPECT_FLOAT_EQ(hub->mapPageDot->getPositionX(), 432.f);
}

TEST_F(HubTest, ChapterGatesFollowTheSave) {
  // Chapter 1 out of reach, chapter 2 reachable but locked, chapter 3 unlocked.
  MyGameData::MyDate_levelLock[40] = 0;
  // A chapter has 20 levels, so chapter 3 starts at level 3 x 20 = 60. Its unlock flag sits in
  // slot 26 + 3 = 29, just as chapter 2 uses level 40 and slot 28.
  MyGameData::MyDate_levelLock[60] = 0;
  MyGameData::MyDate_otherData[26 + 3] = 1.f;
  ChooiseScene* hub = openHub();
  // chapterGates starts at chapter 1, so index 0 is chapter 1's gate. An unlocked chapter has no
  // gate node at all, hence the null for chapter 3.
  ASSERT_NE(hub->chapterGates[0], nullptr);
  EXPECT_EQ(hub->chapterGates[0]->getChildrenCount(), 0u);  // the plain gate
  ASSERT_NE(hub->chapterGates[1], nullptr);
  EXPECT_EQ(hub->chapterGates[1]->getChildrenCount(), 2u);  // glow and "Tap to unlock"
  EXPECT_EQ(hub->chapterGates[2], nullptr);
}

// A lock's first child is the part that blinks, and its visibility shows whether the mode can be
// had free. Survival needs 350 stars in all, tactics needs level 100 open.
TEST_F(HubTest, ModeLocksBlinkOnlyWhenTheModeCanBeHadFree) {
  ChooiseScene* locked = openHub();
  ASSERT_NE(locked->survivalLock, nullptr);
  EXPECT_FALSE(locked->survivalLock->getChildren()[0]->isVisible());
  EXPECT_FALSE(locked->tacticsLock->getChildren()[0]->isVisible());

  winChaptersBefore(5, 3);  // 300 stars, level 100 open
  // Levels 100 to 116 are 17 levels, so they add 51 stars to the 300. Taking one star back lands
  // exactly on the limit, which must already count as enough.
  for (int level = 100; level < 117; ++level) MyGameData::MyDate_levelLock[level] = 3;  // 351
  MyGameData::MyDate_levelLock[116] = 2;                                                // 350
  ChooiseScene* reachable = openHub();
  EXPECT_TRUE(reachable->survivalLock->getChildren()[0]->isVisible());
  EXPECT_TRUE(reachable->tacticsLock->getChildren()[0]->isVisible());

  MyGameData::MyDate_otherData[34] = 1.f;
  ChooiseScene* open = openHub();
  EXPECT_EQ(open->tacticsLocked, 0);
  EXPECT_EQ(open->tacticsLock, nullptr);
}

TEST_F(HubTest, AReplacedHubSavesAndIsForgotten) {
  openHub();
  // The file is removed after the first hub has opened, so finding it again proves that the hub's
  // destruction wrote it.
  std::filesystem::remove(MyGameData::saveFilePath());
  MyGameData::MyDate_otherData[0] = 777.f;
  SceneLevelId = 1;
  ChooiseScene* next = openHub();  // the first hub is destroyed by the replace
  EXPECT_TRUE(std::filesystem::exists(MyGameData::saveFilePath()));
  // The first hub's destructor must leave the global alone once it points to the new hub, and
  // clear it only while it still points to the hub being destroyed.
  EXPECT_EQ(currentChooiseScene, next);
  // The last hub dies when nothing holds it any more, so the director lets go of its scene and the
  // pool is drained before the pointer is checked.
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::drain();
  EXPECT_EQ(currentChooiseScene, nullptr);
}

TEST_F(HubTest, TheWayBackFromALevelOpensTheRightView) {
  struct Case {
    int chapter;
    int view;
    bool grid;
  };
  // Chapter 3 with view 1 must lead to a grid of 20 icons and set sceneId to 3. Chapter -1 with
  // view 0, the case without a chapter, must lead to the map.
  for (const Case c : {Case{3, 1, true}, Case{-1, 0, false}}) {
    ChooiseScene::setAB(c.chapter);
    ChooiseScene::setBa(c.view);
    ChooiseScene::setADD(1);
    ChooiseScene* hub = openHub();
    EXPECT_EQ(hub->levelItems.size(), c.grid ? 20u : 0u) << c.chapter;
    EXPECT_EQ(addNumber, -1) << "the entry ad rule runs once, on the first frame";
    if (c.grid) {
      EXPECT_EQ(sceneId, 3);
    }
  }
}

TEST_F(HubTest, TheExperienceFillStaysInsideItsTile) {
  // 150 experience at level 1 fills half the tile, 44 of 88. More than the level needs stops at
  // the full 88, and a negative amount gives an empty bar.
  EXPECT_FLOAT_EQ(HubLayout::experienceFillWidth(HubLayout::experienceRatio(150.f, 1.f), 88.f),
                  44.f);
  EXPECT_FLOAT_EQ(HubLayout::experienceFillWidth(HubLayout::experienceRatio(9000.f, 1.f), 88.f),
                  88.f);
  EXPECT_FLOAT_EQ(HubLayout::experienceFillWidth(HubLayout::experienceRatio(-5.f, 1.f), 88.f), 0.f);
  EXPECT_FLOAT_EQ(HubLayout::experienceRatio(10.f, -3.f), 0.f);  // a level with no need
}

TEST_F(HubTest, BalancesShowAsPlainDecimals) {
  MyGameData::MyDate_otherData[0] = 12345.f;
  MyGameData::MyDate_otherData[1] = 7.f;
  ChooiseScene* hub = openHub();
  EXPECT_EQ(hub->coinLabel->getString(), "12345");
  EXPECT_EQ(hub->diamondLabel->getString(), "7");
}

TEST_F(HubTest, AnExperienceBeyondAnyWholeNumberShowsTheLargestPercent) {
  MyGameData::MyDate_otherData[3] = 1e12f;  // a damaged save
  ChooiseScene* hub = openHub();
  std::string percent;
  // The percent label has no member of its own, so it is looked up by type among the icon's
  // children. With several labels the last one would count.
  for (engine::Node* child : hub->titleIcon[1]->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) percent = label->getString();
  }
  // Converting a float outside int's range is undefined in C++, so the value has to be limited to
  // the largest int, 2147483647, before it becomes text.
  EXPECT_EQ(percent, "2147483647%");
}
