#pragma once
// The level-select hub: the chapter map (nine pages, the mode and shop
// buttons) or the level grid of one chapter, under the top bar and the back
// button, and every hub overlay as plain state of this one layer. Each switch
// between map and grid, and each return from a level, builds a new hub; the
// hub's place (chapter, page, view, mode) lives in the globals below.
//
// The class is split over units along its views:
//   ChooiseScene.cpp           creation, entry points, set-up, top bar, destructor
//   ChooiseSceneMapSetup.cpp   the map's badge, arrows, gates, mode buttons, labels
//   ChooiseSceneMapItems.cpp   the map pictures, their idle loops and the ice
//   ChooiseSceneFrame.cpp      the frame dispatcher, hub codes and the level start
//   ChooiseSceneCarousel.cpp   the map's page and tap codes
//   ChooiseSceneTouch.cpp      the touch-down table and the four touch handlers
//   ChooiseSceneGrid.cpp       the level grid
//   ChooiseSceneTaskTitle.cpp  the objective banner of the level-start dialog
//   ChooiseScenePrompts.cpp    rating prompt, chapter-gate hint, rules pages
//   ChooiseSceneUnlock.cpp     the unlock dialog and the unlocks
//   ChooiseSceneLeaderboard.cpp the leaderboard overlay
//   ChooiseSceneShopStubs.cpp  least forms of the shop-side views until shop/ has them
//   ChooiseSceneRunner.cpp     the desktop runner's start points and dump
//   level/ChooiseScenePreview.cpp  the level-start preview (readyFile)
//   shop/                      the secondary views (see the marked block)

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/Label.h"
#include "hub/ChooseMapIce.h"
#include "hub/HubTouchTable.h"

namespace engine {
class Scene;
class Sprite;
class Label;
class LayerColor;
class ClippingRectangleNode;
class Touch;
class Event;
class HttpClient;
class HttpResponse;
}  // namespace engine

struct KTUserC;
struct KTErrorC;
struct KTLeaderboardPaginatorC;

class ChooiseScene;

// ---- Hub globals ------------------------------------------------------------
/// Chapter 0..7 of the grid and of the level being started; -1 in the two modes.
extern int sceneId;
/// What the next hub shows: 0 the chapter map, 1 the level grid of sceneId.
extern int SceneLevelId;
/// Map page 0..8 in front (page k is chapter k; page 8 is no chapter).
extern int sceneIndex;
/// -1 chapter levels, 0 tactics mode, 1 survival mode.
extern int GameChooiseMode;
/// Not -1: the next hub frame applies the hub-entry ad rule once.
extern int addNumber;
/// Page marker x (design units) of page 0..8.
extern const int chooseItemSmallX[9];
/// Art number shown on map page 0..8; the map's pictures are stored by art number.
extern const int mapPageArt[9];
/// The hub layer of the running hub; null once that hub is destroyed.
extern ChooiseScene* currentChooiseScene;
/// The previewed level's objective targets and their (zeroed) progress.
extern int taskTitle[12];
extern int taskTitleAt[12];
// Leaderboard overlay: board shown (0 stars, 1 tactics, 2 survival), login
// state, the row container and its avatars, and the list's drag and glide.
extern int ktplayList_index;
extern bool KtPlayList_isLogin;
extern bool KtPlayList_update;
extern engine::Sprite* KtPlayList_DataView;
extern engine::RefVector<engine::Sprite> KtPlayList_imgVect;
extern engine::Sprite* KtPlayList_sendFriend;
extern float KtPlayList_FirstY, KtPlayList_moveY_first, KtPlayList_moveY;
extern float KtPlayList_smallPosY, KtPlayList_maxPosY, KtPlayList_moveSpeed;
/// Grows with every new list, overlay and hub: an answer asked for under an
/// older value is dropped.
extern int KtPlayList_generation;
/// The generation of each ranking request not yet answered, oldest first.
extern std::deque<int> KtPlayList_unanswered;
/// Fields of the previewed level's seven files.
extern std::vector<std::string> tdata_backstage, tdate_candydata, tdata_candynext, tdata_candystar,
    tdata_candystone, tdata_candynumber, tdata_isbottom;

