// The per-level rules over the level files: targets of the play scene and of
// the hub's preview, settings slots, the shared time budget of the last
// levels, and the sample pack's levels as the play scene and the hub see them.

#include <climits>
#include <string>
#include <vector>

#include "PlayLoopFixture.h"
#include "level/LevelRules.h"

namespace {

using LevelRules::Copy;
using LevelRules::Fields;

// The comma-separated text becomes one string per field, the same form a level file takes once it
// is read, so the tests can write file contents inline.
Fields split(const std::string& text) {
  Fields fields;
  GameInfo::split(text, ",", fields);
  return fields;
}

// One level's files with a distinct value in every field the targets read.
struct SampleFiles {
  // Fields count from zero. Field 1 is the time limit in milliseconds, so 100000 reads as 100
  // seconds, and field 12 holds 6, the star candy count used when every placed one is wanted.
  Fields candydata = split("0,100000,77,8,4321,20,20,20,20,20,0,3,6,0");
  // Apart from the values a rule replaces, a target shows which field it came from: 5555 for kind
  // 3 is field 0, 44 for kind 1 is field 1 and 9 for kind 4 is field 2.
  Fields candynext = split("5555,44,9,2,4,45,46,3,5,6,7,8,9,11");
  Fields candystone = split("13");

  // Without otherData the call reads an array of zeros, meaning that no seconds of the shared
  // budget are spent. Tests of the budget pass their own array.
  std::array<int, 12> targets(int level, Copy copy, const float* otherData = nullptr) const {
    static float noBudgetUsed[MyGameData::kOtherDataSize] = {};
    return LevelRules::computeTargets({candydata, candynext, candystone}, level, copy,
                                      otherData != nullptr ? otherData : noBudgetUsed);
  }
};

// One expected target. The kind is the index into the twelve values computeTargets returns, and
// the copy picks the play scene's rules or the hub's.
struct TargetCase {
  int level;
  Copy copy;
  int kind;
  int expected;
};

}  // namespace

// A case shows either the file value coming through or a rule replacing it. At level 56 play gives
// 180 seconds while the hub keeps the file's 100; the hub gives 180 only at 57. Such differences
// are expected here, so aligning the two copies breaks this test.
TEST(LevelRulesTest, TargetsTakeTheRulesOfTheirCopy) {
  const SampleFiles files;
  const TargetCase cases[] = {
      {0, Copy::Play, 0, 100},     {0, Copy::Play, 4, 9},     {0, Copy::Hub, 1, 44},
      {5, Copy::Play, 0, 0},       {5, Copy::Play, 2, 300},   {5, Copy::Play, 6, 0},
      {5, Copy::Play, 9, 0},       {56, Copy::Play, 0, 180},  {56, Copy::Hub, 0, 100},
      {57, Copy::Hub, 0, 180},     {37, Copy::Play, 1, 30},   {37, Copy::Hub, 1, 44},
      {147, Copy::Play, 3, 10000}, {147, Copy::Hub, 3, 5555}, {118, Copy::Play, 4, 5},
      {118, Copy::Hub, 4, 9},      {118, Copy::Play, 0, 0},   {129, Copy::Play, 11, 50},
      {129, Copy::Hub, 11, 100},   {129, Copy::Play, 4, 3},   {129, Copy::Hub, 4, 9},
      {141, Copy::Play, 11, 100},  {141, Copy::Hub, 11, 200}, {117, Copy::Play, 11, 200},
      {146, Copy::Play, 11, 0},    {146, Copy::Hub, 11, 15},  {152, Copy::Hub, 11, 1},
      {142, Copy::Play, 4, 9},     {142, Copy::Hub, 4, 7},    {159, Copy::Hub, 4, 14},
      {143, Copy::Play, 4, 6},     {38, Copy::Play, 4, 12},   {38, Copy::Hub, 4, 12},
      {38, Copy::Play, 2, 0},      {38, Copy::Play, 1, 25},   {24, Copy::Play, 5, 3},
      {86, Copy::Play, 6, 12},     {120, Copy::Play, 7, 25},  {83, Copy::Play, 8, 8},
      {25, Copy::Play, 9, 15},     {61, Copy::Play, 10, 8},   {69, Copy::Play, 3, 50000},
  };
  for (const TargetCase& c : cases) {
    EXPECT_EQ(files.targets(c.level, c.copy)[c.kind], c.expected)
        << "level " << c.level << (c.copy == Copy::Play ? " play" : " hub") << " kind " << c.kind;
  }
}

