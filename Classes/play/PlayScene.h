#pragma once
// The layer of one attempt at one level: the board, the link chain, the meters
// of the play screen and every piece of play-time state. A restart builds a new
// one. The class is split over several units along its subsystems:
//   PlayScene.cpp         creation, set-up, HUD, destructor, scene-unit globals
//   PlayScenePhysics.cpp  the physics world, its step, the point query, tilt
//   overlays/             touch router, menus, win settlement, level-up view;
//                         PlaySceneTool*.cpp, PlaySceneDynamite.cpp and
//                         PlaySceneLives.cpp: the tools, buy popup, lives panel
//   overlays/PlaySceneGuide*.cpp  the tutorial: hint check, board searches,
//                         hint overlay and its close

#include <box2d/box2d.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "level/MyCandy.h"
#include "overlays/PlaySceneHitTable.h"
#include "state/GameInfo.h"

struct KTErrorC;
struct KTLeaderboardPaginatorC;
struct KTUserC;

namespace engine {
class HttpClient;
class HttpResponse;
class Scene;
class Sprite;
class LayerColor;
class Label;
class ClippingRectangleNode;
class PhysicsShapeCache;
class Touch;
class Event;
class EventListenerTouchOneByOne;
}  // namespace engine

// ---- Globals of the play scene's unit -----------------------------------
extern int sceneNumber;  // chapter of the level being played (0-based)
extern int levelNumber;  // level within the chapter (0..19)
extern int backSoundIndex;
extern bool daibiyige;  // level intro running
extern bool isFirstDrop;
extern float guiding_guideTime;
extern int isBegainCherkBomCombo;
extern float boomComboTime;
extern engine::Node* myBoomCombo_effect;
extern int log_level_number;
extern int log_level_wan_number;
extern bool islingshi;  // the held dynamite came from the level's own stock
extern b2World* world;
extern b2Body* groudBody;
extern engine::PhysicsShapeCache* sc;
extern b2Vec2 beginPoint;
extern b2Vec2 d;
extern b2AABB tempAABB;
/// Fields of the current level's seven files.
extern std::vector<std::string> data_backstage, date_candydata, data_candynext, data_candystar,
    data_candystone, data_candynumber, data_isbottom;
/// Board: refill clock of a low board.
extern float time_temp;

/// Slots of PlayScene::levelSettings.
namespace LevelSlot {
constexpr int colorWeight = 0;  // 0..4
constexpr int rockWeight = 5;
constexpr int mummyChance = 6;
constexpr int frozenChance = 7;
constexpr int ninjaChance = 8;
constexpr int giantChance = 9;
constexpr int lifeChance = 10;
constexpr int lifeHitsFrom = 11;
constexpr int lifeHitsTo = 12;
constexpr int fixedCandyCount = 14;
constexpr int obstacleCount = 15;
constexpr int dropInterval = 16;
constexpr int dropBatchSize = 17;
constexpr int starScore = 18;  // 18..20
constexpr int initialCandyCount = 21;
constexpr int bottomFlag = 22;
constexpr int kCount = 23;
}  // namespace LevelSlot

class PlayScene : public engine::Layer {
 public:
  using SpriteList = GameInfo::SpriteList;
  using CandyList = engine::RefVector<MyCandy>;
  using NodeList = engine::RefVector<engine::Node>;

  static constexpr int kObjectiveKinds = 12;
  static constexpr int kToolCount = 6;

  // ---- Creation ----------------------------------------------------------
  static PlayScene* create();
  /// A new scene holding a new, set-up play layer (null when it cannot be built).
  static engine::Scene* playCreate();
  static void setScenelevelNumber(int chapter, int level);
  static int getSceneNumber();
  static int getLevelNumber();
  static void setSoundIndex(int index);
  /// sceneNumber * 20 + levelNumber.
  static int levelId();

  bool init() override;
  ~PlayScene() override;
  void update(float dt) override;

  // ---- Touch -------------------------------------------------------------
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // ---- Sounds ------------------------------------------------------------
  void stopPauseSound();
  void resumSound();

