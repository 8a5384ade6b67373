// The chapter map's set-up: star badge, arrows, the nine pictures at their
// pages, the chapter gates, the page marker, the shop and mode buttons with
// their locks, the chapter labels and the first-time pointing hand.

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "hub/HubLayout.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

using engine::Vec2;
using HubLayout::designPoint;

namespace {

// Assembles the chapter map from saved progress. buildMap calls initChooseMapItem for the
// pictures, places them relative to the page in front, and then adds gates, page marker, buttons
// and labels; the pictures must exist first, since gates, labels and the pointing hand become
// their children. Locks and labels read two saved arrays: level marks, where a negative value is
// closed, zero is open and a positive value counts stars, and a slot array holding the unlock
// flags. All of it is read once during set-up, so later changes to the save do not alter the
// sprites made here.
constexpr int kArrowZ = 2;
constexpr int kPageDotZ = 20;
constexpr int kMapButtonZ = 22;
constexpr int kHandZ = 500;
constexpr int kChapterUnlockSlot = 26;  // + chapter 1..7
constexpr int kTacticsUnlockSlot = 34;
constexpr int kSurvivalUnlockSlot = 35;
constexpr int kTacticsFreeLevel = 100;
constexpr int kSurvivalFreeStars = 350;
constexpr int kLevelStartGuide = 22;
constexpr int kGuideDone = 6;

// Fades to 0 and then to 200, 0.6 seconds each, so one blink lasts 1.2 seconds. Each call makes a
// new action, because an action drives one node at a time.
engine::Action* blinkForever() {
  return engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(0.6f, 0), engine::FadeTo::create(0.6f, 200)));
}

/// The gate picture, optionally with its blinking glow (the unlockable look).
engine::Sprite* makeGate(bool glowing) {
  engine::Sprite* gate = engine::Sprite::create("unlockflash0.png");
  if (!glowing) return gate;
  // Lets the glow, and the tap label that buildChapterGates may add, follow the opacity of the
  // gate.
  gate->setCascadeOpacityEnabled(true);
  engine::Sprite* glow = engine::Sprite::create("unlockflash0.png");
  glow->setPosition(84.f, 98.f);
  glow->setBlendFunc(engine::BlendFunc::additive());
  glow->runAction(blinkForever());
  gate->addChild(glow);
  return gate;
}

/// The lock on a mode button; its glow blinks while the mode can be had free.
engine::Sprite* makeModeLock(engine::Node* button, bool freeNow) {
  engine::Sprite* lock = engine::Sprite::create("unlockflash0.png");
  lock->setAnchorPoint({0.5f, 0.5f});
  lock->setScale(0.4f);
  lock->setPosition(70.f, 70.f);
  lock->setCascadeOpacityEnabled(true);
  engine::Sprite* glow = engine::Sprite::create("unlockflash0.png");
  glow->setPosition(84.f, 98.f);
  glow->setBlendFunc(engine::BlendFunc::additive());
  if (freeNow) {
    glow->runAction(blinkForever());
  } else {
    // Unlike makeGate, the glow child exists even when it does not blink; it is only hidden.
    glow->setVisible(false);
  }
  lock->addChild(glow);
  button->addChild(lock);
  return lock;
}

engine::Sprite* addMapButton(engine::Node* hub, const char* file, const char* caption, float x,
                             float y) {
  engine::Sprite* button = engine::Sprite::create(file);
  button->setScale(GameInfo::get_minScale());
  button->setPosition(designPoint(x, y));
  hub->addChild(button, kMapButtonZ);
  engine::Sprite* text = engine::Sprite::create(GameInfo::getChangeName(caption, true));
  // The caption is a child of the button, so this offset is in button coordinates and shares the
  // button's scale.
  text->setPosition(70.f, 0.f);
  button->addChild(text);
  return button;
}

std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

/// Star marks of a damaged save may be any number: a sum stops at INT_MAX
/// instead of wrapping round below the free-unlock thresholds.
int starSum(int first, int count) {
  long long stars = 0;
  for (int level = first; level < first + count; ++level) {
    // Closed levels hold negative marks and must not reduce the sum: marks -1, 0, 3 and 2 give 5.
    if (MyGameData::MyDate_levelLock[level] > 0) stars += MyGameData::MyDate_levelLock[level];
  }
  return static_cast<int>(std::min<long long>(stars, INT_MAX));
}

}  // namespace

int ChooiseScene::totalStars() { return starSum(0, MyGameData::kLevelCount); }

int ChooiseScene::chapterStars(int chapter) {
  return starSum(chapter * kLevelsPerChapter, kLevelsPerChapter);
}

