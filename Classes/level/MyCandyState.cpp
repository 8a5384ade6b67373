// A piece's per-frame state machine and its link line: the round joint on a
// linked candy and the segment stretched towards the next candy of the chain.

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "level/MyCandy.h"
#include "play/PlayCodes.h"

namespace {

// States (fixed numbers other code writes directly).

constexpr float kBurstSeconds = 0.5f;
constexpr float kPulseStep = 0.05f;
// Length the segment sprite covers at horizontal scale 1; handLineLengthAndAngle divides by it, so
// candies 136 apart give a scale of 2.
constexpr float kNormalSegment = 68.f;
constexpr float kGloveSegment = 125.f;

void show(engine::Sprite* sprite, bool visible) {
  if (sprite != nullptr) sprite->setVisible(visible);
}

}  // namespace

// Advances the piece by one frame. Elevator and barrier pieces react only to the fading state; the
// others update their line sprites and kind effect before their current state. kDead is only a
// mark here: nothing in this method removes the piece.
void MyCandy::myCandyRun(float dt) {
  if (candyType > CandyType::kLastDiamond) {
    if (state != PieceState::kFadingOut) return;
    // A zero timer marks the first frame of the fade, so the action starts once. Code that writes
    // kFadingOut directly has to leave stateTimer at 0, or no fade is started here.
    if (stateTimer == 0.f) {
      stopAllActions();
      setCascadeOpacityEnabled(true);
      runAction(engine::FadeOut::create(kBurstSeconds));
    }
    stateTimer += dt;
    if (stateTimer >= kBurstSeconds) state = PieceState::kDead;
    return;
  }

  for (engine::Sprite* line : {lineSegmentSprite, lineJointSprite}) {
    if (line != nullptr) line->setPosition(getPosition());
  }
  stateTime += dt;
  if (kindSprite != nullptr) {
    if (specialKind == CandyKind::kNinja) {
      runEffectId_3(dt);
    } else if (specialKind == CandyKind::kGiant || specialKind == CandyKind::kLife ||
               specialKind == CandyKind::kStar) {
      runEffectId_4(dt);
    }
  }

  switch (state) {
    case PieceState::kIdle:
    case PieceState::kIdleLit:
      // Idle rearms the selection pulse every frame, so runSelected starts from sizeScale with a
      // fresh clock.
      pulseScale = sizeScale;
      stateTime = 0.f;
      stateTimer = 0.f;
      pulseActive = 1;
      show(lineSegmentSprite, false);
      show(lineJointSprite, false);
      if (state == PieceState::kIdleLit) {
        show(lightSprite, true);
      } else if (!highlightHeld) {
        show(lightSprite, false);
      }
      if (hitPending) setState(PieceState::kHit);
      break;
    case PieceState::kSelected:
      runSelected(dt);
      break;
    case PieceState::kDying:
      stateTimer += dt;
      if (stateTimer < kBurstSeconds) break;
      // This marker lasts only on a piece that dies; the branch for remaining hits sets the timer
      // back to 0.
      if (bombSprite != nullptr || bomKind != 0) stateTimer = PieceState::kSparksPending;
      if (hitCount <= 0) {
        state = PieceState::kDead;
      } else {
        state = specialKind == CandyKind::kGiant ? PieceState::kShrinking : PieceState::kIdle;
        // Left set, this flag would send the next idle frame straight back to kHit.
        hitPending = false;
        stateTimer = 0.f;
      }
      break;
    case PieceState::kStarBurst:
      stateTimer += dt;
      if (stateTimer >= kBurstSeconds) state = PieceState::kDead;
      break;
    case PieceState::kFadingOut:
      if (stateTimer == 0.f) {
        setCascadeOpacityEnabled(true);
        runAction(engine::FadeOut::create(kBurstSeconds));
      }
      stateTimer += dt;
      if (stateTimer >= kBurstSeconds) state = PieceState::kDead;
      break;
    default:  // the candy run handles the others
      break;
  }
}

void MyCandy::runSelected(float dt) {
  // myCandyRun has already added dt this frame, so the 0.3 bound is reached after about 0.15 s.
  stateTime += dt;  // the pulse runs at twice the frame time
  if (isLinked) {
    show(lineJointSprite, true);
    show(lightSprite, true);
  }
  // The bounds are times, but kPulseStep is added once per frame: at 60 frames a second about nine
  // steps up, nine down, four up, then down until sizeScale ends the pulse.
  if (pulseActive == 1) {
    if (stateTime <= 0.3f) {
      pulseScale += kPulseStep;
    } else if (stateTime <= 0.6f) {
      pulseScale -= kPulseStep;
    } else if (stateTime <= 0.75f) {
      pulseScale += kPulseStep;
    } else {
      pulseScale -= kPulseStep;
      if (pulseScale <= sizeScale) {
        pulseScale = sizeScale;
        pulseActive = 0;
      }
    }
    setScale(pulseScale * GameInfo::get_minScale());
  }
  if (nextCandy != nullptr) {
    show(lineSegmentSprite, true);
    handLineLengthAndAngle();
  }
  // A candy without a nextCandy stays selected while isLinked is set; an unlinked one finishes its
  // pulse first.
  if (pulseActive == 0 && nextCandy == nullptr && !isLinked) {
    setState(keepLight ? PieceState::kIdleLit : PieceState::kIdle);
  }
  if (keepLight) show(lightSprite, true);
}

void MyCandy::handLineLengthAndAngle() {
  if (nextCandy == nullptr || lineSegmentSprite == nullptr) return;
  const engine::Vec2 from = getPosition();
  const engine::Vec2 to = nextCandy->getPosition();
  const float length = gloveLineStyle ? kGloveSegment : kNormalSegment;
  lineSegmentSprite->setScale(from.distance(to) / length, GameInfo::get_minScale());
  lineAngle = GameInfo::getAngle(from, to);
  // An angle of 90 gives 360, a full turn, so that is the direction of the unrotated picture.
  lineSegmentSprite->setRotation(lineAngle + 270.f);
}

// Goes through the addresses of the fields so that each can be nulled; a second call then finds
// nothing to release.
void MyCandy::releaseLineSprites() {
  for (engine::Sprite** line : {&lineSegmentSprite, &lineJointSprite}) {
    if (*line == nullptr) continue;
    (*line)->removeFromParentAndCleanup(true);
    (*line)->release();  // the candy's own hold on the sprite
    *line = nullptr;
  }
}
