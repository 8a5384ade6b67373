// The play scene's touch-down router. Every touch-down is claimed; the live
// rows of the touch-down table are collected in the router's precedence and
// the first row under the finger writes its code into gamekey[0]. Only the
// level-up notice step, the dismissal of a hint and the start of a chain act
// at once; everything else waits for the view's next frame.

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "overlays/GuideHints.h"
#include "overlays/ToolTable.h"
#include "platform/KTPlay.h"
#include "play/PlayScene.h"
#include "state/MySoundHander.h"

using engine::Vec2;
using HitTable::Centre;
using HitTable::Row;
using HitTable::Rows;
using HitTable::RowSpec;
using HitTable::View;

namespace {

// Carried by the level-up row only as a label: pressHitRow runs the notice step for that view and
// doesn't write this code itself.
constexpr int kInputLocked = -100;
constexpr int kChainStarted = 100;
// These match tools::codeOf(3) and codeOf(5), the two tools that are dragged from the bar and so
// need a starting point for the drag.
constexpr int kDynamiteCode = 603;
constexpr int kCubeCode = 605;
constexpr int kPauseCode = 777;
constexpr int kListPressed = 2008;
constexpr int kCountUpTap = 20000;

// Values of secMenuKind. liveHitRows tests them as one range from kPauseMenu to kContinueOffer, so
// they must stay contiguous.
constexpr int kPauseMenu = 0;
constexpr int kResultScreen = 1;
constexpr int kLoseScreen = 2;
constexpr int kContinueOffer = 3;

constexpr float kIconSide = 64.f;

using guide::hintWaitsForPlayer;

/// Chain hints: only the board reacts (the gloves chain leaves the tools on).
bool isChainHint(int id) { return guide::isChainHint(id) && id != 2002; }

/// The one tool a tool hint accepts; -1 when the hint names none.
struct ToolHint {
  // Compared with gameGuideId.
  int hintId;
  // Index into the tool bar, not a command code.
  int tool;
  bool dismissedByTap;  // an accepted tap also dismisses the hint
};
// For example, hint 1008 accepts only tool 5, whose code is 605, and the accepted tap closes the
// hint as well.
constexpr ToolHint kToolHints[] = {
    {1001, 1, false}, {1003, 4, false}, {2001, 0, false},
    {1010, 2, false}, {1008, 5, true},  {1006, 3, true},
};

// Returns null for an id outside the table, including the -1 that means no hint; callers take null
// as no restriction to one tool.
const ToolHint* toolHintOf(int id) {
  for (const ToolHint& hint : kToolHints) {
    if (hint.hintId == id) return &hint;
  }
  return nullptr;
}

// ---- Rows of the secondary menus --------------------------------------------

template <auto Member>
engine::Node* nodeOf(const PlayScene& scene) {
  // The member is a template argument, so each instance is a plain function that fits the
  // constexpr row tables and turns the button pointer into a Node pointer.
  return scene.*Member;
}

// The row codes 0 to 4 also index the labels in menuButtonLabel, so the two must change together.
constexpr RowSpec kPauseMenuRows[] = {
    {View::pause, "pauseMapButton", 148, 143, Centre::local, 0, nodeOf<&PlayScene::pauseMapButton>},
    {View::pause, "pauseResumeButton", 218, 221, Centre::local, 1,
     nodeOf<&PlayScene::pauseResumeButton>},
    {View::pause, "pauseRestartButton", 148, 143, Centre::local, 2,
     nodeOf<&PlayScene::pauseRestartButton>},
    {View::pause, "soundOnIcon", 307, 84, Centre::local, 3, nodeOf<&PlayScene::soundOnIcon>},
    {View::pause, "musicOnIcon", 307, 84, Centre::local, 4, nodeOf<&PlayScene::musicOnIcon>},
};

// Condition on the login row: it is offered only to a player who is not logged in.
bool loginOffered(const PlayScene&) { return !KTAccountManagerC::isLoggedIn(); }

// The order is relied on: secMenuHitRows takes just the first two rows when the leaderboard has no
// friends tab, so the leaderboard rows have to stay behind them.
constexpr RowSpec kResultRows[] = {
    {View::result, "winNextButton", 181, 84, Centre::world, 0, nodeOf<&PlayScene::winNextButton>},
    {View::result, "winShareButton", 140, 68, Centre::world, 1, nodeOf<&PlayScene::winShareButton>},
    {View::result, "rankFriendTabOn", 104, 85, Centre::world, 2,
     nodeOf<&PlayScene::rankFriendTabOn>},
    {View::result, "rankWorldTabOn", 104, 85, Centre::world, 3, nodeOf<&PlayScene::rankWorldTabOn>},
    {View::result, "rankLoginPrompt", 103, 65, Centre::world, 4,
     nodeOf<&PlayScene::rankLoginPrompt>, loginOffered},
};

constexpr RowSpec kLoseRows[] = {
    {View::lose, "loseMapButton", 181, 84, Centre::world, 0, nodeOf<&PlayScene::loseMapButton>},
    {View::lose, "loseRetryButton", 181, 84, Centre::world, 1, nodeOf<&PlayScene::loseRetryButton>},
};

constexpr RowSpec kContinueRows[] = {
    {View::continueOffer, "continueButton", 237, 264, Centre::local, 0,
     nodeOf<&PlayScene::continueButton>},
    {View::continueOffer, "continueSkipButton", 181, 64, Centre::local, 1,
     nodeOf<&PlayScene::continueSkipButton>},
};

/// Short labels of the menu buttons for the debug log.
const char* menuButtonLabel(View view, int code) {
  // For the log only. A result code outside 0 to 4, such as kListPressed, gets the leaderboard
  // label instead of reading past the array.
  switch (view) {
    case View::pause: {
      constexpr const char* labels[] = {"返回地图", "继续", "重玩", "音效", "音乐"};
      return code >= 0 && code < 5 ? labels[code] : "";
    }
    case View::result: {
      constexpr const char* labels[] = {"下一关", "分享", "好友榜", "世界榜", "登录"};
      return code >= 0 && code < 5 ? labels[code] : "排行榜";
    }
    case View::lose:
      return code == 0 ? "失败 返回地图" : "失败 重玩";
    case View::continueOffer:
      return code == 0 ? "续命" : "放弃续命";
    default:
      return "";
  }
}

}  // namespace