Vec2 ChooiseScene::pageRestPosition(int page, int front) {
  const float xs = GameInfo::get_xScale();
  // The front page rests at 320 design units, mid-screen, and each neighbour lies 640 further out.
  // With xs = 1, page 3 while page 2 is in front gives 2240 - 1280 = 960.
  return {(640.f * static_cast<float>(page) + 320.f) * xs - static_cast<float>(front) * xs * 640.f,
          650.f * GameInfo::get_yScale()};
}

void ChooiseScene::buildMap() {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const float m = GameInfo::get_minScale();

  engine::Sprite* glow = engine::Sprite::create("sceneScore1.png");
  glow->setScale(m);
  glow->setPosition(designPoint(320.f, 395.f));
  glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::FadeTo::create(0.5f, 160), engine::FadeTo::create(0.5f, 255))));
  // Added before the badge at the same z, so it is drawn behind it.
  addChild(glow);
  starTotalBadge = engine::Sprite::create("sceneScore0.png");
  starTotalBadge->setAnchorPoint({0.5f, 0.5f});
  starTotalBadge->setScale(m);
  starTotalBadge->setPosition(designPoint(320.f, 330.f));
  addChild(starTotalBadge);
  engine::Label* stars =
      engine::Label::createWithSystemFont(std::to_string(totalStars()), "Arial", 30.f);
  stars->setAnchorPoint({0.5f, 0.5f});
  stars->setPosition(113.f, 53.f);
  starTotalBadge->addChild(stars);

  mapArrowLeft = engine::Sprite::create("arrowleft.png");
  // The arrows stretch with each axis separately, while the badge and the pictures use one scale
  // and keep their proportions.
  mapArrowLeft->setScale(xs, ys);
  mapArrowLeft->setPosition(designPoint(50.f, 650.f));
  addChild(mapArrowLeft, kArrowZ);
  mapArrowRight = engine::Sprite::create("arrowright.png");
  mapArrowRight->setScale(xs, ys);
  mapArrowRight->setPosition(designPoint(590.f, 650.f));
  addChild(mapArrowRight, kArrowZ);

  initChooseMapItem(xs, ys, 1);
  for (int page = 0; page < kPages; ++page) {
    // Pages and pictures are numbered separately: mapPageArt gives the picture shown on a page,
    // while mapItems and mapItemTarget are indexed by picture.
    const int art = mapPageArt[page];
    mapItemTarget[art] = pageRestPosition(page, sceneIndex);
    if (mapItems[art] != nullptr) mapItems[art]->setPosition(mapItemTarget[art]);
  }
  // Has to follow initChooseMapItem: mapDecoration counts a picture's first z 0 children as its
  // decorations, so a gate added earlier would take a decoration's place.
  buildChapterGates();

  mapDragStep = mapLastX = mapDragSum = mapPressX = 0.f;
  mapPageDot = engine::Sprite::create("chooseitem.png");
  mapPageDot->setScale(m);
  // Same height as the row of dots from initChooseMapItem; the higher z puts the marker on top of
  // the current page's dot.
  mapPageDot->setPosition(static_cast<float>(chooseItemSmallX[sceneIndex]) * xs,
                          650.f * ys - 155.f * m - 25.f * m);
  addChild(mapPageDot, kPageDotZ);

  shopButton = addMapButton(this, "choosemapicon1.png", "choosemapiconstr1", 320.f, 160.f);
  buildModeButtons();
  buildChapterLabels();

  // The hand shows until this guide entry reaches kGuideDone. It hangs on the first page's
  // picture, so it moves along with that page.
  if (MyGameData::MyDate_guide[kLevelStartGuide] != kGuideDone && mapItems[mapPageArt[0]]) {
    engine::Sprite* hand = engine::Sprite::create("plothand.png");
    hand->setPosition(247.f, 141.f);
    // The two moves cancel out, so the hand ends each round where it began and does not drift.
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(0.5f, Vec2(40.f * xs, -40.f * ys)),
                                 engine::MoveBy::create(0.5f, Vec2(-40.f * xs, 40.f * ys)))));
    mapItems[mapPageArt[0]]->addChild(hand, kHandZ);
  }
}

void ChooiseScene::buildChapterGates() {
  const float* other = MyGameData::MyDate_otherData;
  // Chapter 0 has no gate, hence the shift by one: chapter 1's gate is stored in chapterGates[0].
  for (int chapter = 1; chapter < kChapters; ++chapter) {
    chapterGates[chapter - 1] = nullptr;
    engine::Sprite* picture = mapItems[mapPageArt[chapter]];
    if (picture == nullptr) continue;
    const bool firstLevelOpen = MyGameData::MyDate_levelLock[chapter * kLevelsPerChapter] >= 0;
    const bool unlocked = other[kChapterUnlockSlot + chapter] != 0.f;
    // A chapter needs both conditions to go without a gate. With its first level open but the slot
    // still 0, the gate glows and invites a tap; with the first level closed, it stays plain even
    // if the slot is set.
    if (firstLevelOpen && unlocked) continue;
    engine::Sprite* gate = makeGate(firstLevelOpen);
    gate->setPosition(227.f, 166.f);
    if (firstLevelOpen) {
      engine::Label* tap = engine::Label::createWithSystemFont(
          GameInfo::getIsChina() ? "点击解锁" : "Tap to unlock", "Arial", 25.f);
      tap->setAnchorPoint({0.5f, 0.5f});
      tap->setPosition(84.f, -5.f);
      gate->addChild(tap);
    }
    picture->addChild(gate);
    chapterGates[chapter - 1] = gate;
  }
}

