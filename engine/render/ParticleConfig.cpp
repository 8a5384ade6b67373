/*
 * Turns the dictionary of a particle file into a ParticleConfig of checked plain numbers.
 * fromValueMap reads each key through helpers that replace a missing or unusable value by a
 * fallback, so only a bad maxParticles makes it fail. An embedded picture goes through
 * decodeImageData, which undoes base64 and then gzip or zlib. rate() is worked out later from the
 * stored fields.
 */
#include "engine/render/ParticleConfig.h"

#include <zlib.h>

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Base64.h"

namespace engine {

namespace {

// Cap on the unpacked picture, so that a small compressed block cannot grow without limit in
// memory.
constexpr size_t kMaxInflated = 32u * 1024u * 1024u;
constexpr int kMaxParticlesLimit = 100000;

// The OpenGL blend factors a particle file may name: zero, one and 0x300..0x308.
bool isBlendFactor(double v) {
  // The floor test refuses fractions such as 770.5, which the later cast to unsigned would
  // silently cut to 770.
  return v == 0 || v == 1 || (v >= 0x300 && v <= 0x308 && v == std::floor(v));
}

// A number of the file, or `fallback` when it is missing; a value that is not
// finite (or not in [min, max]) is refused with one log line and gives the
// fallback, so that nothing undefined reaches a conversion to int.
double checkedNumber(const ValueMap& map, const char* key, double fallback, double min = -HUGE_VAL,
                     double max = HUGE_VAL) {
  const auto it = map.find(key);
  if (it == map.end() || it->second.isNull()) return fallback;
  const double v = it->second.asDouble();
  // With the default infinite bounds, isfinite alone decides; NaN also fails here and gives the
  // fallback.
  if (std::isfinite(v) && v >= min && v <= max) return v;
  log("particle file: %s \"%s\" is not usable, %g is used", key, it->second.asString().c_str(),
      fallback);
  return fallback;
}

float number(const ValueMap& map, const char* key, float fallback = 0.f) {
  // Finite doubles beyond a float's range would become infinities.
  return static_cast<float>(checkedNumber(map, key, fallback, -3.0e38, 3.0e38));
}

unsigned blendFactor(const ValueMap& map, const char* key, unsigned fallback) {
  const double v = checkedNumber(map, key, fallback, 0, 0x308);
  // The range check in checkedNumber still lets through values such as 2 or 5, which lie between 0
  // and 0x308 but name no factor; they end in the fallback here.
  if (isBlendFactor(v)) return static_cast<unsigned>(v);
  log("particle file: %s %g is no blend factor, %u is used", key, v, fallback);
  return fallback;
}

// A channel the file leaves out reads as 0, so a colour without its Alpha key is fully
// transparent.
Color4F readColor(const ValueMap& map, const std::string& prefix) {
  return {number(map, (prefix + "Red").c_str()), number(map, (prefix + "Green").c_str()),
          number(map, (prefix + "Blue").c_str()), number(map, (prefix + "Alpha").c_str())};
}

bool isCompressed(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 2) return false;
  if (bytes[0] == 0x1f && bytes[1] == 0x8b) return true;                    // gzip
  // A zlib header has 8 in its low four bits and is a multiple of 31 as a big-endian pair: 0x78
  // 0x9c is 30876 = 31 * 996. A PNG starts with 0x89, whose low bits are 9, so it counts as plain
  // bytes.
  return (bytes[0] & 0x0f) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;  // zlib
}

// Unpacks chunk by chunk until zlib reports the end of the stream. The result is all or nothing:
// damaged, cut-off or oversized input gives an empty vector, never a partial picture.
std::vector<uint8_t> inflateAll(const std::vector<uint8_t>& input) {
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return {};  // +32: gzip or zlib header
  std::vector<uint8_t> output;
  uint8_t chunk[16384];
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof(chunk);
    result = inflate(&stream, Z_NO_FLUSH);
    // Input that stops early ends up here: with nothing left to read, inflate returns Z_BUF_ERROR
    // instead of Z_OK, which also keeps the loop from running forever.
    if (result != Z_OK && result != Z_STREAM_END) break;
    output.insert(output.end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
    if (output.size() > kMaxInflated) {
      // Any code other than Z_STREAM_END will do; it makes the return below drop the output while
      // inflateEnd still runs.
      result = Z_MEM_ERROR;
      break;
    }
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END ? output : std::vector<uint8_t>();
}

}  // namespace

std::vector<uint8_t> ParticleConfig::decodeImageData(const std::string& base64) {
  const auto bytes = Base64::decode(base64);
  if (!bytes || bytes->empty()) return {};
  return isCompressed(*bytes) ? inflateAll(*bytes) : *bytes;
}

float ParticleConfig::rate() const {
  if (emissionRate > 0.f) return emissionRate;
  // For 100 particles, a life of 2 gives 50 a second; a life of 0 with a variance of 0.5 gives
  // 200.
  const float lifespan = life > 0.f ? life : life + lifeVar;
  const float perSecond =
      lifespan > 0.f ? maxParticles / lifespan : static_cast<float>(maxParticles);
  // A tiny lifespan can overflow the division to infinity, so the result falls back to
  // maxParticles a second.
  return std::isfinite(perSecond) ? perSecond : static_cast<float>(maxParticles);
}

bool ParticleConfig::fromValueMap(const ValueMap& map, ParticleConfig* out, std::string* error) {
  // Filled aside and moved to *out at the end, so a refused dictionary leaves *out untouched.
  ParticleConfig c;
  // Out-of-range values come back as 0 and a fraction such as 0.5 is cut to 0, so the one test
  // below refuses both.
  c.maxParticles = static_cast<int>(checkedNumber(map, "maxParticles", 0, 0, kMaxParticlesLimit));
  if (c.maxParticles <= 0) {
    if (error) *error = "maxParticles missing or out of range";
    return false;
  }
  c.duration = number(map, "duration", -1.f);
  c.emissionRate = number(map, "emissionRate");
  c.emitter = number(map, "emitterType") == 1.f ? Emitter::Radius : Emitter::Gravity;
  // The 0..2 range keeps the cast on a declared enumerator; fractions are cut, so 1.9 is read as
  // 1.
  c.positionType =
      static_cast<PositionType>(static_cast<int>(checkedNumber(map, "positionType", 0, 0, 2)));
  c.angle = number(map, "angle");
  c.angleVar = number(map, "angleVariance");
  c.life = number(map, "particleLifespan");
  c.lifeVar = number(map, "particleLifespanVariance");
  c.startSize = number(map, "startParticleSize");
  c.startSizeVar = number(map, "startParticleSizeVariance");
  c.finishSize = number(map, "finishParticleSize");
  c.finishSizeVar = number(map, "finishParticleSizeVariance");
  c.startSpin = number(map, "rotationStart");
  c.startSpinVar = number(map, "rotationStartVariance");
  c.endSpin = number(map, "rotationEnd");
  c.endSpinVar = number(map, "rotationEndVariance");
  c.color = {readColor(map, "startColor"), readColor(map, "startColorVariance"),
             readColor(map, "finishColor"), readColor(map, "finishColorVariance")};
  c.sourcePosition = {number(map, "sourcePositionx"), number(map, "sourcePositiony")};
  c.positionVar = {number(map, "sourcePositionVariancex"), number(map, "sourcePositionVariancey")};
  c.gravity = {number(map, "gravityx"), number(map, "gravityy")};
  c.speed = number(map, "speed");
  c.speedVar = number(map, "speedVariance");
  c.radialAccel = number(map, "radialAcceleration");
  c.radialAccelVar = number(map, "radialAccelVariance");
  c.tangentialAccel = number(map, "tangentialAcceleration");
  c.tangentialAccelVar = number(map, "tangentialAccelVariance");
  c.rotationIsDir = number(map, "rotationIsDir") != 0.f;
  // The file's maximum radius is where a particle starts and its minimum where it ends, so by
  // these names particles travel inwards.
  c.startRadius = number(map, "maxRadius");
  c.startRadiusVar = number(map, "maxRadiusVariance");
  c.endRadius = number(map, "minRadius");
  c.endRadiusVar = number(map, "minRadiusVariance");
  c.rotatePerSecond = number(map, "rotatePerSecond");
  c.rotatePerSecondVar = number(map, "rotatePerSecondVariance");
  c.blendSource = blendFactor(map, "blendFuncSource", 0x0302);
  c.blendDestination = blendFactor(map, "blendFuncDestination", 0x0303);
  // Any negative value within -1..1 flips the picture; a missing key reads as 1 and leaves it
  // upright.
  c.yCoordFlipped = checkedNumber(map, "yCoordFlipped", 1, -1, 1) < 0;
  if (const auto it = map.find("textureFileName"); it != map.end()) {
    c.textureFileName = it->second.asString();
  }
  if (const auto it = map.find("textureImageData"); it != map.end()) {
    const std::string text = it->second.asString();
    if (!text.empty()) c.textureImageBytes = decodeImageData(text);
  }
  *out = std::move(c);
  return true;
}

}  // namespace engine
