// The chapter map's carousel: the page marker, the row following a drag,
// page steps, snap-backs, the long wrap between pages 0 and 8, and a tap on
// the page in front (enter, shake, free unlock or the unlock dialog).

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "hub/HubLayout.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

namespace Code {
constexpr int idle = -1;
// No case of handleMapCode matches this value, so while it stands in gamekey[1] each frame goes on
// to handleMapHubCode and no page move or tap starts.
constexpr int locked = -100;
constexpr int previous = 0;
// The snap codes are named after the side the row was pulled to: snapFromRight brings a row
// dragged right back to the left, snapFromLeft the reverse.
constexpr int snapFromRight = 1;
constexpr int next = 2;
constexpr int snapFromLeft = 3;
constexpr int wrapToLast = 4;
constexpr int wrapToFirst = 5;
constexpr int tap = 55;
constexpr int rightArrow = 100;
constexpr int leftArrow = 200;
constexpr int chapterSwitch = 300;
// The slot decides the meaning: in gamekey[0] the row follows the finger, in gamekey[1] the travel
// so far is to be judged by decideDrag.
constexpr int drag = 5000;
}  // namespace Code

constexpr int kLastPage = 8;
constexpr float kTurnDistance = 120.f;  // design units, times the x factor
constexpr int kFreeUnlockStars = 50;
// Added to the chapter number, so chapter 3 reads entry 29; a nonzero entry means the chapter may
// be entered.
constexpr int kChapterUnlockSlot = 26;

enum class TapOutcome { Enter, Locked, FreeUnlock, Dialog };

// The order of the tests matters: stars do not help while the chapter's first level is still
// locked, and a chapter already unlocked is not offered again. Chapter 3 looks at level entry 60,
// then slot 29, then the stars of chapter 2. Page 8 is no chapter and must not be passed in.
TapOutcome tapOutcome(int chapter) {
  if (chapter == 0) return TapOutcome::Enter;
  if (MyGameData::MyDate_levelLock[chapter * ChooiseScene::kLevelsPerChapter] == -1) {
    return TapOutcome::Locked;
  }
  if (MyGameData::MyDate_otherData[kChapterUnlockSlot + chapter] != 0.f) return TapOutcome::Enter;
  return ChooiseScene::chapterStars(chapter - 1) >= kFreeUnlockStars ? TapOutcome::FreeUnlock
                                                                     : TapOutcome::Dialog;
}

// The tag lets a later move stop the one before it without touching actions under other tags.
engine::Action* tagged(engine::Action* action) {
  action->setTag(HubLayout::kCarouselMoveTag);
  return action;
}

}  // namespace

void ChooiseScene::runMapCarousel(float dt) {
  const float m = GameInfo::get_minScale();
  if (mapPageDot != nullptr) {
    mapPageDot->setPosition(
        static_cast<float>(chooseItemSmallX[sceneIndex]) * GameInfo::get_xScale(),
        650.f * GameInfo::get_yScale() - 155.f * m - 25.f * m);
  }
  // The step is added to the sum and then zeroed, so a frame without finger movement shifts
  // nothing. This runs before the code below so that decideDrag judges a sum holding the last
  // step.
  if (gamekey[0] == Code::drag) {
    mapDragSum += mapDragStep;
    for (engine::Sprite* picture : mapItems) {
      if (picture != nullptr) picture->setPositionX(picture->getPositionX() + mapDragStep);
    }
    mapDragStep = 0.f;
  }
  if (gamekey[1] != Code::idle && GameChooiseMode == -1) handleMapCode(dt);
}

// Handles one code per call. Arrows and drags only replace gamekey[1] with a step, snap or wrap
// code, which the next frame's call carries out.
void ChooiseScene::handleMapCode(float dt) {
  const float m = GameInfo::get_minScale();
  switch (gamekey[1]) {
    case Code::drag:
      decideDrag();
      return;
    case Code::rightArrow:
      gamekey[1] = sceneIndex == kLastPage ? Code::wrapToFirst : Code::next;
      mapDragSum = 0.f;
      GameInfo::runJellyAction(mapArrowRight, m);
      return;
    case Code::leftArrow:
      GameInfo::runJellyAction(mapArrowLeft, m);
      gamekey[1] = sceneIndex == 0 ? Code::wrapToLast : Code::previous;
      mapDragSum = 0.f;
      return;
    case Code::previous:
    case Code::next:
      stepPage(gamekey[1]);
      return;
    case Code::snapFromRight:
    case Code::snapFromLeft:
    case Code::wrapToLast:
    case Code::wrapToFirst:
      // Snaps and wraps keep their code in gamekey[1] for the whole move: state 0 starts it, 1
      // waits, and 2, set by the finished actions, settles it.
      if (mapMoveState == 0.f) {
        runSnapOrWrap(gamekey[1]);
      } else if (mapMoveState == 2.f) {
        settleRelativeMove(gamekey[1]);
      }
      return;
    case Code::tap:
      tapFrontPage(dt);
      return;
    default:
      handleMapHubCode(dt);
      return;
  }
}