void ChooiseScene::buildModeButtons() {
  const float* other = MyGameData::MyDate_otherData;
  // Only a slot of exactly 1 counts as unlocked; any other value leaves the mode locked.
  tacticsLocked = other[kTacticsUnlockSlot] == 1.f ? 0 : -1;
  survivalLocked = other[kSurvivalUnlockSlot] == 1.f ? 0 : -1;

  tacticsButton = addMapButton(this, "choosemapicon2.png", "choosemapiconstr2", 130.f, 150.f);
  tacticsLock = nullptr;
  if (tacticsLocked == -1) {
    // The glow needs the slot to be exactly 0 as well. A slot of 2, for example, would give a lock
    // that does not blink.
    const bool freeNow =
        MyGameData::MyDate_levelLock[kTacticsFreeLevel] >= 0 && other[kTacticsUnlockSlot] == 0.f;
    tacticsLock = makeModeLock(tacticsButton, freeNow);
  }
  survivalButton = addMapButton(this, "choosemapicon0.png", "choosemapiconstr0", 510.f, 150.f);
  survivalLock = nullptr;
  if (survivalLocked == -1) {
    // Needs 350 stars over all levels. Because starSum caps its result, a huge sum cannot turn
    // negative and miss this test.
    const bool freeNow = totalStars() >= kSurvivalFreeStars && other[kSurvivalUnlockSlot] == 0.f;
    survivalLock = makeModeLock(survivalButton, freeNow);
  }
}

void ChooiseScene::buildChapterLabels() {
  const bool china = GameInfo::getIsChina();
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    const int art = mapPageArt[chapter];
    engine::Sprite* picture = mapItems[art];
    if (picture == nullptr) continue;
    // The title is chosen by picture number, not by chapter, so it stays right if mapPageArt is
    // reordered.
    engine::Sprite* title =
        engine::Sprite::create(GameInfo::getChangeName(numbered("choosemapstr%i", art), true));
    title->setPosition(227.f, 280.f);
    picture->addChild(title);
    engine::Sprite* mark = engine::Sprite::create(china ? "choosemapstr8.png" : "test.png");
    mark->setPosition(70.f, 30.f);
    picture->addChild(mark);

    int completed = 0;
    for (int i = 0; i < kLevelsPerChapter; ++i) {
      if (MyGameData::MyDate_levelLock[chapter * kLevelsPerChapter + i] > 0) ++completed;
    }
    // Multiplying first keeps the integer division useful, and rounding down means 100 appears
    // only when every level has a star. With 20 levels to a chapter, 7 completed would give 700 /
    // 20 = 35.
    const int percent = completed * 100 / kLevelsPerChapter;
    // Moves the percent sign 10 units right for each extra digit: 7 puts it at 170, 35 at 180 and
    // 100 at 190.
    const float percentX = percent < 10 ? 170.f : percent < 100 ? 180.f : 190.f;
    engine::Sprite* sign = engine::Sprite::create("choosemapnum10.png");
    sign->setPosition(percentX, 30.f);
    picture->addChild(sign);
    GameInfo::addNumberShow(emptyDigits, percent, 20.f, "choosemapnum", picture, 1,
                            Vec2(140.f, 30.f), 1.f, false);
    engine::Sprite* starSign = engine::Sprite::create("choosemapstr10.png");
    starSign->setPosition(290.f, 30.f);
    picture->addChild(starSign);
    GameInfo::addNumberShow(emptyDigits, chapterStars(chapter), 20.f, "choosemapnum", picture, 1,
                            Vec2(330.f, 30.f), 1.f, false);
    engine::Sprite* slash = engine::Sprite::create("choosemapstr9.png");
    slash->setPosition(360.f, 30.f);
    picture->addChild(slash);
    // The figure after the slash is a fixed 60 and does not follow kLevelsPerChapter, so a change
    // in chapter size has to be made here too.
    GameInfo::addNumberShow(emptyDigits, 60, 20.f, "choosemapnum", picture, 1, Vec2(390.f, 30.f),
                            1.f, false);
  }
}
