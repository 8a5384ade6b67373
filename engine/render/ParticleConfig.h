#pragma once
// The settings of a particle emitter as particle-designer plist files carry
// them, read into plain numbers. Colours are 0..1, angles in degrees, sizes in
// pixels, times in seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/io/Value.h"

namespace engine {

struct ParticleColorRange {
  Color4F start{0.f, 0.f, 0.f, 0.f};
  Color4F startVar{0.f, 0.f, 0.f, 0.f};
  Color4F finish{0.f, 0.f, 0.f, 0.f};
  Color4F finishVar{0.f, 0.f, 0.f, 0.f};
};

struct ParticleConfig {
  enum class Emitter : uint8_t { Gravity = 0, Radius = 1 };
  /// Particles keep to the world, to the emitter's parent, or to the emitter.
  enum class PositionType : uint8_t { Free = 0, Relative = 1, Grouped = 2 };
  static constexpr float kStartSizeEqualToEndSize = -1.f;

  int maxParticles = 0;
  float duration = -1.f;     // -1: emits forever
  float emissionRate = 0.f;  // particles per second; see ParticleConfig::rate()
  Emitter emitter = Emitter::Gravity;
  PositionType positionType = PositionType::Free;

  float angle = 0.f, angleVar = 0.f;
  float life = 0.f, lifeVar = 0.f;
  float startSize = 0.f, startSizeVar = 0.f;
  float finishSize = 0.f, finishSizeVar = 0.f;
  float startSpin = 0.f, startSpinVar = 0.f;
  float endSpin = 0.f, endSpinVar = 0.f;
  ParticleColorRange color;
  Vec2 sourcePosition;
  Vec2 positionVar;

  // gravity emitter
  Vec2 gravity;
  float speed = 0.f, speedVar = 0.f;
  float radialAccel = 0.f, radialAccelVar = 0.f;
  float tangentialAccel = 0.f, tangentialAccelVar = 0.f;
  bool rotationIsDir = false;

  // radius emitter
  float startRadius = 0.f, startRadiusVar = 0.f;
  float endRadius = 0.f, endRadiusVar = 0.f;
  float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;

  // OpenGL blend factors as the file gives them. The renderer has three
  // modes (BlendFunc::toMode): a destination of one (1/1 and 770/1) adds;
  // one/zero replaces; anything else blends by alpha. Premultiplied 1/771
  // therefore blends by alpha, which is what it shows for our pictures, as
  // they are loaded with straight alpha.
  unsigned blendSource = 0x0302;       // GL_SRC_ALPHA
  unsigned blendDestination = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
  /// "yCoordFlipped" -1: the picture is drawn upside down.
  bool yCoordFlipped = false;

  std::string textureFileName;
  /// Decoded textureImageData (PNG bytes), empty when the file has none.
  std::vector<uint8_t> textureImageBytes;

  /// Particles a second: the file's "emissionRate" when it gives one above 0,
  /// else as the particle designer does, maxParticles over the lifespan
  /// (lifespan plus its variance when the lifespan is 0; maxParticles a
  /// second when that is 0 too).
  float rate() const;
  /// Reads a plist dictionary; false with *error set when it cannot describe an emitter.
  static bool fromValueMap(const ValueMap& map, ParticleConfig* out, std::string* error);
  /// base64 text of gzip- or zlib-compressed or plain bytes; empty when undecodable.
  static std::vector<uint8_t> decodeImageData(const std::string& base64);
};

}  // namespace engine
