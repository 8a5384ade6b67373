#pragma once
// Easing wrappers: the inner action's progress follows a curve of the outer
// one's. Each kind is the wrapper with its own curve.

#include "engine/core/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
 public:
  using Curve = float (*)(float t, float rate);

  ~ActionEase() override;
  ActionEase* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_; }
  /// Set-up for easing kinds: the inner action is retained.
  bool initWithAction(ActionInterval* action, Curve curve, float rate);

 protected:
  ActionEase() = default;

 private:
  ActionInterval* inner_ = nullptr;
  Curve curve_ = nullptr;
  float rate_ = 1.f;
};

/// t to the power rate.
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
};
/// t to the power 1 / rate.
class EaseOut : public ActionEase {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
};
class EaseInOut : public ActionEase {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
};
class EaseExponentialIn : public ActionEase {
 public:
  static EaseExponentialIn* create(ActionInterval* action);
};
class EaseExponentialOut : public ActionEase {
 public:
  static EaseExponentialOut* create(ActionInterval* action);
};
class EaseExponentialInOut : public ActionEase {
 public:
  static EaseExponentialInOut* create(ActionInterval* action);
};
class EaseSineIn : public ActionEase {
 public:
  static EaseSineIn* create(ActionInterval* action);
};
class EaseSineOut : public ActionEase {
 public:
  static EaseSineOut* create(ActionInterval* action);
};
class EaseSineInOut : public ActionEase {
 public:
  static EaseSineInOut* create(ActionInterval* action);
};
class EaseBackIn : public ActionEase {
 public:
  static EaseBackIn* create(ActionInterval* action);
};
class EaseBackOut : public ActionEase {
 public:
  static EaseBackOut* create(ActionInterval* action);
};
class EaseElasticOut : public ActionEase {
 public:
  /// period: length of one wobble as a fraction of the duration.
  static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
};
class EaseBounceOut : public ActionEase {
 public:
  static EaseBounceOut* create(ActionInterval* action);
};

}  // namespace engine
