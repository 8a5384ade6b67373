// The hub's leaderboard overlay: rows from the KTPlay stand-in's boards, the
// score decoding, stale answers dropped, and avatars downloaded from a
// loopback server through the engine's web client.

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Texture.h"
#include "hub/AvatarServer.h"
#include "hub/HubFixture.h"
#include "hub/KtBoardEntry.h"
#include "io/PictureBombs.h"
#include "platform/KTPlay.h"

namespace {

std::vector<KTUserC> players(int n, const std::string& avatar = "") {
  std::vector<KTUserC> users;
  for (int i = 0; i < n; ++i) {
    KTUserC user;
    user.nickname = "player" + std::to_string(i);
    // Scores fall by 1000 per player and end in 105. Player 0 has 20105, which the stars board
    // reads as 20 stars, chapter 1, level 5. They stay positive for up to 21 players.
    user.score = std::to_string((20 - i) * 1000 + 105);
    user.avatarUrl = avatar;
    users.push_back(user);
  }
  return users;
}

/// A 40 x 40 picture as bytes, in the format the file name's extension names.
std::string pictureBytes(const std::filesystem::path& folder, const char* name = "avatar.png") {
  // 40 pixels is chosen to differ from the placeholder's 96, so a texture's width tells which of
  // the two a row shows.
  std::vector<uint8_t> pixels(40 * 40 * 4, 200);
  auto* image = new engine::Image();
  EXPECT_TRUE(image->initWithRawData(pixels.data(), 40, 40));
  const std::string path = (folder / name).string();
  EXPECT_TRUE(image->saveToFile(path));
  image->release();
  // Binary mode keeps the picture's bytes unchanged on platforms that translate line endings in
  // text files.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The KTPlay script is static and outlives a test, so it is reset at both ends. Otherwise one
// test's boards, login or requests could show up in the next.
class LeaderboardTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    GameInfo::setDeviceLanguageForDesktop("zh-Hans");  // the overlay is the Chinese build's
    GameInfo::initGameInfo({640.f, 960.f});
    platform::KTPlayScript::reset();
    platform::KTPlayScript::setLoggedIn(true);
  }
  void TearDown() override {
    platform::KTPlayScript::reset();
    HubTest::TearDown();
  }

  /// Opens the overlay from the map's star badge and waits for its first list.
  ChooiseScene* openOverlay() {
    ChooiseScene* hub = openHub();
    wait(0.6f);
    // The star badge answers with code 1003. The wait before it lets the hub finish opening, and
    // the one after it covers the slide-in and the first answer.
    tap(320.f, 330.f);
    wait(1.f);
    return hub;
  }

