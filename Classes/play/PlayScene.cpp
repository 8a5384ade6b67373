// The play scene's creation, set-up at creation, play-screen layout,
// destructor and the globals of its unit.

#include "play/PlayScene.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "state/MyGameData.h"
#include "state/WholeNumber.h"

using engine::Vec2;

// Creates the play layer, resets its state for a new attempt and builds the fixed parts of the
// screen. The chapter and level live in globals, so setScenelevelNumber has to run before
// playCreate or create, whose init derives the level id and the background picture from them. init
// clears the attempt's state first and calls buildHud afterwards, which places the pictures in
// design units scaled to the screen. The globals outlive a single scene, so values that belong to
// one attempt have to be reset by hand.
int sceneNumber = 0;
int levelNumber = 0;
int backSoundIndex = 0;
bool daibiyige = false;
bool isFirstDrop = false;
float guiding_guideTime = 0.f;
int isBegainCherkBomCombo = 0;
float boomComboTime = 0.f;
engine::Node* myBoomCombo_effect = nullptr;
// Starts at -1, which matches no level id from 0 up, so the first start of such a level is counted
// as 1.
int log_level_number = -1;
int log_level_wan_number = 0;
bool islingshi = false;
b2World* world = nullptr;
b2Body* groudBody = nullptr;
engine::PhysicsShapeCache* sc = nullptr;
b2Vec2 beginPoint(0.f, 0.f);
b2Vec2 d(0.001f, 0.001f);
b2AABB tempAABB;
std::vector<std::string> data_backstage, date_candydata, data_candynext, data_candystar,
    data_candystone, data_candynumber, data_isbottom;

