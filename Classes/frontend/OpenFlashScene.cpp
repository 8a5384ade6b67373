/*
 * Plays the story as a small state machine driven by frame time. init() builds the panels up
 * front, hidden, and starts panel 0; after that update() feeds dt to actionRun(), which fades the
 * cover and has StoryPanelMotion pose the current panel, and setNextAction() moves on when the
 * time is up or a tap asks for it. A touch on the skip button only leaves a code in gamekey for
 * update() to pick up, while a panel tap advances at once. ended_ is the latch that keeps
 * leaveForMenu() from handing over twice.
 */
#include "frontend/OpenFlashScene.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "frontend/FrontScene.h"
#include "frontend/MenuScene.h"
#include "frontend/StoryPanelMotion.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

namespace {

constexpr int kPanelZ = 2;
constexpr int kSkipZ = 100;
constexpr float kCoverFadeSeconds = 2;
constexpr uint8_t kVeilOpacity = 79;
constexpr int kRainPanel = 1;
// The skip button's touch box in design units (times the smaller factor).
constexpr int kSkipWidth = 92;
constexpr int kSkipHeight = 67;

// Returns a reference, so the same helper reads the saved slot in init() and writes it in
// leaveForMenu().
float& storySeen() { return MyGameData::MyDate_otherData[MyGameData::kSlotStorySeen]; }

}  // namespace

engine::Scene* OpenFlashScene::myCreate() { return FrontScene::wrap(create()); }

OpenFlashScene* OpenFlashScene::create() { return FrontScene::setUp(new OpenFlashScene()); }

bool OpenFlashScene::init() {
  if (!engine::Layer::init()) return false;
  scheduleUpdate();
  FrontScene::listenToTouches(this);
  gamekey[0] = gamekey[1] = -1;
  addAction();
  engine::log("0----------开机界面  MyGameData:: MyDate_otherData[18]: %f",
              static_cast<double>(storySeen()));
  if (storySeen() != 0) {
    skipButton = engine::Sprite::create("menuactionback.png");
    skipButton->setPosition(FrontScene::designPoint(560, 900));
    skipButton->setScale(GameInfo::get_minScale());
    addChild(skipButton, kSkipZ);
  }
  return true;
}

engine::Sprite* OpenFlashScene::panelLayer(int i, int j) const {
  // j counts from 1 but is stored at j - 1. An index in range with no picture, such as layer 3 of
  // panel 0, also gives null, because layers_ starts out zeroed.
  if (i < 0 || i >= kPanelCount || j < 1 || j > kMaxLayers) return nullptr;
  return layers_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)];
}

void OpenFlashScene::buildPanel(int i) {
  char name[64];
  std::snprintf(name, sizeof name, "img/menuaction%d_0.jpg", i);
  engine::Sprite* panel = engine::Sprite::create(name);
  panel->setPosition(FrontScene::designPoint(320, 480));
  panel->setScale(GameInfo::get_xScale(), GameInfo::get_yScale());
  PanelLayers& layers = layers_[static_cast<std::size_t>(i)];
  for (int j = 1; j <= kLayerCount[static_cast<std::size_t>(i)]; ++j) {
    std::snprintf(name, sizeof name, "img/menuaction%d_%d.png", i, j);
    engine::Sprite* layer = engine::Sprite::create(name);
    // The anchor is set only here; the per-frame motion relies on it and never sets it again.
    layer->setAnchorPoint(StoryPanelMotion::layerAnchor(i, j));
    panel->addChild(layer);
    layers[static_cast<std::size_t>(j - 1)] = layer;
  }
  if (i == kRainPanel) {
    rain_ = engine::ParticleSystem::create("rain.plist");
    if (rain_) {
      rain_->setPosition(FrontScene::designPoint(370, 1060));
      panel->addChild(rain_);
    }
    veil_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kVeilOpacity),
                                       640 * GameInfo::get_xScale(), 960 * GameInfo::get_yScale());
    veil_->setPosition(0, 0);
    panel->addChild(veil_);
  }
  // Stays hidden until showOnlyPanel() picks it, so building the panels in a row shows none of
  // them.
  panel->setVisible(false);
  addChild(panel, kPanelZ);
  panels_[static_cast<std::size_t>(i)] = panel;
}

void OpenFlashScene::addAction() {
  actionTime_ = 0;
  actionIndex_ = -1;
  for (int i = 0; i < kPanelCount; ++i) buildPanel(i);

  const engine::Size window = engine::Director::getInstance()->getWinSize();
  cover_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height);
  addChild(cover_, kPanelZ);
  cover_->setVisible(true);

  back_ = engine::Sprite::create("img/menuactionback.png");
  back_->setPosition(540, 860);
  addChild(back_, kPanelZ);
  const bool firstShow = getIsSceenAction();
  back_->setVisible(!firstShow);
  if (firstShow) setIsSceenAction();

  setNextAction();
}

void OpenFlashScene::showOnlyPanel(int i) {
  for (int k = 0; k < kPanelCount; ++k) panels_[static_cast<std::size_t>(k)]->setVisible(k == i);
}

// The clock is reset before actionRun(0), so the new panel is posed at t = 0 before it is first
// drawn. The two methods call each other, but the nesting stops there: a time of 0 is below every
// entry of kPanelSeconds.
void OpenFlashScene::setNextAction() {
  if (ended_) return;
  ++actionIndex_;
  actionTime_ = 0;
  if (actionIndex_ >= kPanelCount) {
    leaveForMenu();
    return;
  }
  showOnlyPanel(actionIndex_);
  actionRun(0);
  cover_->setVisible(true);
}

