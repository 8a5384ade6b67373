// The meters of the play screen: limit bar, endless counter, star meter,
// danger warning; the start banner and the screen shake.

#include <cmath>

#include "ObjectivesFixture.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace {

// The three thresholds sit in consecutive slots of levelSettings, lowest star first. They are
// written after the scene has been made, so these tests rely on runThreeStar reading the settings
// on the call and not keeping an earlier copy.
void setStars(PlayScene* scene, int t1, int t2, int t3) {
  scene->levelSettings[LevelSlot::starScore] = t1;
  scene->levelSettings[LevelSlot::starScore + 1] = t2;
  scene->levelSettings[LevelSlot::starScore + 2] = t3;
}

// The fill of a star is the height of its clipping region: 0 is empty and 59 is full.
float starHeight(const PlayScene* scene, int star) {
  return scene->starClips[star]->getClippingRegion().size.height;
}

// Bursts are recognised by their z-order of 200 alone, so another child at that order would be
// counted too. Compare a count from before with one from after instead of relying on the total.
int particleChildren(const PlayScene* scene) {
  int n = 0;
  for (const engine::Node* child : scene->getChildren()) {
    if (child->getLocalZOrder() == 200) ++n;
  }
  return n;
}

}  // namespace

// The full bar is 132 wide. With 15 of 60 s used, 45/60 remain, so the width is 132 * 0.75 = 99.
// The left edge stays at -66, half the full width, and the right edge moves in from 66 to 33.
TEST_F(ObjectivesTest, TimeBarEmptiesFromTheRightAndCountsDown) {
  PlayScene* scene = newScene();
  scene->taskTitle[0] = 60;
  scene->createProgress();
  ASSERT_NE(scene->progressClip, nullptr);
  // taskTime is the time used, not the time left, hence the "45" on the counter.
  scene->taskTime = 15.f;
  scene->ProgressRun(0.f);
  const engine::Rect region = scene->progressClip->getClippingRegion();
  EXPECT_FLOAT_EQ(region.size.width, 99.f);
  EXPECT_FLOAT_EQ(region.origin.x, -66.f);
  EXPECT_FLOAT_EQ(region.size.height, 25.f);
  EXPECT_EQ(scene->counterDigits.size(), 2u);  // "45"
  ASSERT_NE(scene->progressIcon, nullptr);

  // The icon is rebuilt each frame, and a used-up clock never counts below 0.
  engine::Sprite* firstIcon = scene->progressIcon;
  // One second past the limit would give -1 s left. The single digit and the width check below
  // show that the remainder is held at 0 for both the counter and the bar.
  scene->taskTime = 61.f;
  scene->ProgressRun(0.f);
  EXPECT_NE(scene->progressIcon, firstIcon);
  EXPECT_EQ(scene->progressIcon->getParent(), scene);
  EXPECT_EQ(scene->counterDigits.size(), 1u);  // "0"
  EXPECT_GE(scene->progressClip->getClippingRegion().size.width, 0.f);
}

// taskTitle[0] is left alone here and the bar follows slot 1 instead: 5 of 20 moves used leave
// 15/20, the same 0.75 as in the time test. The clipping strip is taller than the one for time, 35
// against 25.
TEST_F(ObjectivesTest, MoveBarWhenThereIsNoTimeLimit) {
  PlayScene* scene = newScene();
  scene->taskTitle[1] = 20;
  scene->createProgress();
  scene->taskStepNumber = 5;
  scene->ProgressRun(0.f);
  const engine::Rect region = scene->progressClip->getClippingRegion();
  EXPECT_FLOAT_EQ(region.size.width, 132.f * 0.75f);
  EXPECT_FLOAT_EQ(region.origin.y, -17.f);
  EXPECT_FLOAT_EQ(region.size.height, 35.f);
  EXPECT_EQ(scene->counterDigits.size(), 2u);  // "15"

  // With neither limit set, createProgress makes no clip, and ProgressRun must still be callable:
  // it has to cope with the null clip and build no icon.
  PlayScene* bare = newScene();
  bare->createProgress();
  EXPECT_EQ(bare->progressClip, nullptr);
  bare->ProgressRun(0.f);
  EXPECT_EQ(bare->progressIcon, nullptr);
}

