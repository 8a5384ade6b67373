// One frame of the hub on its chapter map while the carousel keeps turning
// (all nine pictures with their decorations and idle loops, the ice, the top
// bar), drawn with GL on the offscreen driver, against the raw draw of the
// same sprites: the frame's triangles replayed straight to SDL, one geometry
// call per picture change. Prints the ratio (target at most 1.25).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "hub/ChooiseScene.h"
#include "hub/ChooiseSceneRunner.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr int kRightArrow = 100;

// The program's own path decides where the assets are, so the working directory does not matter:
// /x/build/hub gives /x/assets/. readlink adds no terminating zero, hence the string is built from
// the returned length n. If the link can't be read, the path falls back to a relative assets/.
std::string packFolder() {
  std::array<char, 4096> self{};
  const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  const std::filesystem::path exe(n > 0 ? std::string(self.data(), static_cast<size_t>(n)) : ".");
  return (exe.parent_path().parent_path() / "assets").string() + "/";
}

/// The triangles of one frame, grouped by picture in drawing order.
class BatchRecorder : public engine::Renderer {
 public:
  struct Batch {
    engine::Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  explicit BatchRecorder(engine::Size size) : size_(size) {}

  void drawTriangles(engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, engine::BlendMode) override {
    // Only a change from the last picture opens a new batch, so pictures A, A, B, A make three
    // batches, not two. Merging the two A groups would change what is painted over what.
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, {}, {}});
    Batch& batch = batches.back();
    // Incoming indices count from zero for each call, while a batch joins many calls. Adding the
    // vertices already there keeps them right: after one quad of four vertices, index 2 becomes 6.
    const int first = static_cast<int>(batch.vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
      const engine::Vertex& v = vertices[i];
      const engine::Vec2 uv = texture != nullptr ? texture->pageUv(v.texCoord) : v.texCoord;
      // The engine's y grows upward and SDL's downward, so y is mirrored in the target height: on
      // a 960 high target, 900 becomes 60.
      batch.vertices.push_back({{v.position.x, size_.height - v.position.y},
                                {v.color.r, v.color.g, v.color.b, v.color.a},
                                {uv.x, uv.y}});
    }
    for (int i = 0; i < indexCount; ++i) batch.indices.push_back(first + indices[i]);
  }
  void pushClip(const engine::Rect&) override {}
  void popClip() override {}
  engine::Size targetSize() const override { return size_; }

  std::vector<Batch> batches;

 private:
  engine::Size size_;
};

struct HubBench {
  std::unique_ptr<engine::SdlRenderer> renderer;
  ChooiseScene* hub = nullptr;
};

