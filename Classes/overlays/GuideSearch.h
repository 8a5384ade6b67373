#pragma once
// The tutorial's board searches: the candies a chain hint points at, found
// through the game's own link rule. Each search either fills its list and
// answers true, or leaves the list empty and answers false; none loops on a
// board where its chain cannot be completed.

class PlayScene;
class MyCandy;

namespace guide {

/// The gloves chain: the first fixed-star candy, then up to seven idle candies
/// of its type, no bombs, in the lower part of the board (cherkBoomVector).
bool searchGlovesChain(PlayScene& scene);

/// A path from the first bomb towards the second through touching idle candies
/// (cherkBoomVector); false when the path gets stuck before both bombs are in.
bool searchBombPath(PlayScene& scene);

/// A greedy walk of `length` touching idle candies without bombs from the
/// board's first piece (cherkBoomVector); false when it gets stuck.
bool searchGreedyWalk(PlayScene& scene, int length);

/// The first chain of `length` (3 or 4) touching idle plain-colour candies
/// whose first candy lies at or below `maxY` design units (guideThreeVector or
/// guideFourVector).
bool searchFirstChain(PlayScene& scene, int length, float maxY);

/// A bomb with a chain next to it: the bomb, a neighbour and a neighbour of
/// that (guideThreeVector), or the bomb between two neighbours
/// (guideFourVector). `neighbour` is the bomb's neighbour the box is placed by.
bool searchBombChain(PlayScene& scene, MyCandy*& bomb, MyCandy*& neighbour);

/// False only when every candy the chain hint on screen lets its chain start
/// on has left the board. Hints that let a chain start anywhere, and hints
/// that ask for no chain, always answer true.
bool hintChainCanStart(const PlayScene& scene);

}  // namespace guide
