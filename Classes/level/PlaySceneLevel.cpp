// A chapter level's files and the settings the play scene takes from them:
// read when the level is chosen, turned into targets and settings slots (with
// the per-level rules) on the level's first frame.

#include <array>
#include <cstddef>

#include "engine/core/Log.h"
#include "level/LevelRules.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

namespace {

using LevelRules::Fields;

// Keeps the raw field lists apart from the values derived from them. readNowLevelData fills the
// lists; handleDataInit, which must come later, works out the level kind, the targets and
// levelSettings, and ends by building the physics world. An empty list does not stop this: its
// slots stay at -1 or take a default.
constexpr int kSkinSlot = 17;
constexpr int kLevelKindWater = 1;
constexpr int kLevelKindLowGravity = 2;
constexpr int kBackstageSlotValue = 120;
constexpr int kDefaultInitialCandies = 20;
constexpr int kClosedFloor = 1;

// Where a settings slot is read from: candydata or candynext, field.
struct SlotField {
  int slot;
  bool fromCandynext;
  std::size_t field;
  const char* logLine;  // null: not logged
};

// Slot 13 is absent because fillLevelSettings sets it separately. A log line prints the value
// after the level's override, not the raw number from the file.
constexpr SlotField kSlotFields[] = {
    {0, false, 5, nullptr},
    {1, false, 6, nullptr},
    {2, false, 7, nullptr},
    {3, false, 8, nullptr},
    {4, false, 9, nullptr},
    {5, false, 10, "石头概率：%d"},
    {6, false, 11, "木乃伊概率：%d"},
    {7, true, 10, "冰冻概率：%d"},
    {8, true, 12, "忍者概率：%d"},
    {9, true, 8, "巨人概率：%d"},
    {10, true, 4, "生命糖果概率：%d"},
    {11, true, 5, "生命值下限：%d"},
    {12, true, 6, "生命值上限：%d"},
    {14, false, 12, nullptr},
    {15, false, 13, nullptr},
    {16, false, 4, "掉落间隔：%d"},
    {17, false, 3, nullptr},
};

int slotFromFile(const Fields& fields, std::size_t field, int slot, int level) {
  return LevelRules::overrideSlot(slot, level, LevelRules::fieldInt(fields, field));
}

void applyLevelKind(PlayScene& scene) {
  // Without a candydata file the level is plain: no water, ordinary gravity.
  scene.waterLevelFlag = false;
  // Both flags are cleared first so that nothing carries over from the level played before.
  scene.lowGravityFlag = false;
  if (date_candydata.empty()) return;
  const int kind = LevelRules::fieldInt(date_candydata, 0);
  if (kind == kLevelKindWater) {
    scene.waterLevelFlag = true;
    scene.initWater(&scene);
    scene.waterSoundId = static_cast<int>(MySoundHander::playSound("sound/water.mp3", 1.f, true));
  } else if (kind == kLevelKindLowGravity) {
    // gravityForLevel has the last word: it uses this flag only when no gravity is fixed for the
    // level, and otherwise overwrites it.
    scene.lowGravityFlag = true;
  }
}

void fillLevelSettings(int (&settings)[LevelSlot::kCount]) {
  const int level = PlayScene::levelId();
  // -1 marks a slot that nothing has filled. Readers rely on it: createSpecialCandy turns such a
  // count into 0.
  for (int& value : settings) value = -1;

  for (const SlotField& from : kSlotFields) {
    const Fields& fields = from.fromCandynext ? data_candynext : date_candydata;
    if (fields.empty()) continue;
    settings[from.slot] = slotFromFile(fields, from.field, from.slot, level);
    if (from.logLine != nullptr) engine::log(from.logLine, settings[from.slot]);
  }
  if (!data_backstage.empty()) settings[13] = LevelRules::fieldInt(data_backstage, 0);
  settings[13] = kBackstageSlotValue;
  if (!data_candystar.empty()) {
    for (int star = 0; star < 3; ++star) {
      const int slot = LevelSlot::starScore + star;
      // Fields 0, 1 and 2 go to three neighbouring slots starting at starScore.
      settings[slot] = slotFromFile(data_candystar, star, slot, level);
    }
  }
  settings[LevelSlot::initialCandyCount] =
      data_candynumber.empty() ? kDefaultInitialCandies : LevelRules::fieldInt(data_candynumber, 0);
  const int floor = data_isbottom.empty() ? kClosedFloor : LevelRules::fieldInt(data_isbottom, 0);
  // A missing file counts as a closed floor, and the level's override is applied to that default
  // too.
  settings[LevelSlot::bottomFlag] = LevelRules::overrideSlot(LevelSlot::bottomFlag, level, floor);
}

}  // namespace

void PlayScene::readNowLevelData() {
  LevelRules::readLevelFiles(levelId(),
                             {&data_backstage, &date_candydata, &data_candynext, &data_candystar,
                              &data_candystone, &data_candynumber, &data_isbottom});
}

// The order matters: initEngine reads lowGravityFlag for the gravity and closedBottom for a flat
// floor or a slope, so the level kind and the settings must be in place before it runs.
void PlayScene::handleDataInit() {
  continuesBought = 0;
  candySkin = MyCandy::skinForSaved(MyGameData::MyDate_otherData[kSkinSlot]);
  applyLevelKind(*this);

  const LevelRules::TargetSources sources{date_candydata, data_candynext, data_candystone};
  const auto targets = LevelRules::computeTargets(sources, levelId(), LevelRules::Copy::Play,
                                                  MyGameData::MyDate_otherData);
  // Progress goes back to 0 together with the new target, so no count from an earlier level meets
  // it.
  for (int kind = 0; kind < kObjectiveKinds; ++kind) {
    taskTitle[kind] = targets[kind];
    taskTitleAt[kind] = 0;
  }

  fillLevelSettings(levelSettings);
  closedBottom = levelSettings[LevelSlot::bottomFlag] != 0;
  initEngine();
}
