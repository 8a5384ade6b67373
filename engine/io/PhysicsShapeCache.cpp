/*
 * Turns the text values of a property list into checked Box2D fixture definitions in metres, keeps
 * them by name, and creates them on a body when asked. Loading runs from addShapesWithFile through
 * addBody to readFixture; a value that cannot be used is thrown there as a Fault and caught per
 * fixture, so the body's other fixtures survive. addFixturesToBody later reads the stored shapes
 * without changing them and makes a last check that depends on the target body. Shapes from every
 * file share one map, so a file has to be added before its names can be found.
 */
#include "engine/io/PhysicsShapeCache.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

constexpr float kDefaultPixelsPerMetre = 32.f;

// A missing key gives a shared null Value instead of an error, so lookups can be nested without a
// test at each level. Otherwise the reference points into `map` and lives no longer than that
// entry.
const Value& member(const ValueMap& map, const char* key) {
  static const Value none;
  const auto it = map.find(key);
  return it == map.end() ? none : it->second;
}

// "{ x,y }" → (x, y); nullopt when the text has no such pair.
std::optional<b2Vec2> parsePoint(const std::string& text) {
  // Each search starts at the previous hit, which enforces the order brace, comma, brace. "{ 12,-4
  // }" has them at 0, 4 and 8 and is cut into " 12" and "-4 ".
  const size_t open = text.find('{');
  const size_t comma = text.find(',', open == std::string::npos ? 0 : open);
  const size_t close = text.find('}', comma == std::string::npos ? 0 : comma);
  if (open == std::string::npos || comma == std::string::npos || close == std::string::npos)
    return std::nullopt;
  const float x = Value(text.substr(open + 1, comma - open - 1)).asFloat();
  const float y = Value(text.substr(comma + 1, close - comma - 1)).asFloat();
  // The anchor point gets no range check after this, so infinity and NaN have to be stopped here.
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return b2Vec2(x, y);
}

// Clamps before narrowing, so 70000 becomes 65535 and -1 becomes 0; a bare cast would wrap them to
// 4464 and 65535.
uint16_t toBits(const Value& v, uint16_t fallback) {
  if (v.isNull()) return fallback;
  return static_cast<uint16_t>(std::clamp(v.asInt(), 0, 0xFFFF));
}

// Beyond these a body is no longer something Box2D can step: its sums lose
// every digit or overflow. A board is a few dozen metres across.
constexpr double kMaxMetres = 1000.0;
constexpr double kMaxDensity = 1e5;
constexpr double kMaxFriction = 1e5;
constexpr double kMaxRestitution = 1e3;
// The ratio is a divisor, so its lower limit also keeps zero and negative values out.
constexpr double kMinPixelsPerMetre = 1e-3;
constexpr double kMaxPixelsPerMetre = 1e6;
// A piece farther from its body's origin than this many times its own size
// leaves the body's inertia to rounding (Box2D sums it about the origin).
constexpr double kMaxReachOverSize = 1000.0;
// A polygon thinner than this (twice its area over its widest span squared)
// has corners whose turn Box2D's single-precision hull could misjudge.
constexpr double kMinSlenderness = 1e-4;

// Thrown by the checks below and caught in addBody. It does not derive from std::exception, so a
// handler for that type would miss it.
struct Fault {
  std::string reason;
};

