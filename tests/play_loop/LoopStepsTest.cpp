// The game loop's steps in their order within one frame, the time limit that
// waits for the intro, the refill that waits for the hints that need a still
// board, and the stuck check's three-chain test.

#include <cmath>
#include <string>
#include <vector>

#include "PlayLoopFixture.h"

class LoopStepsTest : public PlayLoopTest {
 protected:
  void TearDown() override {
    for (PlayScene* scene : kept_) destroy(scene);
    PlayLoopTest::TearDown();
  }

  /// A chapter level of the sample pack built by its first frame, its cards tapped away; the
  /// intro still runs when `introOver` is false.
  PlayScene* builtLevel(int level, bool introOver = true) {
    useLevelFolder(samplePackFolder());
    selectLevel(level);
    PlayScene* scene = keptScene();
    kept_.push_back(scene);
    scene->update(kFrame);
    for (engine::Node* card : scene->taskViews) card->removeFromParent();
    scene->taskViews.clear();
    if (introOver) daibiyige = false;
    return scene;
  }

  static std::vector<MyCandy*> linkRow(PlayScene* scene, int n, engine::Vec2 from) {
    std::vector<MyCandy*> chain;
    for (int i = 0; i < n; ++i) chain.push_back(addCandy(scene, 1, {from.x + 60.f * i, from.y}));
    for (MyCandy* candy : chain) {
      scene->touchPoint = candy->getPosition();
      scene->TouchBody();
    }
    return chain;
  }

  std::vector<PlayScene*> kept_;
};

TEST_F(LoopStepsTest, OneFrameRunsTheCandyRunThenPhysicsThenTheRelease) {
  PlayScene* scene = builtLevel(0);
  scene->physicsWarmup = 1.f;  // the world steps from this frame on
  const std::vector<MyCandy*> chain = linkRow(scene, 3, {200.f, 500.f});
  ASSERT_EQ(scene->linkChain.size(), 3u);
  MyCandy* neighbour = addCandy(scene, 3, {200.f + 120.f, 580.f});
  MyCandy* outside = addCandy(scene, 2, {-300.f, 500.f});
  outside->retain();
  for (int i = 0; i < 40; ++i) scene->updateCandyRun(kFrame);  // the selection pulses settle
  scene->gamekey[1] = 100;                                     // the finger lifted
  const b2Vec2 fallBefore = neighbour->body->GetLinearVelocity();

  scene->update(kFrame);

  // What each step found shows the order they ran in.
  std::vector<std::string> seen;
  // The release ran: the chain is marked.
  if (scene->linkChain.empty() && chain[0]->hitPending) seen.emplace_back("release");
  // The candy run came before it: no chain candy has taken its own step since.
  if (chain[0]->state == 1 && chain[2]->state == 1) seen.emplace_back("candy run before release");
  // The physics step came before it too: the push has not moved the neighbour yet.
  const b2Vec2 fall = neighbour->body->GetLinearVelocity();
  if ((fall - fallBefore).Length() < 1.f) seen.emplace_back("physics before release");
  // Right after the step, a piece outside the field is gone.
  if (!scene->boardCandies.contains(outside)) seen.emplace_back("left the field removed");
  EXPECT_EQ(seen, (std::vector<std::string>{"release", "candy run before release",
                                            "physics before release", "left the field removed"}));

  scene->update(kFrame);  // the next frame's step carries the push, the candy run the hits
  EXPECT_GT((neighbour->body->GetLinearVelocity() - fall).Length(), 5.f);
  EXPECT_NE(chain[0]->state, 1);
  outside->release();
}

TEST_F(LoopStepsTest, TheTimeLimitWaitsForTheIntro) {
  PlayScene* scene = builtLevel(0, false);
  ASSERT_TRUE(daibiyige);
  int introFrames = 0;
  while (daibiyige && introFrames < 1000) {
    scene->update(kFrame);
    ++introFrames;
    if (daibiyige) {
      ASSERT_FLOAT_EQ(scene->taskTime, 0.f) << "frame " << introFrames;
    }
  }
  ASSERT_FALSE(daibiyige) << "the intro fade never ended";
  EXPECT_GT(introFrames, 10);  // the fade takes a while
  EXPECT_GT(scene->playTime, scene->taskTime + 10.f * kFrame);
  const float atIntroEnd = scene->taskTime;
  for (int i = 0; i < 30; ++i) scene->update(kFrame);
  EXPECT_NEAR(scene->taskTime - atIntroEnd, 30.f * kFrame, 1e-4f);
}

TEST_F(LoopStepsTest, TheRefillWaitsWhileAHintIsUp) {
  struct Case {
    int level;
    int hint;
    bool refills;
  };
  const Case cases[] = {
      {0, -1, true}, {0, 0, false},    {0, 1, false},   {0, 16, false},
      {0, 2, false}, {0, 1001, false}, {149, 0, false}, {149, -1, true},
  };
  for (const Case& c : cases) {
    PlayScene* scene = builtLevel(c.level);
    for (MyCandy* piece :
         std::vector<MyCandy*>(scene->boardCandies.begin(), scene->boardCandies.end())) {
      scene->removeCandyFromBoard(piece);  // a low board refills at once
    }
    scene->gameGuideId = c.hint;
    scene->update(kFrame);
    EXPECT_EQ(!scene->boardCandies.empty(), c.refills) << "level " << c.level << " hint " << c.hint;
    scene->gameGuideId = -1;
    delete world;
    world = nullptr;
  }
}

TEST_F(LoopStepsTest, TheStuckCheckWantsThreeDifferentTouchingCandies) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, engine::Vec2>> pieces;  // type at
    bool chainExists;
  };
  const Case cases[] = {
      {"two touching", {{1, {100.f, 300.f}}, {1, {160.f, 300.f}}}, false},
      {"three in a row", {{1, {100.f, 300.f}}, {1, {160.f, 300.f}}, {1, {220.f, 300.f}}}, true},
      {"three round a corner",
       {{1, {100.f, 300.f}}, {1, {160.f, 300.f}}, {1, {160.f, 360.f}}},
       true},
      {"the middle one another colour",
       {{1, {100.f, 300.f}}, {2, {160.f, 300.f}}, {1, {220.f, 300.f}}},
       false},
      {"the third apart", {{1, {100.f, 300.f}}, {1, {160.f, 300.f}}, {1, {400.f, 300.f}}}, false},
      {"rocks do not link", {{5, {100.f, 300.f}}, {5, {160.f, 300.f}}, {5, {220.f, 300.f}}}, false},
  };
  for (const Case& c : cases) {
    selectLevel(0);
    PlayScene* scene = keptScene();
    kept_.push_back(scene);
    scene->initEngine();
    for (const auto& [type, at] : c.pieces) addCandy(scene, type, at);
    EXPECT_EQ(scene->cherk_isCandy_line(), c.chainExists) << c.name;
    delete world;
    world = nullptr;
  }
}
