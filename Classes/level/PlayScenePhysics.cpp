// The play scene's physics world: gravity by level, the ground edges, the
// per-frame step with the node/body synchronisation, the point query and the
// tilt input.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/Log.h"
#include "engine/io/PhysicsShapeCache.h"
#include "engine/render/Sprite.h"
#include "level/QueryCallback.h"
#include "play/PlayScene.h"
#include "state/GameInfo.h"

using engine::Vec2;

namespace {

constexpr float kPointsPerMetre = 32.f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.0174533f;
constexpr const char* kShapeFile = "candy150325.plist";

constexpr float kFloorY = 74.f;
constexpr float kSlopeEndY = -886.f;

constexpr int kVelocityIterations = 3;
constexpr int kPositionIterations = 1;
constexpr float kStepFactor = 1.5f;
constexpr float kSlowStepCap = 0.02f;
constexpr float kFixedStep = 0.03f;
constexpr int kSlowChapter = 3;
constexpr int kSlowLevel = 16;

constexpr float kTiltFactor = 1.5f;

/// Levels whose gravity is fixed by id, first match wins.
struct GravityRule {
  std::initializer_list<int> levels;
  float gravity;
  bool lowGravity;
};

const GravityRule kGravityRules[] = {
    {{92, 93, 94, 126}, -1.f, false}, {{141}, -9.f, false},
    {{148, 137, 139}, -1.f, false},   {{117, 120, 121, 122, 128, 129}, -9.f, false},
    {{95, 99, 124}, -1.f, false},     {{152, 153}, -2.f, true},
};

constexpr int kLastPlainLevel = 154;
constexpr float kLateLevelGravity = -3.f;
constexpr float kSpaceGravity = -2.f;
constexpr float kEarthGravity = -18.f;

b2Vec2 toMetres(Vec2 p) { return {p.x / kPointsPerMetre, p.y / kPointsPerMetre}; }

void addEdge(b2Body* ground, b2Vec2 from, b2Vec2 to) {
  b2EdgeShape edge;
  edge.SetTwoSided(from, to);
  ground->CreateFixture(&edge, 0.f);
}

/// An edge that holds pieces on the field's side only, the side to the right
/// looking from `from` to `to`. Behind it stands a solid block; a two-sided
/// edge there would push a piece that has sunk past the line further in,
/// against the block, and hold it stuck inside the floor or the wall.
void addFieldEdge(b2Body* ground, b2Vec2 from, b2Vec2 to) {
  const b2Vec2 along = to - from;
  b2EdgeShape edge;
  edge.SetOneSided(from - along, from, to, to + along);
  ground->CreateFixture(&edge, 0.f);
}

/// A solid slab under a flat floor, its top face on the floor line. With
/// continuous collision off, a fast piece can cross the thin floor edge in one
/// step and be pushed out on the far side; inside the slab the nearest face
/// is still the top, so the piece is pushed back up. The slab reaches a
/// screen's height down and a screen's width past each wall, so no other face
/// is ever nearer than the top for a piece that has sunk in.
void addFloorSlab(b2Body* ground, float floorY, float width, float height) {
  b2PolygonShape slab;
  slab.SetAsBox(1.5f * width, 0.5f * height, {0.5f * width, floorY - 0.5f * height}, 0.f);
  ground->CreateFixture(&slab, 0.f);
}

/// A solid block behind a side wall, its inner face on the wall line, from the
/// wall's foot to its top: a piece pushed hard into the wall is pushed back
/// into the field instead of through. The block is a screen wide, so its far
/// face is never the nearer one for a piece that has sunk in.
void addWallBlock(b2Body* ground, float wallX, float outward, float width, float top) {
  b2PolygonShape block;
  block.SetAsBox(0.5f * width, 0.5f * top, {wallX + outward * 0.5f * width, 0.5f * top}, 0.f);
  ground->CreateFixture(&block, 0.f);
}

MyCandy* pieceOf(b2Body* body) { return reinterpret_cast<MyCandy*>(body->GetUserData().pointer); }

void followBody(MyCandy& piece, const b2Body& body) {
  const b2Vec2 p = body.GetPosition();
  piece.setPosition(p.x * kPointsPerMetre, p.y * kPointsPerMetre);
  piece.setRotation(-body.GetAngle() * kDegreesPerRadian);
}

bool isStarKind(int kind) {
  return kind == CandyKind::kStar || kind == CandyKind::kFrozenStar ||
         kind == CandyKind::kMummyStar;
}

}  // namespace

/// How far the piece's shapes reach from its centre, in metres.
float PlayScene::bodyReach(const b2Body& body) {
  float reach = 0.f;
  for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
      const auto* circle = static_cast<const b2CircleShape*>(shape);
      reach = std::max(reach, circle->m_p.Length() + circle->m_radius);
    } else if (shape->GetType() == b2Shape::e_polygon) {
      const auto* polygon = static_cast<const b2PolygonShape*>(shape);
      for (int i = 0; i < polygon->m_count; ++i) {
        reach = std::max(reach, polygon->m_vertices[i].Length());
      }
    }
  }
  return reach;
}

float PlayScene::gravityForLevel(int level, bool& lowGravity) {
  if (level > kLastPlainLevel) {
    lowGravity = true;
    return kLateLevelGravity;
  }
  for (const GravityRule& rule : kGravityRules) {
    if (std::find(rule.levels.begin(), rule.levels.end(), level) != rule.levels.end()) {
      lowGravity = rule.lowGravity;
      return rule.gravity;
    }
  }
  if (lowGravity) {
    engine::log("太空 -2.0  ：%d", level);
    return kSpaceGravity;
  }
  engine::log("非太空-9.0 ：%d", level);
  return kEarthGravity;
}

