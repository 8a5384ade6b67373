// A closed floor holds every piece: rows of candies dropped from the top of
// the board land and stay above the floor line at every frame size, however
// fast they arrive, in the physics alone and in whole headless runs.

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/RunCandy.h"
#include "play_setup/PlaySetupFixture.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kFloorLine = 74.f;  // design units
constexpr float kDropRow = 1000.f;  // where the refill puts a new row
constexpr float kColumns[5] = {320.f, 200.f, 440.f, 80.f, 560.f};
constexpr int kPieceTypes = 6;  // the five colours and the rock

struct FrameSize {
  float width;
  float height;
};

class ClosedFloorTest : public PlaySetupTest, public ::testing::WithParamInterface<FrameSize> {
 protected:
  // The pieces' shapes as the game draws them: the triangle reaches less far
  // below its centre than it travels in one step when it lands at full speed.
  void SetUp() override {
    useFrame(GetParam().width, GetParam().height);
    engine::FileUtils::getInstance()->setSearchPaths(
        {std::string(CANDY_SOURCE_DIR) + "/tests/play_floor/fixtures"});
  }

  void TearDown() override {
    if (scene_ != nullptr) destroy(scene_);
    PlaySetupTest::TearDown();
  }

  /// A chapter level with a flat floor and full gravity; its world exists.
  void newClosedFloorLevel() {
    sceneNumber = 0;
    levelNumber = 1;
    scene_ = PlayScene::create();
    scene_->retain();
    scene_->closedBottom = true;
    scene_->initEngine();
  }

  void closeLevel() {
    destroy(scene_);
    scene_ = nullptr;
    delete world;
    world = nullptr;
    groudBody = nullptr;
  }

  /// A row of pieces across the board's columns, `lift` design units above the refill row.
  void dropRow(const std::vector<int>& types, const std::vector<float>& lift = {}) {
    for (std::size_t i = 0; i < types.size(); ++i) {
      const float y = kDropRow + (i < lift.size() ? lift[i] : 0.f);
      const engine::Vec2 at{kColumns[i % 5] * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
      MyCandy* piece = MyCandy::create(types[i], 0, 0, at, -1.f, 0, false, nullptr, nullptr, false);
      ASSERT_NE(piece, nullptr);
      scene_->addCandyToBoard(piece, 10);
    }
  }

  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) scene_->updateEngine(kFrame);
  }

  /// The pieces whose centre lies under the floor line, as "type@y".
  std::vector<std::string> piecesUnderFloor() const {
    const float floor = kFloorLine * GameInfo::get_yScale();
    std::vector<std::string> under;
    for (const MyCandy* piece : scene_->boardCandies) {
      if (piece->getPositionY() < floor) {
        under.push_back(std::to_string(piece->candyType) + "@" +
                        std::to_string(piece->getPositionY()));
      }
    }
    return under;
  }

  PlayScene* scene_ = nullptr;
};

TEST_P(ClosedFloorTest, EveryPieceTypeDroppedFromTheTopStaysOnTheFloor) {
  // Each piece falls alone and meets the floor at full speed; the heights
  // spread over more than one step's travel, so some step ends just above
  // the floor and the next one would carry the piece far into it.
  for (int type = 0; type < kPieceTypes; ++type) {
    for (int round = 0; round < 3; ++round) {
      newClosedFloorLevel();
      std::vector<float> lift;
      for (int i = 0; i < 5; ++i) lift.push_back(6.5f * static_cast<float>(5 * round + i));
      dropRow(std::vector<int>(5, type), lift);
      runFrames(150);
      EXPECT_TRUE(piecesUnderFloor().empty())
          << "type " << type << ": " << ::testing::PrintToString(piecesUnderFloor());
      closeLevel();
    }
  }
}

TEST_P(ClosedFloorTest, SeededRefillRowsSettleAboveTheFloor) {
  for (const long seed : {1L, 7L, 2026L}) {
    newClosedFloorLevel();
    srand48(seed);
    for (int row = 0; row < 12; ++row) {
      std::vector<int> types;
      for (int i = 0; i < 5; ++i) types.push_back(static_cast<int>(lrand48() % kPieceTypes));
      dropRow(types);
      runFrames(45);
    }
    runFrames(300);
    EXPECT_EQ(scene_->boardCandies.size(), 60u);
    EXPECT_TRUE(piecesUnderFloor().empty())
        << "seed " << seed << ": " << ::testing::PrintToString(piecesUnderFloor());
    closeLevel();
  }
}

TEST_P(ClosedFloorTest, OpenFloorStillLetsPiecesOut) {
  scene_ = PlayScene::create();
  scene_->retain();
  scene_->closedBottom = false;
  scene_->initEngine();
  dropRow({0, 1, 2, 3, 4});
  runFrames(600);
  for (const MyCandy* piece : scene_->boardCandies) {
    EXPECT_LT(piece->getPositionY(), -400.f * GameInfo::get_yScale());  // gone past the exit line
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ClosedFloorTest,
                         ::testing::Values(FrameSize{640.f, 960.f}, FrameSize{320.f, 480.f}),
                         [](const ::testing::TestParamInfo<FrameSize>& info) {
                           return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

// ---- Whole runs ---------------------------------------------------------------

struct RunCase {
  const char* name;
  const char* size;
  float height;
  const char* start;
  bool tapCardsAway;
};

class ClosedFloorRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ClosedFloorRunTest, NoPieceOfTheBoardIsUnderTheFloorAfterARun) {
  const RunCase c = GetParam();
  const std::string dir = e2e::freshFolder(std::string("floor-") + c.name);
  std::string args = "--headless --frames 900 --size " + std::string(c.size) + " --start " +
                     c.start + " --clock '2026-05-01 10:00:00' --writable " + e2e::quote(dir) +
                     " --dump " + e2e::quote(dir + "dump.json");
  if (c.tapCardsAway) {
    // A tap in the middle of the frame sends the cards away.
    const std::string tap = c.height < 960.f ? "160 240" : "320 480";
    e2e::writeFile(dir + "input.txt", "200 down " + tap + "\n202 up " + tap + "\n");
    args += " --input " + e2e::quote(dir + "input.txt");
  }
  const e2e::RunResult r = e2e::runCandy(args);
  ASSERT_EQ(r.status, 0) << r.output;
  const Json::Value pieces = e2e::readJson(dir + "dump.json")["play"]["boardCandies"];
  ASSERT_TRUE(pieces.isArray());
  ASSERT_FALSE(pieces.empty());
  const float floor = kFloorLine * c.height / 960.f;
  for (const Json::Value& piece : pieces) {
    EXPECT_GE(piece["y"].asFloat(), floor)
        << "type " << piece["candyType"].asInt() << " at x " << piece["x"].asFloat();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ClosedFloorRunTest,
    ::testing::Values(RunCase{"tactics", "640x960", 960.f, "tactics", false},
                      RunCase{"level0_small", "320x480", 480.f, "play:0", true}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
