// The hub's leaderboard overlay: three KTPlay boards (stars, tactics,
// survival) in a friends or a world ranking, rows that the finger drags and
// that glide on, the login prompt and friend requests, and one avatar
// download per row.

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/HttpResponse.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "hub/ChooiseScene.h"
#include "hub/HubLayout.h"
#include "hub/KtBoardEntry.h"
#include "platform/KTPlay.h"
#include "state/GameInfo.h"

using engine::Vec2;
using HubLayout::designPoint;

// Position in kBoards, 0 to 2. Both the request and the row layout read it, so it must be set
// before a ranking is asked for.
int ktplayList_index = 0;
bool KtPlayList_isLogin = false;
// Set by the login callback and consumed by KtPlayList_onTimer(), so the ranking is asked for from
// the frame loop and not inside the callback.
bool KtPlayList_update = false;
// Parent of all rows; scrolling moves only this node. It is null while no list exists, and code
// that moves it or adds to it tests for that.
engine::Sprite* KtPlayList_DataView = nullptr;
// Avatars in row order. A download's tag is the index into this list, so the order must match the
// rows.
engine::RefVector<engine::Sprite> KtPlayList_imgVect;
engine::Sprite* KtPlayList_sendFriend = nullptr;
// The finger's last height during a drag. KtPlayList_moveY_first keeps where the touch began and
// KtPlayList_moveY where it ended; comparing those two gives the glide its direction.
float KtPlayList_FirstY = 0.f;
float KtPlayList_moveY_first = 0.f;
float KtPlayList_moveY = 0.f;
// Limits for the list's height, set in buildRankingRows(). The lower one shows the first row, the
// upper one the last.
float KtPlayList_smallPosY = 0.f;
float KtPlayList_maxPosY = 0.f;
float KtPlayList_moveSpeed = 0.f;
// Goes up whenever the list is replaced or closed. Requests keep the number they started with, and
// an answer with an older number is dropped.
int KtPlayList_generation = 0;
// The SDK answers every request once and in order, so an answer belongs to
// the oldest request still open; it is stale when the list was switched or
// closed meanwhile.
std::deque<int> KtPlayList_unanswered;

namespace {

namespace Code {
constexpr int locked = -100;
constexpr int friends = 1004;
constexpr int worldList = 1005;
constexpr int login = 1006;
constexpr int friendRequests = 1007;
constexpr int listReleased = 2008;
constexpr int gliding = 2009;
constexpr int close = 2010;
// Three codes in a row: 5550 is stars, 5551 tactics and 5552 survival. Subtracting the first gives
// the board's index.
constexpr int firstBoard = 5550;
}  // namespace Code

constexpr int kDimZ = 199;
constexpr int kPanelZ = 200;
constexpr float kRowStep = 66.f;
// Six rows of 66 are 396 units, which fit the clip's height of 430. Only rows beyond the sixth
// make the list scroll.
constexpr int kRowsShown = 6;
// Units per frame, lowered by 1 before each step, so a free glide covers 29 + 28 + ... + 1 = 435
// units.
constexpr float kGlideSpeed = 30.f;
constexpr std::size_t kMaxAvatarBytes = 256u * 1024u;
constexpr int kMaxAvatarSide = 1024;
const engine::Color4B kTextColour(104, 76, 64, 255);

struct Board {
  const char* id;
  const char* icon;
  float iconScale;
};
constexpr Board kBoards[3] = {{"KtPlayList", "ktplay_list11.png", 1.f},
                              {"CSKtPlayList", "winicon1.png", 0.4f},
                              {"TZKtPlayList", "winicon0.png", 0.4f}};

/// The board of the list last asked for; a result for another board is stale.
std::string requestedBoard;

engine::Sprite* addSprite(engine::Node* parent, const char* file, Vec2 at, int z) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

// The default anchor is the middle of the left edge, so text of different lengths starts at the
// same x. The rank number passes its own anchor to be centred.
engine::Label* addRowText(engine::Node* row, const std::string& text, float size, Vec2 at,
                          Vec2 anchor = {0.f, 0.5f}) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arail", size);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  label->setTextColor(kTextColour);
  row->addChild(label);
  return label;
}

