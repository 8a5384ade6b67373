#pragma once
// What the play scene's units need to know about a tutorial hint by its id:
// whether it waits for the player, whether a chain closes it, the tool a gift
// hint gives, and the text it shows. One table each, shared by the check, the
// overlay, the touch router and the play loop.

#include <algorithm>
#include <array>

namespace guide {

/// Hints that stay until the player does what they ask: no tap dismisses them
/// and they never time out.
inline constexpr std::array<int, 14> kWaitingHints = {0,    1,    16,   100,  103,  104,  1001,
                                                      1003, 1004, 1006, 1008, 1010, 2001, 2002};

/// Hints that a released chain of the demanded length closes.
inline constexpr std::array<int, 7> kChainHints = {0, 1, 16, 100, 103, 104, 2002};

inline constexpr bool hintWaitsForPlayer(int id) {
  return std::find(kWaitingHints.begin(), kWaitingHints.end(), id) != kWaitingHints.end();
}

inline constexpr bool isChainHint(int id) {
  return std::find(kChainHints.begin(), kChainHints.end(), id) != kChainHints.end();
}

/// A gift hint: its close flies the tool's picture to the tool bar and adds
/// one saved unit of the tool.
struct HintGift {
  int hintId;
  int tool;
  bool setWait;    // guideWaitTime = 1: the tool's next hint comes 0.5 s later
  bool lockInput;  // both gamekey codes -100 until that hint frees them
};

inline constexpr std::array<HintGift, 6> kHintGifts = {{
    {2000, 0, true, true},
    {1000, 1, false, false},
    {1009, 2, true, true},
    {1005, 3, true, true},
    {1002, 4, true, false},
    {1007, 5, true, true},
}};

inline constexpr const HintGift* giftOfHint(int id) {
  for (const HintGift& gift : kHintGifts) {
    if (gift.hintId == id) return &gift;
  }
  return nullptr;
}

/// How the hand moves under a hint.
enum class HandMotion {
  stays,         // placed on its start point
  wiggle,        // back and forth at the time counter
  dynamiteDrop,  // from the dynamite's icon over the board and back
  cubeDrop,      // from the cube's icon to the first piece 300 units up
  walkThree,     // the three candies of guideThreeVector: 1 2 3 2 1
  walkFour,      // the four candies of guideFourVector: 1 2 3 4 3 2 1
  walkBomb,      // the bomb hint's three candies
  walkSeven,     // cherkBoomVector: 1 .. 7 and back to 1
  walkTen,       // cherkBoomVector: 1 .. 10 and back to 1
  walkAll,       // every candy of cherkBoomVector, over and over
};

/// The text and the extras of a hint (a gift hint's picture comes from its gift).
struct HintLook {
  int hintId;
  int text;  // index into LocalText::my_Text
  HandMotion hand;
  bool shortShade;  // leaves the time and move counters bright
  bool goalsArrow;  // the arrow at the objectives
};

inline constexpr std::array<HintLook, 49> kHintLooks = {{
    {0, 83, HandMotion::walkThree, false, false},
    {1, 84, HandMotion::walkFour, false, false},
    {2, 86, HandMotion::stays, false, false},
    {3, 88, HandMotion::stays, false, false},
    {4, 89, HandMotion::wiggle, true, false},
    {5, 91, HandMotion::stays, false, false},
    {6, 92, HandMotion::stays, false, false},
    {7, 93, HandMotion::stays, true, false},
    {8, 95, HandMotion::stays, false, false},
    {9, 96, HandMotion::stays, false, false},
    {10, 97, HandMotion::stays, false, false},
    {11, 98, HandMotion::stays, false, false},
    {12, 100, HandMotion::stays, false, false},
    {13, 101, HandMotion::stays, false, false},
    {16, 104, HandMotion::walkBomb, false, false},
    {17, 105, HandMotion::stays, false, false},
    {18, 106, HandMotion::stays, false, false},
    {19, 107, HandMotion::stays, false, false},
    {20, 108, HandMotion::stays, false, false},
    {21, 109, HandMotion::stays, false, false},
    {22, 110, HandMotion::stays, false, false},
    {23, 77, HandMotion::stays, false, false},
    {24, 73, HandMotion::stays, false, true},
    {25, 85, HandMotion::stays, false, false},
    {26, 87, HandMotion::stays, false, false},
    {27, 94, HandMotion::stays, false, false},
    {28, 99, HandMotion::stays, false, false},
    {100, 82, HandMotion::walkSeven, false, false},
    {101, 90, HandMotion::stays, false, false},
    {102, 81, HandMotion::stays, false, false},
    {103, 80, HandMotion::walkTen, false, false},
    {104, 79, HandMotion::walkAll, false, false},
    {105, 75, HandMotion::stays, false, false},
    {106, 76, HandMotion::stays, false, false},
    {1000, 72, HandMotion::stays, false, false},
    {1001, 68, HandMotion::stays, false, false},
    {1002, 69, HandMotion::stays, false, false},
    {1003, 67, HandMotion::stays, false, false},
    {1004, 62, HandMotion::stays, false, false},
    {1005, 71, HandMotion::stays, false, false},
    {1006, 66, HandMotion::dynamiteDrop, false, false},
    {1007, 70, HandMotion::stays, false, false},
    {1008, 65, HandMotion::cubeDrop, false, false},
    {1009, 61, HandMotion::stays, false, false},
    {1010, 63, HandMotion::stays, false, false},
    {2000, 60, HandMotion::stays, false, false},
    {2001, 64, HandMotion::stays, false, false},
    {2002, 78, HandMotion::walkAll, false, false},
    {3000, 109, HandMotion::stays, false, false},
}};

/// The look of a hint; null for an id no hint has.
inline constexpr const HintLook* lookOfHint(int id) {
  for (const HintLook& look : kHintLooks) {
    if (look.hintId == id) return &look;
  }
  return nullptr;
}

}  // namespace guide
