// The play field keeps its pieces: the pushes of long chains do not carry a
// candy of the sample pack through a wall or the floor, and a piece that gets
// out anyway is taken off the board, counting for nothing.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "play_setup/PlaySetupFixture.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kFloorLine = 74.f;  // design units

class PlayFieldTest : public PlaySetupTest {
 protected:
  void TearDown() override {
    if (scene_ != nullptr) destroy(scene_);
    PlaySetupTest::TearDown();
  }

  /// A level's play layer with its world; its shapes are the sample pack's.
  PlayScene* newLevel(int level, bool closedFloor) {
    engine::FileUtils::getInstance()->setSearchPaths({std::string(CANDY_BINARY_DIR) + "/assets"});
    sceneNumber = level / 20;
    levelNumber = level % 20;
    scene_ = PlayScene::create();
    scene_->retain();
    scene_->closedBottom = closedFloor;
    scene_->initEngine();
    scene_->lowGravityFlag = world->GetGravity().y > -5.f;
    return scene_;
  }

  MyCandy* addPiece(int type, engine::Vec2 at) {
    MyCandy* piece = MyCandy::create(type, 0, 0, at, -1.f, 0, false, nullptr, nullptr, false);
    scene_->addCandyToBoard(piece, 10);
    return piece;
  }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) scene_->updateEngine(kFrame);
  }

  /// A full board: twelve rows of seven candies (and a rock now and then)
  /// dropped in as the refill does, then left to settle.
  void fillBoard() {
    for (int row = 0; row < 12; ++row) {
      for (int column = 0; column < 7; ++column) {
        addPiece(static_cast<int>(lrand48() % 6), {50.f + 90.f * column, 1000.f});
      }
      step(30);
    }
    step(300);
  }

  /// Releases a chain of n candies around a piece the way the game does: the
  /// push from its end, then the chain's candies go.
  void releaseChainAround(MyCandy* end, int n) {
    std::vector<MyCandy*> near(scene_->boardCandies.begin(), scene_->boardCandies.end());
    const engine::Vec2 at = end->getPosition();
    std::sort(near.begin(), near.end(), [at](const MyCandy* a, const MyCandy* b) {
      return a->getPosition().distance(at) < b->getPosition().distance(at);
    });
    scene_->handleRemoveForce(at, n);
    step(2);
    for (int i = 0; i < n && i < static_cast<int>(near.size()); ++i) {
      scene_->removeCandyFromBoard(near[i]);
    }
  }

  /// The pieces outside the field's walls and floor, as "type@(x,y)".
  std::vector<std::string> piecesOutside() const {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const float floor = kFloorLine * GameInfo::get_yScale();
    std::vector<std::string> out;
    for (const MyCandy* piece : scene_->boardCandies) {
      const engine::Vec2 p = piece->getPosition();
      if (p.x < 0.f || p.x > width || p.y < floor) {
        out.push_back(std::to_string(piece->candyType) + "@(" + std::to_string(p.x) + "," +
                      std::to_string(p.y) + ")");
      }
    }
    return out;
  }

  PlayScene* scene_ = nullptr;
};

TEST_F(PlayFieldTest, LongChainsInARowPushNoCandyOutOfAClosedField) {
  // Full gravity and the low gravity of the late levels, whose pushes carry
  // candies highest.
  for (const int level : {1, 155}) {
    newLevel(level, true);
    srand48(11);  // after the scene's own seed from the clock
    fillBoard();
    for (int chain = 0; chain < 10; ++chain) {
      const std::size_t count = scene_->boardCandies.size();
      MyCandy* end = scene_->boardCandies[static_cast<std::size_t>(lrand48()) % count];
      releaseChainAround(end, 8 + chain % 5);
      for (int i = 0; i < 7; ++i)
        addPiece(static_cast<int>(lrand48() % 6), {50.f + 90.f * i, 1000.f});
      step(90);
      ASSERT_TRUE(piecesOutside().empty()) << "level " << level << " after chain " << chain << ": "
                                           << ::testing::PrintToString(piecesOutside());
    }
    destroy(scene_);
    scene_ = nullptr;
    releasePlayState();
  }
}

TEST_F(PlayFieldTest, ACandyThrownAtAWallStaysInside) {
  struct Case {
    float x;      // design units
    float speed;  // metres a second, towards the wall (negative: left)
  };
  // Up to six metres a step: far more than a candy's own size.
  const Case cases[] = {{60.f, -40.f}, {60.f, -200.f}, {580.f, 40.f}, {580.f, 200.f}};
  for (const int level : {1, 155}) {
    for (const Case& c : cases) {
      newLevel(level, true);
      MyCandy* piece = addPiece(3, {c.x, 400.f});
      piece->body->SetLinearVelocity({c.speed, 0.f});
      step(60);
      EXPECT_TRUE(piecesOutside().empty()) << "level " << level << " speed " << c.speed << ": "
                                           << ::testing::PrintToString(piecesOutside());
      destroy(scene_);
      scene_ = nullptr;
      releasePlayState();
    }
  }
}