void showNode(engine::Node* node, bool visible) {
  if (node != nullptr) node->setVisible(visible);
}

bool webAddress(const std::string& address) {
  // rfind() with position 0 can match only at the very start, which makes this a prefix test. The
  // comparison is case sensitive.
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

/// The row number a response's tag names, or -1.
int rowOfTag(const std::string& tag) {
  // Six digits are at most 999999, so the sum below cannot overflow an int.
  if (tag.empty() || tag.size() > 6) return -1;
  int row = 0;
  for (char c : tag) {
    if (c < '0' || c > '9') return -1;
    // "47" becomes 4, then 4 * 10 + 7 = 47.
    row = row * 10 + (c - '0');
  }
  return row;
}

}  // namespace

// ---- Opening and closing ------------------------------------------------------

void ChooiseScene::initKtPlayListView() {
  // Builds the overlay and slides it in, but asks for no ranking yet. The end of the slide posts
  // the code that does, so the first list takes the same path as a tap on a board tab.
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const float ms = GameInfo::get_minScale();
  ktDimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 640.f * xs, 960.f * ys);
  ktDimLayer->setPosition(0.f, 0.f);
  ktDimLayer->setOpacity(0);
  ktDimLayer->runAction(engine::FadeTo::create(0.5f, 180));
  addChild(ktDimLayer, kDimZ);

  KtPlayList_isLogin = KtPlayList_update = false;
  KtPlayList_DataView = nullptr;
  KtPlayList_imgVect.clear();
  // Answers still on their way from an earlier opening no longer match after this.
  ++KtPlayList_generation;
  KtPlayList_isLogin = KTAccountManagerC::isLoggedIn();
  engine::log(KtPlayList_isLogin ? "初始化 星星排行榜  ktplay  已经登录"
                                 : "初始化 星星排行榜  ktplay  未登录");
  // Anything but -1 makes update() call KtPlayList_onTimer() and lets downloaded avatars through.
  ktViewId = 5;
  ktplayList_index = 0;

  ktPanel = engine::Sprite::create("test.png");
  ktPanel->setScale(ms);
  // Starts above the visible 960 units. The moves below add up to -1000, so the panel comes to
  // rest at 480, the centre that addLeaderboardRows() uses for its drag area.
  ktPanel->setPosition(designPoint(320.f, 1480.f));
  addChild(ktPanel, kPanelZ);
  ktPanelBack = addSprite(ktPanel, "ktplay_list12.png", {0.f, 0.f}, kPanelZ);

  // Pairs of faces: even entries are the selected look and odd ones the normal look. The board's
  // index times 2 finds the pair.
  const char* faces[6] = {"paihang6.png", "paihang5.png", "paihang2.png",
                          "paihang1.png", "paihang4.png", "paihang3.png"};
  const Vec2 selectedAt[3] = {{167.f, 94.f}, {320.f, 94.f}, {473.5f, 94.f}};
  const Vec2 normalAt[3] = {{-169.f, -350.f}, {-0.5f, -350.f}, {170.f, -350.f}};
  for (int board = 0; board < 3; ++board) {
    // The two faces have different parents, so their positions are in different coordinate systems
    // and can't be compared or swapped.
    ktBoardTabs[2 * board] = addSprite(ktPanelBack, faces[2 * board], selectedAt[board], 100);
    ktBoardTabs[2 * board]->setVisible(board == 0);
    ktBoardTabs[2 * board + 1] = addSprite(ktPanel, faces[2 * board + 1], normalAt[board], 100);
  }
  ktPanel->runAction(engine::Sequence::create(
      engine::MoveBy::create(0.2f, Vec2(0.f, -1020.f * ys)),
      engine::MoveBy::create(0.08f, Vec2(0.f, 60.f * ys)),
      engine::MoveBy::create(0.08f, Vec2(0.f, -40.f * ys)), engine::CallFunc::create([this] {
        // Frees the keys that handleMapHubCode() locked. It has to come before the next line, or
        // it would wipe out the code just posted.
        resetGameKeys();
        gamekey[1] = Code::firstBoard;  // the stars board's world ranking
      })));

  ktCloseButton = addSprite(ktPanelBack, "boxsecclose.png", {567.f, 660.f}, kPanelZ);
  // Cuts off rows that scroll out. The touch area in addLeaderboardRows() has the same 440 by 430,
  // so a change here belongs there too.
  ktListClip = engine::ClippingRectangleNode::create(engine::Rect(100.f, 143.f, 440.f, 430.f));
  ktPanelBack->addChild(ktListClip, 300);
  const char* listFaces[4] = {"ktplay_list13.png", "ktplay_list14.png", "ktplay_list15.png",
                              "ktplay_list16.png"};
  for (int i = 0; i < 4; ++i) {
    // Entries 0 and 1 share the left place and 2 and 3 the right one, so only one of each pair may
    // be visible.
    ktListTabs[i] =
        addSprite(ktPanelBack, listFaces[i], i < 2 ? Vec2(120.f, 634.f) : Vec2(215.f, 634.f), 200);
  }
  showFriendsFaces(true);
  addSprite(ktPanelBack, "ktplay_list0.jpg", {320.f, 573.f}, 200);
  addSprite(ktPanelBack, "ktplay_list0.jpg", {320.f, 120.f}, 200);

  // Null for a player who is logged in; the prompt exists only when there is something to log in
  // to.
  ktLoginTip = nullptr;
  if (!KtPlayList_isLogin) {
    ktLoginTip = addSprite(ktPanelBack, "ktplay_list9.png", {320.f, 376.f}, 300);
    for (const auto& [text, y] :
         {std::pair{"登录游戏后", -30.f}, std::pair{"可以和好友们拼分数", -60.f}}) {
      engine::Label* line = engine::Label::createWithSystemFont(text, "Arial", 22.f);
      line->setAnchorPoint({0.5f, 0.5f});
      line->setPosition(51.f, y);
      line->setTextColor(kTextColour);
      ktLoginTip->addChild(line, 500);
    }
  }
}

