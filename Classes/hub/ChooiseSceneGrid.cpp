// The level grid of one chapter: 20 icons by lock state, a pulse on the
// level to play next, a one-time burst on new three-star levels, and the
// grid's two codes (a level tapped, back to the map).

#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "hub/HubLayout.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;
using HubLayout::designPoint;

namespace {

constexpr int kColumns = 4;
constexpr int kIconZ = 25;
constexpr int kMarkerZ = 26;
constexpr int kHandZ = 30;
constexpr int kBurstZ = 200;
constexpr int kLevelStartGuide = 22;
constexpr int kGuideDone = 6;
constexpr int kLivesSlot = 6;
constexpr int kLevelCode = 777;
constexpr int kBackCode = 400;

// Fills rows of four from the top left. Icon 6 is column 2, row 1, so it sits at x = 110 + 280 =
// 390 and y = 700 - 130 = 570 before scaling.
Vec2 iconPoint(int icon, float yOffset) {
  const int column = icon % kColumns;
  const int row = icon / kColumns;
  return designPoint(110.f + 140.f * static_cast<float>(column),
                     700.f + yOffset - 130.f * static_cast<float>(row));
}

// Negative is locked, 0 is open without stars, 1 to 3 are the stars won. The index runs through
// all chapters: chapter 2, icon 5 reads entry 45. sceneId must not be negative here.
int levelValue(int icon) {
  return MyGameData::MyDate_levelLock[sceneId * ChooiseScene::kLevelsPerChapter + icon];
}

}  // namespace

void ChooiseScene::chooiseLevel() {
  const float s = GameInfo::get_minScale();
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  // Stays null when no level in the chapter has the value 0, and updateLevel() then skips the
  // pulse.
  levelNextItem = nullptr;
  levelPulseAlpha = 255.f;
  levelPulseDown = true;
  // The special modes leave sceneId at -1, which would index in front of the lock table.
  if (sceneId < 0 || sceneId >= kChapters) sceneId = 0;

  if (MyGameData::MyDate_guide[kLevelStartGuide] != kGuideDone) {
    engine::Sprite* hand = engine::Sprite::create("plothand.png");
    hand->setPosition(designPoint(169.f, 763.f));
    hand->setRotation(-90.f);
    hand->setScale(s);
    // The two moves cancel out, so the hand swings around its point without drifting away.
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(0.5f, Vec2(40.f * xs, 40.f * ys)),
                                 engine::MoveBy::create(0.5f, Vec2(-40.f * xs, -40.f * ys)))));
    addChild(hand, kHandZ);
  }
  // Emptied before the refill because updateLevel() uses chooiseLevelIndex as the position in this
  // list.
  levelItems.clear();
  for (int i = 0; i < kLevelsPerChapter; ++i) {
    const int value = levelValue(i);
    char name[32];
    // Pictures 0 to 3 show the stars and picture 4 the lock, so -1 gives chooseplayitem4.png and 2
    // gives chooseplayitem2.png.
    std::snprintf(name, sizeof name, "chooseplayitem%d.png", value < 0 ? 4 : std::min(value, 3));
    engine::Sprite* icon = engine::Sprite::create(name);
    icon->setPosition(iconPoint(i, 0.f));
    icon->setScale(s);
    addChild(icon, kIconZ);
    levelItems.pushBack(icon);
    // If several levels have the value 0, the last one gets the pulse.
    if (value == 0) levelNextItem = icon;
    const int level = sceneId * kLevelsPerChapter + i;
    // -1 in this table means three stars were won but the burst has not been played yet.
    if (value == 3 && MyGameData::MyDate_levelLock_threeStar[level] == -1) {
      engine::Sprite* marker = engine::Sprite::create("test.png");
      marker->setPosition(icon->getPosition());
      marker->setScale(s);
      addChild(marker, kMarkerZ);
      // The marker carries the delayed steps: wait a second, play the burst, then clear the mark.
      // The icon itself is left free for its own actions.
      marker->runAction(engine::Sequence::create(
          engine::DelayTime::create(1.f),
          engine::CallFunc::create([this, i] { playThreeStarParticle(i); }),
          engine::CallFuncN::create(
              [this, i](engine::Node* node) { clearThreeStarMark(i, node); })));
    }
  }
}

