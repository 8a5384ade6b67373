// Feeds arbitrary bytes to the TMX reader as a map. A refusal must say why;
// a map that is read must build its node and draw, at full size and zoomed
// far out, without faults and with every quad inside bounded batches.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/extra/TileMap.h"

namespace {

class CountingRenderer : public engine::Renderer {
 public:
  void drawTriangles(engine::Texture*, const engine::Vertex*, int vertexCount, const int* indices,
                     int indexCount, engine::BlendMode) override {
    for (int i = 0; i < indexCount; ++i) {
      if (indices[i] < 0 || indices[i] >= vertexCount) std::abort();
    }
  }
  void pushClip(const engine::Rect&) override {}
  void popClip() override {}
  engine::Size targetSize() const override { return engine::Size(640, 960); }
};

}  // namespace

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
    CountingRenderer renderer;
    map->visit(renderer, engine::AffineTransform::identity());
    map->setScale(1.0f / 64);
    map->setRotation(30);
    map->visit(renderer, engine::AffineTransform::identity());
    for (const auto& group : map->getObjectGroups()) (void)group->getObjects().size();
  }
  engine::AutoreleasePool::drain();
  return 0;
}
