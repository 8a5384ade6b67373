// The in-play leaderboard panel of the result screen (Chinese only): friends
// and world lists of the mode's KTPlay board, one row per player with rank,
// avatar, nickname and score, the own rank, the login prompt, and the drag and
// glide of the list. Answers of the SDK and of the web client come back later:
// each is checked against the request it answers, so a late answer never
// lands in a newer list or on a scene that is gone.

#include <climits>
#include <cstdio>
#include <deque>
#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "hub/KtBoardEntry.h"
#include "overlays/PlayLeaderboard.h"
#include "platform/KTPlay.h"
#include "play/PlayScene.h"
#include "state/MySoundHander.h"

using engine::Vec2;

// Index of the board on show, or -1 with no panel; avatar pictures that arrive at -1 are dropped.
int play_KtPlayList_Id = -1;
// Entry i is the avatar in row i, so showLeaderboardRows must push exactly one per row, in row
// order.
engine::RefVector<engine::Sprite> play_ktplay_imgVect;
engine::ClippingRectangleNode* KtPlayList_Clip = nullptr;
engine::Sprite* paimingSprite = nullptr;
engine::Label* paiming = nullptr;
bool play_KtPlayList_update = false;
// Distance the list moves per frame while it glides; the sign gives the direction.
float play_KtPlayList_moveSpeed = 0.f;

namespace {

constexpr engine::Color4B kTextColour{104, 76, 64, 255};
// These codes, like the two list codes below, arrive in gamekey[1] and are handled in
// runLeaderboardFrame.
constexpr int kFriendsTab = 2;
constexpr int kWorldTab = 3;
constexpr int kLoginPrompt = 4;
constexpr int kListPressed = 2008;
constexpr int kListGliding = 2009;
// The speed drops by 1 before each move, so a glide that meets no end covers 29 + 28 + ... + 1 =
// 435 units.
constexpr float kGlideSpeed = 30.f;
constexpr float kRowStep = 60.f;
constexpr int kWorldCount = 100;
constexpr int kFriendsCount = 200;
/// Avatars are small pictures; anything bigger is not one.
constexpr std::size_t kMaxAvatarBytes = 512u * 1024u;
constexpr int kMaxAvatarSide = 1024;

struct Board {
  const char* id;
  const char* icon;
  float iconScale;
};
// Indexed by the board number taken from gameMode, so the order of the rows matters; boardId and
// showLeaderboardRows check the range.
constexpr Board kBoardTable[Leaderboard::kBoards] = {
    {"KtPlayList", "ktplay_list11.png", 1.f},
    {"CSKtPlayList", "winicon1.png", 0.4f},
    {"TZKtPlayList", "winicon0.png", 0.4f},
};

/// The panel's link to the SDK and the web client: the scene it belongs to,
/// the list requests not yet answered (the SDK answers in order) and the list
/// the avatars belong to.
struct PanelLink {
  PlayScene* scene = nullptr;
  // Raised once per request; only the answer matched to this number may fill the list.
  unsigned latestRequest = 0;
  std::deque<std::pair<unsigned, std::string>> pending;  // request serial, board id
  // Raised when rows are thrown away; an avatar request keeps the value it was sent with, and its
  // picture is ignored if the two differ.
  unsigned rowsGeneration = 0;
};
PanelLink panelLink;

void clearPanelGlobals() {
  // The request serials, the unanswered requests and the avatar generation
  // run on across scenes: the SDK still answers an ended scene's requests, in
  // order, and neither those answers nor an avatar still on its way may pass
  // for what a newer panel asked for.
  panelLink.scene = nullptr;
  ++panelLink.rowsGeneration;
  play_KtPlayList_Id = -1;
  play_ktplay_imgVect.clear();
  KtPlayList_Clip = nullptr;
  paimingSprite = nullptr;
  paiming = nullptr;
  play_KtPlayList_update = false;
  play_KtPlayList_moveSpeed = 0.f;
}

/// Lives on the play scene; when the scene ends it takes the panel's globals with it.
class PanelGuard : public engine::Node {
 public:
  static PanelGuard* create(PlayScene* owner) {
    auto* guard = new PanelGuard();
    guard->owner_ = owner;
    guard->autorelease();
    return guard;
  }
  ~PanelGuard() override {
    // A newer scene may have opened its panel before the old one is destroyed; the test keeps the
    // old guard from wiping the new panel's globals.
    if (panelLink.scene == owner_) clearPanelGlobals();
  }

