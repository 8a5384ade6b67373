/*
 * Turns touches into action codes and carries them out from update. onTouchBegan stores the code
 * of the row it hits in gamekey[0], onTouchEnded moves it to gamekey[1], and runCode acts on it
 * until the action clears it. touchRows is empty while either slot is filled, so a new press has
 * to wait for the last one. The loading overlay uses the same slots: update queues its closing
 * code when time is up, closeOverlay locks both slots during the fade, and removeOverlay frees
 * them and may queue the community code again.
 */
#include "frontend/MenuScene.h"

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "frontend/CircleMoveAct.h"
#include "frontend/FrontEndTexts.h"
#include "frontend/FrontScene.h"
#include "frontend/GameAbout.h"
#include "hub/ChooiseScene.h"
#include "platform/JavaBridge.h"
#include "platform/KTPlay.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

namespace {

constexpr int kOverlayLayerZ = 208;
constexpr int kOverlayTopZ = 300;
constexpr int kFadeFactor = 3;
constexpr float kJellySeconds = 4;
constexpr float kOverlayFadeSeconds = 0.5f;
constexpr float kSpinnerSeconds = 5;
constexpr float kSpinnerDegrees = 720;

void callActivity(const char* method) {
  platform::JavaBridge::callStaticVoid(GameInfo::kActivityClass, method, "()V");
}

// Passed to leaveAfterFade as function pointers, so the next scene is built only when the fade has
// ended and not on each frame of it.
engine::Scene* makeHub() { return ChooiseScene::Mycreate(); }
engine::Scene* makeAbout() { return GameAbout::myCreate(); }

}  // namespace

MenuScene* MenuScene::create() { return FrontScene::setUp(new MenuScene()); }

engine::Scene* MenuScene::MenuSceneCreate() { return FrontScene::wrap(create()); }

MenuScene::~MenuScene() { MyGameData::writeMyGameDataFile(); }

bool MenuScene::init() {
  if (!engine::Layer::init()) return false;
  scheduleUpdate();
  FrontScene::listenToTouches(this);
  gamekey[0] = gamekey[1] = -1;
  menuTime = 0;
  overlayState = -1;
  startJellyTime = 0;
  backTime = 0;
  buildNodes();
  GameInfo::add_my_Color(this, 255);
  fadingIn = true;
  return true;
}

engine::Sprite* MenuScene::addOrbitingButton(const char* picture, float startDegrees, float designX,
                                             float designY) {
  const float minScale = GameInfo::get_minScale();
  engine::Sprite* button = engine::Sprite::create(picture);
  button->setPosition(FrontScene::designPoint(designX, designY));
  button->setScale(minScale);
  addChild(button, 0);
  // The radius takes the smaller factor alone, one length for both axes, so it doesn't stretch
  // with the frame's shape.
  button->runAction(engine::RepeatForever::create(
      CircleMoveAct::create(kOrbitSeconds, FrontScene::designPoint(kOrbitCentreX, kOrbitCentreY),
                            kOrbitRadius * minScale, button, startDegrees, kOrbitSpeed)));
  return button;
}

void MenuScene::buildNodes() {
  const float xScale = GameInfo::get_xScale();
  const float yScale = GameInfo::get_yScale();
  const float minScale = GameInfo::get_minScale();

  engine::Sprite* background = engine::Sprite::create("menuback.png");
  background->setPosition(FrontScene::designPoint(320, 480));
  background->setScale(xScale, yScale);
  addChild(background, 0);

  engine::Sprite* strip = engine::Sprite::create("menurect2.png");
  strip->setAnchorPoint(engine::Vec2(0.5f, 1));
  strip->setPosition(FrontScene::designPoint(320, 960));
  strip->setScale(xScale, yScale);
  addChild(strip, 0);

  engine::Label* brand =
      engine::Label::createWithSystemFont(FrontEndTexts::kBrandLine, "Helvetica", 30);
  brand->setPosition(FrontScene::designPoint(320, 50));
  brand->setScale(minScale);
  addChild(brand, 0);

  startButton = engine::Sprite::create(GameInfo::getChangeName("menuitem0", true));
  startButton->setPosition(FrontScene::designPoint(320, 350));
  startButton->setScale(0.8f * minScale);
  // Starts upside down and makes half a turn in half a second; 360 degrees leaves it upright.
  startButton->setRotation(180);
  startButton->runAction(engine::RotateTo::create(0.5f, 360));
  addChild(startButton, 0);

  engine::Sprite* logo = engine::Sprite::create(GameInfo::getChangeName("candylogo", true));
  logo->setPosition(FrontScene::designPoint(320, 700));
  logo->setScale(0.8f * minScale);
  addChild(logo, 0);

  const int package = GameInfo::getAndroidPackageIndex();
  // In other flavours moreGamesButton stays null, and touchRows then gives it no row.
  if (package == 1 || package == 2) {
    moreGamesButton = engine::Sprite::create("more_games.png");
    moreGamesButton->setPosition(FrontScene::designPoint(80, 80));
    moreGamesButton->setScale(minScale);
    addChild(moreGamesButton, 0);
  }
  // Without the Chinese language both pointers stay null and only the About button orbits. The
  // start angles 0, 120 and 240 space the three a third of a turn apart.
  if (GameInfo::getIsChina()) {
    communityButton = addOrbitingButton("ktplaybuttom.png", 0, 200, 500);
    rankButton = addOrbitingButton("rankbuttom.png", 120, 440, 500);
  }
  aboutButton = addOrbitingButton("teambuttom.png", 240, 320, 180);
}

