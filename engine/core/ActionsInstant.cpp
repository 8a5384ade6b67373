/*
 * Runs one-step effects on the target node: calling a function, or changing visibility, position
 * or parent. The work sits in update(), which ignores its time argument. create() returns an
 * autoreleased object, so a caller that keeps it must retain it, and clone() goes back through
 * create() with the stored settings.
 */
#include "engine/core/ActionsInstant.h"

#include "engine/core/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
  auto* a = new CallFunc();
  a->fn_ = std::move(fn);
  return autoreleased(a);
}

CallFunc* CallFunc::clone() const { return create(fn_); }

void CallFunc::update(float /*t*/) {
  if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  auto* a = new CallFuncN();
  a->fn_ = std::move(fn);
  return autoreleased(a);
}

CallFuncN* CallFuncN::clone() const { return create(fn_); }

void CallFuncN::update(float /*t*/) {
  // The check matters because calling an empty std::function throws. target_ is passed on as it
  // is, without a null check.
  if (fn_) fn_(target_);
}

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
RemoveSelf* RemoveSelf::clone() const { return create(); }

void RemoveSelf::update(float /*t*/) {
  if (target_) target_->removeFromParentAndCleanup(true);
}

Show* Show::create() { return autoreleased(new Show()); }
Show* Show::clone() const { return create(); }
// Show and Hide reverse into each other without recording the earlier state, so reversing Show on
// a node that was already visible hides it.
ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float /*t*/) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float /*t*/) {
  if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) {
  auto* a = new Place();
  a->position_ = position;
  return autoreleased(a);
}

Place* Place::clone() const { return create(position_); }

void Place::update(float /*t*/) {
  if (target_) target_->setPosition(position_);
}

}  // namespace engine
