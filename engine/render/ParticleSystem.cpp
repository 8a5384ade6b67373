/*
 * Emits, moves and draws the particles that a ParticleConfig describes. Both create paths end in
 * initWithConfig, which copies the config, seeds the random sequence and finds a picture. Entering
 * the stage schedules update, which adds new particles, steps the live ones and erases the dead;
 * draw then turns the survivors into one triangle batch. A config with no particles is the
 * unusable state: such a system exists but stays inactive.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "engine/render/Image.h"
#include "engine/render/PlaceholderPictures.h"
#include "engine/render/Quads.h"
#include "engine/render/RenderFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr uint32_t kRandomModulus = 2147483647u;  // minimal standard generator
constexpr uint64_t kRandomMultiplier = 48271u;
// Shared by all systems, so each one created takes another seed; the same order of creation gives
// the same seeds again.
std::atomic<uint32_t> gNextSeed{1};

float radians(float degrees) { return degrees * kPi / 180.f; }

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Keeps the slash, so a file name can be appended directly: "fx/fire.plist" gives "fx/", and a
// bare name gives an empty string.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Rounds to the nearest step, so 0.5 becomes 128; the clamp comes first because colours may drift
// outside 0..1 while a particle lives.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.f)); }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  const std::string path = RenderFiles::fullPath(plistFile);
  const std::vector<uint8_t> bytes =
      path.empty() ? std::vector<uint8_t>() : RenderFiles::readBytes(path);
  std::string error = path.empty() ? "file missing" : "";
  ValueMap map;
  if (!bytes.empty()) {
    const Value root = Plist::parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    if (root.getType() == Value::Type::Map)
      map = root.asValueMap();
    else if (error.empty())
      error = "not a dictionary";
  } else if (error.empty()) {
    error = "empty file";
  }
  if (map.empty()) log("particle file unusable: %s (%s)", plistFile.c_str(), error.c_str());
  // On failure the map is still empty here, which createWithDictionary accepts and turns into a
  // system that never emits.
  return createWithDictionary(map, folderOf(path));
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& map,
                                                     const std::string& folder) {
  ParticleConfig config;
  std::string error;
  // An empty map skips the reading, as its cause may already have been logged by create; config
  // then keeps maxParticles at 0.
  if (!map.empty() && !ParticleConfig::fromValueMap(map, &config, &error)) {
    log("particle settings unusable: %s", error.c_str());
  }
  auto* system = new ParticleSystem();
  if (!system->initWithConfig(config, folder)) {
    system->release();
    return nullptr;
  }
  system->autorelease();
  return system;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, const std::string& folder) {
  if (!Node::init()) return false;
  config_ = config;
  uint32_t seed = (gNextSeed.fetch_add(1) * 2654435761u) % kRandomModulus;
  // The generator only multiplies, so a state of 0 would stay 0 forever.
  randomState_ = seed == 0 ? 1 : seed;
  emissionRate_ = config_.maxParticles > 0 ? config_.rate() : 0.f;
  blend_ = BlendFunc{config_.blendSource, config_.blendDestination}.toMode();
  particles_.reserve(static_cast<size_t>(config_.maxParticles));
  if (config_.maxParticles > 0) loadTexture(folder);
  active_ = config_.maxParticles > 0;
  return true;
}

// Tries the picture file beside the plist, then the bare name, then the embedded bytes, and last a
// placeholder. A file that is found wins over embedded data.
void ParticleSystem::loadTexture(const std::string& folder) {
  const std::string& name = config_.textureFileName;
  TextureCache* cache = TextureCache::getInstance();
  for (const std::string& candidate : {folder + name, name}) {
    if (name.empty() || RenderFiles::findQuietly(candidate).empty()) continue;
    texture_ = cache->addImage(candidate);
    return;
  }
  if (!config_.textureImageBytes.empty()) {
    // Embedded pictures have no path of their own, so folder and texture name form the cache key;
    // later systems with the same key skip the decoding.
    const std::string key = "particle:" + folder + name;
    texture_ = cache->getTextureForKey(key);
    if (texture_) return;
    RefPtr<Image> image(new Image());
    // Gives up the reference from new, leaving the RefPtr as the sole owner, so the image is freed
    // on every way out.
    image->release();
    if (image->initWithImageData(config_.textureImageBytes.data(),
                                 config_.textureImageBytes.size())) {
      texture_ = cache->addImage(image.get(), key);
      return;
    }
  }
  log("particle picture missing: %s", name.c_str());
  texture_ = PlaceholderPictures::create(PlaceholderPictures::sizeFor(name));
}

void ParticleSystem::setTexture(Texture* texture) { texture_ = texture; }

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// Next random number, from -1 to 1, used to scale the variances. The product needs 64 bits, since
// the state can be just under 2^31. From state 1 the next is 48271, which gives about -0.99996.
float ParticleSystem::random11() {
  randomState_ = static_cast<uint32_t>((randomState_ * kRandomMultiplier) % kRandomModulus);
  return static_cast<float>(randomState_) / static_cast<float>(kRandomModulus) * 2.f - 1.f;
}

// The random state is not rewound, so a restarted effect carries on the sequence instead of
// repeating itself.
void ParticleSystem::resetSystem() {
  particles_.clear();
  active_ = config_.maxParticles > 0;
  elapsed_ = 0.f;
  emitCounter_ = 0.f;
}

void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = config_.duration;
  emitCounter_ = 0.f;
}

// Draws one particle's starting values and the per-second changes that lead to its end values.
// Each random11 call advances the shared sequence, so adding or reordering calls changes the look
// of all later particles.
void ParticleSystem::addParticle() {
  const ParticleConfig& c = config_;
  Particle p;
  p.timeToLive = std::max(0.f, c.life + c.lifeVar * random11());
  p.pos = {c.positionVar.x * random11(), c.positionVar.y * random11()};
  const auto rangeColor = [this](const Color4F& base, const Color4F& var) {
    return Color4F{clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
                   clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11())};
  };
  const Color4F start = rangeColor(c.color.start, c.color.startVar);
  const Color4F end = rangeColor(c.color.finish, c.color.finishVar);
  // Guards the divisions below against a lifetime of 0. Such a particle is stepped by nobody:
  // update erases it in the same call.
  const float life = std::max(p.timeToLive, 1e-6f);
  p.color = start;
  p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                  (end.a - start.a) / life};
  p.size = std::max(0.f, c.startSize + c.startSizeVar * random11());
  // An end size of exactly -1 means the size stays constant, so deltaSize becomes 0.
  const float endSize = c.finishSize == ParticleConfig::kStartSizeEqualToEndSize
                            ? p.size
                            : std::max(0.f, c.finishSize + c.finishSizeVar * random11());
  // For example, a size going from 20 to 4 over 2 seconds changes by -8 a second.
  p.deltaSize = (endSize - p.size) / life;
  p.rotation = c.startSpin + c.startSpinVar * random11();
  p.deltaRotation = (c.endSpin + c.endSpinVar * random11() - p.rotation) / life;
  // The birthplace is fixed now, so later moves of the emitter leave it alone. Grouped particles
  // need none, as worldCentre places them by the node's current transform.
  if (c.positionType == PositionType::Free) {
    p.start = getNodeToWorldTransform().apply(Vec2());
  } else if (c.positionType == PositionType::Relative) {
    p.start = getPosition();
  }
  const float angle = radians(c.angle + c.angleVar * random11());
  if (c.emitter == ParticleConfig::Emitter::Gravity) {
    const float speed = c.speed + c.speedVar * random11();
    p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
    // Negated because rotation counts clockwise while atan2 counts counterclockwise: a particle
    // flying straight up gets -90.
    if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.f / kPi;
  } else {
    const float startRadius = c.startRadius + c.startRadiusVar * random11();
    const float endRadius = c.endRadius + c.endRadiusVar * random11();
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / life;
    p.angle = angle;
    // Despite the field's name this is in radians a second, matching p.angle, which stepParticle
    // passes to cos and sin.
    p.degreesPerSecond = radians(c.rotatePerSecond + c.rotatePerSecondVar * random11());
  }
  particles_.push_back(p);
}

void ParticleSystem::stepParticle(Particle& p, float dt) const {
  if (config_.emitter == ParticleConfig::Emitter::Gravity) {
    const Vec2 radial = p.pos.normalized();
    // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
    const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
    const Vec2 accel = radial * p.radialAccel + tangential + config_.gravity;
    // Velocity changes first, and the move below already uses the new one.
    p.dir += accel * dt;
    p.pos += p.dir * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    // The signs put angle 0 on the left of the emitter: a radius of 10 gives (-10, 0).
    p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
  }
  p.color.r += p.deltaColor.r * dt;
  p.color.g += p.deltaColor.g * dt;
  p.color.b += p.deltaColor.b * dt;
  p.color.a += p.deltaColor.a * dt;
  p.size = std::max(0.f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
  if (active_ && emissionRate_ > 0.f) {
    // Seconds between two births. At 50 a second this is 0.02, so a step of 0.05 adds two
    // particles and keeps 0.01 for the next update.
    const float rate = 1.f / emissionRate_;
    // No time is saved up while the system is full; otherwise freed places would be refilled in a
    // burst.
    if (getParticleCount() < config_.maxParticles) emitCounter_ += dt;
    while (getParticleCount() < config_.maxParticles && emitCounter_ > rate) {
      addParticle();
      emitCounter_ -= rate;
    }
    elapsed_ += dt;
    // A duration of -1 never ends; any other stops the emission once the elapsed time exceeds it,
    // and live particles still run out.
    if (config_.duration != kDurationInfinity && config_.duration < elapsed_) stopSystem();
  }
  // Particles born in this call are aged by the full dt too.
  for (Particle& p : particles_) {
    p.timeToLive -= dt;
    if (p.timeToLive > 0.f) stepParticle(p, dt);
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.timeToLive <= 0.f; }),
                   particles_.end());
  // Also true for a system that never emitted, so one made from an unusable file removes itself at
  // its first update if the flag is set.
  if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) {
    unscheduleUpdate();
    removeFromParentAndCleanup(true);  // last: this may be the final reference
  }
}

// World position of a particle's centre. Its offset takes the node's current scale and turn in
// every mode; the modes differ in which movement it follows.
Vec2 ParticleSystem::worldCentre(const Particle& p, const AffineTransform& nodeToWorld) const {
  // Without the translation, because p.pos is an offset and the birthplace already carries the
  // position.
  const AffineTransform linear{nodeToWorld.a, nodeToWorld.b, nodeToWorld.c, nodeToWorld.d, 0, 0};
  switch (config_.positionType) {
    case PositionType::Free:
      // Born at (100, 50) with offset (10, 0) under a scale of 2, the particle shows at (120, 50),
      // wherever the emitter has moved since.
      return p.start + linear.apply(p.pos);
    case PositionType::Relative: {
      // nodeToWorld is the parent's transform times the node's own, so multiplying by the inverse
      // of the latter leaves the parent's. Particles thus follow the parent but not the emitter's
      // moves within it.
      const AffineTransform parentToWorld = nodeToWorld * getNodeToParentTransform().inverted();
      return parentToWorld.apply(p.start) + linear.apply(p.pos);
    }
    case PositionType::Grouped:
      break;
  }
  return nodeToWorld.apply(p.pos);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (particles_.empty()) return;
  // Clearing keeps the capacity, so the buffers are reused from frame to frame.
  vertices_.clear();
  indices_.clear();
  const Color3B tint = getDisplayedColor();
  const float opacity = getDisplayedOpacity() / 255.f;
  for (const Particle& p : particles_) {
    const Vec2 centre = worldCentre(p, nodeToWorld);
    const float half = p.size * 0.5f;
    // Negated because the formula for turned below rotates counterclockwise for positive angles.
    const float turn = -radians(p.rotation);  // clockwise degrees
    const float cs = std::cos(turn);
    const float sn = std::sin(turn);
    const Color4B color{toByte(p.color.r * tint.r / 255.f), toByte(p.color.g * tint.g / 255.f),
                        toByte(p.color.b * tint.b / 255.f), toByte(p.color.a * opacity)};
    const Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float top = config_.yCoordFlipped ? 1.f : 0.f;
    // Texture v runs downwards: unflipped, the two lower corners get 1 and the two upper ones 0; a
    // flipped config swaps them.
    const Vec2 uvs[4] = {{0.f, 1.f - top}, {1.f, 1.f - top}, {1.f, top}, {0.f, top}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
      const Vec2 turned{corners[i].x * cs - corners[i].y * sn,
                        corners[i].x * sn + corners[i].y * cs};
      // Only the linear part is applied, so the quad scales and turns with the node; the position
      // comes from centre.
      const Vec2 offset{nodeToWorld.a * turned.x + nodeToWorld.c * turned.y,
                        nodeToWorld.b * turned.x + nodeToWorld.d * turned.y};
      vertices_.push_back({centre + offset, color, uvs[i]});
    }
    // Two triangles share the diagonal from corner 0 to 2; the second particle, with base 4, adds
    // 4, 5, 6, 4, 6, 7.
    for (const int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + index);
  }
  renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size()), blend_);
}

}  // namespace engine
