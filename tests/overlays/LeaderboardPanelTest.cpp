// The in-play leaderboard panel: score texts, rows from the KTPlay stand-in,
// answers that come too late, and avatars downloaded from a loopback server.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "OverlaysFixture.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "hub/KtBoardEntry.h"
#include "io/LoopbackHttpServer.h"
#include "io/PictureBombs.h"
#include "overlays/PlayLeaderboard.h"
#include "platform/KTPlay.h"

TEST(LeaderboardScore, ScoreTextsAreReadSafely) {
  struct Case {
    const char* text;
    int value;
  };
  // Reading stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives 0.
  // Numbers too large for an int stop at its limits instead of wrapping round.
  const Case cases[] = {{"12305", 12305},
                        {"+42", 42},
                        {"-7", -7},
                        {"", 0},
                        {"abc", 0},
                        {"12abc", 12},
                        {"99999999999999999999", INT_MAX},
                        {"-99999999999999999999", INT_MIN}};
  for (const Case& c : cases) EXPECT_EQ(Leaderboard::parseScoreText(c.text), c.value) << c.text;

  // On board 0 the text packs three numbers: 12305 is 12 to show, then chapter 3, then level 05.
  // Boards 1 and 2 show the number itself, with negative scores raised to 0.
  const Leaderboard::RowScore stars = Leaderboard::decodeScore(0, "12305");
  EXPECT_EQ(stars.shown, 12);
  EXPECT_EQ(stars.chapter, 3);
  EXPECT_EQ(stars.level, 5);
  EXPECT_EQ(Leaderboard::decodeScore(1, "0").shown, 0);
  EXPECT_EQ(Leaderboard::decodeScore(2, "-40").shown, 0);
  EXPECT_EQ(Leaderboard::decodeScore(2, "125").shown, 125);
}

namespace {

/// The bytes of an 8 x 8 PNG of one grey, written through the engine as the
/// game writes pictures; empty when it cannot be written.
std::string smallPngBytes(const std::string& name, uint8_t grey) {
  const std::string png = (std::filesystem::temp_directory_path() / (name + ".png")).string();
  // The fill covers the alpha byte too, so a grey of 90 also gives an alpha of 90.
  std::vector<uint8_t> rgba(8 * 8 * 4, grey);
  engine::RefPtr<engine::Image> image(new engine::Image());
  // Gives back the reference held since creation, which leaves the RefPtr as the owner; without it
  // the image would leak.
  image->release();
  if (!image->initWithRawData(rgba.data(), 8, 8) || !image->saveToFile(png)) return {};
  std::ifstream in(png, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(png);
  return bytes;
}

std::vector<KTUserC> players(int n, const std::string& avatar = "") {
  std::vector<KTUserC> out;
  for (int i = 0; i < n; ++i) {
    KTUserC user;
    user.nickname = "player" + std::to_string(i);
    // Scores fall by one per row, so the list is already in ranking order: 12305, 12304 and so on.
    user.score = std::to_string(12000 + 305 - i);
    user.avatarUrl = avatar;
    out.push_back(user);
  }
  return out;
}

class LeaderboardPanelTest : public OverlaysTest {
 protected:
  void SetUp() override {
    OverlaysTest::SetUp();
    GameInfo::setDeviceLanguageForDesktop("zh-Hans");
    GameInfo::initGameInfo({640.f, 960.f});
    platform::KTPlayScript::reset();
    platform::KTPlayScript::setEnabled(true);
  }
  // The KTPlay script, the web client and the device language are shared by the whole process, so
  // they are put back here before the next test can see them.
  void TearDown() override {
    platform::KTPlayScript::reset();
    engine::HttpClient::destroyInstance();
    GameInfo::setDeviceLanguageForDesktop("en");
    OverlaysTest::TearDown();
  }

  void openResultScreen() {
    // The kind must be set before secInit, which builds the menu for it.
    scene_->secMenuKind = 1;
    scene_->secInit();
  }

  std::size_t rowsShown() const {
    // A missing list counts as 0 rows, so tests can poll before the panel exists. Where absence
    // itself matters, the pointer has to be checked instead.
    return scene_->play_KtPlayList_DataView == nullptr
               ? 0
               : scene_->play_KtPlayList_DataView->getChildren().size();
  }

  /// Frames (with real time for the web client) until the condition holds.
  template <typename Condition>
  static bool waitFor(Condition done) {
    // Gives up after 300 rounds, which is at least 1.5 seconds of sleeping. A condition that holds
    // at the start runs no frame at all.
    for (int i = 0; i < 300 && !done(); ++i) {
      runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asked once more so that a condition met in the very last frame counts; it must therefore be
    // free of side effects.
    return done();
  }
};

}  // namespace

TEST_F(LeaderboardPanelTest, TheWorldListShowsOneRowPerPlayerAndTheOwnRank) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(5), 7);
  openResultScreen();
  ASSERT_NE(scene_->rankPanel, nullptr);
  ASSERT_TRUE(waitFor([&] { return rowsShown() == 5; }));
  // Five rows overflow the panel by 120 units, the distance the list can be scrolled.
  EXPECT_FLOAT_EQ(scene_->play_KtPlayList_maxPosY - scene_->play_KtPlayList_smallPosY, 120.f);
  ASSERT_NE(paiming, nullptr);
  EXPECT_NE(paiming->getString().find("7"), std::string::npos);
  EXPECT_EQ(play_ktplay_imgVect.size(), 5u);
}

