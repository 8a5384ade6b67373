// The chapter map's pictures: the page dots, the nine pictures with their
// decorations, the eight 4-second idle loops computed from one clock each,
// and the ice pieces of the ice-palace picture.

#include <cmath>
#include <cstdio>

#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "hub/ChooseMapIce.h"
#include "hub/HubLayout.h"
#include "state/GameInfo.h"

using engine::Vec2;

namespace {

// Creates the chapter map's pictures and animates them. initChooseMapItem makes the sprites, hangs
// each decoration on its picture and zeroes the clocks, so it has to run before the loops, which
// find their sprites through mapItems. runChooseMapItem then hands one frame time to eight
// routines; each advances its own clock, computes scale, position, skew, rotation or opacity
// straight from the clock value, and fetches decorations by their place in a shared table. The
// last routine also adds and retires ice pieces, which are held both as children of their picture
// and in mapIces.
constexpr float kLoop = 4.f;
constexpr float kIceEvery = 0.6f;
constexpr int kIceArt = 7;
constexpr int kIceLife = 10;
// A base value for each ice kind 0 to 3. ChooseMapItem7Run adds n % 50 to it, so kind 0 with n =
// 730 gives 230 + 30 = 260.
constexpr int iceFallTable[4] = {230, 170, 130, 90};
// File numbers of picture 5's decorations by child place: place 0 shows file 4, place 1 shows file
// 5. Reordering them changes which image each motion in ChooseMapItem5Run drives.
const int chooseItem5Index[5] = {4, 5, 2, 1, 3};

struct Decoration {
  int file;  // number in "img/choosemap<art>_<file>.png"
  Vec2 position;
  Vec2 anchor;
};

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottomLeft{0.f, 0.f};

/// The decorations of art 0..7 in child order.
const std::vector<Decoration>& decorationsOf(int art) {
  // Built once, on the first call. An entry's place in its row is the index mapDecoration takes,
  // so inserting one in the middle moves the motions onto other sprites. Positions are in the
  // parent picture's own coordinates.
  static const std::vector<Decoration> table[8] = {
      {{1, {81.1f, 10.7f}, kBottomLeft},
       {2, {257.9f, 8.6f}, kBottomLeft},
       {3, {161.f, 12.1f}, kBottomLeft}},
      {{1, {133.5f, 219.6f}, kCentre},
       {2, {315.3f, 200.f}, kCentre},
       {3, {259.2f, 165.7f}, kCentre}},
      {{1, {221.8f, 207.f}, kCentre},
       {2, {236.9f, 243.f}, kCentre},
       {3, {231.7f, 175.f}, kCentre},
       {4, {228.3f, 100.f}, kCentre},
       {5, {226.7f, 25.f}, kCentre}},
      {{1, {221.f, 224.6f}, kCentre},
       {2, {98.6f, 131.5f}, kBottomLeft},
       {3, {292.9f, 132.7f}, kBottomLeft},
       {4, {87.5f, 9.f}, kBottomLeft}},
      {{1, {217.5f, 165.8f}, kCentre},
       {2, {24.f, 6.f}, kBottomLeft},
       {3, {297.5f, 224.f}, kCentre},
       {4, {173.3f, 130.f}, kCentre}},
      {{chooseItem5Index[0], {115.2f, 123.6f}, kCentre},
       {chooseItem5Index[1], {76.8f, 75.6f}, kCentre},
       {chooseItem5Index[2], {42.9f, 13.8f}, {0.12f, 0.f}},
       {chooseItem5Index[3], {290.4f, 9.6f}, {0.5f, 0.f}},
       {chooseItem5Index[4], {291.6f, 130.8f}, {0.5f, 0.f}}},
      {{1, {229.2f, 10.f}, {0.5f, 0.f}}, {2, {261.7f, 128.f}, kCentre}},
      {{5, {344.f, 50.f}, {0.12f, 0.f}}},
  };
  // The index is not checked here: art must be 0 to 7, which mapDecoration tests before it calls.
  return table[art];
}

/// A value above m, reflected back below it.
float reflect(float value, float m) { return value > m ? 2.f * m - value : value; }

/// Triangle of the loop's two halves: rising while t < 2, falling after.
float halves(float t, float rising, float falling) { return t < 2.f ? rising : falling; }

/// Advances one loop clock and wraps it into [0, 4) whatever the frame time.
float advanceClock(float& clock, float dt) {
  clock += dt;
  while (clock >= kLoop) clock -= kLoop;
  // A negative dt can take the clock below zero; it then restarts at 0, because the loop formulas
  // expect t in [0, 4).
  if (clock < 0.f) clock = 0.f;
  return clock;
}

std::string pictureName(const char* format, int a, int b) {
  char name[64];
  std::snprintf(name, sizeof name, format, a, b);
  return name;
}

}  // namespace

