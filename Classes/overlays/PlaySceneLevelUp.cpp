// The level-up view over the result screen: three panels paged by taps (the
// new level, the gifts of every level-up, the level's own reward), and the
// grant of the gifts and the reward when it closes.

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"
#include "state/RewardCredit.h"
#include "state/WholeNumber.h"

using engine::Vec2;

namespace {

// Written to gamekey[0] while panels slide; -1 releases it.
constexpr int kInputLocked = -100;
constexpr int kPanelZ = 1000;
constexpr int kDimZ = 999;
constexpr float kSlide = 0.1f;

namespace Slot {
constexpr int diamonds = 1;
constexpr int playerLevel = 4;
constexpr int lives = 6;
}  // namespace Slot

/// What a reward id shows on the third panel and what it grants.
struct LevelUpReward {
  const char* picture;
  const char* title;  // language picture
  int toolGranted;    // saved tool +1, or -1
  int unlockSlot;     // saved value set to unlockValue, or -1
  // A lower limit, not a plain assignment: 0 lifts a stored -1 to 0 but leaves a stored 1 alone.
  float unlockValue;
};

// The position is the id: reward n is row n - 1, so id 1 grants tool 1 and id 14 raises slot 52. A
// row inserted in the middle would shift the meaning of all ids after it.
constexpr std::array<LevelUpReward, 14> kRewards = {{
    {"playtool1.png", "playthreetitle99", 1, -1, 0.f},
    {"lvlitem0.png", "playthreetitle1", -1, 8, 1.f},
    {"playtool2.png", "playthreetitle99", 2, -1, 0.f},
    {"skinitem1.png", "playthreetitle1", -1, 13, 0.f},
    {"lvlitem1.png", "playthreetitle1", -1, 9, 1.f},
    {"playtool3.png", "playthreetitle99", 3, -1, 0.f},
    {"lvlitem2.png", "playthreetitle1", -1, 10, 1.f},
    {"playtool4.png", "playthreetitle99", 4, -1, 0.f},
    {"skinitem2.png", "playthreetitle1", -1, 14, 0.f},
    {"lvlitem3.png", "playthreetitle1", -1, 11, 1.f},
    {"playtool5.png", "playthreetitle99", 5, -1, 0.f},
    {"skinitem3.png", "playthreetitle1", -1, 15, 0.f},
    {"skinitem4.png", "playthreetitle1", -1, 16, 0.f},
    {"daibidaoju.png", "playthreetitle1", -1, 52, 1.f},
}};

// Returns null for 0, -1 and anything past the table, which callers take as no reward.
const LevelUpReward* rewardOf(int id) {
  return id >= 1 && id <= static_cast<int>(kRewards.size())
             ? &kRewards[static_cast<std::size_t>(id - 1)]
             : nullptr;
}

engine::Sprite* addPicture(engine::Node* parent, const std::string& file, Vec2 at) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(at);
  parent->addChild(sprite);
  return sprite;
}

void addGiftLabel(engine::Node* parent, const char* text, Vec2 at) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", 22.f);
  label->setTextColor({104, 76, 64, 255});
  label->setPosition(at);
  parent->addChild(label);
}

}  // namespace

// Builds the dim layer and all three panels at once, parked off the left edge. Pictures and labels
// are children of their panel, so moving the panel moves its whole page.
void PlayScene::initFiveView() {
  using namespace engine;
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  levelUpDimLayer = LayerColor::create({0, 0, 0, 255}, 640.f * xs, 960.f * ys);
  levelUpDimLayer->setAnchorPoint({0.f, 0.f});
  levelUpDimLayer->setPosition(0.f, 0.f);
  levelUpDimLayer->setOpacity(0);
  addChild(levelUpDimLayer, kDimZ);
  levelUpDimLayer->runAction(FadeTo::create(0.3f, 200));
  MySoundHander::playSound("sound/mp_levelup.mp3", 1.f, false);
  // Drops any input left from before the view opened.
  gamekey[1] = gamekey[0] = -1;

  for (int i = 0; i < 3; ++i) {
    Sprite* panel = Sprite::create("test.png");
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setScale(GameInfo::get_minScale());
    // Centres start at -320, -960 and -1600 design units, one screen width apart. As a slide moves
    // everything by 640, panel i stands at the centre, 320, after i + 1 slides.
    panel->setPosition((-320.f - 640.f * static_cast<float>(i)) * xs, 480.f * ys);
    addChild(panel, kPanelZ);
    levelUpPanels[i] = panel;
  }

  Sprite* first = levelUpPanels[0];
  addPicture(first, "playthreeback0.png", {0.f, 100.f});
  addPicture(first, GameInfo::getChangeName("playthreetitle0", true), {0.f, 120.f});
  addPicture(first, GameInfo::getChangeName("playthreelvl", true), {-30.f, -10.f});
  // Saved values are floats, so the level is turned into a whole number for the digit pictures.
  GameInfo::addNumberShow({}, whole_number::toInt(MyGameData::MyDate_otherData[Slot::playerLevel]),
                          25.f, "playscore1_", first, 105, {70.f, -10.f}, 1.f, false);

  Sprite* second = levelUpPanels[1];
  addPicture(second, "playthreeback1.png", {0.f, 0.f});
  addPicture(second, GameInfo::getChangeName("playthreetitle2", true), {0.f, 40.f});
  addPicture(second, "money0.png", {-100.f, -30.f});
  addGiftLabel(second, "+1", {-70.f, -50.f});
  addPicture(second, "lifeicon.png", {0.f, -30.f})->setScale(0.5f);
  addGiftLabel(second, "+1", {30.f, -50.f});
  addPicture(second, "staricon1.png", {100.f, -30.f});
  addGiftLabel(second, "+1%", {130.f, -50.f});

  // Without a reward the third panel still exists but gets no pictures; runLevelUpNoticeStep then
  // closes after the second page.
  if (const LevelUpReward* reward = rewardOf(levelUpRewardId)) {
    Sprite* third = levelUpPanels[2];
    addPicture(third, "playthreeback1.png", {0.f, 0.f});
    addPicture(third, GameInfo::getChangeName(reward->title, true), {0.f, 50.f});
    addPicture(third, reward->picture, {0.f, -30.f})->setScale(0.9f);
  }
}