// Shows one face at each of the two places: 0 and 3 for the friends ranking, 1 and 2 for the world
// ranking.
void ChooiseScene::showFriendsFaces(bool friends) {
  showNode(ktListTabs[0], friends);
  showNode(ktListTabs[3], friends);
  showNode(ktListTabs[1], !friends);
  showNode(ktListTabs[2], !friends);
}

void ChooiseScene::selectBoard(int board) {
  for (int b = 0; b < 3; ++b) {
    showNode(ktBoardTabs[2 * b], b == board);
    showNode(ktBoardTabs[2 * b + 1], b != board);
  }
}

// Runs at the end of the slide out, or directly when there is no panel. The list and the request
// button sit inside the panel, so they are removed before it, and their globals are set to null
// because they outlive the hub.
void ChooiseScene::closeKtPlayListView() {
  resetGameKeys();
  if (KtPlayList_DataView != nullptr) KtPlayList_DataView->removeFromParent();
  if (KtPlayList_sendFriend != nullptr) KtPlayList_sendFriend->removeFromParent();
  KtPlayList_DataView = nullptr;
  KtPlayList_sendFriend = nullptr;
  if (ktDimLayer != nullptr) ktDimLayer->removeFromParent();
  ktDimLayer = nullptr;
  ktViewId = -1;
  // Back to the value for friends, matching the tab faces a new overlay starts with.
  ktWorldShown = 0;
  if (ktPanel != nullptr) ktPanel->removeFromParent();
  ktPanel = nullptr;
  ++KtPlayList_generation;  // answers for this overlay are dropped from now on
}

// ---- The frame and its codes ----------------------------------------------------

void ChooiseScene::KtPlayList_onTimer(float) {
  // Acts only in the frame after a successful login: the prompt goes away and the friends ranking,
  // which needs the login, is requested.
  if (!KtPlayList_update) return;
  KtPlayList_update = false;
  if (ktLoginTip != nullptr) ktLoginTip->removeFromParent();
  ktLoginTip = nullptr;
  KtPlayList_handleFriendList();
}

