#pragma once
// Particle emitters from particle-designer plist files: gravity and radius
// emitters, drawn as one batch of textured quads. Sizes, speeds and
// positions are in the emitter's own units, so the system scales (and turns)
// with its node and parents. A malformed file logs and gives a system that
// never emits.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/ParticleConfig.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
 public:
  using PositionType = ParticleConfig::PositionType;
  static constexpr float kDurationInfinity = -1.f;

  static ParticleSystem* create(const std::string& plistFile);
  /// From a dictionary already read; `folder` is where a texture file is looked for first.
  static ParticleSystem* createWithDictionary(const ValueMap& map, const std::string& folder = "");

  /// Starts emitting again from the beginning (particles alive are dropped).
  void resetSystem();
  /// Stops emitting; live particles run out.
  void stopSystem();
  bool isActive() const { return active_; }
  int getParticleCount() const { return static_cast<int>(particles_.size()); }
  int getTotalParticles() const { return config_.maxParticles; }
  /// Removes itself from its parent once it has stopped and has no particles left.
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  /// Seconds of emission; -1 forever.
  void setDuration(float seconds) { config_.duration = seconds; }
  float getDuration() const { return config_.duration; }
  void setPositionType(PositionType type) { config_.positionType = type; }
  PositionType getPositionType() const { return config_.positionType; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float getEmissionRate() const { return emissionRate_; }
  void setTexture(Texture* texture);
  Texture* getTexture() const { return texture_.get(); }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }
  const ParticleConfig& getConfig() const { return config_; }

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  ParticleSystem() = default;
  bool initWithConfig(const ParticleConfig& config, const std::string& folder);

 private:
  struct Particle {
    Vec2 pos;    // offset from where it was born, emitter units
    Vec2 start;  // where it was born: world (free) or parent space (relative)
    Color4F color;
    Color4F deltaColor;
    float size = 0.f, deltaSize = 0.f;
    float rotation = 0.f, deltaRotation = 0.f;
    float timeToLive = 0.f;
    // gravity emitter
    Vec2 dir;
    float radialAccel = 0.f, tangentialAccel = 0.f;
    // radius emitter
    float angle = 0.f, degreesPerSecond = 0.f, radius = 0.f, deltaRadius = 0.f;
  };

  float random11();
  void addParticle();
  void stepParticle(Particle& p, float dt) const;
  Vec2 worldCentre(const Particle& p, const AffineTransform& nodeToWorld) const;
  void loadTexture(const std::string& folder);

  ParticleConfig config_;
  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  RefPtr<Texture> texture_;
  BlendMode blend_ = BlendMode::Alpha;
  float emissionRate_ = 0.f;
  float emitCounter_ = 0.f;
  float elapsed_ = 0.f;
  bool active_ = false;
  bool autoRemoveOnFinish_ = false;
  uint32_t randomState_ = 1;
};

/// The quad-drawing kind the game names: the same system.
using ParticleSystemQuad = ParticleSystem;

}  // namespace engine
