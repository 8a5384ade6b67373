// One frame of a settled play level with about 150 pieces: the whole frame
// (game logic, physics and drawing with GL on the offscreen driver) against
// the raw Box2D step of the same world plus one SDL_RenderGeometry call of
// the same quads; and the game's frame without drawing, with the pile at
// rest and with it awake (every body woken each frame: the case that costs),
// at 150 pieces and then at 300. Prints medians of interleaved rounds: the
// ratio (target at most 1.5) and the logic times (target at most 0.5 ms for
// an awake pile of 300).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Interleaved.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "hub/ChooiseScene.h"
#include "play/PlayScene.h"
#include "play/PlaySceneRunner.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "tutorial/TutorialSave.h"

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr int kPieces = 150;
constexpr int kMorePieces = 300;
constexpr int kRounds = 5;
constexpr float kPhysicsStep = 1.f / 60.f;

std::string assetFolder() {
  std::array<char, 4096> self{};
  const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  const std::filesystem::path exe(n > 0 ? std::string(self.data(), static_cast<size_t>(n)) : ".");
  return (exe.parent_path() / ".." / "assets").string() + "/";
}

void runFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kDt);
}

/// Drops candies in rows above the pool until the board holds `pieces`, then lets them settle.
void fillAndSettle(PlayScene* scene, int pieces) {
  for (int row = 0; static_cast<int>(scene->boardCandies.size()) < pieces; ++row) {
    for (int column = 0; column < 8 && static_cast<int>(scene->boardCandies.size()) < pieces;
         ++column) {
      scene->createOneCandy(60.f + 74.f * column + (row % 2) * 30.f, 1000.f + 80.f * row);
    }
    runFrames(6);
  }
  runFrames(900);
}

/// Captures what a frame draws, to replay its quads straight to SDL.
class CapturingRenderer : public engine::Renderer {
 public:
  explicit CapturingRenderer(engine::Size size) : size_(size) {}
  void drawTriangles(engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, engine::BlendMode) override {
    if (firstTexture == nullptr && texture != nullptr) firstTexture = texture;
    ++calls;
    if (texture != lastTexture) ++textureChanges;
    lastTexture = texture;
    const int base = static_cast<int>(this->vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
      const engine::Vertex& v = vertices[i];
      // Where the renderer samples: a packed picture's place on its page.
      const engine::Vec2 uv = texture != nullptr ? texture->pageUv(v.texCoord) : v.texCoord;
      this->vertices.push_back({{v.position.x, size_.height - v.position.y},
                                {v.color.r, v.color.g, v.color.b, v.color.a},
                                {uv.x, uv.y}});
    }
    for (int i = 0; i < indexCount; ++i) this->indices.push_back(base + indices[i]);
  }
  void pushClip(const engine::Rect&) override {}
  void popClip() override {}
  engine::Size targetSize() const override { return size_; }

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  engine::Texture* firstTexture = nullptr;
  int calls = 0;
  int textureChanges = 0;

 private:
  engine::Texture* lastTexture = nullptr;
  engine::Size size_;
};

/// The level, built once: cards tapped away, the board filled to about 150
/// pieces, the pile left to settle, and the clock held far from its end.
struct PlayFixture {
  std::unique_ptr<engine::SdlRenderer> renderer;
  PlayScene* scene = nullptr;
  int level = -1;
};