void ChooiseScene::initChooseMapItem(float xs, float ys, int z) {
  const float ms = std::min(xs, ys);
  for (int page = 0; page < kPages; ++page) {
    engine::Sprite* dot = engine::Sprite::create("img/chooseitemback.png");
    dot->setScale(ms);
    // The drop of 180 below the picture row is scaled by ms, like the pictures themselves.
    // buildMap places the current-page marker with the same formula, so the two must change
    // together.
    dot->setPosition(static_cast<float>(chooseItemSmallX[page]) * xs,
                     650.f * ys - 155.f * ms - 25.f * ms);
    addChild(dot, z);
  }
  for (int art = 0; art < 8; ++art) {
    mapItems[art] = engine::Sprite::create(pictureName("img/choosemap%d_%d.png", art, 0));
    mapItems[art]->setScale(ms);
    addChild(mapItems[art], z);
    mapItemRunTime[art] = 0.f;
    for (const Decoration& deco : decorationsOf(art)) {
      engine::Sprite* sprite =
          engine::Sprite::create(pictureName("img/choosemap%d_%d.png", art, deco.file));
      sprite->setAnchorPoint(deco.anchor);
      sprite->setPosition(deco.position);
      mapItems[art]->addChild(sprite);
    }
  }
  // Picture 8 has no decorations and no clock, and it goes in at z 0 instead of the z the other
  // eight share.
  mapItems[8] = engine::Sprite::create(GameInfo::getChangeName("choosemap8", true));
  mapItems[8]->setScale(ms);
  addChild(mapItems[8], 0);
  mapIceTime = 0.f;
}

engine::Node* ChooiseScene::mapDecoration(int art, int index) const {
  // The art test must come first, because the size test below already indexes the table with it.
  if (art < 0 || art >= 8 || mapItems[art] == nullptr) return nullptr;
  // Without this limit an index past the last decoration would land on a gate or label, which also
  // sit at z 0. The null result makes the loops skip that motion.
  if (index < 0 || static_cast<std::size_t>(index) >= decorationsOf(art).size()) return nullptr;
  // The decorations were the picture's first children at z 0; gates, labels
  // and ice pieces came later, so they never shift a decoration's place.
  int seen = 0;
  for (engine::Node* child : mapItems[art]->getChildren()) {
    if (child->getLocalZOrder() != 0) continue;
    if (seen++ == index) return child;
  }
  return nullptr;
}

void ChooiseScene::ChooseMapItem0Run(float dt) {
  const float t = advanceClock(mapItemRunTime[0], dt);
  const float rise = 0.1f * t;
  // Rises from 1 to 1.2 at t = 2 and returns to 1. The other two heights are each shifted by 0.1
  // and folded at 1.2, so the three run out of step: 1, 1.1, 1.2 at t = 0 and 1.1, 1.2, 1.1 at t =
  // 1.
  const float s0 = 1.f + (rise > 0.2f ? 0.4f - rise : rise);
  const float s1 = reflect(s0 + 0.1f, 1.2f);
  if (engine::Node* d = mapDecoration(0, 0)) d->setScaleY(s0);
  if (engine::Node* d = mapDecoration(0, 1)) d->setScaleY(s1);
  if (engine::Node* d = mapDecoration(0, 2)) d->setScaleY(reflect(s1 + 0.1f, 1.2f));
}

