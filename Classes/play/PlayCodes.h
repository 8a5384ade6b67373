#pragma once
// The integer codes the units of the play scene share: the states of a
// piece's state machine, the secondary menus, the action codes held in
// `gamekey`, the tools by their place on the tool bar and the reasons a level
// is lost. Each code is declared here once.

/// States of a piece (`MyCandy::state`).
namespace PieceState {
constexpr int kIdle = 0;
constexpr int kSelected = 1;    // linked into the chain being drawn
constexpr int kHit = 2;         // waits out its delay, then the hit is carried out
constexpr int kChainBurst = 3;  // loses hit points, dies or survives
constexpr int kRecolour = 5;    // a diamond candy changes colour
constexpr int kDying = 6;       // the bomb burst's half second
constexpr int kShrinking = 7;   // a giant is replaced by a smaller copy
constexpr int kStarBurst = 8;   // a fixed star candy's half second
constexpr int kFadingOut = 12;  // leaves the board at the end of a level
constexpr int kDead = 20;       // removed by the candy run
constexpr int kIdleLit = 60;    // idle, kept highlighted by a tool
/// `stateTimer` of a dead piece whose sparks are still to fly.
constexpr float kSparksPending = 100.f;
}  // namespace PieceState

/// The secondary menus (`PlayScene::secMenuKind`).
namespace MenuKind {
constexpr int kNone = -1;
constexpr int kPause = 0;
constexpr int kWin = 1;
constexpr int kLose = 2;
constexpr int kContinueOffer = 3;
}  // namespace MenuKind

/// Action codes of `gamekey`.
namespace ActionCode {
constexpr int kNone = -1;
constexpr int kInputLocked = -100;  // until an animation's end sets both back to kNone
constexpr int kChain = 100;         // a chain being drawn; in gamekey[1] the finger lifted
constexpr int kDynamiteHeld = 603;
constexpr int kCubeHeld = 605;
constexpr int kMenuOpen = 777;
constexpr int kListDragged = 2008;  // the in-play leaderboard list
}  // namespace ActionCode

/// Tools by their place on the tool bar, in the saved counts and in the shop.
namespace Tool {
constexpr int kGloves = 0;
constexpr int kPickaxe = 1;
constexpr int kDetonator = 2;
constexpr int kDynamite = 3;
constexpr int kHammer = 4;
constexpr int kMysticCube = 5;
constexpr int kCount = 6;
constexpr int kNone = -1;
}  // namespace Tool

/// Why a level was lost (`PlayScene::failReason`).
namespace FailReason {
constexpr int kNone = -1;
constexpr int kMoves = 0;
constexpr int kTime = 1;
constexpr int kOverflow = 2;
}  // namespace FailReason
