// Secondary view 2, the shop: its opening, the tab bar of four tabs (tools,
// upgrades, free diamonds, candy skins) and the page of each tab with its
// slots, prices, counts, locks and the skin-in-use mark.

#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

namespace {
// Stored in gamekey[1] while the shop opens, until clearShopBusy resets the keys.
constexpr int kShopOpening = 288;
constexpr int kPanelZ = 201;
constexpr int kTitleZ = 500;
constexpr int kCloseZ = 510;
constexpr int kSlotZ = 210;
constexpr int kIconZ = 33;
constexpr int kPriceZ = 33;
constexpr int kCountBackZ = 300;
constexpr int kCountZ = 500;
constexpr int kPipZ = 200;
constexpr int kLockZ = 300;
constexpr int kMarkZ = 400;
constexpr int kSkinInUseSlot = 17;
constexpr int kSkinStateSlot = 12;

using Point = engine::Vec2;

struct TabFace {
  const char* picture;
  Point point;  // tab-bar units
  int z;
  float dropDelay;  // normal faces drop in after this delay
};
// Tab t owns two entries: 2t is its selected face, 2t + 1 its normal one. The selected faces have
// the higher z and so cover the normal ones. initFisrtShop and secViewTouchBlock rely on this
// order.
constexpr TabFace kTabFaces[8] = {
    {"shopitem0.png", {138, 326}, 202, 0}, {"shopitem1.png", {143, 325}, 201, 0.25f},
    {"shopitem2.png", {258, 328}, 202, 0}, {"shopitem3.png", {261, 325}, 201, 0.3f},
    {"shopitem4.png", {373, 327}, 202, 0}, {"shopitem5.png", {378, 325}, 201, 0.35f},
    {"shopitem6.png", {500, 327}, 202, 0}, {"shopitem7.png", {494, 325}, 201, 0.4f},
};
constexpr Point kTitlePoints[4] = {{249, 486}, {249, 483}, {249, 475}, {249, 487}};

struct ToolSlot {
  Point slot, priceBack, priceLabel, countBack, countLabel;
};
// Indexed by tool number, not by place on the screen: tool 0 is at the bottom left and tool 2 at
// the top left. The same index picks the icon and the price.
constexpr ToolSlot kToolSlots[6] = {
    {{100, 150}, {100, 70}, {120, 70}, {142, 106}, {142, 106}},
    {{250, 340}, {250, 260}, {270, 260}, {292, 296}, {292, 298}},
    {{100, 340}, {100, 260}, {120, 260}, {142, 296}, {142, 298}},
    {{250, 150}, {250, 70}, {270, 70}, {292, 106}, {292, 106}},
    {{400, 340}, {400, 260}, {420, 260}, {442, 296}, {442, 298}},
    {{400, 150}, {400, 70}, {420, 70}, {442, 106}, {442, 106}},
};
/// The tools of the count labels in screen order: top row, then bottom row.
constexpr int kToolScreenOrder[6] = {2, 1, 4, 0, 3, 5};

// Indexed by place on the page; upgradeItemOfSlot turns the index into the upgrade's item number.
// greyIcon stands in for icon at level 0.
struct UpgradeSlot {
  Point slot, priceBack, priceLabel;
  const char* icon;
  const char* greyIcon;
};
constexpr UpgradeSlot kUpgradeSlots[5] = {
    {{90, 340}, {90, 250}, {108, 250}, "lvlitem0.png", "lvlitem0f.png"},
    {{240, 340}, {240, 250}, {258, 250}, "lvlitem1.png", "lvlitem1f.png"},
    {{390, 340}, {390, 250}, {408, 250}, "lvlitem2.png", "lvlitem2f.png"},
    {{90, 150}, {90, 60}, {108, 60}, "lvlitem3.png", "lvlitem3f.png"},
    {{240, 150}, {240, 60}, {258, 60}, "daibidaoju.png", "daibidaojup.png"},
};

struct SkinSlot {
  Point face, priceBack, priceLabel;
};
// The first skin has no price points because buildSkinsPage treats it as owned and draws no price
// for it.
constexpr SkinSlot kSkinSlots[5] = {
    {{100, 340}, {0, 0}, {0, 0}},         {{250, 340}, {250, 260}, {270, 260}},
    {{400, 340}, {400, 260}, {420, 260}}, {{100, 150}, {100, 70}, {120, 70}},
    {{250, 150}, {250, 70}, {270, 70}},
};

/// A tab-bar point on the screen.
Point tabBarPoint(Point p) {
  const float m = GameInfo::get_minScale();
  // Scales distances from height 580, which itself lands at 580 times the vertical scale. With a
  // vertical scale of 1 and m = 0.8, y = 326 becomes 580 - 254 * 0.8 = 376.8.
  return Point(GameInfo::get_xoffset() + p.x * m, 580 * GameInfo::get_yScale() + (p.y - 580) * m);
}

engine::Sprite* addAt(engine::Node* parent, const std::string& picture, Point p, int z,
                      float scale = 1) {
  return shop::kit::addChildAt(parent, picture, p.x, p.y, z, scale);
}

engine::Label* addShopLabel(engine::Node* parent, const std::string& text, float size, Point p,
                            int z) {
  return shop::kit::addSystemLabel(parent, text, "Arial ", size, p.x, p.y, z);
}

void addPrice(engine::Node* panel, Point back, Point label, int price) {
  addAt(panel, "shopmoneyback.png", back, kPriceZ);
  addShopLabel(panel, std::to_string(price), 25, label, kPriceZ);
}

float otherData(int slot) { return MyGameData::MyDate_otherData[slot]; }
}  // namespace

