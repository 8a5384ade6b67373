// Steps 10,000 nodes, each running an endless sequence of actions, through the
// director's frame; reports the time per running action per frame and the
// heap allocations per frame (the stepping itself should make none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/ActionManager.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The counting allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr int kNodes = 10000;
constexpr float kDt = 1.f / 60.f;

Action* makeSequence(int i) {
  // Staggered lengths so the parts end in different frames.
  const float d = 0.2f + 0.01f * static_cast<float>(i % 37);
  return RepeatForever::create(Sequence::create(
      MoveBy::create(d, {10.f, 0.f}), RotateBy::create(d, 90.f),
      EaseIn::create(ScaleTo::create(d, 1.5f), 2.f), FadeTo::create(d, 100),
      CallFunc::create([] {}), DelayTime::create(d), MoveBy::create(d, {-10.f, 0.f}),
      ScaleTo::create(d, 1.f), FadeTo::create(d, 255)));
}

void BM_StepActions(benchmark::State& state) {
  Log::setQuiet(true);
  Director* director = Director::getInstance();
  director->reset();
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  for (int i = 0; i < kNodes; ++i) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(makeSequence(i));
  }
  director->mainLoop(kDt);  // the first frame drains the factories' pool
  const auto running =
      static_cast<double>(director->getActionManager()->getNumberOfRunningActions());

  const long before = allocations.load();
  for (auto _ : state) director->mainLoop(kDt);
  const long allocated = allocations.load() - before;

  state.counters["running_actions"] = running;
  state.counters["ns_per_action_per_frame"] =
      benchmark::Counter(running * static_cast<double>(state.iterations()) * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations());
  director->reset();
}
BENCHMARK(BM_StepActions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
