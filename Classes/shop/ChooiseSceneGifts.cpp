// The gift carousel under the shop and the level-start dialog: three gift
// packs and, when the online switches allow, an ad card (offer wall or
// rewarded video). Arrows and a drag page through the cards; a tap acts on
// the card in front.

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "shop/HubViewKit.h"
#include "shop/ShopRules.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

namespace {
constexpr int kCarouselZ = 202;
// adCardKind holds one of these two kinds or -1 for no ad card; the kind picks the card's picture
// and what a tap opens.
constexpr int kAdOfferWall = 100;
constexpr int kAdVideo = 200;
// The three packs use consecutive slots, 36 to 38, where the value 1 marks a pack as taken.
constexpr int kFirstPackTakenSlot = 36;
constexpr float kCardY = 170;
// Exactly 1000 below kCardY, the net height of riseFromBelow. Change one and the other must
// follow, or risen cards rest at the wrong height.
constexpr float kHiddenY = -830;
constexpr int kDialogLock = -100;
constexpr int kLevelStartView = 5;

using Point = engine::Vec2;

float xs() { return GameInfo::get_xScale(); }
float ys() { return GameInfo::get_yScale(); }
Point design(float x, float y) { return Point(x * xs(), y * ys()); }

// Overshoots, dips and settles: 1020 - 60 + 40 = 1000 design units up, which brings a card from y
// -830 to 170. The moves are relative, so they work at any x.
engine::FiniteTimeAction* riseFromBelow() {
  return engine::Sequence::create(engine::MoveBy::create(0.1f, Point(0, 1020 * ys())),
                                  engine::MoveBy::create(0.08f, Point(0, -60 * ys())),
                                  engine::MoveBy::create(0.1f, Point(0, 40 * ys())));
}

engine::Sprite* addCarouselSprite(engine::Node* hub, engine::Sprite* sprite, Point at) {
  sprite->setScale(GameInfo::get_minScale());
  sprite->setPosition(at);
  hub->addChild(sprite, kCarouselZ);
  return sprite;
}

// The sprite is invisible from the start, so nothing shows during the wait before the half-second
// fade.
engine::Sprite* addFadingIn(engine::Node* hub, const char* picture, Point at, float wait) {
  engine::Sprite* sprite = addCarouselSprite(hub, engine::Sprite::create(picture), at);
  sprite->setOpacity(0);
  sprite->runAction(
      engine::Sequence::create(engine::DelayTime::create(wait), engine::FadeIn::create(0.5f)));
  return sprite;
}

/// Removes a node of a leaving carousel. The member is cleared only while it
/// still names that node: a carousel built meanwhile keeps its own.
void removeLeaving(engine::Sprite*& member, engine::Sprite* node) {
  // The node may be destroyed by this call, so afterwards its pointer is compared but not
  // dereferenced.
  if (node != nullptr) node->removeFromParent();
  if (member == node) member = nullptr;
}
}  // namespace