// Moves all panels together, overshooting by 30 and springing back: a right of 670 gives 640 net
// in 0.2 s. Panel 0 has to exist when atEnd is passed, because it alone carries the callback.
void PlayScene::slideLevelUpPanels(float right, std::function<void()> atEnd) {
  using namespace engine;
  const float xs = GameInfo::get_xScale();
  for (int i = 0; i < 3; ++i) {
    Sprite* panel = levelUpPanels[i];
    if (panel == nullptr) continue;
    std::vector<FiniteTimeAction*> steps = {MoveBy::create(kSlide, {right * xs, 0.f}),
                                            MoveBy::create(kSlide, {-30.f * xs, 0.f})};
    // The step's callback runs once, at the end of the first panel's slide.
    if (i == 0 && atEnd) steps.push_back(CallFunc::create(atEnd));
    panel->runAction(Sequence::create(steps));
  }
}

// Handles one tap on the current page. The step number changes only in the callback after the
// slide, so the input lock is what keeps a second tap from starting another slide for the same
// step.
void PlayScene::runLevelUpNoticeStep() {
  const int step = levelUpNoticeStep;
  // Also turns away the -2 that marks a closed view, so the gifts are not granted again.
  if (step < 1 || step > 3) return;
  MySoundHander::playSound("sound/secrect.mp3", 1.f, false);
  gamekey[0] = kInputLocked;  // for the 0.2 s of the slide
  // With reward 5 the steps run 1, 2, 3 and the third tap closes; with reward 0 the second tap
  // does.
  const bool closes = step == 3 || (step == 2 && levelUpRewardId == 0);
  if (closes && levelUpDimLayer != nullptr) {
    levelUpDimLayer->runAction(engine::FadeTo::create(0.2f, 0));
  }
  // step and closes are captured by value, as the callback runs after this method has returned.
  slideLevelUpPanels(670.f, [this, step, closes] {
    if (!closes) {
      levelUpNoticeStep = step + 1;
    } else {
      levelUpNoticeStep = -2;
      const int reward = levelUpRewardId;
      closeLevelUpView();
      handPoolUp(reward);
      levelUpRewardId = -1;
    }
    // Released last, once the new step is set or the view is gone and the gifts are saved.
    gamekey[0] = gamekey[1] = -1;
  });
}

void PlayScene::closeLevelUpView() {
  // Taken by reference so that the member array itself is nulled; a second call then finds nothing
  // to remove.
  for (engine::Sprite*& panel : levelUpPanels) {
    if (panel != nullptr) panel->removeFromParentAndCleanup(true);
    panel = nullptr;
  }
  if (levelUpDimLayer != nullptr) levelUpDimLayer->removeFromParentAndCleanup(true);
  levelUpDimLayer = nullptr;
}

// Grants the fixed gifts first, then the reward if the id has one, and writes the save once for
// both.
void PlayScene::handPoolUp(int reward) {
  float* saved = MyGameData::MyDate_otherData;
  saved[Slot::diamonds] += 1.f;
  // A life up to the maximum; lives a share raised above it stay.
  const float cap = static_cast<float>(MyGameData::maxLives());
  // With a cap of 5, 4.5 lives become 5 rather than 5.5, while 7 stay 7.
  if (saved[Slot::lives] < cap) saved[Slot::lives] = std::min(saved[Slot::lives] + 1.f, cap);
  if (const LevelUpReward* grant = rewardOf(reward)) {
    // A damaged save's stock may already be at the int limit: it stays there.
    if (grant->toolGranted >= 0) {
      RewardCredit::addToCount(MyGameData::MyDate_poolNumber[grant->toolGranted], 1);
    }
    // Rewards only raise: an upgrade already bought stays, an owned skin stays owned.
    if (grant->unlockSlot >= 0) {
      float& value = saved[grant->unlockSlot];
      // For id 2, slot 8 goes from 0 to 1, but a 3 already there remains 3.
      value = std::max(value, grant->unlockValue);
    }
  }
  MyGameData::writeMyGameDataFile();
}