class ChooiseScene : public engine::Layer {
 public:
  using SpriteList = engine::RefVector<engine::Sprite>;
  using LabelList = engine::RefVector<engine::Label>;
  using IceList = engine::RefVector<ChooseMapIce>;

  static constexpr int kPages = 9;
  static constexpr int kChapters = 8;
  static constexpr int kLevelsPerChapter = 20;

  /// [0..5] booster counts of tools 0..5 for the next level; [6] = 1 when the
  /// three-bomb booster was chosen.
  static int temporaryPoolNumber_chooise[7];

  // ---- Creation and entry points ------------------------------------------
  /// A new, set-up hub layer, or null.
  static ChooiseScene* create();
  /// A new scene holding a new hub; the caller replaces the running scene with it.
  static engine::Scene* Mycreate();
  static int setAB(int chapter);
  static int setBa(int view);
  static int setADD(int n);
  /// The hub's play mode (GameChooiseMode).
  static int getMode();

  bool init() override;
  ~ChooiseScene() override;
  void update(float dt) override;

  // ---- Touch --------------------------------------------------------------
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onTouchCancelled(engine::Touch* touch, engine::Event* event);
  /// The live rows of the touch-down table, in precedence order.
  HubTouchTable touchTable();
  /// Both action codes back to idle (the end of a locking animation).
  void resetGameKeys();
  /// The chapter-gate hint sequence is running (guide step 1 or 2): the back
  /// button, top bar, map buttons and arrows do not answer.
  static bool gateHintSequenceRunning();
  /// Objective icon `kind` of the level-start dialog pressed: input held while
  /// the icon hops, and the objective's banner shown.
  void pressObjectiveIcon(engine::Sprite* icon, int kind);

  // ---- Delegate callbacks without callers ---------------------------------
  void scrollViewDidScroll() {}
  void secRelease() {}
  void adjustScrollView() {}

  // ---- Level-start preview (level/ChooiseScenePreview.cpp) ---------------
  /// Reads the files of level sceneId * 20 + chooiseLevelIndex into the tdata
  /// vectors and fills taskTitle with the targets the preview shows (taskTitleAt zeroed).
  void readyFile();
  /// Shows objective `kind` as a banner strip from the bottom for 2 s.
  void chooise_createTaskTitle(int kind);

  // ---- Frame (ChooiseSceneFrame.cpp) --------------------------------------
  /// The level start of the frame: fade to black, then the play scene.
  void runLevelStart(float dt);
  /// Codes 250..253 of the top bar.
  void handleTopBarCodes();
  /// The map's own codes (shop, modes, leaderboards, back, chapter-switch wait).
  bool handleMapHubCode(float dt);
  /// Opens the shop on tab 2 (codes 252, 253).
  void openShopOnDiamonds();
  /// Opens the level-start dialog of the special mode `mode` (0 tactics, 1 survival).
  void openModeDialog(int mode);
  /// The shared dim layer of the secondary views, fading in from 0.
  void addSecDimLayer();
  void handleTacticsCode();
  void handleSurvivalCode();

  // ---- Map set-up (ChooiseSceneMapSetup.cpp) ------------------------------
  void buildTopBar();
  void buildMap();
  void buildChapterGates();
  void buildModeButtons();
  void buildChapterLabels();
  /// Stars won over all levels (entries 1..3 added up).
  static int totalStars();
  /// Stars won in chapter `chapter`.
  static int chapterStars(int chapter);

  // ---- Map pictures (ChooiseSceneMapItems.cpp) ----------------------------
  void initChooseMapItem(float xs, float ys, int z);
  void ChooseMapItem0Run(float dt);
  void ChooseMapItem1Run(float dt);
  void ChooseMapItem2Run(float dt);
  void ChooseMapItem3Run(float dt);
  void ChooseMapItem4Run(float dt);
  void ChooseMapItem5Run(float dt);
  void ChooseMapItem6Run(float dt);
  void ChooseMapItem7Run(float dt);
  void runChooseMapItem(float dt);
  /// The decoration at child position `index` of art picture `art`, or null.
  engine::Node* mapDecoration(int art, int index) const;