TEST_F(LeaderboardPanelTest, AnotherPlayersHugeNicknameIsCutShortInItsRow) {
  std::vector<KTUserC> list = players(1);
  list[0].nickname = std::string(100000, 'W');  // chosen by another player
  platform::KTPlayScript::setBoard("KtPlayList", false, list);
  openResultScreen();
  ASSERT_TRUE(waitFor([&] { return rowsShown() == 1; }));
  std::size_t longest = 0;
  for (engine::Node* part : scene_->play_KtPlayList_DataView->getChildren()[0]->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(part)) {
      longest = std::max(longest, label->getString().size());
    }
  }
  // Equality checks both sides: a larger number means the name was not cut, a smaller one that it
  // was cut too early or not shown.
  EXPECT_EQ(longest, static_cast<std::size_t>(KtBoardEntry::kNicknameLetters));
}

TEST_F(LeaderboardPanelTest, AShortListCannotMove) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(3));
  openResultScreen();
  ASSERT_TRUE(waitFor([&] { return rowsShown() == 3; }));
  // With the two limits equal there is no distance left to scroll.
  EXPECT_FLOAT_EQ(scene_->play_KtPlayList_maxPosY, scene_->play_KtPlayList_smallPosY);
}

TEST_F(LeaderboardPanelTest, AWorldAnswerThatArrivesAfterTheFriendsTabIsDropped) {
  // Without a login the friends tab would show the login prompt and no list.
  platform::KTPlayScript::setLoggedIn(true);
  platform::KTPlayScript::setBoard("KtPlayList", false, players(3));
  platform::KTPlayScript::setBoard("KtPlayList", true, players(5));
  openResultScreen();
  scene_->gamekey[1] = 2;  // the friends tab, before the world list has come
  runFrames(1);
  ASSERT_TRUE(waitFor([&] { return rowsShown() != 0; }));
  // More frames give the world answer its chance to overwrite the list; 3 rows would be the world
  // board, 5 are the friends.
  runFrames(5);
  EXPECT_EQ(rowsShown(), 5u);
  EXPECT_TRUE(scene_->rankFriendTabOn->isVisible());
  EXPECT_FALSE(scene_->rankWorldTabOn->isVisible());
}

TEST_F(LeaderboardPanelTest, FriendsWhileLoggedOutShowsTheLoginPromptAndNoList) {
  openResultScreen();
  runFrames(3);
  scene_->gamekey[1] = 2;
  runFrames(1);
  EXPECT_NE(scene_->rankLoginPrompt, nullptr);
  EXPECT_EQ(scene_->play_KtPlayList_DataView, nullptr);
  scene_->gamekey[1] = 3;  // back to the world tab
  runFrames(1);
  EXPECT_EQ(scene_->rankLoginPrompt, nullptr);
}

