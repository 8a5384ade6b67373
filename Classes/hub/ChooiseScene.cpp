// The hub's creation, its static entry points, the set-up that builds what
// stands on the screen when the hub opens, the top bar, and the destructor
// that saves.

#include "hub/ChooiseScene.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "hub/HubLayout.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/WholeNumber.h"

int sceneId = 0;
int SceneLevelId = 0;
int sceneIndex = 0;
int GameChooiseMode = 0;
int addNumber = -1;
const int chooseItemSmallX[9] = {208, 236, 264, 292, 320, 348, 376, 404, 432};
const int mapPageArt[9] = {4, 1, 2, 3, 5, 6, 7, 0, 8};
ChooiseScene* currentChooiseScene = nullptr;
int taskTitle[12] = {};
int taskTitleAt[12] = {};
std::vector<std::string> tdata_backstage, tdate_candydata, tdata_candynext, tdata_candystar,
    tdata_candystone, tdata_candynumber, tdata_isbottom;

int ChooiseScene::temporaryPoolNumber_chooise[7] = {};

using engine::Vec2;
using HubLayout::designPoint;

namespace {

constexpr int kTopBarZ = 22;
constexpr int kTopBarTextZ = 50;
constexpr int kExpBarZ = 33;
constexpr int kExpBarWidth = 88;
constexpr int kMapView = 0;
constexpr int kGridView = 1;

engine::Sprite* addTopBarIcon(engine::Node* hub, const char* file, float x) {
  engine::Sprite* icon = engine::Sprite::create(file);
  icon->setScale(GameInfo::get_minScale());
  icon->setPosition(designPoint(x, 910.f));
  hub->addChild(icon, kTopBarZ);
  return icon;
}

engine::Label* addIconLabel(engine::Node* icon, const std::string& text, int z) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", 20.f);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(48.f, 17.f);
  icon->addChild(label, z);
  return label;
}

}  // namespace

// ---- Creation and entry points ----------------------------------------------

ChooiseScene* ChooiseScene::create() {
  auto* layer = new (std::nothrow) ChooiseScene();
  if (layer == nullptr) return nullptr;
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

engine::Scene* ChooiseScene::Mycreate() {
  engine::Scene* scene = engine::Scene::create();
  if (ChooiseScene* hub = create()) {
    scene->addChild(hub);
  } else {
    engine::log("ChooiseScene: the hub layer could not be built");
  }
  return scene;
}

int ChooiseScene::setAB(int chapter) { return sceneId = chapter; }

int ChooiseScene::setBa(int view) { return SceneLevelId = view; }

int ChooiseScene::setADD(int n) { return addNumber = n; }

int ChooiseScene::getMode() { return GameChooiseMode; }

namespace {
/// The leaderboard's globals point into one hub's tree: a hub that comes or
/// goes drops them, and a late answer finds no rows of a hub not its own.
void forgetLeaderboardNodes() {
  KtPlayList_DataView = nullptr;
  KtPlayList_sendFriend = nullptr;
  KtPlayList_imgVect.clear();
  // The requests still open stay counted: their answers come all the same and
  // must each take their own, now stale, place rather than a newer request's.
  ++KtPlayList_generation;
}
}  // namespace

ChooiseScene::~ChooiseScene() {
  MyGameData::writeMyGameDataFile();
  // Late callbacks (avatar downloads) must not find a dead hub.
  if (currentChooiseScene == this) {
    currentChooiseScene = nullptr;
    forgetLeaderboardNodes();
  }
}

// ---- Set-up -----------------------------------------------------------------

bool ChooiseScene::init() {
  if (!Layer::init()) return false;
  scheduleUpdate();
  bindTouch();
  resetState();
  buildTopBar();

  backJellyTime = 0.f;
  isFadeIn = true;
  GameInfo::add_my_Color(this, 255.f);
  addBackground();
  if (SceneLevelId == kGridView) {
    chooiseLevel();
  } else {
    SceneLevelId = kMapView;
    buildMap();
  }
  return true;
}

void ChooiseScene::bindTouch() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
    return onTouchBegan(t, e);
  };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
    onTouchCancelled(t, e);
  };
  listener->setSwallowTouches(false);
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, this);
}

