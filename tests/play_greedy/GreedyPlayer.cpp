/*
 * Plays levels in-process by queuing touches with the director and stepping its main loop at a
 * fixed frame time. A play resets the save and clock, starts the scene and taps its cards away,
 * then repeats three steps: wait for the board to settle, search it for a chain, drag a finger
 * through that chain. The search is a depth-first walk over the live pieces. The chain holds plain
 * pointers into the board, so it is used up by the drag before another frame runs. Progress is
 * read from the scene itself, which is retained until the result is filled in.
 */
#include "play_greedy/GreedyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/io/FileUtils.h"
#include "hub/ChooiseScene.h"
#include "play/PlayCodes.h"
#include "state/MyGameData.h"

namespace greedy {

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kSearchBudget = 200000;  // chain extensions tried per search
constexpr float kSettleSpeed = 0.5f;   // metres a second
constexpr float kMinWait = 0.4f;
constexpr float kMaxWait = 3.f;
constexpr int kCourseEntry = 23;
constexpr int kCourseDone = 6;
constexpr int kGuideEntries = 31;
constexpr int kHintDone = 2;
constexpr float kPlayBandBottom = 75.f;  // design units, just above the tool icons
constexpr float kPlayBandTop = 850.f;

/// On the screen, where a finger can touch it.
bool onScreen(const MyCandy& candy) {
  const engine::Size frame = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 p = candy.getPosition();
  return p.x >= 0.f && p.x <= frame.width && p.y >= 0.f && p.y <= frame.height;
}

/// Between the tool bar and the title bar, where a touch-down starts a chain
/// and presses no button.
bool inPlayBand(const MyCandy& candy) {
  // The band is given for a 960-high frame and scaled to the real one: at height 480 it runs from
  // 37.5 to 425.
  const float ys = engine::Director::getInstance()->getVisibleSize().height / 960.f;
  return candy.getPositionY() >= kPlayBandBottom * ys && candy.getPositionY() <= kPlayBandTop * ys;
}

bool mayStartOrExtend(const MyCandy& candy) {
  return onScreen(candy) && candy.state == PieceState::kIdle && !candy.hitPending &&
         candy.candyType <= CandyType::kLastDiamond && candy.candyType != CandyType::kRock &&
         candy.getParent() != nullptr;
}

/// A pinned star candy a chain removes (a diamond-coloured one only changes
/// colour, so it is worth no more than any other link).
bool isStarPiece(const MyCandy& candy) {
  if (candy.candyType > CandyType::kLastColour) return false;
  return candy.specialKind == CandyKind::kStar || candy.specialKind == CandyKind::kFrozenStar ||
         candy.specialKind == CandyKind::kMummyStar;
}

// Holds references to the scene and the piece list, so both must outlive it. One object serves all
// starting pieces of a search, which lets best, bestValue and budget carry over from start to
// start.
struct Search {
  PlayScene& scene;
  const std::vector<MyCandy*>& pieces;
  int maxLength;
  bool preferStars;
  std::vector<MyCandy*> path;
  std::vector<MyCandy*> best;
  int bestValue = 0;
  int budget = kSearchBudget;

  /// Length, and with preferStars far more for every pinned star candy in it;
  /// of two chains as long, the one that sets off more bombs.
  int valueOf(const std::vector<MyCandy*>& chain) const {
    int value = 10 * static_cast<int>(chain.size());
    // Shorter chains earn no bonus: a pair through a star would otherwise score 1020, hide a plain
    // chain of three worth 30, and then be thrown out as too short. With the bonus, a star chain
    // of three is worth 1030 against 80 for eight plain links, while one bomb lifts a chain of
    // four to 41, still below the 50 of a chain of five.
    if (preferStars && chain.size() >= 3) {
      for (const MyCandy* candy : chain) {
        value += isStarPiece(*candy) ? 1000 : 0;
        value += candy->bombSprite != nullptr ? 1 : 0;
      }
    }
    return value;
  }

