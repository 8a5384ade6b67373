// The meters of the play screen (limit bar, endless-mode counter, star meter,
// danger warning), the start banner and the screen shake.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/Actions.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "play/PlayScene.h"
#include "state/MySoundHander.h"

using engine::Rect;
using engine::Vec2;

namespace {

namespace Z {
constexpr int starMeter = 33;
constexpr int dangerBars = 33;
constexpr int limitBar = 34;
constexpr int limitDigits = 40;
constexpr int limitIcon = 52;
constexpr int modeDigits = 20;
constexpr int starBurst = 200;
constexpr int startBanner = 208;
}  // namespace Z

// The limit bar's clip regions, full width, for a time and a move limit.
constexpr Rect kTimeBarRegion{-66.f, -12.f, 132.f, 25.f};
// Only the width is scaled later, so the left edge stays at -66 and the bar shrinks from the
// right: at half the limit the width is 66 and the region ends at 0.
constexpr Rect kMoveBarRegion{-66.f, -17.f, 132.f, 35.f};
const Vec2 kLimitBarAt{168.f, 922.f};
const Vec2 kLimitIconAt{254.f, 921.f};
const Vec2 kLimitDigitsAt{165.f, 922.f};

constexpr std::array<float, 3> kStarX = {320.f, 383.f, 446.f};
constexpr float kStarY = 923.f;
constexpr float kStarFullHeight = 59.f;
// The height of 0 hides a star at first. runThreeStar raises it to at most 59, so the star fills
// upwards from its fixed bottom edge at -29.
constexpr Rect kStarRegion{-31.f, -29.f, 63.f, 0.f};

constexpr int kDangerPieces = 64;
// The warning starts once 70% of a limit is used, for example at move 14 of 20.
constexpr float kDangerShare = 0.7f;
constexpr float kDangerAlphaLow = 180.f;
constexpr float kDangerAlphaHigh = 255.f;
// Applied per call of willOverRun, not per second, so the pulse follows the call rate. From 255 it
// takes 19 steps to get to 179, the first value at or below the low mark, and 19 more to return to
// 255.
constexpr float kDangerAlphaStep = 4.f;

constexpr float kShakeLength = 0.8f;
// Any value of at least kShakeLength means that no shake is running.
constexpr float kShakeIdle = 3.f;

// Both ends are included, so 0 and 6 give one of seven values. high must not be below low, or the
// divisor could become zero.
int randomBetween(int low, int high) {
  return low + static_cast<int>(lrand48() % (high - low + 1));
}

Vec2 design(float x, float y) { return {x * GameInfo::get_xScale(), y * GameInfo::get_yScale()}; }

// A star threshold of 0 or below counts as reached: no score is needed for it.
bool starReached(int score, int threshold) { return threshold <= 0 || score > threshold; }

}  // namespace

// ---- Limit bar ---------------------------------------------------------------

void PlayScene::createProgress() {
  // Cleared before the early return, so that ProgressRun finds null and skips the clipping in a
  // stage without limits.
  progressClip = nullptr;
  if (taskTitle[0] == 0 && taskTitle[1] == 0) return;
  // The holder carries the screen position and scale, which lets the clip region and the bar below
  // it stay in unscaled units around 0,0.
  engine::Sprite* holder = engine::Sprite::create("test.png");
  holder->setPosition(design(kLimitBarAt.x, kLimitBarAt.y));
  holder->setScale(GameInfo::get_xScale(), GameInfo::get_yScale());
  addChild(holder, Z::limitBar);
  progressClip = engine::ClippingRectangleNode::create(kTimeBarRegion);
  holder->addChild(progressClip);
  progressBar = engine::Sprite::create("playtitlecount.png");
  progressBar->setPosition(0.f, 0.f);
  progressClip->addChild(progressBar);
}