void ChooiseScene::playThreeStarParticle(int icon) {
  engine::ParticleSystem* burst = engine::ParticleSystem::create("3star_1.plist");
  // A missing particle file only costs the effect; the next step of the sequence still clears the
  // mark.
  if (burst == nullptr) return;
  burst->setPosition(iconPoint(icon, 3.f));
  burst->setScale(2.f * GameInfo::get_minScale());
  burst->setAutoRemoveOnFinish(true);
  addChild(burst, kBurstZ);
}

void ChooiseScene::clearThreeStarMark(int icon, engine::Node* marker) {
  if (marker != nullptr) marker->removeFromParent();
  // Saved at once, so the burst does not come back the next time this chapter's grid is built.
  MyGameData::MyDate_levelLock_threeStar[sceneId * kLevelsPerChapter + icon] = 0;
  MyGameData::writeMyGameDataFile();
}

void ChooiseScene::updateLevel(float dt) {
  if (levelNextItem != nullptr) {
    if (levelPulseDown) {
      // Steps by frame and not by dt. From 255 down to 180 takes 38 frames and the way back
      // another 38; the clamps keep the value within what the uint8_t cast can hold.
      levelPulseAlpha -= 2.f;
      if (levelPulseAlpha <= 180.f) {
        levelPulseAlpha = 180.f;
        levelPulseDown = false;
      }
    } else {
      levelPulseAlpha += 2.f;
      if (levelPulseAlpha >= 255.f) {
        levelPulseAlpha = 255.f;
        levelPulseDown = true;
      }
    }
    levelNextItem->setOpacity(static_cast<uint8_t>(levelPulseAlpha));
  }

  const float s = GameInfo::get_minScale();
  if (gamekey[1] == kLevelCode) {
    const int index = chooiseLevelIndex;
    // An index outside the list gives a null icon; the tap then has no effect except that its code
    // is cleared.
    engine::Sprite* icon = index >= 0 && static_cast<std::size_t>(index) < levelItems.size()
                               ? levelItems[index]
                               : nullptr;
    if (icon != nullptr && levelValue(index) >= 0) {
      GameInfo::runJellyAction(icon, s);
      if (MyGameData::MyDate_otherData[kLivesSlot] > 0.f) {
        // Runs for an ordinary level only; tactics and survival skip it.
        if (GameChooiseMode == -1) readyFile();
        initChooiseInit();
        secViewId = 5;
        secDimAlpha = 0.f;
        addSecDimLayer();
        secDimFadeIn = true;
        secDimFadeOut = false;
        for (int& slot : chooisePoolSelected) slot = -1;
        MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      } else {
        chooise_secInit(0);
        MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
      }
    } else if (icon != nullptr) {
      MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
      icon->runAction(HubLayout::shake(15.f));
    }
    // Reached on all paths, so one tap is answered once, whether it opened the dialog, lacked
    // lives or hit a locked level.
    gamekey[1] = -1;
    return;
  }
  if (gamekey[1] == kBackCode) {
    if (backJellyTime == 0.f) GameInfo::runJellyAction(backItem, s);
    backJellyTime += dt;
    // Until the fade is done the code stays at 400 and this branch runs again in the next frame.
    if (!GameInfo::myColorRun(this, dt, 2)) return;
    // The map's back button uses the same timer and wobbles only when it finds 0.
    backJellyTime = 0.f;
    gamekey[1] = -1;
    // Set before Mycreate(), so that the new hub scene starts on the map and not on the grid.
    SceneLevelId = 0;
    engine::Director::getInstance()->replaceScene(Mycreate());
  }
}
