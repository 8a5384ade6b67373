#include "engine/io/PhysicsShapeCache.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

constexpr float kDefaultPixelsPerMetre = 32.f;

const Value& member(const ValueMap& map, const char* key) {
  static const Value none;
  const auto it = map.find(key);
  return it == map.end() ? none : it->second;
}

// "{ x,y }" → (x, y); nullopt when the text has no such pair.
std::optional<b2Vec2> parsePoint(const std::string& text) {
  const size_t open = text.find('{');
  const size_t comma = text.find(',', open == std::string::npos ? 0 : open);
  const size_t close = text.find('}', comma == std::string::npos ? 0 : comma);
  if (open == std::string::npos || comma == std::string::npos || close == std::string::npos)
    return std::nullopt;
  const float x = Value(text.substr(open + 1, comma - open - 1)).asFloat();
  const float y = Value(text.substr(comma + 1, close - comma - 1)).asFloat();
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return b2Vec2(x, y);
}

uint16_t toBits(const Value& v, uint16_t fallback) {
  if (v.isNull()) return fallback;
  return static_cast<uint16_t>(std::clamp(v.asInt(), 0, 0xFFFF));
}

// Box2D needs 3..8 points spanning a real area; anything less would make it
// assert or silently replace the polygon with a box.
bool isUsablePolygon(const std::vector<b2Vec2>& points) {
  if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  float twiceArea = 0.f;
  for (size_t i = 0; i < points.size(); ++i) {
    const b2Vec2& a = points[i];
    const b2Vec2& b = points[(i + 1) % points.size()];
    twiceArea += a.x * b.y - b.x * a.y;
    for (size_t j = i + 1; j < points.size(); ++j)
      if (b2DistanceSquared(a, points[j]) < b2_linearSlop * b2_linearSlop) return false;
  }
  return std::fabs(twiceArea) * 0.5f > b2_linearSlop * b2_linearSlop;
}

ShapeFixture materialOf(const ValueMap& fixture) {
  ShapeFixture f;
  f.density = member(fixture, "density").asFloat();
  f.friction = member(fixture, "friction").asFloat();
  f.restitution = member(fixture, "restitution").asFloat();
  f.categoryBits = toBits(member(fixture, "filter_categoryBits"), 0x0001);
  f.maskBits = toBits(member(fixture, "filter_maskBits"), 0xFFFF);
  f.groupIndex =
      static_cast<int16_t>(std::clamp(member(fixture, "filter_groupIndex").asInt(), -32768, 32767));
  f.isSensor = member(fixture, "isSensor").asBool();
  return f;
}

// Appends the fixture's Box2D fixtures to out; false when any part is unusable.
bool readFixture(const ValueMap& fixture, float pixelsPerMetre, std::vector<ShapeFixture>* out) {
  const ShapeFixture material = materialOf(fixture);
  const std::string type = member(fixture, "fixture_type").asString();
  if (type == "CIRCLE") {
    const ValueMap& circle = member(fixture, "circle").asValueMap();
    ShapeFixture f = material;
    f.kind = ShapeFixture::Kind::Circle;
    f.radius = member(circle, "radius").asFloat() / pixelsPerMetre;
    const std::optional<b2Vec2> center = parsePoint(member(circle, "position").asString());
    if (!(f.radius > 0.f) || !std::isfinite(f.radius)) return false;
    if (center) f.center = b2Vec2(center->x / pixelsPerMetre, center->y / pixelsPerMetre);
    out->push_back(f);
    return true;
  }
  if (type != "POLYGON") return false;
  const ValueVector& polygons = member(fixture, "polygons").asValueVector();
  if (polygons.empty()) return false;
  std::vector<ShapeFixture> pieces;
  for (const Value& polygon : polygons) {
    ShapeFixture f = material;
    for (const Value& pointText : polygon.asValueVector()) {
      const std::optional<b2Vec2> point = parsePoint(pointText.asString());
      if (!point) return false;
      f.vertices.emplace_back(point->x / pixelsPerMetre, point->y / pixelsPerMetre);
    }
    if (!isUsablePolygon(f.vertices)) return false;
    pieces.push_back(std::move(f));
  }
  out->insert(out->end(), pieces.begin(), pieces.end());
  return true;
}