  // ---- Level files and settings -----------------------------------------
  static void readNowLevelData();
  void handleDataInit();
  void initDataMode1();
  void runDataChange1();

  // ---- Physics -------------------------------------------------------------
  void initEngine();
  void updateEngine(float dt);
  void specialCandyupdateEngine(MyCandy* piece);
  static b2World* getWorld();
  static engine::PhysicsShapeCache* getGB2Shape();
  void initGrityerSensorRun();
  void createDianTi();
  /// The piece whose fixture contains the point (layer units), or null.
  static MyCandy* pieceAtPoint(engine::Vec2 point);
  /// Gravity for a level id; sets or clears the low-gravity flag as the level needs.
  static float gravityForLevel(int levelId, bool& lowGravity);
  /// Deletes the physics world when it is still the one this scene created,
  /// and resets the shape cache; a successor's world is never touched.
  void releasePhysicsWorld();
  /// Whether a moving piece's centre lies outside the field (past a wall or
  /// under a closed floor) by more than its own reach.
  bool hasLeftTheField(const MyCandy& piece) const;
  /// How far a body's shapes reach from its origin, in metres.
  static float bodyReach(const b2Body& body);
  /// Takes every piece that has left the field off the board; it counts for
  /// nothing.
  void removePiecesThatLeftTheField();

  // ---- Meters, banner, shake ---------------------------------------------
  void createWillOverSprite();
  void createThreeStar();
  void updateModeShowNumber();
  void add_one_change_time(int kind);
  void shakeScreen(float dt);
  void runThreeStar(float dt);
  void willOverRun(float dt);
  void createProgress();
  void ProgressRun(float dt);

  // ---- Play loop pieces ----------------------------------------------------
  void TouchBody();
  bool isSameColor_isNear(MyCandy* end, MyCandy* touched);
  void changLineNumber();
  void updataConnectNumberPosition();
  void touchHandler(float dt);
  void updateFlyScroce(float dt);
  void handleCombo(float dt);
  void handleComboTenTime(float dt);
  void updateCandyRun(float dt);
  void myDropRun(float dt);
  void createCandyAuto();
  void handleOpenTask(float dt);
  void createTask();
  void handleTaskIsOver(float dt);
  bool cherk_isCandy_line();
  void initWater(engine::Node* scene);
  void runWater(float dt);
  void shakeScreenRun(float dt);
  bool isWin() { return false; }
  int specialDrop() { return 0; }

  // ---- Overlays, tools and tutorial -------------------------------------
  void pool_init();
  void handlePoolNumberChange();
  void pool_update(float dt);
  void poolTouchHandle(float dt);
  void threeUpdate(float dt);
  void updateAddLife(float dt);
  bool secInit();
  void secOnTimer(float dt, engine::Node* scene);
  void handleSecItemOver(float dt);
  void cherkGuide();
  void addNewPoolFirst(int tool, engine::Vec2 at);