// Redraws the bar, icon and digits from the current counters. A time limit takes precedence if
// both limits are set, and without either nothing is drawn.
void PlayScene::ProgressRun(float) {
  const int timeLimit = taskTitle[0];
  const int moveLimit = taskTitle[1];
  Rect region;
  float remaining = 0.f;
  const char* icon = nullptr;
  if (timeLimit != 0) {
    // With a limit of 60 and 15 seconds gone, left is 0.75, the bar is 99 wide and the digits show
    // 45.
    const float left = 1.f - taskTime / static_cast<float>(timeLimit);
    region = kTimeBarRegion;
    // Once the time has run over, left turns negative; the clamp keeps the region from getting a
    // negative width.
    region.size.width *= std::max(0.f, left);
    remaining = std::max(0.f, static_cast<float>(timeLimit) - taskTime);
    icon = "winicon0.png";
  } else if (moveLimit != 0) {
    const float left = 1.f - static_cast<float>(taskStepNumber) / static_cast<float>(moveLimit);
    region = kMoveBarRegion;
    region.size.width *= std::max(0.f, left);
    remaining = static_cast<float>(moveLimit - taskStepNumber);
    icon = "winicon1.png";
  } else {
    return;
  }
  if (progressClip != nullptr) progressClip->setClippingRegion(region);

  const float m = GameInfo::get_minScale();
  // The icon is rebuilt on each call, so the previous one has to go first or the sprites would
  // pile up.
  if (progressIcon != nullptr) removeChild(progressIcon, true);
  progressIcon = engine::Sprite::create(icon);
  progressIcon->setScale(0.65f * m);
  progressIcon->setPosition(design(kLimitIconAt.x, kLimitIconAt.y));
  addChild(progressIcon, Z::limitIcon);

  // The returned digits must be stored, as they are handed back in on the next call. The cast
  // drops the fraction, so 44.9 seconds left reads 44.
  counterDigits = GameInfo::addNumberShow(
      counterDigits, static_cast<int>(remaining), 25.f, "candynum", this, Z::limitDigits,
      design(kLimitDigitsAt.x, kLimitDigitsAt.y), 0.7f * m, false);
}

// ---- Endless-mode counter ----------------------------------------------------

void PlayScene::updateModeShowNumber() {
  int value = 0;
  // Mode 1 counts moves made and mode 2 whole seconds played; both count up. Other modes leave
  // counterDigits untouched, which matters because ProgressRun uses the same field.
  if (gameMode == 1) {
    value = taskStepNumber;
  } else if (gameMode == 2) {
    value = static_cast<int>(taskTime);
  } else {
    return;
  }
  if (modeAnchor == nullptr) return;
  int extraDigits = 0;
  // Counts the digits after the first, each of which moves the number 10 units to the right: 7 is
  // placed at x 30, and 347 has two extra digits and is placed at 50.
  for (int rest = value / 10; rest != 0; rest /= 10) ++extraDigits;
  counterDigits =
      GameInfo::addNumberShow(counterDigits, value, 20.f, "expnum", modeAnchor, Z::modeDigits,
                              {10.f * extraDigits + 30.f, 0.f}, 1.3f, false);
}

// ---- Star meter ----------------------------------------------------------------

void PlayScene::createThreeStar() {
  const float m = GameInfo::get_minScale();
  for (std::size_t i = 0; i < kStarX.size(); ++i) {
    const Vec2 at = design(kStarX[i], kStarY);
    engine::Sprite* slot = engine::Sprite::create("playtitleback2.png");
    slot->setScale(m);
    slot->setPosition(at);
    addChild(slot, Z::starMeter);
    // Each star hangs in a clip under its own holder, so runThreeStar can reveal it by changing
    // the clip region alone, without touching the sprite's scale or position.
    engine::Sprite* holder = engine::Sprite::create("test.png");
    holder->setScale(m);
    holder->setPosition(at);
    addChild(holder, Z::starMeter);
    starClips[i] = engine::ClippingRectangleNode::create(kStarRegion);
    holder->addChild(starClips[i]);
    starSprites[i] = engine::Sprite::create("playtitlestar.png");
    starSprites[i]->setPosition(0.f, 0.f);
    starClips[i]->addChild(starSprites[i]);
  }
}

