// Share rewards, the once-a-day gate of the share for lives, and the picture
// of a won level saved for the Java side.

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "ServicesFixture.h"
#include "engine/render/Image.h"

namespace {

void stamp(int year, int month, int day, int hour, int minute, int second) {
  const int fields[] = {year, month, day, hour, minute, second};
  for (int i = 0; i < 6; ++i) MyGameData::MyDate_otherData[40 + i] = static_cast<float>(fields[i]);
}

}  // namespace

class Share : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    platform::JavaBridge::setConstant(kActivity, "setWxShareIndex", "()V", false);
  }
  void pollShare(int result) {
    platform::JavaBridge::setPending(kActivity, "getWxShareIndex", "()I", result);
    GameInfo::getWXshareIndex(layer_);
  }
};

TEST_F(Share, CooldownIsTheRealTimeLeftOfADayClampedToADay) {
  struct Case {
    const char* now;
    int stamp[6];
    int secondsLeft;
  };
  const Case cases[] = {
      {"2026-12-20 23:00:00", {2026, 12, 20, 22, 0, 0}, 82800},  // same day
      {"2026-12-21 21:00:00", {2026, 12, 20, 22, 0, 0}, 3600},   // next day
      {"2026-12-21 22:00:00", {2026, 12, 20, 22, 0, 0}, 0},
      {"2026-12-22 01:00:00", {2026, 12, 20, 22, 0, 0}, 0},
      {"2026-02-01 01:00:00", {2026, 1, 31, 22, 0, 0}, 75600},   // across a month
      {"2027-01-01 00:30:00", {2026, 12, 31, 23, 0, 0}, 81000},  // across a year
      {"2026-12-20 21:00:00", {2026, 12, 20, 22, 0, 0}, 86400},  // the clock went back
      {"2026-12-19 22:00:01", {2026, 12, 20, 22, 0, 0}, 86400},  // back by less than a day
      // A clock a day or more behind the stamp cannot say how long ago the
      // share was, and must not hold the share back until it catches up.
      {"2026-12-19 22:00:00", {2026, 12, 20, 22, 0, 0}, 0},
      {"2026-11-20 21:00:00", {2026, 12, 20, 22, 0, 0}, 0},
      {"2025-12-20 23:00:00", {2026, 12, 20, 22, 0, 0}, 0},  // stamped with a clock a year ahead
      {"2026-12-20 23:00:00", {0, 0, 0, 0, 0, 0}, 0},        // never shared
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::Clock::setFixed(c.now));
    const int* s = c.stamp;
    stamp(s[0], s[1], s[2], s[3], s[4], s[5]);
    EXPECT_EQ(GameInfo::isTimeOut(), c.secondsLeft) << "now " << c.now << ", stamp day " << s[2];
  }
}

// A damaged save's stamp with numbers no whole number holds never blocks.
TEST_F(Share, AStampThatIsNoNumberNeverBlocks) {
  ASSERT_TRUE(engine::Clock::setFixed("2026-12-20 23:00:00"));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float stamps[][6] = {
      {2026, 12, 20, 1e10f, 0, 0},
      {2026, 12, 20, 22, -inf, 0},
      {nan, 12, 20, 22, 0, 0},
      {2026, 12, 20, 22, 0, 3e9f},
  };
  for (const auto& fields : stamps) {
    std::copy(std::begin(fields), std::end(fields), MyGameData::MyDate_otherData + 40);
    EXPECT_EQ(GameInfo::isTimeOut(), 0) << fields[0] << " " << fields[3];
  }
}

TEST_F(Share, ShareForLivesAddsThreeCappedStampsAndClears) {
  useLanguage("zh-Hans");
  ASSERT_TRUE(engine::Clock::setFixed("2026-03-04 05:06:07"));
  MyGameData::MyDate_otherData[MyGameData::kSlotLives] = 6;
  pollShare(1);
  EXPECT_EQ(slot(MyGameData::kSlotLives), 7);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(slot(40 + i), (std::vector<float>{2026, 3, 4, 5, 6, 7}[i]));
  }
  EXPECT_EQ(callsOf("setWxShareIndex"), 1);
  ASSERT_EQ(banners().size(), 1u);
  EXPECT_EQ(GameInfo::isTimeOut(), 86400);

  // The next share is allowed a day later.
  engine::Clock::advance(86399);
  EXPECT_EQ(GameInfo::isTimeOut(), 1);
  engine::Clock::advance(1);
  EXPECT_EQ(GameInfo::isTimeOut(), 0);
}

TEST_F(Share, FirstShareRewardIsGivenOnceButEveryResultIsCleared) {
  const float diamonds = slot(MyGameData::kSlotDiamonds);
  pollShare(2);
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds + 25);
  EXPECT_EQ(slot(39), 1);
  ASSERT_EQ(banners().size(), 1u);
  pollShare(2);
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds + 25);
  EXPECT_EQ(banners().size(), 1u);
  EXPECT_EQ(callsOf("setWxShareIndex"), 2);
  pollShare(3);
  pollShare(0);
  EXPECT_EQ(callsOf("setWxShareIndex"), 2);
}

