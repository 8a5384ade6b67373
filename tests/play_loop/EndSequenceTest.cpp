// The end of a level: the win's timed sequence up to the win menu, and the
// loss through the continue offer and the fail sequence to the lose menu.

#include <algorithm>
#include <vector>

#include "PlayLoopFixture.h"
#include "engine/core/ActionManager.h"
#include "engine/render/Sprite.h"
#include "overlays/ToolTable.h"

class EndSequenceTest : public PlayLoopTest {
 protected:
  void SetUp() override {
    PlayLoopTest::SetUp();
    selectLevel(0);
    scene_ = keptScene();
    scene_->update(kFrame);  // builds the level (closed floor, ordinary gravity)
    daibiyige = false;
    plain_ = addCandy(scene_, 0, {320.f, 200.f});
    star_ = addCandy(scene_, 1, {200.f, 200.f}, CandyKind::kStar);
    bomb_ = addCandy(scene_, 2, {560.f, 200.f});
    for (int i = 0; i < 4; ++i) addCandy(scene_, 3, {80.f + 70.f * i, 400.f});
    bomb_->addBom(0);
    for (MyCandy* piece : {plain_, star_, bomb_}) piece->retain();  // outlive the candy run
  }

  void TearDown() override {
    for (MyCandy* piece : {plain_, star_, bomb_}) piece->release();
    destroy(scene_);
    PlayLoopTest::TearDown();
  }

  /// Frames until the clock has passed `seconds`.
  void runUntil(const float& clock, float seconds) {
    for (int guard = 0; clock <= seconds && guard < 2000; ++guard) scene_->update(kFrame);
  }

  static int effectsPlayed(const std::string& name) {
    const auto calls = engine::SimpleAudioEngine::recordedCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
      return call.op == "playEffect" && call.path == name;
    }));
  }

  PlayScene* scene_ = nullptr;
  MyCandy* plain_ = nullptr;
  MyCandy* star_ = nullptr;
  MyCandy* bomb_ = nullptr;
};

TEST_F(EndSequenceTest, WinSequenceRunsItsStepsAtTheirTimes) {
  scene_->levelWon = true;
  scene_->update(kFrame);
  EXPECT_EQ(star_->state, 12);  // no plain candy: fades out at once
  EXPECT_FLOAT_EQ(star_->stateTimer, 0.f);
  EXPECT_EQ(plain_->state, 0);
  EXPECT_FALSE(bomb_->highlightHeld);
  EXPECT_FLOAT_EQ(scene_->tenComboTimer, scene_->tenComboDuration);

  engine::SimpleAudioEngine::clearRecordedCalls();
  runUntil(scene_->endSequenceTime, 1.f);
  EXPECT_FALSE(bomb_->highlightHeld);
  scene_->update(kFrame);
  EXPECT_TRUE(bomb_->highlightHeld);  // the bombs glow once, at 1 s
  EXPECT_TRUE(bomb_->lightSprite->isVisible());
  EXPECT_EQ(effectsPlayed("sound/bomb.mp3"), 1);
  EXPECT_GT(scene_->endSequenceTime, 1.5f);

  runUntil(scene_->endSequenceTime, 3.5f);
  EXPECT_NE(bomb_->state, 2);
  scene_->update(kFrame);
  EXPECT_EQ(bomb_->state, 2);  // and burst at 3.5 s
  EXPECT_EQ(effectsPlayed("sound/bomb.mp3"), 2);
  EXPECT_GT(scene_->endSequenceTime, 4.f);

  runUntil(scene_->endSequenceTime, 5.5f);
  int floating = 0;  // from 5 s the candies left float up
  for (const MyCandy* piece : scene_->boardCandies) {
    if (piece->body == nullptr || piece->candyType > 10) continue;
    EXPECT_GT(piece->body->GetLinearVelocity().y, 0.f);
    ++floating;
  }
  EXPECT_GT(floating, 0);

  runUntil(scene_->endSequenceTime, 7.4f);
  EXPECT_EQ(scene_->secMenuKind, -1);
  runUntil(scene_->endSequenceTime, 7.5f);
  EXPECT_EQ(scene_->secMenuKind, 1);  // the win menu at 7.5 s
  EXPECT_EQ(scene_->gamekey[1], -1);  // the menu's start frees input
  EXPECT_TRUE(scene_->secSlideIn);
  EXPECT_GT(scene_->pauseOpenTime, 0.f);
}

TEST_F(EndSequenceTest, LossOffersAContinueAtOnce) {
  plain_->state = 1;  // selected when the level was lost
  scene_->isDynamiteHeld = true;
  islingshi = false;
  MyGameData::MyDate_poolNumber[3] = 2;
  scene_->toolDragPoint = {300.f, 300.f};
  scene_->levelLost = true;
  scene_->failReason = 0;
  engine::SimpleAudioEngine::clearRecordedCalls();
  scene_->update(kFrame);

  EXPECT_EQ(scene_->secMenuKind, 3);
  EXPECT_EQ(scene_->gamekey[1], -1);  // the menu's start frees input
  EXPECT_EQ(plain_->state, 0);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[3], 3);  // the held dynamite went back
  EXPECT_FALSE(scene_->isDynamiteHeld);
  EXPECT_EQ(scene_->dynamiteCursor->getPosition(), engine::Vec2(-1000.f, -1000.f));
  const auto calls = engine::SimpleAudioEngine::recordedCalls();
  const auto stop = std::find_if(calls.begin(), calls.end(),
                                 [](const auto& call) { return call.op == "stopAllEffects"; });
  ASSERT_NE(stop, calls.end());
  EXPECT_TRUE(std::any_of(stop, calls.end(), [](const auto& call) {
    return call.op == "playEffect" && call.path == "sound/help.mp3";
  }));
}

