// The candy node: record set-up, looks of the special kinds, hits, the ninja
// hide cycle and the glow pulse. No physics world here: pieces get no body.

#include <vector>

#include "PlaySetupFixture.h"
#include "engine/render/Sprite.h"

namespace {

// The piece is not retained here, so a test that drains the autorelease pool must retain it first.
// A scale of -1 asks for no size of its own and ends up as 1.0.
MyCandy* makeCandy(int type, int kind, float scale = -1.f, int count = 0) {
  return MyCandy::create(type, kind, 0, {320.f, 480.f}, scale, count, false, nullptr, nullptr,
                         false);
}

// Compares addresses only and never looks into the child, so it can be asked about a node that has
// already been taken off its parent.
bool isChild(const engine::Node* parent, const engine::Node* child) {
  for (const engine::Node* c : parent->getChildren()) {
    if (c == child) return true;
  }
  return false;
}

}  // namespace

TEST_F(PlaySetupTest, NewCandyStartsWithTheRecordDefaults) {
  MyCandy* candy = makeCandy(3, 0);
  EXPECT_EQ(candy->state, 0);
  // -1 is kept apart from 0, because 0 can itself be stored as an index, as BonusIconsByIndex
  // does.
  EXPECT_EQ(candy->poolIndex, -1);
  EXPECT_EQ(candy->moneyIndex, -1);
  EXPECT_TRUE(candy->burstParticle);
  EXPECT_TRUE(candy->dropSide);
  EXPECT_FLOAT_EQ(candy->sizeScale, 1.f);
  EXPECT_EQ(candy->body, nullptr);  // no world
  EXPECT_EQ(candy->getContentSize().width, 0.f);
  ASSERT_NE(candy->lightSprite, nullptr);
  EXPECT_FALSE(candy->lightSprite->isVisible());
  EXPECT_EQ(candy->lightSprite->getBlendMode(), engine::BlendMode::Additive);
}

TEST_F(PlaySetupTest, ColourRuleByType) {
  // Types 0 to 5 keep their own number as the colour and the count starts again at type 6, so type
  // 6 gives 0 and type 10 gives 4.
  const int expected[] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4};
  for (int type = 0; type <= 10; ++type) {
    EXPECT_EQ(makeCandy(type, type >= 5 ? -1 : 0)->colorIndex, expected[type]) << type;
  }
}

TEST_F(PlaySetupTest, LinkLineSpritesStayWithTheCandyOffItsChildren) {
  MyCandy* candy = makeCandy(1, 0);
  // The drain drops the pool's reference; without this one the candy would go with it and the
  // checks below would read freed memory.
  candy->retain();
  engine::AutoreleasePool::drain();
  ASSERT_NE(candy->lineJointSprite, nullptr);
  EXPECT_FALSE(isChild(candy, candy->lineJointSprite));
  EXPECT_FALSE(candy->lineSegmentSprite->isVisible());
  EXPECT_EQ(candy->lineSegmentSprite->getAnchorPoint(), engine::Vec2(0.f, 0.5f));
  // The line sprites are not children, so the parent's child list does not keep them alive. The
  // second drain shows that those in place after the style change are held by the candy as well.
  candy->changLine(1);
  engine::AutoreleasePool::drain();
  EXPECT_TRUE(candy->gloveLineStyle);
  EXPECT_FALSE(candy->lineJointSprite->isVisible());  // still alive after the drain
  candy->release();
  EXPECT_EQ(MyCandy::create(12, 0, 0, {}, -1.f, 0, false, nullptr, nullptr, false)->lineJointSprite,
            nullptr);
}

struct KindLookCase {
  int kind;
  int hitCount;
  bool overlay;
  int overlayZ;
  bool pinned;
};

class KindLookTest : public PlaySetupTest, public ::testing::WithParamInterface<KindLookCase> {};

