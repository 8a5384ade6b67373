// The physics body of a board piece.

#include <cstdint>

#include "engine/io/PhysicsShapeCache.h"
#include "level/MyCandy.h"
#include "play/PlayScene.h"
#include "state/GameInfo.h"

namespace {

constexpr float kPointsPerMetre = 32.f;
constexpr float kDropSpeed = -10.f;

bool hasStaticBody(const MyCandy& candy) {
  return candy.candyType >= CandyType::kElevator || candy.isStaticBody ||
         candy.specialKind == CandyKind::kStar || candy.specialKind == CandyKind::kFrozenStar ||
         candy.specialKind == CandyKind::kMummyStar;
}

/// Per-axis factor that brings the shape-file polygons to the piece's size.
b2Vec2 polygonFactor(const MyCandy& candy) {
  const float size = candy.sizeScale;
  if (candy.candyType == CandyType::kElevator) {
    const float f = GameInfo::get_xScale() * size;
    return {f, f};
  }
  if (candy.candyType >= CandyType::kFirstBarrier &&
      candy.candyType <= CandyType::kLastScaledBarrier) {
    return {GameInfo::get_xScale() * size, GameInfo::get_yScale() * size};
  }
  const float f = GameInfo::get_minScale() * size;
  return {f, f};
}

/// Rebuilds the polygon at the new size so that its normals and centroid
/// follow the vertices; the body's mass is left as the unscaled shapes gave it.
void scalePolygon(b2PolygonShape& polygon, b2Vec2 factor) {
  b2Vec2 points[b2_maxPolygonVertices];
  const int count = polygon.m_count;
  for (int i = 0; i < count; ++i) {
    points[i].Set(polygon.m_vertices[i].x * factor.x, polygon.m_vertices[i].y * factor.y);
  }
  polygon.Set(points, count);
}

}  // namespace

void MyCandy::addBody() {
  b2World* physics = PlayScene::getWorld();
  if (physics == nullptr) return;
  bodyDef = b2BodyDef();
  bodyDef.type = hasStaticBody(*this) ? b2_staticBody : b2_dynamicBody;
  bodyDef.position.Set(getPositionX() / kPointsPerMetre, getPositionY() / kPointsPerMetre);
  bodyDef.linearDamping = 0.f;
  body = physics->CreateBody(&bodyDef);

  engine::PhysicsShapeCache* shapes = PlayScene::getGB2Shape();
  const bool knownType = candyType >= 0 && candyType < CandyType::kCount;
  const std::string shapeName =
      knownType ? spritePlistName[static_cast<std::size_t>(candyType)] : std::string();
  if (shapes != nullptr && knownType) {
    shapes->addFixturesToBody(body, shapeName);
    setAnchorPoint(shapes->anchorPointForShape(shapeName));
  }
  body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  body->SetLinearVelocity({0.f, dropping ? kDropSpeed : 0.f});
  scaleFixturesToSize();
}

void MyCandy::scaleFixturesToSize() {
  b2Fixture* first = body->GetFixtureList();
  if (first == nullptr) return;
  if (first->GetType() == b2Shape::e_circle) {
    first->GetShape()->m_radius *= GameInfo::get_minScale() * sizeScale;
  } else {
    const b2Vec2 factor = polygonFactor(*this);
    if (factor.x <= 0.f || factor.y <= 0.f) return;  // a collapsed polygon has no hull
    for (b2Fixture* f = first; f != nullptr; f = f->GetNext()) {
      if (f->GetType() == b2Shape::e_polygon) {
        scalePolygon(*static_cast<b2PolygonShape*>(f->GetShape()), factor);
      }
    }
  }
  // Re-synchronising the fixtures refits their broad-phase boxes to the new size
  // (a static body is never synchronised by the step).
  body->SetTransform(body->GetPosition(), body->GetAngle());
}
