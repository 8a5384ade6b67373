// The tool buy popup: opened by a tap on an empty tool, it sells units of that
// tool for diamonds. Minus and plus set the quantity, buy pays and adds the
// units to the saved count, close (or the frame after a purchase) saves the
// game and gives the frame back to play.

#include <cstdio>
#include <string>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "overlays/BottomStrip.h"
#include "overlays/PlaySceneHitTable.h"
#include "overlays/ToolTable.h"
#include "play/PlayScene.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"
#include "state/WholeNumber.h"

using engine::Vec2;

namespace {

// Each code reaches threeUpdate through gamekey[1]. kPlus has the same value as the router's
// kChainStarted, which causes no clash because liveHitRows offers no board row while threeViewId
// is set.
constexpr int kPlus = 100;
constexpr int kMinus = 101;
constexpr int kBuy = 102;
constexpr int kClose = 103;

// The dim layer and the panel share this z, so the panel lies on top only because threeinit adds
// it second. kCloseButtonZ and kDigitsZ order children inside the panel.
constexpr int kPopupZ = 300;
constexpr int kCloseButtonZ = 500;
constexpr int kDigitsZ = 22;
constexpr int kShortageBannerZ = 208;
constexpr int kShortText = 112;
constexpr int kShortageBannerText = 113;
// Left edge of the balance text; placeBalance keeps it fixed while the number changes width.
constexpr float kBalanceLeft = 187.5f;
constexpr float kBalanceY = -50.f;
const engine::Color4B kRed{255, 0, 0, 255};

// Returns a reference into the saved data, so the purchase subtracts from the save directly. The
// balance is a float, hence the casts wherever an int price meets it.
float& diamonds() { return MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds]; }

// Does no range check of its own: threeinit and threeUpdate test tools::isTool before any price is
// read.
int priceOf(int tool) { return tools::kTools[static_cast<std::size_t>(tool)].diamondPrice; }

bool affordable(int tool, int units) {
  // An exact match is enough: at 20 diamonds a unit, a balance of 40 affords two units and 59
  // still only two.
  return static_cast<float>(priceOf(tool) * units) <= diamonds();
}

/// One face of a button pair shows, the other hides.
void showFace(engine::Sprite* active, engine::Sprite* grey, bool activeShown) {
  // A missing face is skipped, so this may run on pointers the close branch has cleared.
  if (active != nullptr) active->setVisible(activeShown);
  if (grey != nullptr) grey->setVisible(!activeShown);
}

// Shakes both faces because only one of them is visible, which saves asking which one the player
// sees.
void wobble(engine::Sprite* active, engine::Sprite* grey) {
  if (active != nullptr) GameInfo::runJellyAction(active, 1.f);
  if (grey != nullptr) GameInfo::runJellyAction(grey, 1.f);
}

// Adds the picture to the parent and hands it back, so the caller can keep it as a button face or
// go on to scale it.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, Vec2 at, int z = 0) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                        Vec2 at) {
  engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

// More digits get a smaller font so the price still fits its button: 99 gives 18, 100 gives 16,
// 1000 gives 15.
float priceFontSize(int price) {
  if (price < 100) return 18.f;
  if (price < 1000) return 16.f;
  return 15.f;
}

void placeBalance(engine::Label* label) {
  // A plain decimal as the hub prints balances; a damaged save's balance no
  // whole number holds shows at the nearest end.
  label->setString(std::to_string(whole_number::toInt64(diamonds())));
  // The label is placed by its centre, so half its width is added to hold the left edge: a text 40
  // wide sits at 207.5. The string must be set first, as the width is read from it.
  label->setPosition(kBalanceLeft + label->getContentSize().width / 2.f, kBalanceY);
}

void showShortageBanner(engine::Node* scene) {
  showBottomStrip(scene, LocalText::my_Text[kShortageBannerText], {kShortageBannerZ, 60.f, 2.f},
                  "playtitleicon.png");
}

