/*
 * Works out from a level id and a fixed-candy record's index and code whether the layout makes a
 * star, where it goes and what colour it has, and answers per-level questions from small tables.
 * placeFixedCandy rejects records first, then takes the position, and asks for a colour only when
 * the star is no diamond star. chainableStars runs it over a level's records in file order,
 * because the rules depend on the index. Nothing here keeps changing state, so calls may come in
 * any order.
 */
#include "levels/LevelRules.h"

#include <map>

namespace levels_test {

namespace {

bool between(int value, int low, int high) { return value >= low && value <= high; }

bool isColourStarCode(int code) { return between(code, 0, 4); }

// A skipped record yields no piece. On level 129 a record with code 12 is placed at index 2 but
// skipped at index 3.
bool recordIsSkipped(int id, int index, int code) {
  return (id == 118 && index >= 5) || (id == 129 && between(code, 10, 14) && index >= 3) ||
         (id == 145 && isColourStarCode(code) && index >= 6);
}

bool recordIsDiamondStar(int id, int index, int code) {
  switch (id) {
    case 142:
    case 143:
    case 146:
    case 147:
    case 155:
    case 157:
      return code == 1;
    case 144:
      return isColourStarCode(code) && index <= 14;
    case 145:
      return isColourStarCode(code) && index <= 5;
    case 151:
      return between(code, 0, 3);
    case 152:
      return between(code, 11, 14);
    case 153:
      return between(code, 10, 14);
    case 154:
      return isColourStarCode(code) && (index == 3 || between(index, 10, 16));
    case 156:
      return isColourStarCode(code) && index == 0;
    case 159:
      return between(code, 5, 9);  // rocks and diamond candies pinned as stars
    default:
      return false;
  }
}

// The level cases must come before the general remainder: code 0 on level 112 gives 4, where the
// remainder would give 0. Elsewhere codes five apart share a colour, so 3, 8 and 13 all give 3.
int starColour(int id, int index, int code) {
  if (code == 0 && id == 112) {
    return 4;
  }
  if (code == 0 && id == 113) {
    return 3;
  }
  if (code == 0 && id == 119) {
    return 2;
  }
  if (id == 142 && index == 17 && code != 1 && isColourStarCode(code)) {
    return 1;
  }
  return code % 5;
}

struct Position {
  float x;
  float y;
};

bool isMovingStarCode(int code) { return code == 0 || between(code, 2, 4); }

// Where the layout rules of the named levels move a fixed candy.
Position starPosition(int id, int index, const LayoutRecord& r) {
  const int code = r.code;
  if (id == 2 && isColourStarCode(code) && (index == 0 || index == 2)) {
    return {index == 0 ? r.x - 70 : r.x + 70, r.y + 250};
  }
  if ((id == 125 && code == 12) || (id == 141 && code == 10)) {
    return {r.x, r.y + (id == 125 ? 90.0f : 15.0f)};
  }
  if ((id == 142 || id == 143) && code == 1) {
    return {r.x, r.y - (id == 142 ? 40.0f : 50.0f)};
  }
  if (id == 142 && isMovingStarCode(code) && (index == 12 || index == 13)) {
    return {r.x + 60, r.y + 210};
  }
  if (id == 142 && isMovingStarCode(code) && (index == 14 || index == 15)) {
    return {r.x - 60, r.y};
  }
  if (id == 143 && isMovingStarCode(code) &&
      (index == 2 || index == 3 || index == 12 || index == 14)) {
    // All four stars start at x 320; indexes 2 and 3 keep their own y, while 12 and 14 get 320
    // added.
    return {320, index <= 3 ? r.y : r.y + 320};
  }
  if (id == 144 && isColourStarCode(code) && index <= 14) {
    return {r.x, r.y - 100};
  }
  if (id == 145 && isColourStarCode(code) && index <= 5) {
    return {r.x, r.y - 70};
  }
  if (id == 145 && between(code, 5, 9) && (index == 11 || index == 12)) {
    return {r.x, r.y + 150};
  }
  if (id == 151 && between(code, 0, 3)) {
    return {r.x, r.y - 70};
  }
  return {r.x, r.y};
}

}  // namespace

int letThroughTarget(int id) {
  static const std::map<int, int> targets = {
      {110, 100}, {111, 150}, {112, 100}, {116, 180}, {117, 200}, {119, 150}, {124, 100},
      {129, 50},  {139, 100}, {141, 100}, {146, 15},  {152, 1},   {155, 1}};
  const auto found = targets.find(id);
  return found == targets.end() ? 0 : found->second;
}

int extraStarTarget(int id) {
  static const std::map<int, int> targets = {{142, 7}, {151, 5}, {154, 9}, {157, 8}, {159, 14}};
  const auto found = targets.find(id);
  return found == targets.end() ? 0 : found->second;
}

bool floorForcedOpen(int id) { return id == 146; }

bool timeFromSharedBudget(int id) { return between(id, 156, 159); }

// An added objective wins over the file's own target, so level 142 is played to 7 whatever its
// file holds.
int playedStarTarget(const LevelData& level) {
  if (extraStarTarget(level.id) != 0) {
    return extraStarTarget(level.id);
  }
  if (level.starCandies == 1) {  // every fixed candy record
    return level.id == 156 ? 11 : static_cast<int>(level.fixedCandies.size());
  }
  return level.starCandies;
}

PlacedStar placeFixedCandy(int id, int index, const LayoutRecord& record) {
  const int code = record.code;
  PlacedStar star;
  // A rejected record returns the default star, with made false and colour -1.
  if (!between(code, 0, 14) || recordIsSkipped(id, index, code)) {
    return star;
  }
  star.made = true;
  const auto position = starPosition(id, index, record);
  star.x = position.x;
  star.y = position.y;
  if (!recordIsDiamondStar(id, index, code)) {
    star.chainable = true;
    star.colour = starColour(id, index, code);
  }
  return star;
}

int chainableStars(const LevelData& level) {
  int count = 0;
  for (std::size_t k = 0; k < level.fixedCandies.size(); ++k) {
    const auto star = placeFixedCandy(level.id, static_cast<int>(k), level.fixedCandies[k]);
    // The chainable test has to come first: a diamond star keeps colour -1, which the cast would
    // turn into a huge index.
    if (star.chainable && level.colourWeight[static_cast<std::size_t>(star.colour)] > 0) {
      ++count;
    }
  }
  return count;
}

}  // namespace levels_test