TEST_F(ObjectivesTest, EndlessCounterGrowsToTheRight) {
  // The global has to be set before newScene, because gameMode and modeAnchor are expected to be
  // ready as soon as the scene exists.
  GameChooiseMode = 0;  // tactics
  PlayScene* scene = newScene();
  ASSERT_EQ(scene->gameMode, 1);
  ASSERT_NE(scene->modeAnchor, nullptr);
  struct Case {
    int moves;
    float centreX;
    std::size_t digits;
  };
  // The centre moves right by 10 for each added digit. That is what a fixed first digit with a
  // spacing of 20 gives: 30 alone, 30 and 50 with mean 40, then 30, 50 and 70 with mean 50. Taking
  // the mean keeps the check independent of the order in counterDigits.
  for (const Case& c : {Case{7, 30.f, 1}, Case{42, 40.f, 2}, Case{123, 50.f, 3}}) {
    scene->taskStepNumber = c.moves;
    scene->updateModeShowNumber();
    ASSERT_EQ(scene->counterDigits.size(), c.digits);
    float sum = 0.f;
    for (const engine::Sprite* digit : scene->counterDigits) {
      EXPECT_EQ(digit->getParent(), scene->modeAnchor);
      sum += digit->getPositionX();
    }
    EXPECT_NEAR(sum / static_cast<float>(c.digits), c.centreX, 1e-3f) << c.moves;
  }
}

// A star fills by score / own threshold, but not until the star before it is full. At 1200 the
// second star shows 1200/2000 = 0.6, while at exactly 1000 it is still empty and not half full. A
// burst needs a score beyond the threshold: 1000 fills the first star without a burst, and 1200
// brings it.
TEST_F(ObjectivesTest, StarMeterFillsEachStarAgainstItsOwnThreshold) {
  PlayScene* scene = newScene();
  setStars(scene, 1000, 2000, 3000);
  struct Case {
    int score;
    float heights[3];
    int bursts;  // total bursts shown so far
  };
  const Case cases[] = {
      {0, {0.f, 0.f, 0.f}, 0},       {500, {29.5f, 0.f, 0.f}, 0},
      {1000, {59.f, 0.f, 0.f}, 0},   {1200, {59.f, 59.f * 0.6f, 0.f}, 1},
      {3000, {59.f, 59.f, 59.f}, 2}, {3500, {59.f, 59.f, 59.f}, 3},
      {4000, {59.f, 59.f, 59.f}, 3},  // each burst once
  };
  // One scene runs through the rows, so their order matters: starBurstShown keeps its flags from
  // row to row, and bursts is a running total.
  for (const Case& c : cases) {
    scene->scoreTotal = c.score;
    scene->runThreeStar(0.f);
    for (int star = 0; star < 3; ++star) {
      EXPECT_NEAR(starHeight(scene, star), c.heights[star], 1e-3f)
          << "score " << c.score << " star " << star;
    }
    int shown = 0;
    for (const bool b : scene->starBurstShown) shown += b ? 1 : 0;
    EXPECT_EQ(shown, c.bursts) << c.score;
  }
}

// At 1200 the first star has already burst. The jump to 3500 passes 2000 and 3000 in one call, and
// both bursts must come from that call, not one per frame.
TEST_F(ObjectivesTest, JumpPastTheLastThresholdFiresTheRemainingBurstsAtOnce) {
  PlayScene* scene = newScene();
  setStars(scene, 1000, 2000, 3000);
  scene->scoreTotal = 1200;
  scene->runThreeStar(0.f);
  // Taken after the first call, so that the burst of the first star is not part of the difference.
  const int before = particleChildren(scene);
  scene->scoreTotal = 3500;
  scene->runThreeStar(0.f);
  EXPECT_EQ(particleChildren(scene) - before, 2);
}