  /// Runs frames until `done` holds (the web client answers on its own thread).
  template <typename Done>
  static bool waitFor(Done done) {
    // Frames alone can pass faster than a network answer, so each round also sleeps 10 ms, which
    // gives the wait at least 3 seconds before it gives up. The condition is tested many times and
    // once more at the end, so it must have no side effects.
    for (int i = 0; i < 300 && !done(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
};

}  // namespace

TEST(KtBoardEntryTest, ScoresDecodeByBoard) {
  struct Case {
    int board;
    const char* text;
    int shown, chapter, level;
  };
  // On board 0 the last two digits are the level, the hundreds digit is the chapter and the rest
  // is the number shown: 12305 gives 12, 3 and 5. Boards 1 and 2 show the plain number. Reading
  // stops at the first non-digit, negative scores become 0, and a number too large for int is held
  // at INT_MAX.
  for (const Case c : {Case{0, "12305", 12, 3, 5}, Case{0, "+7abc", 0, 0, 7}, Case{0, "", 0, 0, 0},
                       Case{0, "-4000", 0, 0, 0}, Case{1, "42", 42, 0, 0}, Case{2, "0", 0, 0, 0},
                       Case{2, "-3", 0, 0, 0}, Case{1, "99999999999999999999", INT_MAX, 0, 0},
                       Case{2, "x9", 0, 0, 0}}) {
    const KtBoardEntry entry = KtBoardEntry::decode(c.board, c.text);
    EXPECT_EQ(entry.shown, c.shown) << c.text;
    EXPECT_EQ(entry.chapter, c.chapter) << c.text;
    EXPECT_EQ(entry.level, c.level) << c.text;
  }
}

TEST_F(LeaderboardTest, OpeningAsksOnceForTheStarsWorldListAndBuildsItsRows) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(8));
  ChooiseScene* hub = openOverlay();
  EXPECT_EQ(hub->ktViewId, 5);
  const auto requests = platform::KTPlayScript::boardRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].leaderboardId, "KtPlayList");
  EXPECT_FALSE(requests[0].friends);
  EXPECT_EQ(requests[0].count, 100);
  EXPECT_EQ(KtPlayList_imgVect.size(), 8u);
  // Six rows of 66 fit the window, so eight rows can be moved by the height of the two that do not
  // fit.
  EXPECT_FLOAT_EQ(KtPlayList_maxPosY - KtPlayList_smallPosY, 2 * 66.f);
  EXPECT_EQ(hub->gamekey[0], -1);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(LeaderboardTest, ShortListsCannotMoveAndTheCloseFreesTheHub) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(6));
  ChooiseScene* hub = openOverlay();
  // Six rows fill the window exactly, so both limits are the same and a drag has nowhere to go.
  EXPECT_FLOAT_EQ(KtPlayList_maxPosY, KtPlayList_smallPosY);
  ASSERT_TRUE(tapCode(hub, 2010));
  wait(0.6f);
  EXPECT_EQ(hub->ktViewId, -1);
  // The list node is a global that the close has to clear, since a late answer or an avatar could
  // otherwise reach a node that is already gone.
  EXPECT_EQ(KtPlayList_DataView, nullptr);
  EXPECT_EQ(hub->gamekey[1], -1);
}

TEST_F(LeaderboardTest, AnAnswerForAnotherBoardOrAClosedOverlayIsDropped) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(8));
  ChooiseScene* hub = openOverlay();
  KTLeaderboardPaginatorC stale;
  stale.leaderboardId = "CSKtPlayList";
  stale.users = players(3);
  // The callback is called directly, as KTPlay would do it. Three users for another board must
  // leave the eight rows as they are.
  ChooiseScene::globalLeaderboardCallback(true, "CSKtPlayList", &stale, nullptr);
  frames(2);
  EXPECT_EQ(KtPlayList_imgVect.size(), 8u);

  ASSERT_TRUE(tapCode(hub, 2010));
  wait(0.6f);
  // This time the id passed is the one the overlay was showing, so the answer has to be dropped
  // because the overlay is closed and not because of the board's name.
  ChooiseScene::globalLeaderboardCallback(true, "KtPlayList", &stale, nullptr);
  frames(2);
  EXPECT_EQ(KtPlayList_DataView, nullptr);
}

TEST_F(LeaderboardTest, AnAnswerOfAListSwitchedAwayFromBeforeItCameIsDropped) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(8));
  platform::KTPlayScript::setBoard("KtPlayList", true, players(2));
  ChooiseScene* hub = openOverlay();
  ASSERT_EQ(KtPlayList_imgVect.size(), 8u);
  // The world list is asked for again and left for the friends list before
  // its answer comes: only the friends list may fill the rows.
  hub->KtPlayList_handleWorldList();
  // Both requests carry the same board id, so the id cannot tell their answers apart. The hub has
  // to know which list was asked for last.
  hub->KtPlayList_handleFriendList();
  frames(4);
  EXPECT_EQ(KtPlayList_imgVect.size(), 2u);
  ASSERT_NE(KtPlayList_DataView, nullptr);
  EXPECT_EQ(KtPlayList_DataView->getChildrenCount(), 2u);
}

