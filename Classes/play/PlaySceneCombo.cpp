// Combos: chains released within the combo window of each other, their
// badges, and the ten-combo mode that tints the board and scores more.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/Animation.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "play/MyEffect.h"
#include "play/PlayScene.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

// handleCombo resets the count to -1, so the first chain after a lapse counts as 0 and the fourth
// one brings up the first badge.
constexpr int kBadgeFromCount = 3;
constexpr int kTenComboFromCount = 10;
constexpr int kBadgeZ = 200;
constexpr int kLightZ = 33;
const Vec2 kBadgeAt{520.f, 780.f};
constexpr int kLightFrames = 4;
constexpr float kLightFrameTime = 0.125f;

struct EdgeLight {
  const char* frameFormat;
  Vec2 at;
};

constexpr std::array<EdgeLight, 4> kEdgeLights = {{
    {"light%d_0.png", {320.f, 866.f}},
    {"light%d_1.png", {320.f, 94.f}},
    {"light%d_2.png", {50.f, 480.f}},
    {"light%d_3.png", {590.f, 480.f}},
}};

// Picks the badge's colour set: 3 gives 0, 4 to 7 give 1, and 8 or more gives 2. A count below 3
// would also fall into set 1, but addComboEffect is only reached from 3 upwards.
int colourSetFor(int count) {
  if (count == 3) return 0;
  if (count <= 7) return 1;
  return 2;
}

engine::Animation* lightAnimation(const char* format) {
  std::vector<std::string> files;
  for (int frame = 0; frame < kLightFrames; ++frame) {
    char name[32];
    std::snprintf(name, sizeof name, format, frame);
    files.emplace_back(name);
  }
  return engine::Animation::createWithFiles(files, kLightFrameTime);
}

}  // namespace

void PlayScene::countComboChain() {
  // The combo window is measured from the latest chain, not from the first one of the combo.
  comboTimer = 0.f;
  ++comboCount;
  bestCombo = std::max(bestCombo, comboCount);
  if (comboCount >= kBadgeFromCount) addComboEffect();
  if (comboCount >= kTenComboFromCount) {
    // Tint and lights are set up once per run of the mode. Later chains at ten or more only zero
    // tenComboTimer below, which prolongs it.
    if (!tenComboActive) {
      tenComboActive = true;
      // Leaving this flag different from tenComboActive is what makes the next handleComboTenTime
      // call start the sound.
      tenComboSoundOn = false;
      if (tenComboTint != nullptr) tenComboTint->setVisible(true);
      add_combo_ten_effect();
    }
    tenComboTimer = 0.f;
  }
}

void PlayScene::handleCombo(float dt) {
  comboTimer += dt;
  if (comboTimer >= comboWindow) {
    comboTimer = 0.f;
    // Ten-combo mode is left alone here: it has its own timer and can outlast the combo that began
    // it.
    comboCount = -1;
  }
}

void PlayScene::addComboEffect() {
  // Earlier badges go first so that two numbers never overlap at the same spot.
  while (!comboEffects.empty()) {
    removeChild(comboEffects.back(), true);
    comboEffects.erase(comboEffects.size() - 1);
  }
  MyEffect* badge = MyEffect::createWithId(colourSetFor(comboCount));
  if (badge == nullptr) return;
  badge->setScale(GameInfo::get_minScale());
  badge->setComboNumber(comboCount);
  badge->setPosition(kBadgeAt.x * GameInfo::get_xScale(), kBadgeAt.y * GameInfo::get_yScale());
  addChild(badge, kBadgeZ);
  comboEffects.pushBack(badge);
}

void PlayScene::add_combo_ten_effect() {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  for (std::size_t i = 0; i < kEdgeLights.size(); ++i) {
    engine::Sprite* light = engine::Sprite::create("candy0.png");
    if (light == nullptr) continue;
    light->runAction(engine::RepeatForever::create(
        engine::Animate::create(lightAnimation(kEdgeLights[i].frameFormat))));
    light->setVisible(true);
    light->setScale(xs, ys);
    light->setPosition(kEdgeLights[i].at.x * xs, kEdgeLights[i].at.y * ys);
    addChild(light, kLightZ);
    // The slot is kept so that handleComboTenTime can find and remove the light when the mode
    // ends.
    tenComboLights[i] = light;
  }
}

// The timer also advances while the mode is off, so the expiry block can run again with nothing to
// end; the null checks and cleared slots allow for that.
void PlayScene::handleComboTenTime(float dt) {
  tenComboTimer += dt;
  if (tenComboTimer >= tenComboDuration) {
    tenComboActive = false;
    if (tenComboShade != nullptr) tenComboShade->setVisible(false);
    tenComboTimer = 0.f;
    // Taken by reference so that the null lands in the array itself; a stale pointer would be
    // removed a second time at the next expiry.
    for (engine::Sprite*& light : tenComboLights) {
      if (light != nullptr) removeChild(light, true);
      light = nullptr;
    }
    engine::log("十次连击  特殊被删除 ");
    if (tenComboTint != nullptr) tenComboTint->setVisible(false);
  }
  if (tenComboActive && tenComboShade != nullptr) tenComboShade->setVisible(true);
  // Audio is touched only when the mode has changed since the last call, otherwise the looping
  // sound would be started again on each one.
  if (tenComboSoundOn == tenComboActive) return;
  auto* audio = engine::SimpleAudioEngine::getInstance();
  if (!tenComboActive) {
    if (tenComboSoundId != -1) audio->stopEffect(static_cast<unsigned>(tenComboSoundId));
  } else if (tenComboSoundId == -1) {
    tenComboSoundId = static_cast<int>(MySoundHander::playSound("sound/fulllink.mp3", 1.f, true));
  } else {
    audio->resumeEffect(static_cast<unsigned>(tenComboSoundId));
  }
  tenComboSoundOn = tenComboActive;
  if (!tenComboActive) {
    // The stopped sound's id is dropped so that the next run of the mode plays a new loop instead
    // of resuming this one.
    tenComboSoundId = -1;
    tenComboTimer = 0.f;
  }
}
