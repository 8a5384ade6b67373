/*
 * Changes a node's position, scale, rotation, skew, opacity, colour or visibility step by step as
 * t goes towards 1. create() stores the settings and the duration, startWithTarget() reads the
 * node's current value where one is needed, and update(t) works out the new value from that start.
 * So startWithTarget() has to run before update(), and an override calls its base version first
 * because it builds on start_. clone() and reverse() pass the stored settings to a create() again
 * and carry over no progress.
 */
#include "engine/core/ActionsInterval.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {
// Rounds before clamping: 127.5 becomes 128, and an overshoot to 260 becomes 255 where a plain
// cast to eight bits could wrap to 4.
uint8_t toChannel(float value) {
  return static_cast<uint8_t>(std::clamp(std::lround(value), 0l, 255l));
}

float lerp(float from, float to, float t) { return from + (to - from) * t; }
Vec2 lerp(const Vec2& from, const Vec2& to, float t) { return from + (to - from) * t; }

// Common last step of the create() functions. It is a template so that the caller gets its own
// action type back without a cast.
template <typename T>
T* withDuration(T* action, float duration) {
  action->initWithDuration(duration);
  return autoreleased(action);
}
}  // namespace

// --- move -------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* a = new MoveBy();
  a->delta_ = delta;
  return withDuration(a, duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // previous_ has to begin equal to start_, or the first update() would take the difference for
  // movement by someone else.
  start_ = previous_ = target->getPosition();
}

// The difference between the node's position and previous_ is what others moved it since the last
// step, and it is added to start_. With start 0 and delta 100, t = 0.25 puts the node at 25; if
// something else then pushes it to 30, start_ becomes 5 and t = 0.5 gives 55.
void MoveBy::update(float t) {
  if (!target_) return;
  // A "By" move keeps whatever else moved the node since its last step.
  if (stacking_) start_ += target_->getPosition() - previous_;
  previous_ = start_ + delta_ * t;
  target_->setPosition(previous_);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* a = new MoveTo();
  a->end_ = position;
  // Without stacking, each step is computed from the fixed start_, so outside moves are
  // overwritten and the node still arrives at end_.
  a->stacking_ = false;
  return withDuration(a, duration);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // The distance depends on where the node stands now, so it can't be set in create(). A clone
  // started on another node works out its own.
  delta_ = end_ - target->getPosition();
}

// --- scale ------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* a = new ScaleTo();
  // given_ stays as passed in, while end_ is worked out at the start. clone() can therefore copy
  // the request, and ScaleBy can read the same field as a factor.
  a->given_ = Vec2(scaleX, scaleY);
  return withDuration(a, duration);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, given_.x, given_.y); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = Vec2(target->getScaleX(), target->getScaleY());
  end_ = given_;
}

void ScaleTo::update(float t) {
  if (!target_) return;
  const Vec2 s = lerp(start_, end_, t);
  target_->setScale(s.x, s.y);
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  auto* a = new ScaleBy();
  a->given_ = Vec2(factorX, factorY);
  return withDuration(a, duration);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, given_.x, given_.y); }

// Uses the inverse factor per axis, so 2 becomes 0.5. A factor of 0 has no inverse; it stays 0,
// which avoids the division and leaves that axis at 0.
ScaleBy* ScaleBy::reverse() const {
  return create(duration_, given_.x != 0.f ? 1.f / given_.x : 0.f,
                given_.y != 0.f ? 1.f / given_.y : 0.f);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Replaces the end_ that the base call has just set to the bare factor. A node at scale 1.5 with
  // factor 2 ends at 3.
  end_ = Vec2(start_.x * given_.x, start_.y * given_.y);
}

// --- rotate -----------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* a = new RotateTo();
  a->end_ = degrees;
  return withDuration(a, duration);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

// No shortest-way correction is made: from 350 to 10 the node turns back through 180 at the
// halfway point.
void RotateTo::update(float t) {
  if (target_) target_->setRotation(lerp(start_, end_, t));
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* a = new RotateBy();
  a->delta_ = degrees;
  return withDuration(a, duration);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  // The angle is always computed from start_, with no stacking as in MoveBy, so two of these
  // running on one node overwrite each other instead of adding up.
  if (target_) target_->setRotation(start_ + delta_ * t);
}

// --- skew -------------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
  auto* a = new SkewTo();
  a->given_ = Vec2(skewX, skewY);
  return withDuration(a, duration);
}

SkewTo* SkewTo::clone() const { return create(duration_, given_.x, given_.y); }

void SkewTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = Vec2(target->getSkewX(), target->getSkewY());
  end_ = given_;
}

