// The play scene's frame: the clocks that always run, then the one owner of
// the frame (an open menu, a menu action, the tool buy popup, the lives panel
// or the game loop), the game loop in its fixed order, and the end sequences
// that lead to the win, continue and lose menus.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "overlays/GuideHints.h"
#include "overlays/GuideSearch.h"
#include "play/FightBall.h"
#include "play/MyEffect.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::Vec2;

namespace {

constexpr float kStartBannerDelay = 3.f;
constexpr float kAmbientDelay = 1.f;
constexpr float kBoardSettledTime = 3.f;  // three-star meter and water bubbles
constexpr float kBubblePeriod = 15.f;
constexpr float kBubbleDuration = 5.f;
constexpr float kStuckCheckPeriod = 3.f;
constexpr std::size_t kStuckCheckBelow = 80;
constexpr std::size_t kRefillAtOrBelow = 90;
constexpr float kBombComboWindow = 3.f;
constexpr float kPhysicsWarmup = 0.2f;
constexpr float kSpecialLevelCeiling = 1160.f;
constexpr float kCeilingPush = -1000.f;
constexpr int kOverflowCandies = 85;
constexpr float kMenuDimStep = 10.f;
constexpr float kTitleSpinDecay = 0.05f;
constexpr float kTitleSpinFloor = 3.f;
constexpr float kMusicCheckPeriod = 4.f;
constexpr float kHintCheckWait = 1.5f;
constexpr float kHintTimeout = 7.f;
constexpr std::size_t kTutorialMinPieces = 2;

constexpr int kCandyZ = 10;
constexpr int kParticleZ = 200;
constexpr int kWinBombGlowZ = 10000;
constexpr int kCourseEntry = 23;
constexpr int kCourseDone = 6;
constexpr int kCourseLevel = 5;
constexpr Vec2 kParked{-1000.f, -1000.f};

constexpr int kSurvivalMode = 2;

// The end sequence of a win, seconds after the win.
constexpr float kWinGlowFrom = 1.f, kWinGlowTo = 1.5f;
constexpr float kWinBurstFrom = 3.5f, kWinBurstTo = 4.f;
constexpr float kWinFloatFrom = 5.f;
constexpr float kWinMenuAt = 7.5f;
constexpr float kWinFloatForce = 30.f;
constexpr float kWinFloatForceLowGravity = 60.f;
constexpr float kLoseMenuAt = 3.f;
constexpr float kFailSinkForce = -500.f;

constexpr const char* kLevelTracks[] = {"sound/gameback2.mp3", "sound/gameback1.mp3",
                                        "sound/ps_bg3.mp3"};
// Must equal the number of entries in kLevelTracks, because runMusicCheck keeps its index within
// this count.
constexpr int kTrackCount = 3;

/// random(a, b) of the frame: a + lrand48() mod (b - a + 1).
int randomBetween(int from, int to) { return from + static_cast<int>(lrand48() % (to - from + 1)); }

Vec2 designPoint(float x, float y) {
  return {x * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
}

bool isOneOf(int value, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

// Diamonds count as plain here too: the range runs from 0 up to kLastDiamond.
bool isPlainCandyType(int type) { return type >= 0 && type <= CandyType::kLastDiamond; }

/// A piece that leaves the board at the end of a level: no plain candy.
bool isNoPlainCandy(const MyCandy& piece) {
  return piece.candyType > CandyType::kLastDiamond ||
         isOneOf(piece.specialKind,
                 {CandyKind::kStar, CandyKind::kFrozenStar, CandyKind::kMummyStar}) ||
         piece.isStaticBody;
}

// The pushes in this file are multiples of this value, so they keep their proportion to the
// level's gravity whatever its sign. Without a physics world it is 0.
float gravityStrength() { return world != nullptr ? std::fabs(world->GetGravity().y) : 0.f; }

void pushPiece(MyCandy& piece, float forceY) {
  if (piece.body != nullptr) piece.body->ApplyForceToCenter({0.f, forceY}, true);
}

// ---- Ambient particle -------------------------------------------------------

struct AmbientRow {
  int upTo;  // highest draw of the row
  const char* file;
  Vec2 at;  // design units
};

// Keep upTo rising, as ambientRowFor takes the first row that the draw does not exceed: a draw of
// 320 passes 300 and stops at 333, which is flying-candy4.
constexpr AmbientRow kAmbientRows[] = {
    {100, "flying-candy1.plist", {0.f, 500.f}}, {200, "flying-candy2.plist", {0.f, 650.f}},
    {300, "flying-candy3.plist", {0.f, 650.f}}, {333, "flying-candy4.plist", {0.f, 650.f}},
    {366, "flying-candy5.plist", {0.f, 100.f}}, {400, "flying-candy6.plist", {640.f, 100.f}},
};
constexpr int kAmbientLevel = 4;

const AmbientRow& ambientRowFor(int draw) {
  for (const AmbientRow& row : kAmbientRows) {
    if (draw <= row.upTo) return row;
  }
  // Gives a valid row for a draw above the last limit as well, since the function returns a
  // reference and must not run off the table.
  return kAmbientRows[std::size(kAmbientRows) - 1];
}

// ---- First special drop -------------------------------------------------------

struct SpecialDrop {
  // An initializer_list does not own its elements. The rows belong in the namespace-scope table
  // below, whose element arrays live as long as the table itself.
  std::initializer_list<int> levels;
  std::initializer_list<Vec2> candies;  // design units
};

// One piece is dropped for each position. Together with kColourDropLevel the rows cover every
// level that isSpecialLevel names; a special level added without a row would get no pieces from
// makeFirstSpecialDrop.
const SpecialDrop kSpecialDrops[] = {
    {{142, 143, 145, 146, 153}, {{320.f, 1000.f}}},
    {{144, 147}, {{320.f, 300.f}}},
    {{150}, {{320.f, 1000.f}, {320.f, 1000.f}}},
    {{151, 156}, {{320.f, 1000.f}, {320.f, 1000.f}, {320.f, 1000.f}}},
    {{152}, {{320.f, 1000.f}}},
    {{154}, {{320.f, 300.f}}},
    {{155}, {{580.f, 300.f}}},
    {{157, 159}, {{320.f, 350.f}}},
};
constexpr int kColourDropLevel = 158;
constexpr int kFirstDiamondTenLevel = 152;

bool isSpecialLevel(int level) {
  return (level >= 142 && level <= 147) || (level >= 150 && level <= 159);
}

// Of the special levels only 142, 143, 144 and 154 keep the stuck check; the others never get
// extra pieces from it.
bool skipsStuckCheck(int level) {
  return isOneOf(level, {145, 146, 147, 150, 151, 152, 153}) || level > 154;
}

constexpr int kRefillOnlyWhenLowLevel = 149;

// ---- Hints ----------------------------------------------------------------------

using guide::hintWaitsForPlayer;

}  // namespace

// ---- The frame ----------------------------------------------------------------

void PlayScene::update(float dt) {
  // Each owner below returns, so the first one that is active takes the whole frame. The second
  // group of clocks comes after the menu tests: it stands still under a menu or a menu action but
  // keeps running under the tool popup and the lives panel.
  runClocksBeforeOwners(dt);
  if (secMenuKind != -1) {
    secOnTimer(dt, this);
    hideDangerBars();
    return;
  }
  if (secItemAction != -1) {
    handleSecItemOver(dt);
    hideDangerBars();
    return;
  }
  runClocksUnderPopups(dt);
  if (threeViewId != -1) {
    threeUpdate(dt);
    // Tested again because threeUpdate may just have closed the popup; pausing the elevator then
    // would leave it frozen during play.
    if (threeViewId != -1) setElevatorPaused(true);
    return;
  }
  if (fourId != -1) {
    updateAddLife(dt);
    if (addLifeOrigin == 1) setElevatorPaused(true);
    return;
  }
  runGameLoop(dt);
}

void PlayScene::runClocksBeforeOwners(float dt) {
  if (gameMode != 0 && modeIcon != nullptr) updateModeShowNumber();
  // The value -1 means that the banner is done or not wanted. The wait of 3 s begins only when the
  // task views are gone.
  if (startBannerTime != -1.f && taskViews.empty()) {
    startBannerTime += dt;
    if (startBannerTime >= kStartBannerDelay) {
      startBannerTime = -1.f;
      // Only the first of objectives 0 and 1 that is in use gets the banner.
      if (taskTitle[0] != 0) {
        add_one_change_time(0);
      } else if (taskTitle[1] != 0) {
        add_one_change_time(1);
      }
    }
  }
  if (toolCooldown != 0.f) toolCooldown = std::max(0.f, toolCooldown - dt);
}

void PlayScene::runClocksUnderPopups(float dt) {
  // A countdown that is off at 0. When it runs out, both gamekeys are cleared, so a press or a
  // release from that time is dropped and not acted on.
  if (guiding_guideTime != 0.f) {
    guiding_guideTime -= dt;
    if (guiding_guideTime <= 0.f) {
      guiding_guideTime = 0.f;
      gamekey[0] = gamekey[1] = -1;
    }
  }
  // Counts only while no task view covers the board. The ambient particle, the water bubbles and
  // the three-star meter all wait on this clock.
  if (taskViews.empty()) boardShownTime += dt;
  showAmbientParticle();
  runWaterBubbles(dt);
  GameInfo::runjifenqiangTime(dt, this);
  runStuckCheck(dt);
  // setFlayBall sets boomComboTime back to 0 for each new spark, so the count ends after 3 s
  // without one and not 3 s after the first.
  if (isBegainCherkBomCombo > 0) {
    boomComboTime += dt;
    if (boomComboTime >= kBombComboWindow) isBegainCherkBomCombo = 0;
  }
}

void PlayScene::hideDangerBars() {
  if (dangerBarLeft != nullptr) dangerBarLeft->setVisible(false);
  if (dangerBarRight != nullptr) dangerBarRight->setVisible(false);
}

void PlayScene::setElevatorPaused(bool paused) {
  if (elevatorCandy == nullptr) return;
  // The rider and the sprite may be absent and are skipped one by one; the casts give the three
  // pointers one type for the list.
  for (engine::Node* node :
       {static_cast<engine::Node*>(elevatorCandy), static_cast<engine::Node*>(elevatorRider),
        static_cast<engine::Node*>(elevatorSprite)}) {
    if (node == nullptr) continue;
    if (paused) {
      node->pause();
    } else {
      node->resume();
    }
  }
}

void PlayScene::showAmbientParticle() {
  if (boardShownTime <= kAmbientDelay || ambientShown || !taskViews.empty()) return;
  // Level 4 draws from 300 to 400, which leaves out the first two files; flying-candy3 then comes
  // up only on a draw of exactly 300.
  const int draw = levelId() == kAmbientLevel ? randomBetween(300, 400) : randomBetween(0, 400);
  const AmbientRow& row = ambientRowFor(draw);
  // Set before the particle is created, so that a failed load is not tried again on every frame.
  ambientShown = true;
  engine::ParticleSystem* particle = engine::ParticleSystem::create(row.file);
  if (particle == nullptr) return;
  particle->setAutoRemoveOnFinish(true);
  particle->setScale(1.5f * GameInfo::get_minScale());
  particle->setPosition(designPoint(row.at.x, row.at.y));
  addChild(particle, kParticleZ);
}

void PlayScene::runWaterBubbles(float dt) {
  if (!waterLevelFlag || boardShownTime <= kBoardSettledTime) return;
  bubbleTimer -= dt;
  if (bubbleTimer <= 0.f) bubbleTimer = kBubblePeriod;
  // The timer equals the full period only in the frame that has just reset it, as any later frame
  // has taken its dt off. This makes the bubbles start once per period.
  if (bubbleTimer != kBubblePeriod) return;
  for (const float x : {240.f, 400.f}) {
    engine::ParticleSystem* bubbles = engine::ParticleSystem::create("waterpao.plist");
    if (bubbles == nullptr) continue;
    bubbles->setDuration(kBubbleDuration);
    bubbles->setScale(GameInfo::get_minScale());
    bubbles->setPosition(designPoint(x, 120.f));
    addChild(bubbles);
    // The emitter works for 5 s, but the node stays for the full 15 s before it removes itself, so
    // the last bubbles can finish.
    bubbles->runAction(engine::Sequence::create(engine::DelayTime::create(kBubblePeriod),
                                                engine::RemoveSelf::create()));
  }
}

void PlayScene::runStuckCheck(float dt) {
  const bool quiet = boardCandies.size() < kStuckCheckBelow && taskViews.empty() &&
                     gameGuideId == -1 && secMenuKind == -1 && threeViewId == -1 && fourId == -1 &&
                     levelUpRewardId == -1;
  // The timer is held and not reset while something is open or the board is full enough, so the 3
  // s are counted in quiet time only.
  if (!quiet) return;
  autoDropTimer += dt;
  if (autoDropTimer < kStuckCheckPeriod) return;
  autoDropTimer = 0.f;
  if (skipsStuckCheck(levelId())) return;
  // Only when no line can be found on the board are new pieces created; a board that can still be
  // played is left as it is.
  if (!cherk_isCandy_line()) createCandyAuto();
}

// ---- The game loop ----------------------------------------------------------------

void PlayScene::runGameLoop(float dt) {
  shakeScreen(dt);
  pool_update(dt);
  poolTouchHandle(dt);
  // A pause let go after the level was won would hold the win's end under a
  // menu whose way out skips the settlement; the end opens its own menu.
  if (gamekey[1] == ActionCode::kMenuOpen && !levelWon) openPauseMenu(dt);

  if (boardShownTime > kBoardSettledTime) runThreeStar(dt);
  updateCandyRun(dt);
  willOverRun(dt);
  handleOpenTask(dt);
  // The first pass only builds the level and ends there, so physics, refill and judging never see
  // a level without its data.
  if (!levelBuilt) {
    buildLevel();
    return;
  }

  // Physics stands still while a hint is open. The first 0.2 s without a hint are skipped too, so
  // the pieces begin to move a little after the level is built.
  if (gameGuideId == -1 && world != nullptr) {
    physicsWarmup += dt;
    if (physicsWarmup >= kPhysicsWarmup) {
      updateEngine(dt);
      removePiecesThatLeftTheField();
    }
  }
  // While this flag is set there is no refill and taskTime does not count, though playTime goes
  // on. myColorRun reports when its run is over, and the flag then falls for good in this loop.
  if (taskViews.empty() && daibiyige && GameInfo::myColorRun(this, dt, 3)) daibiyige = false;
  playTime += dt;
  if (waterLevelFlag) runWater(dt);
  shakeScreenRun(dt);
  if (gameMode != 0) runDataChange1();
  if (!daibiyige) runRefill(dt);

  // Placed before the digits, the sparks and the flying scores, so that a chain released now loses
  // its digits and has its score token moving within the same frame.
  if (gamekey[1] != -1) touchHandler(dt);
  updateChainDigits();
  if (comboCount != -1) handleCombo(dt);
  if (tenComboActive) handleComboTenTime(dt);
  runBadgesAndSparks(dt);
  ProgressRun(dt);
  updateFlyScroce(dt);
  spinTitleIcon();

  // Once the level is decided it is not judged again. A result found here starts its end sequence
  // in the same frame, and a win is looked at before a loss.
  if (!levelWon && !levelLost) judgeFrame(dt);
  if (levelWon) {
    runWinSequence(dt);
    return;
  }
  if (levelLost) {
    runFailFlow(dt);
    return;
  }
  runMusicCheck(dt);
  runTutorialClock(dt);
  MyGameData::gameLifeRun(dt);
}

// Does not end the frame: the rest of the game loop still runs once, and from the next update on
// secMenuKind gives the frame to the menu.
void PlayScene::openPauseMenu(float dt) {
  stopPauseSound();
  secMenuKind = MenuKind::kPause;
  if (pauseButton != nullptr) GameInfo::runJellyAction(pauseButton, GameInfo::get_minScale());
  secSlideIn = true;
  secSlideOut = false;
  secInit();
  pauseOpenTime += dt;
  setElevatorPaused(true);
  pauseShadeAlpha += kMenuDimStep;
  if (pauseShadeLayer != nullptr) {
    pauseShadeLayer->setVisible(true);
    // Held at 255 before the cast, because a larger value does not fit into uint8_t.
    pauseShadeLayer->setOpacity(static_cast<uint8_t>(std::min(pauseShadeAlpha, 255.f)));
  }
}

// Runs once, as levelBuilt stops a second call. The level's data must be set up before the
// progress bar and the task display are made from it.
void PlayScene::buildLevel() {
  if (gameMode == 0) {
    handleDataInit();
  } else {
    continuesBought = 0;
    initDataMode1();
  }
  levelBuilt = true;
  createProgress();
  createTask();
  // Lets runRefill make the one fixed drop on a special level.
  isFirstDrop = false;
}

// A special level gets its fixed drop once and no refill after that. Any other level is refilled
// while it has 90 pieces or fewer.
void PlayScene::runRefill(float dt) {
  const int level = levelId();
  if (isSpecialLevel(level)) {
    const float ceiling = kSpecialLevelCeiling * GameInfo::get_yScale();
    const float push = kCeilingPush * gravityStrength();
    for (MyCandy* piece : boardCandies) {
      // Repeated on every frame for as long as a piece is at or above the ceiling, so it is driven
      // back down and not just nudged once.
      if (piece->getPositionY() >= ceiling) pushPiece(*piece, push);
    }
    if (!isFirstDrop) {
      makeFirstSpecialDrop(level);
      isFirstDrop = true;
    }
    return;
  }
  if (boardCandies.size() > kRefillAtOrBelow) return;
  // Hints 0, 1 and 16 hold the refill back, so no new pieces fall among those the hint points at.
  // Level 149 is refilled even then.
  if (level == kRefillOnlyWhenLowLevel || !isOneOf(gameGuideId, {0, 1, 16})) myDropRun(dt);
}

void PlayScene::makeFirstSpecialDrop(int level) {
  auto drop = [this](int type, Vec2 at) {
    MyCandy* candy = MyCandy::create(type, CandyKind::kPlain, candySkin, designPoint(at.x, at.y),
                                     -1.f, 0, false, nullptr, nullptr, lowGravityFlag);
    if (candy != nullptr) addCandyToBoard(candy, kCandyZ);
  };
  if (level == kColourDropLevel) {
    for (int colour = 0; colour <= CandyType::kLastColour; ++colour) {
      // The colours are stacked in one column, 100 apart: colour 0 at 960, colour 1 at 1060 and so
      // on upwards.
      drop(colour, {160.f, 960.f + 100.f * colour});
    }
    return;
  }
  for (const SpecialDrop& row : kSpecialDrops) {
    if (!isOneOf(level, row.levels)) continue;
    bool first = true;
    for (const Vec2 at : row.candies) {
      // On level 152 the first piece is always kLastDiamond; every other piece is a random
      // diamond.
      const bool forcedTen = first && level == kFirstDiamondTenLevel;
      drop(forcedTen ? CandyType::kLastDiamond
                     : randomBetween(CandyType::kFirstDiamond, CandyType::kLastDiamond),
           at);
      first = false;
    }
    // The first row that names the level is used and the rest are not looked at, so a level should
    // stand in one row only.
    return;
  }
}

void PlayScene::updateChainDigits() {
  // Other methods only set the length to -1 to end the display; the sprites themselves are removed
  // below, on the next pass through here.
  if (chainLengthShown != -1) {
    updataConnectNumberPosition();
    return;
  }
  for (engine::Sprite*& digit : chainDigitSprites) {
    if (digit == nullptr) continue;
    digit->removeFromParentAndCleanup(true);
    digit = nullptr;
  }
}

void PlayScene::runBadgesAndSparks(float dt) {
  // The index moves on only when nothing was erased, because after an erase the next badge has
  // slid into the same place.
  for (std::size_t i = 0; i < comboEffects.size();) {
    auto* badge = dynamic_cast<MyEffect*>(comboEffects[i]);
    if (badge != nullptr) badge->EffectRun(dt);
    if (badge != nullptr && badge->state == MyEffect::kFinished) {
      badge->removeFromParentAndCleanup(true);
      comboEffects.erase(i);
    } else {
      ++i;
    }
  }
  // Walks backwards, so erasing a finished spark does not shift those still to be visited.
  for (std::size_t i = fightBalls.size(); i-- > 0;) {
    auto* spark = dynamic_cast<FightBall*>(fightBalls[i]);
    if (spark == nullptr) continue;
    spark->fightBallRun(dt);
    if (spark->flightState == 2) {
      spark->removeFromParentAndCleanup(true);
      fightBalls.erase(i);
    }
  }
}

void PlayScene::spinTitleIcon() {
  if (titleIconSpin == 0.f) return;
  titleIconAngle += titleIconSpin;
  if (titleIconAngle >= 360.f) titleIconAngle -= 360.f;
  if (titleIcon != nullptr) titleIcon->setRotation(titleIconAngle);
  // In survival mode, or on a level with a drop interval, a spinning icon never falls below 3
  // degrees per frame. Elsewhere it comes to rest: from the full 15 it loses 0.05 per frame and
  // stops after about 300 frames.
  const bool keepsSpinning = gameMode == kSurvivalMode || dropInterval() != 0;
  const float floor = keepsSpinning ? kTitleSpinFloor : 0.f;
  titleIconSpin = std::max(floor, titleIconSpin - kTitleSpinDecay);
}

void PlayScene::judgeFrame(float dt) {
  // The level's clock stands still during a hint and during the opening colour run, so neither
  // costs the player time.
  if (!daibiyige && gameGuideId == -1) taskTime += dt;
  if (gameMode == 0) {
    handleTaskIsOver(dt);
    return;
  }
  int idleCandies = 0;
  for (const MyCandy* piece : boardCandies) {
    // Only idle pieces count towards the overflow. A piece that is selected or already bursting
    // does not, so a full board can be saved by a chain under way.
    if (isPlainCandyType(piece->candyType) && piece->state == PieceState::kIdle) ++idleCandies;
  }
  if (idleCandies >= kOverflowCandies) {
    failReason = FailReason::kOverflow;
    levelLost = true;
  }
}

// ---- The end of a level -------------------------------------------------------------

void PlayScene::openEndMenu(int kind, float dt) {
  // From the next frame the menu owns the update. The game loop and the end sequence clocks inside
  // it then stop, so a sequence cannot open its menu twice in a row.
  secMenuKind = kind;
  gamekey[1] = ActionCode::kMenuOpen;
  // Starts from zero and then counts the current frame, so time left over from an earlier pause is
  // not carried into this menu.
  pauseOpenTime = 0.f;
  pauseOpenTime += dt;
  secSlideIn = true;
  secSlideOut = false;
  secInit();
}

// Only starts the fade by changing the state; no piece is erased from boardCandies here, which is
// why the plain loop over it is enough.
void PlayScene::clearNoPlainPieces(bool resetStateTimer) {
  for (MyCandy* piece : boardCandies) {
    if (!isNoPlainCandy(*piece)) continue;
    piece->state = PieceState::kFadingOut;
    if (resetStateTimer) {
      piece->stateTimer = 0.f;
    } else {
      piece->stateTime = 0.f;
    }
  }
  // The elevator's picture is a separate sprite and not a board piece, so it has to be removed on
  // its own.
  if (elevatorSprite != nullptr) {
    elevatorSprite->removeFromParentAndCleanup(true);
    elevatorSprite = nullptr;
  }
}

void PlayScene::runWinSequence(float dt) {
  tenComboTimer = tenComboDuration;
  float& t = endSequenceTime;
  // True only in the first frame after the win, since the clock moves on at the end of each pass.
  if (t == 0.f) {
    clearNoPlainPieces(true);
  } else if (t > kWinGlowFrom && t < kWinGlowTo) {
    glowWinBombs();
    // Moving the clock to the window's end makes the strict comparison fail from now on, so the
    // bombs glow once. This and the same jump after the burst skip about half a second each, so
    // the menu opens some 6.5 s after the win although the clock reads 7.5.
    t = kWinGlowTo;
  } else if (t > kWinBurstFrom && t < kWinBurstTo) {
    for (MyCandy* piece : boardCandies) {
      if (piece->bombSprite == nullptr) continue;
      piece->state = PieceState::kHit;
      piece->stateTimer = 0.f;
      MySoundHander::playSound("sound/bomb.mp3", 1.f, false);
    }
    t = kWinBurstTo;
  } else if (t >= kWinFloatFrom) {
    // Forces do not last in Box2D beyond the step, so the lift is applied again on every frame
    // from 5 s until the menu opens.
    const float lift =
        (lowGravityFlag ? kWinFloatForceLowGravity : kWinFloatForce) * gravityStrength();
    for (MyCandy* piece : boardCandies) {
      if (isPlainCandyType(piece->candyType)) pushPiece(*piece, lift);
    }
  }
  t += dt;
  if (t >= kWinMenuAt) openEndMenu(MenuKind::kWin, dt);
}

void PlayScene::glowWinBombs() {
  for (MyCandy* piece : boardCandies) {
    if (piece->bombSprite == nullptr) continue;
    if (engine::ParticleSystem* glow = engine::ParticleSystem::create("overBoom.plist")) {
      glow->setPosition(0.f, 0.f);
      piece->addChild(glow, kWinBombGlowZ);
    }
    MySoundHander::playSound("sound/bomb.mp3", 1.f, false);
    piece->highlightHeld = true;
    if (piece->lightSprite != nullptr) {
      piece->lightSprite->setVisible(true);
      // The light is made visible but fully transparent first, so that it fades in over 0.5 s and
      // does not flash on.
      piece->lightSprite->setOpacity(0);
      piece->lightSprite->runAction(engine::FadeTo::create(0.5f, 255));
    }
  }
}

void PlayScene::runFailFlow(float dt) {
  handBackHeldDynamite();
  putDownHeldCube();
  tenComboTimer = tenComboDuration;
  // As long as failReason names a reason, the player is offered a continue; the lose sequence
  // below runs only when it is -1.
  if (failReason != -1) {
    offerContinue(dt);
    return;
  }
  float& t = loseSequenceTime;
  if (t == 0.f) {
    clearNoPlainPieces(false);
    // Without the ground body the pieces lose that support and can fall. The pointer is cleared
    // because Box2D frees a destroyed body, and it must be neither used nor destroyed again.
    if (groudBody != nullptr && world != nullptr) {
      world->DestroyBody(groudBody);
      groudBody = nullptr;
    }
  } else {
    // Weak gravity alone would clear the board slowly, so the plain pieces are pushed down as
    // well, on every frame until the menu opens.
    if (lowGravityFlag) {
      const float sink = kFailSinkForce * gravityStrength();
      for (MyCandy* piece : boardCandies) {
        if (isPlainCandyType(piece->candyType)) pushPiece(*piece, sink);
      }
    }
    if (t >= kLoseMenuAt) {
      openEndMenu(MenuKind::kLose, dt);
      t = 0.f;
    }
  }
  t += dt;
}

// A dynamite still in the finger when the level is lost goes back to its
// stock; one already lit is spent.
void PlayScene::handBackHeldDynamite() {
  if (!isDynamiteHeld || isDynamiteLit) return;
  giveBackDynamite();
  isDynamiteHeld = false;
  // The drag point is parked far outside the screen and the cursor moved there with it, so no
  // dynamite is left on show.
  toolDragPoint = kParked;
  if (dynamiteCursor != nullptr) dynamiteCursor->setPosition(toolDragPoint);
}

void PlayScene::offerContinue(float dt) {
  // A pause pressed just before the loss opened its menu earlier in this
  // frame: the offer takes its place, so the pause menu goes and the elevator
  // it held runs again, or a bought continue would leave it frozen.
  if (secMenuKind == MenuKind::kPause) {
    onPauseMenuClosed();
    setElevatorPaused(false);
  }
  for (MyCandy* piece : boardCandies) {
    if (piece->state == PieceState::kSelected) piece->state = PieceState::kIdle;
  }
  // The candies are put down, so the chain drawn at the loss goes too: left
  // behind, the next tap after a bought continue would release it unseen.
  dropChain();
  openEndMenu(MenuKind::kContinueOffer, dt);
  // A loss after a continue thus begins its sequence at the first step, with the pieces cleared
  // and the ground taken away.
  loseSequenceTime = 0.f;
  // Must come before the help sound, which it would otherwise cut off.
  engine::SimpleAudioEngine::getInstance()->stopAllEffects();
  MySoundHander::playSound("sound/help.mp3", 1.f, false);
}

// ---- Music and tutorial clocks ----------------------------------------------------

void PlayScene::runMusicCheck(float dt) {
  // The clock also runs while music is playing and is reset only when a track is started. A track
  // that ends after more than 4 s is therefore followed by the next one at once, and the limit
  // only keeps failed starts from being repeated on every frame.
  musicCheckTime += dt;
  engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
  if (musicCheckTime < kMusicCheckPeriod || audio->isBackgroundMusicPlaying() ||
      secMenuKind != -1) {
    return;
  }
  musicCheckTime = 0.f;
  audio->stopBackgroundMusic();
  // The double modulo brings a negative index into range as well: -1 gives -1, then 2, and 2 stays
  // 2.
  const int track = ((backSoundIndex % kTrackCount) + kTrackCount) % kTrackCount;
  MySoundHander::playMusic(kLevelTracks[track], 0.5f, false);
  backSoundIndex = (track + 1) % kTrackCount;
}

// Runs hints only on a board of more than two pieces with no menu, popup or lives panel open.
// Without a hint it waits and then looks for one; with a hint it either waits for the player or
// lets the hint time out.
void PlayScene::runTutorialClock(float dt) {
  if (boardCandies.size() <= kTutorialMinPieces || secMenuKind != -1 || threeViewId != -1 ||
      fourId != -1) {
    return;
  }
  if (gameGuideId == -1) {
    // touchHandler sets this wait back to 0 at each released chain, so cherkGuide is asked only
    // after 1.5 s without one. Nothing here resets it, so the question is then repeated on every
    // frame.
    guideWaitTime += dt;
    if (guideWaitTime >= kHintCheckWait) {
      if (gameMode == 0) cherkGuide();
    } else if (levelId() == kCourseLevel && MyGameData::MyDate_guide[kCourseEntry] != kCourseDone) {
      gamekey[0] = gamekey[1] = ActionCode::kInputLocked;
    }
    return;
  }
  if (hintWaitsForPlayer(gameGuideId)) {
    // Only the board answers a chain hint, and only on the hint's candies:
    // once bomb sparks have taken them all nothing could answer it, so it
    // closes as its chain would have closed it.
    if (!guide::hintChainCanStart(*this)) closeHintCompletedByChain();
    return;
  }
  // Reached only by hints that do not wait for the player; these close by themselves after 7 s.
  guideShowTime += dt;
  if (guideShowTime < kHintTimeout) return;
  if (myGuideSprite0 != nullptr) {
    engine::log("myGuideSprite0 ---超过 5s  自己消除  gameGuideId:%d", gameGuideId);
  }
  closeHint(HintCloser::timeOut);
}
