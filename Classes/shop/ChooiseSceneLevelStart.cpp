// Secondary view 5, the level-start dialog: what the level asks for (or the
// best result of a special mode), three coin-paid boosters, and the start
// that takes a life and hands the chosen boosters to the play scene, or the
// close that gives their coins back.

#include <cstdio>
#include <cstdlib>

#include "engine/core/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/WholeNumber.h"

// Indexes into shop::kBoosters. The dialog offers the first three entries, so the fourth is the
// booster left out until the next shuffle.
int chooisePoolId[4] = {0, 1, 2, 3};

namespace {
constexpr int kPanelZ = 500;
constexpr int kRulesZ = 10000;
constexpr int kDigitZ = 22;
// Codes 0 to 2 in gamekey[1] are the booster slots themselves, so the other buttons must use
// numbers outside that range.
constexpr int kStart = 888;
constexpr int kHelp = 3;
constexpr int kClose = 4;
constexpr int kRules = 8888;
constexpr int kIdle = -1;
// Differs from kIdle and matches no button, so writing it to both keys while the panel slides away
// keeps a code from being acted on twice.
constexpr int kLocked = -100;
// The width at which the clip shows the whole tick. With the left edge at -43, it reaches from -43
// to 43.
constexpr float kCheckWidth = 86;
constexpr int kObjectivesText = 35;
constexpr int kLevelStartGuide = 22;
constexpr int kGuideDone = 6;
constexpr int kMaxIcons = 10;
const engine::Color3B kBrown(104, 76, 64);

// Returns a reference, so += and -= on the result change the stored balance directly. Nothing
// reaches the file until writeMyGameDataFile is called.
float& coins() { return MyGameData::MyDate_otherData[MyGameData::kSlotCoins]; }

// The pictures of the last three kinds are numbered in another order: kind 9 uses winicon11.png,
// kind 10 winicon9.png and kind 11 winicon10.png.
int objectiveIconNumber(int kind) {
  switch (kind) {
    case 9:
      return 11;
    case 10:
      return 9;
    case 11:
      return 10;
    default:
      return kind;
  }
}

/// The panel's rest height above its picture's centre correction.
float panelY(float designY) {
  const float ys = GameInfo::get_yScale();
  // With equal scales the correction is zero. With a vertical scale of 1.2 and a minimum scale of
  // 1.0, a design height of 580 gives 696 - 68 = 628.
  return designY * ys - (ys - GameInfo::get_minScale()) * 340;
}
}  // namespace

void ChooiseScene::initChooiseInit() {
  using namespace shop::kit;
  const float ys = GameInfo::get_yScale();
  play(kSlideSound);
  float restY = 580;
  secGiftShown = true;
  // In this case the gift cards are left out and the panel rests 100 lower. secGiftShown records
  // the choice, because both ways of leaving the dialog must send the cards off only if they were
  // shown.
  if (GameInfo::getAndroidPackageIndex() == 2 &&
      GameInfo::handUM_ONLine_ios_android("candy_show") == 1) {
    restY = 480;
    secGiftShown = false;
  } else {
    initLiBao();
  }
  levelStartPanel = engine::Sprite::create(languagePicture("buytool0"));
  levelStartPanel->setScale(GameInfo::get_minScale());
  levelStartPanel->setPosition(320 * GameInfo::get_xScale(), panelY(restY + 1000));
  addChild(levelStartPanel, kPanelZ);
  // The moves add up to -1020 + 60 - 40 = -1000, which cancels the 1000 added to the starting
  // height. Changing one of them alone would leave the panel off its rest position.
  levelStartPanel->runAction(engine::Sequence::create(
      engine::EaseIn::create(engine::MoveBy::create(0.1f, engine::Vec2(0, -1020 * ys)), 1),
      engine::MoveBy::create(0.08f, engine::Vec2(0, 60 * ys)),
      engine::MoveBy::create(0.1f, engine::Vec2(0, -40 * ys))));

  // Cleared first, since the rules button is created only for a special mode in the Chinese
  // setting.
  tenButton = nullptr;
  if (GameChooiseMode != -1 && GameInfo::getIsChina()) {
    tenButton = addChildAt(levelStartPanel, "guize2.png", 130, 560, kRulesZ);
    tenButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.5f, 200), engine::FadeTo::create(0.5f, 255))));
  }
  buildLevelStartTitle();
  levelStartButton = addChildAt(levelStartPanel, languagePicture("buytool2"), 320, 190);
  // The offer is shuffled once per pending request, so reopening the dialog without one shows the
  // same boosters. This has to come before buildBoosterSlots, which reads the shuffled indexes.
  if (boosterOfferPending) {
    boosterOfferPending = false;
    shop::shuffleBoosterOffer(chooisePoolId, [] { return lrand48(); });
  }
  buildBoosterSlots();
  boosterHelpButton = addChildAt(levelStartPanel, "buytool1.png", 540, 480);
  levelStartCloseButton = addChildAt(levelStartPanel, "boxsecclose.png", 540, 600);
  buildLevelStartObjectives();
}