float pixelsPerMetreOf(const ValueMap& root, const std::string& file) {
  const Value& ratio = member(member(root, "metadata").asValueMap(), "ptm_ratio");
  if (ratio.isNull()) return kDefaultPixelsPerMetre;
  const float value = ratio.asFloat();
  if (value > 0.f && std::isfinite(value)) return value;
  log("physics shapes: %s: ptm_ratio \"%s\" is not usable, 32 is used", file.c_str(),
      ratio.asString().c_str());
  return kDefaultPixelsPerMetre;
}

}  // namespace

PhysicsShapeCache* PhysicsShapeCache::getInstance() {
  static PhysicsShapeCache instance;
  return &instance;
}

bool PhysicsShapeCache::addShapesWithFile(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(plist);
  if (path.empty()) {
    log("physics shapes: no file %s", plist.c_str());
    return false;
  }
  if (loadedFiles_.count(path)) return true;
  const ValueMap root = files->getValueMapFromFile(path);
  const ValueMap& bodies = member(root, "bodies").asValueMap();
  if (bodies.empty()) {
    log("physics shapes: %s holds no bodies", plist.c_str());
    return false;
  }
  const float pixelsPerMetre = pixelsPerMetreOf(root, plist);
  for (const auto& [name, body] : bodies) addBody(name, body.asValueMap(), pixelsPerMetre);
  loadedFiles_.insert(path);
  return true;
}

void PhysicsShapeCache::addBody(const std::string& name, const ValueMap& body,
                                float pixelsPerMetre) {
  PhysicsShape shape;
  const std::optional<b2Vec2> anchor = parsePoint(member(body, "anchorpoint").asString());
  if (anchor) shape.anchorPoint = Vec2(anchor->x, anchor->y);
  const ValueVector& fixtures = member(body, "fixtures").asValueVector();
  for (size_t i = 0; i < fixtures.size(); ++i) {
    if (!readFixture(fixtures[i].asValueMap(), pixelsPerMetre, &shape.fixtures))
      log("physics shapes: shape \"%s\": fixture %zu is not usable and is left out", name.c_str(),
          i);
  }
  shapes_.insert_or_assign(name, std::move(shape));
}

bool PhysicsShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
  const PhysicsShape* shape = findShape(name);
  if (!shape || !body) {
    log("physics shapes: cannot add \"%s\": %s", name.c_str(), shape ? "no body" : "no such shape");
    return false;
  }
  for (const ShapeFixture& f : shape->fixtures) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    if (f.kind == ShapeFixture::Kind::Circle) {
      circle.m_p = f.center;
      circle.m_radius = f.radius;
      def.shape = &circle;
    } else {
      polygon.Set(f.vertices.data(), static_cast<int32>(f.vertices.size()));
      def.shape = &polygon;
    }
    def.density = f.density;
    def.friction = f.friction;
    def.restitution = f.restitution;
    def.isSensor = f.isSensor;
    def.filter.categoryBits = f.categoryBits;
    def.filter.maskBits = f.maskBits;
    def.filter.groupIndex = f.groupIndex;
    body->CreateFixture(&def);
  }
  return true;
}

Vec2 PhysicsShapeCache::anchorPointForShape(const std::string& name) const {
  const PhysicsShape* shape = findShape(name);
  if (!shape) {
    log("physics shapes: no shape \"%s\" for an anchor point", name.c_str());
    return Vec2(0.5f, 0.5f);
  }
  return shape->anchorPoint;
}

const PhysicsShape* PhysicsShapeCache::findShape(const std::string& name) const {
  const auto it = shapes_.find(name);
  return it == shapes_.end() ? nullptr : &it->second;
}

void PhysicsShapeCache::reset() {
  shapes_.clear();
  loadedFiles_.clear();
}

}  // namespace engine