// With a 1 in candynext field 2 the target is no longer that number but the count in candydata
// field 12, so level 0 wants 6. A level's own rule still wins: level 38 in the hub stays at 12,
// and 156 wants 11 in play but 6 in the hub.
TEST(LevelRulesTest, EveryPlacedStarCandyFollowsTheRecordCountAndItsOwnRules) {
  SampleFiles files;
  files.candynext[2].assign(1, '1');  // every hand-placed star candy; candydata field 12 holds 6
  const TargetCase cases[] = {
      {0, Copy::Play, 4, 6},    {38, Copy::Play, 4, 6}, {38, Copy::Hub, 4, 12},
      {156, Copy::Play, 4, 11}, {156, Copy::Hub, 4, 6}, {145, Copy::Play, 4, 7},
  };
  for (const TargetCase& c : cases) {
    EXPECT_EQ(files.targets(c.level, c.copy)[c.kind], c.expected) << c.level;
  }
}

// From level 156 on the limit is 600 seconds less what the earlier levels of the group used, cut
// to whole seconds and never below zero. Level 157 with 200 and 150 used gets 600 - 350 = 250, and
// 599.5 used leaves 0. Level 158 reads only three slots, so the 999 in the fourth changes nothing.
// Level 155 keeps the file's 100.
TEST(LevelRulesTest, LastLevelsShareOneTimeBudget) {
  const SampleFiles files;  // file time 100 s
  struct Case {
    int level;
    std::vector<float> used;  // slots 23, 24, ...
    int seconds;
  };
  const Case cases[] = {
      {155, {300.f}, 100},
      {156, {500.f}, 100},
      {156, {600.f}, 0},
      {156, {700.f}, 0},
      {156, {599.5f}, 0},
      {157, {200.f, 150.f}, 250},
      {158, {100.f, 100.f, 100.f, 999.f}, 300},
      {159, {100.f, 100.f, 100.f, 100.f}, 200},
      // A save whose used seconds are out of all range: the longest limit, not none.
      {156, {-1.0e10f}, INT_MAX},
  };
  for (const Case& c : cases) {
    // Zeroed afresh for each case, so the slots a case doesn't list count as nothing used.
    float otherData[MyGameData::kOtherDataSize] = {};
    for (std::size_t i = 0; i < c.used.size(); ++i) otherData[23 + i] = c.used[i];
    for (const Copy copy : {Copy::Play, Copy::Hub}) {
      EXPECT_EQ(files.targets(c.level, copy, otherData)[0], c.seconds) << c.level;
    }
  }
}

// Empty field lists must not be read past their end. Kinds 0 to 10 fall back to 0, while kind 11
// comes from the level number alone and is still 100 at level 110.
TEST(LevelRulesTest, TargetsOfMissingFilesStayZeroButLetThroughStillApplies) {
  const Fields none;
  float otherData[MyGameData::kOtherDataSize] = {};
  const auto targets = LevelRules::computeTargets({none, none, none}, 110, Copy::Play, otherData);
  for (int kind = 0; kind < 11; ++kind) EXPECT_EQ(targets[kind], 0) << kind;
  EXPECT_EQ(targets[11], 100);
}

// A rule either sets a fixed value or scales the file's. Level 35 takes seven tenths in slots 11
// and 12 with the fraction dropped, so 45 gives 31 and 14 gives 9. Slot 16 is doubled at level
// 121, from 4321 to 8642. A slot without a rule for the level, such as 14 at level 5, returns the
// file value.
TEST(LevelRulesTest, SlotsTakeTheirRulesOrScaleTheFileValue) {
  struct Case {
    int slot;
    int level;
    int fileValue;
    int expected;
  };
  const Case cases[] = {
      {0, 0, 30, 30},       {0, 5, 30, 0},         {2, 5, 30, 100},   {1, 35, 40, 19},
      {3, 49, 5, 20},       {4, 112, 0, 25},       {5, 19, 7, 0},     {5, 72, 0, 10},
      {8, 46, 1, 18},       {9, 86, 0, 7},         {10, 129, 5, 0},   {11, 35, 45, 31},
      {12, 35, 46, 32},     {11, 35, 10, 7},       {12, 35, 14, 9},   {16, 40, 4321, 3024},
      {16, 40, 5000, 3500}, {16, 121, 4321, 8642}, {16, 1, 2000, 0},  {16, 51, 0, 3200},
      {16, 148, 0, 5000},   {17, 92, 5, 20},       {17, 45, 9, 3},    {17, 35, 9, 7},
      {18, 41, 1, 7000},    {19, 41, 1, 15000},    {20, 68, 1, 5000}, {22, 146, 1, 0},
      {22, 145, 1, 1},      {14, 5, 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelRules::overrideSlot(c.slot, c.level, c.fileValue), c.expected)
        << "slot " << c.slot << " level " << c.level;
  }
  // A doubled interval past the int range stays the longest one, not a negative one.
  EXPECT_EQ(LevelRules::overrideSlot(16, 121, 2000000000), INT_MAX);
}

