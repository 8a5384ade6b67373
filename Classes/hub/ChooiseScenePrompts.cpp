// Three small modal layers of the hub: the rating prompt (asked once enough
// levels were played), the chapter-gate hint (two texts for a player who has
// finished chapter one) and the rules pages of the two special modes.

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "hub/HubLayout.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"

using engine::Vec2;
using HubLayout::designPoint;

namespace {

// Shows and closes three overlays of the hub: a rating question, a timed chapter hint and a rules
// page. The rating and rules layers are polled: their update methods wait for a particular value
// in gamekey[1], start a closing animation and let its final callback remove the nodes. The hint
// is driven by runGateHint, which uses guideLayerTime for both the pause before a hint and its
// time on screen, and keeps its progress in a saved guide step. Member pointers are cleared on
// removal, so null means that the layer is not there.
constexpr int kRatingZ = 10000;
constexpr int kHintBoxZ = 299;
constexpr int kHintDimZ = 200;
constexpr int kRulesZ = 3001;
constexpr int kRulesDimZ = 3000;
constexpr int kRatingAnswered = 53;
constexpr int kChapterOneUnlocked = 27;
constexpr int kGateGuideEntry = 21;
constexpr int kGuideFinished = 6;
constexpr int kRatingLater = 0;
constexpr int kRatingRate = 1;
constexpr int kRulesClose = 1888;
constexpr int kLocked = -100;
constexpr int kFirstHintText = 33;                       // 33 for hint 1, 34 for hint 2
const engine::Color4B kHintTextColour{96, 52, 28, 255};  // the play hints' dark brown

engine::LayerColor* addDimLayer(engine::Node* hub, int z) {
  engine::LayerColor* dim =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 640.f * GameInfo::get_xScale(),
                                 960.f * GameInfo::get_yScale());
  dim->setPosition(0.f, 0.f);
  // Starts invisible and fades to 200 of 255, so the hub stays faintly visible beneath. Closing
  // code fades the layer out and removes it separately.
  dim->setOpacity(0);
  dim->runAction(engine::FadeTo::create(0.3f, 200));
  hub->addChild(dim, z);
  return dim;
}

engine::Sprite* addLanguagePicture(engine::Node* parent, const char* base, Vec2 at) {
  engine::Sprite* picture = engine::Sprite::create(GameInfo::getChangeName(base, true));
  picture->setPosition(at);
  parent->addChild(picture);
  return picture;
}

/// The gate hint may show: chapter 1 still locked, levels 19 and 20 open.
bool gateHintConditionsHold() {
  // Slot 27 is the one buildChapterGates reads for chapter 1. A level mark of 0 or more means
  // open.
  return MyGameData::MyDate_otherData[kChapterOneUnlocked] == 0.f &&
         MyGameData::MyDate_levelLock[19] >= 0 && MyGameData::MyDate_levelLock[20] >= 0;
}

}  // namespace

// ---- Rating prompt ------------------------------------------------------------

void ChooiseScene::pingjiaLayerInit() {
  pingjiaPanel = engine::Sprite::create("pingjia1.png");
  pingjiaPanel->setPosition(designPoint(320.f, 480.f));
  pingjiaPanel->setScale(GameInfo::get_minScale());
  pingjiaPanel->setOpacity(0);
  pingjiaPanel->runAction(engine::FadeIn::create(0.5f));
  addChild(pingjiaPanel, kRatingZ);
  addLanguagePicture(pingjiaPanel, "pingjia2", {250.f, 190.f});
  const char* captions[2] = {"pingjia3", "pingjia4"};
  const float xs[2] = {125.f, 375.f};
  for (int i = 0; i < 2; ++i) {
    pingjiaButtons[i] = engine::Sprite::create("pingjia0.png");
    pingjiaButtons[i]->setPosition(xs[i], 60.f);
    pingjiaPanel->addChild(pingjiaButtons[i]);
    addLanguagePicture(pingjiaButtons[i], captions[i], {87.f, 34.f});
  }
  // Marks the prompt as showing. pingjiaUpdate sets this back to -1 as soon as an answer arrives,
  // before the fade has finished.
  pingjiaViewId = 1;
}

void ChooiseScene::pingjiaUpdate(float) {
  // Copied because gamekey[1] is cleared at the end of this method, half a second before the
  // callback needs the answer.
  const int answer = gamekey[1];
  if (answer != kRatingLater && answer != kRatingRate) return;
  pingjiaViewId = -1;
  for (engine::Sprite* button : pingjiaButtons) {
    if (button != nullptr) button->runAction(engine::FadeOut::create(0.5f));
  }
  if (pingjiaPanel != nullptr) {
    pingjiaPanel->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f),
                                                     engine::CallFunc::create([this, answer] {
                                                       if (answer == kRatingRate) {
                                                         // The store opens only after the panel has faded out
                                                         // and been removed.
                                                         removeRatingLayerAndOpenStore();
                                                       } else {
                                                         removeRatingLayer();
                                                       }
                                                     })));
  }
  if (answer == kRatingLater) {
    GameInfo::setGameTime(0);
  } else {
    // Only the rate answer sets this slot; answering later sets the game time to 0 instead.
    MyGameData::MyDate_otherData[kRatingAnswered] = 1.f;
  }
  // Uses up the answer; otherwise the next call would start the fade and its callback again.
  gamekey[1] = -1;
}

