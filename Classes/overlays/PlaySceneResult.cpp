// The result screen of a won level: the board that drops in with the level
// number, the count-up, the stars, the settlement's figures, the new-best
// badge, fireworks, and the next and share buttons. Building it runs the win
// settlement in its order.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "overlays/PlayLeaderboard.h"
#include "play/PlayScene.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"
#include "state/WholeNumber.h"

using engine::Vec2;

namespace {

// Values of gameMode. A mode that is neither of these two is handled as survival, with its texts
// in seconds.
constexpr int kChapterLevels = 0;
constexpr int kTactics = 1;
// A code of its own, apart from the buttons' 0 and 1, that asks runResultScreen to finish the
// count-up at once.
constexpr int kCountUpTap = 20000;
// Matches no case in runResultScreen, so with -100 in gamekey[1] neither button is acted on there.
constexpr int kInputLocked = -100;
constexpr int kActionMapAfterWin = 3;
constexpr int kFirstShareSlot = 39;
constexpr int kTacticsBestSlot = 19;
constexpr int kSurvivalBestSlot = 20;

constexpr engine::Color4B kTextColour{104, 76, 64, 255};
// Added per frame, not per second: counting up by 4800 takes 100 frames.
constexpr float kChapterCountStep = 48.f;
constexpr float kCountStartsAt = 1.f;
constexpr float kDigitSpacing = 30.f;
// These orders apply among winBoard's children. Stars lie over the digits and their own sparkle,
// and the new-best badge lies over both.
constexpr int kDigitZ = 105;
constexpr int kStarZ = 106;
constexpr int kBadgeZ = 200;
constexpr Vec2 kStarPoints[3] = {{201.f, 697.f}, {313.f, 724.f}, {426.f, 699.f}};
constexpr Vec2 kBadgePoint{450.f, 650.f};

Vec2 designPoint(float x, float y) {
  return {x * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
}

// Both ends are included: 50 to 590 gives 541 possible values. `to` must be at least `from`,
// because a span of 0 can't be a divisor.
int randomBetween(int from, int to) { return from + static_cast<int>(lrand48() % (to - from + 1)); }

// `at` is in the parent's own units. An anchor of {0, 0.5} fixes the left edge, so that longer
// numbers grow to the right.
engine::Label* addLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                        Vec2 at, Vec2 anchor = {0.5f, 0.5f}, int z = 1) {
  engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
  label->setTextColor(kTextColour);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent->addChild(label, z);
  return label;
}

engine::Sprite* addPicture(engine::Node* parent, const std::string& file, Vec2 at, int z = 1) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

/// Forever: rotate to -a, then to b, each in `seconds`.
engine::Action* swinging(float a, float b, float seconds) {
  using namespace engine;
  // The angles are absolute, so the swing does not drift. The first one is negated: 15 and 15
  // swing from -15 to 15, while 15 and 0 swing from -15 to 0.
  return RepeatForever::create(
      Sequence::create(RotateTo::create(seconds, -a), RotateTo::create(seconds, b)));
}

std::string formatted(const char* format, int value) {
  char text[96];
  // The format needs exactly one %d. A result longer than 95 bytes is cut.
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// ---- Building ----------------------------------------------------------------

void PlayScene::buildResultScreen() {
  using namespace engine;
  const bool chapter = gameMode == kChapterLevels;
  const bool china = GameInfo::getIsChina();
  const float m = GameInfo::get_minScale();

  // Cleared before the list is set up, so that without that call rankPanel stays null and
  // runResultScreen leaves the leaderboard out.
  rankPanel = rankFriendTabOn = rankFriendTabOff = rankWorldTabOn = nullptr;
  if (china) initPlay_ktplaylist(0, 0.f);
  buildMenuDimLayer();
  SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
  audio->stopAllEffects();
  audio->stopBackgroundMusic();
  MySoundHander::playSound("sound/playwin.mp3", 1.f, false);
  MySoundHander::playSound("sound/yanhuo.mp3", 1.f, false);

  // The frame, built above the screen.
  winGlowAlpha = 255.f;
  winGlowFalling = true;
  auto framePicture = [&](const std::string& file, Vec2 chapterAt, Vec2 endlessAt, int z,
                          Vec2 anchor) {
    const Vec2 at = chapter ? chapterAt : endlessAt;
    Sprite* sprite = Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setScale(m);
    sprite->setPosition(designPoint(at.x, at.y));
    addChild(sprite, z);
    return sprite;
  };
  // The pieces are created between y 1750 and 2010, above the 960-high design screen. The first
  // frame's slide then lowers them by 1200 or 1300, which puts the board at 550 or 450.
  winGlow = framePicture("winsprite4.png", {320.f, 1900.f}, {320.f, 1920.f}, 101, {0.5f, 0.5f});
  winBoard = framePicture(chapter ? GameInfo::getChangeName("winback", true) : "winotherback.png",
                          {320.f, 1750.f}, {320.f, 1750.f}, 102, {0.5f, 0.5f});
  winDecor[0] = framePicture("winsprite0.png", {100.f, 1940.f}, {100.f, 1970.f}, 101, {0.5f, 0.f});
  winDecor[0]->runAction(swinging(15.f, 15.f, 1.f));
  winDecor[1] = framePicture("winsprite1.png", {510.f, 1960.f}, {510.f, 1990.f}, 101, {0.5f, 0.f});
  winDecor[1]->runAction(swinging(15.f, 0.f, 1.f));
  winDecor[2] = framePicture("winsprite2.png", {550.f, 1980.f}, {550.f, 2010.f}, 102, {0.5f, 0.5f});
  const float ys = GameInfo::get_yScale();
  winDecor[2]->runAction(RepeatForever::create(Sequence::create(
      MoveBy::create(0.2f, {0.f, 30.f * ys}), MoveBy::create(0.1f, {0.f, -30.f * ys}),
      MoveBy::create(0.08f, {0.f, 18.f * ys}), MoveBy::create(0.05f, {0.f, -18.f * ys}),
      DelayTime::create(2.f))));
  struct Ornament {
    int decor;
    const char* file;
    Vec2 anchor;
    Vec2 at;
    float swing;
  };
  constexpr Ornament kOrnaments[] = {
      {0, "winsprite9.png", {1.f, 0.f}, {5.f, 30.f}, 30.f},
      {0, "winsprite10.png", {0.f, 0.f}, {75.f, 35.f}, 30.f},
      {1, "winsprite11.png", {0.5f, 0.f}, {10.f, 65.f}, 20.f},
      {1, "winsprite12.png", {0.f, 1.f}, {90.f, 50.f}, 30.f},
  };
  // The ornaments are children of the two swinging pictures, so their own swing adds to the
  // parent's.
  for (const Ornament& row : kOrnaments) {
    Sprite* sprite = addPicture(winDecor[row.decor], row.file, row.at);
    sprite->setAnchorPoint(row.anchor);
    sprite->runAction(swinging(row.swing, row.swing, 2.f));
  }

  // Called before the figures are drawn, because the labels below turn numbers into text once and
  // don't follow later changes.
  settleWinFigures();

  if (chapter) {
    if (china) {
      winLevelDigits =
          GameInfo::addNumberShow(winLevelDigits, levelNumber + 1, kDigitSpacing, "playscore1_",
                                  winBoard, kDigitZ, {320.f, 545.f}, 1.f, false);
    } else {
      // Drawn once to learn its digits, then shifted right by 20 a digit past the first.
      winLevelDigits =
          GameInfo::addNumberShow(winLevelDigits, levelNumber + 1, kDigitSpacing, "playscore1_",
                                  winBoard, kDigitZ, {370.f, 545.f}, 1.f, false);
      // Level 12 has two digits and moves 20, to x 390; level 123 moves 40, to x 410.
      const float shift = 20.f * static_cast<float>(winLevelDigits.size() - 1);
      winLevelDigits =
          GameInfo::addNumberShow(winLevelDigits, levelNumber + 1, kDigitSpacing, "playscore1_",
                                  winBoard, kDigitZ, {370.f + shift, 545.f}, 1.f, false);
    }
    const float left = china ? 260.f : 225.f;
    const float right = china ? 480.f : 490.f;
    const Vec2 leftAnchor{0.f, 0.5f};
    addLabel(winBoard, std::to_string(winMoves), "Helvetica Bold", 25.f, {left, 495.f}, leftAnchor);
    addLabel(winBoard, std::to_string(winCandies), "Helvetica Bold", 25.f, {left, 458.f},
             leftAnchor);
    addLabel(winBoard, std::to_string(winBestCombo), "Helvetica Bold", 25.f, {right, 494.f},
             leftAnchor);
    addLabel(winBoard, std::to_string(secWinNumber_3), "Helvetica Bold", 25.f, {right, 457.f},
             leftAnchor);
  } else {
    // Comes before the best is read, so that a change to the slot shows in the label.
    settleEndlessBests();
    const bool tactics = gameMode == kTactics;
    const int best = whole_number::toInt(
        MyGameData::MyDate_otherData[tactics ? kTacticsBestSlot : kSurvivalBestSlot]);
    const char* format = tactics ? (china ? "最佳成绩 ：%d  步" : "Highest score ：%d  step")
                                 : (china ? "最佳成绩 ：%d  秒" : "Highest score ：%d  Seconds");
    addLabel(winBoard, formatted(format, best), "Helvetica", 22.f, {320.f, 355.f}, {0.5f, 0.5f}, 5);
    addPicture(winBoard, GameInfo::getChangeName(tactics ? "buytoolstr2" : "buytoolstr1", true),
               {320.f, 535.f});
    // This place is provisional: showCountUp moves the unit as soon as the count is drawn, to
    // centre it together with the digits.
    winModeUnit = addPicture(
        winBoard, GameInfo::getChangeName(tactics ? "winotherstr0" : "winotherstr1", true),
        {tactics ? 390.f : 380.f, 665.f});
  }

  MyGameData::writeMyGameDataFile();

  const float rowY = chapter ? 385.f : 435.f;
  const float countY = chapter ? 370.f : 420.f;
  addPicture(winBoard, "winsprite6.png", {320.f, rowY});
  addPicture(winBoard, "staricon.png", {320.f, rowY});
  addLabel(winBoard, std::to_string(secWinNumber_4), "Helvetica Bold", 22.f, {320.f, countY});
  // Called before the two tests below, which read the credited amounts and draw a column only when
  // there is something to show.
  creditPickups();
  if (winDiamondsCredited > 0) {
    addPicture(winBoard, "money0.png", {200.f, rowY});
    addLabel(winBoard, std::to_string(winDiamondsCredited), "Helvetica Bold", 22.f,
             {200.f, countY});
  }
  if (winCoinsCredited > 0) {
    addLabel(winBoard, "+", "Arial", 35.f, {380.f, rowY});
    addPicture(winBoard, "staricon.png", {440.f, rowY});
    addLabel(winBoard, std::to_string(winCoinsCredited), "Helvetica Bold", 22.f, {440.f, countY});
  }

  winNextButton = addPicture(winBoard, GameInfo::getChangeName("winsprite7", true), {240.f, 280.f});
  winShareButton =
      addPicture(winBoard, GameInfo::getChangeName("winsprite8", true), {430.f, 280.f});

  shareHint = nullptr;
  // levelNumber counts from 0, so the hint starts at the third level. It also needs the share slot
  // to be 0; once the slot is 1, runResultScreen takes the hint down.
  if (china && levelNumber >= 2 && MyGameData::MyDate_otherData[kFirstShareSlot] == 0.f) {
    // The arrow, the diamond and the figure hang on this one node, so they bob with it and a
    // single removal takes them away together.
    Sprite* hint = addPicture(winShareButton, "test.png", {50.f, 100.f});
    hint->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.3f, {0.f, 30.f * ys}), MoveBy::create(0.3f, {0.f, -30.f * ys}))));
    addPicture(hint, "arrow.png", {0.f, 0.f});
    Sprite* diamond = addPicture(hint, "money0.png", {50.f, 0.f});
    Label* price = Label::createWithSystemFont("25", "Arial", 25.f);
    price->setPosition(70.f, 20.f);
    diamond->addChild(price);
    shareHint = hint;
  }
}