namespace {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 960;
constexpr float kToolBarY = 37.f;
constexpr int kGreyedTool = 125;
// The destructor compares with >, so a scene whose playTime is 10 s or less ends without writing
// the saved data.
constexpr float kSaveAfterPlaySeconds = 10.f;
constexpr int kShakeUpgradeSlot = 11;

// Tutorial entries that restart at every level start unless finished.
constexpr int kCourseEntry = 23;
constexpr int kCourseDone = 6;
constexpr int kFirstHintEntry = 24;
constexpr int kLastHintEntry = 29;
constexpr int kHintDone = 2;

// Drawing order of the play screen.
namespace Z {
// Higher values are drawn over lower ones: the ten-combo layers cover the background but stay
// under the counters and bars, and the pause shade lies over everything listed here.
constexpr int background = 0;
constexpr int tenComboShade = 7;
constexpr int tenComboTint = 8;
constexpr int modeCounter = 20;
constexpr int bars = 33;
constexpr int pauseButton = 34;
constexpr int titlePlate = 51;
constexpr int pauseShade = 101;
}  // namespace Z

Vec2 designPoint(float x, float y) {
  return {x * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
}

engine::Size fullFrame() {
  return {kDesignWidth * GameInfo::get_xScale(), kDesignHeight * GameInfo::get_yScale()};
}

/// How a play-screen picture is scaled.
enum class Fit { Frame, Min, HalfMin };

struct HudPicture {
  const char* file;
  Vec2 anchor;
  Fit fit;
  Vec2 position;  // design units
  int z;
};

// Frame stretches each axis by its own factor, so a picture fills its share of the screen but may
// change its proportions; Min and HalfMin use one factor for both axes and keep them. The position
// always goes through designPoint, so rows hold unscaled design units.
engine::Sprite* placePicture(engine::Node* parent, const HudPicture& row) {
  engine::Sprite* sprite = engine::Sprite::create(row.file);
  sprite->setAnchorPoint(row.anchor);
  const float m = GameInfo::get_minScale();
  switch (row.fit) {
    case Fit::Frame:
      sprite->setScale(GameInfo::get_xScale(), GameInfo::get_yScale());
      break;
    case Fit::Min:
      sprite->setScale(m);
      break;
    case Fit::HalfMin:
      sprite->setScale(0.5f * m);
      break;
  }
  sprite->setPosition(designPoint(row.position.x, row.position.y));
  parent->addChild(sprite, row.z);
  return sprite;
}

constexpr Vec2 kCentre{0.5f, 0.5f};

// Slots are 85 design units apart: tool 0 stands at x 100 and tool 5 at 525. The result is not yet
// scaled, because placePicture does that.
Vec2 toolSlotPosition(int tool) { return {85.f * tool + 100.f, kToolBarY}; }

}  // namespace

// ---- Creation ---------------------------------------------------------------

PlayScene* PlayScene::create() {
  auto* layer = new (std::nothrow) PlayScene();
  if (layer == nullptr) return nullptr;
  if (!layer->init()) {
    // Gives up the reference held since new, which destroys the half-built layer; autorelease is
    // reached only after a successful init.
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Returns null when the layer cannot be built, so the result has to be checked before it is shown.
engine::Scene* PlayScene::playCreate() {
  engine::Scene* scene = engine::Scene::create();
  PlayScene* layer = create();
  if (layer == nullptr) {
    engine::log("PlayScene: the play layer could not be built");
    return nullptr;
  }
  scene->addChild(layer);
  return scene;
}

void PlayScene::setScenelevelNumber(int chapter, int level) {
  sceneNumber = chapter;
  // readNowLevelData takes no arguments, so both numbers are stored before it is called.
  levelNumber = level;
  readNowLevelData();
}

int PlayScene::getSceneNumber() { return sceneNumber; }

int PlayScene::getLevelNumber() { return levelNumber; }

void PlayScene::setSoundIndex(int index) { backSoundIndex = index; }

// Chapter 2, level 5 gives 45. Ids are distinct only while level numbers span 20 values: level 20
// of chapter 0 would share its id with level 0 of chapter 1.
int PlayScene::levelId() { return sceneNumber * 20 + levelNumber; }

// ---- Set-up at creation -------------------------------------------------------

bool PlayScene::init() {
  if (!Layer::init()) return false;
  GameInfo::setGameTime(GameInfo::getGameTime() + 1);
  musicCheckTime = 0.f;
  coinCandiesMade = 0;
  diamondCandiesMade = 0;
  toolCooldown = 0.f;
  // Starts of the current level in a row (the gloves hint reads it).
  if (log_level_number == levelId()) {
    // Three starts of the same level in a row give 3; starting another level sets the count back
    // to 1.
    ++log_level_wan_number;
  } else {
    log_level_number = levelId();
    log_level_wan_number = 1;
  }
  scheduleUpdate();
  bindTouch();
  restartTutorialSteps();
  resetAttemptState();

  // -1 is ActionCode::kNone, so the scene starts with no input lock and no tool held.
  gamekey[0] = gamekey[1] = -1;
  // Shifted by one: a chosen mode of -1 becomes 0, for which buildHud leaves out the mode counter,
  // and 0 becomes 1.
  gameMode = ChooiseScene::getMode() + 1;
  pendingStartBombs = ChooiseScene::temporaryPoolNumber_chooise[6] == 1 ? 3 : 0;

  pool_init();
  levelWon = levelLost = false;
  endSequenceTime = 0.f;
  elevatorCandy = nullptr;
  createWillOverSprite();

  secItemAction = -1;
  daibiyige = true;
  secMenuKind = -1;
  dropTimer = 0.f;
  for (int i = 0; i < kToolCount; ++i) {
    // Copied entry by entry, so later changes to this scene's counts leave those of ChooiseScene
    // as they are.
    temporaryPoolNumber[i] = ChooiseScene::temporaryPoolNumber_chooise[i];
  }
  // Has to come before buildHud, which puts the number into the background's file name; -1 would
  // ask for playback-1.jpg.
  if (sceneNumber == -1) sceneNumber = 0;

  buildHud();
  levelBuilt = false;
  GameInfo::add_my_Color(this, 188.f);
  return true;
}

void PlayScene::bindTouch() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
    // The handler's answer is passed on because it decides whether this listener claims the touch;
    // with swallowing on, a claimed touch goes no further.
    return onTouchBegan(t, e);
  };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  listener->setSwallowTouches(true);
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, this);
}

void PlayScene::restartTutorialSteps() {
  // A pointer into the shared guide data, so the resets below change that data itself. An entry 23
  // at step 4 goes back to 0, while one at 6 stays; entries 24 to 29 stay only at 2.
  int* guide = MyGameData::MyDate_guide;
  if (guide[kCourseEntry] != kCourseDone) guide[kCourseEntry] = 0;
  for (int entry = kFirstHintEntry; entry <= kLastHintEntry; ++entry) {
    if (guide[entry] != kHintDone) guide[entry] = 0;
  }
}

