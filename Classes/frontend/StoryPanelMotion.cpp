/*
 * Poses the story's layers as pure functions of time. animate() wraps the nodes in Layers and
 * picks one panel function, which usually folds the time into a repeating phase and computes
 * positions, scales, turns and opacities from piecewise linear ramps. No state is kept between
 * calls, so a panel can be posed at any time in any order. The ramps assume the anchors from
 * layerAnchor() are already set on the sprites.
 */
#include "frontend/StoryPanelMotion.h"

#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace StoryPanelMotion {

namespace {

using engine::Vec2;

constexpr Vec2 kCentre(0.5f, 0.5f);

struct AnchorRow {
  int panel;
  int layer;
  Vec2 anchor;
};

// Layers not listed are anchored at their centre.
constexpr AnchorRow kAnchors[] = {
    {1, 1, Vec2(1, 1)}, {1, 3, Vec2(0, 0)},           {1, 5, Vec2(0.5f, 0)}, {2, 5, Vec2(1, 0)},
    {3, 1, Vec2(0, 1)}, {3, 7, Vec2(0, 0)},           {4, 6, Vec2(0.5f, 0)}, {4, 7, Vec2(0.5f, 0)},
    {4, 8, Vec2(0, 0)}, {5, 1, Vec2(0.574f, 0.527f)}, {5, 2, Vec2(0, 0)},
};

// Panel 1's first layer shows a growing or shrinking window of its picture.
constexpr float kWindowWidth = 338;
constexpr float kWindowHeight = 280;
constexpr float kVeilOpacity = 79;

// Panel 4: five layers burst from one point at 3.5 s to these resting places.
struct BurstRow {
  Vec2 rest;
  bool keepsGrowing;
};
constexpr BurstRow kBurst[] = {
    {Vec2(302, 402), true},  {Vec2(528, 527), true}, {Vec2(238, 654), false},
    {Vec2(435, 765), false}, {Vec2(112, 779), true},
};
// The layers wait 45 units above this point at scale 0, so the jump to it when the burst starts is
// not seen.
constexpr Vec2 kBurstFrom(314, 116);
constexpr Vec2 kBeforeBurst(314, 161);
constexpr float kBurstAt = 3.5f;
constexpr float kBurstSeconds = 0.1f;

// Cuts off the fraction, so 39.5 becomes 39. Values must stay within 0..255, as larger ones would
// wrap round in the 8-bit result.
uint8_t opacityOf(float value) { return static_cast<uint8_t>(static_cast<int>(value)); }

// Gives the panel functions 1-based layer numbers and skips null layers, so they need no checks of
// their own. It only refers to the nodes, which must outlive it.
struct Layers {
  const PanelNodes& nodes;
  engine::Sprite* operator[](int j) const { return nodes.layers[static_cast<std::size_t>(j - 1)]; }
  void place(int j, float x, float y) const {
    if (auto* s = (*this)[j]) s->setPosition(x, y);
  }
  void scale(int j, float s) const {
    if (auto* n = (*this)[j]) n->setScale(s);
  }
  void scaleY(int j, float s) const {
    if (auto* n = (*this)[j]) n->setScaleY(s);
  }
  void rotate(int j, float degrees) const {
    if (auto* n = (*this)[j]) n->setRotation(degrees);
  }
  void opacity(int j, float o) const {
    if (auto* n = (*this)[j]) n->setOpacity(opacityOf(o));
  }
};

void panel0(float t, const Layers& l) {
  // Equals panel 0's length in OpenFlashScene::kPanelSeconds and must change with it: layer 1
  // drifts from (600, 300) to (380, 220) and doubles its scale in exactly that time.
  constexpr float T = 15;
  const float u = fold(t, 4);
  l.place(1, 600 - 220 * t / T, 300 - 80 * t / T);
  l.scale(1, 0.5f + 0.5f * t / T);
  l.place(2, 320, u < 2 ? 550 + 40 * u / 2 : 590 - 40 * (u - 2) / 2);
}

// Window of panel 1's first layer and the veil's opacity, by 0.2-s stretch.
void panel1Window(float u, const Layers& l, engine::LayerColor* veil) {
  engine::Rect window;
  float veilOpacity = kVeilOpacity;
  // Example: u = 0.5 falls in stretch 2 with 0.1 s gone, so w is 169, the right half shows and the
  // veil is at 39. From 0.8 s on, the window stays as default-made and the veil stays at 79.
  if (u < 0.8f) {
    const int stretch = static_cast<int>(u / 0.2f);
    const float into = u - 0.2f * static_cast<float>(stretch);
    const float w = kWindowWidth * into / 0.2f;
    if (stretch % 2 == 0) {  // grows in from the right edge while the veil lifts
      window = engine::Rect(kWindowWidth - w, 0, w, kWindowHeight);
      veilOpacity = kVeilOpacity - kVeilOpacity * into / 0.2f;
    } else {  // withdraws from the left edge while the veil returns
      window = engine::Rect(w, 0, kWindowWidth - w, kWindowHeight);
      veilOpacity = kVeilOpacity * into / 0.2f;
    }
  }
  if (auto* s = l[1]) s->setTextureRect(window);
  if (veil) veil->setOpacity(opacityOf(veilOpacity));
}

void panel1(float t, const Layers& l, engine::LayerColor* veil) {
  const float u = fold(t, 4);
  auto wrap = [](float v) { return v >= 4 ? v - 4 : v; };
  // a and b are the same 4-s phase moved on by 1 s and 2 s, so the sideways and vertical sways are
  // out of step: at u = 0, dx is 0 while dy is at its lowest, -15.
  const float a = wrap(u + 1);
  const float b = wrap(u + 2);
  const float dx = a < 2 ? 10 * a - 10 : 10 - 10 * (a - 2);
  const float dy = b < 2 ? 15 - 15 * b : 15 * (b - 2) - 15;
  l.place(1, 613.8f, 831.4f);
  panel1Window(u, l, veil);
  l.place(2, 347.5f + dx, 553.7f + dy);
  l.place(3, 0, 0);
  l.scaleY(3, u < 2 ? 0.92f + 0.04f * u : 1 - 0.04f * (u - 2));
  l.place(4, 215.7f, 522.5f + dy);
  l.place(5, 215.2f, 279.1f + dy);
}

void panel2(float t, const Layers& l) {
  const float u = fold(t, 2);
  // One wave, 20 to 0 and back, drives four layers by different shares and in different
  // directions: at u = 0 layer 2 is 2 below its rest and layer 3 is 2.5 above.
  const float d = u < 1 ? 20 - 20 * u : 20 * (u - 1);
  l.place(1, 277.3f, 361.5f);
  l.place(2, 278.4f, 500 - d / 10);
  l.place(3, 112.8f, 390 + d / 8);
  l.place(4, 361.2f, 336 - 2 * d / 10);
  l.place(5, 640, d - 20);
}

// Panel 3's flash: scale and opacity of layer 6.
void panel3Flash(float u, const Layers& l) {
  // Pops from 0.3 to full size by 0.5 s, dips to 0.9 and recovers by 0.54 s, then fades from 0.8 s
  // to 1 s. Outside that span both values stay 0.
  float c = 0;
  float o = 0;
  if (u > 0.4f && u < 1) {
    o = 255;
    if (u < 0.5f) {
      c = 0.3f + 0.7f * (u - 0.4f) / 0.1f;
    } else if (u < 0.52f) {
      c = 1 - 0.1f * (u - 0.5f) / 0.02f;
    } else if (u < 0.54f) {
      c = 0.9f + 0.1f * (u - 0.52f) / 0.02f;
    } else {
      c = 1;
      if (u >= 0.8f) o = 255 - 255 * (u - 0.8f) / 0.2f;
    }
  }
  l.scale(6, c);
  l.opacity(6, o);
}

// Neighbouring pieces meet at their ends (2, 1, 2, 0 degrees at 0.4, 0.5, 0.6 and 1 s), so
// changing one means changing the next.
float panel3Swing(float u) {
  if (u < 0.4f) return 2 * u / 0.4f;
  if (u < 0.5f) return 2 - (u - 0.4f) / 0.1f;
  if (u < 0.6f) return 1 + (u - 0.5f) / 0.1f;
  if (u < 1) return 2 - 2 * (u - 0.6f) / 0.4f;
  return 0;
}

void panel3(float t, const Layers& l) {
  const float u = fold(t, 3);
  const float s = u < 1.5f ? 1 + 0.05f * u / 1.5f : 1.05f - 0.05f * (u - 1.5f) / 1.5f;
  l.place(1, 0, 504.7f);
  l.scaleY(1, s);
  // Layer 1 hangs from its top edge and stretches downwards; these layers sink with it, by 2.5,
  // 4.5 and 6 units when s peaks at 1.05.
  l.place(2, 427.9f, 478.9f - 50 * (s - 1));
  l.place(3, 538.1f, 423.4f - 90 * (s - 1));
  l.place(4, 328.2f, 439.9f - 120 * (s - 1));
  l.place(5, 139.2f, 350);
  l.scaleY(5, u < 0.1f ? 1 + 0.2f * u / 0.1f : u < 0.2f ? 1.2f - 0.2f * (u - 0.1f) / 0.1f : 1);
  l.place(6, 262.5f, 310);
  panel3Flash(u, l);
  l.place(7, -30, 396.7f);
  l.rotate(7, panel3Swing(u));
}

// Needs t of at least kBurstAt, which both callers ensure: fold() leaves a negative time as it is,
// and the result would pass 255.
float pulse(float t) {
  const float w = fold(t - kBurstAt, 1);
  return w < 0.5f ? 255 - 79 * w / 0.5f : 176 + 79 * (w - 0.5f) / 0.5f;
}

// A value that rises from 0 to 1 over the 0.1 s after `from`.
float riseAfter(float t, float from) {
  if (t < from) return 0;
  if (t < from + kBurstSeconds) return (t - from) / kBurstSeconds;
  return 1;
}

// Squash, overshoot and settling are over by 3.45 s, just before the burst at 3.5 s.
float panel4Squash(float t) {
  if (t < 3) return 1;
  if (t < 3.3f) return 1 - 0.1f * (t - 3) / 0.3f;
  if (t < 3.4f) return 0.9f + 0.2f * (t - 3.3f) / 0.1f;
  if (t < 3.45f) return 1.1f - 0.1f * (t - 3.4f) / 0.05f;
  return 1;
}

void panel4(float t, const Layers& l) {
  for (int j = 1; j <= 5; ++j) {
    const BurstRow& row = kBurst[j - 1];
    if (t < kBurstAt) {
      l.place(j, kBeforeBurst.x, kBeforeBurst.y);
      l.scale(j, 0);
    } else if (t < kBurstAt + kBurstSeconds) {
      const float p = (t - kBurstAt) / kBurstSeconds;
      l.place(j, kBurstFrom.x + (row.rest.x - kBurstFrom.x) * p,
              kBurstFrom.y + (row.rest.y - kBurstFrom.y) * p);
      l.scale(j, p);
    } else {
      // Counting from the burst's end makes this join the ramp without a jump. By the panel's end
      // at 12 s, 8.4 s have passed, so a layer has risen 84 units and a growing one is at scale
      // 1.168.
      const float since = t - (kBurstAt + kBurstSeconds);
      l.place(j, row.rest.x, row.rest.y + 10 * since);
      l.scale(j, row.keepsGrowing ? 1 + 0.02f * since : 1);
    }
  }
  l.place(6, 324.9f, 231.6f);
  l.scaleY(6, riseAfter(t, kBurstAt));
  l.opacity(6, t < kBurstAt + kBurstSeconds ? 255 : pulse(t));
  l.place(7, 290.3f, 72.6f);
  // Rises in the 0.1 s before the burst, while layer 6 rises in the 0.1 s after it.
  l.scaleY(7, riseAfter(t, kBurstAt - kBurstSeconds));
  l.opacity(7, t < kBurstAt ? 255 : pulse(t));
  l.place(8, 0, 0);
  l.scaleY(8, panel4Squash(t));
}

void panel5(float t, const Layers& l) {
  const float u = fold(t, 4);
  const bool fading = u < 2;
  const float o = fading ? 255 - 79 * u / 2 : 176 + 79 * (u - 2) / 2;
  const float c = fading ? 1 - 0.05f * u / 2 : 0.95f + 0.05f * (u - 2) / 2;
  const float r = 360 * u / 4;
  // Moves layer 1 in whole units as layer 2 shrinks towards its corner: at u = 1, c is 0.975 and
  // -12.5 is cut to -12.
  const auto m = static_cast<float>(static_cast<int>(-500 * (1 - c)));
  l.place(1, 510 + m, 665.3f + m);
  l.rotate(1, r);
  l.place(2, 5.8f, 106.6f);
  l.opacity(2, o);
  l.scale(2, c);
}

}  // namespace

// The period must be positive, or the loop would not end for a positive t. fold(4.5, 4) gives 0.5,
// but fold(4, 4) stays 4, so the callers' ramps must end at the value they start from.
float fold(float t, float period) {
  while (t > period) t -= period;
  return t;
}

engine::Vec2 layerAnchor(int panel, int layer) {
  for (const AnchorRow& row : kAnchors) {
    if (row.panel == panel && row.layer == layer) return row.anchor;
  }
  return kCentre;
}

// An unknown panel number changes nothing.
void animate(int panel, float t, const PanelNodes& nodes) {
  const Layers layers{nodes};
  switch (panel) {
    case 0:
      panel0(t, layers);
      break;
    case 1:
      panel1(t, layers, nodes.veil);
      break;
    case 2:
      panel2(t, layers);
      break;
    case 3:
      panel3(t, layers);
      break;
    case 4:
      panel4(t, layers);
      break;
    case 5:
      panel5(t, layers);
      break;
    default:
      break;
  }
}

}  // namespace StoryPanelMotion