/// The popup's buttons in the router's test order, on their active faces.
constexpr HitTable::RowSpec kPopupRows[] = {
    {HitTable::View::popup, "threeAddButton", 65, 64, HitTable::Centre::world, kPlus,
     [](const PlayScene& s) -> engine::Node* { return s.threeAddButton; }},
    {HitTable::View::popup, "threeCloseButton", 56, 57, HitTable::Centre::world, kClose,
     [](const PlayScene& s) -> engine::Node* { return s.threeCloseButton; }},
    {HitTable::View::popup, "threeSubButton", 65, 65, HitTable::Centre::world, kMinus,
     [](const PlayScene& s) -> engine::Node* { return s.threeSubButton; }},
    {HitTable::View::popup, "threeBuyButton", 206, 96, HitTable::Centre::world, kBuy,
     [](const PlayScene& s) -> engine::Node* { return s.threeBuyButton; }},
};

}  // namespace

// Opens the popup for one tool and sets the quantity to one; an index outside the table changes
// nothing. It is reached from a tap on an empty tool and from threeUpdate when the popup is
// flagged open but has no panel.
void PlayScene::threeinit(int tool) {
  if (!tools::isTool(tool)) return;
  // Clears the tap that led here. liveHitRows gives no popup buttons until both codes are -1, and
  // a leftover code could be read as a popup command.
  gamekey[1] = gamekey[0] = -1;
  // From here on liveHitRows withholds the tool icons, the pause button and the board, and offers
  // this popup's buttons instead.
  threeViewId = tool;
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const float m = GameInfo::get_minScale();
  const bool china = GameInfo::getIsChina();

  threeDimLayer = engine::LayerColor::create({0, 0, 0, 255}, 640.f * xs, 450.f * m);
  threeDimLayer->setOpacity(200);
  threeDimLayer->setAnchorPoint({0.5f, 0.5f});
  threeDimLayer->setPosition(320.f * xs, 470.f * ys);
  threeDimLayer->setCascadeOpacityEnabled(true);
  addChild(threeDimLayer, kPopupZ);

  threePanel = engine::Sprite::create("test.png");
  threePanel->setScale(m);
  threePanel->setPosition(320.f * xs, 450.f * ys);
  // Lets the children follow the panel's opacity, so the single FadeOut on the panel at closing
  // takes the whole popup with it.
  threePanel->setCascadeOpacityEnabled(true);
  addChild(threePanel, kPopupZ);

  // Positions below are in the panel's own space, so the panel's scale sizes the whole content and
  // no screen factor is applied again.
  engine::Sprite* panel = threePanel;
  addPicture(panel, "shopbuytool5.png", {-140.f, -45.f});
  // Each active face and its grey twin share one spot; showFace decides which is seen.
  threeAddButton = addPicture(panel, "shopbuytool2.png", {-40.f, -45.f});
  threeAddButtonOff = addPicture(panel, "shopbuytool4.png", {-40.f, -45.f});
  threeSubButton = addPicture(panel, "shopbuytool1.png", {-240.f, -45.f});
  threeSubButtonOff = addPicture(panel, "shopbuytool3.png", {-240.f, -45.f});

  const std::size_t info = static_cast<std::size_t>(tool);
  engine::Label* description = engine::Label::createWithSystemFont(
      LocalText::my_Text[tools::kTools[info].textIndex], "Arail", 25.f, {480.f, 160.f},
      engine::TextHAlignment::Left);
  // Anchored at its top left corner, so a longer description grows downwards from a fixed first
  // line.
  description->setAnchorPoint({0.f, 1.f});
  description->setPosition(-240.f, -90.f);
  panel->addChild(description);

  threeCloseButton = addPicture(panel, "boxsecclose.png", {270.f, 170.f}, kCloseButtonZ);
  threeBuyButton = addPicture(panel, GameInfo::getChangeName("threeview0", true), {150.f, 50.f});
  // Both buy faces and the shortage text start visible; the end of threeUpdate settles which of
  // them stay.
  threeBuyButtonOff = addPicture(panel, GameInfo::getChangeName("threeview2", true), {150.f, 50.f});

  const int price = priceOf(tool);
  threePriceLabel = addLabel(panel, std::to_string(price), "Arail", priceFontSize(price),
                             {china ? 125.f : 130.f, 52.f});
  addLabel(panel, china ? "     您有" : "you have", "Helvetica Bold", 18.f, {105.f, -50.f});
  addPicture(panel, "money0.png", {160.f, -50.f})->setScale(0.5f);
  threeDiamondLabel = addLabel(panel, "", "Helvetica Bold", 18.f, {kBalanceLeft, kBalanceY});
  // Fills the label that was created empty and moves it to suit its real width.
  placeBalance(threeDiamondLabel);
  threeShortLabel = addLabel(panel, LocalText::my_Text[kShortText], "Arail", 20.f, {155.f, -5.f});
  threeShortLabel->setTextColor(kRed);

  engine::Sprite* picture = addPicture(panel, tools::kTools[info].picture, {-140.f, 90.f});
  picture->setScale(tool == Tool::kPickaxe ? 0.8f : 1.f);
  addPicture(panel, "buytool5.png", {-140.f, 90.f});
  addPicture(panel, GameInfo::getChangeName("toolstr" + std::to_string(tool), true), {0.f, 180.f});

  // One unit is the starting offer even if the player can't pay for it. Minus is live since zero
  // is allowed, and plus needs the price of two: with 30 diamonds and a price of 20 it starts
  // grey.
  threeBuyCount = 1;
  showFace(threeSubButton, threeSubButtonOff, true);
  showFace(threeAddButton, threeAddButtonOff, affordable(tool, 2));
}

