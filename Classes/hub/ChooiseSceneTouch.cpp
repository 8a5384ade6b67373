// The hub's touch input. Touch-down finds the button of the view on top in
// the touch-down table and stores its code; touch-up hands the code to the
// next frame. Only the map, the leaderboard list and the gift cards follow a
// finger while it moves.

#include <cmath>

#include "engine/core/Actions.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "hub/HubLayout.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

namespace Code {
// Codes are unique only within one view: 100 is both unlockClose and rightArrow, 1000 both
// helpClose and shop. This works because the touch table offers a dialog's rows without the main
// view's, so whoever reads a code must also know which view is open.
constexpr int idle = -1;
constexpr int locked = -100;
constexpr int ratingLater = 0;
constexpr int ratingRate = 1;
constexpr int rulesClose = 1888;
constexpr int helpClose = 1000;
constexpr int unlockClose = 100;
constexpr int unlockPay = 200;
constexpr int back = 400;
constexpr int shop = 1000;
constexpr int tactics = 1001;
constexpr int survival = 1002;
constexpr int starsBoard = 1003;
constexpr int topBarFirst = 250;
constexpr int levelIcon = 777;
constexpr int rightArrow = 100;
constexpr int leftArrow = 200;
constexpr int drag = 5000;
constexpr int tap = 55;
constexpr int giftCard = 10002;
constexpr int leaderboardDrag = 2008;
}  // namespace Code

constexpr int kGateGuideEntry = 21;
constexpr int kLevelGrid = 1;
// Inclusive: a press at x 300 released at 310 counts as a tap, at 311 as a drag.
constexpr float kTapSlack = 10.f;  // hub points

HubTouchBlock block(const char* view, bool keepsMissedTap) { return {view, keepsMissedTap, {}}; }

}  // namespace

// While this holds, the back button, map buttons, top bar and arrows have no rows and the map does
// not follow a finger; level icons and map pictures keep theirs.
bool ChooiseScene::gateHintSequenceRunning() {
  const int step = MyGameData::MyDate_guide[kGateGuideEntry];
  return step == 1 || step == 2;
}

// gamekey[0] holds the code under the finger, gamekey[1] the code handed to the frame handlers.
// Locks fill both, and touch input stays deaf until both are idle again.
void ChooiseScene::resetGameKeys() { gamekey[0] = gamekey[1] = Code::idle; }

// Built anew on each call from the current view state, so nothing has to be kept in step when a
// view opens or closes. The tests run from the topmost view down and the first open one returns
// alone; a new dialog must be placed by its stacking order.
HubTouchTable ChooiseScene::touchTable() {
  HubTouchTable table;
  // A pending or locked code makes touch-down deaf: no row is live then.
  if (gamekey[0] != Code::idle || gamekey[1] != Code::idle) return table;
  const engine::Rect frame = HubTouch::wholeFrame();
  if (pingjiaViewId != -1) {
    HubTouchBlock rating = block("rating", true);
    HubTouch::addButton(rating, pingjiaButtons[0], 174.f, 68.f, Code::ratingLater);
    HubTouch::addButton(rating, pingjiaButtons[1], 174.f, 68.f, Code::ratingRate);
    table.push_back(std::move(rating));
    return table;
  }
  if (tenViewId != -1) {
    table.push_back({"rules", true, {{"rules", frame, Code::rulesClose, false, {}}}});
    return table;
  }
  // Below 1.5 the hint gets no row and the tests go on to the views under it. Its row carries
  // kNoCode, so gamekey[0] stays idle, touch-up hands nothing over, and the closure is the whole
  // effect of the tap.
  if (guideLayerId != -1 && guideLayerTime >= 1.5f) {
    table.push_back(
        {"gateHint", true, {{"gateHint", frame, HubTouchRow::kNoCode, false, [this](Vec2) {
                               fadeOutGateHint(false);
                             }}}});
    return table;
  }
  if (helpViewId != -1) {
    table.push_back({"boosterHelp", true, {{"boosterHelp", frame, Code::helpClose, true, {}}}});
    return table;
  }
  if (sixViewId != -1) {
    // The dialog takes every tap, whatever else shows, so only its own two
    // codes can reach its frame handler.
    HubTouchBlock unlock = block("unlock", true);
    HubTouch::addButton(unlock, sixCloseButton, 56.f, 57.f, Code::unlockClose);
    HubTouch::addButton(unlock, sixUnlockButton, 189.f, 80.f, Code::unlockPay);
    table.push_back(std::move(unlock));
    return table;
  }
  if (threeItemId != -1) {
    // While the gate hint runs the dialog's buttons rest, and the shop under
    // the dialog must not answer either: the dialog keeps the tap.
    table.push_back(gateHintSequenceRunning() ? block("itemDialog", true) : itemDialogTouchBlock());
    return table;
  }
  if (secViewId != -1) {
    table.push_back(secViewTouchBlock());
    return table;
  }
  addMainViewRows(table);
  return table;
}