TEST_F(LeaderboardTest, ASlowAnswerToALeftHubsListDoesNotFillTheNextHubsList) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(8));
  platform::KTPlayScript::setBoard("KtPlayList", true, players(2));
  ChooiseScene* hub = openOverlay();
  ASSERT_EQ(KtPlayList_imgVect.size(), 8u);
  // A slow network: the friends list asked for in this hub is still on its
  // way when the player is in the next hub and opens its world list.
  platform::KTPlayScript::holdBoardAnswers(true);
  hub->KtPlayList_handleFriendList();
  // This replaces the first hub while its friends request is still held. The new hub's world
  // request is held as well, so both answers are waiting when they are released.
  openOverlay();
  platform::KTPlayScript::holdBoardAnswers(false);
  // Now both answers arrive. The callback is static and knows no hub, so the old list of two must
  // be recognised as outdated, whichever answer comes first.
  platform::KTPlayScript::releaseBoardAnswers();
  frames(4);
  EXPECT_EQ(KtPlayList_imgVect.size(), 8u) << "the world list the new hub asked for";
  ASSERT_NE(KtPlayList_DataView, nullptr);
  EXPECT_EQ(KtPlayList_DataView->getChildrenCount(), 8u);
}

/// The nickname label of row `row` (the label at the nickname's place).
const engine::Label* nicknameOf(std::size_t row) {
  // Rows are children of the list in the order of the players. The list must exist when this is
  // called, so tests check the row count first.
  const engine::Node* line = KtPlayList_DataView->getChildren().at(row);
  for (const engine::Node* child : line->getChildren()) {
    const auto* label = dynamic_cast<const engine::Label*>(child);
    if (label != nullptr && label->getPosition() == engine::Vec2(135.f, 43.f)) return label;
  }
  return nullptr;
}

TEST_F(LeaderboardTest, NicknamesFromOtherPlayersAreCutShortAndKeptReadable) {
  struct Case {
    std::string nickname;
    std::string shown;
  };
  // Each of these characters takes three bytes in UTF-8, which is what separates a limit in
  // characters from one in bytes.
  const std::string cjk = "\xe7\x8e\xa9\xe5\xae\xb6";  // two Chinese characters
  std::string longCjk;
  for (int i = 0; i < 20; ++i) longCjk += cjk;
  // The limit is 32 characters, not bytes: the 40 Chinese characters are cut to 32, which is 96
  // bytes, and no character is split. In the last case each stray byte becomes one question mark,
  // and so does the unfinished character at the end. Its literal is in two pieces because a "b"
  // straight after \xfe would be read as another hex digit.
  const std::vector<Case> cases = {
      {"", ""},
      {"Candy", "Candy"},
      {cjk, cjk},
      {std::string(100000, 'W'), std::string(32, 'W')},
      {longCjk, longCjk.substr(0, 32 * 3)},
      {"a\xff\xfe"
       "b\xe7\x8e",
       "a??b?"},  // stray bytes and a cut-off character
  };
  std::vector<KTUserC> users = players(static_cast<int>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) users[i].nickname = cases[i].nickname;
  platform::KTPlayScript::setBoard("KtPlayList", false, users);
  openOverlay();
  ASSERT_EQ(KtPlayList_imgVect.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const engine::Label* label = nicknameOf(i);
    ASSERT_NE(label, nullptr) << i;
    // Compared whole, so that a failure does not print a huge nickname.
    EXPECT_TRUE(label->getString() == cases[i].shown) << i;
    EXPECT_LT(label->getContentSize().width, 1200.f) << i;
  }
}