TEST_P(KindLookTest, KindGivesOverlayPinAndHits) {
  const KindLookCase c = GetParam();
  // The count of 7 reaches hitCount only for kind 5; the other rows expect the hits that belong to
  // their kind, such as 4 for the giant.
  MyCandy* candy = makeCandy(2, c.kind, -1.f, 7);
  EXPECT_EQ(candy->hitCount, c.hitCount);
  EXPECT_EQ(candy->kindSprite != nullptr, c.overlay);
  // The row without an overlay has no layer to compare, so its overlayZ of 0 is never read.
  if (c.overlay) {
    EXPECT_EQ(candy->kindSprite->getLocalZOrder(), c.overlayZ);
  }
  EXPECT_EQ(candy->fixedSprite != nullptr, c.pinned);
  EXPECT_FLOAT_EQ(candy->sizeScale, 1.f);  // scale -1: even a giant is drawn at 1.0
  EXPECT_EQ(candy->startKind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindLookTest,
    ::testing::Values(KindLookCase{0, 0, false, 0, false}, KindLookCase{1, 2, true, 5, false},
                      KindLookCase{2, 3, true, 5, false}, KindLookCase{3, 0, true, 5, false},
                      KindLookCase{4, 4, true, 2, false}, KindLookCase{5, 7, true, 2, false},
                      KindLookCase{6, 0, true, 2, true}, KindLookCase{7, 3, true, 2, true},
                      KindLookCase{8, 2, true, 2, true}));

TEST_F(PlaySetupTest, KindOnRockOrDiamondGivesNoLooks) {
  MyCandy* rock = makeCandy(5, 5, -1.f, 4);
  EXPECT_EQ(rock->kindSprite, nullptr);
  EXPECT_TRUE(rock->lifeDigits.empty());
  EXPECT_EQ(rock->hitCount, 4);
  EXPECT_EQ(makeCandy(7, 2)->kindSprite, nullptr);
}

TEST_F(PlaySetupTest, GiantCreatedAtItsSizeShrinksStepByStep) {
  // The hits go down from 4 to 0 while the size loses 0.2 a time: 1.6, 1.4, 1.2, 1.0. The fourth
  // hit finds the size at its floor of 1.0 and leaves it there.
  MyCandy* giant = makeCandy(0, 4, 1.6f);
  EXPECT_FLOAT_EQ(giant->sizeScale, 1.6f);
  const float sizes[] = {1.4f, 1.2f, 1.f, 1.f};
  for (const float size : sizes) {
    giant->handEffectDie();
    EXPECT_FLOAT_EQ(giant->sizeScale, size);
  }
  EXPECT_EQ(giant->hitCount, 0);
}

// The state expected right after one hit, not the change made by it.
struct HitStep {
  int kind;
  int hitCount;
  bool overlay;
};

struct HitSequenceCase {
  const char* name;
  int kind;
  std::vector<HitStep> afterEachHit;
};

class HitSequenceTest : public PlaySetupTest,
                        public ::testing::WithParamInterface<HitSequenceCase> {};

// One candy takes all the hits of a row in turn, so each step builds on the one before and their
// order matters.
TEST_P(HitSequenceTest, EachHitChangesKindHitsAndOverlay) {
  const HitSequenceCase& c = GetParam();
  MyCandy* candy = makeCandy(3, c.kind);
  int hit = 0;
  for (const HitStep& step : c.afterEachHit) {
    candy->handEffectDie();
    ++hit;
    EXPECT_EQ(candy->specialKind, step.kind) << c.name << " hit " << hit;
    EXPECT_EQ(candy->hitCount, step.hitCount) << c.name << " hit " << hit;
    EXPECT_EQ(candy->kindSprite != nullptr, step.overlay) << c.name << " hit " << hit;
  }
}

// The frozen star starts with 3 hits: the first leaves it frozen with 2, the second turns it into
// kind 6 with 1, and the third changes nothing. Repeated last steps like this one check that
// further hits neither go below the final count nor change the kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HitSequenceTest,
    ::testing::Values(HitSequenceCase{"mummy", 1, {{0, 1, false}, {0, 0, false}, {0, 0, false}}},
                      HitSequenceCase{"frozen", 2, {{2, 2, true}, {0, 1, false}, {0, 0, false}}},
                      HitSequenceCase{
                          "frozen star", 7, {{7, 2, true}, {6, 1, false}, {6, 1, false}}},
                      HitSequenceCase{"mummy star", 8, {{6, 1, false}, {6, 1, false}}},
                      HitSequenceCase{"ninja", 3, {{3, 0, true}}}));

TEST_F(PlaySetupTest, FrozenCandyShowsCrackedIceAfterFirstHit) {
  MyCandy* frozen = makeCandy(3, 2);
  engine::Sprite* ice = frozen->kindSprite;
  // Holding the old ice keeps its address from being reused for the new sprite, which could make
  // the comparison below fail by chance.
  ice->retain();
  frozen->handEffectDie();
  EXPECT_NE(frozen->kindSprite, ice);
  EXPECT_FALSE(isChild(frozen, ice));
  EXPECT_FLOAT_EQ(frozen->kindSprite->getScale(), 0.95f);
  ice->release();
}

TEST_F(PlaySetupTest, LifeCandyDigitsRedrawAtFullScaleOnTheOrigin) {
  MyCandy* life = makeCandy(0, 5, -1.f, 12);
  ASSERT_EQ(life->lifeDigits.size(), 2u);
  EXPECT_FLOAT_EQ(life->lifeDigits[0]->getScale(), 0.8f);
  EXPECT_LT(life->lifeDigits[0]->getPositionY(), 0.f);  // the triangle's digits sit lower

  // Set directly to skip the hits in between; going from 12 to a one-digit count must also drop
  // the second digit sprite.
  life->hitCount = 9;
  life->handEffectDie();
  ASSERT_EQ(life->lifeDigits.size(), 1u);
  EXPECT_FLOAT_EQ(life->lifeDigits[0]->getScale(), 1.f);
  EXPECT_FLOAT_EQ(life->lifeDigits[0]->getPositionY(), 0.f);
  EXPECT_NE(life->kindSprite, nullptr);

  life->hitCount = 1;
  life->handEffectDie();
  EXPECT_EQ(life->kindSprite, nullptr);  // the glow goes at the last point
  EXPECT_EQ(life->lifeDigits.size(), 1u);
}

