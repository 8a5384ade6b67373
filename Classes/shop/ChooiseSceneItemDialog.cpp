// The item dialog over the shop: one item's picture, title, description and
// price with the diamond balance; buys tools in a chosen quantity, raises an
// upgrade one level or unlocks a skin, and saves when it closes.

#include <algorithm>
#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"

namespace {
constexpr int kDialogZ = 300;
// The panel is the parent of the pips, the close button and the digits, so 400, 500 and 22 rank
// those nodes only against each other. kDialogZ alone ranks the dialog within the scene.
constexpr int kPipZ = 400;
constexpr int kCloseZ = 500;
constexpr int kDigitZ = 22;
// Codes 100 to 103 arrive in gamekey[1]: itemDialogTouchBlock ties each one to a button and
// threeUpdate switches on it. The two must stay in step.
constexpr int kPlus = 100;
constexpr int kMinus = 101;
constexpr int kBuy = 102;
constexpr int kClose = 103;
constexpr int kIdle = -1;
constexpr int kMaxLevelText = 10;
constexpr int kYouHaveText = 111;
constexpr int kShortText = 112;
constexpr int kToolsTab = 0;
constexpr int kUpgradesTab = 1;
constexpr int kSkinsTab = 3;
// Item 14 is an upgrade with its own picture, title and descriptions. It is tested by number
// wherever the file-name and text patterns of the other upgrades don't fit it.
constexpr int kItemDrops = 14;
// Used only while the dialog is being built; the first refreshItemDialog moves the label to
// kBalanceLeft.
constexpr float kBalanceLeftAtOpening = 205.5f;
constexpr float kBalanceLeft = 197.5f;

using shop::ItemKind;

float diamonds() { return MyGameData::MyDate_otherData[MyGameData::kSlotDiamonds]; }

int unitPrice(int item) { return shop::kToolPrices[item]; }

// The localized entry is itself the format string, so an entry used here must take exactly one
// int. Text beyond 255 bytes is cut.
std::string format(int entry, int value) {
  char text[256];
  std::snprintf(text, sizeof text, LocalText::my_Text[entry].c_str(), value);
  return text;
}

// The order of the tests matters: item 14 leaves first and so never shows the maximum-level text,
// while other upgrades show it from kUpgradeMaxLevel on, before a value is looked up for a level
// that has no next step.
std::string upgradeDescription(int item, int level) {
  if (item == kItemDrops) return LocalText::my_Text[117 + shop::upgradeColumn(level)];
  if (level >= shop::kUpgradeMaxLevel) return LocalText::my_Text[kMaxLevelText];
  return format(item, shop::upgradeDescriptionValue(item, shop::upgradeColumn(level)));
}

// The font shrinks as digits are added so that the price fits the button: 99 is drawn at 18, 100
// at 16 and 1000 at 15.
float toolPriceSize(int amount) { return amount < 100 ? 18 : amount < 1000 ? 16 : 15; }
float upgradePriceSize(int amount) { return amount < 100 ? 25 : amount < 1000 ? 20 : 18; }

struct ItemLook {
  std::string picture;
  std::string title;
};

ItemLook itemLook(int item) {
  char picture[32];
  char title[32];
  switch (shop::itemKind(item)) {
    case ItemKind::Tool:
      std::snprintf(picture, sizeof picture, "playtool%d.png", item);
      std::snprintf(title, sizeof title, "toolstr%d", item);
      break;
    case ItemKind::Skin:
      std::snprintf(picture, sizeof picture, "skinitem%d.png", item - 9);
      std::snprintf(title, sizeof title, "skinitemstr%d", item - 9);
      break;
    case ItemKind::Upgrade:
      if (item == kItemDrops) return {"daibidaoju.png", "linkcount4"};
      std::snprintf(picture, sizeof picture, "lvlitem%d.png", item - 6);
      std::snprintf(title, sizeof title, "lvlstr%d", item - 6);
      break;
  }
  return {picture, title};
}

// The two faces of a button lie on the same spot, and exactly one is shown when both exist. A null
// face is skipped, as threeinit leaves the plus and minus faces null for items that aren't tools.
void showFace(engine::Sprite* on, engine::Sprite* off, bool active) {
  if (on != nullptr) on->setVisible(active);
  if (off != nullptr) off->setVisible(!active);
}
}  // namespace

