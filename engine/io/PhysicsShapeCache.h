#pragma once
// Named body shapes loaded from PhysicsEditor's Box2D property-list export,
// added to Box2D bodies on demand.
//
// The file holds "metadata" (format 1, "ptm_ratio" = pixels per metre,
// default 32) and "bodies": per name an "anchorpoint" ("{ x,y }", relative to
// the picture) and "fixtures", each with density, friction, restitution,
// filter_categoryBits, filter_maskBits, filter_groupIndex, isSensor and a
// fixture_type: "POLYGON" with "polygons" (convex point lists in pixels) or
// "CIRCLE" with "circle" {radius, position}. Geometry is kept in metres.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/io/Value.h"

namespace engine {

/// One Box2D fixture of a shape (a multi-polygon fixture of the file becomes
/// one of these per polygon, all with the same material).
struct ShapeFixture {
  enum class Kind { Polygon, Circle };
  Kind kind = Kind::Polygon;
  float density = 0.f;
  float friction = 0.f;
  float restitution = 0.f;
  uint16_t categoryBits = 0x0001;
  uint16_t maskBits = 0xFFFF;
  int16_t groupIndex = 0;
  bool isSensor = false;
  std::vector<b2Vec2> vertices;  // polygon, metres, 3..b2_maxPolygonVertices
  b2Vec2 center{0.f, 0.f};       // circle, metres
  float radius = 0.f;            // circle, metres
};

struct PhysicsShape {
  Vec2 anchorPoint{0.5f, 0.5f};
  std::vector<ShapeFixture> fixtures;
};

class PhysicsShapeCache {
 public:
  static PhysicsShapeCache* getInstance();

  /// Loads every shape of the file; a file already loaded is not read again.
  /// False (and a log line) when the file is missing or holds no bodies.
  bool addShapesWithFile(const std::string& plist);
  /// Creates the named shape's fixtures on body. False (and a log line) for an
  /// unknown name or a null body; nothing is added then.
  bool addFixturesToBody(b2Body* body, const std::string& name) const;
  /// The shape's anchor point; (0.5, 0.5) for an unknown name.
  Vec2 anchorPointForShape(const std::string& name) const;
  /// The stored definition, for callers that rebuild scaled fixtures; null
  /// for an unknown name.
  const PhysicsShape* findShape(const std::string& name) const;
  std::size_t shapeCount() const { return shapes_.size(); }
  /// The names of every shape kept, in order.
  std::vector<std::string> shapeNames() const;
  /// Forgets every shape and every loaded file.
  void reset();

 private:
  PhysicsShapeCache() = default;
  void addBody(const std::string& name, const ValueMap& body, float pixelsPerMetre);

  std::map<std::string, PhysicsShape> shapes_;
  std::set<std::string> loadedFiles_;
};

}  // namespace engine