// Built on the first call and then shared by both benchmarks, so the set-up is paid once and the
// second benchmark meets the scene as the first one left it. Either field may be null, and callers
// check both before use.
HubBench& bench() {
  static HubBench built = [] {
    HubBench b;
    engine::Log::setQuiet(true);
    engine::SimpleAudioEngine::useRecordingBackendForTests(true);
    engine::SimpleAudioEngine::setRecordingCalls(false);
    const engine::Size frame{640.f, 960.f};
    b.renderer = engine::SdlRenderer::create({engine::RenderMode::Headless, frame, "bench"});
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(frame);
    GameInfo::setDeviceLanguageForDesktop("en");
    GameInfo::initGameInfo(frame);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({packFolder()});
    files->addSearchResolutionsOrder("img");
    files->addSearchResolutionsOrder("sound");
    // The process id in the name gives each running process its own save folder.
    const auto writable = std::filesystem::temp_directory_path() /
                          ("bench_hub_frame_" + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(writable);
    files->setWritablePath(writable.string());
    MyGameData::reSetData();
    director->runWithScene(ChooiseScene::Mycreate());
    // 120 steps of 1/60 s are two seconds of game time. The bench's renderer is attached only
    // after them.
    for (int i = 0; i < 120; ++i) director->mainLoop(kDt);  // past the entry fade, ice falling
    b.hub = RunningHub();
    // The static keeps a raw pointer for the rest of the process, so it takes a reference of its
    // own.
    if (b.hub != nullptr) b.hub->retain();
    director->setRenderer(b.renderer.get());
    return b;
  }();
  return built;
}

/// Keeps the row turning: a right-arrow press whenever the map is idle.
void keepTurning(ChooiseScene& hub) {
  // Both slots must read -1 before a key is put in, so a press still being handled is not
  // overwritten. Called before every measured frame, this starts the next turn as soon as the last
  // one ends.
  if (hub.gamekey[0] == -1 && hub.gamekey[1] == -1) hub.gamekey[1] = kRightArrow;
}

/// Waits until the frame is really drawn (GL works asynchronously).
void finish(SDL_Renderer* renderer) {
  uint32_t pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  // A readback can't return before the drawing ahead of it is done, and one pixel keeps the copy
  // itself small. The final 4 is the row pitch in bytes: one pixel of four channels.
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void BM_HubFrame(benchmark::State& state) {
  HubBench& b = bench();
  if (!b.renderer || b.hub == nullptr) {
    state.SkipWithError("no renderer or no hub");
    return;
  }
  engine::Director* director = engine::Director::getInstance();
  // The timed part covers the key press, the clear, the game's step with its drawing, and the
  // wait. The flush comes before the readback so that the frame's last triangles are counted too.
  for (auto _ : state) {
    keepTurning(*b.hub);
    b.renderer->clear({0, 0, 0, 255});
    director->mainLoop(kDt);
    b.renderer->flush();
    finish(b.renderer->sdlRenderer());
  }
  state.SetLabel(b.renderer->videoDriverName() + "/" + b.renderer->driverName());
}

void BM_RawDrawOfTheSameSprites(benchmark::State& state) {
  HubBench& b = bench();
  if (!b.renderer || b.hub == nullptr) {
    state.SkipWithError("no renderer or no hub");
    return;
  }
  // The scene is walked once, before timing starts, and the loop replays that single frozen frame.
  // The cost of visiting nodes and building triangles therefore stays out of the yardstick.
  BatchRecorder recorder(b.renderer->frameSize());
  engine::Director::getInstance()->getRunningScene()->visit(recorder,
                                                            engine::AffineTransform::identity());
  SDL_Renderer* sdl = b.renderer->sdlRenderer();
  std::vector<SDL_Texture*> handles;
  std::size_t quads = 0;
  for (const BatchRecorder::Batch& batch : recorder.batches) {
    // Handles are looked up ahead of the loop and stored in batch order, so handles[i] belongs to
    // batches[i]. A batch without a picture gets a null handle, which SDL draws in plain vertex
    // colours.
    SDL_Texture* handle =
        batch.texture != nullptr ? batch.texture->handleFor(*b.renderer) : nullptr;
    if (handle != nullptr) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    handles.push_back(handle);
    // A quad is two triangles, six indices, so a batch of 18 indices counts as three quads.
    quads += batch.indices.size() / 6;
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (std::size_t i = 0; i < recorder.batches.size(); ++i) {
      const BatchRecorder::Batch& batch = recorder.batches[i];
      SDL_RenderGeometry(sdl, handles[i], batch.vertices.data(),
                         static_cast<int>(batch.vertices.size()), batch.indices.data(),
                         static_cast<int>(batch.indices.size()));
    }
    // The same wait as in the hub benchmark, so its cost weighs on both sides of the ratio.
    finish(sdl);
  }
  state.SetLabel(std::to_string(quads) + " quads in " + std::to_string(recorder.batches.size()) +
                 " geometry calls");
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Both benchmarks report in milliseconds, so their times can be divided directly. A later run
    // with the same name replaces the earlier one.
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void printRatio() const {
    const auto hub = times_.find("BM_HubFrame");
    const auto raw = times_.find("BM_RawDrawOfTheSameSprites");
    // With one benchmark filtered out, or no usable raw time, no ratio is printed. Otherwise 2.4
    // ms against 2.0 ms prints 1.200.
    if (hub == times_.end() || raw == times_.end() || raw->second <= 0) return;
    std::printf("hub frame / raw draw of the same sprites: %.3f (target <= 1.25)\n",
                hub->second / raw->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // The registered names are the keys printRatio looks up, so a rename must be made in both
  // places.
  benchmark::RegisterBenchmark("BM_HubFrame", BM_HubFrame)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_RawDrawOfTheSameSprites", BM_RawDrawOfTheSameSprites)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatio();
  return 0;
}