  // ---- Map carousel (ChooiseSceneCarousel.cpp) ----------------------------
  /// Page marker, drag follow and (when a code waits) the map code machine.
  void runMapCarousel(float dt);
  void handleMapCode(float dt);
  void decideDrag();
  void stepPage(int code);
  /// A finger pressed page `page`'s picture: it becomes the page in front.
  void pressMapPage(int page);
  void runSnapOrWrap(int code);
  void settleRelativeMove(int code);
  void tapFrontPage(float dt);
  /// Puts every picture at its rest and clears the finger travel.
  void restMapRow();
  void shakePicture(engine::Node* picture, float degrees);
  /// Where page k's picture rests with page `front` centred (frame pixels).
  static engine::Vec2 pageRestPosition(int page, int front);

  // ---- Level grid (ChooiseSceneGrid.cpp) ----------------------------------
  void chooiseLevel();
  void updateLevel(float dt);
  void playThreeStarParticle(int icon);
  void clearThreeStarMark(int icon, engine::Node* marker);

  // ---- Rating prompt, gate hint, rules page (ChooiseScenePrompts.cpp) -----
  void pingjiaLayerInit();
  void pingjiaUpdate(float dt);
  void InitGuideLayer(int kind);
  void tenInit();
  void tenUpdate(float dt);
  void runGateHint(float dt);
  /// Fades the gate hint out; `timedOut` picks the close callback.
  void fadeOutGateHint(bool timedOut);
  void removeGuideLayer();
  void removeGuideLayerOnTap();
  void removeRatingLayer();
  void removeRatingLayerAndOpenStore();
  void removeRulesLayer();
  /// A guide step 2 left by a hub that closed while its hint showed ends here.
  static void finishStaleGateHint();

  // ---- Unlocks (ChooiseSceneUnlock.cpp) -------------------------------------
  void sixViewInit();
  void onTimerSixView(float dt);
  void closeSixView();
  void handleUpLockputong(int chapter);
  void handleUpLocktiaozhan();
  void handleUpLockchengsi();
  void runUnlockEffect(engine::Node* target, engine::Vec2 at, float scale, float particleScale);

  // ---- Leaderboard overlay (ChooiseSceneLeaderboard.cpp) -------------------
  void initKtPlayListView();
  void KtPlayList_onTimer(float dt);
  void KtPlayList_handleWorldList();
  void KtPlayList_handleFriendList();
  bool handleLeaderboardCode();
  /// The list follows a finger that pressed in it; the release starts the glide.
  void dragLeaderboardList(float y);
  void releaseLeaderboardList(float y);
  void showFriendsFaces(bool friends);
  void selectBoard(int board);
  void closeLeaderboardPanel();
  void glideLeaderboardList();
  void requestRanking(bool friends);
  /// Result of a ranking request (the SDK's page is copied and handled on the main thread).
  static void globalLeaderboardCallback(bool success, const char* boardId,
                                        KTLeaderboardPaginatorC* page, KTErrorC* error);
  static void showLoginViewCallback(bool success, KTUserC* user, KTErrorC* error);
  void buildRankingRows(const std::vector<KTUserC>& users);
  /// Downloads row `row`'s avatar for the hub that is current now.
  static void getHttpImg(const std::string& address, int row);
  void httpCallBack(engine::HttpClient* client, engine::HttpResponse* response);
  void closeKtPlayListView();

  // =========================================================================
  // Members. Node members are non-owning pointers into the hub's node tree,
  // set by the builder of their view and not cleared when it closes.