// The order counts: shopTabId must be set before initShop, which builds the page from it and
// ignores its own tab argument. The panel is built at height 1580 and slides down from there. The
// dim is restarted before its layer is added.
void ChooiseScene::openShop(int tab) {
  using namespace shop::kit;
  shopClosing = false;
  shopTabId = tab;
  gamekey[1] = kShopOpening;
  initFisrtShop(tab);
  restartSecDimFadeIn();
  initShop(tab, 1580);
  play(kSlideSound);
  shopPanel->runAction(slideInFromAbove());
  addSecDimLayer();
}

// Makes the tab bar's eight faces as children of the hub, not of the panel, so they stay when only
// the page is replaced. All start transparent and appear through their own actions.
void ChooiseScene::initFisrtShop(int tab) {
  initLiBao();
  shopCloseWait = 0;
  shopClosing = false;
  const float ys = GameInfo::get_yScale();
  for (int i = 0; i < 8; ++i) {
    const TabFace& face = kTabFaces[i];
    engine::Sprite* sprite = engine::Sprite::create(face.picture);
    sprite->setScale(GameInfo::get_minScale());
    sprite->setOpacity(0);
    const bool selectedFace = i % 2 == 0;
    const Point rest = tabBarPoint(face.point);
    if (selectedFace) {
      sprite->setPosition(rest);
      // Only face 0 ends with the callback that lifts the opening lock, after 0.5 + 0.6 = 1.1 s.
      // The others get an empty delay in its place, so one sequence serves all four. The casts
      // give both branches a common type.
      engine::FiniteTimeAction* done =
          i == 0 ? static_cast<engine::FiniteTimeAction*>(
                       engine::CallFunc::create([this] { clearShopBusy(); }))
                 : static_cast<engine::FiniteTimeAction*>(engine::DelayTime::create(0));
      sprite->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                 engine::FadeIn::create(0.6f), done));
    } else {
      sprite->setPosition(rest.x, rest.y + 100 * ys);
      // The moves add up to -110 + 40 - 30 = -100, which cancels the raised start, so a face comes
      // to rest exactly on its point after a small bounce. Changing one of these numbers means
      // changing another.
      sprite->runAction(engine::Sequence::create(
          engine::DelayTime::create(face.dropDelay), engine::FadeIn::create(0.01f),
          engine::MoveBy::create(0.1f, Point(0, -110 * ys)),
          engine::MoveBy::create(0.08f, Point(0, 40 * ys)),
          engine::MoveBy::create(0.04f, Point(0, -30 * ys))));
    }
    addChild(sprite, face.z);
    shopTabFaces[i] = sprite;
  }
  // Hides every selected face but that of the open tab: for tab 1, face 2 stays and faces 0, 4 and
  // 6 are hidden. The normal faces all stay visible.
  for (int t = 0; t < 4; ++t) {
    if (t != tab) shopTabFaces[2 * t]->setVisible(false);
  }
}