// A threshold of 0 or less is full and bursts even at score 0, although a positive threshold has
// to be exceeded for its burst. The third star, at 0 of 100, shows that the rule does not spill
// over.
TEST_F(ObjectivesTest, StarThresholdOfZeroOrBelowCountsAsReached) {
  PlayScene* scene = newScene();
  setStars(scene, 0, -5, 100);
  scene->scoreTotal = 0;
  scene->runThreeStar(0.f);
  EXPECT_FLOAT_EQ(starHeight(scene, 0), 59.f);
  EXPECT_FLOAT_EQ(starHeight(scene, 1), 59.f);
  EXPECT_FLOAT_EQ(starHeight(scene, 2), 0.f);
  EXPECT_TRUE(scene->starBurstShown[0] && scene->starBurstShown[1]);
  EXPECT_FALSE(scene->starBurstShown[2]);
  // Dividing the score 0 by the threshold 0 would give NaN as a height, so that case has to be
  // decided before the division.
  for (int star = 0; star < 3; ++star) EXPECT_TRUE(std::isfinite(starHeight(scene, star)));
}

// With a limit, danger starts once 70 % of it is used, the edge included: 14 of 20 moves and 42 of
// 60 s are in, 20 of 30 moves (67 %) and 41.9 s are out. Without a limit a closed board is in
// danger above 64 pieces; the last row shows that a move limit switches the piece rule off.
TEST_F(ObjectivesTest, DangerConditions) {
  struct Case {
    const char* name;
    int timeLimit, moveLimit;
    float taskTime;
    int moves;
    bool closed;
    int pieces;
    bool danger;
  };
  const Case cases[] = {
      {"20 moves after 14", 0, 20, 0.f, 14, false, 0, true},
      {"30 moves after 20", 0, 30, 0.f, 20, false, 0, false},
      {"60 s after 42", 60, 0, 42.f, 0, false, 0, true},
      {"60 s after 41.9", 60, 0, 41.9f, 0, false, 0, false},
      {"closed, no limit, 64 pieces", 0, 0, 0.f, 0, true, 64, false},
      {"closed, no limit, 65 pieces", 0, 0, 0.f, 0, true, 65, true},
      {"open, no limit, 65 pieces", 0, 0, 0.f, 0, false, 65, false},
      {"closed, move limit, 65 pieces", 0, 30, 0.f, 0, true, 65, false},
  };
  for (const Case& c : cases) {
    // A fresh scene per row keeps the pieces of one case from being counted in the next.
    PlayScene* scene = newScene();
    scene->taskTitle[0] = c.timeLimit;
    scene->taskTitle[1] = c.moveLimit;
    scene->taskTime = c.taskTime;
    scene->taskStepNumber = c.moves;
    scene->closedBottom = c.closed;
    for (int i = 0; i < c.pieces; ++i) addPiece(scene, 0, {320.f, 480.f});
    EXPECT_EQ(scene->isInDanger(), c.danger) << c.name;
  }
}