PlayFixture& fixture() {
  static PlayFixture f = [] {
    PlayFixture built;
    engine::Log::setQuiet(true);
    engine::SimpleAudioEngine::useRecordingBackendForTests(true);
    engine::SimpleAudioEngine::setRecordingCalls(false);
    const engine::Size frame{640.f, 960.f};
    built.renderer = engine::SdlRenderer::create({engine::RenderMode::Headless, frame, "bench"});
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(frame);
    GameInfo::setDeviceLanguageForDesktop("en");
    GameInfo::initGameInfo(frame);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({assetFolder()});
    // As the launch does: bare picture and sound names are also found in these folders.
    files->addSearchResolutionsOrder("img");
    files->addSearchResolutionsOrder("sound");
    const auto writable = std::filesystem::temp_directory_path() /
                          ("bench_play_frame_" + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(writable);
    files->setWritablePath(writable.string());
    MyGameData::reSetData();
    tutorial::finishAllCourses();  // a hint would hold the game loop, and the world with it
    srand48(11);
    // A timed level with a floor: the timed rule keeps a full board from counting as lost.
    for (const int level : {4, 11, 12, 25, 0}) {
      EnterPlaySceneForRunner(level);
      runFrames(2);
      PlayScene* scene = RunningPlayScene();
      if (scene != nullptr && scene->closedBottom && scene->taskTitle[0] > 0) {
        built.level = level;
        break;
      }
    }
    PlayScene* scene = RunningPlayScene();
    scene->taskTitle[0] = 1000000;
    runFrames(90);
    director->queueTouch(engine::TouchPhase::Began, {320.f, 480.f});
    runFrames(2);
    director->queueTouch(engine::TouchPhase::Ended, {320.f, 480.f});
    runFrames(300);
    fillAndSettle(scene, kPieces);
    director->setRenderer(built.renderer.get());
    scene->retain();
    built.scene = scene;
    return built;
  }();
  return f;
}

/// Waits until the frame is really drawn (GL works asynchronously).
void finish(SDL_Renderer* renderer) {
  uint32_t pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void BM_PlayFrame(benchmark::State& state) {
  PlayFixture& f = fixture();
  if (!f.renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(f.renderer.get());
  for (auto _ : state) {
    f.renderer->clear({0, 0, 0, 255});
    director->mainLoop(kDt);
    f.renderer->flush();
    finish(f.renderer->sdlRenderer());
  }
  state.SetLabel("level " + std::to_string(f.level) + ", " +
                 std::to_string(f.scene->boardCandies.size()) + " pieces, " +
                 f.renderer->videoDriverName() + "/" + f.renderer->driverName());
}

void BM_RawStepAndGeometry(benchmark::State& state) {
  PlayFixture& f = fixture();
  if (!f.renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  CapturingRenderer capture(f.renderer->frameSize());
  engine::Director::getInstance()->getRunningScene()->visit(capture,
                                                            engine::AffineTransform::identity());
  SDL_Renderer* sdl = f.renderer->sdlRenderer();
  SDL_Texture* texture =
      capture.firstTexture != nullptr ? capture.firstTexture->handleFor(*f.renderer) : nullptr;
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    world->Step(kPhysicsStep, 3, 1);
    SDL_RenderGeometry(sdl, texture, capture.vertices.data(),
                       static_cast<int>(capture.vertices.size()), capture.indices.data(),
                       static_cast<int>(capture.indices.size()));
    finish(sdl);
  }
  state.SetLabel(std::to_string(capture.indices.size() / 6) + " quads; the game draws them in " +
                 std::to_string(capture.calls) + " calls, " +
                 std::to_string(capture.textureChanges) + " texture changes");
}

void BM_GameLogicOnly(benchmark::State& state) {
  fixture();
  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(nullptr);
  for (auto _ : state) director->mainLoop(kDt);
  director->setRenderer(fixture().renderer.get());
}

void BM_PhysicsStepOnly(benchmark::State& state) {
  fixture();
  for (auto _ : state) world->Step(kPhysicsStep, 3, 1);
}

void wakeEveryBody() {
  for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext()) {
    body->SetAwake(true);
  }
}

/// Where the bodies are, summed: it changes when the world steps.
float bodyPositionSum() {
  float sum = 0.f;
  for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext()) {
    sum += body->GetPosition().x + body->GetPosition().y;
  }
  return sum;
}

// The game's frame with every body woken; beside its time, Box2D's own timing
// of the step the frame made ("box2d_ms") and so the game's own work around it.
void BM_GameLogicAwake(benchmark::State& state) {
  fixture();
  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(nullptr);
  const float before = bodyPositionSum();
  wakeEveryBody();
  director->mainLoop(kDt);
  if (bodyPositionSum() == before) {
    state.SkipWithError("the game's frame does not step the world (a popup holds the level?)");
    director->setRenderer(fixture().renderer.get());
    return;
  }
  double box2dMs = 0;
  for (auto _ : state) {
    wakeEveryBody();
    director->mainLoop(kDt);
    box2dMs += world->GetProfile().step;
  }
  director->setRenderer(fixture().renderer.get());
  state.counters["box2d_ms"] = benchmark::Counter(box2dMs, benchmark::Counter::kAvgIterations);
  state.SetLabel(std::to_string(fixture().scene->boardCandies.size()) + " pieces");
}

void BM_PhysicsStepAwake(benchmark::State& state) {
  fixture();
  for (auto _ : state) {
    wakeEveryBody();
    world->Step(kPhysicsStep, 3, 1);
  }
}

/// The same level with its board grown to about 300 pieces, settled again.
void growTo300() {
  static const bool grown = [] {
    fillAndSettle(fixture().scene, kMorePieces);
    return true;
  }();
  (void)grown;
}

}  // namespace