void PlayScene::resetAttemptState() {
  levelCoinPickups = levelDiamondPickups = 0;
  ambientShown = false;
  boardShownTime = 0.f;
  for (bool& shown : starBurstShown) shown = false;
  bubbleTimer = 0.f;
  progressIcon = nullptr;
  lastChainLength = -1;
  isBegainCherkBomCombo = 0;
  boomComboTime = 0.f;
  physicsWarmup = 0.f;
  autoDropTimer = 0.f;
  // The guide pointers are only set to null; no node is removed. This suits a new layer before
  // buildHud, but in mid-play it would leave pictures on the screen that nothing here points to.
  myGuideSprite0 = nullptr;
  guideShade = nullptr;
  guideHand = nullptr;
  guideBox = nullptr;
  guideMascot = nullptr;
  guideGiftIcon = nullptr;
  levelUpRewardId = -1;
  levelUpNoticeStep = -2;
  shakeWindowOpen = false;
  shakeWindowTime = 0.f;
  isDynamiteBurst = false;
  waveTimer = 0.f;

  // Level 3 gives 2 bombs; level 1 or lower gives 0, so the count cannot start below zero.
  const float shakeLevel = MyGameData::MyDate_otherData[kShakeUpgradeSlot];
  // A saved level too large for a whole number gives as many bombs as one holds.
  shakeBombsLeft =
      shakeLevel > 1.f ? whole_number::toInt(static_cast<double>(shakeLevel) - 1.0) : 0;

  guideWaitTime = guideShowTime = 0.f;
  gameGuideId = -1;
  tenComboActive = false;
  tenComboSoundOn = false;
  // -1 stands for no sound playing, and forEachLoopingSound skips it.
  tenComboSoundId = waterSoundId = warningSoundId = -1;
  dangerActive = false;
  shakeTime = 3.f;
  fourId = -1;
  addLifeOrigin = -1;
  threeViewId = -1;
}

// ---- Play screen ------------------------------------------------------------

void PlayScene::buildHud() {
  buildBackground();
  // FightBall::moveFly draws its choice of arc from lrand48, so this seed governs that too.
  srand48(static_cast<long>(engine::Clock::now()));
  chainEndScale = 1.f;
  chainLengthShown = -1;
  buildPauseShade();
  taskTime = 0.f;
  taskStepNumber = 0;
  playTime = 0.f;
  // Far outside the frame, so the starting value cannot be taken for a touch on the screen.
  touchPoint = {-1000.f, -1000.f};
  buildBottomBar();
  if (gameMode != 0) buildModeCounter();
  buildToolBar();
  handlePoolNumberChange();
  buildTitleBar();
  createThreeStar();
  placePicture(this, {"playtitleback1.png", kCentre, Fit::Min, {254.f, 923.f}, Z::titlePlate});
  titleIconAngle = 0.f;
  titleIconSpin = 3.f;
  titleIcon =
      placePicture(this, {"playtitleicon.png", kCentre, Fit::Min, {254.f, 923.f}, Z::titlePlate});
  buildPauseButton();
  initGrityerSensorRun();
  scoreTotal = 0;
  buildScoreBox();
  comboCount = -1;
  bestCombo = 0;
  comboWindow = 2.5f;
  tenComboDuration = 10.f;
  buildTenComboLayers();
}

void PlayScene::buildBackground() {
  char file[32];
  std::snprintf(file, sizeof file, "playback%d.jpg", sceneNumber);
  placePicture(this, {file, kCentre, Fit::Frame, {320.f, 480.f}, Z::background});
}

void PlayScene::buildPauseShade() {
  pauseShadeAlpha = 0.f;
  pauseShadeLayer = addFullFrameLayer({0, 0, 0, 255}, Z::pauseShade);
  // The alpha is held as a float and cast to a byte here, so it has to stay within 0 to 255.
  pauseShadeLayer->setOpacity(static_cast<uint8_t>(pauseShadeAlpha));
  pauseShadeLayer->setVisible(false);
}

void PlayScene::buildBottomBar() {
  placePicture(this, {"playbuttomback.jpg", {0.f, 0.f}, Fit::Frame, {0.f, 0.f}, Z::bars});
}

void PlayScene::buildModeCounter() {
  modeAnchor = placePicture(this, {"test.png", kCentre, Fit::Min, {70.f, 850.f}, Z::modeCounter});
  modeIcon = engine::Sprite::create(gameMode == 1 ? "winicon1.png" : "winicon0.png");
  modeIcon->setAnchorPoint(kCentre);
  // The icon is a child of modeAnchor and takes on its scale, so neither size nor offset is
  // multiplied by a screen factor. With a minimum scale of 1.5 it appears at 0.75, 37.5 units left
  // of the anchor.
  modeIcon->setScale(0.5f);
  modeIcon->setPosition(-25.f, 0.f);
  modeAnchor->addChild(modeIcon);
}