// ---- Frame -------------------------------------------------------------------

void PlayScene::slideResultScreen(float down, float up, bool closing) {
  using namespace engine;
  // Distances are in design units. Opening falls by `down` and then bounces by `up` and back, a
  // net fall of `down`. Closing dips by `down` first and then leaves upward: 40 and 1200 end 1160
  // higher.
  const float ys = GameInfo::get_yScale();
  for (Sprite* piece : {winBoard, winGlow, winDecor[0], winDecor[1], winDecor[2]}) {
    if (piece == nullptr) continue;
    if (closing) {
      piece->runAction(
          Sequence::create(EaseIn::create(MoveBy::create(0.15f, {0.f, -down * ys}), 1.f),
                           EaseExponentialIn::create(MoveBy::create(0.3f, {0.f, up * ys}))));
    } else {
      piece->runAction(Sequence::create(
          EaseIn::create(MoveBy::create(0.25f, {0.f, -down * ys}), 1.f),
          MoveBy::create(0.04f, {0.f, up * ys}), MoveBy::create(0.1f, {0.f, -up * ys})));
    }
  }
  // The leaderboard leaves the other way, up 40 and then down 800. Opening doesn't move it here.
  if (closing && rankPanel != nullptr) {
    rankPanel->runAction(
        Sequence::create(EaseIn::create(MoveBy::create(0.15f, {0.f, 40.f * ys}), 1.f),
                         EaseExponentialIn::create(MoveBy::create(0.3f, {0.f, -800.f * ys}))));
  }
}

