// Feeds arbitrary bytes to the particle-file reader: whatever the property
// list holds, the system is built, steps for a second and draws without a
// fault (undefined conversions included, under UBSan).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CheckingRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Plist.h"
#include "engine/render/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::setQuiet(true), true);
  (void)quiet;
  std::string error;
  const engine::Value root =
      engine::Plist::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (root.getType() != engine::Value::Type::Map) return 0;
  engine::ParticleSystem* system =
      engine::ParticleSystem::createWithDictionary(root.asValueMap(), "/nonexistent/");
  if (!system) std::abort();  // a bad file gives a system that never emits, never null
  if (system->getParticleCount() > system->getTotalParticles()) std::abort();
  fuzzing::CheckingRenderer renderer;
  for (int frame = 0; frame < 60; ++frame) {
    system->update(1.f / 60);
    if (system->getParticleCount() > system->getTotalParticles()) std::abort();
    if (frame % 20 == 0) system->draw(renderer, engine::AffineTransform::identity());
  }
  engine::AutoreleasePool::drain();
  return 0;
}