class SharePicture : public ServicesTest {
 protected:
  static constexpr engine::Color4B kBackground{40, 160, 220, 255};

  // A plain blue background picture under img/ on the search path.
  void writeBackground() {
    const std::filesystem::path img = folder_ / "assets" / "img";
    std::filesystem::create_directories(img);
    std::vector<uint8_t> rgba(640 * 960 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = kBackground.r;
      rgba[i + 1] = kBackground.g;
      rgba[i + 2] = kBackground.b;
      rgba[i + 3] = 255;
    }
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    ASSERT_TRUE(image->initWithRawData(rgba.data(), 640, 960));
    ASSERT_TRUE(image->saveToFile((img / "wxshare1.jpg").string()));
    engine::FileUtils::getInstance()->setSearchPaths({(folder_ / "assets").string()});
  }

  // Saves the picture and waits for the completion; the saved picture.
  engine::RefPtr<engine::Image> savePicture(int levelId, int score, std::string* reported) {
    GameInfo::getCutScreen("wxshareData.jpg", levelId, score,
                           [reported](const std::string& path) { *reported = path; });
    engine::Director::getInstance()->mainLoop(kFrame);
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    if (!image->initWithImageFile(*reported)) return {};
    return image;
  }

  // Pixels of a box (picture coordinates, origin bottom-left) far from `colour`.
  static int pixelsUnlike(const engine::Image& image, engine::Color4B colour, int x0, int y0, int w,
                          int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        const uint8_t* p =
            image.getData() + (static_cast<std::size_t>(959 - y) * image.getWidth() + x) * 4;
        const int d =
            std::abs(p[0] - colour.r) + std::abs(p[1] - colour.g) + std::abs(p[2] - colour.b);
        if (d > 60) ++count;
      }
    }
    return count;
  }
};

TEST_F(SharePicture, IsSavedAtFullSizeWithTheLabelsOverTheBackground) {
  writeBackground();
  std::string reported;
  const engine::RefPtr<engine::Image> image = savePicture(47, 12345, &reported);
  EXPECT_EQ(reported, folder_.string() + "/wxshareData.jpg");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->getWidth(), 640);
  EXPECT_EQ(image->getHeight(), 960);
  EXPECT_GT(pixelsUnlike(*image, kBackground, 472, 552, 80, 32), 40);  // score
  EXPECT_GT(pixelsUnlike(*image, kBackground, 416, 508, 30, 30), 20);  // chapter numeral
  EXPECT_GT(pixelsUnlike(*image, kBackground, 500, 508, 26, 28), 10);  // level
  EXPECT_EQ(pixelsUnlike(*image, kBackground, 40, 40, 200, 200), 0);   // plain background
}

TEST_F(SharePicture, AnEndlessRunShowsItsScoreButNoChapterOrLevel) {
  writeBackground();
  std::string reported;
  const engine::RefPtr<engine::Image> image = savePicture(-1, 12345, &reported);
  ASSERT_TRUE(image);
  EXPECT_GT(pixelsUnlike(*image, kBackground, 472, 552, 80, 32), 40);  // score
  EXPECT_EQ(pixelsUnlike(*image, kBackground, 416, 508, 30, 30), 0);   // no chapter numeral
  EXPECT_EQ(pixelsUnlike(*image, kBackground, 500, 508, 26, 28), 0);   // no level
}

TEST_F(SharePicture, WithoutItsBackgroundTheLabelsAreDrawnOnABlankPictureAndSaved) {
  std::string reported;
  const engine::RefPtr<engine::Image> image = savePicture(3, 99, &reported);
  ASSERT_FALSE(reported.empty());
  ASSERT_TRUE(image);
  const engine::Color4B white{255, 255, 255, 255};
  EXPECT_EQ(pixelsUnlike(*image, white, 40, 40, 200, 200), 0);
  EXPECT_GT(pixelsUnlike(*image, white, 480, 552, 64, 32), 20);
}

TEST_F(SharePicture, TheWinScreensCompletionStartsThePictureShare) {
  writeBackground();
  GameInfo::youmijifenqiang = 50;
  GameInfo::getCutScreen("wxshareData.jpg", 0, 10,
                         [this](const std::string&) { GameInfo::setWxShare(1, layer_); });
  EXPECT_TRUE(platform::JavaBridge::calls().empty());  // the share waits for the file
  engine::Director::getInstance()->mainLoop(kFrame);
  const auto calls = platform::JavaBridge::calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().method, "setWxShare");
  EXPECT_EQ(std::get<int>(calls.back().args.at(0)), 1);
  EXPECT_EQ(GameInfo::youmijifenqiang, 0);
}