void PlayScene::runResultScreen(float dt) {
  using namespace engine;
  const bool chapter = gameMode == kChapterLevels;
  const bool china = GameInfo::getIsChina();

  if (rankPanel != nullptr) runLeaderboardFrame();
  if (shareHint != nullptr && MyGameData::MyDate_otherData[kFirstShareSlot] == 1.f) {
    shareHint->removeFromParentAndCleanup(true);
    shareHint = nullptr;
  }

  if (winClosing) {
    // 3 is a mark set by onResultNext, not a time. Comparing a float exactly works because the
    // value was stored and not computed. The first closing frame replaces it with dt, and from
    // then on the timer counts to 0.5 s, just past the 0.45 s of the slide.
    if (winCloseTimer == 3.f) {
      MySoundHander::playSound("sound/secrect.mp3", 1.f, false);
      removeMenuDimLayer();
      slideResultScreen(40.f, china ? 800.f : 1200.f, true);
      winCloseTimer = dt;
    } else {
      winCloseTimer += dt;
      if (winCloseTimer >= 0.5f) {
        secMenuKind = -1;
        secItemAction = kActionMapAfterWin;
      }
    }
  }

  // The clock is 0 only on the first frame, as dt is added right after, so the drop-in starts
  // once. It lasts 0.39 s, and the count waits until 1 s.
  if (winCountClock == 0.f) slideResultScreen(china ? 1200.f : 1300.f, 40.f, false);
  winCountClock += dt;
  if (winCountClock >= kCountStartsAt) {
    const float target = countUpTarget();
    // Clamped to the target so the last step can't overshoot: from 0, a target of 100 is reached
    // as 48, 96, 100.
    secWinNumber_5 = std::min(secWinNumber_5 + (chapter ? kChapterCountStep : 1.f), target);
    if (chapter) {
      if (isTouch_kuaisujiesuan && gamekey[1] == kCountUpTap) {
        secWinNumber_5 = target;
        if (winScoreSoundId != -1) {
          SimpleAudioEngine::getInstance()->stopEffect(static_cast<unsigned>(winScoreSoundId));
        }
        gamekey[1] = -1;
        isTouch_kuaisujiesuan = false;
        // showNewStars adds at most one star per call, so a jump that earns all three needs three
        // calls.
        for (int star = 0; star < 3; ++star) showNewStars(secWinNumber_5);
      } else {
        // The id is kept so that the sound starts once and can be stopped when the count ends.
        if (winScoreSoundId == -1 && secWinNumber_5 < target) {
          winScoreSoundId =
              static_cast<int>(MySoundHander::playSound("sound/winscore.mp3", 1.f, true));
        } else if (secWinNumber_5 >= target) {
          if (winScoreSoundId != -1) {
            SimpleAudioEngine::getInstance()->stopEffect(static_cast<unsigned>(winScoreSoundId));
          }
          isTouch_kuaisujiesuan = false;
        }
        showNewStars(secWinNumber_5);
      }
      const int level = levelId();
      int& record = MyGameData::MyDate_levelScore[level];
      // While the count climbs past the old record this runs on each frame and replaces the badge,
      // which restarts its 0.5 s delay. The sound and the fade-in therefore come only once the
      // count has stopped.
      if (secWinNumber_5 > static_cast<float>(record)) {
        // A float count near the int limit may round past it: saturate.
        record = whole_number::toInt(secWinNumber_5);
        if (newBestBadge != nullptr) newBestBadge->removeFromParentAndCleanup(true);
        newBestBadge =
            addPicture(winBoard, GameInfo::getChangeName("winstr", true), kBadgePoint, kBadgeZ);
        newBestBadge->setOpacity(0);
        newBestBadge->runAction(Sequence::create(
            DelayTime::create(0.5f),
            CallFunc::create([] { MySoundHander::playSound("sound/newscore.mp3", 1.f, false); }),
            FadeIn::create(0.3f)));
      }
    }
    showCountUp(secWinNumber_5);
  }
  // A tap that reaches its touch-up after the count has ended finds nothing
  // to finish: drop it, or the waiting code would hold every later tap.
  if (gamekey[1] == kCountUpTap && !isTouch_kuaisujiesuan) gamekey[1] = -1;

  if (winGlowFalling) {
    // The glow goes from 255 down to 149, where it first falls below 150, and back again, in 53
    // frames each way. The top is clamped because the value must fit a byte.
    winGlowAlpha -= 2.f;
    if (winGlowAlpha < 150.f) winGlowFalling = false;
  } else {
    winGlowAlpha += 2.f;
    if (winGlowAlpha >= 255.f) {
      winGlowAlpha = 255.f;
      winGlowFalling = true;
    }
  }
  if (winGlow != nullptr) winGlow->setOpacity(static_cast<std::uint8_t>(winGlowAlpha));

  // In this menu secStepTime is a repeating one-second clock for the fireworks, not a mark for a
  // button press as in the pause menu.
  secStepTime += dt;
  if (secStepTime >= 1.f) {
    secStepTime = 0.f;
    const int x = randomBetween(50, 590);
    const int y = randomBetween(100, 800);
    if (ParticleSystem* burst = ParticleSystem::create("fireworks.plist")) {
      // Without this the finished bursts would pile up as children of the scene, one a second.
      burst->setAutoRemoveOnFinish(true);
      burst->setScale(GameInfo::get_minScale());
      burst->setPosition(designPoint(static_cast<float>(x), static_cast<float>(y)));
      addChild(burst, 2000);
    }
  }

  switch (gamekey[1]) {
    case 0:
      onResultNext();
      break;
    case 1:
      onResultShare();
      break;
    default:
      break;
  }
}