// Called from the default case of handleMapHubCode(). Returns false for a code that is not the
// leaderboard's, so the caller knows it is still unhandled.
bool ChooiseScene::handleLeaderboardCode() {
  const int code = gamekey[1];
  if (code >= Code::firstBoard && code < Code::firstBoard + 3) {
    // Code 5551 gives 5551 - 5550 = 1, the tactics board. This must come before the request below,
    // which reads the index.
    ktplayList_index = code - Code::firstBoard;
    selectBoard(ktplayList_index);
    if (!KtPlayList_isLogin) showNode(ktLoginTip, false);
    // A change of board always loads the world ranking, even if friends were on show before.
    KtPlayList_handleWorldList();
    ktWorldShown = 1;
    showFriendsFaces(false);
    gamekey[1] = -1;
    return true;
  }
  switch (code) {
    case Code::friends:
      if (!KtPlayList_isLogin) showNode(ktLoginTip, true);
      // Only a real switch loads anything; a tap on the list already shown sends no second
      // request.
      if (ktWorldShown == 1) {
        if (KtPlayList_isLogin) {
          KtPlayList_handleFriendList();
        } else {
          // Without a login there is no friends ranking to ask for, so the world rows are just
          // taken away and the prompt stands in their place.
          KtPlayList_imgVect.clear();
          if (KtPlayList_DataView != nullptr) KtPlayList_DataView->removeFromParent();
          KtPlayList_DataView = nullptr;
          // A world ranking or an avatar still under way must not fill the emptied list.
          ++KtPlayList_generation;
        }
        ktWorldShown = 0;
        showFriendsFaces(true);
      }
      gamekey[1] = -1;
      return true;
    case Code::worldList:
      if (!KtPlayList_isLogin) showNode(ktLoginTip, false);
      if (ktWorldShown == 0) {
        KtPlayList_handleWorldList();
        ktWorldShown = 1;
        showFriendsFaces(false);
      }
      gamekey[1] = -1;
      return true;
    case Code::login:
      // Cleared before the login view opens; its result comes later through the callback and not
      // through a code.
      gamekey[1] = -1;
      KTAccountManagerC::showLoginView(true, &ChooiseScene::showLoginViewCallback);
      return true;
    case Code::friendRequests:
      gamekey[1] = -1;
      GameInfo::runJellyAction(KtPlayList_sendFriend, 1.f);
      KTFriendshipC::showFriendRequestsView();
      return true;
    case Code::listReleased:
      // Ending higher than the touch began sends the list up, ending lower sends it down. Equal
      // heights give 0, and the glide then ends in its first frame and frees the keys.
      KtPlayList_moveSpeed = KtPlayList_moveY < KtPlayList_moveY_first   ? -kGlideSpeed
                             : KtPlayList_moveY > KtPlayList_moveY_first ? kGlideSpeed
                                                                         : 0.f;
      // Handing over to the next code makes glideLeaderboardList() run once a frame until the list
      // stops.
      gamekey[1] = Code::gliding;
      return true;
    case Code::gliding:
      glideLeaderboardList();
      return true;
    case Code::close:
      closeLeaderboardPanel();
      return true;
    default:
      return false;
  }
}

// Only starts the way out; the overlay stays alive until the sequence ends and calls
// closeKtPlayListView(). The moves add up to -60 + 40 + 1020 = 1000, which takes the panel from
// 480 back to 1480.
void ChooiseScene::closeLeaderboardPanel() {
  const float ys = GameInfo::get_yScale();
  if (ktPanel != nullptr) {
    ktPanel->runAction(
        engine::Sequence::create(engine::MoveBy::create(0.2f, Vec2(0.f, -60.f * ys)),
                                 engine::MoveBy::create(0.08f, Vec2(0.f, 40.f * ys)),
                                 engine::MoveBy::create(0.08f, Vec2(0.f, 1020.f * ys)),
                                 engine::CallFunc::create([this] { closeKtPlayListView(); })));
  }
  if (ktDimLayer != nullptr) ktDimLayer->runAction(engine::FadeTo::create(0.5f, 0));
  GameInfo::runJellyAction(ktCloseButton, 1.f);
  // Stops further taps while the panel leaves. closeKtPlayListView() frees the keys again.
  gamekey[0] = gamekey[1] = Code::locked;
  // Without a panel no sequence would ever make the closing call, and the keys would stay locked.
  if (ktPanel == nullptr) closeKtPlayListView();
}