// Positive when b lies counter-clockwise of a: (1,0) and (0,1) give 1, swapped they give -1.
double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Box2D's own rules for a polygon, judged in double precision on the points
// as Box2D gets them, relative to the first (which keeps digits for a shape
// far from its body's origin): 3 to 8 points, none closer to another than
// the linear slop, a convex hull of at least 3 of them spanning a real area.
std::optional<std::string> polygonFault(const std::vector<b2Vec2>& points) {
  // The count has to be checked first: the hull pass takes rel.size() - 1, which would wrap round
  // on an empty list.
  if (points.size() < 3) return "fewer than 3 points";
  if (points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return "more than 8 points";
  const double slop = b2_linearSlop;
  std::vector<std::pair<double, double>> rel;
  for (const b2Vec2& p : points) {
    rel.emplace_back(static_cast<double>(p.x) - points[0].x,
                     static_cast<double>(p.y) - points[0].y);
  }
  // The widest distance between two points, used below as the size of the piece. With at most 8
  // points this compares no more than 28 pairs.
  double span = 0.0;
  for (size_t i = 0; i < rel.size(); ++i) {
    for (size_t j = i + 1; j < rel.size(); ++j) {
      const double d = std::hypot(rel[i].first - rel[j].first, rel[i].second - rel[j].second);
      if (d < slop) return "two points closer than Box2D's linear slop";
      span = std::max(span, d);
    }
  }
  // Monotone-chain hull, collinear points left out.
  std::sort(rel.begin(), rel.end());
  // The lower and upper chains together push at most two entries per point, so this size is
  // enough.
  std::vector<std::pair<double, double>> hull(2 * rel.size());
  size_t k = 0;
  // Above 0 when the path o, a, b turns left, 0 when it runs straight. Popping on <= 0 is what
  // drops collinear points.
  const auto turn = [&](const auto& o, const auto& a, const auto& b) {
    return cross(a.first - o.first, a.second - o.second, b.first - o.first, b.second - o.second);
  };
  for (size_t i = 0; i < rel.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], rel[i]) <= 0) --k;
    hull[k++] = rel[i];
  }
  // The upper chain walks back from the second-last point. `lower` is fixed at k + 1 so that its
  // pops cannot eat into the finished lower chain.
  for (size_t i = rel.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], rel[i]) <= 0) --k;
    hull[k++] = rel[i];
  }
  // The upper chain ends on the starting point again, so a square leaves k at 5 and has 4 corners.
  // The repeated entry also lets the area sum read hull[i + 1] without wrapping the index.
  const size_t corners = k > 0 ? k - 1 : 0;
  if (corners < 3) return "all points on one line";
  double twiceArea = 0.0;
  for (size_t i = 0; i < corners; ++i) {
    twiceArea += cross(hull[i].first, hull[i].second, hull[i + 1].first, hull[i + 1].second);
  }
  if (twiceArea * 0.5 <= 4.0 * b2_epsilon) return "no area";
  // A triangle with a 10 m base and a height of 0.0005 m has a doubled area of 0.005, below 0.0001
  // * 100 = 0.01, and is refused.
  if (twiceArea < kMinSlenderness * span * span) return "too thin";
  double reach = 0.0;
  // Uses the original points, not `rel`, because the distance from the body's origin is what
  // counts. A piece 0.1 m wide may reach out to 100 m.
  for (const b2Vec2& p : points) reach = std::max(reach, std::hypot<double>(p.x, p.y));
  if (reach > kMaxReachOverSize * span) return "too far from the body's origin for its size";
  return std::nullopt;
}

// Both limits are allowed values, and a missing value gives the fallback unchecked. The negated
// test matters: NaN fails both comparisons and so is thrown as well.
double checked(const Value& v, double min, double max, double fallback, const char* what) {
  if (v.isNull()) return fallback;
  const double value = v.asDouble();
  if (!(value >= min && value <= max)) {
    throw Fault{std::string(what) + " \"" + v.asString() + "\" is out of range"};
  }
  return value;
}

// Converts pixels to metres and checks the result: "{ 64,-32 }" at 32 pixels per metre becomes (2,
// -1). Throws a Fault, so it must run inside addBody's try block.
b2Vec2 checkedPoint(const Value& text, float pixelsPerMetre, const char* what) {
  const std::optional<b2Vec2> point = parsePoint(text.asString());
  if (!point) throw Fault{std::string(what) + " \"" + text.asString() + "\" is not a point"};
  const double x = point->x / static_cast<double>(pixelsPerMetre);
  const double y = point->y / static_cast<double>(pixelsPerMetre);
  if (!(std::fabs(x) <= kMaxMetres && std::fabs(y) <= kMaxMetres)) {
    throw Fault{std::string(what) + " \"" + text.asString() + "\" lies too far out"};
  }
  return b2Vec2(static_cast<float>(x), static_cast<float>(y));
}

ShapeFixture materialOf(const ValueMap& fixture) {
  ShapeFixture f;
  f.density = static_cast<float>(checked(member(fixture, "density"), 0, kMaxDensity, 0, "density"));
  f.friction =
      static_cast<float>(checked(member(fixture, "friction"), 0, kMaxFriction, 0, "friction"));
  f.restitution = static_cast<float>(
      checked(member(fixture, "restitution"), 0, kMaxRestitution, 0, "restitution"));
  f.categoryBits = toBits(member(fixture, "filter_categoryBits"), 0x0001);
  f.maskBits = toBits(member(fixture, "filter_maskBits"), 0xFFFF);
  // Clamped so the sign survives: 40000 becomes 32767, not -25536. In Box2D a shared positive
  // group always collides and a shared negative one never does.
  f.groupIndex =
      static_cast<int16_t>(std::clamp(member(fixture, "filter_groupIndex").asInt(), -32768, 32767));
  f.isSensor = member(fixture, "isSensor").asBool();
  return f;
}

