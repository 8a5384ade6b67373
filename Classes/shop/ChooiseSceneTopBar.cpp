// The top bar's refresh, every hub frame: balances, the life count, the life
// timer with its countdown, and while the lives view is open its refill
// price, buy faces, life count and countdown.

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"
#include "state/WholeNumber.h"

namespace {
constexpr int kLivesView = 0;
constexpr int kLifeFullText = 0;
constexpr float kDigitSpacing = 20;
constexpr int kDigitZ = 22;

float otherData(int slot) { return MyGameData::MyDate_otherData[slot]; }

// Uses >= so that a count above the maximum also reads as full and stops the timer.
bool livesFull() {
  return otherData(MyGameData::kSlotLives) >= static_cast<float>(MyGameData::maxLives());
}

std::string lifeTimerText() {
  return livesFull() ? LocalText::my_Text[kLifeFullText]
                     : shop::countdownText(otherData(MyGameData::kSlotSecondsToNextLife));
}
}  // namespace

void ChooiseScene::updateLabelRun(float dt) {
  if (diamondLabel != nullptr) {
    diamondLabel->setString(shop::plainDecimal(otherData(MyGameData::kSlotDiamonds)));
  }
  if (coinLabel != nullptr)
    coinLabel->setString(shop::plainDecimal(otherData(MyGameData::kSlotCoins)));
  const int lives = whole_number::toInt(otherData(MyGameData::kSlotLives));
  if (titleIcon[0] != nullptr) {
    // The returned digits are stored back and handed in again next frame, so the result must not
    // be dropped.
    lifeDigits = GameInfo::addNumberShow(lifeDigits, lives, kDigitSpacing, "expnum", titleIcon[0],
                                         kDigitZ, engine::Vec2(48, 48), 1, false);
  }
  // The one life timer of the hub: it runs once a frame while lives are short.
  const bool wasFull = livesFull();
  // wasFull is taken before the timer runs, while the seconds in the label below are read after
  // it. If this step fills the last life, the top bar still shows a countdown for one frame and
  // changes to the full text on the next.
  if (!wasFull) MyGameData::gameLifeRun(dt);
  if (!lifeTimeLabels.empty()) {
    lifeTimeLabels[0]->setString(
        wasFull ? LocalText::my_Text[kLifeFullText]
                : shop::countdownText(otherData(MyGameData::kSlotSecondsToNextLife)));
  }

  // This return must stay below the timer and the balances, which have to advance whichever view
  // is open.
  if (secViewId != kLivesView) return;
  refreshLivesView();
}

// Worked out anew on each refresh, because a life that comes back lowers the price: with 3 of 5
// lives it is 20, with 4 it is 10. At full lives the price is 0 and buying is not allowed.
void ChooiseScene::refreshRefillPrice() {
  livesRefillPrice = shop::refillPrice(otherData(MyGameData::kSlotLives), MyGameData::maxLives());
  livesBuyAllowed = shop::refillAllowed(livesRefillPrice, otherData(MyGameData::kSlotDiamonds));
}

void ChooiseScene::refreshLivesView() {
  // Has to come first: the price text and the choice of button face below read the two fields it
  // sets.
  refreshRefillPrice();
  const std::string price = std::to_string(livesRefillPrice);
  if (livesPriceLabel != nullptr) livesPriceLabel->setString(price);
  if (livesPriceLabelGrey != nullptr) livesPriceLabelGrey->setString(price);
  // The normal and grey faces get opposite visibility from the same flag, so they never show
  // together.
  if (livesBuyButton != nullptr) livesBuyButton->setVisible(livesBuyAllowed);
  if (livesBuyButtonGrey != nullptr) livesBuyButtonGrey->setVisible(!livesBuyAllowed);
  if (livesPanel != nullptr) {
    livesPanelDigits = GameInfo::addNumberShow(
        livesPanelDigits, whole_number::toInt(otherData(MyGameData::kSlotLives)), kDigitSpacing,
        "expnum", livesPanel, kDigitZ, engine::Vec2(100, 224), 1.3f, false);
  }
  // lifeTimerText checks the life count again after the timer has run, so this label can turn to
  // the full text one frame before the top bar's.
  if (livesCountdownLabel != nullptr) livesCountdownLabel->setString(lifeTimerText());
}