int main(int argc, char** argv) {
  interleaved::registerRounds(
      {{"BM_PlayFrame", BM_PlayFrame}, {"BM_RawStepAndGeometry", BM_RawStepAndGeometry}}, kRounds);
  interleaved::registerRounds({{"BM_GameLogicOnly", BM_GameLogicOnly},
                               {"BM_PhysicsStepOnly", BM_PhysicsStepOnly},
                               {"BM_GameLogicAwake", BM_GameLogicAwake},
                               {"BM_PhysicsStepAwake", BM_PhysicsStepAwake}},
                              kRounds);
  const auto at300 = [](void (*body)(benchmark::State&)) {
    return [body](benchmark::State& state) {
      growTo300();
      body(state);
    };
  };
  interleaved::registerRounds({{"BM_GameLogicOnly/300", at300(BM_GameLogicOnly)},
                               {"BM_GameLogicAwake/300", at300(BM_GameLogicAwake)},
                               {"BM_PhysicsStepAwake/300", at300(BM_PhysicsStepAwake)}},
                              kRounds);
  benchmark::Initialize(&argc, argv);
  interleaved::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("medians of %d interleaved rounds:\n", kRounds);
  const double ratio = reporter.medianRatio("BM_PlayFrame", "BM_RawStepAndGeometry");
  if (ratio > 0) std::printf("play frame / raw step and geometry: %.3f (target <= 1.5)\n", ratio);
  const auto logicLine = [&reporter](const char* what, const std::string& logic,
                                     const std::string& physics, const char* target) {
    const double l = reporter.medianOf(logic);
    const double p = reporter.medianOf(physics);
    if (l <= 0) return;
    std::printf("%s: %.3f ms%s", what, l, target);
    if (p > 0) std::printf("; the physics step %.3f ms (%.0f%%)", p, 100.0 * p / l);
    std::printf("\n");
  };
  logicLine("game frame without drawing, 150 pieces at rest", "BM_GameLogicOnly",
            "BM_PhysicsStepOnly", "");
  logicLine("game frame without drawing, 150 pieces awake", "BM_GameLogicAwake",
            "BM_PhysicsStepAwake", "");
  logicLine("game frame without drawing, 300 pieces at rest", "BM_GameLogicOnly/300", "", "");
  logicLine("game frame without drawing, 300 pieces awake", "BM_GameLogicAwake/300",
            "BM_PhysicsStepAwake/300", " (target <= 0.5)");
  for (const char* name : {"BM_GameLogicAwake", "BM_GameLogicAwake/300"}) {
    const double frame = reporter.medianOf(name);
    const double step = reporter.medianCounter(name, "box2d_ms");
    if (frame <= 0 || step < 0) continue;
    std::printf(
        "  %s: Box2D's step inside the frame %.3f ms (%.0f%%), the game's own work %.3f ms\n", name,
        step, 100.0 * step / frame, frame - step);
  }
  return 0;
}
