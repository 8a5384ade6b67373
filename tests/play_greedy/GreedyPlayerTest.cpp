// The greedy player: its chain finder on a small fixed board, and the first
// level of every chapter played through to a win.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "play/PlayCodes.h"
#include "play_greedy/GreedyPlayer.h"
#include "play_setup/PlaySetupFixture.h"

namespace {

std::string samplePack() { return std::string(CANDY_BINARY_DIR) + "/assets"; }

class GreedyChainTest : public PlaySetupTest {
 protected:
  void TearDown() override {
    if (scene_ != nullptr) destroy(scene_);
    PlaySetupTest::TearDown();
  }

  MyCandy* add(int type, float x, float y, int kind = 0) {
    MyCandy* candy =
        MyCandy::create(type, kind, 0, {x, y}, -1.f, 0, false, nullptr, nullptr, false);
    scene_->addCandyToBoard(candy, 10);
    return candy;
  }

  PlayScene* scene_ = nullptr;
};

TEST_F(GreedyChainTest, FindsTheLongestChainTheLinkRuleAccepts) {
  scene_ = newSceneWithWorld(0);
  // Colour 1: a row of four and, apart from it, a pair; colour 2 a row of
  // three; a rock and a candy already linked break what would be longer rows.
  const MyCandy* row[4] = {add(1, 100, 300), add(1, 160, 300), add(1, 220, 300), add(1, 280, 300)};
  add(1, 500, 300);
  add(1, 560, 300);
  add(2, 100, 500);
  add(2, 160, 500);
  add(2, 220, 500);
  add(5, 280, 500);
  add(5, 340, 500);
  add(5, 400, 500);
  MyCandy* linked = add(2, 280, 560);
  linked->state = PieceState::kSelected;
  const std::vector<MyCandy*> chain = greedy::longestChain(*scene_, 8);
  ASSERT_EQ(chain.size(), 4u);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    EXPECT_TRUE(scene_->isSameColor_isNear(chain[i - 1], chain[i])) << i;
  }
  // The four of the row, from one end or the other.
  for (const MyCandy* candy : row) {
    EXPECT_NE(std::find(chain.begin(), chain.end(), candy), chain.end());
  }
  EXPECT_EQ(greedy::longestChain(*scene_, 3).size(), 3u);  // never longer than asked
}

TEST_F(GreedyChainTest, NoChainOfThreeMeansNone) {
  scene_ = newSceneWithWorld(0);
  add(1, 100, 300);
  add(1, 160, 300);
  add(2, 220, 300);
  add(3, 280, 300);
  EXPECT_TRUE(greedy::longestChain(*scene_, 8).empty());
}

TEST_F(GreedyChainTest, DrawsAChainThroughAStarItRemovesBeforeALongerOne) {
  // A row of five of colour 1; beside it three candies round a pinned star.
  // A star of colour 2 is removed by the chain, so its chain of three comes
  // first; a diamond-coloured star only changes colour and wins nothing.
  struct Case {
    int starType;
    std::size_t expectedLength;
    bool throughTheStar;
  };
  const Case cases[] = {{2, 3u, true}, {8, 5u, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.starType);
    scene_ = newSceneWithWorld(0);
    for (int i = 0; i < 5; ++i) add(1, 100.f + 60.f * static_cast<float>(i), 300.f);
    const MyCandy* star = add(c.starType, 100, 600, CandyKind::kStar);
    const int partner = c.starType > CandyType::kLastColour ? c.starType : 2;
    add(partner, 160, 600);
    add(partner, 220, 600);
    const std::vector<MyCandy*> chain = greedy::bestChain(*scene_, 8);
    EXPECT_EQ(chain.size(), c.expectedLength);
    EXPECT_EQ(std::find(chain.begin(), chain.end(), star) != chain.end(), c.throughTheStar);
    destroy(scene_);
    scene_ = nullptr;
    releasePlayState();
  }
}

TEST_F(GreedyChainTest, OfTwoChainsAsLongTakesTheOneThroughMoreBombs) {
  scene_ = newSceneWithWorld(0);
  for (int i = 0; i < 4; ++i) add(1, 100.f + 60.f * static_cast<float>(i), 300.f);
  MyCandy* bombed[4];
  for (int i = 0; i < 4; ++i) bombed[i] = add(2, 100.f + 60.f * static_cast<float>(i), 600.f);
  bombed[2]->addBom(0);
  const std::vector<MyCandy*> chain = greedy::bestChain(*scene_, 8);
  ASSERT_EQ(chain.size(), 4u);
  EXPECT_NE(std::find(chain.begin(), chain.end(), bombed[2]), chain.end());
}

class GreedySweep : public PlaySetupTest {
 protected:
  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::Clock::useSystem();
    PlaySetupTest::TearDown();
  }
};

TEST_F(GreedySweep, TheFirstLevelOfEveryChapterIsWon) {
  for (int chapter = 0; chapter < 8; ++chapter) {
    const greedy::LevelResult r = greedy::play(chapter * 20, samplePack(), 400.f, 1);
    std::printf("%s\n", r.line().c_str());
    EXPECT_TRUE(r.won) << r.line();
    releasePlayState();
  }
}

// The whole pack; run by tools/levelgen/sweep.sh, which prints the table.
TEST_F(GreedySweep, DISABLED_EveryLevel) {
  const char* from = std::getenv("SWEEP_FROM");
  const char* to = std::getenv("SWEEP_TO");
  const int first = from != nullptr ? std::atoi(from) : -2;
  const int last = to != nullptr ? std::atoi(to) : 159;
  const char* seedText = std::getenv("SWEEP_SEED");
  const long seed = seedText != nullptr ? std::atol(seedText) : 1;
  for (int level = first; level <= last; ++level) {
    const greedy::LevelResult r = greedy::play(level, samplePack(), 600.f, seed);
    std::printf("%s\n", r.line().c_str());
    std::fflush(stdout);
    releasePlayState();
  }
}

}  // namespace
