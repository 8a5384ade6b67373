/*
 * Runs a score token that pops, flies to the score box and then drops its children. The action
 * sequence takes the state from kFlying to kArrived; from there repeated calls of CandyScoreRun
 * carry it through kSettling to kDone.
 */
#include "play/CandyScore.h"

#include <new>

#include "engine/core/Actions.h"
#include "state/GameInfo.h"

namespace {
constexpr engine::Vec2 kScoreBox{556.f, 920.f};  // design units
}

CandyScore* CandyScore::create(engine::Vec2 position) {
  auto* token = new (std::nothrow) CandyScore();
  if (token == nullptr) return nullptr;
  return engine::autoreleasedIf(token, token->initAt(position));
}

bool CandyScore::initAt(engine::Vec2 position) {
  if (!Node::init()) return false;
  setPosition(position);
  state = kFlying;
  const float m = GameInfo::get_minScale();
  setScale(m);
  const engine::Vec2 box{kScoreBox.x * GameInfo::get_xScale(),
                         kScoreBox.y * GameInfo::get_yScale()};
  using namespace engine;
  runAction(Sequence::create(ScaleTo::create(0.1f, 1.5f * m), ScaleTo::create(0.05f, m),
                             MoveTo::create(0.5f, box),
                             CallFunc::create([this] { state = kArrived; })));
  return true;
}

void CandyScore::CandyScoreRun(float dt, engine::Vec2) {
  if (state == kArrived) {
    state = kSettling;
  } else if (state == kSettling) {
    timer += dt;
    // A timer starting below zero delays the clean-up: from -0.2 it takes 0.2 seconds of dt.
    if (timer >= 0.f) {
      removeAllChildren();
      state = kDone;
    }
  }
}