void ChooiseScene::ChooseMapItem1Run(float dt) {
  const float t = advanceClock(mapItemRunTime[1], dt);
  for (int j = 0; j < 3; ++j) {
    float p = t + static_cast<float>(j);
    // One subtraction is enough, as t + 2 stays below 6. A p of exactly 4 may remain: it folds to
    // scale 1 and opacity 0, the same as p = 0.
    if (p > kLoop) p -= kLoop;
    engine::Node* d = mapDecoration(1, j);
    if (d == nullptr) continue;
    d->setScale(reflect(1.f + 0.1f * p, 1.2f));
    // The fold happens before the cast, so the value fits a byte: p = 3 gives 382, which folds to
    // 128.
    d->setOpacity(
        static_cast<uint8_t>(reflect(static_cast<float>(static_cast<int>(127.5f * p)), 255.f)));
  }
}

void ChooiseScene::ChooseMapItem2Run(float dt) {
  const float t = advanceClock(mapItemRunTime[2], dt);
  if (engine::Node* d = mapDecoration(2, 0)) {
    d->setScale(reflect(1.f + 0.1f * t, 1.2f));
    d->setOpacity(static_cast<uint8_t>(
        reflect(static_cast<float>(static_cast<int>(50.f * t + 155.f)), 255.f)));
  }
  if (engine::Node* d = mapDecoration(2, 1)) {
    const int k = static_cast<int>(10.f * t - 10.f);
    // Skews from -10 at t = 0 to 10 at t = 2 and back, in whole degrees because of the cast; t = 3
    // gives 20 - 20 = 0.
    d->setSkewX(static_cast<float>(t <= 2.f ? k : 20 - k));
  }
}

void ChooiseScene::ChooseMapItem3Run(float dt) {
  const float t = advanceClock(mapItemRunTime[3], dt);
  if (engine::Node* d = mapDecoration(3, 0)) {
    // Both halves meet at 224.6 when t = 2 and at 244.6 where the loop restarts, so there is no
    // jump.
    d->setPositionY(halves(t, 244.6f - 10.f * t, 224.6f + 10.f * (t - 2.f)));
  }
  if (engine::Node* d = mapDecoration(3, 3)) {
    d->setScaleY(halves(t, 1.f + 0.05f * t, 1.1f - 0.05f * (t - 2.f)));
  }
}

void ChooiseScene::ChooseMapItem4Run(float dt) {
  const float t = advanceClock(mapItemRunTime[4], dt);
  if (engine::Node* d = mapDecoration(4, 1)) {
    d->setScaleY(halves(t, 1.f + 0.05f * t, 1.1f - 0.05f * (t - 2.f)));
  }
  if (engine::Node* d = mapDecoration(4, 0)) {
    auto wrap = [](float p) { return p >= kLoop ? p - kLoop : (p < 0.f ? p + kLoop : p); };
    // Clocks one and two seconds ahead turn two triangle waves into a diamond path: the offsets
    // are (0, -10), (8, 0), (0, 10) and (-8, 0) at t = 0, 1, 2 and 3.
    const float p1 = wrap(t + 1.f);
    const float p2 = wrap(t + 2.f);
    const float dx = p1 < 2.f ? 8.f * p1 - 8.f : 8.f - 8.f * (p1 - 2.f);
    const float dy = p2 < 2.f ? 10.f - 10.f * p2 : 10.f * (p2 - 2.f) - 10.f;
    d->setPosition(217.5f + dx, 160.8f + dy);
  }
  const float lift = halves(t, 5.f * t, 10.f - 5.f * (t - 2.f));
  const float scale = halves(t, 1.f + 0.01f * t, 1.02f - 0.01f * (t - 2.f));
  if (engine::Node* d = mapDecoration(4, 2)) {
    d->setPositionY(224.f + lift);
    d->setScale(scale);
  }
  if (engine::Node* d = mapDecoration(4, 3)) {
    d->setPositionY(130.f + lift);
    d->setScale(scale);
  }
}