void PlayScene::showNewStars(float value) {
  // The count test must come first: it keeps the star index at 2 or less for starScore and
  // kStarPoints.
  if (winStars >= 3 || value < static_cast<float>(starScore(winStars))) return;
  const Vec2 at = kStarPoints[winStars];
  ++winStars;
  using namespace engine;
  Sprite* star = addPicture(winBoard, "winsprite5.png", at, kStarZ);
  star->setScale(0.f);
  star->runAction(Spawn::create(RotateBy::create(0.5f, 360.f), ScaleTo::create(0.5f, 1.f)));
  MySoundHander::playSound("sound/playstar.mp3", 1.f, false);
  if (ParticleSystem* sparkle = ParticleSystem::create("xingxing_yellow.plist")) {
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setPosition(at);
    winBoard->addChild(sparkle, kDigitZ);
  }
}

void PlayScene::showCountUp(float value) {
  const int shown = whole_number::toInt(value);
  if (gameMode == kChapterLevels) {
    winCountDigits = GameInfo::addNumberShow(winCountDigits, shown, kDigitSpacing, "playscore1_",
                                             winBoard, kDigitZ, {320.f, 645.f}, 1.f, false);
    return;
  }
  // A first guess: this draw is there to learn how many digits there are, as the centring below
  // needs the count.
  const float firstX = gameMode == kTactics ? 250.f : 260.f;
  winCountDigits = GameInfo::addNumberShow(winCountDigits, shown, kDigitSpacing, "playscore1_",
                                           winBoard, kDigitZ, {firstX, 665.f}, 1.f, false);
  const float digits = static_cast<float>(winCountDigits.size());
  const float unitWidth = winModeUnit != nullptr ? winModeUnit->getContentSize().width : 0.f;
  // Digits, unit and a gap of 20 are centred together on x 320. With two digits and a unit 100
  // wide the total is 180: the first digit goes to 320 - 90 + 30 = 260 and the unit to 320 + 90 -
  // 50 = 360.
  const float total = unitWidth + kDigitSpacing * digits + 20.f;
  winCountDigits =
      GameInfo::addNumberShow(winCountDigits, shown, kDigitSpacing, "playscore1_", winBoard,
                              kDigitZ, {320.f - total / 2.f + 15.f * digits, 665.f}, 1.f, false);
  if (winModeUnit != nullptr)
    winModeUnit->setPosition(320.f + total / 2.f - unitWidth / 2.f, 665.f);
}