// Fills the stars from left to right for the current score and fires a burst for each one newly
// reached. It can be called repeatedly, since starBurstShown remembers which bursts are done.
void PlayScene::runThreeStar(float) {
  const int score = scoreTotal;
  std::array<float, 3> heights = {0.f, 0.f, 0.f};
  int reached = 0;  // stars whose threshold was passed (their bursts are due)
  // Stops at the first star not reached, so a later star stays empty until those before it are
  // full.
  while (reached < 3 && starReached(score, starScore(reached))) {
    heights[reached] = kStarFullHeight;
    ++reached;
  }
  if (reached < 3) {
    // The threshold is above 0 here, since starReached accepts the others, so the division is
    // sound. The share is taken from zero, not from the previous star: with thresholds 1000 and
    // 2000, a score of 1500 fills the second star to 44.25 of 59. A score equal to the threshold
    // fills the star without counting as reached.
    heights[reached] =
        kStarFullHeight * static_cast<float>(score) / static_cast<float>(starScore(reached));
  }
  for (std::size_t i = 0; i < heights.size(); ++i) {
    if (starClips[i] == nullptr) continue;
    Rect region = kStarRegion;
    region.size.height = heights[i];
    starClips[i]->setClippingRegion(region);
  }
  const float m = GameInfo::get_minScale();
  for (int i = 0; i < reached; ++i) {
    if (starBurstShown[i] || starSprites[i] == nullptr) continue;
    // Set before the particle system is created, so a failed load is not tried again on later
    // calls.
    starBurstShown[i] = true;
    engine::ParticleSystem* burst = engine::ParticleSystem::create("my_star.plist");
    if (burst == nullptr) continue;
    burst->setAutoRemoveOnFinish(true);
    burst->setScale(1.4f * m);
    const engine::Node* clip = starSprites[i]->getParent();
    // The sprite's position is relative to its clip, so it is converted before the burst is added
    // to the scene itself.
    burst->setPosition(clip->convertToWorldSpace(starSprites[i]->getPosition()));
    addChild(burst, Z::starBurst);
  }
}

// ---- Danger warning ----------------------------------------------------------

void PlayScene::createWillOverSprite() {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  dangerBarLeft = engine::Sprite::create("willover1.png");
  dangerBarRight = engine::Sprite::create("willover1.png");
  // Both sides use the same image; the right one is mirrored, and the two stand 220 units either
  // side of the centre at 320.
  dangerBarRight->setFlippedX(true);
  dangerBarLeft->setPosition(design(100.f, 480.f));
  dangerBarRight->setPosition(design(540.f, 480.f));
  for (engine::Sprite* bar : {dangerBarLeft, dangerBarRight}) {
    bar->setScale(xs, ys);
    bar->setVisible(false);
    addChild(bar, Z::dangerBars);
  }
  // The fade direction has to match the starting alpha: from the top of the range it can only go
  // down.
  dangerFadingDown = true;
  dangerAlpha = kDangerAlphaHigh;
}

bool PlayScene::isInDanger() const {
  const int timeLimit = taskTitle[0];
  const int moveLimit = taskTitle[1];
  // A full board counts only in play without limits and with a closed bottom, and from 65 candies
  // on. Stages with a limit are judged by that limit alone.
  const bool crowded = closedBottom && static_cast<int>(boardCandies.size()) > kDangerPieces &&
                       timeLimit == 0 && moveLimit == 0;
  const bool lateInTime =
      timeLimit != 0 && taskTime >= kDangerShare * static_cast<float>(timeLimit);
  const bool lateInMoves = moveLimit != 0 && static_cast<float>(taskStepNumber) >=
                                                 kDangerShare * static_cast<float>(moveLimit);
  return crowded || lateInTime || lateInMoves;
}

void PlayScene::willOverRun(float) {
  if (isInDanger()) {
    // dangerActive still holds the previous call's state here, so the looping sound starts only on
    // entering danger. Its id is kept for stopping it on the way out.
    if (!dangerActive) {
      warningSoundId = static_cast<int>(MySoundHander::playSound("sound/warning.mp3", 0.75f, true));
    }
    dangerActive = true;
  } else {
    // dangerAlpha and the fade direction are not reset, so the next warning carries on from where
    // the pulse stopped.
    dangerActive = false;
    if (warningSoundId != -1) {
      engine::SimpleAudioEngine::getInstance()->stopEffect(static_cast<unsigned>(warningSoundId));
      warningSoundId = -1;
    }
    if (dangerBarLeft != nullptr) dangerBarLeft->setVisible(false);
    if (dangerBarRight != nullptr) dangerBarRight->setVisible(false);
  }
  if (!dangerActive) return;
  if (dangerFadingDown) {
    dangerAlpha -= kDangerAlphaStep;
    if (dangerAlpha <= kDangerAlphaLow) dangerFadingDown = false;
  } else {
    dangerAlpha += kDangerAlphaStep;
    if (dangerAlpha >= kDangerAlphaHigh) {
      // Without this cap a value above 255 would not fit the 8-bit opacity set below, and the bars
      // would flicker at the top of the pulse.
      dangerAlpha = kDangerAlphaHigh;
      dangerFadingDown = true;
    }
  }
  for (engine::Sprite* bar : {dangerBarLeft, dangerBarRight}) {
    if (bar == nullptr) continue;
    bar->setVisible(true);
    bar->setOpacity(static_cast<uint8_t>(dangerAlpha));
  }
}