void ChooiseScene::glideLeaderboardList() {
  // Brings the speed one unit nearer to 0 in each frame. The max and min stop it at exactly 0,
  // which the test at the end relies on.
  if (KtPlayList_moveSpeed > 0.f) KtPlayList_moveSpeed = std::max(0.f, KtPlayList_moveSpeed - 1.f);
  if (KtPlayList_moveSpeed < 0.f) KtPlayList_moveSpeed = std::min(0.f, KtPlayList_moveSpeed + 1.f);
  if (KtPlayList_DataView != nullptr) {
    const float y = KtPlayList_DataView->getPositionY() + KtPlayList_moveSpeed;
    // Reaching either limit puts the list exactly on it and ends the glide at once, without a
    // bounce.
    if (y <= KtPlayList_smallPosY) {
      KtPlayList_DataView->setPositionY(KtPlayList_smallPosY);
      KtPlayList_moveSpeed = 0.f;
    } else if (y >= KtPlayList_maxPosY) {
      KtPlayList_DataView->setPositionY(KtPlayList_maxPosY);
      KtPlayList_moveSpeed = 0.f;
    } else {
      KtPlayList_DataView->setPositionY(y);
    }
  } else {
    // With no list there is nothing to glide, so the speed drops to 0 and the keys are freed in
    // this same frame.
    KtPlayList_moveSpeed = 0.f;
  }
  if (KtPlayList_moveSpeed == 0.f) resetGameKeys();
}

void ChooiseScene::dragLeaderboardList(float y) {
  if (KtPlayList_DataView != nullptr) {
    // Adds the finger's step since the last call. With the list at 500 and the finger going from
    // 300 to 320, the list moves to 520, within the limits.
    const float n = KtPlayList_DataView->getPositionY() + (y - KtPlayList_FirstY);
    KtPlayList_DataView->setPositionY(n <= KtPlayList_smallPosY ? KtPlayList_smallPosY
                                      : n >= KtPlayList_maxPosY ? KtPlayList_maxPosY
                                                                : n);
  }
  // Updated even when the list is held at a limit, so it follows at once when the finger turns
  // round.
  KtPlayList_FirstY = y;
}

// Only notes the height; the released code compares it with the start of the touch and sets the
// speed.
void ChooiseScene::releaseLeaderboardList(float y) { KtPlayList_moveY = y; }

// Builds the overlay's touch areas from its present state, so what it adds depends on the login.
// The codes named here are those handleLeaderboardCode() answers.
void ChooiseScene::addLeaderboardRows(HubTouchTable& table) {
  HubTouchBlock block{"leaderboard", true, {}};
  // Tabs 1, 3 and 5 are the normal faces, the ones shown for boards that are not selected.
  HubTouch::addButton(block, ktBoardTabs[1], 169.f, 126.f, Code::firstBoard, true);
  HubTouch::addButton(block, ktBoardTabs[3], 169.f, 126.f, Code::firstBoard + 1, true);
  HubTouch::addButton(block, ktBoardTabs[5], 104.f, 85.f, Code::firstBoard + 2, true);
  HubTouch::addButton(block, ktCloseButton, 80.f, 80.f, Code::close, true);
  HubTouch::addButton(block, ktListTabs[2], 104.f, 85.f, Code::worldList, true);
  HubTouch::addButton(block, ktListTabs[0], 104.f, 85.f, Code::friends, true);
  // The prompt is hidden while the world ranking shows, and a hidden prompt must not open the
  // login view.
  if (!KtPlayList_isLogin && ktLoginTip != nullptr && ktLoginTip->isVisible()) {
    HubTouch::addButton(block, ktLoginTip, 103.f, 65.f, Code::login, true);
  }
  if (KtPlayList_isLogin) {
    HubTouch::addButton(block, KtPlayList_sendFriend, 103.f, 65.f, Code::friendRequests, true);
    const float ms = GameInfo::get_minScale();
    const Vec2 centre = designPoint(320.f, 480.f);
    // The list's drag area, centred like the panel at rest. It is scaled by the smaller factor
    // because the panel is too.
    block.rows.push_back({"leaderboard",
                          {centre.x - 220.f * ms, centre.y - 215.f * ms, 440.f * ms, 430.f * ms},
                          Code::listReleased,
                          true,
                          [](Vec2 p) { KtPlayList_FirstY = KtPlayList_moveY_first = p.y; }});
  }
  table.push_back(std::move(block));
}