void ChooiseScene::clearShopBusy() { resetGameKeys(); }

// Builds the page of shopTabId at height y and points shopPanel at it. A former panel is not
// removed here, so whoever replaces a page has to do that first.
void ChooiseScene::initShop(int /*tab*/, float y) {
  using namespace shop::kit;
  // Only the page being built has slots: nothing points at a removed page.
  for (int i = 0; i < 6; ++i) {
    shopSlots[i] = nullptr;
    shopSlotIcons[i] = nullptr;
    toolCountLabels[i] = nullptr;
  }
  // Also halts stepSkinUseMark until a skins page makes a new clip.
  skinUseClip = nullptr;
  // An id outside 0 to 3 falls back to the tools page, which also keeps the index into
  // kTitlePoints in range. The default branch below is therefore tab 3 alone.
  const int tab = (shopTabId >= 0 && shopTabId <= 3) ? shopTabId : 0;
  char name[32];
  std::snprintf(name, sizeof name, "shoptoolback%d.png", tab);
  shopPanel = addScaled(this, name, at(320, y), kPanelZ);
  std::snprintf(name, sizeof name, "shoptitle%d", tab);
  addAt(shopPanel, languagePicture(name), kTitlePoints[tab], kTitleZ);
  switch (tab) {
    case 0:
      buildToolsPage();
      break;
    case 1:
      buildUpgradesPage();
      break;
    case 2:
      buildDiamondsPage();
      break;
    default:
      buildSkinsPage();
      break;
  }
  // A child of the panel, so it slides along with the page and is made anew for each one.
  shopCloseButton = addAt(shopPanel, "boxsecclose.png", Point(482, 440), kCloseZ);
}

void ChooiseScene::buildToolsPage() {
  for (int i = 0; i < 6; ++i) {
    const ToolSlot& slot = kToolSlots[i];
    shopSlots[i] = addAt(shopPanel, "shopbackrect.png", slot.slot, kSlotZ);
    char icon[32];
    std::snprintf(icon, sizeof icon, "playtool%d.png", i);
    shopSlotIcons[i] = addAt(shopSlots[i], icon, Point(60, 60), kIconZ, 0.8f);
    addPrice(shopPanel, slot.priceBack, slot.priceLabel, shop::kToolPrices[i]);
  }
  // The labels are stored by screen position but read their counts by tool: toolCountLabels[0]
  // shows tool 2. Code that refreshes a label has to apply the same mapping.
  for (int j = 0; j < 6; ++j) {
    const int tool = kToolScreenOrder[j];
    const ToolSlot& slot = kToolSlots[tool];
    addAt(shopPanel, "playtoolnumback.png", slot.countBack, kCountBackZ, 0.8f);
    toolCountLabels[j] =
        addShopLabel(shopPanel, std::to_string(MyGameData::MyDate_poolNumber[tool]), 15,
                     slot.countLabel, kCountZ);
  }
}