void ChooiseScene::removeRatingLayer() {
  if (pingjiaPanel != nullptr) pingjiaPanel->removeFromParent();
  pingjiaPanel = nullptr;
  // The buttons are children of the panel and leave with it, so their pointers must not outlive
  // it.
  pingjiaButtons[0] = pingjiaButtons[1] = nullptr;
}

void ChooiseScene::removeRatingLayerAndOpenStore() {
  removeRatingLayer();
  GameInfo::iosToAppStore();
}

// ---- Chapter-gate hint --------------------------------------------------------

void ChooiseScene::finishStaleGateHint() {
  int& step = MyGameData::MyDate_guide[kGateGuideEntry];
  // No hint shows at set-up: a step 2 saved while the second hint showed has
  // nothing left to close it, and a step 1 whose hints can no longer show
  // would keep the hub's buttons restricted for good.
  if (step == 2 || (step == 1 && !gateHintConditionsHold())) step = kGuideFinished;
}

void ChooiseScene::runGateHint(float dt) {
  guideLayerTime += dt;
  int& step = MyGameData::MyDate_guide[kGateGuideEntry];
  // Step 0 leads to hint 1 and step 1 to hint 2. The step is stored as soon as the hint is up, and
  // the timer restarts so that the five seconds below count from its appearance, even after one
  // very long frame.
  if (guideLayerTime >= 2.f && guideLayerId == -1 && step != 2 && gateHintConditionsHold() &&
      (step == 0 || step == 1)) {
    guideLayerId = step + 1;
    guideLayerTime = 0.f;
    InitGuideLayer(guideLayerId);
    step = guideLayerId;
  }
  if (guideLayerId != -1 && guideLayerTime >= 5.f) {
    // A first hint that runs out goes from step 1 to 2, which removeGuideLayer turns into
    // finished. The second hint therefore follows only when the first was closed through
    // fadeOutGateHint(false), which leaves step 1 in place.
    step = std::min(step + 1, 2);
    fadeOutGateHint(true);
  }
}

void ChooiseScene::InitGuideLayer(int kind) {
  const float s = GameInfo::get_minScale();
  guidePictures[0] = engine::Sprite::create("plotitem1.png");
  guidePictures[0]->setAnchorPoint({0.5f, 0.5f});
  guidePictures[0]->setPosition(designPoint(320.f, 480.f));
  guidePictures[0]->setScale(s);
  guidePictures[0]->setOpacity(0);
  guidePictures[0]->runAction(engine::FadeIn::create(0.3f));
  addChild(guidePictures[0], kHintBoxZ);

  guidePictures[1] = engine::Sprite::create("plotitem0.png");
  // The anchor at the top edge keeps that edge still while the height shrinks to 0.7 and returns.
  guidePictures[1]->setAnchorPoint({0.5f, 1.f});
  guidePictures[1]->setPosition(47.f, 85.f);
  guidePictures[1]->setOpacity(0);
  engine::Sprite* arrow = guidePictures[1];
  // The endless squash is started from a callback because a repeating action never finishes and so
  // cannot be one step of the sequence.
  arrow->runAction(engine::Sequence::create(
      engine::FadeIn::create(0.3f), engine::CallFunc::create([arrow] {
        // The small picture squashes towards its top edge, forever.
        arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.3f, 1.f, 0.7f), engine::ScaleTo::create(0.3f, 1.f, 1.f))));
      })));
  guidePictures[0]->addChild(guidePictures[1]);

  // Kind 1 takes text 33 and any other kind takes 34.
  const std::string& text = LocalText::my_Text[kFirstHintText + (kind == 1 ? 0 : 1)];
  guideLabel = engine::Label::createWithSystemFont(
      text, "Helvetica Bold", 26.f, engine::Size(350.f, 150.f), engine::TextHAlignment::Center,
      engine::TextVAlignment::Center);
  guideLabel->setAnchorPoint({0.5f, 0.5f});
  guideLabel->setTextColor(kHintTextColour);  // dark on the white box
  guideLabel->setPosition(300.f, 100.f);
  guideLabel->setOpacity(0);
  guideLabel->runAction(engine::FadeIn::create(0.3f));
  guidePictures[0]->addChild(guideLabel);

  guideDimLayer = addDimLayer(this, kHintDimZ);
}

