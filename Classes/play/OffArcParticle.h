#pragma once
// The circular arc a bomb spark flies on: from a start point to an end point
// along a circle of radius halfChord + extraRadius through both. The circle
// has two possible centres; circleCentre[0] lies on the side of larger x
// (above for a horizontal chord), circleCentre[1] is its mirror through the
// chord's midpoint. Everything is in scene coordinates.

#include "engine/core/Types.h"

class OffArcParticle {
 public:
  /// Ends closer than this (half chord, scene units) are joined by a straight move.
  static constexpr float kStraightHalfChord = 1.f;

  OffArcParticle() = default;
  /// Radius 1.6 x half the chord.
  OffArcParticle(const engine::Vec2& start, const engine::Vec2& end);
  OffArcParticle(const engine::Vec2& start, const engine::Vec2& end, float extraRadius);

  /// Moves the end; with `recompute` the extra radius becomes 3/5 of the new half chord.
  void setEndPos(const engine::Vec2& end, bool recompute);
  /// Below 0: no change. Otherwise the centres and angles for radius halfChord + r.
  void setRoundR(float r);
  /// Both centres of the circles of radius R through the two ends.
  void Circle_Center(float R);
  /// The perpendicular bisector y = k (x - mx) + my.
  static double Y_Coordinates(double mx, double my, double k, double x);
  /// The point reached after t of T seconds on the first arc or on its mirror.
  engine::Vec2 getChangPoint(float t, float T, bool firstArc) const;

  engine::Vec2 startPos;
  engine::Vec2 endPos;
  float halfChord = 0.f;
  float extraRadius = 0.f;
  engine::Vec2 circleCentre[2];
  float startAngle = 0.f;  // degrees, from circleCentre[0] to startPos
  float endAngle = 0.f;    // degrees, from circleCentre[0] to endPos

 private:
  void measureChord();
};
