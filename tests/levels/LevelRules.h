#pragma once

#include "levels/LevelFileReader.h"

// What the game's fixed per-level rules add to a level's files or change in its layout, as far as
// the level design has to respect it.
namespace levels_test {

// Let-through target that the rules give a level (none of the files holds one); 0 none.
int letThroughTarget(int id);

// Star-candy target that the objective cards add on levels 142..159; 0 none.
int extraStarTarget(int id);

// The rules open the floor of these levels whatever their isbottom file says.
bool floorForcedOpen(int id);

// Levels 156..159 take their time limit from the budget that levels 155.. share.
bool timeFromSharedBudget(int id);

// The star-candy target the level is played with.
int playedStarTarget(const LevelData& level);

struct PlacedStar {
  bool made = false;       // the layout makes a piece for the record
  bool chainable = false;  // a chain can remove it: a colour star, not a diamond star
  int colour = -1;         // 0..4 for a colour star
  float x = 0;             // where the layout puts it (a moving star: where it starts)
  float y = 0;
};

// The star candy that the layout makes from fixed-candy record `index`.
PlacedStar placeFixedCandy(int id, int index, const LayoutRecord& record);

// Stars of the level that chains can remove, given the colours that fall.
int chainableStars(const LevelData& level);

}  // namespace levels_test