void PlayScene::buildToolBar() {
  for (int tool = 0; tool < kToolCount; ++tool) {
    placePicture(this, {"playtoolback.png", kCentre, Fit::Min, toolSlotPosition(tool), Z::bars});
  }
  // Plates and icons share Z::bars, so the plates are added in a loop of their own before the
  // first icon. Icons are pushed in tool order, which keeps their order in poolIconVector that of
  // the tool numbers.
  for (int tool = 0; tool < kToolCount; ++tool) {
    char file[32];
    std::snprintf(file, sizeof file, "playtool%d.png", tool);
    engine::Sprite* icon =
        placePicture(this, {file, kCentre, Fit::HalfMin, toolSlotPosition(tool), Z::bars});
    // A lock value of 0 means the tool is not open yet; its icon is tinted to 125 of 255, about
    // half its brightness.
    if (MyGameData::MyDate_poolLock[tool] == 0) {
      icon->setColor({kGreyedTool, kGreyedTool, kGreyedTool});
    }
    poolIconVector.pushBack(icon);
  }
}

void PlayScene::buildTitleBar() {
  placePicture(this, {"playtitleback.png", {0.f, 1.f}, Fit::Frame, {0.f, 960.f}, Z::bars});
}

void PlayScene::buildPauseButton() {
  pauseButton =
      placePicture(this, {"playstopbutton.png", kCentre, Fit::Min, {50.f, 920.f}, Z::pauseButton});
}

void PlayScene::buildScoreBox() {
  scoreAnchor = placePicture(this, {"test.png", kCentre, Fit::Min, {556.f, 920.f}, Z::bars});
  // The digits hang on scoreAnchor, so their step of 25 and their position count in its scaled
  // space and move with it.
  scoreDigits = GameInfo::addNumberShow(scoreDigits, 0, 25.f, "candynum", scoreAnchor, Z::bars,
                                        {0.f, 0.f}, 1.f, false);
}

void PlayScene::buildTenComboLayers() {
  // Both layers are made once and kept hidden, so showing the effect needs no new nodes. An
  // opacity of 50 of 255 lets most of the board through the tint, while the shade's 170 covers
  // about two thirds.
  tenComboTint = addFullFrameLayer({0, 0, 100, 255}, Z::tenComboTint);
  tenComboTint->setOpacity(50);
  tenComboTint->setVisible(false);
  tenComboShadeAlpha = 188.f;
  tenComboShade = addFullFrameLayer({0, 0, 0, 255}, Z::tenComboShade);
  tenComboShade->setOpacity(170);
  tenComboShade->setVisible(false);
}

engine::LayerColor* PlayScene::addFullFrameLayer(engine::Color4B colour, int z) {
  const engine::Size size = fullFrame();
  engine::LayerColor* layer = engine::LayerColor::create(colour, size.width, size.height);
  layer->setPosition(0.f, 0.f);
  addChild(layer, z);
  return layer;
}

// ---- Looping sounds ---------------------------------------------------------

void PlayScene::forEachLoopingSound(void (*act)(unsigned id)) const {
  for (const int id : {tenComboSoundId, waterSoundId, warningSoundId}) {
    // The test has to come before the cast, which would turn -1 into the largest unsigned value
    // and pass it on as an id. act is a plain function pointer, so the lambdas handed in cannot
    // capture anything.
    if (id != -1) act(static_cast<unsigned>(id));
  }
}

void PlayScene::stopPauseSound() {
  // The ids are kept while paused, so resumSound can find the same sounds again.
  forEachLoopingSound(
      [](unsigned id) { engine::SimpleAudioEngine::getInstance()->pauseEffect(id); });
}

void PlayScene::resumSound() {
  forEachLoopingSound(
      [](unsigned id) { engine::SimpleAudioEngine::getInstance()->resumeEffect(id); });
}

// ---- Destruction ------------------------------------------------------------

PlayScene::~PlayScene() {
  if (playTime > kSaveAfterPlaySeconds) {
    releasePhysicsWorld();
    MyGameData::writeMyGameDataFile();
  }
}
