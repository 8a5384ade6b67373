#pragma once
// A patient player that plays a level of the sample pack in-process: it taps
// the objective cards away, then keeps drawing the longest chain of idle
// touching candies of one colour that the game's own link rule accepts (one
// through a pinned star candy that the chain removes first, and of chains as
// long the one through more bombs), with the touch events a finger makes, and
// waits for the board to settle between chains, until the level is won or lost.

#include <string>
#include <vector>

#include "play/PlayScene.h"

namespace greedy {

/// The longest chain (at most maxLength candies) the player could draw now:
/// idle candies a finger may pick, each touching the one before by the link
/// rule, none twice. Empty when no chain of three or more exists.
std::vector<MyCandy*> longestChain(PlayScene& scene, int maxLength);

/// The chain the player draws: of the chains of three or more, one through
/// the most pinned star candies of a colour (diamond-coloured ones only
/// change colour), then the longest, then the one through the most bombs.
std::vector<MyCandy*> bestChain(PlayScene& scene, int maxLength);

struct Progress {
  int kind;  // objective kind 0..11
  int reached;
  int target;
};

struct LevelResult {
  std::string name;  // "level 17", "tactics", "survival"
  bool won = false;
  bool lost = false;  // neither: the time cap ran out first
  int failReason = -1;
  int chains = 0;
  float seconds = 0.f;
  std::vector<Progress> progress;
  /// One line of the sweep's table.
  std::string line() const;
};

/// Where a level is played from: a chapter level id 0..159, or an endless mode.
constexpr int kTactics = -1;
constexpr int kSurvival = -2;

/// Plays the level from a fresh save (its tutorial done) with the sample pack
/// at `assets`; gives up after `maxSeconds` of play time. The same seed plays
/// the same game.
LevelResult play(int level, const std::string& assets, float maxSeconds, long seed = 0);

}  // namespace greedy