void SkewTo::update(float t) {
  if (!target_) return;
  const Vec2 s = lerp(start_, end_, t);
  target_->setSkewX(s.x);
  target_->setSkewY(s.y);
}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
  auto* a = new SkewBy();
  a->given_ = Vec2(deltaX, deltaY);
  return withDuration(a, duration);
}

SkewBy* SkewBy::clone() const { return create(duration_, given_.x, given_.y); }
SkewBy* SkewBy::reverse() const { return create(duration_, -given_.x, -given_.y); }

void SkewBy::startWithTarget(Node* target) {
  SkewTo::startWithTarget(target);
  // The base call sets end_ to given_, which here is only the change, so end_ must be set again
  // afterwards. Skew 10 with a change of 5 ends at 15.
  end_ = start_ + given_;
}

// --- jump -------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  auto* a = new JumpBy();
  a->delta_ = delta;
  a->height_ = height;
  // At least one hop: with 0 the hop fraction would stay 0 and the node would slide along without
  // leaving the line.
  a->jumps_ = std::max(1, jumps);
  return withDuration(a, duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
  if (!target_) return;
  // hop is the progress within the current hop, from 0 up to but not including 1. With two jumps,
  // t = 0.25 gives 0.5 and t = 1 gives 0, so the action ends on the ground.
  const float hop = std::fmod(t * static_cast<float>(jumps_), 1.f);
  // A parabola that is 0 at both ends of a hop; the factor 4 makes its peak exactly height_, since
  // 4 * 0.5 * 0.5 is 1.
  const float lift = height_ * 4.f * hop * (1.f - hop);
  if (stacking_) start_ += target_->getPosition() - previous_;
  // previous_ includes the lift, so the next step doesn't mistake the action's own hop for an
  // outside move.
  previous_ = start_ + delta_ * t + Vec2(0.f, lift);
  target_->setPosition(previous_);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  auto* a = new JumpTo();
  a->end_ = position;
  a->stacking_ = false;
  a->height_ = height;
  a->jumps_ = std::max(1, jumps);
  return withDuration(a, duration);
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // As in MoveTo, the distance is known only once the node is. The base call before it sets start_
  // from the same position.
  delta_ = end_ - target->getPosition();
}

// --- opacity and colour -----------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* a = new FadeTo();
  a->end_ = opacity;
  return withDuration(a, duration);
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  // Computed in float and rounded only on output, from the stored start, so rounding errors don't
  // build up from step to step.
  if (target_) target_->setOpacity(toChannel(lerp(start_, end_, t)));
}

FadeIn* FadeIn::create(float duration) {
  auto* a = new FadeIn();
  a->end_ = 255;
  return withDuration(a, duration);
}

FadeIn* FadeIn::clone() const { return create(duration_); }
// The reverse fades to 0, not back to the opacity the node had before the fade-in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
  auto* a = new FadeOut();
  a->end_ = 0;
  return withDuration(a, duration);
}

FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  auto* a = new TintTo();
  a->end_ = Color3B(red, green, blue);
  return withDuration(a, duration);
}

TintTo* TintTo::clone() const { return create(duration_, end_.r, end_.g, end_.b); }

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  // The three channels are blended separately, each rounded and clamped on its own.
  target_->setColor({toChannel(lerp(start_.r, end_.r, t)), toChannel(lerp(start_.g, end_.g, t)),
                     toChannel(lerp(start_.b, end_.b, t))});
}

// --- blink and delay --------------------------------------------------------

Blink* Blink::create(float duration, int times) {
  auto* a = new Blink();
  a->times_ = std::max(1, times);
  return withDuration(a, duration);
}

Blink* Blink::clone() const { return create(duration_, times_); }

void Blink::update(float t) {
  if (!target_) return;
  // The end is handled apart because the remainder at t = 1 is near 0 or near a full slice,
  // depending on float rounding, and could leave the node hidden.
  if (t >= 1.f) {
    target_->setVisible(true);
    return;
  }
  // Each slice is hidden in its first half and visible in its second. With two blinks a slice is
  // 0.5: hidden up to and including t = 0.25, then visible until t = 0.5 starts the next one.
  const float slice = 1.f / static_cast<float>(times_);
  target_->setVisible(std::fmod(t, slice) > slice * 0.5f);
}

// An action stopped in a hidden half would otherwise leave the node invisible. The node is shown
// before the base call, so this doesn't depend on target_ outlasting it. A node hidden before the
// blink also ends up visible.
void Blink::stop() {
  if (target_) target_->setVisible(true);
  ActionInterval::stop();
}

// Has no update() of its own here; only the duration matters, which is why its reverse is a plain
// copy.
DelayTime* DelayTime::create(float duration) { return withDuration(new DelayTime(), duration); }
DelayTime* DelayTime::clone() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return create(duration_); }

}  // namespace engine