// Builds a new carousel and sets where its cards rest. Cards and dots share one index: 0 to 2 are
// the packs and 3 is the ad, which comes first on screen when present.
void ChooiseScene::initLiBao() {
  using shop::kit::languagePicture;
  // Drops the old pointers without removing their nodes. A carousel still leaving holds its own
  // nodes and removes them itself.
  adGiftCard = nullptr;
  for (engine::Sprite*& card : giftPackCards) card = nullptr;
  adCardKind = -1;
  adCardKind = GameInfo::handle_Add_off_value();
  const bool withAd = adCardKind != -1;
  if (withAd) {
    adGiftCard = addCarouselSprite(
        this,
        engine::Sprite::create(languagePicture(adCardKind == kAdOfferWall ? "libao5" : "libao3")),
        design(320, kHiddenY));
    adGiftCard->runAction(riseFromBelow());
  }
  const char* packs[3] = {"libao0", "libao1", "libao2"};
  // Cards stand 640 design units apart, so with one at the centre x of 320 its neighbours are off
  // screen. These are the places without an ad card; the branch further down shifts them.
  const Point packStart[3] = {design(320, kHiddenY), design(960, kCardY), design(1600, kCardY)};
  for (int k = 0; k < 3; ++k) {
    engine::Sprite* card = engine::Sprite::create(languagePicture(packs[k]));
    if (MyGameData::MyDate_otherData[kFirstPackTakenSlot + k] == 1) {
      // A pack already taken shows greyed.
      if (engine::Sprite* grey = GameInfo::addGray(card)) card = grey;
    }
    giftPackCards[k] = addCarouselSprite(this, card, packStart[k]);
  }
  giftPackCards[0]->runAction(riseFromBelow());

  // Keeps the row of dots centred on x 320: three dots stand at 280, 320 and 360, while with an ad
  // they stand at 300, 340 and 380 with the ad's dot at 260.
  const float dotShift = withAd ? 20 : 0;
  for (int d = 0; d < 3; ++d) {
    giftPageDots[d] = addFadingIn(this, "chooseitemback.png",
                                  design(280 + 40 * static_cast<float>(d) + dotShift, 70), 1.2f);
  }
  giftPageDots[3] =
      withAd ? addFadingIn(this, "chooseitemback.png", design(260, 70), 1.2f) : nullptr;
  // The marker starts on the dot of the card in front, the ad's at 260 or the first pack's at 280.
  giftPageMarker = addFadingIn(this, "chooseitem.png", design(withAd ? 260 : 280, 70), 1.2f);
  giftArrowLeft = addFadingIn(this, "arrowleft.png", design(60, 170), 0);
  giftArrowRight = addFadingIn(this, "arrowright.png", design(580, 170), 0);

  // The ad takes the centre and each pack moves one page to the right. Pack 0 and the ad are put
  // back at the hidden height because both are still to rise by 1000.
  if (withAd) {
    giftCardPos[0] = design(960, kCardY);
    giftCardPos[1] = design(1600, kCardY);
    giftCardPos[2] = design(2240, kCardY);
    giftCardPos[3] = design(320, kCardY);
    giftPageIndex = 3;
    giftPackCards[1]->setPosition(giftCardPos[1]);
    giftPackCards[2]->setPosition(giftCardPos[2]);
    giftPackCards[0]->setPosition(giftCardPos[0].x, (kCardY - 1000) * ys());
    adGiftCard->setPosition(giftCardPos[3].x, (kCardY - 1000) * ys());
  } else {
    giftCardPos[0] = design(320, kCardY);
    giftCardPos[1] = design(960, kCardY);
    giftCardPos[2] = design(1600, kCardY);
    giftCardPos[3] = Point();
    giftPageIndex = 0;
  }
  // giftCardPos is where cards rest now and giftCardTarget where paging sends them; they start
  // equal.
  for (int i = 0; i < 4; ++i) giftCardTarget[i] = giftCardPos[i];
}

void ChooiseScene::addGiftRows(HubTouchBlock& block) {
  HubTouch::addButton(block, giftArrowLeft, 71, 81, shop::kGiftPrevious, true);
  HubTouch::addButton(block, giftArrowRight, 71, 81, shop::kGiftNext, true);
  // Both values start at the press point, so a touch without a drag is released with a distance of
  // zero.
  const auto pressCard = [this](engine::Vec2 p) { giftDragStartX = giftDragLastX = p.x; };
  if (adCardKind != -1)
    HubTouch::addButton(block, adGiftCard, 497, 166, shop::kGiftTouched, false, pressCard);
  for (engine::Sprite* card : giftPackCards) {
    HubTouch::addButton(block, card, 497, 166, shop::kGiftTouched, false, pressCard);
  }
}

// Handles the carousel's own codes and returns false for others, so the caller can try them
// elsewhere. Each handler replaces the code in gamekey[1], which keeps one press from being acted
// on again in the next frame.
bool ChooiseScene::giftCarouselCode() {
  switch (gamekey[1]) {
    case shop::kGiftPrevious:
    case shop::kGiftNext:
      pageGiftCards(gamekey[1]);
      return true;
    case shop::kGiftTouched:
      releaseGiftCards();
      return true;
    default:
      return false;
  }
}

