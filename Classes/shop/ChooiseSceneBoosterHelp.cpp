// The booster help popup over the level-start dialog: one row per offered
// booster in the dialog's slot order; any tap closes it once it has faded in.

#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"

namespace {
constexpr int kHelpZ = 600;
constexpr float kHelpMaxAlpha = 180;
// Alpha moves by this much per updateHelp call and ignores dt, so going from 0 to 180 takes 15
// calls.
constexpr float kHelpStep = 12;
constexpr int kHelpClose = 1000;
// Each booster uses two text entries, title then description: kind 2 reads entries 40 and 41.
constexpr int kFirstBoosterText = 36;
const engine::Color3B kBrown(104, 76, 64);

struct HelpRow {
  const char* title;
  const char* line1;
  const char* line2;
};
// The English rows; Chinese rows come from the text table.
constexpr HelpRow kEnglishRows[shop::kBoosterKinds] = {
    {"Get 3 bombs", "At start of the stage, get", "3 bomb candies"},
    {"Get 1 Dynamite", "Get 1 dynamite to use in", "this next stage"},
    {"Get 1 Almighty hammer", "Get 1 almighty hammer to", "use in the next stage"},
    {" Get 1 Detonator", "Get 1 detonator to use in  ", "  the next stage"},
};

// The anchor is the middle of the left edge, so texts of any length start at the same x of 200.
// Positions are in the panel's own coordinates, without the screen scale.
void addHelpText(engine::Node* panel, const std::string& text, float size, float y) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arial ", size, engine::Size(),
                                                             engine::TextHAlignment::Center);
  label->setAnchorPoint(engine::Vec2(0, 0.5f));
  label->setColor(kBrown);
  label->setPosition(200, y);
  panel->addChild(label);
}
}  // namespace

// Builds the dim layer fully transparent; updateHelp raises its opacity while helpFadeIn is set,
// which does not happen here. chooisePoolId must be filled before the call, since its kinds index
// both the pictures and the texts.
void ChooiseScene::initHelp() {
  using namespace shop::kit;
  helpAlpha = 0;
  helpDimLayer = engine::LayerColor::create(
      engine::Color4B(0, 0, 0, 79), 640 * GameInfo::get_xScale(), 960 * GameInfo::get_yScale());
  helpDimLayer->setOpacity(0);
  helpDimLayer->setVisible(true);
  addChild(helpDimLayer, kHelpZ);
  helpPanel = addScaled(this, languagePicture("buytool13"), at(320, 480), kHelpZ);
  // Passes the panel's opacity on to its children; otherwise the closing FadeOut would leave
  // pictures and texts visible until removal.
  helpPanel->setCascadeOpacityEnabled(true);
  const bool china = GameInfo::getIsChina();
  for (int i = 0; i < 3; ++i) {
    const int kind = chooisePoolId[i];
    const float y = 457.0f - 140.0f * static_cast<float>(i);
    addChildAt(helpPanel, shop::kBoosters[kind].picture, 130, y);
    addChildAt(helpPanel, "buytool5.png", 130, y);
    if (china) {
      addHelpText(helpPanel, LocalText::my_Text[kFirstBoosterText + 2 * kind], 26, y + 30);
      addHelpText(helpPanel, LocalText::my_Text[kFirstBoosterText + 2 * kind + 1], 20, y - 10);
    } else {
      addHelpText(helpPanel, kEnglishRows[kind].title, 26, y + 30);
      addHelpText(helpPanel, kEnglishRows[kind].line1, 20, y - 10);
      addHelpText(helpPanel, kEnglishRows[kind].line2, 20, y - 40);
    }
  }
}

void ChooiseScene::updateHelp(float /*dt*/) {
  if (helpFadeIn) {
    helpAlpha += kHelpStep;
    // Clamping lands exactly on kHelpMaxAlpha, which the equality test for closing relies on.
    if (helpAlpha >= kHelpMaxAlpha) {
      helpAlpha = kHelpMaxAlpha;
      helpFadeIn = false;
    }
    if (helpDimLayer != nullptr) helpDimLayer->setOpacity(static_cast<uint8_t>(helpAlpha));
  }
  if (helpFadeOut) {
    helpAlpha -= kHelpStep;
    // Alpha can pass below zero if the step does not divide the maximum, and a negative float must
    // not be cast to uint8_t.
    if (helpDimLayer != nullptr)
      helpDimLayer->setOpacity(static_cast<uint8_t>(std::max(helpAlpha, 0.0f)));
    if (helpAlpha <= 0) {
      helpAlpha = 0;
      helpFadeOut = false;
      gamekey[1] = -1;
      helpViewId = -1;
      // Clear and of no further use.
      if (helpDimLayer != nullptr) helpDimLayer->removeFromParent();
      helpDimLayer = nullptr;
    }
  }
  // A close code set during the fade-in takes effect once alpha reaches 180, provided nothing has
  // replaced it.
  if (gamekey[1] == kHelpClose && helpAlpha == kHelpMaxAlpha && !helpFadeOut) {
    helpFadeOut = true;
    // The panel is gone after 0.05 s, while the dim layer fades on its own count in updateHelp.
    helpPanel->runAction(engine::Sequence::create(
        engine::FadeOut::create(0.05f), engine::CallFunc::create([this] { removeHelpPanel(); })));
  }
}

void ChooiseScene::removeHelpPanel() {
  if (helpPanel != nullptr) helpPanel->removeFromParent();
  helpPanel = nullptr;
}