// ---- Rankings -------------------------------------------------------------------

void ChooiseScene::KtPlayList_handleWorldList() {
  engine::log("世界排行榜 ");
  KtPlayList_moveY = KtPlayList_FirstY = KtPlayList_moveSpeed = 0.f;
  requestRanking(false);
}

void ChooiseScene::KtPlayList_handleFriendList() {
  engine::log("好友排行榜 ");
  requestRanking(true);
}

// Clears the old list, puts an empty holder in its place and sends one request. The rows come
// later, when globalLeaderboardCallback() finds that the answer still fits.
void ChooiseScene::requestRanking(bool friends) {
  // Made anew for each ranking, because the login may have changed since the last one.
  if (KtPlayList_sendFriend != nullptr) KtPlayList_sendFriend->removeFromParent();
  KtPlayList_sendFriend = nullptr;
  if (KtPlayList_isLogin && ktPanelBack != nullptr) {
    KtPlayList_sendFriend = addSprite(ktPanelBack, "ktplay_list10.png", {475.f, 610.f}, 400);
  }
  if (friends) {
    showNode(ktListTabs[0], true);
    showNode(ktListTabs[1], false);
  }
  // The avatars belong to rows about to be removed, so the index list is emptied together with
  // them.
  KtPlayList_imgVect.clear();
  ++KtPlayList_generation;  // a late avatar of the old list finds no row
  if (KtPlayList_DataView != nullptr) KtPlayList_DataView->removeFromParent();
  KtPlayList_DataView = nullptr;
  if (ktListClip != nullptr) {
    // Created before the answer comes, as the callback takes a missing holder to mean that no list
    // is wanted. Its height, 426, becomes the lower scroll limit.
    KtPlayList_DataView = addSprite(ktListClip, "test.png", {320.f, 426.f}, 400);
    KtPlayList_DataView->setOpacity(0);
    KtPlayList_DataView->runAction(engine::FadeIn::create(0.5f));
  }
  const Board& board = kBoards[ktplayList_index];
  requestedBoard = board.id;
  // One entry for one request, added after the generation went up and before the request is sent.
  // A request without its entry would pair later answers with the wrong numbers.
  KtPlayList_unanswered.push_back(KtPlayList_generation);
  if (friends) {
    KTLeaderboardC::friendsLeaderboard(board.id, 0, 200, &ChooiseScene::globalLeaderboardCallback);
  } else {
    KTLeaderboardC::globalLeaderboard(board.id, 0, 100, &ChooiseScene::globalLeaderboardCallback);
  }
}

