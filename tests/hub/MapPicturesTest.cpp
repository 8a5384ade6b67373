// The map pictures' idle loops and the ice pieces of the ice palace.

#include <algorithm>
#include <cmath>
#include <vector>

#include "hub/ChooseMapIce.h"
#include "hub/HubFixture.h"

TEST_F(HubTest, AnIcePieceFadesInFallsAndFadesOut) {
  EXPECT_EQ(ChooseMapIce::createMapIce("img/no_such_ice.png", 10, 100, 50), nullptr);
  ChooseMapIce* ice = ChooseMapIce::createMapIce("img/choosemap7_1.png", 10, 100, 50);
  ASSERT_NE(ice, nullptr);
  EXPECT_FLOAT_EQ(ice->getPositionX(), 50.f);
  EXPECT_FALSE(ice->iceRun(0.5f));
  EXPECT_EQ(ice->getOpacity(), 127);
  EXPECT_FLOAT_EQ(ice->getPositionY(), 295.f);
  EXPECT_FALSE(ice->iceRun(5.f));
  EXPECT_EQ(ice->getOpacity(), 255);
  EXPECT_FALSE(ice->iceRun(4.f));  // 0.5 s left
  EXPECT_EQ(ice->getOpacity(), 127);
  EXPECT_FALSE(ice->iceRun(1.f));  // the last frame draws it at the end of its fall
  EXPECT_EQ(ice->getOpacity(), 0);
  EXPECT_FLOAT_EQ(ice->getPositionY(), 200.f);
  EXPECT_TRUE(ice->iceRun(0.1f));
}

TEST_F(HubTest, TheIceSpawnerMakesAtMostOnePieceAFrame) {
  ChooiseScene* hub = openHub();
  const std::size_t before = hub->mapIces.size();
  hub->ChooseMapItem7Run(2.f);
  EXPECT_EQ(hub->mapIces.size(), before + 1);
  EXPECT_GT(hub->mapIceTime, 0.6f) << "the rest waits for the next frames";
  for (std::size_t i = 0; i < hub->mapIces.size(); ++i) {
    const float x = hub->mapIces[i]->getPositionX();
    EXPECT_GE(x, 35.f);
    EXPECT_LE(x, 410.f);
  }
}

TEST_F(HubTest, IdleClocksWrapWhateverTheFrameTime) {
  ChooiseScene* hub = openHub();
  hub->runChooseMapItem(9.f);
  for (float clock : hub->mapItemRunTime) {
    EXPECT_GE(clock, 0.f);
    EXPECT_LT(clock, 4.f);
  }
  // Art 5's last decoration keeps between y 60.8 and 75.8, not its start y.
  const float y = hub->mapDecoration(5, 4)->getPositionY();
  EXPECT_GE(y, 60.8f);
  EXPECT_LE(y, 75.81f);
  EXPECT_EQ(hub->mapDecoration(5, 5), nullptr);
}

TEST_F(HubTest, LoopsAreSeamlessAtTheWrap) {
  ChooiseScene* hub = openHub();
  auto sample = [hub] {
    std::vector<float> values;
    for (int art = 0; art < 8; ++art) {
      for (int i = 0; hub->mapDecoration(art, i) != nullptr; ++i) {
        const engine::Node* d = hub->mapDecoration(art, i);
        values.insert(values.end(), {d->getPositionX(), d->getPositionY(), d->getScaleX(),
                                     d->getScaleY(), d->getRotation(), d->getSkewX()});
      }
    }
    return values;
  };
  for (float& clock : hub->mapItemRunTime) clock = 0.f;
  hub->runChooseMapItem(0.f);
  const std::vector<float> atStart = sample();
  for (float& clock : hub->mapItemRunTime) clock = 0.f;
  hub->runChooseMapItem(3.9999f);
  const std::vector<float> atEnd = sample();
  ASSERT_EQ(atStart.size(), atEnd.size());
  for (std::size_t i = 0; i < atStart.size(); ++i) {
    // Rotations of a full turn count as the same; the skew moves in whole
    // degrees, so it is one step away just before the wrap.
    const float diff = std::fmod(std::fabs(atStart[i] - atEnd[i]), 360.f);
    const float slack = i % 6 == 5 ? 1.01f : 0.05f;
    EXPECT_LT(std::min(diff, 360.f - diff), slack) << i;
  }
}
