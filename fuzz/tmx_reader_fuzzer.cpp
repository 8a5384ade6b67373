// Feeds arbitrary bytes to the TMX reader as a map. A refusal must say why;
// a map that is read must build its node and draw, at full size and zoomed
// far out, without faults and with every quad inside bounded batches.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CheckingRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/extra/TileMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::setQuiet(true), true);
  (void)quiet;
  const std::string xml(reinterpret_cast<const char*>(data), size);
  std::string error;
  // Tilesets and pictures are looked for where nothing is.
  auto info = engine::TmxParser::parseString(xml, "/nonexistent/", &error);
  if (!info) {
    if (error.empty()) std::abort();
    return 0;
  }
  engine::TileMap* map = engine::TileMap::createWithInfo(std::move(*info));
  if (map) {
    fuzzing::CheckingRenderer renderer;
    map->visit(renderer, engine::AffineTransform::identity());
    map->setScale(1.0f / 64);
    map->setRotation(30);
    map->visit(renderer, engine::AffineTransform::identity());
    for (const auto& group : map->getObjectGroups()) (void)group->getObjects().size();
  }
  engine::AutoreleasePool::drain();
  return 0;
}