  void extend() {
    const int value = valueOf(path);
    // Strictly greater, so of equal chains the first found stays, and the result follows the order
    // of the board's pieces.
    if (value > bestValue) {
      best = path;
      bestValue = value;
    }
    if (static_cast<int>(path.size()) >= maxLength) return;
    // Without bonuses nothing can beat a chain of full length, so the search unwinds. With them,
    // another chain of that length may still hold more stars or bombs.
    if (!preferStars && best.size() >= static_cast<std::size_t>(maxLength)) return;
    for (MyCandy* next : pieces) {
      // Every candidate looked at costs one, even those rejected below. Once the budget is spent,
      // the callers up the recursion return at their next candidate too, and best keeps what was
      // found so far.
      if (--budget <= 0) return;
      if (std::find(path.begin(), path.end(), next) != path.end()) continue;
      if (!scene.isSameColor_isNear(path.back(), next)) continue;
      path.push_back(next);
      extend();
      // Restores the path, so the next candidate is tried from the same end piece.
      path.pop_back();
    }
  }
};

void frames(int n) {
  for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(kFrame);
}

bool boardIsStill(const PlayScene& scene) {
  for (const MyCandy* piece : scene.boardCandies) {
    // Pieces without a body or with a non-dynamic one are left out, as their speed says nothing
    // about settling.
    if (piece->body == nullptr || piece->body->GetType() != b2_dynamicBody) continue;
    if (piece->getPositionY() < 0.f) continue;  // on its way out of an open floor
    if (piece->body->GetLinearVelocity().Length() > kSettleSpeed) return false;
  }
  return true;
}

bool finished(const PlayScene& scene) { return scene.levelWon || scene.levelLost; }

void waitForStillBoard(const PlayScene& scene) {
  float waited = 0.f;
  // The minimum wait gives a board that was just touched time to start moving before stillness
  // counts; the maximum, about 180 frames, ends the wait on a board that never rests.
  while (!finished(scene) && waited < kMaxWait && (waited < kMinWait || !boardIsStill(scene))) {
    frames(1);
    waited += kFrame;
  }
}

void tap(engine::Vec2 at) {
  engine::Director* director = engine::Director::getInstance();
  director->queueTouch(engine::TouchPhase::Began, at);
  director->queueTouch(engine::TouchPhase::Ended, at);
  frames(1);
}

// The chain must not be empty. All positions are queued before a frame runs, so the finger passes
// through the places where the search saw the pieces.
void drag(const std::vector<MyCandy*>& chain) {
  engine::Director* director = engine::Director::getInstance();
  director->queueTouch(engine::TouchPhase::Began, chain.front()->getPosition());
  for (std::size_t i = 1; i < chain.size(); ++i) {
    director->queueTouch(engine::TouchPhase::Moved, chain[i]->getPosition());
  }
  director->queueTouch(engine::TouchPhase::Ended, chain.back()->getPosition());
  frames(2);  // the touches, then the release
}

void startLevel(int level, long seed) {
  // The scene seeds its random draws from the clock: a fixed clock and seed
  // make every run of a level the same.
  engine::Clock::setFixed("2026-05-01 10:00:00");
  engine::Clock::advance(static_cast<double>(seed));
  MyGameData::reSetData();
  MyGameData::MyDate_guide[kCourseEntry] = kCourseDone;
  for (int i = 0; i < kGuideEntries; ++i) {
    if (i != kCourseEntry) MyGameData::MyDate_guide[i] = kHintDone;
  }
  for (int& booster : ChooiseScene::temporaryPoolNumber_chooise) booster = 0;
  if (level >= 0) {
    GameChooiseMode = -1;
    // Twenty levels to a chapter: level 37 becomes chapter index 1, level index 17.
    PlayScene::setScenelevelNumber(level / 20, level % 20);
  } else {
    GameChooiseMode = level == kTactics ? 0 : 1;
    PlayScene::setScenelevelNumber(-1, -1);
  }
  engine::Director::getInstance()->runWithScene(PlayScene::playCreate());
  frames(2);
}

PlayScene* runningPlayScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return nullptr;
  // Looks at direct children only and returns the first play layer, or null when there is none.
  for (engine::Node* child : scene->getChildren()) {
    if (auto* play = dynamic_cast<PlayScene*>(child)) return play;
  }
  return nullptr;
}

}  // namespace