void ChooiseScene::threeinit(int item) {
  using namespace shop::kit;
  threeItemId = item;
  threeDimBand = engine::LayerColor::create(
      engine::Color4B(0, 0, 0, 79), 640 * GameInfo::get_xScale(), 450 * GameInfo::get_minScale());
  threeDimBand->setOpacity(200);
  threeDimBand->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  threeDimBand->setPosition(at(320, 470));
  addChild(threeDimBand, kDialogZ);
  threePanel = addScaled(this, "test.png", at(320, 450), kDialogZ);
  // Lets the fade in closeItemDialog reach the panel's children; without it only the panel's own
  // picture would fade.
  threePanel->setCascadeOpacityEnabled(true);
  // buildItemDialogParts fills only the members its kind of item needs. Clearing them first keeps
  // pointers to an earlier dialog's nodes from passing the null tests in showFace and
  // refreshItemDialog.
  threeDescLabel = nullptr;
  threePlusOn = threePlusOff = threeMinusOn = threeMinusOff = nullptr;
  threeQuantityDigits.clear();
  threeOwnedDigits.clear();
  buildItemDialogParts(item);
}

void ChooiseScene::buildItemDialogParts(int item) {
  using namespace shop::kit;
  const ItemKind kind = shop::itemKind(item);
  const bool china = GameInfo::getIsChina();
  // Anchored at its top left corner, so the text starts at the same place whatever its length, and
  // wraps inside a box 480 wide and 160 high.
  const auto addDescription = [this](const std::string& text) {
    engine::Label* label =
        engine::Label::createWithTTF(text, "Arail", 25, engine::Size(480, 160),
                                     engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(-240, -90);
    threePanel->addChild(label);
    return label;
  };
  const int level = kind == ItemKind::Upgrade ? shop::upgradeLevel(item) : 0;
  if (kind == ItemKind::Tool) {
    addChildAt(threePanel, "shopbuytool5.png", -140, -45);
    threePlusOn = addChildAt(threePanel, "shopbuytool2.png", -40, -45);
    threePlusOff = addChildAt(threePanel, "shopbuytool4.png", -40, -45);
    threeMinusOn = addChildAt(threePanel, "shopbuytool1.png", -240, -45);
    threeMinusOff = addChildAt(threePanel, "shopbuytool3.png", -240, -45);
    threeQuantity = 1;
    // The dialog opens at quantity 1, so plus is lit only if two pieces can be paid. At a unit
    // price of 30, 59 diamonds leave it dark and 60 light it.
    showFace(threePlusOn, threePlusOff, static_cast<float>(2 * unitPrice(item)) <= diamonds());
    showFace(threeMinusOn, threeMinusOff, true);
    addDescription(LocalText::my_Text[17 + item]);
  } else if (kind == ItemKind::Upgrade) {
    // Only this label is kept in a member, because only an upgrade's description can change while
    // the dialog is open.
    threeDescLabel = addDescription(upgradeDescription(item, level));
    addItemDialogPips(level, 1.8f);
  } else {
    addDescription(LocalText::my_Text[19 + item]);
  }
  threeClose = addChildAt(threePanel, "boxsecclose.png", 270, 170, kCloseZ);
  const bool upgrade = kind == ItemKind::Upgrade;
  // Both faces are created at one position; refreshItemDialog decides which of them is seen. The
  // price label is added afterwards, as a separate child of the panel.
  threeBuyOn =
      addChildAt(threePanel, languagePicture(upgrade ? "threeview1" : "threeview0"), 150, 50);
  threeBuyOff =
      addChildAt(threePanel, languagePicture(upgrade ? "threeview3" : "threeview2"), 150, 50);

  if (kind == ItemKind::Tool) {
    const int amount = unitPrice(item);
    threePriceLabel = addTtfLabel(threePanel, std::to_string(amount), "Arail",
                                  toolPriceSize(amount), china ? 125 : 130, 52);
  } else if (upgrade) {
    const int amount = shop::upgradePrice(item, level);
    threePriceLabel =
        addTtfLabel(threePanel, std::to_string(amount), "Arail", upgradePriceSize(amount), 125, 50);
  } else {
    threePriceLabel = addTtfLabel(threePanel, "200", "Arail", 17, china ? 125 : 130, 52);
  }
  addTtfLabel(threePanel, LocalText::my_Text[kYouHaveText], "Helvetica Bold", 25, 105, -50);
  addChildAt(threePanel, "money0.png", 175, -50, 0, 0.5f);
  threeBalanceLabel = addTtfLabel(threePanel, shop::plainDecimal(diamonds()), "Helvetica Bold", 18,
                                  kBalanceLeftAtOpening, -50);
  // With the anchor on the left edge, the balance grows to the right and keeps its distance from
  // the diamond picture.
  threeBalanceLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
  threeShortLabel = addTtfLabel(threePanel, LocalText::my_Text[kShortText], "Arail", 20, 155, -5);
  threeShortLabel->setTextColor(engine::Color4B(255, 0, 0, 255));
  // Starts hidden. refreshItemDialog turns it on only for tools and for upgrades above level 0, so
  // a skin that costs too much shows just the dark buy face.
  threeShortLabel->setVisible(false);

  const ItemLook look = itemLook(item);
  const float pictureY = kind == ItemKind::Tool ? 90 : 55;
  addChildAt(threePanel, look.picture, -140, pictureY, 0, item == 1 ? 0.8f : 1.0f);
  if (kind != ItemKind::Skin) addChildAt(threePanel, "buytool5.png", -140, pictureY);
  addChildAt(threePanel, languagePicture(look.title), 0, 180);
  if (kind == ItemKind::Skin) {
    // Each skin has five consecutive candy pictures: item 10 shows candy5.png to candy9.png.
    for (int j = 0; j < 5; ++j) {
      char candy[32];
      std::snprintf(candy, sizeof candy, "candy%d.png", (item - 9) * 5 + j);
      addChildAt(threePanel, candy, -260.0f + 60.0f * static_cast<float>(j), -40, 0, 0.5f);
    }
  }
}

void ChooiseScene::addItemDialogPips(int level, float scale) {
  for (int i = 0; i < 3; ++i) {
    shop::kit::addChildAt(threePanel, "lvlupback.png", -225.0f + 80.0f * static_cast<float>(i), -53,
                          kPipZ, scale);
  }
  // Level 1 is the starting point and fills nothing; level 2 fills one pip, level 3 two, and level
  // 4 or higher all three, the cap that matches the three backs drawn above.
  const int filled = level >= 2 ? std::min(level, 4) - 1 : 0;
  for (int i = 0; i < filled; ++i) {
    char pip[32];
    std::snprintf(pip, sizeof pip, "%s%d.png", "lvlup", i);
    shop::kit::addChildAt(threePanel, pip, -225.0f + 80.0f * static_cast<float>(i), -53, kPipZ,
                          scale);
  }
}

// Plus and minus are registered for tools only, since no other kind creates those sprites. Which
// face is showing isn't checked here; the handlers decide whether a tap is carried out or refused.
HubTouchBlock ChooiseScene::itemDialogTouchBlock() {
  HubTouchBlock block{"itemDialog", true, {}};
  if (shop::itemKind(threeItemId) == ItemKind::Tool) {
    HubTouch::addButton(block, threePlusOn, 65, 64, kPlus);
    HubTouch::addButton(block, threeClose, 56, 57, kClose);
    HubTouch::addButton(block, threeMinusOn, 65, 65, kMinus);
    HubTouch::addButton(block, threeBuyOn, 206, 96, kBuy);
  } else {
    HubTouch::addButton(block, threeBuyOn, 206, 96, kBuy);
    HubTouch::addButton(block, threeClose, 56, 57, kClose);
  }
  return block;
}

// Each handler replaces the code in gamekey[1], so one tap runs once. The refresh comes after the
// handler, which lets a new quantity show its price in the same call.
void ChooiseScene::threeUpdate(float /*dt*/) {
  switch (gamekey[1]) {
    case kPlus:
      itemDialogPlus();
      break;
    case kMinus:
      itemDialogMinus();
      break;
    case kBuy:
      itemDialogBuy();
      break;
    case kClose:
      closeItemDialog();
      break;
    default:
      break;
  }
  // closeItemDialog may just have set the id to -1, and then there is no item left to look up.
  if (threeItemId != -1) refreshItemDialog();
}

void ChooiseScene::itemDialogPlus() {
  using namespace shop::kit;
  const int unit = unitPrice(threeItemId);
  // Tests the price of the whole new quantity, not of one more piece: at 30 each with 70 diamonds,
  // going from 1 to 2 costs 60 and passes, going to 3 costs 90 and is refused.
  if (static_cast<float>((threeQuantity + 1) * unit) <= diamonds()) {
    ++threeQuantity;
    // Only the step from 0 to 1 needs this, because minus goes dark at 0.
    if (threeQuantity == 1) showFace(threeMinusOn, threeMinusOff, true);
    showFace(threePlusOn, threePlusOff,
             static_cast<float>((threeQuantity + 1) * unit) <= diamonds());
    play(kTapSound);
  } else {
    play(kFailSound);
    addNotEnoughForMore();
  }
  GameInfo::runJellyAction(threePlusOn, 1);
  GameInfo::runJellyAction(threePlusOff, 1);
  gamekey[1] = kIdle;
}

void ChooiseScene::itemDialogMinus() {
  using namespace shop::kit;
  // The quantity may go down to 0 but not below. At 0 both minus and buy go dark, and a further
  // tap only plays the fail sound.
  if (threeQuantity < 1) {
    play(kFailSound);
  } else {
    --threeQuantity;
    if (threeQuantity == 0) {
      showFace(threeMinusOn, threeMinusOff, false);
      showItemDialogBuyFace(false);
    }
    // After the decrement, quantity + 1 is the amount just left. At 30 each with 70 diamonds, 2
    // pieces keep plus dark because 3 cost 90; back at 1, two cost 60 and plus lights again.
    if (static_cast<float>((threeQuantity + 1) * unitPrice(threeItemId)) <= diamonds()) {
      showFace(threePlusOn, threePlusOff, true);
    }
    play(kTapSound);
  }
  GameInfo::runJellyAction(threeMinusOn, 1);
  GameInfo::runJellyAction(threeMinusOff, 1);
  gamekey[1] = kIdle;
}

void ChooiseScene::itemDialogBuy() {
  using namespace shop::kit;
  const int item = threeItemId;
  const ItemKind kind = shop::itemKind(item);
  // buyItem makes the decision and reports it; the rest of this method only turns the result into
  // sounds, messages and button faces.
  const shop::BuyResult result = shop::buyItem(item, threeQuantity);
  switch (result) {
    case shop::BuyResult::Bought:
      if (kind == ItemKind::Tool) {
        play(kBuySound);
        switchShopTab(kToolsTab, true);
        threeQuantity = 1;
        showFace(threeMinusOn, threeMinusOff, true);
        // The balance is read again after the purchase, so the plus face follows what is left and
        // not what was held before.
        showFace(threePlusOn, threePlusOff, static_cast<float>(2 * unitPrice(item)) <= diamonds());
      } else if (kind == ItemKind::Upgrade) {
        play("sound/skilllvlup.mp3");
        switchShopTab(kUpgradesTab, true);
        // The new row is placed on the same centres as the opening row, and its scale of 2.0
        // against 1.8 lets it cover that row.
        addItemDialogPips(shop::upgradeLevel(item), 2.0f);
        play(kTapSound);
      } else {
        play(kTapSound);
      }
      break;
    case shop::BuyResult::NotUnlocked:
      addTitle1();
      play(kFailSound);
      break;
    case shop::BuyResult::SkinLocked:
      addtitle2();
      play(kFailSound);
      break;
    case shop::BuyResult::AtMaximum:
      break;
    case shop::BuyResult::NotEnoughDiamonds:
    case shop::BuyResult::NothingChosen:
      play(kFailSound);
      break;
  }
  GameInfo::runJellyAction(threeBuyOn, 1);
  GameInfo::runJellyAction(threeBuyOff, 1);
  if (result == shop::BuyResult::Bought) {
    addBuyResule(item);
    // Going through the close code, not calling closeItemDialog directly, gives a purchase the
    // same path as a tap on the close button, including the write of the save file.
    gamekey[1] = kClose;  // the dialog closes on the next frame
  } else {
    gamekey[1] = kIdle;
  }
}

void ChooiseScene::closeItemDialog() {
  shop::kit::play(shop::kit::kTapSound);
  // The callback runs 0.2 seconds later, when the members may already point to another dialog. The
  // local copies make sure that it removes the nodes being closed now.
  engine::LayerColor* band = threeDimBand;
  engine::Sprite* panel = threePanel;
  band->runAction(engine::Sequence::create(engine::FadeOut::create(0.2f),
                                           engine::CallFunc::create([this, band, panel] {
                                             band->removeFromParent();
                                             panel->removeFromParent();
                                             // A dialog opened meanwhile keeps its own nodes.
                                             if (threeDimBand == band) threeDimBand = nullptr;
                                             if (threePanel == panel) threePanel = nullptr;
                                           })));
  // The panel fades in half the band's time, so it is already invisible when the band's callback
  // removes them both.
  panel->runAction(engine::FadeOut::create(0.1f));
  // Skins and upgrades 6 to 9 have their tab refreshed on closing; tools and item 14 pass through
  // without a switch.
  const int item = threeItemId;
  if (shop::itemKind(item) == ItemKind::Skin) {
    switchShopTab(kSkinsTab, false);
  } else if (item >= 6 && item <= 9) {
    switchShopTab(kUpgradesTab, false);
  }
  // Set after the last use of the id. It also stops threeUpdate from refreshing a dialog whose
  // nodes are about to go.
  threeItemId = -1;
  MyGameData::writeMyGameDataFile();
  gamekey[1] = kIdle;
}

void ChooiseScene::showItemDialogBuyFace(bool active) { showFace(threeBuyOn, threeBuyOff, active); }

void ChooiseScene::refreshItemDialog() {
  const int item = threeItemId;
  const ItemKind kind = shop::itemKind(item);
  const float held = diamonds();
  // The balance follows the diamonds held, for every kind of item.
  threeBalanceLabel->setString(shop::plainDecimal(held));
  threeBalanceLabel->setPositionX(kBalanceLeft);
  if (kind == ItemKind::Tool) {
    // addNumberShow receives the digits of the last call and returns the current ones, so the
    // result must be stored again each time.
    threeQuantityDigits =
        GameInfo::addNumberShow(threeQuantityDigits, threeQuantity, 25, "playscore1_", threePanel,
                                kDigitZ, engine::Vec2(-115, -50), 1, false);
    threeOwnedDigits =
        GameInfo::addNumberShow(threeOwnedDigits, MyGameData::MyDate_poolNumber[item], 20, "expnum",
                                threePanel, kDigitZ, engine::Vec2(-85, 50), 1, false);
    const int price = threeQuantity * unitPrice(item);
    threePriceLabel->setString(std::to_string(price));
    threePriceLabel->setFontSize(toolPriceSize(price));
    const bool tooDear = static_cast<float>(price) > held;
    threeShortLabel->setVisible(tooDear);
    // The second test is needed because 0 pieces cost 0, which is never too dear, yet leaves
    // nothing to buy.
    showItemDialogBuyFace(!tooDear && threeQuantity != 0);
    return;
  }
  if (kind == ItemKind::Upgrade) {
    const int level = shop::upgradeLevel(item);
    const int price = shop::upgradePrice(item, level);
    // At level 0 the buy face stays dark whatever the balance, and the shortage text is left
    // alone.
    if (level != 0) {
      const bool affordable = held >= static_cast<float>(price);
      threeShortLabel->setVisible(!affordable);
      showItemDialogBuyFace(affordable);
      // Must follow showItemDialogBuyFace, which leaves one of the two faces visible. At the top
      // level there is nothing to sell, so both faces, the price and the shortage text all go.
      if (level >= shop::kUpgradeMaxLevel) {
        threeBuyOn->setVisible(false);
        threeBuyOff->setVisible(false);
        threePriceLabel->setVisible(false);
        threeShortLabel->setVisible(false);
      }
    } else {
      showItemDialogBuyFace(false);
    }
    // Item 14 keeps the price and description it was built with; only its faces and shortage text
    // are refreshed.
    if (item == kItemDrops) return;
    threePriceLabel->setString(std::to_string(price));
    if (threeDescLabel != nullptr) threeDescLabel->setString(upgradeDescription(item, level));
    return;
  }
  // The shown price is a literal, here and in buildItemDialogParts, while the test below uses
  // kSkinPrice. A price change has to reach all three places.
  threePriceLabel->setString("200");
  const float state = MyGameData::MyDate_otherData[shop::itemSavedSlot(item)];
  // A saved state of -1 keeps the buy face dark even when the balance covers the price.
  showItemDialogBuyFace(state != -1 && static_cast<float>(shop::kSkinPrice) <= held);
}
