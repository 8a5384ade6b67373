// Combos: the window between chains, the badge colour sets, the ten-combo
// mode with its tint, lights and looping sound.

#include "ObjectivesFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "play/MyEffect.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Steps the combo window and the ten-combo mode only while each is running. A comboCount of -1
// means that no combo is open, and tenComboActive covers the mode, which can go on after the combo
// has lapsed.
void waitCombo(PlayScene* scene, float seconds) {
  for (float t = 0.f; t < seconds; t += kFrame) {
    if (scene->comboCount != -1) scene->handleCombo(kFrame);
    if (scene->tenComboActive) scene->handleComboTenTime(kFrame);
  }
}

int lightsShown(const PlayScene* scene) {
  int n = 0;
  for (const engine::Sprite* light : scene->tenComboLights) {
    // A light counts only while it hangs on this scene, so entries that are null or taken off are
    // left out.
    if (light != nullptr && light->getParent() == scene) ++n;
  }
  return n;
}

}  // namespace

// The count starts at 0 with the first chain, so it is one less than the number of chains. A chain
// after 2.4 seconds still counts up; after 2.5 seconds the window has closed. bestCombo keeps the
// highest count when a new combo starts.
TEST_F(ObjectivesTest, ChainsInsideTheWindowCountUpOthersStartAgain) {
  PlayScene* scene = newScene();
  scene->countComboChain();
  EXPECT_EQ(scene->comboCount, 0);
  waitCombo(scene, 2.4f);
  scene->countComboChain();
  EXPECT_EQ(scene->comboCount, 1);
  waitCombo(scene, 2.5f);
  EXPECT_EQ(scene->comboCount, -1);  // the window lapsed
  scene->countComboChain();
  EXPECT_EQ(scene->comboCount, 0);
  EXPECT_EQ(scene->bestCombo, 1);
  EXPECT_TRUE(scene->comboEffects.empty());
}

// Badges begin at count 3, the fourth chain. Count 3 has colour set 0, counts 4 to 7 have set 1,
// and set 2 follows from 8.
TEST_F(ObjectivesTest, BadgeColourSetRisesWithTheCountAndOnlyOneIsShown) {
  PlayScene* scene = newScene();
  struct Expect {
    int count;
    int set;
    float digitCentreX;
  };
  const Expect table[] = {{3, 0, 55.f}, {4, 1, 55.f}, {7, 1, 55.f},
                          {8, 2, 55.f}, {9, 2, 55.f}, {10, 2, 60.f}};
  std::size_t next = 0;
  for (int chain = 0; chain <= 10; ++chain) {
    scene->countComboChain();
    if (scene->comboCount < 3) {
      EXPECT_TRUE(scene->comboEffects.empty());
      continue;
    }
    ASSERT_EQ(scene->comboEffects.size(), 1u);
    auto* badge = static_cast<MyEffect*>(scene->comboEffects[0]);
    // The table lists only the counts where something is to be checked and must be in rising
    // order, because next moves on only at a match. The check after the loop shows that no row was
    // passed over.
    if (next < std::size(table) && table[next].count == scene->comboCount) {
      EXPECT_EQ(badge->colourSet, table[next].set) << scene->comboCount;
      EXPECT_EQ(badge->number, scene->comboCount);
      float sum = 0.f;
      for (const engine::Sprite* digit : badge->digitSprites) sum += digit->getPositionX();
      EXPECT_NEAR(sum / static_cast<float>(badge->digitSprites.size()), table[next].digitCentreX,
                  1e-3f);
      ++next;
    }
  }
  EXPECT_EQ(next, std::size(table));
  // The effect list alone could hide a replaced badge still drawn on the scene, so the scene's
  // children are counted too.
  int badgesOnScene = 0;
  for (const engine::Node* child : scene->getChildren()) {
    if (dynamic_cast<const MyEffect*>(child) != nullptr) ++badgesOnScene;
  }
  EXPECT_EQ(badgesOnScene, 1);
}

