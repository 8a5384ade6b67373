#include "level/QueryCallback.h"

QueryCallback::QueryCallback(const b2Vec2& point) : queryPoint(point) {}

bool QueryCallback::ReportFixture(b2Fixture* fixture) {
  if (!fixture->TestPoint(queryPoint)) return true;
  foundBody = fixture->GetBody();
  return false;
}