  // ---- Board: spawning, layout, link gesture, release, candy run ---------
  void createOneCandy(float x, float y);
  void handleMoneyFly(MyCandy* candy);
  void createSpecialCandy();
  int getRemoveScroce(int chainLength, int combo, bool tenCombo);
  void handleRemoveForce(engine::Vec2 centre, int chainLength);
  void handleMySpecial(MyCandy* candy);
  void updateEffect_4_candy(engine::Node* parent, MyCandy* candy, float scale, int count);
  bool cherkPossible(MyCandy* candy);
  /// Adds a new piece to this layer at z (its link-line sprites at 11 and 12)
  /// and appends it to boardCandies.
  void addCandyToBoard(MyCandy* candy, int z);
  /// Takes a piece off the board for good: out of the chain (its predecessor's
  /// nextCandy cleared), body destroyed and nulled, out of boardCandies, its
  /// nodes removed; the elevator members forget it.
  void removeCandyFromBoard(MyCandy* candy);
  /// Takes a piece out of the link chain; the chain stays a consistent list.
  void dropFromChain(MyCandy* candy);
  /// Whether a hit from outside the chain (spark, detonator, win bombs, the
  /// hammer's strike) may mark this piece: it is on the board and not linked.
  bool isHittableFromOutside(const MyCandy* candy) const;
  /// Whether the piece's burst or fade has begun (dying, star burst, fading
  /// out, dead): a late spark or strike must not hit it a second time.
  static bool isLeavingBoard(const MyCandy* candy);
  /// Board load of the batch rule (obstacles capped, plus idle candies).
  int boardLoad() const;
  /// Minimum chain length while the current hint is up (3 without one).
  int minimumChainLength() const;
  /// Diameter of a candy's link reach by its size factor (0 for other sizes).
  static float linkDiameter(float sizeScale);
  /// Candy type for the draw o (1..100) and the level settings; -1 means a
  /// diamond candy of random colour.
  static int spawnTypeForDraw(const int* settings, int draw);
  /// Special kind for the draw k (1..100) from the five thresholds a1..a5.
  static int spawnKindForDraw(const int thresholds[5], int draw);
  /// Life points for a draw; bounds in the wrong order by one use the lower bound.
  static int lifeHitsForDraw(int from, int to, long draw);
  /// Praise index 0..3 of a removed chain, -1 below seven candies.
  static int praiseIndexForLength(int chainLength);
  /// Bomb kind made for a long chain, -1 for chains of six or fewer.
  static int bombKindForLength(int chainLength);
  void linkPicked(MyCandy* candy);
  void setChainEnd(MyCandy* candy);
  void smashWithHammer(MyCandy* candy);
  void releaseChain();
  /// Lets go of the chain being drawn: its candies are no longer linked.
  void dropChain();
  void afterChainMarked(MyCandy& end, const std::vector<MyCandy*>& chain, int bombs);
  void closeHintCompletedByChain();
  void endGloveLines();
  void scoreChain(const MyCandy& end, int chainLength);
  void reenterFromTop(MyCandy* candy);
  /// An idle candy on an open-bottom level: let through (true) or set off near the floor.
  bool sinksOut(MyCandy* candy);
  void letThrough(MyCandy* candy);
  void carryOutState(MyCandy* candy, float dt);
  void countRemoval(const MyCandy& candy, bool inChainBurst);
  void removeDeadCandy(MyCandy* candy);
  void crashElevator();
  void carryOutHit(MyCandy* candy, float dt);
  void burstStar(MyCandy* candy);
  void burstAsBomb(MyCandy* candy);
  void loseLifePoints(MyCandy* candy);
  void burstInChain(MyCandy* candy);
  void playRemovalAnimation(engine::Vec2 at);
  void recolourDiamond(MyCandy* candy);
  void scorePopUp(const MyCandy& candy);
  void throwIceShards(const MyCandy& candy);
  void destroyBodyOf(MyCandy* candy);

  // ---- Objectives: cards, judgement, HUD meters, combos, sparks, water -----
  /// Rest y (design units, before the lift of one screen) of card j of n.
  static float taskCardRestOffset(int cardCount, int cardIndex);
  /// Counts one released chain into the combo and the ten-combo mode.
  void countComboChain();
  void addComboEffect();
  void add_combo_ten_effect();
  int getComboNunber() const { return comboCount; }
  void removeStartBanner(engine::Node* strip);
  /// Whether the danger warning should be on.
  bool isInDanger() const;
  /// Throws the sparks of a bursting bomb.
  void setFlayBall(MyCandy* bomb);
  static void setBoomCombo(int count, engine::Node* parent);
  static int getBoomCombo();
  /// Whether a piece at this y (layer units) floats: 50 x min scale below its
  /// centre is at or under the water line.
  static bool floatsInWater(float pieceY);
  /// Buoyancy factor at this y, to be multiplied by |gravity|.
  static float buoyancyFactor(float pieceY);