// One frame of the popup: carries out the command in gamekey[1], then redraws quantity, owned
// count, balance and total from the current values. Plus, minus and a refused purchase reset the
// command to -1 so that it runs once; a purchase queues kClose, and closing returns before the
// redraw.
void PlayScene::threeUpdate(float) {
  if (!tools::isTool(threeViewId)) {
    threeViewId = -1;
    return;
  }
  if (threePanel == nullptr) threeinit(threeViewId);  // flagged open without its nodes
  const int tool = threeViewId;
  switch (gamekey[1]) {
    case kPlus:
      // Tests the quantity after the step. With 50 diamonds at a price of 20, going from 1 to 2
      // costs 40 and passes; going to 3 would cost 60 and brings the banner.
      if (affordable(tool, threeBuyCount + 1)) {
        MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
        threeBuyCount += 1;
        // Reaching one by a plus means the quantity was zero, where minus had been greyed.
        if (threeBuyCount == 1) showFace(threeSubButton, threeSubButtonOff, true);
        showFace(threeAddButton, threeAddButtonOff, affordable(tool, threeBuyCount + 1));
      } else {
        MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
        showShortageBanner(this);
      }
      wobble(threeAddButton, threeAddButtonOff);
      gamekey[1] = -1;
      break;
    case kMinus:
      if (threeBuyCount < 1) {
        MySoundHander::playSound("sound/touchfail.mp3", 1.f, false);
      } else {
        MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
        threeBuyCount -= 1;
        if (threeBuyCount == 0) {
          showFace(threeSubButton, threeSubButtonOff, false);
          showFace(threeBuyButton, threeBuyButtonOff, false);
        }
        // A lower quantity can only make the next unit easier to afford, so plus may turn active
        // here but never grey.
        if (affordable(tool, threeBuyCount + 1)) {
          showFace(threeAddButton, threeAddButtonOff, true);
        }
      }
      wobble(threeSubButton, threeSubButtonOff);
      gamekey[1] = -1;
      break;
    case kBuy: {
      // Three units at 30 make 90; a balance of 100 passes and keeps 10.
      const int total = threeBuyCount * priceOf(tool);
      if (static_cast<float>(total) <= diamonds()) {
        MySoundHander::playSound("sound/buytool.mp3", 1.f, false);
        diamonds() -= static_cast<float>(total);
        // Goes to the saved count, not to temporaryPoolNumber, so the units outlast the level once
        // the close branch writes the file.
        MyGameData::MyDate_poolNumber[tool] += threeBuyCount;
        // The tool bar may hold fewer icons than there are tools; the purchase still counts,
        // without the blink.
        if (tool < static_cast<int>(poolIconVector.size())) {
          poolIconVector[tool]->runAction(engine::Blink::create(0.5f, 3));
        }
        setElevatorPaused(false);
        // Must come after the payment and the stock change, which both use the bought quantity.
        // The plus face is then judged against the reduced balance.
        threeBuyCount = 1;
        showFace(threeSubButton, threeSubButtonOff, true);
        showFace(threeAddButton, threeAddButtonOff, affordable(tool, 2));
        gamekey[1] = kClose;  // the next frame closes the popup and saves
      } else {
        MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
        gamekey[1] = -1;
      }
      wobble(threeBuyButton, threeBuyButtonOff);
      break;
    }
    case kClose: {
      // The callback runs after threePanel has been set to null below, so it needs its own copy of
      // the pointer.
      engine::Node* panel = threePanel;
      using namespace engine;
      // The dim layer's sequence also removes the panel, 0.2 seconds on, when the panel's own 0.1
      // second fade is over.
      threeDimLayer->runAction(Sequence::create(FadeOut::create(0.2f), CallFunc::create([panel] {
                                                  panel->removeFromParentAndCleanup(true);
                                                }),
                                                RemoveSelf::create()));
      threePanel->runAction(FadeOut::create(0.1f));
      MySoundHander::playSound("sound/ouchsuccess.mp3", 1.f, false);
      setElevatorPaused(false);
      // Redraws the tool bar so that bought units show there.
      handlePoolNumberChange();
      gamekey[1] = gamekey[0] = -1;
      threeViewId = -1;
      // The nodes fade out by themselves; the popup's members forget them.
      threeDimLayer = nullptr;
      threePanel = nullptr;
      threeAddButton = threeAddButtonOff = threeSubButton = threeSubButtonOff = nullptr;
      threeBuyButton = threeBuyButtonOff = threeCloseButton = nullptr;
      threePriceLabel = threeShortLabel = threeDiamondLabel = nullptr;
      // These digits were built under the panel that is going away; a reopened popup must start
      // with empty lists.
      threeCountDigits.clear();
      threeOwnedDigits.clear();
      // A purchase is saved here too, since it queues kClose.
      MyGameData::writeMyGameDataFile();
      // The redraw below would use the panel and labels just set to null.
      return;
    }
    default:
      break;
  }

  // The previous digits go in and the current ones come back, so the result has to be stored for
  // the next frame.
  threeCountDigits = GameInfo::addNumberShow(threeCountDigits, threeBuyCount, 25.f, "playscore1_",
                                             threePanel, kDigitsZ, {-115.f, -50.f}, 1.f, false);
  threeOwnedDigits =
      GameInfo::addNumberShow(threeOwnedDigits, MyGameData::MyDate_poolNumber[tool], 20.f, "expnum",
                              threePanel, kDigitsZ, {-85.f, 50.f}, 1.f, false);
  placeBalance(threeDiamondLabel);
  const int total = threeBuyCount * priceOf(tool);
  threePriceLabel->setString(std::to_string(total));
  const bool tooDear = static_cast<float>(total) > diamonds();
  threeShortLabel->setVisible(tooDear);
  // Zero units cost nothing and so are not too dear, hence the separate test that greys buy at
  // zero.
  showFace(threeBuyButton, threeBuyButtonOff, !tooDear && threeBuyCount != 0);
}

HitTable::Rows PlayScene::toolPopupHitRows() const {
  HitTable::Rows rows;
  HitTable::appendLiveRows(*this, kPopupRows, rows);
  return rows;
}
