// Arc geometry of the bomb sparks.

#include "play/OffArcParticle.h"

#include <algorithm>
#include <cmath>

#include "state/GameInfo.h"

using engine::Vec2;

namespace {
constexpr float kExtraRadiusShare = 3.f / 5.f;
}

OffArcParticle::OffArcParticle(const Vec2& start, const Vec2& end) : startPos(start), endPos(end) {
  measureChord();
  extraRadius = halfChord * kExtraRadiusShare;
  setRoundR(extraRadius);
}

OffArcParticle::OffArcParticle(const Vec2& start, const Vec2& end, float r)
    : startPos(start), endPos(end) {
  measureChord();
  extraRadius = r;
  setRoundR(extraRadius);
}

void OffArcParticle::measureChord() { halfChord = startPos.distance(endPos) / 2.f; }

void OffArcParticle::setEndPos(const Vec2& end, bool recompute) {
  endPos = end;
  measureChord();
  if (recompute) extraRadius = halfChord * kExtraRadiusShare;
  setRoundR(extraRadius);
}

void OffArcParticle::setRoundR(float r) {
  if (r < 0.f) return;
  if (r == 0.f) {
    // Coincident ends: both centres at the midpoint, no turn to make.
    circleCentre[0] = circleCentre[1] = (startPos + endPos) / 2.f;
    startAngle = endAngle = 0.f;
    return;
  }
  Circle_Center(halfChord + r);
  startAngle = GameInfo::off_getAngle(circleCentre[0], startPos);
  endAngle = GameInfo::off_getAngle(circleCentre[0], endPos);
}

double OffArcParticle::Y_Coordinates(double mx, double my, double k, double x) {
  return k * (x - mx) + my;
}

void OffArcParticle::Circle_Center(float R) {
  const double x1 = startPos.x, y1 = startPos.y, x2 = endPos.x, y2 = endPos.y;
  const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
  const double r2 = static_cast<double>(R) * R;
  if (y1 == y2) {
    const double rise = std::sqrt(std::max(0.0, r2 - (x1 - x2) * (x1 - x2) / 4.0));
    circleCentre[0] = Vec2(static_cast<float>(mx), static_cast<float>(y1 + rise));
    circleCentre[1] = Vec2(static_cast<float>(mx), static_cast<float>(y2 - rise));
    return;
  }
  double k = 0.0;
  if (x1 != x2) {
    const float slope = static_cast<float>((y2 - y1) / (x2 - x1));
    k = -1.0 / slope;
  }
  // The roots of a x^2 + b x + c on the bisector, written as mx +- sqrt(disc) / (2a):
  // b^2 - 4ac equals 4a (R^2 - d^2) with d the distance from the midpoint to an
  // end, which keeps its precision for steep bisectors. Rounding can make it
  // slightly negative; it is held at 0 (a single centre on the chord).
  const double a = 1.0 + k * k;
  const double d2 = (mx - x1) * (mx - x1) + (my - y1) * (my - y1);
  const double offset = std::sqrt(std::max(0.0, r2 - d2) / a);
  const double cx0 = mx + offset, cx1 = mx - offset;
  circleCentre[0] =
      Vec2(static_cast<float>(cx0), static_cast<float>(Y_Coordinates(mx, my, k, cx0)));
  circleCentre[1] =
      Vec2(static_cast<float>(cx1), static_cast<float>(Y_Coordinates(mx, my, k, cx1)));
}

Vec2 OffArcParticle::getChangPoint(float t, float T, bool firstArc) const {
  if (t <= 0.f) return startPos;
  if (t >= T) return endPos;
  const float share = t / T;
  if (halfChord < kStraightHalfChord) return startPos + (endPos - startPos) * share;
  const float alpha = firstArc ? startAngle + (endAngle - startAngle) * share
                               : endAngle + (startAngle - endAngle) * share - 180.f;
  const int angle = static_cast<int>(alpha);
  const int radius = static_cast<int>(halfChord + extraRadius);
  const Vec2& centre = circleCentre[firstArc ? 0 : 1];
  return centre +
         Vec2(GameInfo::off_getAngleX(angle, radius), GameInfo::off_getAngleY(angle, radius));
}
