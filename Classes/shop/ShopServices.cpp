/*
 * Starts the videos, shares and levels that the hub's views ask for, and picks the service by
 * region or ad card value. The life video reuses the diamond video and then marks what it is for.
 * Starting a level takes a life, saves, and afterwards hands the chosen boosters to ChooiseScene's
 * shared counters.
 */
#include "shop/ShopServices.h"

#include "hub/ChooiseScene.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

namespace {
constexpr int kHeyzapVideo = 1;
constexpr int kGrantLife = 1;
constexpr int kLivesShareKind = 10;
constexpr int kLevelStartGuideEntry = 22;
constexpr int kLevelStartGuideDone = 6;
constexpr int kBoosterSlots = 7;
}  // namespace

// updateLabelRun makes the same check and call, so running both in one frame would advance the
// timer twice.
void ShopServices::runTopBarLifeTimer(float dt) {
  if (MyGameData::MyDate_otherData[MyGameData::kSlotLives] < MyGameData::maxLives()) {
    MyGameData::gameLifeRun(dt);
  }
}

bool ShopServices::livesVideoOffered() {
  return GameInfo::isAllOff() && GameInfo::handUM_ONLine_ios_android("candy_bb") == 1;
}

void ShopServices::startDiamondVideo(engine::Node* scene) {
  if (GameInfo::getIsChina()) {
    GameInfo::showUMi_flash(scene);
  } else {
    GameInfo::showHeyzapAdd(kHeyzapVideo, scene);
  }
}

void ShopServices::startLifeVideo(engine::Node* scene) {
  startDiamondVideo(scene);
  GameInfo::setVideoPositon(kGrantLife);
}

bool ShopServices::livesShareOffered() { return GameInfo::getIsChina(); }

bool ShopServices::startLifeShare(engine::Node* scene) {
  // False means no share was started, either because of the region or because isTimeOut is not 0.
  if (!livesShareOffered() || GameInfo::isTimeOut() != 0) return false;
  GameInfo::setWxShare(kLivesShareKind, scene);
  return true;
}

int ShopServices::chooseAdCard() { return GameInfo::handle_Add_off_value(); }

void ShopServices::tapAdCard(int adCard, engine::Node* scene) {
  if (adCard == kAdCardOfferWall) {
    GameInfo::showUmi_jifen_wall();
  } else if (adCard == kAdCardVideo) {
    startDiamondVideo(scene);
  }
}

bool ShopServices::startLevel(const int boosters[7]) {
  float& lives = MyGameData::MyDate_otherData[MyGameData::kSlotLives];
  // Refused with nothing changed; lives is a float, so 0.5 is not enough either.
  if (lives < 1) return false;
  lives -= 1;
  MyGameData::MyDate_guide[kLevelStartGuideEntry] = kLevelStartGuideDone;
  MyGameData::writeMyGameDataFile();
  for (int i = 0; i < kBoosterSlots; ++i) {
    // Adds to the counts already there instead of replacing them. This comes after the save.
    ChooiseScene::temporaryPoolNumber_chooise[i] += boosters[i];
  }
  return true;
}