// The finger was drawing a chain when the level was lost: the offer puts the
// candies down, and the chain goes with them, so after a bought continue a tap
// neither releases the unseen old chain nor links its end to itself.
TEST_F(EndSequenceTest, AChainDrawnWhenTheLevelIsLostIsDroppedWithTheOffer) {
  std::vector<MyCandy*> drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(addCandy(scene_, 4, {100.f + 70.f * i, 600.f}));
  for (MyCandy* candy : drawn) {
    scene_->touchPoint = candy->getPosition();
    scene_->TouchBody();
  }
  ASSERT_EQ(scene_->linkChain.size(), 3u);
  scene_->gamekey[0] = 100;
  scene_->levelLost = true;
  scene_->failReason = 1;
  scene_->update(kFrame);
  ASSERT_EQ(scene_->secMenuKind, 3);

  EXPECT_TRUE(scene_->linkChain.empty());
  EXPECT_EQ(scene_->chainEndCandy, nullptr);
  EXPECT_EQ(scene_->chainLengthShown, -1);
  for (MyCandy* candy : drawn) {
    EXPECT_EQ(candy->state, 0);
    EXPECT_FALSE(candy->isLinked);
    EXPECT_EQ(candy->nextCandy, nullptr);
  }

  // The continue was bought: a tap on the old chain's end starts a new chain there.
  scene_->secMenuKind = -1;
  scene_->levelLost = false;
  scene_->failReason = -1;
  const int moves = scene_->taskStepNumber;
  scene_->touchPoint = drawn.back()->getPosition();
  scene_->TouchBody();
  ASSERT_EQ(scene_->linkChain.size(), 1u);
  EXPECT_EQ(drawn.back()->nextCandy, nullptr);
  scene_->gamekey[1] = 100;
  scene_->touchHandler(kFrame);
  EXPECT_EQ(scene_->taskStepNumber, moves);  // one candy is no chain
}

TEST_F(EndSequenceTest, ADynamiteLitBeforeTheLossIsSpentNotHandedBack) {
  MyGameData::MyDate_poolNumber[3] = 1;
  scene_->temporaryPoolNumber[3] = 0;
  scene_->gamekey[0] = tools::codeOf(Tool::kDynamite);  // finger down on it
  scene_->poolTouchHandle(kFrame);
  ASSERT_TRUE(scene_->isDynamiteHeld);
  scene_->toolDragPoint = {300.f, 500.f};
  scene_->gamekey[0] = -1;
  scene_->gamekey[1] =
      tools::codeOf(Tool::kDynamite);  // released over the field: lit, blast half a second later
  scene_->poolTouchHandle(kFrame);
  ASSERT_EQ(MyGameData::MyDate_poolNumber[3], 0);

  scene_->levelLost = true;
  scene_->failReason = 0;
  scene_->update(kFrame);
  EXPECT_EQ(scene_->secMenuKind, 3);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[3], 0);
  for (int i = 0; i < 40; ++i) scene_->update(kFrame);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[3] + scene_->temporaryPoolNumber[3], 0);
}

TEST_F(EndSequenceTest, DeclinedContinueDropsTheBoardAndOpensTheLoseMenu) {
  scene_->levelLost = true;
  scene_->failReason = 1;
  scene_->update(kFrame);
  // What the declined continue offer leaves behind.
  scene_->secMenuKind = -1;
  scene_->gamekey[1] = -1;
  scene_->failReason = -1;

  scene_->update(kFrame);
  EXPECT_EQ(groudBody, nullptr);  // floor and walls are gone
  EXPECT_EQ(star_->state, 12);
  EXPECT_EQ(plain_->state, 0);
  int frames = 1;
  for (; scene_->secMenuKind == -1 && frames < 400; ++frames) scene_->update(kFrame);
  EXPECT_NEAR(frames * kFrame, 3.f, 2.5f * kFrame);  // the lose menu 3 s after the decline
  EXPECT_EQ(scene_->secMenuKind, 2);
  EXPECT_EQ(scene_->gamekey[1], -1);         // the menu's start frees input
  EXPECT_LT(plain_->getPositionY(), 150.f);  // the board fell out of the screen
}

// A continue bought when the elevator reached the top brings it down and lets
// it rise again at the pace of its level file, as the layout first set it off:
// a slow rise must not turn into a jump because the product of the file's pace
// and the rise wrapped round.
TEST_F(EndSequenceTest, ElevatorAfterABoughtContinueRisesAtTheFilesPace) {
  const std::vector<std::string> savedStar = data_candystar;
  data_candystar = {"0", "0", "0", "4000000", "10"};  // 2,760,000 s to the top
  const engine::Vec2 bottom{320.f, 150.f};
  MyCandy* platform = addCandy(scene_, CandyType::kElevator, bottom, CandyKind::kMummyStar);
  scene_->elevatorCandy = platform;
  scene_->elevatorRider = addCandy(scene_, 0, bottom, CandyKind::kLife);
  scene_->failReason = FailReason::kOverflow;
  scene_->secItemAction = 5;  // the continue was bought
  scene_->continueRecoverTime = 2.f;
  engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
  for (int i = 0; i < 120 && scene_->secItemAction != -1; ++i) {
    scene_->update(kFrame);
    actions->update(kFrame);
  }
  ASSERT_EQ(scene_->secItemAction, -1);
  for (int i = 0; i < 120; ++i) {
    scene_->update(kFrame);
    actions->update(kFrame);
  }
  EXPECT_NEAR(platform->getPositionY(), 150.f, 1.f);
  EXPECT_FALSE(scene_->levelLost);
  data_candystar = savedStar;
}