// Static, because the SDK takes a plain function; the hub is looked up again on the main thread,
// where it may be gone by then.
void ChooiseScene::globalLeaderboardCallback(bool success, const char* boardId,
                                             KTLeaderboardPaginatorC* page, KTErrorC*) {
  engine::log("排行榜  读取后处理  ");
  // The page is the SDK's only during the call; the rows are built on the
  // main thread from a copy.
  std::vector<KTUserC> users;
  if (success && page != nullptr) users = page->users;
  // A null id must not reach std::string. The empty text matches none of the board ids, so such an
  // answer is dropped below.
  const std::string board = boardId != nullptr ? boardId : "";
  engine::Director::getInstance()->performOnMainThread([success, board, users = std::move(users)] {
    int generation = -1;  // an answer to no request of ours
    // The entry is taken off before any test, since failed and stale answers use up their place
    // too. With 4 and 5 open, the first answer takes 4 and is dropped as stale, and the second
    // takes 5 and builds the rows.
    if (!KtPlayList_unanswered.empty()) {
      generation = KtPlayList_unanswered.front();
      KtPlayList_unanswered.pop_front();
    }
    ChooiseScene* hub = currentChooiseScene;
    if (!success || hub == nullptr || KtPlayList_DataView == nullptr) return;
    // Both must fit: the generation shows that the list was not replaced, and the id that the
    // answer is for the board last asked for.
    if (generation != KtPlayList_generation || board != requestedBoard) return;
    hub->buildRankingRows(users);
  });
}

// The caller has checked that KtPlayList_DataView exists. An empty list of users is fine: it gives
// no rows and equal scroll limits.
void ChooiseScene::buildRankingRows(const std::vector<KTUserC>& users) {
  KtPlayList_moveY = KtPlayList_FirstY = KtPlayList_moveSpeed = 0.f;
  const int n = static_cast<int>(users.size());
  KtPlayList_smallPosY = KtPlayList_DataView->getPositionY();
  // Ten users leave 10 - 6 = 4 rows hidden, so the list may rise by 4 * 66 = 264, from 426 to 690.
  // With six or fewer both limits are equal and the list stays put.
  KtPlayList_maxPosY =
      KtPlayList_smallPosY + (n > kRowsShown ? static_cast<float>(n - kRowsShown) * kRowStep : 0.f);
  const Board& board = kBoards[ktplayList_index];
  for (int i = 0; i < n; ++i) {
    const KTUserC& user = users[static_cast<std::size_t>(i)];
    // Rows go downwards from 110 in steps of 66: the first at 110, the second at 44, the third at
    // -22.
    engine::Sprite* row =
        addSprite(KtPlayList_DataView, "ktplay_list3.png", {0.f, 110.f - kRowStep * i}, 0);
    engine::Sprite* icon = addSprite(row, board.icon, {340.f, 32.f}, 0);
    icon->setScale(board.iconScale);
    // The score is decoded according to the board. Chapter and level are used only for the stars
    // board below.
    const KtBoardEntry entry = KtBoardEntry::decode(ktplayList_index, user.score);
    addRowText(row, std::to_string(entry.shown), 28.f, {370.f, 32.f});
    addRowText(row, KtBoardEntry::shownNickname(user.nickname), 23.f, {135.f, 43.f});
    if (ktplayList_index == 0) {
      char line[64];
      std::snprintf(line, sizeof line, "第 %d 章   第 %d 关", entry.chapter, entry.level);
      addRowText(row, line, 18.f, {135.f, 20.f});
    }
    const char* badges[3] = {"ktplay_list4.png", "ktplay_list5.png", "ktplay_list6.png"};
    // The first three ranks have a badge of their own, and their number sits 6 units lower than on
    // the common one.
    addSprite(row, i < 3 ? badges[i] : "ktplay_list7.png", {45.f, 32.f}, 0);
    addRowText(row, std::to_string(i + 1), 20.f, {45.f, i < 3 ? 26.f : 32.f}, {0.5f, 0.5f});
    engine::Sprite* avatar = addSprite(row, "psdktplay.png", {105.f, 32.f}, 0);
    avatar->setScale(0.5f);
    // Pushed for each user, also for one without a usable address; skipping a row would shift
    // later pictures to the wrong player.
    KtPlayList_imgVect.pushBack(avatar);
    // Comes after the push, so the row's avatar is already in the list when the answer looks for
    // it.
    getHttpImg(user.avatarUrl, i);
  }
  engine::log("获取好友列表成功 ");
}