// ---- Start banner -------------------------------------------------------------

void PlayScene::add_one_change_time(int kind) {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const float m = GameInfo::get_minScale();
  engine::LayerColor* strip = engine::LayerColor::create({0, 0, 0, 255}, 640.f * xs, 60.f * ys);
  strip->setOpacity(210);
  // Starts one strip height below the bottom edge, so the first move of 60 units brings it exactly
  // to y 0.
  strip->setPosition(0.f, -60.f * ys);
  strip->setVisible(true);
  addChild(strip, Z::startBanner);

  const bool china = GameInfo::getIsChina();
  const char* text = nullptr;
  // Kind 0 announces a time limit; any other value gets the text for a move limit.
  if (kind == 0) {
    text = china ? "这是时间关卡，不必担心糖果堆满而失败。"
                 : "In a timed stage, candies won't fill up.";
  } else {
    text =
        china ? "这是步数关卡，不必担心糖果堆满而失败。" : "Take your time to plan your next move!";
  }
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arail", 30.f, engine::Size(),
                                                             engine::TextHAlignment::Center,
                                                             engine::TextVAlignment::Top);
  label->setScale(m);
  strip->addChild(label);
  engine::Sprite* icon = engine::Sprite::create("playtitleicon.png");
  icon->setScale(m);
  strip->addChild(icon);

  // Content sizes do not include the node's own scale, so both are multiplied by m to get the
  // widths on screen.
  const float iconWidth = icon->getContentSize().width * m;
  const float labelWidth = label->getContentSize().width * m;
  const float total = iconWidth + labelWidth + 5.f * xs;
  // Icon, gap and label are centred as one group around 320. With all scales at 1, an icon of 40
  // and a label of 300, total is 345: the icon's centre falls at 167.5 and the label's at 342.5,
  // both cut to whole pixels.
  icon->setPosition(
      static_cast<float>(static_cast<int>(320.f * xs - total / 2.f + iconWidth / 2.f)), 30.f * ys);
  label->setPosition(
      static_cast<float>(static_cast<int>(320.f * xs + total / 2.f - labelWidth / 2.f)), 30.f * ys);

  using namespace engine;
  // Slides in, rests for two seconds, drops out of view and only then removes itself. The callback
  // receives the strip as its node, so no field has to remember it.
  strip->runAction(
      Sequence::create(MoveBy::create(0.1f, {0.f, 60.f * ys}), DelayTime::create(2.f),
                       MoveBy::create(0.2f, {0.f, -200.f * ys}),
                       CallFuncN::create([this](Node* node) { removeStartBanner(node); })));
}

void PlayScene::removeStartBanner(engine::Node* strip) { removeChild(strip, true); }

// ---- Screen shake --------------------------------------------------------------

void PlayScene::shakeScreen(float dt) {
  // While shakeTime is under 0.8 s, each call throws the whole scene to a new random offset of -3
  // to 3 units per axis. Setting shakeTime to 0 therefore starts a shake.
  if (shakeTime < kShakeLength) {
    shakeTime += dt;
    setPosition(static_cast<float>(randomBetween(0, 6) - 3) * GameInfo::get_xScale(),
                static_cast<float>(randomBetween(0, 6) - 3) * GameInfo::get_yScale());
  } else {
    shakeTime = kShakeIdle;
    // Runs on each idle call too, so the scene is held at the origin and any other offset given to
    // it would be undone.
    setPosition(0.f, 0.f);
  }
}