void ChooiseScene::buildLevelStartTitle() {
  using namespace shop::kit;
  const bool china = GameInfo::getIsChina();
  if (GameChooiseMode == -1) {
    addChildAt(levelStartPanel, languagePicture("buytoolstr0"), china ? 320 : 290, 550);
    const int number = chooiseLevelIndex + 1;
    // Outside the Chinese setting the number stands to the right of the title picture, and moves
    // 20 further right once it has two digits: index 8 is level 9 at 385, index 9 is level 10 at
    // 405.
    const float x = china ? 320 : (number < 10 ? 385 : 405);
    levelNumberDigits =
        GameInfo::addNumberShow(levelNumberDigits, number, 30, "playscore1_", levelStartPanel,
                                kDigitZ, engine::Vec2(x, 550), 1, false);
    return;
  }
  addChildAt(levelStartPanel, languagePicture(GameChooiseMode == 0 ? "buytoolstr2" : "buytoolstr1"),
             320, 550);
}

void ChooiseScene::buildBoosterSlots() {
  using namespace shop::kit;
  for (int i = 0; i < 3; ++i) {
    const float x = 180.0f + 140.0f * static_cast<float>(i);
    const shop::Booster& booster = shop::kBoosters[chooisePoolId[i]];
    boosterSlotPictures[i] = addChildAt(levelStartPanel, booster.picture, x, 410);
    boosterSlotFrames[i] = addChildAt(levelStartPanel, "buytool5.png", x, 410);
    addChildAt(levelStartPanel, "buytool4.png", x, 335);
    boosterPriceLabels[i] = addSystemLabel(levelStartPanel, std::to_string(booster.price),
                                           "Helvetica Bold", 25, x + 16, 335);
    poolCheckWidths[i] = 0;
    engine::Sprite* anchor = addChildAt(levelStartPanel, "test.png", x + 5, 390);
    // The clip starts with width 0, which hides the tick completely; stepBoosterSlot widens it to
    // uncover the tick from the left.
    poolCheckClips[i] = engine::ClippingRectangleNode::create(engine::Rect(-43, -28, 0, 57));
    anchor->addChild(poolCheckClips[i]);
    poolCheckClips[i]->addChild(engine::Sprite::create("buytool7.png"));
  }
}

void ChooiseScene::buildLevelStartObjectives() {
  using namespace shop::kit;
  secTaskItems.clear();
  for (int& kind : taskIconKinds) kind = -1;
  int n = 0;
  for (int kind = 0; kind < 12; ++kind) {
    // A zero entry means that the level doesn't ask for this kind.
    if (taskTitle[kind] == 0) continue;
    if (n < kMaxIcons) {
      char picture[32];
      std::snprintf(picture, sizeof picture, "winicon%d.png", objectiveIconNumber(kind));
      secTaskItems.pushBack(addChildAt(levelStartPanel, picture,
                                       340.0f + 60.0f * static_cast<float>(n), 270, 0, 0.5f));
      // Stored under the same index as the picture in secTaskItems, so a picture can be traced
      // back to its kind.
      taskIconKinds[n] = kind;
    }
    ++n;
  }
  if (GameChooiseMode == -1) {
    engine::Label* heading =
        addSystemLabel(levelStartPanel, LocalText::my_Text[kObjectivesText], "Arial", 20, 320, 270);
    heading->setColor(kBrown);
    const float w = heading->getContentSize().width;
    // Icons stand 52 apart and the last one counts 47. Three icons take 2 * 52 + 47 = 151; with a
    // heading 100 wide and a gap of 5 the row is 256. Centred on 320, that puts the heading's
    // centre at 242 and the icons at 320, 372 and 424.
    const float icons = static_cast<float>(n - 1) * 52 + 47;
    const float total = w + 5 + icons;
    heading->setPositionX(320 - total / 2 + w / 2);
    for (std::size_t j = 0; j < secTaskItems.size(); ++j) {
      secTaskItems[j]->setPositionX(320 + total / 2 - icons + 23 + 52 * static_cast<float>(j));
    }
    return;
  }
  const bool china = GameInfo::getIsChina();
  const bool tactics = GameChooiseMode == 0;
  const int best =
      whole_number::toInt(MyGameData::MyDate_otherData[tactics ? MyGameData::kSlotTacticsBest
                                                               : MyGameData::kSlotSurvivalBest]);
  char text[96];
  if (tactics) {
    std::snprintf(text, sizeof text, china ? "最佳成绩 ：%d  步" : "Highest score ：%d  step",
                  best);
  } else {
    std::snprintf(text, sizeof text, china ? "最佳成绩 ：%d  秒" : "Highest score ：%d  Seconds",
                  best);
  }
  addSystemLabel(levelStartPanel, text, "Arial", 20, 320, 270)->setColor(kBrown);
}