TEST_F(PlayFieldTest, APushMovesTheNearestNeighboursAFewCandyWidths) {
  newLevel(1, true);
  srand48(5);
  fillBoard();
  const MyCandy* end = scene_->boardCandies[40];
  const engine::Vec2 centre = end->getPosition();
  std::vector<std::pair<float, MyCandy*>> near;  // the eight nearest neighbours
  for (MyCandy* piece : scene_->boardCandies) {
    if (piece != end) near.emplace_back(piece->getPosition().distance(centre), piece);
  }
  std::sort(near.begin(), near.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  near.resize(8);
  std::vector<engine::Vec2> before;
  for (const auto& [distance, piece] : near) before.push_back(piece->getPosition());
  scene_->handleRemoveForce(centre, 12);
  step(120);
  float moved = 0.f;
  for (std::size_t i = 0; i < near.size(); ++i) {
    moved += near[i].second->getPosition().distance(before[i]) / static_cast<float>(near.size());
  }
  const float candyWidth = 66.f;
  EXPECT_GT(moved, 0.5f * candyWidth);  // the push is felt
  EXPECT_LT(moved, 4.f * candyWidth);   // but it does not throw them across the board
}

TEST_F(PlayFieldTest, EveryCandyOfThePackFloatsInWater) {
  newLevel(1, true);
  for (int type = 0; type <= CandyType::kLastDiamond; ++type) {
    const MyCandy* piece = addPiece(type, {320.f, 300.f});
    EXPECT_LT(piece->body->GetMass(), 15.f) << "type " << type;  // the buoyancy is 15 x |g|
  }
}

TEST_F(PlayFieldTest, WhatCountsAsHavingLeftTheField) {
  struct Case {
    const char* name;
    engine::Vec2 at;
    bool closedFloor;
    bool left;
  };
  // 640 x 960; a candy reaches 31 points from its centre.
  const Case cases[] = {
      {"inside", {320.f, 400.f}, true, false},
      {"half through the left wall", {-20.f, 400.f}, true, false},
      {"past the left wall", {-40.f, 400.f}, true, true},
      {"past the right wall", {680.f, 400.f}, true, true},
      {"past a wall above the screen", {-40.f, 1500.f}, true, true},
      {"under a closed floor", {320.f, 30.f}, true, true},
      {"on a closed floor", {320.f, 60.f}, true, false},
      {"under an open floor", {320.f, -200.f}, false, false},
      {"out through the open floor's side", {680.f, -100.f}, false, false},
      {"past a wall of an open floor", {680.f, 400.f}, false, true},
  };
  for (const Case& c : cases) {
    newLevel(1, c.closedFloor);
    const MyCandy* piece = addPiece(1, c.at);
    EXPECT_EQ(scene_->hasLeftTheField(*piece), c.left) << c.name;
    destroy(scene_);
    scene_ = nullptr;
    releasePlayState();
  }
}

TEST_F(PlayFieldTest, APieceThatLeftIsTakenOffTheBoardAndCountsForNothing) {
  newLevel(1, true);
  MyCandy* inside = addPiece(2, {320.f, 400.f});
  MyCandy* gone = addPiece(2, {-200.f, 400.f});
  MyCandy* barrier = addPiece(12, {-200.f, 600.f});  // static pieces stand where they are put
  gone->retain();
  scene_->removePiecesThatLeftTheField();
  EXPECT_TRUE(scene_->boardCandies.contains(inside));
  EXPECT_TRUE(scene_->boardCandies.contains(barrier));
  EXPECT_FALSE(scene_->boardCandies.contains(gone));
  EXPECT_EQ(gone->body, nullptr);
  EXPECT_EQ(gone->getParent(), nullptr);
  for (const int progress : scene_->taskTitleAt) EXPECT_EQ(progress, 0);
  gone->release();
}

TEST_F(PlayFieldTest, WithoutTheGroundTheBoardFallsAwayUntouched) {
  newLevel(1, true);
  addPiece(2, {320.f, -300.f});
  world->DestroyBody(groudBody);  // as the lose sequence does
  groudBody = nullptr;
  scene_->removePiecesThatLeftTheField();
  EXPECT_EQ(scene_->boardCandies.size(), 1u);
}

}  // namespace