TEST_F(ObjectivesTest, DangerLoopsTheWarningAndBlinksTheBarsUntilItPasses) {
  PlayScene* scene = newScene();
  scene->taskTitle[1] = 20;
  scene->taskStepNumber = 14;
  engine::SimpleAudioEngine::clearRecordedCalls();
  scene->willOverRun(0.f);
  EXPECT_TRUE(scene->dangerActive);
  EXPECT_EQ(timesPlayed("sound/warning.mp3"), 1);
  // Kept in a local because warningSoundId goes back to -1 when the danger passes, and the
  // stopEffect check needs the old id.
  const int soundId = scene->warningSoundId;
  EXPECT_NE(soundId, -1);
  EXPECT_TRUE(scene->dangerBarLeft->isVisible() && scene->dangerBarRight->isVisible());

  // The bars blink between 180 and 255 in steps of 4, one loop of the sound.
  int low = 255, high = 0;
  for (int frame = 0; frame < 120; ++frame) {
    scene->willOverRun(0.f);
    low = std::min<int>(low, scene->dangerBarLeft->getOpacity());
    high = std::max<int>(high, scene->dangerBarLeft->getOpacity());
  }
  // Steps of 4 down from 255 do not hit 180: 19 of them end at 179. The low point is therefore
  // checked as a range one step wide.
  EXPECT_LE(low, 180);
  EXPECT_GE(low, 176);
  EXPECT_EQ(high, 255);
  // After 121 calls in danger there is still one start: the sound is begun on entering danger, not
  // on each frame.
  EXPECT_EQ(timesPlayed("sound/warning.mp3"), 1);

  // 10 of 20 moves is 50 %, back under the 70 % mark.
  scene->taskStepNumber = 10;  // a continue gave moves back
  scene->willOverRun(0.f);
  EXPECT_FALSE(scene->dangerActive);
  EXPECT_EQ(scene->warningSoundId, -1);
  EXPECT_TRUE(wasCalled("stopEffect", static_cast<unsigned>(soundId)));
  EXPECT_FALSE(scene->dangerBarLeft->isVisible() || scene->dangerBarRight->isVisible());
}

TEST_F(ObjectivesTest, StartBannerRisesStaysAndRemovesItself) {
  PlayScene* scene = newScene();
  const std::size_t before = scene->getChildrenCount();
  scene->add_one_change_time(0);
  ASSERT_EQ(scene->getChildrenCount(), before + 1);
  // Taken from the back of the child list straight after the call that added it.
  engine::Node* strip = scene->getChildren().back();
  EXPECT_EQ(strip->getLocalZOrder(), 208);
  EXPECT_FLOAT_EQ(strip->getPositionY(), -60.f);
  stepActions(0.5f);
  EXPECT_NEAR(strip->getPositionY(), 0.f, 1e-3f);
  stepActions(2.f);
  // The strip has removed itself by now, so its pointer must not be used any more; the child count
  // is enough.
  EXPECT_EQ(scene->getChildrenCount(), before);
}

TEST_F(ObjectivesTest, ShakeJittersForPointEightSecondsThenRests) {
  PlayScene* scene = newScene();
  // A shakeTime of 3 means at rest, and a call in that state leaves the scene at the origin.
  // Setting it to 0 starts a shake.
  EXPECT_FLOAT_EQ(scene->shakeTime, 3.f);
  scene->shakeScreen(1.f / 60.f);
  EXPECT_EQ(scene->getPosition(), engine::Vec2(0.f, 0.f));

  scene->shakeTime = 0.f;
  bool moved = false;
  int frames = 0;
  // The end of a shake is seen by shakeTime being put back to 3. The cap of 100 frames stops the
  // loop should that not happen.
  while (scene->shakeTime < 3.f && frames < 100) {
    scene->shakeScreen(1.f / 60.f);
    const engine::Vec2 p = scene->getPosition();
    EXPECT_LE(std::fabs(p.x), 3.f);
    EXPECT_LE(std::fabs(p.y), 3.f);
    moved = moved || p != engine::Vec2(0.f, 0.f);
    ++frames;
  }
  EXPECT_TRUE(moved);
  // 0.8 s at 60 frames a second is 48 frames, and one more call puts the scene to rest. The
  // tolerance of 1 allows for rounding when 1/60 is added up.
  EXPECT_NEAR(frames, 49, 1);  // 48 frames of jitter, then the rest
  EXPECT_EQ(scene->getPosition(), engine::Vec2(0.f, 0.f));
}