void ChooiseScene::ChooseMapItem5Run(float dt) {
  const float t = advanceClock(mapItemRunTime[5], dt);
  // 90 degrees a second makes one full turn per loop, so the wrap does not show. The next
  // decoration turns the other way at the same speed.
  if (engine::Node* d = mapDecoration(5, 0)) d->setRotation(90.f * t);
  if (engine::Node* d = mapDecoration(5, 1)) d->setRotation(360.f - 90.f * t);
  if (engine::Node* d = mapDecoration(5, 3)) {
    d->setScaleY(halves(t, 0.9f + 0.05f * t, 1.f - 0.05f * (t - 2.f)));
  }
  if (engine::Node* d = mapDecoration(5, 4)) {
    d->setPositionY(halves(t, 60.8f + 7.5f * t, 60.8f + 15.f - 7.5f * (t - 2.f)));
  }
}

void ChooiseScene::ChooseMapItem6Run(float dt) {
  const float t = advanceClock(mapItemRunTime[6], dt);
  if (engine::Node* d = mapDecoration(6, 0)) {
    d->setScaleY(halves(t, 1.f - 0.05f * t, 0.9f + 0.05f * (t - 2.f)));
  }
  if (engine::Node* d = mapDecoration(6, 1)) {
    // Falls from 255 to 105 at t = 2 and climbs back, so it stays within a byte.
    const int opacity =
        t < 2.f ? static_cast<int>(255.f - 75.f * t) : static_cast<int>(105.f + 75.f * (t - 2.f));
    d->setOpacity(static_cast<uint8_t>(opacity));
    d->setScale(halves(t, 1.1f - 0.1f * t, 0.9f + 0.1f * (t - 2.f)));
  }
}

void ChooiseScene::ChooseMapItem7Run(float dt) {
  const float t = advanceClock(mapItemRunTime[7], dt);
  if (engine::Node* d = mapDecoration(7, 0))
    d->setRotation(halves(t, 5.f * t, 10.f - 5.f * (t - 2.f)));

  engine::Sprite* palace = mapItems[kIceArt];
  if (palace == nullptr) return;
  mapIceTime += dt;
  if (mapIceTime > kIceEvery) {
    mapIceTime -= kIceEvery;  // at most one piece a frame; the rest waits
    const int x = static_cast<int>(HubLayout::random01() * 375.f + 35.f);
    const int n = static_cast<int>(HubLayout::random01() * 1000.f);
    // The kind follows from x, so position, image and base value are tied: x = 101 gives kind 1,
    // file 2 and base 170. Files 1 to 4 are the ice images, which is why picture 7's decoration
    // has file 5.
    const int kind = x % 4;
    const std::string file = pictureName("img/choosemap%d_%d.png", kIceArt, kind + 1);
    if (ChooseMapIce* ice =
            ChooseMapIce::createMapIce(file.c_str(), kIceLife, iceFallTable[kind] + n % 50, x)) {
      palace->addChild(ice);
      mapIces.pushBack(ice);
    }
  }
  // Runs backwards so that erasing entry i only shifts entries already handled. A true result from
  // iceRun means the piece is done, and it must leave both the picture and the list.
  for (std::size_t i = mapIces.size(); i-- > 0;) {
    ChooseMapIce* ice = mapIces[i];
    if (!ice->iceRun(dt)) continue;
    palace->removeChild(ice, true);
    mapIces.erase(i);
  }
}

void ChooiseScene::runChooseMapItem(float dt) {
  ChooseMapItem0Run(dt);
  ChooseMapItem1Run(dt);
  ChooseMapItem2Run(dt);
  ChooseMapItem3Run(dt);
  ChooseMapItem4Run(dt);
  ChooseMapItem5Run(dt);
  ChooseMapItem6Run(dt);
  ChooseMapItem7Run(dt);
}