namespace {

std::vector<MyCandy*> searchChain(PlayScene& scene, int maxLength, bool preferStars) {
  std::vector<MyCandy*> pieces;
  for (MyCandy* piece : scene.boardCandies) {
    if (mayStartOrExtend(*piece)) pieces.push_back(piece);
  }
  Search search{scene, pieces, maxLength, preferStars, {}, {}};
  for (MyCandy* start : pieces) {
    if (search.budget <= 0) break;
    if (!preferStars && search.best.size() >= static_cast<std::size_t>(maxLength)) break;
    // Only the first piece must lie in the band; later links need only be on the screen.
    if (!inPlayBand(*start)) continue;
    search.path = {start};
    search.extend();
  }
  // A lone piece or a pair is recorded as best too, so short results are dropped here.
  if (search.best.size() < 3) return {};
  return search.best;
}

}  // namespace

std::vector<MyCandy*> longestChain(PlayScene& scene, int maxLength) {
  return searchChain(scene, maxLength, false);
}

std::vector<MyCandy*> bestChain(PlayScene& scene, int maxLength) {
  return searchChain(scene, maxLength, true);
}

std::string LevelResult::line() const {
  char head[160];
  const char* outcome = won ? "won" : lost ? "lost" : "unfinished";
  static const char* const kReasons[] = {"moves", "time", "overflow"};
  // A lost level whose reason is outside 0 to 2 is shown as given up, which also keeps the array
  // index in range.
  const std::string reason = lost && failReason >= 0 && failReason <= 2
                                 ? std::string(" (") + kReasons[failReason] + ")"
                             : lost ? " (given up)"
                                    : "";
  std::snprintf(head, sizeof head, "| %s | %s%s | %d | %.0f |", name.c_str(), outcome,
                reason.c_str(), chains, seconds);
  // Indexed by objective kind without a check, so the order and the twelve entries must match the
  // kinds 0 to 11.
  static const char* const kKinds[] = {"time",  "moves",  "candies", "score", "stars", "life",
                                       "giant", "frozen", "ninja",   "mummy", "rocks", "through"};
  std::string targets;
  for (const Progress& p : progress) {
    if (!targets.empty()) targets += ", ";
    targets += std::string(kKinds[p.kind]) + " " + std::to_string(p.reached) + "/" +
               std::to_string(p.target);
  }
  return std::string(head) + " " + targets + " |";
}

LevelResult play(int level, const std::string& assets, float maxSeconds, long seed) {
  engine::FileUtils::getInstance()->setSearchPaths({assets, assets + "/img", assets + "/sound"});
  startLevel(level, seed);
  LevelResult result;
  result.name = level == kTactics    ? "tactics"
                : level == kSurvival ? "survival"
                                     : "level " + std::to_string(level);
  PlayScene* scene = runningPlayScene();
  if (scene == nullptr) return result;
  // Keeps the layer alive through the frames below, so its final counters can still be read after
  // the loop.
  scene->retain();
  // The cards leave at a tap once they are up.
  for (int tries = 0; !scene->taskViews.empty() && tries < 20; ++tries) {
    // Half a second passes before each tap, and the limit of 20 tries ends the loop after about
    // ten seconds even if cards remain.
    frames(30);
    tap({320.f, 500.f});
  }
  while (!finished(*scene) && scene->playTime < maxSeconds) {
    waitForStillBoard(*scene);
    // The level can end during the wait, and then no further chain is drawn or counted.
    if (finished(*scene)) break;
    const std::vector<MyCandy*> chain = bestChain(*scene, 8);
    if (chain.empty()) {
      frames(30);  // the refill or the stuck check brings new candies
      continue;
    }
    drag(chain);
    ++result.chains;
  }
  result.won = scene->levelWon;
  result.lost = scene->levelLost;
  result.failReason = scene->failReason;
  result.seconds = scene->playTime;
  for (int kind = 0; kind < PlayScene::kObjectiveKinds; ++kind) {
    const int target = scene->taskTitle[kind];
    if (target == 0) continue;
    // The first two kinds keep their progress in counters of their own, the rest in taskTitleAt.
    // Kinds with a target of zero were skipped above.
    const int reached = kind == 0   ? static_cast<int>(scene->taskTime)
                        : kind == 1 ? scene->taskStepNumber
                                    : scene->taskTitleAt[kind];
    result.progress.push_back({kind, reached, target});
  }
  scene->release();
  return result;
}

}  // namespace greedy