  // ==== Members ===========================================================
  // Scene state and dispatch.
  int gameMode = 0;  // 0 chapter levels, 1 tactics, 2 survival
  bool levelBuilt = false;
  bool levelWon = false;
  bool levelLost = false;
  int failReason = -1;
  float endSequenceTime = 0.f;
  float loseSequenceTime = 0.f;
  int gamekey[2] = {-1, -1};
  int secMenuKind = -1;
  int secItemAction = -1;
  int threeViewId = -1;
  int fourId = -1;
  int addLifeOrigin = -1;
  int levelUpRewardId = -1;
  int levelUpNoticeStep = -2;
  engine::LayerColor* pauseShadeLayer = nullptr;  // z 101, dims the board under the pause menu
  float pauseShadeAlpha = 0.f;
  engine::LayerColor* menuDimLayer = nullptr;  // z 100, built with a secondary menu
  float pauseOpenTime = 0.f;
  bool secSlideIn = false;
  bool secSlideOut = false;

  // Timers (seconds).
  float playTime = 0.f;
  float physicsWarmup = 0.f;
  float boardShownTime = 0.f;
  float startBannerTime = 0.f;
  float autoDropTimer = 0.f;
  float musicCheckTime = 0.f;
  float bubbleTimer = 0.f;
  float shakeTime = 3.f;
  float toolCooldown = 0.f;
  float guideWaitTime = 0.f;
  float guideShowTime = 0.f;
  bool ambientShown = false;

  // Board and chain.
  CandyList boardCandies;
  CandyList linkChain;
  engine::Vec2 touchPoint{-1000.f, -1000.f};
  MyCandy* chainEndCandy = nullptr;
  int chainLengthShown = -1;
  float chainEndScale = 1.f;
  engine::Sprite* chainDigitSprites[2] = {nullptr, nullptr};
  int lastChainLength = -1;
  bool shakeWindowOpen = false;
  float shakeWindowTime = 0.f;
  bool isDynamiteBurst = false;
  engine::Sprite* waveBackStrips[3] = {};
  engine::Sprite* waveFrontStrips[3] = {};
  float waveTimer = 0.f;

  // Score and combos.
  int scoreTotal = 0;
  engine::Sprite* scoreAnchor = nullptr;
  SpriteList scoreDigits;
  NodeList flyingScores;  // score tokens in flight
  engine::Sprite* titleIcon = nullptr;
  float titleIconAngle = 0.f;
  float titleIconSpin = 3.f;
  int comboCount = -1;
  float comboTimer = 0.f;
  float comboWindow = 2.5f;
  int bestCombo = 0;
  bool tenComboActive = false;
  float tenComboTimer = 0.f;
  float tenComboDuration = 10.f;
  engine::LayerColor* tenComboTint = nullptr;
  engine::LayerColor* tenComboShade = nullptr;
  float tenComboShadeAlpha = 188.f;
  engine::Sprite* tenComboLights[4] = {};
  bool tenComboSoundOn = false;
  NodeList comboEffects;  // combo badges
  NodeList fightBalls;    // bomb sparks in flight
  int tenComboSoundId = -1;
  int waterSoundId = -1;
  int warningSoundId = -1;

