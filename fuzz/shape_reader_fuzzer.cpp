// Feeds arbitrary bytes to the shape-file reader as a file, adds every shape
// it keeps to a dynamic body resting on a ground and steps the world: no file
// may trip a Box2D assertion (which aborts) or leave a body anywhere but at a
// finite place.

#include <box2d/box2d.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/PhysicsShapeCache.h"

namespace {

std::string scratchFile() {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/shape_reader_fuzzer." + std::to_string(getpid()) +
         ".plist";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::setQuiet(true), true);
  (void)quiet;
  static const std::string path = scratchFile();
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, out);
    std::fclose(out);
  } else {
    return 0;
  }
  engine::PhysicsShapeCache* cache = engine::PhysicsShapeCache::getInstance();
  cache->reset();
  cache->addShapesWithFile(path);

  b2World world(b2Vec2(0.f, -10.f));
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  b2EdgeShape floor;
  floor.SetTwoSided(b2Vec2(-50.f, 0.f), b2Vec2(50.f, 0.f));
  ground->CreateFixture(&floor, 0.f);
  std::vector<b2Body*> bodies;
  const std::vector<std::string> names = cache->shapeNames();
  for (int copy = 0; copy < 2; ++copy) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(copy) * 3.f, 2.f);
    b2Body* body = world.CreateBody(&def);
    for (const std::string& name : names) cache->addFixturesToBody(body, name);
    bodies.push_back(body);
  }
  for (int step = 0; step < 30; ++step) world.Step(1.f / 60, 3, 1);
  for (const b2Body* body : bodies) {
    if (!std::isfinite(body->GetPosition().x) || !std::isfinite(body->GetPosition().y))
      std::abort();
  }
  cache->reset();
  return 0;
}