// The second argument is the file's value. It comes back only where the level has no rule, as at
// 85.
TEST(LevelRulesTest, ElevatorRiderHitsTakeTheRuleOverTheFile) {
  EXPECT_EQ(LevelRules::riderHits(89, 5), 80);
  EXPECT_EQ(LevelRules::riderHits(84, 5), 35);
  EXPECT_EQ(LevelRules::riderHits(91, 5), 8);
  EXPECT_EQ(LevelRules::riderHits(85, 5), 5);
}

// ---- The sample pack's levels ------------------------------------------------------

namespace {

class HubPreview : public ChooiseScene {
 public:
  HubPreview() = default;
};

}  // namespace

class SamplePackLevelTest : public PlayLoopTest {
 protected:
  // The pack's folder is chosen after the base set-up, which prepares level files of its own.
  void SetUp() override {
    PlayLoopTest::SetUp();
    useLevelFolder(samplePackFolder());
  }

  /// The settings level `id` is played with, from its files in the pack.
  PlayScene* playedLevel(int id) {
    selectLevel(id);
    PlayScene* scene = keptScene();
    scene->handleDataInit();
    kept_.push_back(scene);
    delete world;  // each build makes a world of its own
    // Cleared so that neither the next build nor the tear-down touches the deleted world. The
    // returned scene is therefore good for reading its settings, not for stepping.
    world = nullptr;
    return scene;
  }

  void TearDown() override {
    // Each scene was retained when it was made, so pointers from playedLevel stay valid through
    // the whole test and are given up here, before the base takes its set-up down.
    for (PlayScene* scene : kept_) destroy(scene);
    PlayLoopTest::TearDown();
  }

  std::vector<PlayScene*> kept_;
};

TEST_F(SamplePackLevelTest, LevelFivePlaysColourTwoOnlyWithoutLimitsOrSpecials) {
  const PlayScene* level = playedLevel(5);
  EXPECT_EQ(level->taskTitle[0], 0);
  EXPECT_EQ(level->taskTitle[2], 300);
  const int weights[5] = {0, 0, 100, 0, 0};
  for (int colour = 0; colour < 5; ++colour) {
    EXPECT_EQ(level->levelSettings[colour], weights[colour]) << colour;
  }
  // Relies on the slots from rockWeight to lifeChance being numbered without a gap; a slot added
  // between them is checked here too.
  for (int slot = LevelSlot::rockWeight; slot <= LevelSlot::lifeChance; ++slot) {
    EXPECT_EQ(level->levelSettings[slot], 0) << slot;
  }
  EXPECT_EQ(level->dropInterval(), 0);
  EXPECT_EQ(level->dropBatchSize(), 6);
}

TEST_F(SamplePackLevelTest, ScalingRulesWorkOnThePacksFileValues) {
  // The same seven tenths as in the slot test: a file value of 5000 becomes 3500. Level 121
  // doubles its value to 6000.
  EXPECT_EQ(playedLevel(40)->dropInterval(), 3500);
  EXPECT_EQ(playedLevel(121)->dropInterval(), 6000);
  const PlayScene* level35 = playedLevel(35);
  EXPECT_EQ(level35->levelSettings[LevelSlot::lifeHitsFrom], 7);
  EXPECT_EQ(level35->levelSettings[LevelSlot::lifeHitsTo], 9);
  EXPECT_FALSE(playedLevel(146)->closedBottom);
  EXPECT_TRUE(playedLevel(0)->closedBottom);
}

TEST_F(SamplePackLevelTest, HubPreviewAgreesWithPlayExceptWhereItsRulesDiffer) {
  auto* hub = new HubPreview();
  struct Case {
    int level;
    int kind;
    bool agree;
  };
  for (const Case c : {Case{21, 2, true}, Case{84, 5, true}, Case{110, 11, true},
                       Case{118, 4, true}, Case{129, 11, false}, Case{146, 11, false}}) {
    // The same split as selectLevel, twenty levels to a chapter: level 146 is chapter 7, index 6.
    sceneId = c.level / 20;
    hub->chooiseLevelIndex = c.level % 20;
    // A leftover count, so the check after readyFile proves that the progress was reset and not
    // merely zero already.
    taskTitleAt[c.kind] = 7;
    hub->readyFile();
    EXPECT_EQ(taskTitleAt[c.kind], 0);
    EXPECT_EQ(tdata_candynext.size(), 14u);
    const int played = playedLevel(c.level)->taskTitle[c.kind];
    EXPECT_EQ(taskTitle[c.kind] == played, c.agree)
        << c.level << ": hub " << taskTitle[c.kind] << ", play " << played;
  }
  // Reads what the last case left behind, so level 146 has to stay at the end of the list.
  EXPECT_EQ(taskTitle[11], 15);  // the let-through objective the cards add on 146
  hub->release();
}