void PlayScene::initEngine() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float w = visible.width / kPointsPerMetre;
  const float h = visible.height / kPointsPerMetre;
  const float g = gravityForLevel(levelId(), lowGravityFlag);

  world = new b2World(b2Vec2(0.f, g));
  world->SetAllowSleeping(true);
  world->SetContinuousPhysics(false);
  ownWorld = world;

  sc = engine::PhysicsShapeCache::getInstance();
  sc->addShapesWithFile(kShapeFile);  // a file already loaded is not read twice

  b2BodyDef groundDef;
  groudBody = world->CreateBody(&groundDef);
  const float ys = GameInfo::get_yScale();
  const float floorY = kFloorY * ys / kPointsPerMetre;
  const float floorEndY = kSlopeEndY * ys / kPointsPerMetre;
  if (closedBottom) {
    addFieldEdge(groudBody, {w, floorY}, {0.f, floorY});
    addFloorSlab(groudBody, floorY, w, h);
  } else {
    addEdge(groudBody, {0.f, floorY}, {w, floorEndY});
  }
  addFieldEdge(groudBody, {0.f, 0.f}, {0.f, 2.f * h});
  addFieldEdge(groudBody, {w, 2.f * h}, {w, 0.f});
  addWallBlock(groudBody, 0.f, -1.f, w, 2.f * h);
  addWallBlock(groudBody, w, 1.f, w, 2.f * h);
}

void PlayScene::updateEngine(float dt) {
  const bool slowLevel = sceneNumber == kSlowChapter || levelId() == kSlowLevel;
  const float step = slowLevel ? std::min(dt * kStepFactor, kSlowStepCap) : kFixedStep;
  world->Step(step, kVelocityIterations, kPositionIterations);

  for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext()) {
    MyCandy* piece = pieceOf(body);
    if (piece == nullptr) continue;
    if (piece->isStaticBody) {
      followBody(*piece, *body);
    } else if (piece->candyType > CandyType::kLastDiamond ||
               piece->getNumberOfRunningActions() > 0 || isStarKind(piece->specialKind)) {
      specialCandyupdateEngine(piece);
    } else {
      followBody(*piece, *body);
    }
  }
}

bool PlayScene::hasLeftTheField(const MyCandy& piece) const {
  if (piece.body == nullptr || piece.body->GetType() != b2_dynamicBody) return false;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const b2Vec2 centre = piece.body->GetPosition();
  const float reach = bodyReach(*piece.body);
  const float width = visible.width / kPointsPerMetre;
  // The walls stand from y 0 up; below that an open floor's slope lets
  // pieces out at the side on their way to the exit line.
  const bool pastAWall = centre.y >= 0.f && (centre.x < -reach || centre.x > width + reach);
  const float floorY = kFloorY * GameInfo::get_yScale() / kPointsPerMetre;
  const bool underTheFloor = closedBottom && centre.y < floorY - reach;
  return pastAWall || underTheFloor;
}

void PlayScene::removePiecesThatLeftTheField() {
  // Without the ground (the lose sequence) the board is meant to fall away.
  if (groudBody == nullptr) return;
  std::vector<MyCandy*> gone;
  for (MyCandy* piece : boardCandies) {
    if (hasLeftTheField(*piece)) gone.push_back(piece);
  }
  for (MyCandy* piece : gone) {
    engine::log("piece of type %d left the field at (%.0f, %.0f)", piece->candyType,
                piece->getPositionX(), piece->getPositionY());
    removeCandyFromBoard(piece);
  }
}

void PlayScene::specialCandyupdateEngine(MyCandy* piece) {
  if (piece->candyType == CandyType::kElevator) {
    if (levelWon || levelLost) return;
    MyCandy* platform = elevatorCandy != nullptr ? elevatorCandy : piece;
    const b2Vec2 p = toMetres(platform->getPosition());
    if (platform->body != nullptr) platform->body->SetTransform(p, 0.f);
    if (elevatorRider != nullptr && elevatorRider->body != nullptr) {
      elevatorRider->body->SetTransform(p, 0.f);
    }
    if (elevatorSprite != nullptr) elevatorSprite->setPosition(platform->getPosition());
    return;
  }
  if (piece->body == nullptr) return;
  const float angle = piece->candyType == CandyType::kRotatingBarrier
                          ? (360.f - piece->getRotation()) * kRadiansPerDegree
                          : 0.f;
  piece->body->SetTransform(toMetres(piece->getPosition()), angle);
}

b2World* PlayScene::getWorld() { return world; }

engine::PhysicsShapeCache* PlayScene::getGB2Shape() { return sc; }

MyCandy* PlayScene::pieceAtPoint(Vec2 point) {
  if (world == nullptr) return nullptr;
  beginPoint = toMetres(point);
  tempAABB.lowerBound = beginPoint - d;
  tempAABB.upperBound = beginPoint + d;
  QueryCallback query(beginPoint);
  world->QueryAABB(&query, tempAABB);
  return query.foundBody != nullptr ? pieceOf(query.foundBody) : nullptr;
}

void PlayScene::releasePhysicsWorld() {
  if (ownWorld != nullptr && world == ownWorld) {
    delete world;
    world = nullptr;
    groudBody = nullptr;
    if (sc != nullptr) sc->reset();
  }
  ownWorld = nullptr;
}

void PlayScene::initGrityerSensorRun() {
  tiltX = tiltY = tiltZ = 0.f;
  auto* listener =
      engine::EventListenerAcceleration::create([this](engine::Acceleration* a, engine::Event*) {
        tiltX = static_cast<float>(a->x * kTiltFactor);
        tiltY = static_cast<float>(a->y * kTiltFactor);
        tiltZ = static_cast<float>(a->z);
      });
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, this);
}

void PlayScene::createDianTi() {}
