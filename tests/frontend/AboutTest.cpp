/*
 * Runs the about screen as a scene and checks what it shows in different languages, how its
 * balloons move and start again, and that its random draws can be repeated. A test picks the
 * language or package first, then calls start(), then advances time with frames(). Positions are
 * divided by the GameInfo scales, so the expected numbers are in the game's own units.
 */
#include <algorithm>
#include <cmath>

#include "FrontEndFixture.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "frontend/GameAbout.h"

class About : public FrontEnd {
 protected:
  GameAbout* start() {
    runScene(GameAbout::myCreate());
    return running<GameAbout>();
  }

  // Returns copies, so the positions can still be compared after the scene is gone. The balloons
  // must exist, so choose "zh-Hans" before start().
  static std::vector<engine::Vec2> balloonPositions(const GameAbout* about) {
    std::vector<engine::Vec2> out;
    for (int i = 0; i < GameAbout::kBalloonCount; ++i)
      out.push_back(about->getBalloon(i)->getPosition());
    return out;
  }
};

TEST_F(About, OtherLanguagesShowSnowAndLogosWithoutBalloonsOrItems) {
  GameAbout* about = start();
  EXPECT_NE(about->getSnow(), nullptr);
  for (int i = 0; i < GameAbout::kBalloonCount; ++i) EXPECT_EQ(about->getBalloon(i), nullptr);
  for (int j = 0; j < GameAbout::kItemCount; ++j) EXPECT_EQ(about->getItem(j), nullptr);
  // Lets the scene run for a few frames while its balloons and items are null.
  frames(5);
}

TEST_F(About, ChineseBalloonsStartOnTheirLineAndItemsHangBelowTheirPlaces) {
  useLanguage("zh-Hans");
  GameAbout* about = start();
  for (int i = 0; i < GameAbout::kBalloonCount; ++i) {
    SCOPED_TRACE(i);
    const engine::Vec2 at = about->getBalloon(i)->getPosition();
    // Undoes the scale and the left offset of 50. The draw that places a balloon sets x and y
    // together: halfway along, x is near 170 and y near 480.
    const float x = at.x / GameInfo::get_xScale() - 50;
    const float y = at.y / GameInfo::get_yScale();
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 339);
    EXPECT_NEAR(y / 959, x / 339, 0.01f);  // both from one draw
    EXPECT_GE(about->getBalloonSpeed(i), 40);
    EXPECT_LE(about->getBalloonSpeed(i), 99);
  }
  frames(90);
  for (int j = 0; j < GameAbout::kItemCount; ++j) {
    SCOPED_TRACE(j);
    const float period = about->getItemPeriod(j);
    EXPECT_TRUE(period == 2 || period == 3 || period == 4);
    // With y counted upwards, the place minus the position tells how far the item hangs below it.
    const float below = GameAbout::kItemPos[static_cast<std::size_t>(j)].y -
                        about->getItem(j)->getPositionY() / GameInfo::get_yScale();
    EXPECT_GE(below, 20 - 1e-3f);
    EXPECT_LE(below, 40 + 1e-3f);
  }
}

TEST_F(About, ItsDrawsComeFromTheGamesSeededSource) {
  useLanguage("zh-Hans");
  // Seeded directly before start(), so that no other draw comes in between. Equal seeds must give
  // equal places, and seed 43 different ones, which rules out fixed positions.
  srand48(42);
  const auto first = balloonPositions(start());
  engine::Director::getInstance()->reset();
  srand48(42);
  EXPECT_EQ(balloonPositions(start()), first);
  engine::Director::getInstance()->reset();
  srand48(43);
  EXPECT_NE(balloonPositions(start()), first);
}

TEST_F(About, ABalloonAtTheTopStartsAgainBelowWithAPictureThatFollowsItsX) {
  useLanguage("zh-Hans");
  GameAbout* about = start();
  engine::Sprite* balloon = about->getBalloon(0);
  balloon->setPositionY(1060 * GameInfo::get_yScale());
  frames(1);
  EXPECT_FLOAT_EQ(balloon->getPositionY(), -100 * GameInfo::get_yScale());
  // Rounded to the nearest whole number, because scaling and dividing back can leave a value just
  // under it, which a plain cast would lower by one.
  const int x = static_cast<int>(std::lround(balloon->getPositionX() / GameInfo::get_xScale()));
  EXPECT_GE(x, 50);
  EXPECT_LE(x, 589);
  // Each picture covers 135 units of x: 50 gives 0, 185 gives 1, and the largest x, 589, gives 539
  // / 135 = 3.
  const std::string picture = "img/balloon" + std::to_string((x - 50) / 135) + ".png";
  // The fixture's game has no pictures: the one asked for is among those missed.
  const auto missed = engine::FileUtils::getInstance()->missingFiles();
  std::vector<std::string> restartPictures;
  for (const std::string& name : missed) {
    if (name.rfind("img/balloon", 0) == 0) restartPictures.push_back(name);
  }
  // No other name with this prefix may be missed, neither while the scene is built nor for another
  // balloon.
  EXPECT_EQ(restartPictures, std::vector<std::string>{picture});
}

TEST_F(About, TheSourcesLargestValueStillNamesOneOfTheFourBalloons) {
  // A source state whose next draw is 2^31 - 1, the largest lrand48 gives:
  // the draw must stay below 1, so no fifth balloon picture is asked for.
  unsigned short largestNext[3] = {0x1744, 0xb27b, 0x817b};
  useLanguage("zh-Hans");
  seed48(largestNext);
  GameAbout* about = start();  // balloon 0's picture is the first draw
  engine::Sprite* balloon = about->getBalloon(0);
  balloon->setPositionY(1060 * GameInfo::get_yScale());
  // The source has moved on since start(), so it is set again right before the frame in which the
  // balloon starts anew. A float rounds 2147483647 up to 2147483648, so a division by 2^31 in
  // float would give exactly 1.
  seed48(largestNext);
  frames(1);  // its restart draws its place first
  const int x = static_cast<int>(std::lround(balloon->getPositionX() / GameInfo::get_xScale()));
  EXPECT_LE(x, 589);
  for (const std::string& name : engine::FileUtils::getInstance()->missingFiles()) {
    EXPECT_EQ(name.find("balloon4"), std::string::npos) << name;
  }
}

TEST_F(About, ALongFrameMovesTheBalloonsAsATenthOfASecond) {
  useLanguage("zh-Hans");
  GameAbout* about = start();
  frames(1);
  const float before = about->getBalloon(1)->getPositionY();
  // One frame of two seconds. A balloon of speed 40 may rise by 4, not by 80.
  frames(1, 2.0f);
  const float risen = (about->getBalloon(1)->getPositionY() - before) / GameInfo::get_yScale();
  EXPECT_NEAR(risen, about->getBalloonSpeed(1) * 0.1f, 1e-2f);
}

TEST_F(About, PackageTwoAddsThePanelAboveTheFade) {
  usePackage(2);
  GameAbout* about = start();
  int top = 0;
  for (const engine::Node* child : about->getChildren())
    top = std::max(top, child->getLocalZOrder());
  // Compares the highest order among the direct children, so a child placed above 3000 would also
  // fail this test.
  EXPECT_EQ(top, 3000);
}