 private:
  PlayScene* owner_ = nullptr;
};

engine::Label* addLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                        Vec2 at, Vec2 anchor, int z = 0) {
  engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
  label->setTextColor(kTextColour);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent->addChild(label, z);
  return label;
}

engine::Sprite* addPicture(engine::Node* parent, const char* file, Vec2 at, int z = 0) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

template <typename T>
void removeAndForget(T*& node) {
  // The pointer came in by reference, so the caller's own variable is null afterwards and a second
  // call does nothing.
  if (node != nullptr) node->removeFromParentAndCleanup(true);
  node = nullptr;
}

}  // namespace

// ---- Score text ----------------------------------------------------------------

const char* Leaderboard::boardId(int board) {
  return board >= 0 && board < kBoards ? kBoardTable[board].id : nullptr;
}

// Reads an optional sign and then digits up to the first other character: "-12x" gives -12, and
// text without digits gives 0. Values outside int's range are held at its ends. play_httpCallBack
// also uses it to read the row number from a request's tag.
int Leaderboard::parseScoreText(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // One more than INT_MAX is let through because INT_MIN has that magnitude. Stopping here also
    // keeps value far from overflowing.
    if (value > static_cast<long long>(INT_MAX) + 1) break;  // past the range: stop counting
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Board 0 packs three numbers into one score: 12345 shows 12, chapter 3, level 45. The other
// boards show the number as it is. A negative score counts as 0.
Leaderboard::RowScore Leaderboard::decodeScore(int board, const std::string& text) {
  const int v = std::max(0, parseScoreText(text));
  RowScore out;
  if (board == 0) {
    out.shown = v / 1000;
    out.chapter = (v % 1000) / 100;
    out.level = v % 100;
  } else {
    out.shown = v;
  }
  return out;
}

// ---- Panel and requests ----------------------------------------------------------

void PlayScene::initPlay_ktplaylist(int, float rise) {
  using namespace engine;
  // Must come before the link is set, because clearing resets the scene as well. Pointers left
  // from an earlier panel go here too.
  clearPanelGlobals();
  panelLink.scene = this;
  addChild(PanelGuard::create(this));
  const float ys = GameInfo::get_yScale();
  rankPanel = Sprite::create("rankback.png");
  rankPanel->setScale(GameInfo::get_minScale());
  // Starts below the frame and slides up. With rise 0 it moves from -1025 to 175 design units,
  // dips by 40 and comes back to 175.
  rankPanel->setPosition(320.f * GameInfo::get_xScale(), -1025.f * ys);
  addChild(rankPanel, 101);
  rankPanel->runAction(Sequence::create(
      EaseIn::create(MoveBy::create(0.25f, {0.f, (1200.f + rise) * ys}), 1.f),
      MoveBy::create(0.04f, {0.f, -40.f * ys}), MoveBy::create(0.1f, {0.f, 40.f * ys})));

  rankFriendTabOn = addPicture(rankPanel, "ktplay_list13.png", {50.f, 306.f}, 1);
  // Matches setRankTabs(false), since the panel opens on the world list.
  rankFriendTabOn->setVisible(false);
  rankFriendTabOff = addPicture(rankPanel, "ktplay_list14.png", {50.f, 306.f}, 1);
  rankWorldTabOn = addPicture(rankPanel, "ktplay_list15.png", {145.f, 306.f}, 1);
  rankWorldTabOff = addPicture(rankPanel, "ktplay_list16.png", {145.f, 306.f}, 1);
  rankWorldTabOff->setVisible(false);
  // Cuts off rows outside the window; its height of 180 units holds three rows of kRowStep.
  KtPlayList_Clip = ClippingRectangleNode::create({15.f, 67.f, 480.f, 180.f});
  rankPanel->addChild(KtPlayList_Clip, 300);
  addPicture(rankPanel, "ktplay_list0.jpg", {255.f, 258.f}, 1);
  addPicture(rankPanel, "ktplay_list0.jpg", {255.f, 60.f}, 1);
  paimingSprite = addPicture(rankPanel, "ktplay_list2.png", {255.f, 30.f}, 1);

  rankLoginPrompt = nullptr;
  play_KtPlayList_Id = gameMode;
  play_handlerSendKtplayWorldList(gameMode);
}

void PlayScene::play_handlerSendKtplayWorldList(int board) {
  play_KtPlayList_moveY = 0.f;
  play_KtPlayList_FirstY = 0.f;
  play_KtPlayList_moveSpeed = 0.f;
  requestLeaderboard(board, false);
}

void PlayScene::play_handlerSendKtplayFriendList(int board) { requestLeaderboard(board, true); }

// Both lists come through here. The old rows and their avatars go first, then an empty holder is
// put into the clip for showLeaderboardRows to fill when the answer arrives.
void PlayScene::requestLeaderboard(int board, bool friends) {
  using namespace engine;
  play_ktplay_imgVect.clear();
  ++panelLink.rowsGeneration;  // avatars still on their way belong to the old rows
  if (play_KtPlayList_DataView != nullptr)
    play_KtPlayList_DataView->removeFromParentAndCleanup(true);
  play_KtPlayList_DataView = nullptr;
  if (KtPlayList_Clip != nullptr) {
    Sprite* rows = Sprite::create("test.png");
    rows->setPosition(252.f, 106.f);
    rows->setOpacity(0);
    rows->runAction(FadeIn::create(0.5f));
    KtPlayList_Clip->addChild(rows, 400);
    play_KtPlayList_DataView = rows;
  }
  const char* id = Leaderboard::boardId(board);
  if (id == nullptr) return;
  // Queued before the SDK is called, so the entry is there however soon the answer comes. A board
  // without an id has returned above and leaves no entry behind that no answer would take off.
  panelLink.pending.emplace_back(++panelLink.latestRequest, id);
  if (friends) {
    KTLeaderboardC::friendsLeaderboard(id, 0, kFriendsCount, play_globalLeaderboardCallback);
  } else {
    KTLeaderboardC::globalLeaderboard(id, 0, kWorldCount, play_globalLeaderboardCallback);
  }
}

void PlayScene::play_globalLeaderboardCallback(bool success, const char* boardId,
                                               KTLeaderboardPaginatorC* page, KTErrorC*) {
  // The SDK may answer on a thread of its own: the page is copied and handled
  // on the main thread.
  KTLeaderboardPaginatorC copy;
  if (success && page != nullptr) copy = *page;
  // The text is copied because the pointer belongs to the SDK and the work below may run after
  // this call has ended.
  const std::string id = boardId != nullptr ? boardId : "";
  engine::Director::getInstance()->performOnMainThread(
      [success, id, copy] { handleLeaderboardAnswer(success && !id.empty(), id, copy); });
}

void PlayScene::handleLeaderboardAnswer(bool success, const std::string& boardId,
                                        const KTLeaderboardPaginatorC& page) {
  if (panelLink.pending.empty()) return;  // nothing was asked for: not an answer of ours
  // The pair is copied, not bound by reference, so it outlives the pop below.
  const auto [serial, askedFor] = panelLink.pending.front();
  // Taken off for failed answers as well; a leftover entry would match each later answer with the
  // wrong request.
  panelLink.pending.pop_front();
  PlayScene* scene = panelLink.scene;
  // After a world request 5 and a friends request 6, the first answer is matched to 5, differs
  // from latestRequest 6 and is dropped; the second may be shown.
  if (serial != panelLink.latestRequest || askedFor != boardId) {
    engine::log("排行榜: 过期的结果被丢弃 %s", boardId.c_str());
    return;
  }
  if (!success || scene == nullptr || scene->play_KtPlayList_DataView == nullptr) return;
  scene->showLeaderboardRows(page);
}

void PlayScene::showLeaderboardRows(const KTLeaderboardPaginatorC& page) {
  using namespace engine;
  play_KtPlayList_moveY = play_KtPlayList_FirstY = play_KtPlayList_moveSpeed = 0.f;
  const int n = page.itemCount();
  play_KtPlayList_smallPosY = play_KtPlayList_DataView->getPositionY();
  // Three rows fit without scrolling. With 10 rows the list can move (10 - 3) * 60 = 420 units up
  // from its start.
  play_KtPlayList_maxPosY =
      play_KtPlayList_smallPosY + (n >= 4 ? static_cast<float>(n - 3) * kRowStep : 0.f);
  const int board =
      play_KtPlayList_Id >= 0 && play_KtPlayList_Id < Leaderboard::kBoards ? play_KtPlayList_Id : 0;
  const Vec2 left{0.f, 0.5f};
  for (int i = 0; i < n; ++i) {
    const KTUserC& entry = page.users[static_cast<std::size_t>(i)];
    // Row 0 sits at 110, row 1 at 50 and row 2 at -10, each kRowStep lower.
    Sprite* row = addPicture(play_KtPlayList_DataView, "ktplay_list3.png",
                             {0.f, 110.f - kRowStep * static_cast<float>(i)});
    addPicture(row, kBoardTable[board].icon, {340.f, 32.f})->setScale(kBoardTable[board].iconScale);
    const Leaderboard::RowScore score = Leaderboard::decodeScore(board, entry.score);
    addLabel(row, std::to_string(score.shown), "Arail", 28.f, {370.f, 32.f}, left);
    addLabel(row, KtBoardEntry::shownNickname(entry.nickname), "Arail", 23.f, {135.f, 43.f}, left);
    if (board == 0) {
      char line[64];
      std::snprintf(line, sizeof line, "第 %d 章   第 %d 关", score.chapter, score.level);
      addLabel(row, line, "Arail", 18.f, {135.f, 20.f}, left);
    }
    const int rank = i + 1;
    constexpr const char* kBadges[] = {"ktplay_list4.png", "ktplay_list5.png", "ktplay_list6.png"};
    addPicture(row, rank <= 3 ? kBadges[rank - 1] : "ktplay_list7.png", {45.f, 32.f});
    addLabel(row, std::to_string(rank), "Arail", 20.f, {45.f, rank <= 3 ? 26.f : 32.f},
             {0.5f, 0.5f});
    Sprite* avatar = addPicture(row, "psdktplay.png", {105.f, 32.f});
    avatar->setScale(0.5f);
    // Pushed before the request is sent, so that the picture finds its sprite at index i.
    play_ktplay_imgVect.pushBack(avatar);
    play_getHttpImg(entry.avatarUrl.c_str(), i, nullptr, nullptr);
  }
  if (paimingSprite != nullptr) {
    char line[64];
    std::snprintf(line, sizeof line, "我的排名 ：   %lld", page.myRank);
    if (paiming != nullptr) paiming->removeFromParentAndCleanup(true);
    paiming = addLabel(paimingSprite, line, "Arial", 30.f, {219.f, 27.f}, {0.5f, 0.5f});
  }
}

// An answer that meets the empty queue is ignored by handleLeaderboardAnswer; the serial count
// itself runs on.
void Leaderboard::forgetUnansweredRequests() { panelLink.pending.clear(); }

// ---- Avatars -------------------------------------------------------------------

void PlayScene::play_getHttpImg(const char* address, int row, engine::Ref*, void*) {
  // Addresses come from other players: only the web's own schemes are fetched.
  const std::string url = address != nullptr ? address : "";
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
  auto* request = new engine::HttpRequest();
  request->setUrl(url);
  request->setRequestType(engine::HttpRequest::Type::GET);
  // The tag brings the row number back to play_httpCallBack.
  request->setTag(std::to_string(row));
  const unsigned generation = panelLink.rowsGeneration;
  request->setResponseCallback(
      [generation](engine::HttpClient* client, engine::HttpResponse* response) {
        if (generation != panelLink.rowsGeneration) return;  // the rows it was for are gone
        play_httpCallBack(client, response);
      });
  engine::HttpClient::getInstance()->send(request);
  // Gives up this function's own reference after the hand-over to the client.
  request->release();
}

void PlayScene::play_httpCallBack(engine::HttpClient*, engine::HttpResponse* response) {
  if (response == nullptr || !response->isSucceed()) return;
  const std::vector<char>& body = *response->getResponseData();
  const std::string& tag = response->getHttpRequest()->getTag();
  const int row = Leaderboard::parseScoreText(tag);
  if (body.empty() || body.size() > kMaxAvatarBytes) {
    engine::log("头像下载: 第 %d 行的图片大小不对 (%zu 字节)", row, body.size());
    return;
  }
  // A few bytes of header can claim a picture of gigabytes: only a PNG or a
  // JPEG whose header gives an avatar's size is decoded.
  const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
  int claimedWidth = 0;
  int claimedHeight = 0;
  if (!engine::Image::peekSize(bytes, body.size(), &claimedWidth, &claimedHeight) ||
      claimedWidth > kMaxAvatarSide || claimedHeight > kMaxAvatarSide) {
    engine::log("头像下载: 第 %d 行的内容不是头像大小的图片", row);
    return;
  }
  engine::RefPtr<engine::Image> image(new engine::Image());
  // The RefPtr holds the image from here on, so the count from new is given back and the early
  // returns below free the image.
  image->release();
  if (!image->initWithImageData(bytes, body.size())) {
    engine::log("头像下载: 第 %d 行的内容不是图片", row);
    return;
  }
  // The panel may have closed in the meantime, and a row number outside the list must not reach
  // the lookup below.
  if (play_KtPlayList_Id == -1 || panelLink.scene == nullptr || row < 0 ||
      static_cast<std::size_t>(row) >= play_ktplay_imgVect.size()) {
    return;
  }
  engine::Texture* texture = engine::Texture::createWithImage(*image);
  if (texture == nullptr) return;
  engine::Sprite* avatar = play_ktplay_imgVect[static_cast<std::size_t>(row)];
  // The picture takes the placeholder's place at the placeholder's size.
  const float shown = avatar->getContentSize().width * avatar->getScaleX();
  avatar->setTexture(texture);
  const float width = avatar->getContentSize().width;
  // A placeholder 100 wide at scale 0.5 shows 50 wide; a picture 200 wide then gets scale 0.25.
  // The test avoids a division by zero.
  if (width > 0.f) avatar->setScale(shown / width);
}

// ---- Codes of the panel ------------------------------------------------------------

void PlayScene::play_showLoginViewCallback(bool success, KTUserC*, KTErrorC*) {
  if (!success) return;
  // Only sets a flag on the main thread; runLeaderboardFrame picks it up and asks for the friends
  // list, so this static callback needs no scene.
  engine::Director::getInstance()->performOnMainThread([] { play_KtPlayList_update = true; });
}

// Handles a finished login first and then the code in gamekey[1]. The tab and prompt codes are set
// to -1 in the same frame, so each runs once. A released list passes from kListPressed to
// kListGliding, which repeats until glideLeaderboardList frees the keys.
void PlayScene::runLeaderboardFrame() {
  if (play_KtPlayList_update) {
    play_KtPlayList_update = false;
    removeAndForget(rankLoginPrompt);
    play_KtPlayList_Id = gameMode;
    play_handlerSendKtplayFriendList(gameMode);
  }
  switch (gamekey[1]) {
    case kWorldTab:
      removeAndForget(rankLoginPrompt);
      removeAndForget(paiming);
      setRankTabs(false);
      play_KtPlayList_Id = gameMode;
      play_handlerSendKtplayWorldList(gameMode);
      gamekey[1] = -1;
      break;
    case kFriendsTab:
      gamekey[1] = -1;
      setRankTabs(true);
      removeAndForget(paiming);
      if (KTAccountManagerC::isLoggedIn()) {
        play_KtPlayList_Id = gameMode;
        play_handlerSendKtplayFriendList(gameMode);
        break;
      }
      // Removed first so that repeated taps on the tab do not stack prompts.
      removeAndForget(rankLoginPrompt);
      if (rankPanel != nullptr) {
        rankLoginPrompt = addPicture(rankPanel, "ktplay_list9.png", {255.f, 197.f}, 10);
        addLabel(rankLoginPrompt, "登录游戏后", "Arial", 22.f, {51.f, -30.f}, {0.5f, 0.5f}, 500);
        addLabel(rankLoginPrompt, "可以和好友们拼分数", "Arial", 22.f, {51.f, -60.f}, {0.5f, 0.5f},
                 500);
      }
      if (play_KtPlayList_DataView != nullptr)
        play_KtPlayList_DataView->removeFromParentAndCleanup(true);
      // A null view also makes handleLeaderboardAnswer drop an answer still on its way, so no rows
      // appear behind the prompt.
      play_KtPlayList_DataView = nullptr;
      break;
    case kLoginPrompt:
      KTAccountManagerC::showLoginView(true, play_showLoginViewCallback);
      gamekey[1] = -1;
      break;
    case kListPressed:
      // The sign comes from where moveY stands against moveY_first. If they are equal the speed is
      // 0 and the glide ends on its first frame.
      play_KtPlayList_moveSpeed = play_KtPlayList_moveY < play_KtPlayList_moveY_first ? -kGlideSpeed
                                  : play_KtPlayList_moveY > play_KtPlayList_moveY_first
                                      ? kGlideSpeed
                                      : 0.f;
      gamekey[1] = kListGliding;
      break;
    case kListGliding:
      glideLeaderboardList();
      break;
    default:
      break;
  }
}

void PlayScene::setRankTabs(bool friends) {
  // Each tab has an on and an off picture at the same place, and one of each pair is shown.
  for (auto [tab, shown] :
       {std::pair{rankFriendTabOn, friends}, std::pair{rankFriendTabOff, !friends},
        std::pair{rankWorldTabOn, !friends}, std::pair{rankWorldTabOff, friends}}) {
    if (tab != nullptr) tab->setVisible(shown);
  }
}

void PlayScene::glideLeaderboardList() {
  float& speed = play_KtPlayList_moveSpeed;
  // The min and max stop the speed at 0 instead of letting a fraction cross over to the other
  // sign.
  if (speed < 0.f) speed = std::min(0.f, speed + 1.f);
  if (speed > 0.f) speed = std::max(0.f, speed - 1.f);
  if (play_KtPlayList_DataView != nullptr) {
    const float y = play_KtPlayList_DataView->getPositionY() + speed;
    float clamped = y;
    if (y <= play_KtPlayList_smallPosY)
      clamped = play_KtPlayList_smallPosY;
    else if (y >= play_KtPlayList_maxPosY)
      clamped = play_KtPlayList_maxPosY;
    // Running past either end of the list stops the glide at once.
    if (clamped != y) speed = 0.f;
    play_KtPlayList_DataView->setPositionY(clamped);
  }
  // Stands outside the test for the data view, so the keys are freed even if the list was removed
  // during the glide.
  if (speed == 0.f) gamekey[1] = gamekey[0] = -1;
}