void OpenFlashScene::leaveForMenu() {
  // A skip, a tap in the last panel and the last panel's end all lead here;
  // whichever comes first hands over, the others find the story ended.
  if (ended_) return;
  // Latched before anything else. The index past the last panel stops update() from animating, and
  // clearing gamekey keeps a spent skip code from being seen again.
  ended_ = true;
  actionIndex_ = kPanelCount;
  gamekey[0] = gamekey[1] = -1;
  engine::Director::getInstance()->replaceScene(MenuScene::MenuSceneCreate());
  // The mark has to be set before the save, or the file would still say the story is unseen.
  storySeen() = 1;
  MyGameData::writeMyGameDataFile();
  GameInfo::addKTPlayListener();
}

void OpenFlashScene::update(float dt) {
  touchTime_ += dt;
  // The skip takes effect on the first frame after the finger lifts, not on the press.
  if (gamekey[1] == kSkipCode) {
    leaveForMenu();
    return;
  }
  if (actionIndex_ >= 0 && actionIndex_ < kPanelCount) actionRun(dt);
}

// Two mirrored ramps of 2 s with a hidden cover between them. In panel 0, which lasts 15 s, t = 1
// gives (2 - 1) * 255 / 2 = 127, and t = 14 gives the same 127 on the way back to black.
void OpenFlashScene::layOutCover(float t, float panelSeconds) {
  if (t > panelSeconds - kCoverFadeSeconds) {
    const float into = t - (panelSeconds - kCoverFadeSeconds);
    cover_->setOpacity(static_cast<uint8_t>(static_cast<int>(into * 255 / kCoverFadeSeconds)));
    cover_->setVisible(true);
  } else if (t < kCoverFadeSeconds) {
    cover_->setOpacity(static_cast<uint8_t>(static_cast<int>((2 - t) * 255 / kCoverFadeSeconds)));
    cover_->setVisible(true);
  } else {
    cover_->setVisible(false);
  }
}

void OpenFlashScene::actionRun(float dt) {
  if (actionIndex_ < 0 || actionIndex_ >= kPanelCount) return;
  const auto i = static_cast<std::size_t>(actionIndex_);
  actionTime_ += dt;
  const float t = actionTime_;
  const float panelSeconds = kPanelSeconds[i];
  layOutCover(t, panelSeconds);
  // Time beyond the panel's end is dropped, not carried over. The return matters: setNextAction()
  // has already posed the next panel, and i still names the old one.
  if (t >= panelSeconds) {
    setNextAction();
    return;
  }
  StoryPanelMotion::PanelNodes nodes;
  nodes.layers = layers_[i];
  nodes.veil = actionIndex_ == kRainPanel ? veil_ : nullptr;
  StoryPanelMotion::animate(actionIndex_, t, nodes);
}

FrontTouchTable OpenFlashScene::touchRows() const {
  FrontTouchTable rows;
  // An empty table makes touches do nothing while a skip press is held or waiting for update(),
  // and after the end.
  if (gamekey[0] != -1 || gamekey[1] != -1 || ended_) return rows;
  if (skipButton) {
    // Whole pixels, halves halved as integers, as the button was always tested.
    const float minScale = GameInfo::get_minScale();
    // With a factor of 1 the height is 67 and h / 2 is 33, so the box reaches 33 to one side of
    // the centre and 34 to the other.
    const int w = static_cast<int>(kSkipWidth * minScale);
    const int h = static_cast<int>(kSkipHeight * minScale);
    const engine::Vec2 at = skipButton->getPosition();
    const int x = static_cast<int>(at.x - static_cast<float>(w / 2));
    const int y = static_cast<int>(at.y - static_cast<float>(h / 2));
    rows.push_back({"story", "skipButton", kSkipCode,
                    engine::Rect(static_cast<float>(x), static_cast<float>(y),
                                 static_cast<float>(w), static_cast<float>(h))});
  }
  // Only the panel row waits for the interval; the skip row above is live at once and comes first,
  // so a tap on the button is not taken for a panel tap. touchTime_ starts at 0, so the first tap
  // has to wait too.
  if (touchTime_ >= kTapInterval) {
    rows.push_back({"story", "panel", FrontTouchRow::kNoCode, FrontTouch::wholeFrame()});
  }
  return rows;
}

bool OpenFlashScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  engine::log("按键  按下 ");
  const FrontTouchTable rows = touchRows();
  const FrontTouchRow* hit = FrontTouch::find(rows, convertToNodeSpace(touch->getLocation()));
  if (!hit) return true;
  if (hit->code == kSkipCode) {
    gamekey[0] = kSkipCode;
    MySoundHander::playSound("sound/ouchsuccess.mp3", 1, false);
    engine::log("跳过");
    return true;
  }
  touchTime_ = 0;
  setNextAction();
  return true;
}

void OpenFlashScene::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void OpenFlashScene::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  engine::log("按键  拿起 ");
  // Moves the code from pressed to released; where the finger lifts is not tested.
  if (gamekey[0] != -1) {
    gamekey[1] = gamekey[0];
    gamekey[0] = -1;
  }
}
