// Rewards the KTPlay SDK hands out, credited on the main thread.

#include <climits>

#include "ServicesFixture.h"
#include "platform/KTPlay.h"

// Log capture starts last in SetUp, so the line counts in the tests leave out anything written
// while the fixture was being prepared.
class KTPlayRewards : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    platform::KTPlayScript::reset();
    GameInfo::addKTPlayListener();
    engine::Log::startCapture();
  }
  void TearDown() override {
    engine::Log::stopCapture();
    platform::KTPlayScript::reset();
    ServicesTest::TearDown();
  }

  // A failed ASSERT leaves only this helper, not the test that called it.
  static void dispatch(const std::vector<std::pair<std::string, uint32_t>>& items) {
    ASSERT_TRUE(platform::KTPlayScript::dispatchRewards(items));
  }

  // Counts lines, not occurrences, and reads the capture without ending it, so a test can call it
  // repeatedly.
  static int linesWith(const std::string& needle) {
    int count = 0;
    for (const std::string& line : engine::Log::captured()) {
      if (line.find(needle) != std::string::npos) ++count;
    }
    return count;
  }
};

TEST_F(KTPlayRewards, EachIdentifierCreditsItsValueOnTheMainThreadWithASaveEach) {
  const float coins = slot(MyGameData::kSlotCoins);
  const float diamonds = slot(MyGameData::kSlotDiamonds);
  // The order is mixed on purpose to tell the identifiers apart. Tool identifiers sit two above
  // their index, so candy_6 fills entry 4 and candy_2 fills entry 0.
  dispatch({{"candy_1", 20}, {"candy_6", 2}, {"candy_0", 300}, {"candy_2", 1}, {"candy_7", 4}});
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds);  // not credited on the SDK's thread

  engine::Director::getInstance()->mainLoop(kFrame);
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds + 20);
  EXPECT_EQ(slot(MyGameData::kSlotCoins), coins + 300);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[4], 2);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[0], 1);
  EXPECT_EQ(MyGameData::MyDate_poolNumber[5], 4);
  // Five items give five saves; the batch is not written once at the end.
  EXPECT_EQ(linesWith("文件写入成功"), 5);
  const std::vector<std::string> lines = engine::Log::captured();
  std::vector<std::string> rewardLines;
  for (const std::string& line : lines) {
    // rfind limited to position 0 is a starts-with test. The collected lines keep the order in
    // which the rewards were dispatched.
    if (line.rfind("KTPlay_奖励", 0) == 0) rewardLines.push_back(line);
  }
  ASSERT_EQ(rewardLines.size(), 5u);
  EXPECT_EQ(rewardLines[0], "KTPlay_奖励 获得 钻石 : 20");
  EXPECT_EQ(rewardLines[1], "KTPlay_奖励 获得 随心锤 : 2");
  EXPECT_TRUE(banners().empty());  // KTPlay rewards show no banner
}

TEST_F(KTPlayRewards, UnknownIdentifiersChangeAndSaveNothing) {
  const float diamonds = slot(MyGameData::kSlotDiamonds);
  // Identifiers are matched whole and by case: candy_10 and a trailing space must not pass for
  // candy_1, and candy_8 lies past the last known one.
  dispatch({{"candy_8", 5}, {"CANDY_1", 5}, {"candy_10", 5}, {"candy_1 ", 5}, {"", 5}});
  engine::Director::getInstance()->mainLoop(kFrame);
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), diamonds);
  for (int tool = 0; tool < 6; ++tool) EXPECT_EQ(MyGameData::MyDate_poolNumber[tool], 0);
  // The needle stops before the word for success, so it would catch other write messages with the
  // same beginning too.
  EXPECT_EQ(linesWith("文件写入"), 0);
}

TEST_F(KTPlayRewards, AZeroQuantityStillSavesAndLogs) {
  const float coins = slot(MyGameData::kSlotCoins);
  dispatch({{"candy_0", 0}});
  engine::Director::getInstance()->mainLoop(kFrame);
  EXPECT_EQ(slot(MyGameData::kSlotCoins), coins);
  EXPECT_EQ(linesWith("文件写入成功"), 1);
  EXPECT_EQ(linesWith("KTPlay_奖励 获得 金币 : 0"), 1);
}

TEST_F(KTPlayRewards, HugeQuantitiesSaturateInsteadOfWrapping) {
  MyGameData::MyDate_poolNumber[3] = 10;
  dispatch(
      {{"candy_1", UINT32_MAX}, {"candy_5", UINT32_MAX}, {"candy_5", 1}, {"candy_0", 1u << 31}});
  engine::Director::getInstance()->mainLoop(kFrame);
  // Balances are floats, and 16777216 is 2 to the 24th, up to which a float holds every whole
  // number. Both huge amounts stop there.
  EXPECT_EQ(slot(MyGameData::kSlotDiamonds), 16777216.0f);
  EXPECT_EQ(slot(MyGameData::kSlotCoins), 16777216.0f);
  // The tool counter is an int: 10 plus the first amount already reaches the cap, and the further
  // 1 must not wrap it. The log still shows the quantity as it was sent.
  EXPECT_EQ(MyGameData::MyDate_poolNumber[3], INT_MAX);
  EXPECT_EQ(linesWith("KTPlay_奖励 获得 烈性炸药 : 4294967295"), 1);
}
