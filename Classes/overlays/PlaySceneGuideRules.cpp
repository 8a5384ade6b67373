// The tutorial check: the hint rules in priority order. The first rule whose
// condition holds and whose target is found on the board shows its hint,
// moves its saved step on and saves the game; one hint per check at most.

#include <array>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "level/ObjectiveKinds.h"
#include "level/TaskTitleLabel.h"
#include "overlays/GuideSearch.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"

using engine::Vec2;

namespace {

constexpr int kRaisedZ = 300;
constexpr int kCourseLevel = 5;
// Index in MyDate_guide of the bomb course's step; the course is over once that entry holds
// kCourseDone.
constexpr int kCourseStep = 23;
constexpr int kCourseDone = 6;
constexpr int kSharedClockLevel = 155;
constexpr int kRiderHitsField = 4;
constexpr float kHintDelay = 3.f;
// This id and the next must match the hint numbers in kRules, because cherkGuide uses them to pick
// the rules whose failed target may free held input.
constexpr int kGlovesChainHint = 2002;
constexpr int kHammerSmashHint = 1004;

float xs() { return GameInfo::get_xScale(); }
float ys() { return GameInfo::get_yScale(); }

/// Where the hint's hand starts and its text box stands, and whether the
/// new step is written at once.
struct Shown {
  Vec2 hand;
  Vec2 box;
  // False leaves the new step in memory only: cherkGuide still sets it but skips the file write.
  bool save = true;
};

const Vec2 kOff{-1000.f, -1000.f};

Vec2 boxAt(float y) { return {320.f * xs(), y * ys()}; }

/// The box above or below a candy, `gap` design units away.
Vec2 boxBy(const MyCandy& candy, float gap) {
  // The box goes towards the middle of the 960-high design, where there is room for it. At scale 1
  // and gap 250, a candy at y 600 gets its box at 350 and one at y 300 gets it at 550.
  const float y = candy.getPositionY();
  return {320.f * xs(), y >= 480.f * ys() ? y - gap * ys() : y + gap * ys()};
}

template <typename Pred>
MyCandy* firstPiece(const PlayScene& scene, Pred pred) {
  for (MyCandy* piece : scene.boardCandies) {
    if (pred(*piece)) return piece;
  }
  return nullptr;
}

template <typename Pred>
int countPieces(const PlayScene& scene, Pred pred) {
  int n = 0;
  for (const MyCandy* piece : scene.boardCandies) n += pred(*piece) ? 1 : 0;
  return n;
}

bool isBomb(const MyCandy& c) { return c.bombSprite != nullptr; }
bool isRock(const MyCandy& c) { return c.candyType == CandyType::kRock; }
bool isStar(const MyCandy& c) { return c.specialKind == CandyKind::kStar; }
// Holds only while the diamond kinds lie next to each other in CandyType's numbering.
bool isDiamond(const MyCandy& c) {
  return c.candyType >= CandyType::kFirstDiamond && c.candyType <= CandyType::kLastDiamond;
}
// The limit is in design units and counts as low enough itself; the candy's own y is already
// scaled.
bool lowEnough(const MyCandy& c, float y) { return c.getPositionY() <= y * ys(); }

bool anyBelow(const PlayScene& s, bool (*kind)(const MyCandy&), float y) {
  return firstPiece(s, [&](const MyCandy& c) { return kind(c) && lowEnough(c, y); }) != nullptr;
}

// ---- Targets ------------------------------------------------------------------

std::optional<Shown> offAt480(PlayScene&) { return Shown{kOff, boxAt(480.f)}; }
std::optional<Shown> offAt680(PlayScene&) { return Shown{kOff, boxAt(680.f)}; }

/// The hand beside tool icon i, which is raised above the dark layer.
template <int Tool, int BoxY>
std::optional<Shown> slot(PlayScene& s) {
  // The icon list may be shorter than the rule expects; the rule is then passed over before any
  // icon is touched.
  if (Tool >= static_cast<int>(s.poolIconVector.size())) return std::nullopt;
  engine::Sprite* icon = s.poolIconVector[Tool];
  icon->setLocalZOrder(kRaisedZ);
  const Vec2 at = icon->getPosition();
  return Shown{{at.x + 30.f * GameInfo::get_minScale(), at.y}, boxAt(static_cast<float>(BoxY))};
}

/// The time or move counter of the HUD.
std::optional<Shown> counter(PlayScene&) {
  return Shown{{168.f * xs(), 922.f * ys()}, boxAt(600.f)};
}

/// The hand on one candy, which becomes myGuideSprite0 and is raised.
std::optional<Shown> onCandy(PlayScene& s, MyCandy* candy, float gap) {
  // Leaves before myGuideSprite0 and the layers are touched, so a failed target has no side
  // effects here.
  if (candy == nullptr) return std::nullopt;
  s.myGuideSprite0 = candy;
  s.raiseHintCandy(candy);
  return Shown{candy->getPosition(), boxBy(*candy, gap)};
}

// The numbers are template parameters because GuideRule::target is a plain function pointer, which
// can carry no extra arguments. onSpecial<CandyKind::kStar, 700, 250> looks for the first star at
// or under design height 700 and sets the box 250 units off.
template <int Kind, int MaxY, int Gap>
std::optional<Shown> onSpecial(PlayScene& s) {
  return onCandy(s,
                 firstPiece(s,
                            [](const MyCandy& c) {
                              return c.specialKind == Kind &&
                                     lowEnough(c, static_cast<float>(MaxY));
                            }),
                 static_cast<float>(Gap));
}

std::optional<Shown> onStarForHammer(PlayScene& s) {
  return onCandy(s, firstPiece(s, isStar), 200.f);
}

std::optional<Shown> onFirstBomb(PlayScene& s) { return onCandy(s, firstPiece(s, isBomb), 250.f); }

// Serves hints 19 and 20, which point at the same kind of candy one after the other while step 18
// goes from 0 to 1 to 2.
std::optional<Shown> onDiamond(PlayScene& s) {
  return onCandy(
      s, firstPiece(s, [](const MyCandy& c) { return isDiamond(c) && lowEnough(c, 800.f); }),
      200.f);
}

std::optional<Shown> onRock(PlayScene& s) {
  MyCandy* rock = firstPiece(s, [](const MyCandy& c) { return isRock(c) && lowEnough(c, 800.f); });
  if (rock != nullptr) engine::log("引导 岩石 ");
  return onCandy(s, rock, 200.f);
}

std::optional<Shown> onElevator(PlayScene& s) {
  // The elevator is only pointed at here; cherkGuide raises its parts once the hint exists.
  if (s.elevatorCandy == nullptr) return std::nullopt;
  return Shown{s.elevatorCandy->getPosition(), boxAt(480.f)};
}

void raiseAll(PlayScene& s, const PlayScene::CandyList& list) {
  for (MyCandy* candy : list) s.raiseHintCandy(candy);
}

/// A chain in cherkBoomVector; the hand walks it.
std::optional<Shown> chainShown(PlayScene& s, bool found, float boxY) {
  // The searches fill cherkBoomVector only when they succeed, so a failed one has to leave here
  // before anything is raised.
  if (!found) return std::nullopt;
  raiseAll(s, s.cherkBoomVector);
  return Shown{kOff, boxAt(boxY)};
}

std::optional<Shown> glovesChain(PlayScene& s) {
  return chainShown(s, guide::searchGlovesChain(s), 850.f);
}
std::optional<Shown> bombPath(PlayScene& s) {
  return chainShown(s, guide::searchBombPath(s), 600.f);
}
std::optional<Shown> tenCandies(PlayScene& s) {
  return chainShown(s, guide::searchGreedyWalk(s, 10), 600.f);
}
std::optional<Shown> sevenCandies(PlayScene& s) {
  const bool found = guide::searchGreedyWalk(s, 7);
  if (found) engine::log("7个糖果链接  100");
  return chainShown(s, found, 600.f);
}

template <int Length, int MaxY>
std::optional<Shown> firstChain(PlayScene& s) {
  if (!guide::searchFirstChain(s, Length, static_cast<float>(MaxY))) return std::nullopt;
  // Must pick the same list as searchFirstChain does: three candies go to guideThreeVector, any
  // other length to guideFourVector.
  const PlayScene::CandyList& list = Length == 3 ? s.guideThreeVector : s.guideFourVector;
  raiseAll(s, list);
  return Shown{kOff, {320.f * xs(), list[1]->getPositionY() + 250.f * ys()}};
}

std::optional<Shown> bombChain(PlayScene& s) {
  MyCandy* bomb = nullptr;
  MyCandy* neighbour = nullptr;
  if (!guide::searchBombChain(s, bomb, neighbour)) return std::nullopt;
  // searchBombChain leaves one of the two lists filled and the other empty, so emptiness tells the
  // variants apart.
  const bool threeVariant = !s.guideThreeVector.empty();
  raiseAll(s, threeVariant ? s.guideThreeVector : s.guideFourVector);
  // The side is chosen by the bomb but the distance is measured from its neighbour: at scale 1, a
  // bomb at y 600 with a neighbour at 650 puts the box at 400.
  const float gap = bomb->getPositionY() >= 480.f * ys() ? -250.f : 250.f;
  // Only the bomb-between-two variant writes its step at once.
  return Shown{kOff, {320.f * xs(), neighbour->getPositionY() + gap * ys()}, !threeVariant};
}

/// The let-through objective's label; with none the step is still finished.
std::optional<Shown> letThroughLabel(PlayScene& s) {
  for (engine::Node* node : s.taskLabels) {
    auto* label = dynamic_cast<TaskTitleLabel*>(node);
    if (label == nullptr || label->kind != Objective::kLetThrough) continue;
    label->setLocalZOrder(kRaisedZ);
    return Shown{label->getPosition(), {320.f * xs(), label->getPositionY() - 200.f * ys()}};
  }
  // cherkGuide moves and saves a step only for a hint that was shown, so it is done here;
  // otherwise rule 18 would match again at the next check.
  MyGameData::MyDate_guide[17] = 2;
  MyGameData::writeMyGameDataFile();
  return std::nullopt;
}

// ---- Conditions -----------------------------------------------------------------

/// What a rule may look at.
struct Facts {
  const PlayScene& scene;
  int level;
  // Points at the live MyDate_guide, so a later condition in the same check sees what a target
  // wrote, such as letThroughLabel's step 17.
  const int* step;
  float clock;  // seconds since the objective cards left
};

// The count is stored as text. A record too short to hold the field gives 0, and so does text that
// does not start with a number.
int riderHits() {
  return data_candystar.size() > kRiderHitsField
             ? std::atoi(data_candystar[kRiderHitsField].c_str())
             : 0;
}

/// What the check does once a rule's hint is up.
enum class After { nothing, freeInput, lockInput, raiseElevator };

// One row of the table. Once `when` holds and `target` finds its spot, MyDate_guide[stepIndex]
// becomes stepAfter, which keeps the rule from matching again.
struct GuideRule {
  int hint;  // -1: the check ends here
  bool (*when)(const Facts&);
  std::optional<Shown> (*target)(PlayScene&);
  int stepIndex;
  int stepAfter;
  After after = After::nothing;
};

// Order is priority. A sequence runs through the values of one step: hints 1002, 1003 and 1004
// take step 25 from 0 to 1, to 3 and to 2, so step values are marks and not a rising count. The
// array size must equal the number of rows, since a missing row would have a null `when` that
// cherkGuide calls.
const std::array<GuideRule, 50> kRules = {{
    {3000, [](const Facts& f) { return f.step[30] == 0 && f.level == 33; }, offAt480, 30, 2},
    {2002, [](const Facts& f) { return f.step[29] == 4; }, glovesChain, 29, 5, After::freeInput},
    {2001, [](const Facts& f) { return f.step[29] == 1; }, slot<0, 300>, 29, 3},
    {2000,
     [](const Facts& f) {
       return log_level_wan_number > 2 && f.step[29] == 0 && f.clock > kHintDelay;
     },
     offAt480, 29, 1},
    {1010, [](const Facts& f) { return f.step[28] == 1; }, slot<2, 480>, 28, 3},
    {1009, [](const Facts& f) { return f.step[28] == 0 && countPieces(f.scene, isBomb) > 2; },
     offAt480, 28, 1},
    {1008, [](const Facts& f) { return f.level == 6 && f.step[27] == 1; }, slot<5, 700>, 27, 3},
    {1007,
     [](const Facts& f) {
       // The hint waits until at least 50 candies are on the board; hint 1005 below does the same.
       return f.level == 6 && f.step[27] == 0 && f.scene.boardCandies.size() > 49;
     },
     offAt480, 27, 1},
    {1006, [](const Facts& f) { return f.level == 3 && f.step[26] == 1; }, slot<3, 700>, 26, 3},
    {1005,
     [](const Facts& f) {
       return f.level == 3 && f.step[26] == 0 && f.scene.boardCandies.size() > 49;
     },
     offAt480, 26, 1},
    {1004, [](const Facts& f) { return f.level == 2 && f.step[25] == 3; }, onStarForHammer, 25, 2},
    {1003, [](const Facts& f) { return f.level == 2 && f.step[25] == 1; }, slot<4, 300>, 25, 3},
    {1002,
     [](const Facts& f) {
       return f.level == 2 && f.step[25] == 0 && countPieces(f.scene, isStar) == 1;
     },
     offAt480, 25, 1},
    {1001, [](const Facts& f) { return f.step[24] == 1; }, slot<1, 300>, 24, 2},
    {1000, [](const Facts& f) { return f.step[24] == 0 && countPieces(f.scene, isRock) > 2; },
     offAt480, 24, 1},
    // The bomb course of its level.
    {102,
     [](const Facts& f) {
       // The course walks step 23 through 0, 7, 1, 2, 3, 4, 5 and 6, showing hints 102, 100, 101,
       // 103, 104, 105 and 106 in that order, whatever their order in the table.
       return f.level == kCourseLevel && f.step[23] == 0 && f.clock > kHintDelay;
     },
     offAt480, 23, 7},
    {106, [](const Facts& f) { return f.level == kCourseLevel && f.step[23] == 5; }, offAt480, 23,
     6},
    {105,
     [](const Facts& f) { return f.level == kCourseLevel && f.step[23] == 4 && f.clock > 4.f; },
     offAt480, 23, 5},
    {104,
     [](const Facts& f) {
       // With no path between the bombs, step 23 stays at 3 and the closing row ends the check, so
       // the search is tried again next time.
       return f.level == kCourseLevel && f.step[23] == 3 && f.clock > kHintDelay;
     },
     bombPath, 23, 4, After::freeInput},
    {103, [](const Facts& f) { return f.level == kCourseLevel && f.step[23] == 2; }, tenCandies, 23,
     3, After::freeInput},
    {101,
     [](const Facts& f) {
       return f.level == kCourseLevel && f.step[23] == 1 && f.clock > kHintDelay;
     },
     onFirstBomb, 23, 2},
    {100,
     [](const Facts& f) {
       // Hint 100 is the one rule that locks both input keys after its hint is created; hints 103
       // and 104 free them again.
       return f.level == kCourseLevel && f.step[23] == 7 && f.clock >= kHintDelay;
     },
     sevenCandies, 23, 1, After::lockInput},
    {-1, [](const Facts& f) { return f.level == kCourseLevel; }, nullptr, 0, 0},
    // The first levels.
    {23, [](const Facts& f) { return f.step[0] == 0 && f.clock >= kHintDelay; }, offAt480, 0, 1},
    {0, [](const Facts& f) { return f.step[0] == 1; }, firstChain<3, 600>, 0, 2},
    {24, [](const Facts& f) { return f.step[1] == 1; }, offAt480, 1, 2},
    {1, [](const Facts& f) { return f.step[0] == 2 && f.step[1] == 0; }, firstChain<4, 700>, 1, 1},
    {25, [](const Facts& f) { return f.step[2] == 0 && f.scene.dropInterval() == 0; }, offAt480, 2,
     1},
    {2, [](const Facts& f) { return f.step[2] == 1 && f.scene.dropInterval() == 0; }, offAt480, 2,
     2},
    {26, [](const Facts& f) { return f.step[3] == 1; }, offAt480, 3, 2},
    {3, [](const Facts& f) { return f.step[3] == 0 && anyBelow(f.scene, isStar, 700.f); },
     onSpecial<CandyKind::kStar, 700, 250>, 3, 1},
    {4, [](const Facts& f) { return f.step[4] == 0 && f.scene.taskTitle[0] > 0; }, counter, 4, 2},
    {5, [](const Facts& f) { return f.step[5] == 0; }, onSpecial<CandyKind::kGiant, 700, 250>, 5,
     2},
    {6, [](const Facts& f) { return f.step[6] == 0; }, onSpecial<CandyKind::kMummy, 700, 250>, 6,
     2},
    {7, [](const Facts& f) { return f.step[7] == 0 && f.scene.taskTitle[1] > 0; }, counter, 7, 1},
    {27, [](const Facts& f) { return f.step[7] == 1; }, offAt480, 7, 2},
    {8, [](const Facts& f) { return f.step[8] == 0; }, onSpecial<CandyKind::kNinja, 700, 250>, 8,
     2},
    {9, [](const Facts& f) { return f.step[9] == 0; }, onSpecial<CandyKind::kFrozen, 700, 250>, 9,
     2},
    {10, [](const Facts& f) { return f.step[10] == 0; }, onSpecial<CandyKind::kLife, 700, 250>, 10,
     2},
    {11, [](const Facts& f) { return f.step[11] == 0 && f.scene.lowGravityFlag; }, offAt480, 11, 2},
    {28, [](const Facts& f) { return f.step[12] == 1; }, offAt480, 12, 2},
    {12, [](const Facts& f) { return f.step[12] == 0 && riderHits() != 0; }, onElevator, 12, 1,
     After::raiseElevator},
    {13, [](const Facts& f) { return f.step[13] == 0 && f.level == kSharedClockLevel; }, offAt680,
     13, 2},
    {16, [](const Facts& f) { return f.step[15] == 0; }, bombChain, 15, 2},
    {17, [](const Facts& f) { return f.step[16] == 0 && !f.scene.closedBottom; }, offAt480, 16, 2},
    {18, [](const Facts& f) { return f.step[17] == 0 && f.scene.taskTitle[11] > 0; },
     letThroughLabel, 17, 2},
    {19, [](const Facts& f) { return f.step[18] == 0; }, onDiamond, 18, 1},
    {20, [](const Facts& f) { return f.step[18] == 1; }, onDiamond, 18, 2},
    {21, [](const Facts& f) { return f.level == 6 && f.step[19] == 0; }, offAt480, 19, 2},
    {22, [](const Facts& f) { return f.step[20] == 0; }, onRock, 20, 2},
}};

/// Frees the input that a tool's tutorial step held for its next hint.
void freeToolHold(PlayScene& s) {
  if (guiding_guideTime != 0.f) return;  // a hint's own hold runs out by itself
  // The course keeps its lock until its last step is done, so a failed tool hint must not open the
  // input early.
  if (s.levelId() == kCourseLevel && MyGameData::MyDate_guide[kCourseStep] != kCourseDone) return;
  // Anything else in either key is another code, which clearing would lose.
  if (s.gamekey[0] != ActionCode::kInputLocked || s.gamekey[1] != ActionCode::kInputLocked) return;
  s.gamekey[0] = s.gamekey[1] = ActionCode::kNone;
}

}  // namespace