TEST_F(LeaderboardPanelTest, AnswersForAnEndedSceneAreDropped) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(4));
  openResultScreen();
  engine::Director::getInstance()->reset();  // the scene ends before the SDK answers
  // Draining frees what is still waiting for release, so the scene's clean-up has run before the
  // globals are checked.
  engine::AutoreleasePool::drain();
  EXPECT_EQ(play_KtPlayList_Id, -1);
  EXPECT_TRUE(play_ktplay_imgVect.empty());
  runFrames(5);  // the late answer finds no scene and changes nothing
  EXPECT_TRUE(play_ktplay_imgVect.empty());
  // The object is gone, so the fixture must not be left with a pointer to it.
  scene_ = nullptr;
}

TEST_F(LeaderboardPanelTest, ASlowAnswerToAnEndedScenesListDoesNotFillTheNextScenesPanel) {
  // A slow network: the ended scene's world list is still on its way when the
  // next scene's panel asks for its own.
  platform::KTPlayScript::holdBoardAnswers(true);
  platform::KTPlayScript::setBoard("KtPlayList", false, players(4));
  openResultScreen();
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::drain();
  scene_ = nullptr;
  ASSERT_EQ(play_KtPlayList_Id, -1) << "the ended scene took its panel with it";

  platform::KTPlayScript::setBoard("KtPlayList", false, players(6));
  // This scene is never put on the Director, so the RefPtr is what keeps it alive through the
  // frames below.
  const engine::RefPtr<PlayScene> next(PlayScene::create());
  next->initPlay_ktplaylist(0, 0.f);
  // Holding ends before the release, and both scenes' answers are then due. The boards differ in
  // size so that 4 or 10 rows would give away the old answer.
  platform::KTPlayScript::holdBoardAnswers(false);
  platform::KTPlayScript::releaseBoardAnswers();
  runFrames(5);
  ASSERT_NE(next->play_KtPlayList_DataView, nullptr);
  EXPECT_EQ(next->play_KtPlayList_DataView->getChildren().size(), 6u)
      << "the rows the new panel asked for";
  EXPECT_EQ(play_ktplay_imgVect.size(), 6u);
}

TEST_F(LeaderboardPanelTest, AnEndedScenesLateAvatarNeverLandsInTheNextScenesPanel) {
  const std::string pictureBytes = smallPngBytes("late_avatar", 90);
  ASSERT_FALSE(pictureBytes.empty());
  iotest::LoopbackHttpServer server;
  server.serve("/old.png", pictureBytes);
  server.serve("/new.png", pictureBytes);
  platform::KTPlayScript::setBoardFails("KtPlayList", true);  // rows come only from the pages below

  // The ended scene's rows ask for an avatar that comes after the scene is gone.
  openResultScreen();
  KTLeaderboardPaginatorC oldPage;
  oldPage.users = players(2, server.url("/old.png"));
  scene_->showLeaderboardRows(oldPage);
  // The scene is taken out by itself here, without resetting the Director.
  scene_->removeFromParentAndCleanup(true);
  engine::AutoreleasePool::drain();
  scene_ = nullptr;
  ASSERT_EQ(play_KtPlayList_Id, -1) << "the ended scene took its panel with it";

  const engine::RefPtr<PlayScene> next(PlayScene::create());
  next->initPlay_ktplaylist(0, 0.f);
  KTLeaderboardPaginatorC newPage;
  newPage.users = players(2);
  // Row 0 asks for no avatar, so a change of its texture can only come from the old scene's
  // request.
  newPage.users[1].avatarUrl = server.url("/new.png");
  next->showLeaderboardRows(newPage);
  ASSERT_EQ(play_ktplay_imgVect.size(), 2u);
  engine::Texture* placeholder = play_ktplay_imgVect[0]->getTexture();
  // Two requests come from the old rows and one from the new row 1. Waiting for all three means
  // the old pictures were served before row 0 is judged.
  ASSERT_TRUE(waitFor([&] { return server.requestsServed() >= 3; }));
  ASSERT_TRUE(waitFor([&] { return play_ktplay_imgVect[1]->getTexture() != placeholder; }));
  runFrames(10);
  EXPECT_EQ(play_ktplay_imgVect[0]->getTexture(), placeholder)
      << "the old row 0's picture landed in the new row 0";
}