void ChooiseScene::levelStartUpdate(float /*dt*/) {
  const int code = gamekey[1];
  // A slot's code stays in gamekey[1] until its tick is fully drawn or gone, so this branch runs
  // on successive calls and moves the tick a little each time.
  if (code >= 0 && code <= 2) {
    stepBoosterSlot(code);
    return;
  }
  switch (code) {
    case kStart:
      startLevelFromDialog();
      break;
    case kHelp:
      shop::kit::play(shop::kit::kTapSound);
      gamekey[1] = kIdle;
      GameInfo::runJellyAction(boosterHelpButton, 1);
      helpViewId = 1;
      helpFadeOut = false;
      helpFadeIn = true;
      initHelp();
      break;
    case kClose:
      closeLevelStartDialog();
      break;
    case kRules:
      tenViewId = GameChooiseMode;
      tenInit();
      gamekey[0] = gamekey[1] = kLocked;
      break;
    default:
      // Idle and locked codes end up here too, so the gift cards get their turn whenever no dialog
      // button is active.
      giftCarouselCode();
      break;
  }
}

void ChooiseScene::stepBoosterSlot(int slot) {
  const int price = shop::kBoosters[chooisePoolId[slot]].price;
  float& width = poolCheckWidths[slot];
  if (chooisePoolSelected[slot] == -1) {
    // Tested on every step, because the coins are taken only when the tick is complete.
    if (!shop::affords(coins(), price)) {
      refuseBooster(slot);
      return;
    }
    width += 10;
    // Steps of 10 pass 86 on the ninth call, where the width is cut back to exactly 86. Payment
    // and selection change together in that call, so a half-drawn tick has cost nothing.
    if (width >= kCheckWidth) {
      width = kCheckWidth;
      shop::kit::play(shop::kit::kTapSound);
      gamekey[1] = kIdle;
      chooisePoolSelected[slot] = 1;
      coins() -= static_cast<float>(price);
      GameInfo::runJellyAction(boosterSlotFrames[slot], 1);
    }
  } else {
    // True only on the first step of removing a tick, so the sound plays once. The exact
    // comparison works because the width was set to this same constant.
    if (width == kCheckWidth) shop::kit::play(shop::kit::kTapSound);
    width -= 10;
    // From 86 the width falls to 6 after eight steps and below 0 on the ninth, when the price paid
    // is returned and the slot is free again.
    if (width <= 0) {
      width = 0;
      gamekey[1] = kIdle;
      coins() += static_cast<float>(price);
      chooisePoolSelected[slot] = -1;
    }
  }
  poolCheckClips[slot]->setClippingRegion(engine::Rect(-43, -28, width, 57));
}

void ChooiseScene::refuseBooster(int slot) {
  shop::kit::play(shop::kit::kFailSound);
  // The picture rocks by 10 and then 5 degrees to each side and ends at -360, which looks the same
  // as upright.
  boosterSlotPictures[slot]->runAction(engine::Sequence::create(
      engine::RotateTo::create(0.1f, -10), engine::RotateTo::create(0.1f, 10),
      engine::RotateTo::create(0.05f, -5), engine::RotateTo::create(0.05f, 5),
      engine::RotateTo::create(0.05f, -360)));
  engine::Label* price = boosterPriceLabels[slot];
  price->setColor(engine::Color3B(255, 0, 0));
  price->runAction(engine::Sequence::create(
      engine::Blink::create(0.3f, 5),
      engine::CallFunc::create([price] { price->setColor(engine::Color3B::white()); })));
  // Without this the slot's code would remain and the refusal would start again on the next call.
  gamekey[1] = kIdle;
}