void MenuScene::update(float dt) {
  menuTime += dt;
  // menuTime counts from the menu's set-up, not from the overlay's opening: an overlay opened at
  // 4.5 s closes after half a second. The code is written before runCode below, so it is carried
  // out in this same frame.
  if (overlayState != -1 && menuTime >= kOverlaySeconds) gamekey[1] = kCloseOverlay;
  GameInfo::runjifenqiangTime(dt, this);
  if (fadingIn && GameInfo::myColorRun(this, dt, kFadeFactor)) fadingIn = false;
  startJellyTime += dt;
  if (startJellyTime >= kJellySeconds) {
    // Starting again from 0 drops any overshoot, so a long frame causes one wobble and not
    // several.
    startJellyTime = 0;
    GameInfo::runJellyAction(startButton, GameInfo::get_minScale());
  }
  runCode(dt);
}

void MenuScene::leaveAfterFade(float dt, engine::Sprite* pressed, engine::Scene* (*makeNext)()) {
  // runCode calls this on every frame of the fade; backTime is 0 on the first, so the button
  // wobbles once.
  if (backTime == 0) GameInfo::runJellyAction(pressed, GameInfo::get_minScale());
  backTime += dt;
  // Returning with gamekey[1] unchanged is what makes runCode come back here on the next frame.
  if (!GameInfo::myColorRun(this, dt, kFadeFactor)) return;
  gamekey[1] = -1;
  backTime = 0;
  engine::Director::getInstance()->replaceScene(makeNext());
}

void MenuScene::communityPressed() {
  if (menuTime <= kOverlaySeconds) {
    overlayState = 1;
    secInt();
    // With the slot free again, touchRows offers the overlay's own row, so a tap can close it
    // before the time is up.
    gamekey[1] = -1;
  } else if (KTPlayC::isEnabled()) {
    MySoundHander::playSound("sound/mp_ding.mp3", 1, false);
    callActivity("KTPlayViewShow");
    gamekey[1] = -1;
  } else {
    engine::log("KTPLAY  不可用");
    MySoundHander::playSound("sound/buzz.mp3", 1, false);
    gamekey[0] = gamekey[1] = -1;
  }
}

void MenuScene::runCode(float dt) {
  switch (gamekey[1]) {
    case kStart:
      leaveAfterFade(dt, startButton, makeHub);
      break;
    case kAbout:
      leaveAfterFade(dt, aboutButton, makeAbout);
      break;
    case kCommunity:
      communityPressed();
      break;
    case kRank:
      callActivity("KTPlayViewShowMa");
      gamekey[1] = -1;
      break;
    case kMoreGames:
      GameInfo::runJellyAction(moreGamesButton, GameInfo::get_minScale());
      GameInfo::touchAndroid_more();
      gamekey[0] = gamekey[1] = -1;
      break;
    case kCloseOverlay:
      closeOverlay();
      break;
    // -1 and kLocked both end here and do nothing. kLocked stays in place until removeOverlay
    // resets the slots.
    default:
      break;
  }
}

void MenuScene::secInt() {
  overlayLayer = engine::LayerColor::create(
      engine::Color4B(0, 0, 0, 79), 640 * GameInfo::get_xScale(), 960 * GameInfo::get_yScale());
  // Replaces the alpha of 79 given above, so the layer starts invisible and fades in to 210.
  overlayLayer->setOpacity(0);
  overlayLayer->setCascadeOpacityEnabled(true);
  overlayLayer->setPosition(0, 0);
  addChild(overlayLayer, kOverlayLayerZ);
  overlayLayer->runAction(engine::FadeTo::create(kOverlayFadeSeconds, 210));

  overlaySpinner = engine::Sprite::create("candy2.png");
  overlaySpinner->setPosition(FrontScene::designPoint(320, 480));
  overlaySpinner->setScale(GameInfo::get_minScale());
  overlaySpinner->setOpacity(0);
  // The spinner and the label are children of the menu and not of the dark layer, which puts them
  // above it but means that each has to be faded and removed by itself.
  addChild(overlaySpinner, kOverlayTopZ);
  overlaySpinner->runAction(
      engine::Sequence::create(engine::FadeIn::create(kOverlayFadeSeconds),
                               engine::RotateTo::create(kSpinnerSeconds, kSpinnerDegrees)));

  loadingLabel = engine::Label::createWithSystemFont("社区加载中....", "Arail", 30);
  loadingLabel->setPosition(FrontScene::designPoint(320, 400));
  loadingLabel->setScale(GameInfo::get_minScale());
  loadingLabel->setOpacity(0);
  addChild(loadingLabel, kOverlayTopZ);
  loadingLabel->runAction(engine::FadeIn::create(kOverlayFadeSeconds));
}