void ChooiseScene::addMainViewRows(HubTouchTable& table) {
  const bool guide = gateHintSequenceRunning();
  const bool onMap = SceneLevelId != kLevelGrid;
  if (ktViewId == -1 && !guide) {
    HubTouchBlock back = block("back", false);
    HubTouch::addButton(back, backItem, 96.f, 97.f, Code::back, true);
    table.push_back(std::move(back));
  }
  if (onMap && !guide) {
    // The open leaderboard replaces the rest of the map: the back row was already left out above,
    // and the return skips top bar, levels and map pictures.
    if (ktViewId != -1) {
      addLeaderboardRows(table);
      return;
    }
    HubTouchBlock buttons = block("mapButtons", false);
    HubTouch::addButton(buttons, shopButton, 96.f, 97.f, Code::shop, true);
    HubTouch::addButton(buttons, starTotalBadge, 245.f, 140.f, Code::starsBoard, true);
    HubTouch::addButton(buttons, tacticsButton, 96.f, 97.f, Code::tactics);
    HubTouch::addButton(buttons, survivalButton, 96.f, 97.f, Code::survival);
    table.push_back(std::move(buttons));
  }
  if (!guide) {
    HubTouchBlock topBar = block("topBar", false);
    for (int i = 0; i < 4; ++i) {
      HubTouch::addButton(topBar, titleIcon[i], 96.f, 97.f, Code::topBarFirst + i, true);
    }
    table.push_back(std::move(topBar));
  }
  HubTouchBlock levels = block("levelGrid", false);
  for (std::size_t i = 0; i < levelItems.size(); ++i) {
    const int index = static_cast<int>(i);
    // All icons share one code, so the closure records which one was hit. The index is captured by
    // value because the closure runs after the loop has ended.
    HubTouch::addButton(levels, levelItems[i], 119.f, 126.f, Code::levelIcon, false,
                        [this, index](Vec2) { chooiseLevelIndex = index; });
  }
  table.push_back(std::move(levels));
  if (!onMap) return;
  addMapRows(table);
}

void ChooiseScene::addMapRows(HubTouchTable& table) {
  const float s = GameInfo::get_minScale();
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  if (!gateHintSequenceRunning()) {
    // Arrow positions follow the frame's x and y scales while their size follows the smaller
    // scale, so they keep their shape on a stretched frame. At scale 1 the left one covers x 15 to
    // 86 and y 609 to 690.
    const float bottom = 650.f * ys - 41.f * s;
    table.push_back({"mapArrows",
                     false,
                     {{"mapArrows",
                       {50.f * xs - 35.f * s, bottom, 71.f * s, 81.f * s},
                       Code::leftArrow,
                       true,
                       {}},
                      {"mapArrows",
                       {590.f * xs - 35.f * s, bottom, 71.f * s, 81.f * s},
                       Code::rightArrow,
                       true,
                       {}}}});
  }
  HubTouchBlock pictures = block("mapPictures", false);
  for (int page = 0; page < kPages; ++page) {
    const engine::Sprite* picture = mapItems[mapPageArt[page]];
    if (picture == nullptr) continue;
    // The rectangle follows the picture's present position, so it stays right after the row has
    // moved. At scale 1 a picture at (320, 500) gets its corner at (93, 339).
    const Vec2 at = picture->getPosition();
    pictures.rows.push_back({"mapPictures",
                             {at.x - 227.f * s, at.y - 161.f * s, 455.f * s, 323.f * s},
                             Code::drag,
                             false,
                             [this, page](Vec2 p) {
                               // mapPressX stays at the press point for the tap test on release;
                               // mapLastX moves along with the finger.
                               pressMapPage(page);
                               mapPressX = mapLastX = p.x;
                             }});
  }
  table.push_back(std::move(pictures));
}