TEST_F(LeaderboardTest, LoggedOutTheFriendsFaceShowsTheLoginPrompt) {
  platform::KTPlayScript::setLoggedIn(false);
  platform::KTPlayScript::setEnabled(true);
  platform::KTPlayScript::setBoard("KtPlayList", false, players(2));
  ChooiseScene* hub = openOverlay();
  ASSERT_NE(hub->ktLoginTip, nullptr);
  // The prompt is built with the overlay but stays hidden on the world list, which can be read
  // without a login.
  EXPECT_FALSE(hub->ktLoginTip->isVisible());
  ASSERT_TRUE(tapCode(hub, 1004));
  frames(1);
  EXPECT_TRUE(hub->ktLoginTip->isVisible());
  EXPECT_EQ(KtPlayList_DataView, nullptr);
  // The login's outcome is queued before the login button, code 1006, is tapped. Success must
  // remove the prompt and ask for the friends list, which is why the last request is checked.
  platform::KTPlayScript::queueLoginResult(true);
  ASSERT_TRUE(tapCode(hub, 1006));
  wait(0.2f);
  EXPECT_TRUE(KtPlayList_isLogin);
  EXPECT_EQ(hub->ktLoginTip, nullptr);
  EXPECT_TRUE(platform::KTPlayScript::boardRequests().back().friends);
}

TEST_F(LeaderboardTest, AvatarsComeFromTheWebAndBadOnesKeepThePlaceholder) {
  hubtest::AvatarServer server;
  server.route("/a.png", pictureBytes(writable_));
  server.route("/text", "this is no picture");
  server.route("/huge", std::string(300 * 1024, 'x'));
  std::vector<KTUserC> users = players(5);
  users[0].avatarUrl = server.url("/a.png");
  users[1].avatarUrl = server.url("/text");
  users[2].avatarUrl = server.url("/huge");
  users[3].avatarUrl = "file:///etc/hostname";
  users[4].avatarUrl = "";
  platform::KTPlayScript::setBoard("KtPlayList", false, users);
  openOverlay();
  // The first wait ends when three requests are served, the second when the first row's texture
  // has been swapped. The frames after that give the two bad answers time to do harm if they were
  // accepted.
  ASSERT_TRUE(waitFor([&] { return server.served() >= 3; }));
  ASSERT_TRUE(waitFor([] { return !KtPlayList_imgVect[0]->getTexture()->isPlaceholder(); }));
  frames(5);
  engine::Sprite* fetched = KtPlayList_imgVect[0];
  EXPECT_EQ(fetched->getTexture()->getPixelsWide(), 40);
  // The sprite is scaled to the size the placeholder has on screen: a 40 pixel picture is shown 96
  // x 0.5 = 48 wide, a scale of 1.2.
  EXPECT_FLOAT_EQ(fetched->getContentSize().width * fetched->getScaleX(), 96.f * 0.5f);
  for (std::size_t row = 1; row < 5; ++row) {
    EXPECT_EQ(KtPlayList_imgVect[row]->getTexture()->getPixelsWide(), 96) << row;
  }
  EXPECT_EQ(server.served(), 3) << "only web addresses are fetched";
}

TEST_F(LeaderboardTest, AJpegAvatarReplacesThePlaceholderToo) {
  hubtest::AvatarServer server;
  server.route("/a.jpg", pictureBytes(writable_, "avatar.jpg"));
  platform::KTPlayScript::setBoard("KtPlayList", false, players(1, server.url("/a.jpg")));
  openOverlay();
  ASSERT_TRUE(waitFor([&] { return server.served() >= 1; }));
  // Being served does not mean being shown, as the answer still has to be decoded and swapped in
  // on a later frame. That is why this is a second wait.
  EXPECT_TRUE(waitFor([] { return KtPlayList_imgVect[0]->getTexture()->getPixelsWide() == 40; }));
}