void ChooiseScene::showLoginViewCallback(bool success, KTUserC*, KTErrorC*) {
  // Both flags are changed on the main thread, where the frame loop reads them. A failed login
  // sets no update, so the prompt stays as it is.
  engine::Director::getInstance()->performOnMainThread([success] {
    KtPlayList_isLogin = success;
    if (success) KtPlayList_update = true;
  });
}

// ---- Avatars --------------------------------------------------------------------

void ChooiseScene::getHttpImg(const std::string& address, int row) {
  // Addresses come from other players: only web addresses are fetched.
  if (!webAddress(address)) return;
  // Starts with a reference of our own, which the release() after send() gives back. Without that
  // call one request per row would leak.
  auto* request = new engine::HttpRequest();
  request->setUrl(address);
  request->setRequestType(engine::HttpRequest::Type::GET);
  char tag[16];
  // The row number travels as decimal text, which rowOfTag() turns back into an index.
  std::snprintf(tag, sizeof tag, "%d", row);
  request->setTag(tag);
  // Copied into the callback by value. Reading the global there instead would compare it with
  // itself, and an old picture would land on a new list.
  const int generation = KtPlayList_generation;
  request->setResponseCallback(
      [generation](engine::HttpClient* client, engine::HttpResponse* response) {
        // The hub (and the list) of the request, if both are still there.
        ChooiseScene* hub = currentChooiseScene;
        if (hub == nullptr || generation != KtPlayList_generation) return;
        hub->httpCallBack(client, response);
      });
  engine::HttpClient::getInstance()->send(request);
  request->release();
}

// Puts a downloaded picture into its row. An early return at any step simply leaves the
// placeholder showing.
void ChooiseScene::httpCallBack(engine::HttpClient*, engine::HttpResponse* response) {
  if (response == nullptr) return;
  if (!response->isSucceed()) {
    engine::log("读取网络图片失败");
    return;
  }
  engine::log("读取网络图片");
  const int row = rowOfTag(response->getHttpRequest()->getTag());
  const std::vector<char>& body = *response->getResponseData();
  // Checked before anything is read from the bytes; a body of exactly 256 KB still passes.
  if (body.empty() || body.size() > kMaxAvatarBytes) return;
  // A few bytes of header can claim a picture of gigabytes: only a PNG or a
  // JPEG whose header gives an avatar's size is decoded.
  const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
  int claimedWidth = 0;
  int claimedHeight = 0;
  if (!engine::Image::peekSize(bytes, body.size(), &claimedWidth, &claimedHeight) ||
      claimedWidth > kMaxAvatarSide || claimedHeight > kMaxAvatarSide) {
    return;
  }
  auto* image = new engine::Image();
  // The decoded size is tested again, because the first check saw only what the header claimed.
  // The lower bound also rules out an empty picture.
  const bool decoded = image->initWithImageData(bytes, body.size()) && image->getWidth() > 0 &&
                       image->getWidth() <= kMaxAvatarSide && image->getHeight() > 0 &&
                       image->getHeight() <= kMaxAvatarSide;
  engine::Texture* texture = decoded ? engine::Texture::createWithImage(*image) : nullptr;
  // Released whether or not decoding worked; from here on only the texture is needed.
  image->release();
  if (texture == nullptr) return;
  engine::log("已经更换了图片");
  // The row comes from text and is -1 when that was not a number, so it must be tested before it
  // is used as an index.
  if (ktViewId == -1 || row < 0 || static_cast<std::size_t>(row) >= KtPlayList_imgVect.size()) {
    return;  // the texture is autoreleased with nothing holding it
  }
  engine::Sprite* avatar = KtPlayList_imgVect[static_cast<std::size_t>(row)];
  // The picture takes the placeholder's place at the placeholder's drawn width.
  const float placeholderWidth = avatar->getContentSize().width * avatar->getScaleX();
  avatar->setTexture(texture);
  const float width = avatar->getContentSize().width;
  // One scale for both directions keeps the picture's proportions, so its height may differ from
  // the placeholder's. The test avoids a division by zero.
  if (width > 0.f) avatar->setScale(placeholderWidth / width);
  engine::log("vector 长度 :%d", static_cast<int>(KtPlayList_imgVect.size()));
}