// With an x factor of 1, a sum of 150 on page 3 gives previous, on page 0 wrapToLast, and a sum of
// 80 gives snapFromRight. A sum of exactly 0 needs no move and frees the input.
void ChooiseScene::decideDrag() {
  const float turn = kTurnDistance * GameInfo::get_xScale();
  if (mapDragSum > 0.f) {
    if (mapDragSum >= turn) {
      if (sceneIndex == 0) {
        gamekey[1] = Code::wrapToLast;
        // The row sweeps against the drag here, so the sum changes sign; runSnapOrWrap relies on
        // this and negates it again to find where the finger left the row.
        mapDragSum = -mapDragSum;
      } else {
        gamekey[1] = Code::previous;
      }
    } else {
      gamekey[1] = Code::snapFromRight;
    }
  } else if (mapDragSum < 0.f) {
    if (mapDragSum <= -turn) {
      if (sceneIndex == kLastPage) {
        gamekey[1] = Code::wrapToFirst;
        mapDragSum = -mapDragSum;
      } else {
        gamekey[1] = Code::next;
      }
    } else {
      gamekey[1] = Code::snapFromLeft;
    }
  } else {
    gamekey[1] = Code::idle;
  }
}

// The caller must have ruled out previous on page 0 and next on page 8, since sceneIndex is not
// checked here.
void ChooiseScene::stepPage(int code) {
  const float xs = GameInfo::get_xScale();
  const float sign = code == Code::previous ? 1.f : -1.f;
  for (int page = 0; page < kPages; ++page) {
    const int art = mapPageArt[page];
    // Targets are the row's resting places and move at once, ahead of the pictures. A second step
    // during the animation therefore adds to a whole page position, and any leftover drag is
    // absorbed by the absolute MoveTo.
    mapItemTarget[art].x += sign * 640.f * xs;
    engine::Sprite* picture = mapItems[art];
    if (picture == nullptr) continue;
    picture->stopActionByTag(HubLayout::kCarouselMoveTag);
    picture->runAction(tagged(
        engine::Sequence::create(engine::MoveTo::create(0.25f, mapItemTarget[art]),
                                 engine::MoveBy::create(0.04f, Vec2(sign * 40.f * xs, 0.f)),
                                 engine::MoveBy::create(0.1f, Vec2(-sign * 40.f * xs, 0.f)))));
  }
  // Input is free again at once, while the pictures still run for 0.39 s.
  gamekey[1] = Code::idle;
  sceneIndex += code == Code::previous ? -1 : 1;
  mapDragSum = 0.f;
  mapMoveState = 0.f;
}

void ChooiseScene::pressMapPage(int page) {
  // At rest only the page in front can be pressed. While a step still runs
  // the page leaving can be: the row then heads back to rest on it, so the
  // targets keep centring the page the marker shows.
  if (page != sceneIndex) {
    // Going from page 4 back to page 3 shifts the targets by +640 units, which undoes the step.
    const float shift = static_cast<float>(sceneIndex - page) * 640.f * GameInfo::get_xScale();
    for (int art = 0; art < kPages; ++art) {
      mapItemTarget[art].x += shift;
      engine::Sprite* picture = mapItems[art];
      if (picture == nullptr) continue;
      picture->stopActionByTag(HubLayout::kCarouselMoveTag);
      picture->runAction(tagged(engine::MoveTo::create(0.25f, mapItemTarget[art])));
    }
  }
  sceneIndex = page;
}