void ChooiseScene::startLevelFromDialog() {
  using namespace shop::kit;
  float& lives = MyGameData::MyDate_otherData[MyGameData::kSlotLives];
  if (lives <= 0) {
    // Nothing to take: the tap is refused and input stays free.
    play(kFailSound);
    gamekey[1] = kIdle;
    return;
  }
  lives -= 1;
  MyGameData::MyDate_guide[kLevelStartGuide] = kGuideDone;
  // The coins of the chosen boosters were already taken while ticking, so this one save holds both
  // the life and the boosters as paid, before the slide begins.
  MyGameData::writeMyGameDataFile();
  play(kTapSound);
  for (int i = 0; i < 3; ++i) {
    if (chooisePoolSelected[i] != 1) continue;
    // Each kind is offered once: its entry holds 1, never more.
    temporaryPoolNumber_chooise[shop::kBoosters[chooisePoolId[i]].grantEntry] = 1;
  }
  play(kSlideSound);
  if (secGiftShown) giftCardsLeave(true);
  const float ys = GameInfo::get_yScale();
  // The level isn't started here: startLevelDone runs after both moves, half a second later.
  levelStartPanel->runAction(engine::Sequence::create(
      engine::EaseIn::create(engine::MoveBy::create(0.15f, engine::Vec2(0, -40 * ys)), 1),
      engine::EaseExponentialIn::create(engine::MoveBy::create(0.35f, engine::Vec2(0, 800 * ys))),
      engine::CallFunc::create([this] { startLevelDone(); })));
  secDimFadeOut = true;
  GameInfo::runJellyAction(levelStartButton, 1);
  // Also replaces the start code; if it stayed, the next call would take another life while the
  // panel is still leaving.
  gamekey[0] = gamekey[1] = kLocked;
}

// Runs at the end of the slide. The icons are children of the panel, so their list is emptied with
// it. The keys stay locked here, unlike after a close.
void ChooiseScene::startLevelDone() {
  levelStartPanel->removeFromParent();
  levelStartPanel = nullptr;
  secTaskItems.clear();
  secViewId = -1;
  isStartGame = true;
}

void ChooiseScene::closeLevelStartDialog() {
  using namespace shop::kit;
  play(kSlideSound);
  play(kTapSound);
  GameInfo::runJellyAction(levelStartCloseButton, 1);
  // The coins of the chosen boosters come back before the save, so the file
  // holds what memory holds.
  for (int i = 0; i < 3; ++i) {
    if (chooisePoolSelected[i] == 1)
      coins() += static_cast<float>(shop::kBoosters[chooisePoolId[i]].price);
    // Clearing every slot makes the next opening start unchosen and keeps the same booster from
    // being refunded twice.
    chooisePoolSelected[i] = -1;
  }
  MyGameData::writeMyGameDataFile();
  // -1 is the ordinary level mode, so a special mode that was closed doesn't carry over to the
  // next dialog.
  GameChooiseMode = -1;
  if (secGiftShown) giftCardsLeave(true);
  const float ys = GameInfo::get_yScale();
  levelStartPanel->runAction(engine::Sequence::create(
      engine::EaseIn::create(engine::MoveBy::create(0.15f, engine::Vec2(0, -40 * ys)), 1),
      engine::EaseExponentialIn::create(engine::MoveBy::create(0.3f, engine::Vec2(0, 800 * ys))),
      engine::CallFunc::create([this] { closeLevelStartDone(); })));
  secDimFadeOut = true;
  gamekey[0] = gamekey[1] = kLocked;
}

// Input is given back only here, after the panel and the dim layer are gone and no secondary view
// is marked as open.
void ChooiseScene::closeLevelStartDone() {
  levelStartPanel->removeFromParent();
  levelStartPanel = nullptr;
  secTaskItems.clear();
  removeSecDimLayer();
  secViewId = -1;
  resetGameKeys();
}