void PlayScene::onResultNext() {
  play_KtPlayList_Id = -1;
  gamekey[1] = -1;
  GameInfo::runJellyAction(winNextButton, 1.f);
  MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
  engine::SimpleAudioEngine::getInstance()->stopAllEffects();
  winCloseTimer = 3.f;
  gamekey[0] = gamekey[1] = kInputLocked;  // until the scene is left
  // The closing block stands ahead of the button switch in runResultScreen, so the exit starts on
  // the next frame.
  winClosing = true;
}

void PlayScene::onResultShare() {
  using namespace engine;
  MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
  // Cleared at once, or the switch in runResultScreen would share again on every frame.
  gamekey[1] = -1;
  GameInfo::runJellyAction(winShareButton, 1.f);
  if (GameInfo::getIsChina()) {
    // The endless modes have no chapter and level to print on the picture.
    const int level = gameMode == kChapterLevels ? levelId() : -1;
    // The picture is saved on a later frame; the share never reads the node, so
    // the callback holds no pointer to a scene that may be gone by then.
    GameInfo::getCutScreen("wxshareData.jpg", level, winScore(),
                           [](const std::string&) { GameInfo::setWxShare(1, nullptr); });
    return;
  }
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  // The strip begins just below the screen, rises 60 to the bottom edge, waits 5 s, sinks 200 and
  // removes itself with its text. No member points to it, so nothing has to be cleared afterwards.
  LayerColor* strip = LayerColor::create({0, 0, 0, 255}, 640.f * xs, 60.f * ys);
  strip->setOpacity(210);
  strip->setPosition(0.f, -60.f * ys);
  addChild(strip, 2008);
  Label* text = Label::createWithSystemFont(LocalText::my_Text[114], "Arail", 30.f);
  text->setScale(GameInfo::get_minScale());
  text->setPosition(320.f * xs, 30.f * ys);
  strip->addChild(text);
  strip->runAction(Sequence::create(MoveBy::create(0.1f, {0.f, 60.f * ys}), DelayTime::create(5.f),
                                    MoveBy::create(0.2f, {0.f, -200.f * ys}),
                                    RemoveSelf::create()));
}
