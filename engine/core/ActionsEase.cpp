/*
 * Bends the progress of a wrapped interval action. The outer action keeps the clock; its update()
 * maps t through curve_ and hands the result straight to the inner update(), so the inner step()
 * is not used and the inner elapsed time does not advance. The create() functions differ only in
 * the curve and rate they pass to make().
 */
#include "engine/core/ActionsEase.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

float easeIn(float t, float rate) { return std::pow(t, rate); }
float easeOut(float t, float rate) { return std::pow(t, 1.f / rate); }
// Two mirrored halves that meet at 0.5. With rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875.
float easeInOut(float t, float rate) {
  t *= 2.f;
  return t < 1.f ? 0.5f * std::pow(t, rate) : 1.f - 0.5f * std::pow(2.f - t, rate);
}
// The power is still about 0.001 at t = 0, so the start is returned as an exact 0; exponentialOut
// pins its end for the same reason.
float exponentialIn(float t, float) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)); }
float exponentialOut(float t, float) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }
float exponentialInOut(float t, float) {
  if (t <= 0.f || t >= 1.f) return t;
  t *= 2.f;
  return t < 1.f ? 0.5f * std::pow(2.f, 10.f * (t - 1.f))
                 : 0.5f * (2.f - std::pow(2.f, -10.f * (t - 1.f)));
}
float sineIn(float t, float) { return 1.f - std::cos(t * kPi / 2.f); }
float sineOut(float t, float) { return std::sin(t * kPi / 2.f); }
float sineInOut(float t, float) { return -0.5f * (std::cos(kPi * t) - 1.f); }
// Dips to about -0.1 near t = 0.42, so the inner action must accept progress below 0.
float backIn(float t, float) { return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot); }
// Equals 1 - backIn(1 - t), so it rises to about 1.1 before settling at 1.
float backOut(float t, float) {
  t -= 1.f;
  return t * t * ((kBackOvershoot + 1.f) * t + kBackOvershoot) + 1.f;
}
float elasticOut(float t, float period) {
  if (t <= 0.f || t >= 1.f) return t;
  // A quarter period puts the sine at -1 when t is 0, so the curve starts from 0.
  const float shift = period / 4.f;
  return std::pow(2.f, -10.f * t) * std::sin((t - shift) * 2.f * kPi / period) + 1.f;
}
float bounceOut(float t, float) {
  // This is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. The later arcs dip to 0.75,
  // 0.9375 and 0.984375, touching 1 where they meet.
  constexpr float k = 7.5625f;
  if (t < 1.f / 2.75f) return k * t * t;
  if (t < 2.f / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

template <typename T>
T* make(ActionInterval* action, ActionEase::Curve curve, float rate) {
  if (!action) return nullptr;
  auto* ease = new T();
  ease->initWithAction(action, curve, rate);
  return autoreleased(ease);
}
}  // namespace

ActionEase::~ActionEase() {
  if (inner_) inner_->release();
}

// The action must not be null; make() and clone() check first. Its duration is copied now, so
// later changes to it do not reach the wrapper.
bool ActionEase::initWithAction(ActionInterval* action, Curve curve, float rate) {
  action->retain();
  inner_ = action;
  curve_ = curve;
  rate_ = rate;
  return initWithDuration(action->getDuration());
}

// The copy is a plain ActionEase whatever the kind, as curve_ and rate_ hold all that sets the
// kinds apart.
ActionEase* ActionEase::clone() const {
  ActionInterval* copy = inner_->clone();
  if (!copy) return nullptr;
  auto* ease = new ActionEase();
  ease->initWithAction(copy, curve_, rate_);
  return autoreleased(ease);
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(curve_(t, rate_)); }

EaseIn* EaseIn::create(ActionInterval* a, float rate) { return make<EaseIn>(a, easeIn, rate); }
EaseOut* EaseOut::create(ActionInterval* a, float rate) { return make<EaseOut>(a, easeOut, rate); }
EaseInOut* EaseInOut::create(ActionInterval* a, float rate) {
  return make<EaseInOut>(a, easeInOut, rate);
}
EaseExponentialIn* EaseExponentialIn::create(ActionInterval* a) {
  return make<EaseExponentialIn>(a, exponentialIn, 0.f);
}
EaseExponentialOut* EaseExponentialOut::create(ActionInterval* a) {
  return make<EaseExponentialOut>(a, exponentialOut, 0.f);
}
EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* a) {
  return make<EaseExponentialInOut>(a, exponentialInOut, 0.f);
}
EaseSineIn* EaseSineIn::create(ActionInterval* a) { return make<EaseSineIn>(a, sineIn, 0.f); }
EaseSineOut* EaseSineOut::create(ActionInterval* a) { return make<EaseSineOut>(a, sineOut, 0.f); }
EaseSineInOut* EaseSineInOut::create(ActionInterval* a) {
  return make<EaseSineInOut>(a, sineInOut, 0.f);
}
EaseBackIn* EaseBackIn::create(ActionInterval* a) { return make<EaseBackIn>(a, backIn, 0.f); }
EaseBackOut* EaseBackOut::create(ActionInterval* a) { return make<EaseBackOut>(a, backOut, 0.f); }
EaseElasticOut* EaseElasticOut::create(ActionInterval* a, float period) {
  // The period travels in the rate slot, so clone() carries it along.
  return make<EaseElasticOut>(a, elasticOut, period);
}
EaseBounceOut* EaseBounceOut::create(ActionInterval* a) {
  return make<EaseBounceOut>(a, bounceOut, 0.f);
}

}  // namespace engine