  // Objectives and level data.
  int taskTitle[kObjectiveKinds] = {};
  int taskTitleAt[kObjectiveKinds] = {};
  float taskTime = 0.f;
  int taskStepNumber = 0;
  float moveLimitWait = 0.f;
  NodeList taskViews;
  NodeList taskLabels;
  int levelSettings[LevelSlot::kCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int candySkin = 0;
  bool waterLevelFlag = false;
  bool lowGravityFlag = false;
  bool closedBottom = false;
  float dropTimer = 0.f;
  int coinCandiesMade = 0;
  int diamondCandiesMade = 0;
  MyCandy* elevatorCandy = nullptr;
  MyCandy* elevatorRider = nullptr;
  engine::Sprite* elevatorSprite = nullptr;
  float tiltX = 0.f;
  float tiltY = 0.f;
  float tiltZ = 0.f;
  int levelCoinPickups = 0;
  int levelDiamondPickups = 0;
  int pendingStartBombs = 0;
  int shakeBombsLeft = 0;

  // Board: the five special-kind thresholds of the next new candy.
  void spawnKindThresholds(int thresholds[5]) const;

  int dropInterval() const { return levelSettings[LevelSlot::dropInterval]; }
  int dropBatchSize() const { return levelSettings[LevelSlot::dropBatchSize]; }
  int starScore(int star) const { return levelSettings[LevelSlot::starScore + star]; }

  // Tools.
  int temporaryPoolNumber[kToolCount] = {};
  engine::RefVector<engine::Sprite> poolIconVector;
  SpriteList toolCountDigits[kToolCount];
  engine::LayerColor* toolDimLayer = nullptr;
  engine::Sprite* dynamiteCursor = nullptr;
  engine::Sprite* cubeCursor = nullptr;
  bool isGloveLink = false;
  bool isHammerArmed = false;
  bool isCubeArmed = false;
  int cubeColor = -1;
  int cubeColorShown = -1;
  bool isDynamiteHeld = false;
  bool isDynamiteLit = false;  // released, its blast still to come: spent for good
  engine::Vec2 toolDragPoint{-1000.f, -1000.f};
  bool isPickaxeDelay = false;
  float pickaxeDelay = 0.f;
  bool isDetonatorDelay = false;
  float detonatorDelay = 0.f;
  int continuesBought = 0;

  // ==== Tools, tool buy popup and lives panel ===============================
  // (Classes/overlays/PlaySceneTools.cpp, PlaySceneToolActions.cpp,
  // PlaySceneDynamite.cpp, PlaySceneToolBuy.cpp, PlaySceneLives.cpp)
  /// Saved count plus the level's own stock.
  int toolCount(int tool) const;
  /// Takes one unit, the level's own stock first; the dynamite remembers which.
  void takeOneTool(int tool);
  /// Puts the held dynamite back into the stock it was taken from.
  void giveBackDynamite();
  /// An empty tool: its icon shakes and the tool buy popup opens.
  void emptyToolReaction(int tool);
  void useGloves();
  void usePickaxe();
  void useDetonator();
  void useHammer();
  void pressDynamite();
  void pressCube();
  void releaseDynamite();
  void releaseCube();
  /// A cube still in the finger when a menu takes the frame is put down
  /// unspent, its colour unlit.
  void putDownHeldCube();
  /// The dynamite's blast at toolDragPoint.
  void explodeDynamite();
  /// Every piece of the colour goes; lit pieces go dark.
  void removeCubeColour(int colour);
  /// The cube's pick of the colour under the finger and its highlight.
  void selectCubeColour();
  void threeinit(int tool);
  void updateAddLifeLabelRun(float dt);
  void refillLives();
  void shareForLives();
  /// The closed lives panel's way back: the pause menu (1) or the lose screen (0).
  void reopenMenuAfterLives(int origin);
  void forgetLivesPanel();

  // Tool buy popup.
  int threeBuyCount = 1;
  engine::LayerColor* threeDimLayer = nullptr;
  engine::Sprite* threePanel = nullptr;
  engine::Sprite* threeAddButton = nullptr;
  engine::Sprite* threeAddButtonOff = nullptr;
  engine::Sprite* threeSubButton = nullptr;
  engine::Sprite* threeSubButtonOff = nullptr;
  engine::Sprite* threeBuyButton = nullptr;
  engine::Sprite* threeBuyButtonOff = nullptr;
  engine::Sprite* threeCloseButton = nullptr;
  engine::Label* threePriceLabel = nullptr;
  engine::Label* threeShortLabel = nullptr;
  engine::Label* threeDiamondLabel = nullptr;
  SpriteList threeCountDigits;
  SpriteList threeOwnedDigits;

  // Lives panel.
  engine::Sprite* addLifePanel = nullptr;
  engine::Sprite* addLifeVideoCard = nullptr;
  engine::Sprite* addLifeCloseButton = nullptr;
  engine::Sprite* addLifeBuyButton = nullptr;
  engine::Sprite* addLifeBuyButtonOff = nullptr;
  engine::Label* addLifePriceLabel = nullptr;
  engine::Label* addLifePriceLabelOff = nullptr;
  engine::Sprite* addLifeShareButton = nullptr;
  engine::Sprite* addLifeShareButtonOff = nullptr;
  engine::Label* addLifeTimeLabel = nullptr;
  SpriteList addLifeDigits;
  int addLifePrice = 0;
  bool addLifeCanBuy = false;
  // ==== end of tools, tool buy popup and lives panel ========================

  // Tutorial.
  int gameGuideId = -1;
  MyCandy* myGuideSprite0 = nullptr;
  engine::LayerColor* guideShade = nullptr;
  engine::Sprite* guideHand = nullptr;
  engine::Sprite* guideBox = nullptr;
  engine::Sprite* guideMascot = nullptr;
  engine::Sprite* guideGiftIcon = nullptr;
  CandyList cherkBoomVector;
  CandyList guideThreeVector;
  CandyList guideFourVector;
  engine::Label* guideText = nullptr;

  /// The candies a hint raised above its dark layer (back to the board's
  /// z-order when the hint closes, whoever closes it).
  MyCandy* hintRaisedPieces[10] = {};

  /// Who closes a hint: a tap anywhere, the tap on the tool icon a hint asked
  /// for, the tool's use, a released chain, or the time-out.
  enum class HintCloser { tap, toolTap, toolUse, chain, timeOut };
  /// Puts the hint gameGuideId on screen: hand, text box, dark layer, extras.
  void createMyGuide(engine::Vec2 hand, engine::Vec2 box, engine::Node* unused);
  /// The closing steps every closer runs; a gift hint's tool flies to the bar.
  void closeHint(HintCloser by);
  /// Raises a candy a hint points at above the dark layer, its link lines too.
  void raiseHintCandy(MyCandy* candy);
  /// Every candy a hint raised goes back to the board's z-order.
  void lowerHintCandies();
  /// The simpler teaching overlay (box, hand, mascot, label at z 102); no
  /// hint of the game opens it and nothing removes it.
  void createTeacherLayer(int unused, engine::Vec2 hand, engine::Vec2 box);
  void IsHaveTeacher() {}
  engine::Sprite* teacherBox = nullptr;
  engine::Sprite* teacherHand = nullptr;
  engine::Sprite* teacherMascot = nullptr;
  engine::Label* teacherLabel = nullptr;

  // In-play leaderboard list.
  engine::Node* play_KtPlayList_DataView = nullptr;
  float play_KtPlayList_smallPosY = 0.f;
  float play_KtPlayList_maxPosY = 0.f;
  float play_KtPlayList_FirstY = 0.f;
  float play_KtPlayList_moveY = 0.f;

  // Meters and other HUD nodes.
  engine::ClippingRectangleNode* progressClip = nullptr;
  engine::Sprite* progressBar = nullptr;
  engine::Sprite* progressIcon = nullptr;
  SpriteList counterDigits;
  engine::Sprite* modeAnchor = nullptr;
  engine::Sprite* modeIcon = nullptr;
  engine::ClippingRectangleNode* starClips[3] = {};
  engine::Sprite* starSprites[3] = {};
  bool starBurstShown[3] = {};
  engine::Sprite* dangerBarLeft = nullptr;
  engine::Sprite* dangerBarRight = nullptr;
  bool dangerActive = false;
  float dangerAlpha = 0.f;
  bool dangerFadingDown = false;
  engine::Sprite* pauseButton = nullptr;

  // ==== Overlays: touch router, menus, win settlement, level-up view =======
  // (owned by Classes/overlays; keep additions inside this block)

  // Touch-down router.
  /// The rows the router tests at this moment, in its precedence.
  HitTable::Rows liveHitRows() const;
  /// Rows of the open menu (secMenuKind 0..3), in test order.
  HitTable::Rows secMenuHitRows() const;
  /// Rows of the tool buy popup and of the lives panel (their views' units).
  HitTable::Rows toolPopupHitRows() const;
  HitTable::Rows livesPanelHitRows() const;
  /// Carries out a press of the row; false when the press falls through to the
  /// next row (a board tap that started no chain).
  bool pressHitRow(const HitTable::Row& row, engine::Vec2 point);

  // Secondary menus.
  void secRelease();
  /// Price in diamonds of the next continue of this level.
  static int continuePrice(int continuesAlreadyBought);
  void buildMenuDimLayer();
  void removeMenuDimLayer();
  void buildPauseMenu();
  void runPauseMenu(float dt);
  void onPauseMenuClosed();
  void onPauseMenuSlidIn(int adSwitch);
  void buildLoseScreen();
  void runLoseScreen(float dt);
  void buildContinueOffer();
  void runContinueOffer(float dt);
  void removeContinueOffer();

  // Result screen and win settlement.
  void buildResultScreen();
  void runResultScreen(float dt);
  void slideResultScreen(float down, float up, bool closing);
  void showNewStars(float value);
  void showCountUp(float value);
  void onResultNext();
  void onResultShare();
  /// Settlement steps up to the level-up: bonus, score, coins, stars and unlock,
  /// experience, level-up, time records.
  void settleWinFigures();
  /// The endless modes' best results.
  void settleEndlessBests();
  /// Coin and diamond pickups, cut and credited after the save.
  void creditPickups();
  /// The final score S of the settlement.
  int winScore() const { return taskTitleAt[3]; }
  /// The count-up's end value: S, the moves of a tactics run or a survival run's time.
  float countUpTarget() const;
  /// Bonus for the time or moves left (0 in the endless modes).
  static int winBonus(int mode, int timeLimit, float timeUsed, int moveLimit, int movesMade);
  /// Coins won by a final score.
  static int coinsForScore(int mode, int score, float playerLevel);
  static int starsForScore(int score, const int thresholds[3]);
  /// Reward id (0..14) of a new player level.
  static int levelUpRewardFor(int newPlayerLevel);

  // Leaving a menu.
  void leaveToHub(float dt);
  void restartOrOpenLives();
  void continueBought(float dt);

  // Level-up view.
  void initFiveView();
  void handPoolUp(int reward);
  void runLevelUpNoticeStep();
  void slideLevelUpPanels(float right, std::function<void()> atEnd);
  void closeLevelUpView();
  /// The lives panel (its own unit).
  void initAddLifeView();

  float secStepTime = 0.f;
  bool secSlideOutRunning = false;
  bool pauseAdPending = true;
  engine::Sprite* pauseBoard = nullptr;
  engine::Sprite* pauseMapButton = nullptr;
  engine::Sprite* pauseResumeButton = nullptr;
  engine::Sprite* pauseRestartButton = nullptr;
  engine::Sprite* soundOnIcon = nullptr;
  engine::Sprite* soundOffIcon = nullptr;
  engine::Sprite* musicOnIcon = nullptr;
  engine::Sprite* musicOffIcon = nullptr;
  engine::Sprite* loseBoard = nullptr;
  engine::Sprite* loseMapButton = nullptr;
  engine::Sprite* loseRetryButton = nullptr;
  engine::Sprite* continueButton = nullptr;
  engine::Sprite* continuePriceGlow = nullptr;
  engine::Sprite* continueSkipButton = nullptr;
  engine::Sprite* continueTimeFrame = nullptr;
  engine::Node* continueTimeHolder = nullptr;
  engine::ClippingRectangleNode* continueTimeClip = nullptr;
  engine::Sprite* continueTimeBar = nullptr;
  engine::Node* continueText = nullptr;
  float continueGlowAlpha = 128.f;
  bool continueGlowRising = true;
  float continueTimeTotal = 8.f;
  float continueTimeLeft = 8.f;
  float continueRecoverTime = 0.f;

  int secWinNumber_3 = 0;
  int secWinNumber_4 = 0;
  float secWinNumber_5 = 0.f;
  int winStars = 0;
  int winMoves = 0;
  int winCandies = 0;
  int winBestCombo = 0;
  int winDiamondsCredited = 0;
  int winCoinsCredited = 0;
  bool isTouch_kuaisujiesuan = false;
  engine::Sprite* winBoard = nullptr;
  engine::Sprite* winGlow = nullptr;
  engine::Sprite* winDecor[3] = {};
  engine::Sprite* winNextButton = nullptr;
  engine::Sprite* winShareButton = nullptr;
  engine::Node* shareHint = nullptr;
  engine::Sprite* winModeUnit = nullptr;
  SpriteList winLevelDigits;
  SpriteList winCountDigits;
  engine::Sprite* newBestBadge = nullptr;
  float winCountClock = 0.f;
  int winScoreSoundId = -1;
  float winGlowAlpha = 255.f;
  bool winGlowFalling = true;
  bool winClosing = false;
  float winCloseTimer = 0.f;

  engine::Sprite* levelUpPanels[3] = {};
  engine::LayerColor* levelUpDimLayer = nullptr;

  // In-play leaderboard panel.
  void initPlay_ktplaylist(int unused, float rise);
  void play_handlerSendKtplayWorldList(int board);
  void play_handlerSendKtplayFriendList(int board);
  static void play_globalLeaderboardCallback(bool success, const char* boardId,
                                             KTLeaderboardPaginatorC* page, KTErrorC* error);
  static void play_showLoginViewCallback(bool success, KTUserC* user, KTErrorC* error);
  static void play_getHttpImg(const char* address, int row, engine::Ref* target, void* handler);
  static void play_httpCallBack(engine::HttpClient* client, engine::HttpResponse* response);
  /// A list answer on the main thread, checked against the request it answers.
  static void handleLeaderboardAnswer(bool success, const std::string& boardId,
                                      const KTLeaderboardPaginatorC& page);
  void requestLeaderboard(int board, bool friends);
  void showLeaderboardRows(const KTLeaderboardPaginatorC& page);
  /// The result screen's frame for the panel: refresh after a login, tabs, login, drag.
  void runLeaderboardFrame();
  void setRankTabs(bool friends);
  void glideLeaderboardList();
  engine::Sprite* rankPanel = nullptr;
  engine::Sprite* rankFriendTabOn = nullptr;
  engine::Sprite* rankFriendTabOff = nullptr;
  engine::Sprite* rankWorldTabOn = nullptr;
  engine::Sprite* rankWorldTabOff = nullptr;
  engine::Sprite* rankLoginPrompt = nullptr;
  float play_KtPlayList_moveY_first = 0.f;
  // ==== End of the overlays block ==========================================

 protected:
  PlayScene() = default;

 private:
  void resetAttemptState();
  void restartTutorialSteps();
  void bindTouch();
  void buildHud();
  void buildBackground();
  void buildPauseShade();
  void buildBottomBar();
  void buildModeCounter();
  void buildToolBar();
  void buildTitleBar();
  void buildPauseButton();
  void buildScoreBox();
  void buildTenComboLayers();
  void forEachLoopingSound(void (*act)(unsigned id)) const;
  /// A colour layer over the whole frame, added to this layer at z.
  engine::LayerColor* addFullFrameLayer(engine::Color4B colour, int z);

  b2World* ownWorld = nullptr;  // the world this scene created

  // Objectives: parts of the judgement and of the water step.
  int overflowLoad() const;
  bool judgeCountedObjectives(float dt);
  void judgeOverflow();
  void restartWaves();
  void wrapWaves();

  // Level settings and the per-frame loop: the steps of the frame.
  void runClocksBeforeOwners(float dt);
  void runClocksUnderPopups(float dt);
  void hideDangerBars();
  void setElevatorPaused(bool paused);
  void showAmbientParticle();
  void runWaterBubbles(float dt);
  void runStuckCheck(float dt);
  void runGameLoop(float dt);
  void openPauseMenu(float dt);
  void buildLevel();
  void runRefill(float dt);
  void makeFirstSpecialDrop(int level);
  void updateChainDigits();
  void runBadgesAndSparks(float dt);
  void spinTitleIcon();
  void judgeFrame(float dt);
  void openEndMenu(int kind, float dt);
  /// Pieces that are no plain candy start fading; the elevator picture goes.
  void clearNoPlainPieces(bool resetStateTimer);
  void runWinSequence(float dt);
  void glowWinBombs();
  void runFailFlow(float dt);
  void handBackHeldDynamite();
  void offerContinue(float dt);
  void runMusicCheck(float dt);
  void runTutorialClock(float dt);
  void sendHintGift(int tool, bool setWait, bool lockInput);
};