  // Rating prompt
  float pingjiaDelay = 0.f;
  engine::Sprite* pingjiaPanel = nullptr;
  engine::Sprite* pingjiaButtons[2] = {};
  int pingjiaViewId = -1;
  // Rules page
  engine::Sprite* tenPage = nullptr;
  engine::LayerColor* tenDimLayer = nullptr;
  int tenViewId = -1;
  engine::Sprite* tenButton = nullptr;
  bool secGiftShown = false;
  // Leaderboard overlay
  engine::Sprite* ktBoardTabs[6] = {};
  engine::LayerColor* ktDimLayer = nullptr;
  engine::Sprite* ktCloseButton = nullptr;
  engine::Sprite* ktLoginTip = nullptr;
  engine::ClippingRectangleNode* ktListClip = nullptr;
  engine::Sprite* ktListTabs[4] = {};
  engine::Sprite* ktPanelBack = nullptr;
  engine::Sprite* ktPanel = nullptr;
  int ktViewId = -1;
  int ktWorldShown = 0;
  // Chapter-gate hint
  engine::Label* guideLabel = nullptr;
  float guideLayerTime = 0.f;
  engine::LayerColor* guideDimLayer = nullptr;
  engine::Sprite* guidePictures[2] = {};
  int guideLayerId = -1;
  // Map
  engine::Sprite* starTotalBadge = nullptr;
  engine::Vec2 mapItemTarget[9];
  float chapterEnterTime = 0.f;
  float mapMoveState = 0.f;
  engine::Sprite* mapArrowLeft = nullptr;
  engine::Sprite* mapArrowRight = nullptr;
  float chapterSwitchWait = 0.f;
  engine::Sprite* mapItems[9] = {};
  IceList mapIces;
  float mapItemRunTime[8] = {};
  float mapIceTime = 0.f;
  float mapDragSum = 0.f;
  float mapDragStep = 0.f;
  float mapLastX = 0.f;
  float mapPressX = 0.f;
  engine::Sprite* mapPageDot = nullptr;
  engine::Sprite* shopButton = nullptr;
  engine::Sprite* tacticsButton = nullptr;
  engine::Sprite* survivalButton = nullptr;
  engine::Sprite* tacticsLock = nullptr;
  engine::Sprite* survivalLock = nullptr;
  engine::Sprite* chapterGates[7] = {};
  int tacticsLocked = -1;
  int survivalLocked = -1;
  // Unlock dialog
  int sixViewId = -1;
  engine::Sprite* sixUnlockButton = nullptr;
  engine::Sprite* sixCloseButton = nullptr;
  engine::LayerColor* sixDimLayer = nullptr;
  engine::Sprite* sixGround = nullptr;
  // Level grid
  SpriteList levelItems;
  engine::Sprite* levelNextItem = nullptr;
  float levelPulseAlpha = 255.f;
  bool levelPulseDown = true;
  // Top bar and back button
  engine::Sprite* titleIcon[4] = {};
  engine::Label* coinLabel = nullptr;
  engine::Label* diamondLabel = nullptr;
  engine::ClippingRectangleNode* expBarClip = nullptr;
  SpriteList lifeDigits;
  LabelList lifeTimeLabels;
  engine::Sprite* backItem = nullptr;
  float backJellyTime = 0.f;
  SpriteList emptyDigits;
  // Frame state
  bool isFadeIn = true;
  bool isStartGame = false;
  int gamekey[2] = {-1, -1};
  /// Level 0..19 chosen in chapter sceneId; -1 for the special modes.
  int chooiseLevelIndex = 0;

  // Secondary-view state the hub's frame and touch table read; the views
  // themselves (shop/) own what these mean.
  int secViewId = -1;
  int threeItemId = -1;
  int shopTabId = -1;
  int helpViewId = -1;
  int adCardKind = -1;
  engine::Sprite* shopPanel = nullptr;
  engine::LayerColor* secDimLayer = nullptr;
  float secDimAlpha = 0.f;
  bool secDimFadeIn = false;
  bool secDimFadeOut = false;
  int chooisePoolSelected[3] = {-1, -1, -1};
  engine::ClippingRectangleNode* poolCheckClips[3] = {};
  float poolCheckWidths[3] = {};
  SpriteList secTaskItems;

