#pragma once
// The in-play leaderboard panel's shared pieces: the globals of the panel
// (they outlive no play scene: the scene's end clears them) and the reading
// of a board entry's score, which the hub's leaderboard reads the same way.

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class ClippingRectangleNode;
class Label;
class Sprite;
}  // namespace engine

/// Board shown (0..2); -1 once the player leaves the result screen.
extern int play_KtPlayList_Id;
/// Avatar sprite of row i at index i.
extern engine::RefVector<engine::Sprite> play_ktplay_imgVect;
extern engine::ClippingRectangleNode* KtPlayList_Clip;
extern engine::Sprite* paimingSprite;
extern engine::Label* paiming;
/// A login has succeeded and the friends list is to be reloaded.
extern bool play_KtPlayList_update;
extern float play_KtPlayList_moveSpeed;

namespace Leaderboard {

constexpr int kBoards = 3;

/// KTPlay board id of board 0 (chapter levels), 1 (tactics), 2 (survival); null outside.
const char* boardId(int board);

/// A score text read as a decimal integer: an optional sign and the leading
/// digits, no digits read as 0; values past the int range stop at its ends.
int parseScoreText(const std::string& text);

/// What a row shows of an entry's score.
struct RowScore {
  int shown = 0;    // stars (board 0) or the value (boards 1, 2); never below 0
  int chapter = 0;  // board 0 only
  int level = 0;    // board 0 only
};
/// Board 0 holds stars x 1000 + chapter x 100 + level.
RowScore decodeScore(int board, const std::string& text);

/// Forgets the panel's requests still waiting for an answer; for a reset that
/// drops the answers on their way (the tests' set-up).
void forgetUnansweredRequests();

}  // namespace Leaderboard