void MenuScene::closeOverlay() {
  // Must be cleared now: update queues kCloseOverlay on every late frame in which the state isn't
  // -1, which would start the closing again and again.
  overlayState = -1;
  // Locks the menu while the overlay fades out. If a finger lifts meanwhile, onTouchEnded moves
  // kLocked from the first slot to the second, and one filled slot is enough to keep touchRows
  // empty.
  gamekey[0] = gamekey[1] = kLocked;
  if (overlayLayer) overlayLayer->setOpacity(0);
  if (loadingLabel) loadingLabel->runAction(engine::FadeOut::create(kOverlayFadeSeconds));
  // The clean-up hangs on the end of the spinner's fade, which lasts as long as the label's.
  // Without a spinner there is nothing to wait for.
  if (overlaySpinner) {
    overlaySpinner->runAction(
        engine::Sequence::create(engine::FadeOut::create(kOverlayFadeSeconds),
                                 engine::CallFunc::create([this] { removeOverlay(); })));
  } else {
    removeOverlay();
  }
}

void MenuScene::removeOverlay() {
  for (engine::Node* node :
       {static_cast<engine::Node*>(overlayLayer), static_cast<engine::Node*>(overlaySpinner),
        static_cast<engine::Node*>(loadingLabel)}) {
    if (node) node->removeFromParent();
  }
  // Removal can free the nodes, so the raw pointers are dropped at once; closeOverlay tests them
  // before use.
  overlayLayer = nullptr;
  overlaySpinner = nullptr;
  loadingLabel = nullptr;
  gamekey[0] = gamekey[1] = -1;
  // Carries on with the community press that opened the overlay. Opened at 3 s, it starts closing
  // at 5 s and is gone at about 5.5 s, and communityPressed then takes one of its later branches.
  // Closed by a tap at 3.5 s, it is gone at about 4 s and the menu just becomes live again.
  if (menuTime >= kOverlaySeconds) gamekey[1] = kCommunity;
}

FrontTouchTable MenuScene::touchRows() const {
  FrontTouchTable rows;
  if (gamekey[0] != -1 || gamekey[1] != -1) return rows;
  // The overlay's row stands alone, so no button beneath it can be hit.
  if (overlayState != -1) {
    rows.push_back({"overlay", "overlayLayer", kCloseOverlay, FrontTouch::wholeFrame()});
    return rows;
  }
  // Skips buttons that weren't built. The rectangle is centred on the button's present position,
  // so the target follows it round the orbit; the table is therefore built anew for each touch.
  auto add = [&rows](const char* name, const engine::Sprite* button, float w, float h, int code) {
    if (button)
      rows.push_back({"menu", name, code, FrontTouch::centredRect(button->getPosition(), w, h)});
  };
  add("startButton", startButton, 198, 201, kStart);
  if (communityButton && communityButton->getOpacity() == 255) {
    add("communityButton", communityButton, 102, 99, kCommunity);
  }
  add("moreGamesButton", moreGamesButton, 65, 52, kMoreGames);
  add("rankButton", rankButton, 102, 99, kRank);
  add("aboutButton", aboutButton, 102, 99, kAbout);
  return rows;
}

namespace {

const char* pressSound(int code) {
  return code == MenuScene::kStart ? "sound/mp_menustart.mp3" : "sound/ouchsuccess.mp3";
}

}  // namespace

bool MenuScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  const FrontTouchTable rows = touchRows();
  const FrontTouchRow* hit = FrontTouch::find(rows, convertToNodeSpace(touch->getLocation()));
  // A miss returns true as well and leaves both slots at -1, so its release does nothing.
  if (!hit) return true;
  gamekey[0] = hit->code;
  // The sound comes at touch-down, while the action waits for the finger to lift. Closing the
  // overlay is silent.
  if (hit->code != kCloseOverlay) MySoundHander::playSound(pressSound(hit->code), 1, false);
  return true;
}

void MenuScene::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MenuScene::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  // The buttons go on orbiting under a held finger, so the release isn't tested against them: the
  // code taken at touch-down stands.
  if (gamekey[0] != -1) {
    gamekey[1] = gamekey[0];
    gamekey[0] = -1;
  }
}