// Appends the fixture's Box2D fixtures to out. A polygon Box2D would refuse is
// left out alone, with a log line; a value no body can hold refuses the
// whole fixture (thrown as a Fault, nothing appended).
void readFixture(const ValueMap& fixture, float pixelsPerMetre, const std::string& where,
                 std::vector<ShapeFixture>* out) {
  const ShapeFixture material = materialOf(fixture);
  const std::string type = member(fixture, "fixture_type").asString();
  if (type == "CIRCLE") {
    const ValueMap& circle = member(fixture, "circle").asValueMap();
    ShapeFixture f = material;
    f.kind = ShapeFixture::Kind::Circle;
    // The limit is scaled to pixels because the file's radius is in pixels; the division comes
    // after. At 32 pixels per metre a radius of 48 gives 1.5 m.
    const double radius =
        checked(member(circle, "radius"), 0, kMaxMetres * pixelsPerMetre, 0, "radius") /
        pixelsPerMetre;
    // A missing radius arrives here as the fallback 0 and is refused too.
    if (!(radius > 0.0)) throw Fault{"a circle needs a radius above 0"};
    f.radius = static_cast<float>(radius);
    if (!member(circle, "position").isNull())
      f.center = checkedPoint(member(circle, "position"), pixelsPerMetre, "circle position");
    if (std::hypot<double>(f.center.x, f.center.y) > kMaxReachOverSize * radius)
      throw Fault{"the circle lies too far from the body's origin for its size"};
    out->push_back(f);
    return;
  }
  if (type != "POLYGON") throw Fault{"fixture_type \"" + type + "\" is unknown"};
  const ValueVector& polygons = member(fixture, "polygons").asValueVector();
  if (polygons.empty()) throw Fault{"no polygons"};
  // Both lists wait until the whole fixture is read. A bad vertex in polygon 2 throws after
  // polygons 0 and 1 were accepted, and then neither the pieces nor their log lines may get out.
  std::vector<ShapeFixture> pieces;
  std::vector<std::string> dropped;
  for (size_t i = 0; i < polygons.size(); ++i) {
    ShapeFixture f = material;
    for (const Value& pointText : polygons[i].asValueVector())
      f.vertices.push_back(checkedPoint(pointText, pixelsPerMetre, "vertex"));
    if (const auto why = polygonFault(f.vertices)) {
      dropped.push_back("polygon " + std::to_string(i) + ": " + *why);
      continue;
    }
    pieces.push_back(std::move(f));
  }
  for (const std::string& why : dropped) {
    log("physics shapes: %s: %s; Box2D would refuse it, it is left out", where.c_str(),
        why.c_str());
  }
  // When every polygon was dropped this adds nothing, and the fixture still does not count as a
  // Fault.
  out->insert(out->end(), pieces.begin(), pieces.end());
}

// What Box2D's ResetMassData will make of the body once `shape` joins it with
// `density`, summed in its order (the new fixture heads the list): false when
// the rotational inertia about the centre of mass would not stay above 0,
// which Box2D asserts on.
bool keepsPositiveInertia(const b2Body& body, const b2Shape& shape, float density) {
  // Without density there is no added mass, and Box2D keeps rotational inertia only for dynamic
  // bodies that may rotate.
  if (density <= 0.f || body.GetType() != b2_dynamicBody || body.IsFixedRotation()) return true;
  // Summed in float like Box2D's own totals, so the same rounding loss shows up here. Sums in
  // double could pass a body that Box2D then asserts on.
  float mass = 0.f;
  float inertia = 0.f;
  b2Vec2 centre(0.f, 0.f);
  const auto add = [&](const b2MassData& m) {
    mass += m.mass;
    centre += m.mass * m.center;
    inertia += m.I;
  };
  b2MassData added;
  shape.ComputeMass(&added, density);
  add(added);
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() == 0.f) continue;
    b2MassData m;
    f->GetMassData(&m);
    add(m);
  }
  if (!std::isfinite(mass) || !std::isfinite(inertia)) return false;
  if (mass > 0.f) centre *= 1.f / mass;
  if (!(inertia > 0.f)) return true;  // Box2D then keeps no rotational inertia
  // Moves the inertia from the body's origin to the centre of mass: 2 kg centred 2 m out with 9
  // about the origin leaves 9 - 2 * 4 = 1. Far from the origin two large, nearly equal numbers are
  // subtracted, and the digits vanish.
  inertia -= mass * b2Dot(centre, centre);
  return inertia > 0.f;
}