bool ChooiseScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  // One code at a time: a touch that begins while a code is held or a lock is set changes nothing.
  // The result is true on all paths, a miss included.
  if (gamekey[0] != Code::idle || gamekey[1] != Code::idle) return true;
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  const HubTouchTable table = touchTable();
  const HubTouchRow* row = HubTouch::find(table, p);
  if (row == nullptr) return true;
  if (row->code != HubTouchRow::kNoCode) gamekey[0] = row->code;
  if (row->sound) MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
  if (row->onHit) row->onHit(p);
  return true;
}

void ChooiseScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  if (gamekey[0] == Code::leaderboardDrag) dragLeaderboardList(p.y);
  if (gamekey[0] == Code::drag && !gateHintSequenceRunning()) {
    // Steps add up, so several moves between two reads are kept: a press at 300 followed by moves
    // to 305 and 312 gives 5 + 7 = 12.
    mapDragStep += p.x - mapLastX;
    mapLastX = p.x;
  }
  if (gamekey[0] == Code::giftCard) dragGiftCards(p.x);
}

void ChooiseScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
  // Nothing is handed over without a held code, or while gamekey[1] still carries an earlier code
  // or a lock.
  if (gamekey[0] == Code::idle || gamekey[1] != Code::idle) return;
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  // This must come before the hand-over, since the frame handlers tell a tapped page from a
  // dragged one by the code alone.
  if (gamekey[0] == Code::drag && std::fabs(mapPressX - p.x) <= kTapSlack) gamekey[0] = Code::tap;
  if (gamekey[0] == Code::leaderboardDrag) releaseLeaderboardList(p.y);
  // From here gamekey[1] keeps the touch table empty until a handler resets the keys.
  gamekey[1] = gamekey[0];
  gamekey[0] = Code::idle;
}

void ChooiseScene::onTouchCancelled(engine::Touch*, engine::Event*) {
  // A cancelled touch hands nothing over; a dragged row goes back to rest.
  if (gamekey[0] == Code::idle || gamekey[1] != Code::idle) return;
  if (gamekey[0] == Code::drag) {
    for (engine::Sprite* picture : mapItems) {
      // Each picture goes back by the distance summed up in mapDragSum; a step not yet applied is
      // dropped with it.
      if (picture != nullptr) picture->setPositionX(picture->getPositionX() - mapDragSum);
    }
    mapDragSum = mapDragStep = 0.f;
  }
  gamekey[0] = Code::idle;
}

void ChooiseScene::pressObjectiveIcon(engine::Sprite* icon, int kind) {
  gamekey[0] = gamekey[1] = Code::locked;
  if (icon != nullptr) {
    const Vec2 at = icon->getPosition();
    const Vec2 raised = at + Vec2(0.f, 10.f * GameInfo::get_yScale());
    // The icon hops up by 10 scaled units and returns to its old position; the keys are freed at
    // the end, 0.1 + 0.08 + 0.2 = 0.38 s after the press, so a second press cannot start from a
    // raised icon.
    icon->runAction(engine::Sequence::create(
        engine::JumpTo::create(0.1f, raised, 10.f, 1), engine::JumpTo::create(0.08f, at, -10.f, 1),
        engine::DelayTime::create(0.2f), engine::CallFunc::create([this] { resetGameKeys(); })));
  }
  chooise_createTaskTitle(kind);
  MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
}