// Looks for the first rule that can show something. The order inside is fixed: condition, target,
// hint, input keys, step, save. Targets act on the board themselves, for example by raising
// candies, so they are called only once the condition holds; apart from what they do, a hint that
// is not shown moves no step.
void PlayScene::cherkGuide() {
  // -1 means that no hint is up; a second hint would overwrite the id of the first.
  if (gameGuideId != -1) return;
  int* step = MyGameData::MyDate_guide;
  const Facts facts{*this, levelId(), step, boardShownTime};
  for (const GuideRule& rule : kRules) {
    if (!rule.when(facts)) continue;
    if (rule.hint < 0) return;  // the course level shows nothing else
    const std::optional<Shown> shown = rule.target(*this);
    if (!shown) {
      // Nothing on the board to point at: the next rule. The gloves and the
      // hammer hold input for this hint; without it nothing would free it.
      if (rule.hint == kGlovesChainHint || rule.hint == kHammerSmashHint) freeToolHold(*this);
      continue;
    }
    gameGuideId = rule.hint;
    // The target took the elevator's position as it was, so the elevator is stopped before the
    // hint is built on that point.
    if (rule.after == After::raiseElevator) setElevatorPaused(true);
    createMyGuide(shown->hand, shown->box, nullptr);
    // Runs after createMyGuide, so these values of the two keys stand whatever the hint set.
    switch (rule.after) {
      case After::freeInput:
        gamekey[0] = gamekey[1] = ActionCode::kNone;
        break;
      case After::lockInput:
        gamekey[0] = gamekey[1] = ActionCode::kInputLocked;
        break;
      case After::raiseElevator:
        // 301 to 303 keep the three parts stacked in this order above kRaisedZ. onElevator made
        // sure of the candy only, so the rider and the sprite may be null.
        if (elevatorCandy != nullptr) elevatorCandy->setLocalZOrder(301);
        if (elevatorRider != nullptr) elevatorRider->setLocalZOrder(302);
        if (elevatorSprite != nullptr) elevatorSprite->setLocalZOrder(303);
        break;
      case After::nothing:
        break;
    }
    step[rule.stepIndex] = rule.stepAfter;
    if (shown->save) MyGameData::writeMyGameDataFile();
    return;
  }
}