TEST_F(ObjectivesTest, BadgeFinishesAfterItsAnimation) {
  PlayScene* scene = newScene();
  // Four chains reach count 3, the lowest that shows a badge.
  for (int i = 0; i < 4; ++i) scene->countComboChain();
  auto* badge = static_cast<MyEffect*>(scene->comboEffects[0]);
  stepActions(0.9f);
  EXPECT_EQ(badge->state, MyEffect::kRunning);
  stepActions(0.2f);
  EXPECT_EQ(badge->state, MyEffect::kFinished);
}

TEST_F(ObjectivesTest, EleventhChainStartsTheTenComboModeOnce) {
  PlayScene* scene = newScene();
  for (int i = 0; i < 10; ++i) scene->countComboChain();
  EXPECT_FALSE(scene->tenComboActive);
  scene->countComboChain();  // count 10
  EXPECT_TRUE(scene->tenComboActive);
  EXPECT_TRUE(scene->tenComboTint->isVisible());
  EXPECT_EQ(lightsShown(scene), 4);
  const std::size_t children = scene->getChildrenCount();
  scene->countComboChain();
  EXPECT_EQ(scene->getChildrenCount(), children);  // replaced badge, no second set of lights

  // The chain only switches the mode on; the loop sound and the shade start with the mode's first
  // step. Clearing the record here makes the count cover the steps alone, and the second step must
  // not start the sound again.
  engine::SimpleAudioEngine::clearRecordedCalls();
  scene->handleComboTenTime(kFrame);
  EXPECT_TRUE(scene->tenComboShade->isVisible());
  EXPECT_EQ(timesPlayed("sound/fulllink.mp3"), 1);
  EXPECT_NE(scene->tenComboSoundId, -1);
  scene->handleComboTenTime(kFrame);
  EXPECT_EQ(timesPlayed("sound/fulllink.mp3"), 1);
}

// Without the restart the mode would be 11.5 seconds old after the second wait and already over.
// Counted from the twelfth chain it is at 9.5, and the last 0.6 takes it past ten.
TEST_F(ObjectivesTest, TenComboModeOutlastsTheComboAndEndsTenSecondsAfterItsLastChain) {
  PlayScene* scene = newScene();
  for (int i = 0; i < 11; ++i) scene->countComboChain();
  waitCombo(scene, 2.f);
  scene->countComboChain();  // count 11 restarts the mode's 10 s
  waitCombo(scene, 9.5f);
  EXPECT_EQ(scene->comboCount, -1);
  EXPECT_TRUE(scene->tenComboActive);
  // Saved while the mode runs, because the end sets the id back to -1 and the stop call has to be
  // matched with the old one.
  const unsigned soundId = static_cast<unsigned>(scene->tenComboSoundId);
  waitCombo(scene, 0.6f);
  EXPECT_FALSE(scene->tenComboActive);
  EXPECT_FALSE(scene->tenComboTint->isVisible());
  EXPECT_FALSE(scene->tenComboShade->isVisible());
  EXPECT_EQ(lightsShown(scene), 0);
  EXPECT_EQ(scene->tenComboSoundId, -1);
  EXPECT_TRUE(wasCalled("stopEffect", soundId));

  // A second mode in the same level starts a fresh loop.
  engine::SimpleAudioEngine::clearRecordedCalls();
  // The combo has lapsed, so the count begins at 0 again and it takes eleven chains to reach 10.
  for (int i = 0; i < 11; ++i) scene->countComboChain();
  scene->handleComboTenTime(kFrame);
  EXPECT_EQ(timesPlayed("sound/fulllink.mp3"), 1);
  EXPECT_EQ(lightsShown(scene), 4);
}

TEST_F(ObjectivesTest, LevelEndStopsARunningTenComboModeOnItsNextStep) {
  PlayScene* scene = newScene();
  for (int i = 0; i < 11; ++i) scene->countComboChain();
  scene->handleComboTenTime(kFrame);
  scene->tenComboTimer = scene->tenComboDuration;  // what the end sequences do
  scene->handleComboTenTime(kFrame);
  EXPECT_FALSE(scene->tenComboActive);
}