// The three moves add up to the whole way, with an overshoot that the last one takes back. For a
// sum of 80 and a factor of 1, snapFromRight moves -110, -10 and +40, together -80.
void ChooiseScene::runSnapOrWrap(int code) {
  const float xs = GameInfo::get_xScale();
  float parts[3][2] = {};  // distance, seconds of the three moves
  switch (code) {
    case Code::snapFromRight:
      parts[0][0] = -mapDragSum - 30.f * xs;
      parts[1][0] = -10.f * xs;
      parts[2][0] = 40.f * xs;
      break;
    case Code::snapFromLeft:
      parts[0][0] = 30.f * xs - mapDragSum;
      parts[1][0] = 10.f * xs;
      parts[2][0] = -40.f * xs;
      break;
    case Code::wrapToLast: {
      // 5120 is eight pages of 640. A drag of 150 arrives as -150, so the sweep is -5270; starting
      // 150 right of rest, the row ends exactly 5120 to the left.
      const float sweep = -5120.f * xs + mapDragSum;
      parts[0][0] = sweep - 80.f * xs;
      parts[1][0] = -30.f * xs;
      parts[2][0] = 110.f * xs;
      break;
    }
    default: {
      const float sweep = 5120.f * xs + mapDragSum;
      parts[0][0] = sweep + 80.f * xs;
      parts[1][0] = 30.f * xs;
      parts[2][0] = -110.f * xs;
      break;
    }
  }
  const bool wrap = code == Code::wrapToLast || code == Code::wrapToFirst;
  parts[0][1] = wrap ? 0.5f : 0.1f;
  parts[1][1] = wrap ? 0.1f : 0.04f;
  parts[2][1] = wrap ? 0.25f : 0.02f;
  // The row is where the finger left it: its targets moved by the drag (a
  // wrap's decision negated the sum). A step still under way is stopped and
  // its picture put there, so the relative moves end exactly at rest.
  const float dragged = wrap ? -mapDragSum : mapDragSum;
  for (int art = 0; art < kPages; ++art) {
    engine::Sprite* picture = mapItems[art];
    if (picture == nullptr) continue;
    picture->stopActionByTag(HubLayout::kCarouselMoveTag);
    picture->setPositionX(mapItemTarget[art].x + dragged);
    picture->runAction(
        tagged(engine::Sequence::create(engine::MoveBy::create(parts[0][1], Vec2(parts[0][0], 0.f)),
                                        engine::MoveBy::create(parts[1][1], Vec2(parts[1][0], 0.f)),
                                        engine::MoveBy::create(parts[2][1], Vec2(parts[2][0], 0.f)),
                                        engine::CallFunc::create([this] { mapMoveState = 2.f; }))));
  }
  mapMoveState = 1.f;
}

// sceneIndex changes only now for a wrap, so the page marker stays on the old page until the sweep
// has ended.
void ChooiseScene::settleRelativeMove(int code) {
  gamekey[1] = Code::idle;
  if (code == Code::wrapToLast) sceneIndex = kLastPage;
  if (code == Code::wrapToFirst) sceneIndex = 0;
  mapDragSum = 0.f;
  mapMoveState = 0.f;
  for (int art = 0; art < kPages; ++art) {
    // The moves were relative, so the targets are read back from where the pictures stopped; later
    // steps build on them.
    if (mapItems[art] != nullptr) mapItemTarget[art].x = mapItems[art]->getPositionX();
  }
}

void ChooiseScene::shakePicture(engine::Node* picture, float degrees) {
  if (picture != nullptr) picture->runAction(HubLayout::shake(degrees));
}

void ChooiseScene::restMapRow() {
  // A tap may have slid a few points: no snap-back follows it, so the row
  // goes back to its rest and the slide is forgotten.
  for (int art = 0; art < kPages; ++art) {
    if (mapItems[art] == nullptr) continue;
    mapItems[art]->stopActionByTag(HubLayout::kCarouselMoveTag);
    mapItems[art]->setPosition(mapItemTarget[art]);
  }
  mapDragSum = 0.f;
}

// For a chapter that may be entered, the tap code stays in gamekey[1] and this runs again each
// frame until the scene is replaced.
void ChooiseScene::tapFrontPage(float dt) {
  const int page = sceneIndex;
  engine::Sprite* picture = mapItems[mapPageArt[page]];
  if (page == kLastPage) {
    // Handing over to decideDrag snaps back a small slide made during the tap, or goes idle if
    // there was none.
    gamekey[1] = Code::drag;
    shakePicture(picture, 5.f);
    return;
  }
  switch (tapOutcome(page)) {
    case TapOutcome::Locked:
      MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
      shakePicture(picture, 5.f);
      gamekey[1] = Code::drag;
      return;
    case TapOutcome::FreeUnlock:
      restMapRow();
      handleUpLockputong(page);
      return;
    case TapOutcome::Dialog:
      restMapRow();
      sixViewId = 0;
      sixViewInit();
      gamekey[1] = Code::locked;
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      return;
    case TapOutcome::Enter:
      break;
  }
  if (chapterEnterTime == 0.f) {
    restMapRow();  // the wobble stops the picture's actions
    MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
    GameInfo::runJellyAction(picture, GameInfo::get_minScale());
  }
  // The wobble gets half a second before the fade starts; myColorRun is then called each frame
  // until it returns true.
  chapterEnterTime += dt;
  if (chapterEnterTime < 0.5f) return;
  if (!GameInfo::myColorRun(this, dt, 2)) return;
  // Leaving the tap code keeps later frames from entering again. Both globals must be set before
  // Mycreate, because the new hub takes its chapter and view from them.
  gamekey[1] = Code::chapterSwitch;
  sceneId = page;
  SceneLevelId = 1;
  engine::Director::getInstance()->replaceScene(Mycreate());
}