// A bad ratio does not refuse the file; it is logged and the default used. NaN fails both
// comparisons and takes the same way.
float pixelsPerMetreOf(const ValueMap& root, const std::string& file) {
  const Value& ratio = member(member(root, "metadata").asValueMap(), "ptm_ratio");
  if (ratio.isNull()) return kDefaultPixelsPerMetre;
  const double value = ratio.asDouble();
  if (value >= kMinPixelsPerMetre && value <= kMaxPixelsPerMetre) return static_cast<float>(value);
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
  // Keyed by the resolved path, so two names that lead to one file load it once. A repeat does not
  // restore shapes that another file has replaced since.
  if (loadedFiles_.count(path)) return true;
  const ValueMap root = files->getValueMapFromFile(path);
  const ValueMap& bodies = member(root, "bodies").asValueMap();
  if (bodies.empty()) {
    log("physics shapes: %s holds no bodies", plist.c_str());
    return false;
  }
  const float pixelsPerMetre = pixelsPerMetreOf(root, plist);
  for (const auto& [name, body] : bodies) addBody(name, body.asValueMap(), pixelsPerMetre);
  // Recorded only after success, so a file that was missing or had no bodies is tried again on the
  // next call.
  loadedFiles_.insert(path);
  return true;
}

// Stores a shape under the name even when all its fixtures were left out; the name is then known
// but adds nothing to a body.
void PhysicsShapeCache::addBody(const std::string& name, const ValueMap& body,
                                float pixelsPerMetre) {
  PhysicsShape shape;
  // Kept as written, not divided by the pixel ratio, since it is relative to the picture. Text
  // that does not parse leaves the default (0.5, 0.5).
  const std::optional<b2Vec2> anchor = parsePoint(member(body, "anchorpoint").asString());
  if (anchor) shape.anchorPoint = Vec2(anchor->x, anchor->y);
  const ValueVector& fixtures = member(body, "fixtures").asValueVector();
  for (size_t i = 0; i < fixtures.size(); ++i) {
    const std::string where = "shape \"" + name + "\" fixture " + std::to_string(i);
    try {
      readFixture(fixtures[i].asValueMap(), pixelsPerMetre, where, &shape.fixtures);
    } catch (const Fault& fault) {
      log("physics shapes: %s is not usable and is left out: %s", where.c_str(),
          fault.reason.c_str());
    }
  }
  // A name already present is replaced as a whole, not merged, so the file added last wins.
  shapes_.insert_or_assign(name, std::move(shape));
}

bool PhysicsShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
  const PhysicsShape* shape = findShape(name);
  if (!shape || !body) {
    log("physics shapes: cannot add \"%s\": %s", name.c_str(), shape ? "no body" : "no such shape");
    return false;
  }
  for (const ShapeFixture& f : shape->fixtures) {
    // def.shape points at one of these locals, which is enough because CreateFixture clones the
    // shape.
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    if (f.kind == ShapeFixture::Kind::Circle) {
      circle.m_p = f.center;
      circle.m_radius = f.radius;
      def.shape = &circle;
    } else {
      // Set asserts on its point count; polygonFault has already held it to 3 to 8 at load time.
      polygon.Set(f.vertices.data(), static_cast<int32>(f.vertices.size()));
      def.shape = &polygon;
    }
    // Can only be judged here, since it depends on what the body already carries, including the
    // fixtures made by earlier rounds of this loop.
    if (!keepsPositiveInertia(*body, *def.shape, f.density)) {
      log("physics shapes: \"%s\": a fixture would leave the body without rotational inertia "
          "(it lies too far from the body's origin for its size) and is left out",
          name.c_str());
      continue;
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
  // True means the shape was found, even if some or all of its fixtures were skipped.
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

// The map's nodes do not move, so the pointer survives adding more files, though reloading the
// name changes what it shows. reset() makes it invalid.
const PhysicsShape* PhysicsShapeCache::findShape(const std::string& name) const {
  const auto it = shapes_.find(name);
  return it == shapes_.end() ? nullptr : &it->second;
}

std::vector<std::string> PhysicsShapeCache::shapeNames() const {
  std::vector<std::string> names;
  for (const auto& entry : shapes_) names.push_back(entry.first);
  return names;
}

// Both have to go together: with the file list kept, adding a file again would return true at once
// and load nothing.
void PhysicsShapeCache::reset() {
  shapes_.clear();
  loadedFiles_.clear();
}

}  // namespace engine