void ChooiseScene::resetState() {
  pingjiaDelay = 0.f;
  pingjiaViewId = -1;
  tenViewId = -1;
  // The hub's draws (booster offer, ice, level tracks) follow the one clock.
  srand48(static_cast<long>(engine::Clock::now()));
  guideLayerId = -1;
  guideLayerTime = 0.f;
  currentChooiseScene = this;
  forgetLeaderboardNodes();  // an older hub's overlay and answers are not this hub's
  ktViewId = -1;
  ktWorldShown = 0;
  adCardKind = -1;
  for (int kind = 0; kind < 12; ++kind) taskTitle[kind] = taskTitleAt[kind] = 0;
  sixViewId = -1;
  chapterEnterTime = 0.f;
  mapMoveState = 0.f;
  GameChooiseMode = -1;
  isStartGame = false;
  helpViewId = -1;
  secDimFadeIn = secDimFadeOut = false;
  shopTabId = -1;
  secViewId = -1;
  threeItemId = -1;
  gamekey[0] = gamekey[1] = -1;
  chooiseLevelIndex = 0;
  chapterSwitchWait = 0.f;
  for (int& booster : temporaryPoolNumber_chooise) booster = 0;
  resetShopViews();
  finishStaleGateHint();
}

void ChooiseScene::buildTopBar() {
  const float* other = MyGameData::MyDate_otherData;

  titleIcon[0] = addTopBarIcon(this, "titleicon0.png", 170.f);
  engine::Label* countdown = addIconLabel(titleIcon[0], " 1 : 1 ", kTopBarZ);
  countdown->setPosition(48.f, 16.f);
  lifeTimeLabels.clear();
  lifeTimeLabels.pushBack(countdown);
  lifeDigits = GameInfo::addNumberShow(SpriteList(), whole_number::toInt(other[6]), 20.f, "expnum",
                                       titleIcon[0], kTopBarZ, Vec2(48.f, 48.f), 1.f, false);

  titleIcon[1] = addTopBarIcon(this, "titleicon1.png", 290.f);
  const float ratio = HubLayout::experienceRatio(other[3], other[4]);
  engine::Sprite* holder = engine::Sprite::create("test.png");
  holder->setPosition(48.f, 17.f);
  titleIcon[1]->addChild(holder, kExpBarZ);
  expBarClip = engine::ClippingRectangleNode::create(
      engine::Rect(-44.f, -12.f, HubLayout::experienceFillWidth(ratio, kExpBarWidth), 24.f));
  holder->addChild(expBarClip);
  expBarClip->addChild(engine::Sprite::create("titleicon4.png"));
  char percent[16];
  std::snprintf(percent, sizeof percent, "%d%s", whole_number::toInt(ratio * 100.f), "%");
  addIconLabel(titleIcon[1], percent, kTopBarTextZ);
  GameInfo::addNumberShow(emptyDigits, whole_number::toInt(other[4]), 20.f, "expnum", titleIcon[1],
                          kTopBarZ, Vec2(46.f, 45.f), 1.f, false);

  // Balances print as plain decimals; the saved floats of a damaged save may
  // hold no whole number, so every count here saturates.
  titleIcon[2] = addTopBarIcon(this, "titleicon2.png", 410.f);
  coinLabel =
      addIconLabel(titleIcon[2], std::to_string(whole_number::toInt64(other[0])), kTopBarTextZ);
  titleIcon[3] = addTopBarIcon(this, "titleicon3.png", 530.f);
  diamondLabel =
      addIconLabel(titleIcon[3], std::to_string(whole_number::toInt64(other[1])), kTopBarTextZ);

  backItem = engine::Sprite::create("backitem.png");
  backItem->setScale(GameInfo::get_minScale());
  backItem->setPosition(designPoint(60.f, 910.f));
  addChild(backItem, kTopBarZ);
}

void ChooiseScene::addBackground() {
  engine::Sprite* back = engine::Sprite::create("choosemapback.png");
  back->setScale(GameInfo::get_xScale(), GameInfo::get_yScale());
  back->setPosition(designPoint(320.f, 480.f));
  addChild(back, 0);
}
