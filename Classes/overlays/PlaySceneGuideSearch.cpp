// The tutorial's chain searches over the board, in board order, through the
// one link rule of the game (PlayScene::isSameColor_isNear).

#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "level/MyCandy.h"
#include "overlays/GuideSearch.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"

namespace guide {

namespace {

constexpr float kGlovesMaxY = 600.f;
constexpr std::size_t kGlovesLongest = 8;
constexpr float kBombMaxY = 900.f;

bool idle(const MyCandy& candy) { return candy.state == PieceState::kIdle; }
bool isBomb(const MyCandy& candy) { return candy.bombSprite != nullptr; }
// Relies on the plain colours having the lowest numbers in CandyType.
bool isPlainColour(const MyCandy& candy) { return candy.candyType <= CandyType::kLastColour; }
float designY(float y) { return y * GameInfo::get_yScale(); }

/// The candies a search has taken, so none is taken twice.
class Marks {
 public:
  bool has(const MyCandy* candy) const { return taken_.contains(candy); }
  void take(const MyCandy* candy) { taken_.insert(candy); }

 private:
  std::unordered_set<const MyCandy*> taken_;
};

void fill(PlayScene::CandyList& list, const std::vector<MyCandy*>& candies) {
  list.clear();
  for (MyCandy* candy : candies) list.pushBack(candy);
}

/// Whether c lies on the target's side of last, axis by axis.
bool towards(const MyCandy& c, const MyCandy& last, const MyCandy& target) {
  // Each axis is checked on its own, and standing still on one is allowed. With last at (100, 100)
  // and the target at (300, 200), a candy at (160, 100) passes and one at (40, 160) fails on x.
  const engine::Vec2 p = c.getPosition();
  const engine::Vec2 l = last.getPosition();
  const engine::Vec2 t = target.getPosition();
  const bool xOk = l.x <= t.x ? p.x >= l.x : p.x <= l.x;
  const bool yOk = l.y <= t.y ? p.y >= l.y : p.y <= l.y;
  return xOk && yOk;
}

int bombsIn(const std::vector<MyCandy*>& chain) {
  int bombs = 0;
  for (const MyCandy* candy : chain) bombs += isBomb(*candy) ? 1 : 0;
  return bombs;
}

/// Depth-first search D: extends `chain` to `length` candies.
bool extendChain(PlayScene& scene, std::vector<MyCandy*>& chain, std::size_t length) {
  if (chain.size() == length) return true;
  for (MyCandy* next : scene.boardCandies) {
    if (!isPlainColour(*next) || !idle(*next)) continue;
    if (std::find(chain.begin(), chain.end(), next) != chain.end()) continue;
    if (!scene.isSameColor_isNear(chain.back(), next)) continue;
    chain.push_back(next);
    if (extendChain(scene, chain, length)) return true;
    // Undoes the step, so the next candidate starts from the same chain and the caller gets its
    // chain back unchanged when false is returned.
    chain.pop_back();
  }
  return false;
}

}  // namespace

// Gathers the first star and up to seven idle, bomb-free candies of its type from the lower board.
// No link between them is tested, and a star with no partner still counts as found.
bool searchGlovesChain(PlayScene& scene) {
  scene.cherkBoomVector.clear();
  engine::log("cherkBoomVector 的初始化 长度 ：%d", 0);
  MyCandy* star = nullptr;
  for (MyCandy* piece : scene.boardCandies) {
    if (piece->specialKind == CandyKind::kStar) {
      star = piece;
      break;
    }
  }
  // The fixed-star candy may be gone by now: then there is nothing to point at.
  if (star == nullptr) return false;
  std::vector<MyCandy*> chain{star};
  for (MyCandy* piece : scene.boardCandies) {
    if (piece == star || piece->candyType != star->candyType || !idle(*piece) || isBomb(*piece) ||
        piece->getPositionY() > designY(kGlovesMaxY)) {
      continue;
    }
    chain.push_back(piece);
    if (chain.size() >= kGlovesLongest) break;
  }
  fill(scene.cherkBoomVector, chain);
  return true;
}

bool searchBombPath(PlayScene& scene) {
  scene.cherkBoomVector.clear();
  std::vector<MyCandy*> bombs;
  for (MyCandy* piece : scene.boardCandies) {
    if (isBomb(*piece)) bombs.push_back(piece);
    if (bombs.size() == 2) break;
  }
  if (bombs.size() < 2) return false;
  const MyCandy& target = *bombs[1];
  std::vector<MyCandy*> chain{bombs[0]};
  Marks marks;
  // Only the first bomb is marked, so the second can still join the chain.
  marks.take(bombs[0]);
  // Both bombs must be in, with at least one candy between or beside them.
  while (bombsIn(chain) < 2 || chain.size() < 3) {
    // A pass that adds nothing ends the search, and taken candies are not taken again, so the loop
    // cannot run forever.
    bool added = false;
    for (MyCandy* c : scene.boardCandies) {
      // Read anew for each candidate, because one pass may add several candies, each linked to the
      // one just added. The loop's own test is made only between passes, so the chain may run on
      // past the second bomb.
      MyCandy* last = chain.back();
      if (marks.has(c) || !idle(*c) || !scene.isSameColor_isNear(last, c) ||
          !towards(*c, *last, target)) {
        continue;
      }
      chain.push_back(c);
      marks.take(c);
      added = true;
    }
    if (!added) return false;  // the path is stuck: no hint this time
  }
  fill(scene.cherkBoomVector, chain);
  return true;
}

// Takes the first free neighbour at each step and never goes back, so it can miss a chain that
// backtracking as in extendChain would find. The first candy of the board is the start and is not
// itself tested for being idle or a bomb. On failure cherkBoomVector stays empty.
bool searchGreedyWalk(PlayScene& scene, int length) {
  scene.cherkBoomVector.clear();
  if (scene.boardCandies.empty()) return false;
  std::vector<MyCandy*> chain{scene.boardCandies.front()};
  Marks marks;
  marks.take(chain.front());
  while (static_cast<int>(chain.size()) < length) {
    MyCandy* next = nullptr;
    for (MyCandy* c : scene.boardCandies) {
      if (!marks.has(c) && idle(*c) && !isBomb(*c) && scene.isSameColor_isNear(chain.back(), c)) {
        next = c;
        break;
      }
    }
    if (next == nullptr) return false;  // no free neighbour: the walk ends short
    chain.push_back(next);
    marks.take(next);
  }
  fill(scene.cherkBoomVector, chain);
  return true;
}

bool searchFirstChain(PlayScene& scene, int length, float maxY) {
  PlayScene::CandyList& list = length == 3 ? scene.guideThreeVector : scene.guideFourVector;
  list.clear();
  for (MyCandy* first : scene.boardCandies) {
    // The height limit holds for the first candy only; the rest of the chain may lie higher.
    if (!isPlainColour(*first) || !idle(*first) || first->getPositionY() > designY(maxY)) continue;
    std::vector<MyCandy*> chain{first};
    if (extendChain(scene, chain, static_cast<std::size_t>(length))) {
      fill(list, chain);
      return true;
    }
  }
  return false;
}

// Tries two shapes for each bomb that is low enough. A chain of bomb, x and y goes to
// guideThreeVector as soon as one is found. Neighbours of the bomb that lead no further collect in
// `around`; the second of them completes a bomb with two neighbours, which goes to guideFourVector
// although it has three candies. On success one list is filled and the other cleared, and
// bombChain relies on that.
bool searchBombChain(PlayScene& scene, MyCandy*& bomb, MyCandy*& neighbour) {
  for (MyCandy* b : scene.boardCandies) {
    if (!isBomb(*b) || b->getPositionY() > designY(kBombMaxY)) continue;
    std::vector<MyCandy*> around{b};
    for (MyCandy* x : scene.boardCandies) {
      if (!idle(*x) || x->getPosition() == b->getPosition() || !scene.isSameColor_isNear(b, x)) {
        continue;
      }
      for (MyCandy* y : scene.boardCandies) {
        if (y == b || y == x || !idle(*y) || !scene.isSameColor_isNear(x, y)) continue;
        fill(scene.guideThreeVector, {b, x, y});
        scene.guideFourVector.clear();
        bomb = b;
        neighbour = x;
        return true;
      }
      around.push_back(x);
      if (around.size() == 3) {
        fill(scene.guideFourVector, around);
        scene.guideThreeVector.clear();
        bomb = b;
        neighbour = x;
        return true;
      }
    }
  }
  scene.guideThreeVector.clear();
  scene.guideFourVector.clear();
  return false;
}

// Tells whether the current hint's stored candies are still there: one left on the board is
// enough. Hints without a stored chain count as startable.
bool hintChainCanStart(const PlayScene& scene) {
  const PlayScene::CandyList* starts = nullptr;
  switch (scene.gameGuideId) {
    case 0:
      starts = &scene.guideThreeVector;
      break;
    case 1:
      starts = &scene.guideFourVector;
      break;
    case 16:
      starts = scene.guideFourVector.empty() ? &scene.guideThreeVector : &scene.guideFourVector;
      break;
    case 100:
    case 103:
    case 104:
      starts = &scene.cherkBoomVector;
      break;
    default:
      return true;
  }
  // A list never filled names no candy that could have left the board.
  if (starts->empty()) return true;
  for (const MyCandy* candy : *starts) {
    if (scene.boardCandies.contains(candy)) return true;
  }
  return false;
}

}  // namespace guide