TEST_F(PlaySetupTest, BonusIconsByIndex) {
  MyCandy* none = makeCandy(1, 0);
  // Index 0 is recorded but has no icon; icons are checked from index 1.
  none->setMoneyIndex(0);
  EXPECT_EQ(none->moneyIndex, 0);
  EXPECT_EQ(none->moneySprite, nullptr);
  MyCandy* star = makeCandy(1, 0);
  star->setMoneyIndex(1);
  ASSERT_NE(star->moneySprite, nullptr);
  EXPECT_EQ(star->moneySprite->getLocalZOrder(), 5);
}

TEST_F(PlaySetupTest, BombAndToolMarkTheCandy) {
  MyCandy* candy = makeCandy(2, 0);
  candy->addBom(2);
  EXPECT_TRUE(candy->hasBom);
  EXPECT_EQ(candy->bomKind, 2);
  ASSERT_NE(candy->bombSprite, nullptr);
  // Layer 6 puts the bomb above the bonus icon at 5 and the kind overlays at 2 or 5.
  EXPECT_EQ(candy->bombSprite->getLocalZOrder(), 6);
  candy->addPool(4);
  EXPECT_EQ(candy->poolIndex, 4);
}

TEST_F(PlaySetupTest, BarrierScaleRules) {
  struct Case {
    int type;
    float scale;
    float sizeScale;
  };
  // Only a positive scale on types 20 and 21 is taken over; 0 and negative values fall back to 1,
  // and type 11 ignores even its 2.
  for (const Case c :
       {Case{12, -1.f, 1.f}, Case{20, 0.7f, 0.7f}, Case{21, 0.5f, 0.5f}, Case{21, 0.f, 1.f},
        Case{21, -1.f, 1.f}, Case{21, -3.f, 1.f}, Case{11, 2.f, 1.f}}) {
    MyCandy* piece = MyCandy::create(c.type, 1, 0, {}, c.scale, 0, false, nullptr, nullptr, false);
    EXPECT_FLOAT_EQ(piece->sizeScale, c.sizeScale) << c.type << " " << c.scale;
    EXPECT_EQ(piece->kindSprite != nullptr, c.type == 11) << c.type;  // no looks from the kind
  }
}

TEST_F(PlaySetupTest, NinjaHidesAndReappearsWithOneBlinkPerCycle) {
  MyCandy* ninja = makeCandy(1, 3);
  const float dt = 0.05f;
  int blinks = 0;
  bool blinking = false;
  float t = 0.f;
  // The clock t carries on between calls, so the times asked for must rise; opacityAt(4) after
  // opacityAt(2.9) steps only the 1.1 s between them.
  auto opacityAt = [&](float until) {
    // The small margin keeps rounding in the summed steps from adding one step too many.
    while (t < until - 1e-4f) {
      ninja->runEffectId_3(dt);
      t += dt;
      // Actions are stopped at the end of each step, so one running here was started by this step.
      // A blink started again on a later step would be counted again.
      const bool now = ninja->getNumberOfRunningActions() > 0;
      if (now && !blinking) ++blinks;
      blinking = now;
      ninja->stopAllActions();  // the blink would otherwise need the director's frames
      blinking = false;
    }
    return static_cast<int>(ninja->candySprite->getOpacity());
  };
  EXPECT_EQ(opacityAt(2.9f), 255);
  EXPECT_LT(opacityAt(4.f), 140);
  EXPECT_EQ(opacityAt(6.f), 0);
  EXPECT_EQ(opacityAt(6.9f), 0);
  // Still none while fully hidden; the cycle's one blink comes between 6.9 s and 9.5 s, as the
  // candy returns.
  EXPECT_EQ(blinks, 0);
  EXPECT_GT(opacityAt(8.5f), 150);
  EXPECT_EQ(opacityAt(9.5f), 255);
  EXPECT_EQ(blinks, 1);
  // The light fades along with the candy, while the ninja overlay stays fully opaque throughout.
  EXPECT_EQ(ninja->lightSprite->getOpacity(), ninja->candySprite->getOpacity());
  EXPECT_EQ(ninja->kindSprite->getOpacity(), 255);
  opacityAt(19.5f);  // the second cycle blinks once too
  EXPECT_EQ(blinks, 2);
}

TEST_F(PlaySetupTest, GlowPulseCyclesOncePerSecond) {
  MyCandy* star = makeCandy(4, 6);
  star->runEffectId_4(0.25f);
  // A quarter of a second takes 100 off the full 255; the second half of the cycle mirrors the
  // first, so 0.75 s gives 155 again.
  EXPECT_EQ(star->kindSprite->getOpacity(), 155);
  star->runEffectId_4(0.5f);  // 0.75 s: rising again
  EXPECT_EQ(star->kindSprite->getOpacity(), 155);
  star->runEffectId_4(2.f);  // a long frame still restarts the cycle
  EXPECT_EQ(star->kindSprite->getOpacity(), 255);
  // The clock stood at 2.75 s and goes back to 0, without carrying over the 0.75 s left from whole
  // cycles.
  EXPECT_FLOAT_EQ(star->effectClock, 0.f);
}