  // ==== Shop-side views (Classes/shop/) ====================================
  // Secondary views: top bar, lives, player level, banners, level-start
  // dialog, booster help, shop, item dialog and gift carousel. The hub's frame
  // and touch-down call the first group; the views' units define everything.
  void chooise_secInit(int kind);
  void initFisrtShop(int tab);
  void initShop(int tab, float y);
  void initChooiseInit();
  void secUpdate(float dt);
  void threeUpdate(float dt);
  void updateHelp(float dt);
  void updateLabelRun(float dt);
  /// Set-up of the shop side's own members at every hub set-up.
  void resetShopViews();
  /// Touch-down rows of the item dialog (threeItemId open) and of the open
  /// secondary view (secViewId), each one block that keeps missed taps.
  HubTouchBlock itemDialogTouchBlock();
  HubTouchBlock secViewTouchBlock();
  /// A finger that pressed a gift card (code 10002) moved to x.
  void dragGiftCards(float x);
  /// The skins page's in-use mark uncovers 10 units a frame while the shop shows it.
  void stepSkinUseMark();

  // Secondary views and their shared dim layer (shop/ChooiseSceneSecViews.cpp)
  void stepSecDim();
  void restartSecDimFadeIn();
  /// The faded-out dim layer leaves the hub; both fade flags clear with it.
  void removeSecDimLayer();

  // Lives view (shop/ChooiseSceneLivesView.cpp)
  void initLivesView();
  void livesViewUpdate();
  void closeLivesView();
  void refillLives();
  void startRefillWait();
  void shareForLives();
  void refreshLivesShareFaces();
  void refreshLivesView();
  void refreshRefillPrice();
  void landRefillHeart(engine::Node* heart, bool last);
  void removeLivesPanel();
  void removeLivesVideoCard();
  static bool livesVideoGateOpen();

  // Player-level view (shop/ChooiseSceneLevelView.cpp)
  void initLevelView();
  void levelViewUpdate();
  void removeLevelView();

  // Notices (shop/ChooiseSceneNotices.cpp)
  void addBuyResule(int item);
  void addTitleMaxLevel(int k);
  void addTitle1();
  void addtitle2();
  void addNotEnoughForMore();

  // Shop (shop/ChooiseSceneShop.cpp, shop/ChooiseSceneShopActions.cpp)
  void openShop(int tab);
  void buildToolsPage();
  void buildUpgradesPage();
  void buildDiamondsPage();
  void buildSkinsPage();
  void shopUpdate(float dt);
  void showShopTab(int tab);
  void switchShopTab(int tab, bool restartDim);
  void closeShop();
  void clearShopBusy();
  void removeShopPanel();

  // Item dialog (shop/ChooiseSceneItemDialog.cpp)
  void threeinit(int item);
  void buildItemDialogParts(int item);
  void addItemDialogPips(int level, float scale);
  void itemDialogPlus();
  void itemDialogMinus();
  void itemDialogBuy();
  void closeItemDialog();
  void refreshItemDialog();
  void showItemDialogBuyFace(bool active);

  // Level-start dialog and booster help (shop/ChooiseSceneLevelStart.cpp,
  // shop/ChooiseSceneBoosterHelp.cpp)
  void levelStartUpdate(float dt);
  void buildLevelStartTitle();
  void buildLevelStartObjectives();
  void buildBoosterSlots();
  void stepBoosterSlot(int slot);
  void refuseBooster(int slot);
  void startLevelFromDialog();
  void closeLevelStartDialog();
  void startLevelDone();
  void closeLevelStartDone();
  void initHelp();
  void removeHelpPanel();

  // Gift carousel (shop/ChooiseSceneGifts.cpp)
  void initLiBao();
  /// Carries out 10000..10002; false for any other code.
  bool giftCarouselCode();
  void pageGiftCards(int code);
  void releaseGiftCards();
  void settleGiftCards();
  void tapGiftCard();
  /// The carousel leaves with its view; `freeInput` in the level-start dialog.
  void giftCardsLeave(bool freeInput);
  void addGiftRows(HubTouchBlock& block);

