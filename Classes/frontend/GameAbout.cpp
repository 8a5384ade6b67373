/*
 * Builds a still screen with a few moving pieces and leaves it through a two-slot key latch. A
 * touch-down on the back button puts its code in gamekey[0], lifting the finger moves it to
 * gamekey[1], and update then runs the fade each frame until it reports the end and the scene is
 * replaced. The same update moves the items and balloons, which are built only when getIsChina()
 * holds at set-up. Positions are kept in design units and multiplied by the frame's scale factors
 * when a sprite is placed.
 */
#include "frontend/GameAbout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "frontend/FrontEndTexts.h"
#include "frontend/FrontScene.h"
#include "frontend/MenuScene.h"
#include "state/GameInfo.h"

const std::array<engine::Vec2, GameAbout::kItemCount> GameAbout::kItemPos = {
    engine::Vec2(152.4f, 854.4f), engine::Vec2(457.8f, 792.6f), engine::Vec2(236, 645.4f),
    engine::Vec2(351.6f, 482.2f)};

namespace {

constexpr int kFadeFactor = 3;
constexpr int kPanelZ = 3000;
constexpr float kBackBox = 82;
const engine::Vec2 kBackAt(47, 915);

// The point of each picture, as a fraction of its size, that sits on the matching entry of
// kItemPos. All are in the upper part, so the pictures hang down from there.
const engine::Vec2 kItemAnchors[GameAbout::kItemCount] = {
    engine::Vec2(0.494f, 0.888f), engine::Vec2(0.488f, 0.822f), engine::Vec2(0.536f, 0.935f),
    engine::Vec2(0.492f, 0.732f)};

// The information panel's lines: y in the panel picture, anchor y, text.
struct PanelLine {
  float y;
  float anchorY;
  const char* text;
};
const PanelLine kPanelLines[] = {
    {0, 0.5f, FrontEndTexts::kProductName}, {-30, 0.5f, FrontEndTexts::kGameKind},
    {-60, 0.5f, FrontEndTexts::kCompany},   {-90, 0.5f, FrontEndTexts::kServicePhone},
    {-120, 0.5f, FrontEndTexts::kVersion},
};
constexpr float kRightsY = -150;
const engine::Size kRightsBox(320, 500);

/// A uniform draw in [0, 1) from the game's random source. The source's top
/// values round up to 1 as floats; they are kept just below it, or a draw
/// would name a fifth balloon picture and a place past the last lane.
float randomUnit() {
  // The largest float below 1. With it, 4 * randomUnit() still truncates to 3, the last balloon
  // picture.
  constexpr float kBelowOne = 0x1.fffffep-1f;
  return std::min(static_cast<float>(lrand48()) / 2147483648.0f, kBelowOne);
}

std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace

GameAbout* GameAbout::create() { return FrontScene::setUp(new GameAbout()); }

engine::Scene* GameAbout::myCreate() { return FrontScene::wrap(create()); }

bool GameAbout::init() {
  if (!engine::Layer::init()) return false;
  scheduleUpdate();
  FrontScene::listenToTouches(this);
  gamekey[0] = gamekey[1] = -1;
  aboutLeaveTime = 0;
  initData();
  fadingIn = true;
  GameInfo::add_my_Color(this, 255);
  if (GameInfo::getAndroidPackageIndex() == 2) addInformationPanel();
  return true;
}

void GameAbout::addSnowAndTeamLogo() {
  aboutSnow = engine::ParticleSystem::create("snow1.plist");
  // When the effect can't be created aboutSnow stays null and the screen goes on without snow.
  if (aboutSnow) {
    aboutSnow->setPosition(320, 1060);  // in the background picture, so it scales with it
    aboutBackground->addChild(aboutSnow, 1);
  }
  engine::Sprite* team = engine::Sprite::create("aboutlogo.png");
  team->setPosition(FrontScene::designPoint(120, 120));
  team->setScale(GameInfo::get_minScale());
  addChild(team, 2);
}

void GameAbout::addBalloonsAndItems() {
  for (int i = 0; i < kBalloonCount; ++i) {
    const int picture = static_cast<int>(4 * randomUnit());
    engine::Sprite* balloon = engine::Sprite::create(numbered("balloon%d.png", picture));
    balloon->setScale(GameInfo::get_minScale());
    // Balloons 0 and 1 rise behind the items at z 3, balloons 2 to 4 in front of them.
    addChild(balloon, i < 2 ? 2 : 4);
    // One draw places the balloon on the line from (50, 0) to (389, 959).
    const int n = static_cast<int>(randomUnit() * 340 * 960);
    // Both coordinates come from the same n, so they grow together: n = 163200 gives x 170 + 50 =
    // 220 and y 480.
    balloon->setPosition(
        FrontScene::designPoint(static_cast<float>(n / 960 + 50), static_cast<float>(n / 340)));
    // Design units per second, a whole number from 40 to 99.
    balloonSpeeds[static_cast<std::size_t>(i)] = static_cast<int>(60 * randomUnit()) + 40;
    balloons[static_cast<std::size_t>(i)] = balloon;
  }
  for (int j = 0; j < kItemCount; ++j) {
    const auto k = static_cast<std::size_t>(j);
    engine::Sprite* item = engine::Sprite::create(numbered("aboutitem%d.png", j));
    item->setAnchorPoint(kItemAnchors[k]);
    item->setScale(GameInfo::get_minScale());
    item->setPosition(FrontScene::designPoint(kItemPos[k].x, kItemPos[k].y));
    addChild(item, 3);
    aboutItems[k] = item;
  }
  for (std::size_t j = 0; j < kItemCount; ++j) {
    // A whole number of seconds, 2, 3 or 4. It must not be 0, because bobItems divides by half of
    // it.
    itemPeriods[j] = static_cast<float>(static_cast<int>(3 * randomUnit()) + 2);
    itemPhases[j] = 0;
  }
}

void GameAbout::initData() {
  aboutSnow = nullptr;
  aboutBackground = engine::Sprite::create("aboutback.jpg");
  aboutBackground->setPosition(FrontScene::designPoint(320, 480));
  // Stretched by each axis's own factor to fill the frame. The other pictures take the smaller
  // factor on both axes, which keeps their proportions.
  aboutBackground->setScale(GameInfo::get_xScale(), GameInfo::get_yScale());
  addChild(aboutBackground, 0);
  if (GameInfo::getIsChina()) {
    addBalloonsAndItems();
    addSnowAndTeamLogo();
  } else {
    addSnowAndTeamLogo();
    engine::Sprite* logo = engine::Sprite::create(GameInfo::getChangeName("candylogo", true));
    logo->setPosition(FrontScene::designPoint(320, 500));
    logo->setScale(GameInfo::get_minScale());
    addChild(logo, 2);
  }
  aboutBackButton = engine::Sprite::create("backitem.png");
  aboutBackButton->setPosition(FrontScene::designPoint(kBackAt.x, kBackAt.y));
  aboutBackButton->setScale(GameInfo::get_minScale());
  addChild(aboutBackButton, 3);
}

void GameAbout::addInformationPanel() {
  engine::Sprite* panel = engine::Sprite::create("test.png");
  panel->setPosition(FrontScene::designPoint(260, 260));
  panel->setScale(0.7f * GameInfo::get_minScale());
  addChild(panel, kPanelZ);
  const engine::Color3B ink(104, 76, 64);
  // The labels are children of the panel, so their positions and size shrink with it: a step of 30
  // here is 21 times the smaller factor on screen.
  for (const PanelLine& line : kPanelLines) {
    engine::Label* label = engine::Label::createWithSystemFont(line.text, "Arial", 25);
    label->setAnchorPoint(engine::Vec2(0, line.anchorY));
    label->setPosition(0, line.y);
    label->setColor(ink);
    panel->addChild(label);
  }
  engine::Label* rights =
      engine::Label::createWithSystemFont(FrontEndTexts::kRights, "Arial", 25, kRightsBox);
  // Anchored by its top edge, so the wrapped text grows downwards from kRightsY.
  rights->setAnchorPoint(engine::Vec2(0, 1));
  rights->setPosition(0, kRightsY);
  rights->setColor(ink);
  panel->addChild(rights);
}

void GameAbout::update(float dt) {
  if (fadingIn && GameInfo::myColorRun(this, dt, kFadeFactor)) fadingIn = false;
  if (gamekey[1] == kBackCode) {
    // aboutLeaveTime is still 0 on the first frame of leaving, so the wobble is started once and
    // not again on every frame of the fade.
    if (aboutLeaveTime == 0) GameInfo::runJellyAction(aboutBackButton, GameInfo::get_minScale());
    aboutLeaveTime += dt;
    // Until the fade ends, gamekey[1] keeps its code. That brings update back here each frame and
    // leaves touchRows empty, so a second press can't get in.
    if (GameInfo::myColorRun(this, dt, kFadeFactor)) {
      engine::Director::getInstance()->replaceScene(MenuScene::MenuSceneCreate());
      gamekey[1] = -1;
      aboutLeaveTime = 0;
    }
  }
  if (!GameInfo::getIsChina()) return;
  // After a long stall the pieces move by a tenth of a second at most: a balloon of speed 99 rises
  // 9.9 units, not a whole screen. The limit also keeps the step below the shortest period, 2 s,
  // so bobItems can wrap a phase with one subtraction.
  const float t = std::min(dt, kLongestStep);
  bobItems(t);
  raiseBalloons(t);
}

void GameAbout::bobItems(float t) {
  for (std::size_t j = 0; j < kItemCount; ++j) {
    itemPhases[j] += t;
    // Subtracting the period keeps the overshoot, so the rhythm doesn't drift. The phase stays in
    // [0, period).
    if (itemPhases[j] >= itemPeriods[j]) itemPhases[j] -= itemPeriods[j];
    const float h = itemPeriods[j] / 2;
    const float p = itemPhases[j];
    // A triangle wave: 40 units below at the cycle's ends, 20 at its middle.
    const float offset = p <= h ? 20 * (p - h) / h - 20 : -20 * p / h;
    if (aboutItems[j])
      aboutItems[j]->setPositionY((kItemPos[j].y + offset) * GameInfo::get_yScale());
  }
}

void GameAbout::raiseBalloons(float t) {
  const float yScale = GameInfo::get_yScale();
  for (std::size_t i = 0; i < kBalloonCount; ++i) {
    engine::Sprite* balloon = balloons[i];
    // The language is asked for on each frame but the balloons are made at set-up, so the slots
    // can be empty here.
    if (!balloon) continue;
    // Sprite positions are in frame pixels, so the design height and the speed are both multiplied
    // by yScale.
    if (balloon->getPositionY() < kBalloonTop * yScale) {
      balloon->setPositionY(balloon->getPositionY() +
                            static_cast<float>(balloonSpeeds[i]) * t * yScale);
      continue;
    }
    // Starts again below the screen; the picture follows from the new x.
    const int n = static_cast<int>(randomUnit() * 540 * 4);
    balloon->setTexture(numbered("img/balloon%d.png", n / 540));
    balloon->setPosition(FrontScene::designPoint(static_cast<float>(n / 4 + 50), -100));
    balloonSpeeds[i] = static_cast<int>(60 * randomUnit()) + 40;
  }
}

FrontTouchTable GameAbout::touchRows() const {
  FrontTouchTable rows;
  // No row is live while a press is held or being carried out, so a second finger can't replace
  // the code.
  if (gamekey[0] != -1 || gamekey[1] != -1) return rows;
  // The square stays where the button stands at rest, whatever its wobble.
  rows.push_back(
      {"about", "aboutBackButton", kBackCode,
       FrontTouch::centredRect(FrontScene::designPoint(kBackAt.x, kBackAt.y), kBackBox, kBackBox)});
  return rows;
}

bool GameAbout::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  const FrontTouchTable rows = touchRows();
  if (const FrontTouchRow* hit = FrontTouch::find(rows, convertToNodeSpace(touch->getLocation()))) {
    gamekey[0] = hit->code;
  }
  return true;
}

void GameAbout::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void GameAbout::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  // Where the finger lifts isn't tested: a press that slides off the button still counts. A touch
  // that hit nothing left -1 here and changes nothing.
  if (gamekey[0] != -1) {
    gamekey[1] = gamekey[0];
    gamekey[0] = -1;
  }
}
