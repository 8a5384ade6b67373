// Secondary view 1, the player-level view: the level with its experience
// bar, the coin bonus the level gives and what the next reward level brings.
// It fades in and out over a shade of its own.

#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/WholeNumber.h"

namespace {
constexpr int kShadeZ = 188;
constexpr int kPanelZ = 189;
constexpr int kTextZ = 33;
constexpr int kClose = 0;
// The bar's full width, reached at ratio 1; the clip shows this width times the share of
// experience gained.
constexpr float kBarWidth = 447;
constexpr int kLevelLine = 1;
constexpr int kBonusLine = 2;
constexpr int kRewardText = 3;
constexpr int kUnlockText = 4;
const engine::Color4B kGreen(0, 255, 0, 255);

float otherData(int slot) { return MyGameData::MyDate_otherData[slot]; }

engine::Label* addLine(engine::Node* panel, const std::string& text, const std::string& font,
                       float x, float y, bool green = false) {
  engine::Label* label = shop::kit::addTtfLabel(panel, text, font, 30, x, y, kTextZ);
  if (green) label->setTextColor(kGreen);
  return label;
}
}  // namespace

// Builds the view under two parallel fades of 0.3 s. The close button becomes a touch row in
// secViewTouchBlock with code 0, which levelViewUpdate waits for. The reward part comes last
// because it may be left out.
void ChooiseScene::initLevelView() {
  using namespace shop::kit;
  levelViewClosing = false;
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  levelViewShade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 79), 640 * xs, 400 * ys);
  levelViewShade->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  levelViewShade->setPosition(at(320, 530));
  levelViewShade->setOpacity(0);
  levelViewShade->setVisible(true);
  addChild(levelViewShade, kShadeZ);
  levelPanel = addScaled(this, "lvlshow0.png", at(320, 650), kPanelZ);
  levelPanel->setOpacity(0);
  // resetGameKeys hangs on the end of the shade's fade, so the keys are reset only once the view
  // is fully shown.
  levelViewShade->runAction(engine::Sequence::create(
      engine::FadeTo::create(0.3f, 200), engine::CallFunc::create([this] { resetGameKeys(); })));
  levelPanel->runAction(engine::FadeIn::create(0.3f));

  const float level = otherData(4);
  const float ratio = otherData(3) / static_cast<float>(shop::experienceNeeded(level));
  // The rectangle starts at -223, about half of 447, so the left edge stays put and the bar fills
  // to the right. At ratio 0.5 it is 223.5 wide and ends at 0.5, the middle of the bar.
  levelBarClip =
      engine::ClippingRectangleNode::create(engine::Rect(-223, -38, kBarWidth * ratio, 77));
  engine::Sprite* holder = addChildAt(levelPanel, "test.png", 223, 38, kTextZ);
  holder->addChild(levelBarClip);
  levelBar = engine::Sprite::create("lvlshow1.png");
  levelBarClip->addChild(levelBar);
  levelBar->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::FadeTo::create(0.5f, 130), engine::FadeTo::create(0.5f, 255))));
  levelCloseButton = addChildAt(levelPanel, "boxsecclose.png", 517, 83);

  const int whole = whole_number::toInt(level);
  char text[128];
  // The localized text is itself the format, so it must hold no conversion but one for an int.
  // Text beyond 127 bytes is cut off.
  std::snprintf(text, sizeof text, LocalText::my_Text[kLevelLine].c_str(), whole);
  addLine(levelPanel, text, "Helvetica Bold", 223, 38);

  const bool china = GameInfo::getIsChina();
  // The percent sign goes in as an argument, so it needs no escaping in the format: level 7 gives
  // "7 %".
  std::snprintf(text, sizeof text, "%d %s", whole, "%");
  addLine(levelPanel, LocalText::my_Text[kBonusLine], china ? "Helvetica" : "Helvetica ", 223, -20);
  addLine(levelPanel, text, "Helvetica Bold", china ? 187 : 343, -20, true);
  if (china) {
    addLine(levelPanel, " 1 %", "Helvetica Bold", 386, -21, true);
  } else {
    addLine(levelPanel, " ", "Helvetica Bold", 459, -20, true);
  }

  const int next = shop::nextRewardLevel(level);
  const shop::LevelReward* reward = shop::nextReward(level);
  // With no reward level ahead the view ends here, complete but for the reward lines and pictures.
  // This test must stay before the first use of reward.
  if (next < 0 || reward == nullptr) return;
  std::snprintf(text, sizeof text, "%d ", next);
  addLine(levelPanel, text, "Helvetica Bold", china ? 59 : 403, -65, true);
  // These levels take the "get this reward" wording; every other level takes the "unlock this
  // item" wording. A change to the reward table in the shop rules has to be matched here.
  const bool toolReward = next == 2 || next == 8 || next == 14 || next == 18 || next == 24;
  if (china) {
    addLine(levelPanel, LocalText::my_Text[toolReward ? kRewardText : kUnlockText], "Helvetica ",
            99, -65);
  } else {
    addLine(levelPanel,
            toolReward ? "Get this reward at level:" : "Unlock this item at level:", "Helvetica ",
            222, -65);
  }
  // Compares the characters of the file name: lvlitem0.png is drawn at full size, other pictures
  // at 0.8.
  const bool fullSize = std::string(reward->picture) == "lvlitem0.png";
  addChildAt(levelPanel, reward->picture, 223, -170, kTextZ, fullSize ? 1.0f : 0.8f);
  addChildAt(levelPanel, languagePicture(reward->name), 223, -260, kTextZ);
  addChildAt(levelPanel, "buytool5.png", 223, -170, kTextZ);
}

// Called by secUpdate on each frame while this view is open; it does nothing until the close code
// arrives. Overwriting the code with -1 keeps the next frame from starting the closing a second
// time.
void ChooiseScene::levelViewUpdate() {
  if (gamekey[1] != kClose) return;
  shop::kit::play(shop::kit::kTapSound);
  gamekey[1] = -1;
  levelViewClosing = true;
  // The bar has its own endless opacity action, so it is hidden at once instead of fading with the
  // panel.
  levelBar->setVisible(false);
  // The shade takes 0.2 s and the panel 0.15 s, so the shade's callback can remove both after the
  // panel has faded out.
  levelViewShade->runAction(engine::Sequence::create(
      engine::FadeTo::create(0.2f, 0), engine::CallFunc::create([this] { removeLevelView(); })));
  // Without the cascade only the panel picture would fade, and its texts and buttons would stay
  // solid until removal.
  levelPanel->setCascadeOpacityEnabled(true);
  levelPanel->runAction(engine::FadeTo::create(0.15f, 0));
}

// Last step of the closing. Removing the panel takes the bar, its clip and the close button along,
// so their pointers are only cleared. With secViewId at -1, secUpdate stops calling
// levelViewUpdate, which would otherwise use these null pointers on a close code.
void ChooiseScene::removeLevelView() {
  levelViewShade->removeFromParent();
  levelPanel->removeFromParent();
  levelViewShade = nullptr;
  levelPanel = nullptr;
  levelBar = nullptr;
  levelBarClip = nullptr;
  levelCloseButton = nullptr;
  levelViewClosing = false;
  secViewId = -1;
  resetGameKeys();
}
