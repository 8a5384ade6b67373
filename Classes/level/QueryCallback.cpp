#include "level/QueryCallback.h"

QueryCallback::QueryCallback(const b2Vec2& point) : queryPoint(point) {}

bool QueryCallback::ReportFixture(b2Fixture* fixture) {
  if (!fixture->TestPoint(queryPoint)) return true;
  // The ground (no piece of its own) is passed over: its solid blocks behind
  // the walls and the floor hold no piece a finger could pick.
  if (fixture->GetBody()->GetUserData().pointer == 0) return true;
  foundBody = fixture->GetBody();
  return false;
}
