// A whole won level with the asset pack: level 0 is won by drawing chains,
// the result screen counts up, "next" is tapped by its row of the dump's
// hitAreas, the hub takes over and the save has level 1 open.

#include <json/json.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "overlays/PlaySceneOverlaysDump.h"
#include "play/PlaySceneRunner.h"
#include "play_loop/PlayLoopFixture.h"

namespace {

class WinToHubRunTest : public PlayLoopTest {
 protected:
  void SetUp() override {
    PlayLoopTest::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {samplePackFolder() + "/img/", samplePackFolder() + "/"});
    // The play scene seeds its draws from the clock: a fixed clock makes the
    // level, and so the chains found on it, the same in every run.
    engine::Clock::setFixed("2026-01-01 10:00:00");
    srand48(7);
    missingBefore_ = engine::FileUtils::getInstance()->missingFiles();
  }

  void TearDown() override {
    PlayLoopTest::TearDown();
    engine::Clock::useSystem();
  }

  static void touch(engine::TouchPhase phase, engine::Vec2 at) {
    engine::Director::getInstance()->queueTouch(phase, at);
    runFrames(1);
  }

  static void tap(engine::Vec2 at) {
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
  }

  /// A chain of three to six idle candies of one colour, each within reach of the last.
  static std::vector<MyCandy*> findChain(PlayScene* scene) {
    std::vector<MyCandy*> idle;
    for (MyCandy* piece : scene->boardCandies) {
      const float y = piece->getPositionY();
      if (piece->getState() == 0 && piece->candyType <= CandyType::kLastColour && y > 60.f &&
          y < 860.f) {
        idle.push_back(piece);
      }
    }
    for (MyCandy* first : idle) {
      std::vector<MyCandy*> chain = {first};
      for (MyCandy* next : idle) {
        if (chain.size() == 6) break;
        const bool used = std::find(chain.begin(), chain.end(), next) != chain.end();
        if (!used && scene->isSameColor_isNear(chain.back(), next) &&
            next->getPosition().distance(chain.back()->getPosition()) < 100.f) {
          chain.push_back(next);
        }
      }
      if (chain.size() >= 3) return chain;
    }
    return {};
  }

  std::vector<std::string> missingBefore_;  // asked for by earlier tests of this process

  static Json::Value rowOf(const PlayScene& scene, const char* view, int code) {
    Json::Value play;
    AddOverlaysDump(scene, play);
    for (const Json::Value& row : play["hitAreas"]) {
      if (row["view"].asString() == view && row["code"].asInt() == code) return row;
    }
    return {};
  }
};

}  // namespace

TEST_F(WinToHubRunTest, AWonLevelLeadsThroughTheResultScreenToTheHubWithTheNextLevelOpen) {
  if (!engine::FileUtils::getInstance()->isFileExist("candydata/candydata0.dat")) {
    GTEST_SKIP() << "the asset pack is not built";
  }
  MyGameData::MyDate_levelLock[1] = -1;
  EnterPlaySceneForRunner(0);
  runFrames(90);
  PlayScene* scene = RunningPlayScene();
  ASSERT_NE(scene, nullptr);
  scene->retain();
  const Json::Value cards = rowOf(*scene, "cards", 0);
  ASSERT_FALSE(cards.isNull());
  tap({cards["x"].asFloat() + cards["w"].asFloat() / 2, cards["y"].asFloat() + 10.f});

  for (int second = 0; second < 240 && !scene->levelWon; ++second) {
    runFrames(60);
    if (scene->gamekey[0] != -1 || scene->gamekey[1] != -1) continue;
    const std::vector<MyCandy*> chain = findChain(scene);
    if (chain.empty()) continue;
    touch(engine::TouchPhase::Began, chain.front()->getPosition());
    for (std::size_t i = 1; i < chain.size(); ++i) {
      touch(engine::TouchPhase::Moved, chain[i]->getPosition());
    }
    touch(engine::TouchPhase::Ended, chain.back()->getPosition());
  }
  ASSERT_TRUE(scene->levelWon);
  runSeconds(8.f);  // the end sequence, then the result screen
  ASSERT_EQ(scene->secMenuKind, 1);
  EXPECT_EQ(MyGameData::MyDate_levelLock[1], 0);

  // While counting, any tap finishes the count; then "next" is live.
  const Json::Value countUp = rowOf(*scene, "result", 20000);
  if (!countUp.isNull()) tap({320.f, 480.f});
  runSeconds(1.5f);
  while (scene->levelUpRewardId != -1) {  // a level-up view pages away first
    tap({320.f, 480.f});
    runSeconds(0.3f);
  }
  const Json::Value next = rowOf(*scene, "result", 0);
  ASSERT_FALSE(next.isNull());
  EXPECT_EQ(next["button"].asString(), "winNextButton");
  tap({next["x"].asFloat() + next["w"].asFloat() / 2,
       next["y"].asFloat() + next["h"].asFloat() / 2});
  EXPECT_EQ(scene->gamekey[0], -100);  // input locked until the scene is left
  runSeconds(1.5f);

  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  ASSERT_NE(running, nullptr);
  ASSERT_FALSE(running->getChildren().empty());
  EXPECT_NE(dynamic_cast<ChooiseScene*>(running->getChildren().front()), nullptr);
  EXPECT_EQ(world, nullptr);
  scene->release();

  for (const std::string& file : engine::FileUtils::getInstance()->missingFiles()) {
    const bool earlier =
        std::find(missingBefore_.begin(), missingBefore_.end(), file) != missingBefore_.end();
    if (!earlier) ADD_FAILURE() << "missing from the asset pack: " << file;
  }

  MyGameData::reSetData();
  MyGameData::readMyGameDataFile();
  EXPECT_EQ(MyGameData::MyDate_levelLock[1], 0);
  EXPECT_GE(MyGameData::MyDate_levelLock[0], 0);
}