  // -- Lives view
  engine::Sprite* livesPanel = nullptr;
  engine::Sprite* livesVideoCard = nullptr;
  engine::Label* livesCountdownLabel = nullptr;
  SpriteList livesPanelDigits;
  engine::Sprite* livesCloseButton = nullptr;
  engine::Sprite* livesBuyButton = nullptr;
  engine::Sprite* livesBuyButtonGrey = nullptr;
  engine::Label* livesPriceLabel = nullptr;
  engine::Label* livesPriceLabelGrey = nullptr;
  engine::Sprite* livesShareButton = nullptr;
  engine::Sprite* livesShareButtonGrey = nullptr;
  int livesRefillPrice = 0;
  bool livesBuyAllowed = false;
  /// From the close code until the panel's removal: no further taps.
  bool livesViewClosing = false;
  // -- Player-level view
  engine::LayerColor* levelViewShade = nullptr;
  engine::Sprite* levelPanel = nullptr;
  engine::ClippingRectangleNode* levelBarClip = nullptr;
  engine::Sprite* levelBar = nullptr;
  engine::Sprite* levelCloseButton = nullptr;
  bool levelViewClosing = false;
  // -- Shop
  engine::Sprite* shopTabFaces[8] = {};
  engine::Sprite* shopSlots[6] = {};
  engine::Sprite* shopSlotIcons[6] = {};
  engine::Label* toolCountLabels[6] = {};
  engine::Sprite* shopCloseButton = nullptr;
  engine::ClippingRectangleNode* skinUseClip = nullptr;
  float skinUseWidth = 0;
  float skinUseShown = -1;
  float shopCloseWait = 0;
  /// From the close code until the panel's removal the shop takes no taps.
  bool shopClosing = false;
  // -- Item dialog
  engine::Label* threeDescLabel = nullptr;
  engine::Label* threeBalanceLabel = nullptr;
  engine::Sprite* threeClose = nullptr;
  SpriteList threeQuantityDigits;
  SpriteList threeOwnedDigits;
  engine::Label* threePriceLabel = nullptr;
  engine::Label* threeShortLabel = nullptr;
  int threeQuantity = 1;
  engine::Sprite* threePanel = nullptr;
  engine::Sprite* threePlusOn = nullptr;
  engine::Sprite* threePlusOff = nullptr;
  engine::Sprite* threeMinusOn = nullptr;
  engine::Sprite* threeMinusOff = nullptr;
  engine::Sprite* threeBuyOn = nullptr;
  engine::Sprite* threeBuyOff = nullptr;
  engine::LayerColor* threeDimBand = nullptr;
  // -- Level-start dialog
  int taskIconKinds[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  engine::Sprite* levelStartCloseButton = nullptr;
  engine::Sprite* boosterHelpButton = nullptr;
  SpriteList levelNumberDigits;
  engine::Sprite* boosterSlotPictures[3] = {};
  engine::Sprite* boosterSlotFrames[3] = {};
  engine::Label* boosterPriceLabels[3] = {};
  engine::Sprite* levelStartPanel = nullptr;
  engine::Sprite* levelStartButton = nullptr;
  bool boosterOfferPending = true;
  // -- Booster help popup
  float helpAlpha = 0;
  bool helpFadeIn = false;
  bool helpFadeOut = false;
  engine::LayerColor* helpDimLayer = nullptr;
  engine::Sprite* helpPanel = nullptr;
  // -- Gift carousel
  engine::Sprite* giftPackCards[3] = {};
  engine::Sprite* giftPageMarker = nullptr;
  engine::Sprite* giftPageDots[4] = {};
  engine::Sprite* adGiftCard = nullptr;
  engine::Sprite* giftArrowLeft = nullptr;
  engine::Sprite* giftArrowRight = nullptr;
  engine::Vec2 giftCardPos[4];
  engine::Vec2 giftCardTarget[4];
  int giftPageIndex = 0;
  float giftDragStartX = 0;
  float giftDragLastX = 0;
  // ==== end of the shop-side block =========================================

 protected:
  ChooiseScene() = default;

 private:
  void resetState();
  void addBackground();
  void bindTouch();
  void addMainViewRows(HubTouchTable& table);
  void addMapRows(HubTouchTable& table);
  void addLeaderboardRows(HubTouchTable& table);
};