TEST_F(LeaderboardPanelTest, AvatarsComeFromTheWebAndOnlyPicturesAreShown) {
  // A real picture, a body that is not one, one too big for an avatar, and a
  // few bytes whose header claims a picture of over half a gigabyte.
  const std::string pictureBytes = smallPngBytes("avatar_test", 200);
  ASSERT_FALSE(pictureBytes.empty());
  iotest::LoopbackHttpServer server;
  server.serve("/avatar.png", pictureBytes);
  server.serve("/huge.png", std::string(600 * 1024, 'x'));
  // At 12000 by 12000 pixels and four bytes each, decoding would need 576,000,000 bytes, while the
  // body itself is tiny.
  server.serve("/bomb.png", iotest::pngHeaderOnly(12000));

  std::vector<KTUserC> users = players(6);
  users[0].avatarUrl = server.url("/avatar.png");
  users[1].avatarUrl = server.url("/ok");  // "avatar-bytes": not a picture
  users[2].avatarUrl = server.url("/huge.png");
  users[3].avatarUrl = "file:///etc/hostname";  // never fetched
  users[5].avatarUrl = server.url("/bomb.png");
  const long memoryBefore = iotest::peakMemoryKb();
  platform::KTPlayScript::setBoard("KtPlayList", false, users);
  openResultScreen();
  ASSERT_TRUE(waitFor([&] { return rowsShown() == 6; }));
  // Row 4 has no avatar address, so its texture is the placeholder the other rows are compared
  // with.
  engine::Texture* placeholder = play_ktplay_imgVect[4]->getTexture();
  ASSERT_TRUE(waitFor([&] { return server.requestsServed() >= 4; }));
  ASSERT_TRUE(waitFor([&] { return play_ktplay_imgVect[0]->getTexture() != placeholder; }));
  runFrames(10);
  for (std::size_t row : {1u, 2u, 3u, 5u}) {
    EXPECT_EQ(play_ktplay_imgVect[row]->getTexture(), placeholder) << "row " << row;
  }
  // Rows 0, 1, 2 and 5 make one request each; row 3's file address must not reach the server, and
  // a refused picture must not be asked for again.
  EXPECT_EQ(server.requestsServed(), 4);
  // The limit is 100 MB of growth in peak memory, far below what decoding the claimed picture
  // would take. The peak is used because memory freed again would not show in the current use.
  EXPECT_LT(iotest::peakMemoryKb() - memoryBefore, 100L * 1024L)
      << "the claimed picture was decoded";
  // The picture takes the placeholder's shown size.
  const engine::Sprite* shown = play_ktplay_imgVect[0];
  // The downloaded picture is 8 pixels wide, so its own scale must make up the difference to half
  // the placeholder's width.
  EXPECT_NEAR(shown->getContentSize().width * shown->getScaleX(),
              play_ktplay_imgVect[4]->getContentSize().width * 0.5f, 0.01f);
}

TEST_F(LeaderboardPanelTest, AFlickGlidesTheListUntilItsLimitAndFreesInput) {
  platform::KTPlayScript::setBoard("KtPlayList", false, players(5));
  openResultScreen();
  ASSERT_TRUE(waitFor([&] { return rowsShown() == 5; }));
  scene_->isTouch_kuaisujiesuan = false;
  engine::Node* rows = scene_->play_KtPlayList_DataView;
  // Halfway along the 120 units that five rows can scroll, so 60 are left. Steps of 29 and 28 use
  // 57 of them, and the following 27 would overshoot by 24 if it were not cut short.
  rows->setPositionY(scene_->play_KtPlayList_smallPosY + 60.f);
  scene_->play_KtPlayList_moveY_first = 100.f;
  scene_->play_KtPlayList_moveY = 200.f;  // released above the press: glides up
  scene_->gamekey[1] = 2008;
  runFrames(1);
  // One frame turns the release code into the glide code and sets the starting speed; the list
  // moves from the next frame on.
  EXPECT_EQ(scene_->gamekey[1], 2009);
  EXPECT_FLOAT_EQ(play_KtPlayList_moveSpeed, 30.f);
  runFrames(4);  // 29 + 28 reach 117, the next step stops at the limit
  EXPECT_FLOAT_EQ(rows->getPositionY(), scene_->play_KtPlayList_maxPosY);
  // Both key slots must be back at -1, or the finished glide would go on blocking input.
  EXPECT_EQ(scene_->gamekey[0], -1);
  EXPECT_EQ(scene_->gamekey[1], -1);
}
