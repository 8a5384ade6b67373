#pragma once
// Point query over the physics world: finds the first fixture in Box2D's
// query order whose shape contains the point, the ground left out.

#include <box2d/box2d.h>

class QueryCallback : public b2QueryCallback {
 public:
  explicit QueryCallback(const b2Vec2& point);
  ~QueryCallback() override = default;

  bool ReportFixture(b2Fixture* fixture) override;

  b2Vec2 queryPoint;
  b2Body* foundBody = nullptr;
};