// Level 0 means locked: grey icon and a lock, though the price is still drawn. The price is left
// out only from the maximum level up.
void ChooiseScene::buildUpgradesPage() {
  for (int k = 0; k < 5; ++k) {
    const UpgradeSlot& slot = kUpgradeSlots[k];
    const int item = shop::upgradeItemOfSlot(k);
    const int level = shop::upgradeLevel(item);
    engine::Sprite* back = addAt(shopPanel, "shopbackrect.png", slot.slot, kSlotZ);
    shopSlots[k] = back;
    // Three empty pips at x = 27, 60 and 93; the filled ones are laid over them at the same
    // points.
    for (int j = 0; j < 3; ++j) {
      addAt(back, "lvlupback.png", Point(27.0f + 33.0f * static_cast<float>(j), 5), kPipZ);
    }
    // Fills one pip fewer than the level, at most three: level 1 fills none, level 3 fills the
    // first two.
    for (int j = 0; j < 3 && j + 1 < level; ++j) {
      char pip[32];
      std::snprintf(pip, sizeof pip, "%s%d.png", "lvlup", j);
      addAt(back, pip, Point(27.0f + 33.0f * static_cast<float>(j), 5), kPipZ);
    }
    shopSlotIcons[k] =
        addAt(back, level == 0 ? slot.greyIcon : slot.icon, Point(60, 60), kIconZ, 0.8f);
    if (level == 0) addAt(back, "shoplock.png", Point(103, 19), kLockZ, 0.8f);
    if (level < shop::kUpgradeMaxLevel) {
      addPrice(shopPanel, slot.priceBack, slot.priceLabel, shop::upgradePrice(item, level));
    }
  }
}

void ChooiseScene::buildDiamondsPage() {
  // Index 5 on purpose: secViewTouchBlock offers only that slot on this tab.
  shopSlots[5] = addAt(shopPanel, "shopbackrect.png", Point(400, 150), kSlotZ);
  shopSlotIcons[5] =
      addAt(shopSlots[5], shop::kit::languagePicture("freezuan"), Point(60, 60), kIconZ, 1.2f);
}

// Draws five skins by their saved state: -1 is locked, with a grey face, a lock and a price; 0 has
// a price only; other values show the plain face. The mark for the skin in use is added last, onto
// its slot.
void ChooiseScene::buildSkinsPage() {
  for (int k = 0; k < 5; ++k) {
    const SkinSlot& slot = kSkinSlots[k];
    // Skins 1 to 4 read slots 13 to 16. Skin 0 is always taken as owned and its slot is not read.
    const float state = k == 0 ? 1 : otherData(kSkinStateSlot + k);
    char face[32];
    std::snprintf(face, sizeof face, state == -1 ? "skinitem%df.png" : "skinitem%d.png", k);
    shopSlots[k] = addAt(shopPanel, face, slot.face, kSlotZ);
    if (state == -1) addAt(shopSlots[k], "shoplock.png", Point(95, 19), kIconZ, 0.8f);
    if (state == -1 || state == 0)
      addPrice(shopPanel, slot.priceBack, slot.priceLabel, shop::kSkinPrice);
  }
  const float inUse = otherData(kSkinInUseSlot);
  // The mark grows anew only when the skin in use has changed. Otherwise the width is kept, so
  // coming back to the page shows a finished mark at once.
  if (skinUseShown != inUse) {
    skinUseWidth = 0;
    skinUseShown = inUse;
  }
  // A skin in use outside 0..4 has no face to mark (tested before the
  // conversion: a damaged save may hold a value no int can).
  if (!(inUse >= 0 && inUse <= 4)) return;
  const int skin = static_cast<int>(inUse);
  // Refuses fractions: 2.5 converts to 2, which no longer equals the saved value, so no mark is
  // drawn.
  if (static_cast<float>(skin) != inUse) return;
  // Starts at the width reached so far, and stepSkinUseMark widens it from there. The holder at
  // (55, 55) shifts the region's -55 to 55 onto 0 to 110 of the slot.
  skinUseClip = engine::ClippingRectangleNode::create(engine::Rect(-55, -55, skinUseWidth, 110));
  engine::Sprite* holder = engine::Sprite::create("test.png");
  holder->setPosition(55, 55);
  holder->addChild(skinUseClip);
  skinUseClip->addChild(engine::Sprite::create("skiluse1.png"));
  shopSlots[skin]->addChild(holder, kMarkZ);
}