// ---- The rows ---------------------------------------------------------------

Rows PlayScene::liveHitRows() const {
  // Row order is precedence, because onTouchBegan stops at the first row that accepts the tap.
  // Whole-frame rows therefore stand alone or behind the smaller buttons they would cover.
  Rows rows;
  if (levelUpRewardId != -1) {
    // The level-up view takes every tap; a step runs only while input is free.
    const bool steps = levelUpNoticeStep >= 1 && levelUpNoticeStep <= 3;
    if (steps && gamekey[0] == -1 && gamekey[1] == -1) {
      rows.push_back(HitTable::wholeFrameRow(View::levelup, "levelUpNotice", kInputLocked));
    }
    return rows;
  }
  const bool inputFree = gamekey[0] == -1 && gamekey[1] == -1;
  // A hint that doesn't wait for a certain move takes the tap wherever it lands, and nothing
  // beneath it reacts to the same tap.
  if (inputFree && gameGuideId != -1 && !hintWaitsForPlayer(gameGuideId)) {
    rows.push_back(HitTable::wholeFrameRow(View::hint, "dismissHint", -1));
    return rows;
  }
  // While a command is pending no row is offered, so a second tap can't overwrite it.
  if (!inputFree) return rows;

  const bool viewOpen = threeViewId != -1 || fourId != -1 || secMenuKind != -1;
  // After a win or a loss the tools, pause and board go dead, but the panels further down are
  // still offered.
  if (!levelWon && !levelLost) {
    if (!isChainHint(gameGuideId) && !viewOpen && taskViews.empty()) {
      const ToolHint* hint = toolHintOf(gameGuideId);
      // Bounded by the icons that exist as well as by the tool count, as the bar may be shorter.
      for (int tool = 0; tool < kToolCount && tool < static_cast<int>(poolIconVector.size());
           ++tool) {
        int code = tools::codeOf(tool);
        const bool dragged = code == kDynamiteCode || code == kCubeCode;
        // A refused icon keeps its row with code -1 rather than losing it. Without the row, the
        // tap would fall through to the board's whole-frame row and could start a chain under the
        // icon.
        if (dragged && toolCooldown != 0.f) code = -1;  // refused without a sound
        if (hint != nullptr && hint->tool != tool) code = -1;
        static constexpr std::array<const char*, kToolCount> names = {
            "poolIcon0", "poolIcon1", "poolIcon2", "poolIcon3", "poolIcon4", "poolIcon5"};
        rows.push_back({View::tools, names[static_cast<std::size_t>(tool)], code,
                        HitTable::buttonRect(*poolIconVector[static_cast<std::size_t>(tool)],
                                             Centre::local, kIconSide, kIconSide)});
      }
      // Leaves out pause and the board too. No panel row is lost, since this point is reached only
      // with no view open and no task cards.
      if (hint != nullptr) return rows;  // only the named tool's icon reacts
      if (pauseButton != nullptr) {
        rows.push_back({View::hud, "pauseButton", kPauseCode,
                        HitTable::buttonRect(*pauseButton, Centre::local, kIconSide, kIconSide)});
      }
    }
    // Covers the whole frame, so it follows the icons and pause. A tap that starts no chain is
    // passed on by pressHitRow and can still reach the task cards' row.
    if (!viewOpen && !boardCandies.empty()) {
      rows.push_back(HitTable::wholeFrameRow(View::board, "boardCandies", kChainStarted));
    }
  }
  // At most one of these panels gives rows; the tool popup outranks the lives panel, then come the
  // secondary menus, then the task cards.
  if (threeViewId >= 0 && threeViewId < kToolCount) {
    const Rows popup = toolPopupHitRows();
    rows.insert(rows.end(), popup.begin(), popup.end());
  } else if (fourId != -1) {
    const Rows lives = livesPanelHitRows();
    rows.insert(rows.end(), lives.begin(), lives.end());
  } else if (secMenuKind >= kPauseMenu && secMenuKind <= kContinueOffer) {
    const Rows menu = secMenuHitRows();
    rows.insert(rows.end(), menu.begin(), menu.end());
  } else if (!taskViews.empty()) {
    rows.push_back(HitTable::wholeFrameRow(View::cards, "taskViews", 0));
  }
  return rows;
}