// Locks input with kGiftBusy, takes the new front index and card places from giftPageStep, then
// slides the cards. The lock lasts until settleGiftCards runs at the end of the last pack's slide.
void ChooiseScene::pageGiftCards(int code) {
  const bool next = code == shop::kGiftNext;
  GameInfo::runJellyAction(next ? giftArrowRight : giftArrowLeft, GameInfo::get_minScale());
  gamekey[1] = shop::kGiftBusy;
  const bool withAd = adCardKind != -1;
  const shop::GiftPage step = shop::giftPageStep(code, giftPageIndex, withAd);
  giftPageIndex = step.index;
  // The targets are absolute, so a card dragged off its place still ends exactly on its new one.
  for (int i = 0; i < 4; ++i) giftCardTarget[i] = design(step.x[i], kCardY);
  engine::Sprite* dot = giftPageDots[giftPageIndex];
  if (dot != nullptr && giftPageMarker != nullptr) {
    giftPageMarker->runAction(engine::MoveTo::create(0.2f, dot->getPosition()));
  }
  // The front cards swing past their place and back; the others the other way.
  const float swing = (next ? 30 : -30) * xs();
  const float swings[4] = {swing, -swing, -swing, swing};
  const auto slide = [&](engine::Sprite* card, int i, engine::FiniteTimeAction* done) {
    // The two short moves cancel out, so the card ends on its target after 0.3 + 0.1 + 0.1 = 0.5
    // s. The zero delay passed for the other cards is a last step that does nothing.
    card->runAction(engine::Sequence::create(engine::MoveTo::create(0.3f, giftCardTarget[i]),
                                             engine::MoveBy::create(0.1f, Point(swings[i], 0)),
                                             engine::MoveBy::create(0.1f, Point(-swings[i], 0)),
                                             done));
  };
  if (withAd && adGiftCard != nullptr) slide(adGiftCard, 3, engine::DelayTime::create(0));
  for (int i = 0; i < 2; ++i) {
    if (giftPackCards[i] != nullptr) slide(giftPackCards[i], i, engine::DelayTime::create(0));
  }
  // The last pack's slide frees input; without it nothing may hold the lock.
  if (giftPackCards[2] == nullptr) {
    settleGiftCards();
    return;
  }
  slide(giftPackCards[2], 2, engine::CallFunc::create([this] { settleGiftCards(); }));
}

// Makes the targets the new resting places. Input is freed only if it is still busy, so a code set
// during the slide survives.
void ChooiseScene::settleGiftCards() {
  if (gamekey[1] == shop::kGiftBusy) resetGameKeys();
  for (int i = 0; i < 4; ++i) giftCardPos[i] = giftCardTarget[i];
}

// Moves the cards by the distance since the last touch position, which keeps their spacing.
// giftCardPos is left alone, so a release can still send them back.
void ChooiseScene::dragGiftCards(float x) {
  const float d = x - giftDragLastX;
  giftDragLastX = x;
  for (engine::Sprite* card : giftPackCards) {
    if (card != nullptr) card->setPositionX(card->getPositionX() + d);
  }
  if (adCardKind != -1 && adGiftCard != nullptr)
    adGiftCard->setPositionX(adGiftCard->getPositionX() + d);
}

// Ends a touch on a card. A nonzero code from giftReleaseCode becomes the paging request; zero
// means the touch counts as a tap, so the cards return to their places in 0.1 s and tapGiftCard
// follows.
void ChooiseScene::releaseGiftCards() {
  gamekey[1] = shop::kGiftBusy;
  const int code = shop::giftReleaseCode(giftDragStartX, giftDragLastX, xs());
  if (code != 0) {
    gamekey[1] = code;  // paged on the next frame
    return;
  }
  if (adGiftCard != nullptr) adGiftCard->runAction(engine::MoveTo::create(0.1f, giftCardPos[3]));
  for (int i = 0; i < 2; ++i) {
    if (giftPackCards[i] != nullptr) {
      giftPackCards[i]->runAction(engine::MoveTo::create(0.1f, giftCardPos[i]));
    }
  }
  if (giftPackCards[2] == nullptr) {
    tapGiftCard();
    return;
  }
  giftPackCards[2]->runAction(
      engine::Sequence::create(engine::MoveTo::create(0.1f, giftCardPos[2]),
                               engine::CallFunc::create([this] { tapGiftCard(); })));
}