void ChooiseScene::fadeOutGateHint(bool timedOut) {
  guideLayerId = -1;
  // Starting at 1 instead of 0 brings the next hint one second from now. That is longer than the
  // 0.5 second fade, so the old nodes are normally gone before InitGuideLayer overwrites their
  // pointers.
  guideLayerTime = 1.f;
  for (engine::Node* node :
       {static_cast<engine::Node*>(guideDimLayer), static_cast<engine::Node*>(guidePictures[0]),
        static_cast<engine::Node*>(guideLabel)}) {
    if (node != nullptr) node->runAction(engine::FadeTo::create(0.5f, 0));
  }
  // The small picture is left out of the loop above because its own fade carries the removal
  // callback. If it is null, no removal is scheduled.
  if (guidePictures[1] == nullptr) return;
  guidePictures[1]->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 0),
                                                       engine::CallFunc::create([this, timedOut] {
                                                         if (timedOut) {
                                                           removeGuideLayer();
                                                         } else {
                                                           removeGuideLayerOnTap();
                                                         }
                                                       })));
}

void ChooiseScene::removeGuideLayer() {
  // Removing the box takes its label and small picture with it.
  engine::Node* box = guidePictures[0];
  if (guideDimLayer != nullptr) guideDimLayer->removeFromParent();
  guideLabel = nullptr;
  guidePictures[1] = nullptr;
  guideDimLayer = nullptr;
  guidePictures[0] = nullptr;
  // Step 2 ends with its hint; step 1 ends too when chapter 1 was opened while
  // the first hint showed, for then no second hint can come.
  finishStaleGateHint();
  // Comes last because the callback that leads here runs on the small picture, a child of this
  // box: removing the box also takes away the node whose action is still running.
  if (box != nullptr) box->removeFromParent();
}

void ChooiseScene::removeGuideLayerOnTap() { removeGuideLayer(); }

// ---- Rules pages --------------------------------------------------------------

void ChooiseScene::tenInit() {
  const float ys = GameInfo::get_yScale();
  tenPage = engine::Sprite::create("guize3.png");
  // Starts above the 960-unit screen. The moves of -1020, +60 and -40 add up to -1000, so the page
  // overshoots, bounces and rests at 480.
  tenPage->setPosition(designPoint(320.f, 1480.f));
  tenPage->setScale(GameInfo::get_minScale());
  addChild(tenPage, kRulesZ);
  // tenViewId must be set before this call, as it picks the page: 1 shows guize1.png and any other
  // value guize0.png.
  engine::Sprite* page = engine::Sprite::create(tenViewId == 1 ? "guize1.png" : "guize0.png");
  page->setPosition(279.f, 450.f);
  tenPage->addChild(page, 100);
  tenPage->runAction(engine::Sequence::create(
      engine::EaseIn::create(engine::MoveBy::create(0.1f, Vec2(0.f, -1020.f * ys)), 1.f),
      engine::MoveBy::create(0.08f, Vec2(0.f, 60.f * ys)),
      engine::MoveBy::create(0.1f, Vec2(0.f, -40.f * ys)),
      engine::CallFunc::create([this] { resetGameKeys(); })));
  tenDimLayer = addDimLayer(this, kRulesDimZ);
}

void ChooiseScene::tenUpdate(float) {
  if (gamekey[1] != kRulesClose) return;
  if (tenDimLayer != nullptr) tenDimLayer->runAction(engine::FadeTo::create(0.1f, 0));
  if (tenPage != nullptr) {
    // Dips 10 units and then leaves upwards; the layer is removed only once the page has gone.
    tenPage->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveBy::create(0.05f, Vec2(0.f, -10.f)), 1.f),
        engine::EaseExponentialIn::create(
            engine::MoveBy::create(0.4f, Vec2(0.f, 800.f * GameInfo::get_yScale()))),
        engine::CallFunc::create([this] { removeRulesLayer(); })));
  } else {
    removeRulesLayer();
    // Returns before the lock below, because removeRulesLayer has already reset the keys and
    // locking afterwards would undo that.
    return;
  }
  // Replaces the close value so that the next frame does not start a second closing slide;
  // removeRulesLayer resets the keys at the end.
  gamekey[1] = kLocked;
}

void ChooiseScene::removeRulesLayer() {
  if (tenDimLayer != nullptr) tenDimLayer->removeFromParent();
  engine::Node* page = tenPage;
  tenDimLayer = nullptr;
  tenPage = nullptr;
  tenViewId = -1;
  resetGameKeys();
  // The page goes last, since its own action may be making this call; the pointers, view id and
  // keys are settled by then.
  if (page != nullptr) page->removeFromParent();
}