// Rows of the one secondary menu that is open. Codes restart at 0 in each menu, so a code has
// meaning only together with secMenuKind.
Rows PlayScene::secMenuHitRows() const {
  Rows rows;
  switch (secMenuKind) {
    case kPauseMenu:
      HitTable::appendLiveRows(*this, kPauseMenuRows, rows);
      break;
    case kResultScreen:
      // While this flag is set a tap anywhere yields kCountUpTap, and the result buttons are not
      // offered.
      if (isTouch_kuaisujiesuan) {
        rows.push_back(HitTable::wholeFrameRow(View::result, "countUp", kCountUpTap));
        break;
      }
      // The leaderboard's rows only while its panel was built (its friends tab exists).
      HitTable::appendLiveRows(*this, std::span(kResultRows).first(rankFriendTabOn ? 5 : 2), rows);
      if (rankFriendTabOn != nullptr && play_KtPlayList_DataView != nullptr) {
        // Added after the buttons, so a tab or the login prompt wins where it overlaps the list.
        rows.push_back(HitTable::fixedRow(View::result, "play_KtPlayList_DataView", kListPressed,
                                          {115.f, 67.f}, {480.f, 180.f}));
      }
      break;
    case kLoseScreen:
      HitTable::appendLiveRows(*this, kLoseRows, rows);
      break;
    case kContinueOffer:
      HitTable::appendLiveRows(*this, kContinueRows, rows);
      break;
    default:
      break;
  }
  return rows;
}

// ---- Touch-down -------------------------------------------------------------

bool PlayScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  // Brings the touch into the scene's own space, in which the row rectangles are compared.
  const Vec2 point = convertToNodeSpace(touch->getLocation());
  if (levelUpRewardId != -1) {
    // Both codes must be free: the slide's lock moves to gamekey[1] at touch-up,
    // and a second tap inside the slide must not page twice.
    if (gamekey[0] == -1 && gamekey[1] == -1) runLevelUpNoticeStep();
    return true;
  }
  engine::log("按键  按下 gamekey[0]:%d  gamekey[1]:%d ", gamekey[0], gamekey[1]);
  // Stored before any row acts, because TouchBody is called without a point.
  touchPoint = point;
  // The rows are collected once, before any of them acts, so a state change by one row doesn't
  // alter the list being walked. A false from pressHitRow lets the search go on to the next row
  // that contains the point.
  for (const Row& row : liveHitRows()) {
    if (!row.rect.containsPoint(point)) continue;
    if (pressHitRow(row, point)) break;
  }
  return true;
}

// Carries out one row and returns true when the tap is used up. The board is the one view that can
// return false.
bool PlayScene::pressHitRow(const Row& row, Vec2 point) {
  switch (row.view) {
    case View::levelup:
      runLevelUpNoticeStep();
      return true;
    case View::hint:
      closeHint(HintCloser::tap);
      return true;
    case View::tools: {
      // The tap is swallowed: no command is written, and the search ends before the board's row.
      if (row.code == -1) return true;
      gamekey[0] = row.code;
      // Starts the drag under the finger; pool_update places a held dynamite at toolDragPoint,
      // which would otherwise still be the parked or last position.
      if (row.code == kDynamiteCode || row.code == kCubeCode) toolDragPoint = point;
      const ToolHint* hint = toolHintOf(gameGuideId);
      if (hint != nullptr && hint->dismissedByTap) closeHint(HintCloser::toolTap);
      return true;
    }
    case View::hud:
      gamekey[0] = kPauseCode;
      pauseOpenTime = 0.f;
      addLifeOrigin = 1;
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      return true;
    case View::board: {
      TouchBody();
      // No candy was picked up, so the tap is left for the rows behind.
      if (linkChain.empty()) return false;
      // A zero in taskTitle[1] means no limit. With 20 there, the code is written at 19 steps but
      // not at 20, and the tap is used up either way.
      if (taskTitle[1] == 0 || taskStepNumber < taskTitle[1]) gamekey[0] = kChainStarted;
      return true;
    }
    case View::cards:
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      gamekey[0] = row.code;
      return true;
    case View::result:
      if (row.code == kCountUpTap) {
        engine::log("touch gamekey[0] =20000");
      } else if (row.code == kListPressed) {
        // Both start at the same height, so the list drag begins with no movement.
        play_KtPlayList_FirstY = point.y;
        play_KtPlayList_moveY_first = point.y;
        MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      }
      break;
    case View::lose:
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      break;
    default:
      break;
  }
  // Shared end for the secondary menus: the row's code waits in gamekey[0] for the menu's own
  // frame.
  engine::log("按下 %s", menuButtonLabel(row.view, row.code));
  gamekey[0] = row.code;
  return true;
}