// Acts on the front card once the cards are back in place, freeing input first if it is still
// busy.
void ChooiseScene::tapGiftCard() {
  if (gamekey[1] == shop::kGiftBusy) resetGameKeys();
  if (giftPageIndex == 3) {
    if (adCardKind == kAdOfferWall) {
      GameInfo::showUmi_jifen_wall();
    } else if (adCardKind == kAdVideo) {
      if (GameInfo::getIsChina()) {
        GameInfo::showUMi_flash(this);
      } else {
        GameInfo::showHeyzapAdd(1, this);
      }
    }
    GameInfo::runJellyAction(adGiftCard, GameInfo::get_minScale());
    return;
  }
  if (giftPageIndex < 0 || giftPageIndex > 2) return;
  // Of the packs, only one already taken responds here, with a wiggle; for the others the tap ends
  // at this line.
  if (MyGameData::MyDate_otherData[kFirstPackTakenSlot + giftPageIndex] != 1) return;
  if (giftPackCards[giftPageIndex] == nullptr) return;
  // The last angle, -360, is the same as upright, so the card ends straight.
  giftPackCards[giftPageIndex]->runAction(engine::Sequence::create(
      engine::RotateTo::create(0.05f, -10), engine::RotateTo::create(0.1f, 10),
      engine::RotateTo::create(0.05f, -360)));
}

// Sends the cards up a little and then down off the screen, and removes the nodes in callbacks at
// the end. initLiBao may build a new carousel during those 0.5 s, so the callbacks work on
// captured nodes, not on whatever the members name by then. With freeInput, the last pack's
// callback may also release the dialog's lock.
void ChooiseScene::giftCardsLeave(bool freeInput) {
  const auto leave = [](engine::FiniteTimeAction* done) {
    return engine::Sequence::create(
        engine::MoveBy::create(0.2f, Point(0, 60 * ys())),
        engine::EaseExponentialIn::create(engine::MoveBy::create(0.3f, Point(0, -800 * ys()))),
        done);
  };
  for (int k = 0; k < 2; ++k) {
    engine::Sprite* card = giftPackCards[k];
    if (card == nullptr) continue;
    card->runAction(leave(
        engine::CallFunc::create([this, k, card] { removeLeaving(giftPackCards[k], card); })));
  }
  if (engine::Sprite* card = giftPackCards[2]) {
    // The nodes of this carousel, kept alive until its last card has left.
    const engine::RefPtr<engine::Sprite> marker(giftPageMarker);
    const engine::RefPtr<engine::Sprite> dots[3] = {giftPageDots[0], giftPageDots[1],
                                                    giftPageDots[2]};
    const engine::RefPtr<engine::Sprite> left(giftArrowLeft);
    const engine::RefPtr<engine::Sprite> right(giftArrowRight);
    card->runAction(
        leave(engine::CallFunc::create([this, freeInput, card, marker, dots, left, right] {
          // Must be read before removeLeaving clears the member, or it would be false even for the
          // current carousel.
          const bool current = giftPackCards[2] == card;
          removeLeaving(giftPackCards[2], card);
          removeLeaving(giftPageMarker, marker.get());
          for (int d = 0; d < 3; ++d) removeLeaving(giftPageDots[d], dots[d].get());
          removeLeaving(giftArrowLeft, left.get());
          removeLeaving(giftArrowRight, right.get());
          // Only the dialog's own lock is freed, never one set after it: once
          // the dialog has closed, the lock is a later view's.
          if (freeInput && current && secViewId == kLevelStartView && gamekey[1] == kDialogLock)
            resetGameKeys();
        })));
  }
  if (adCardKind != -1 && adGiftCard != nullptr) {
    engine::Sprite* card = adGiftCard;
    // The ad's dot leaves with the ad card, since it exists only when there is one.
    const engine::RefPtr<engine::Sprite> dot(giftPageDots[3]);
    card->runAction(leave(engine::CallFunc::create([this, card, dot] {
      removeLeaving(adGiftCard, card);
      removeLeaving(giftPageDots[3], dot.get());
    })));
  }
  // Marker, dots and arrows vanish almost at once, but stay in the scene as transparent nodes
  // until the card callbacks remove them.
  for (engine::Sprite* node : {giftPageMarker, giftPageDots[0], giftPageDots[1], giftPageDots[2],
                               giftPageDots[3], giftArrowLeft, giftArrowRight}) {
    if (node != nullptr) node->runAction(engine::FadeOut::create(0.05f));
  }
}