TEST_F(LeaderboardTest, AnAvatarWhoseHeaderClaimsAHugePictureIsNeverDecoded) {
  hubtest::AvatarServer server;
  const std::string bomb = iotest::pngHeaderOnly(12000);
  ASSERT_LT(bomb.size(), 100u);
  server.route("/bomb.png", bomb);
  platform::KTPlayScript::setBoard("KtPlayList", false, players(1, server.url("/bomb.png")));
  // Peak memory does not fall again, so a decode buffer would show up even if it had been freed
  // before the second reading.
  const long before = iotest::peakMemoryKb();
  openOverlay();
  ASSERT_TRUE(waitFor([&] { return server.served() >= 1; }));
  frames(10);
  // Decoding it would take 12000 x 12000 x 4 bytes, over half a gigabyte.
  EXPECT_LT(iotest::peakMemoryKb() - before, 100L * 1024L);
  ASSERT_EQ(KtPlayList_imgVect.size(), 1u);
  EXPECT_EQ(KtPlayList_imgVect[0]->getTexture()->getPixelsWide(), 96) << "the placeholder stays";
}

TEST_F(LeaderboardTest, ALateAvatarForAHubThatIsGoneIsDropped) {
  hubtest::AvatarServer server;
  // The delay keeps the answer back long enough for the hub to be replaced while the download is
  // still running.
  server.route("/slow.png", pictureBytes(writable_), 300);
  platform::KTPlayScript::setBoard("KtPlayList", false, players(1, server.url("/slow.png")));
  openOverlay();
  ASSERT_EQ(KtPlayList_imgVect.size(), 1u);
  ChooiseScene* next = openHub();  // the overlay's hub is replaced before the answer
  ASSERT_TRUE(waitFor([&] { return server.served() >= 1; }));
  // The late answer gets some frames to arrive. It must not touch the old hub's row, which is
  // gone, nor open anything in the new hub.
  wait(0.3f);
  EXPECT_EQ(RunningHub(), next);
  EXPECT_EQ(next->ktViewId, -1);
}

TEST_F(LeaderboardTest, TheListFollowsTheFingerWithinItsLimitsAndGlidesOn) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(10));
  ChooiseScene* hub = openOverlay();
  ASSERT_NE(KtPlayList_DataView, nullptr);
  const float low = KtPlayList_smallPosY;
  // Ten rows leave four outside the window of six, so the list can travel 4 x 66 = 264 upwards
  // from its lower limit, where it starts.
  ASSERT_FLOAT_EQ(KtPlayList_maxPosY, low + 4 * 66.f);
  // A press and release in one place: no glide, input free on the next frame.
  tap(320.f, 480.f);
  frames(1);
  EXPECT_EQ(hub->gamekey[1], -1);
  EXPECT_FLOAT_EQ(KtPlayList_DataView->getPositionY(), low);
  // Dragged up 500: held at the upper limit; then a glide that stays there.
  touch(engine::TouchPhase::Began, 320.f, 300.f);
  frames(1);
  touch(engine::TouchPhase::Moved, 320.f, 800.f);
  frames(1);
  // The finger moved 500 but the list has only 264 to go, so it stops at the upper limit and the
  // rest of the movement is lost.
  EXPECT_FLOAT_EQ(KtPlayList_DataView->getPositionY(), KtPlayList_maxPosY);
  touch(engine::TouchPhase::Ended, 320.f, 800.f);
  wait(0.6f);
  EXPECT_FLOAT_EQ(KtPlayList_DataView->getPositionY(), KtPlayList_maxPosY);
  EXPECT_EQ(hub->gamekey[1], -1);
  // Dragged down a little: the glide carries on downwards and stops at the lower limit.
  touch(engine::TouchPhase::Began, 320.f, 500.f);
  frames(1);
  // The finger moves the list down by 20 of its 264, so the remaining 244 to the lower limit can
  // come only from the glide after the release.
  touch(engine::TouchPhase::Moved, 320.f, 480.f);
  frames(1);
  touch(engine::TouchPhase::Ended, 320.f, 480.f);
  wait(1.f);
  EXPECT_FLOAT_EQ(KtPlayList_DataView->getPositionY(), low);
  // The lock has to end with the glide, or the hub would take no further taps.
  EXPECT_EQ(hub->gamekey[1], -1);
}
