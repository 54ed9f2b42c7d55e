// One frame of the world with 10,000 active behaviours whose per-frame step
// is trivial, and one with 10,000 running routines, each against a plain
// loop of virtual calls over the same objects in the same run. Counters:
//   ratio            frame time / plain-loop time (goal: within 3)
//   allocs_per_frame heap allocations per frame in steady state (goal: 0)
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/World.h"

namespace {
std::atomic<std::size_t> gAllocations{0};
}  // namespace

// Every allocation of the program is counted.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr int kCount = 10000;
constexpr float kFrame = 0.02f;  // one fixed step per frame

class Ticking : public engine::Behaviour {
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};

// The baseline: the same virtual step over the same objects, with the call
// kept a real virtual call (the compiler could otherwise see through it here,
// which the world's loop in its own library cannot).
__attribute__((noinline, optimize("no-devirtualize", "no-devirtualize-speculatively"))) void
PlainLoop(const std::vector<engine::Behaviour*>& objects) {
  for (engine::Behaviour* b : objects) b->Update();
}

engine::Routine Forever(int& ticks) {
  while (true) {
    ++ticks;
    co_await engine::NextFrame();
  }
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

template <class Plain>
void Measure(benchmark::State& state, engine::World& world, Plain&& plain) {
  world.Run(3, kFrame);  // starts, first steps, lists settled
  double frameTime = 0.0, plainTime = 0.0;
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const std::size_t before = gAllocations.load(std::memory_order_relaxed);
    auto t0 = Clock::now();
    world.Step(kFrame);
    auto t1 = Clock::now();
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
    plain();
    auto t2 = Clock::now();
    frameTime += Seconds(t1 - t0);
    plainTime += Seconds(t2 - t1);
    ++frames;
  }
  state.counters["ratio"] = plainTime > 0 ? frameTime / plainTime : 0.0;
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.counters["frame_us"] = frames ? frameTime / static_cast<double>(frames) * 1e6 : 0.0;
  state.counters["plain_us"] = frames ? plainTime / static_cast<double>(frames) * 1e6 : 0.0;
}

void BM_FrameOfBehaviours(benchmark::State& state) {
  engine::World world;
  std::vector<engine::Behaviour*> objects;
  objects.reserve(kCount);
  for (int i = 0; i < kCount; ++i)
    objects.push_back(world.CreateObject("B")->AddComponent<Ticking>());
  Measure(state, world, [&] { PlainLoop(objects); });
}
BENCHMARK(BM_FrameOfBehaviours)->Unit(benchmark::kMicrosecond);

// Uses no per-frame step of its own (the world drops it from those lists);
// the baseline still calls its virtual Update.
class Host : public engine::Behaviour {
 public:
  int ticks = 0;
};

void BM_FrameOfRoutines(benchmark::State& state) {
  engine::World world;
  std::vector<engine::Behaviour*> hosts;
  hosts.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    auto* host = world.CreateObject("R")->AddComponent<Host>();
    host->StartRoutine(Forever(host->ticks));
    hosts.push_back(host);
  }
  Measure(state, world, [&] { PlainLoop(hosts); });
}
BENCHMARK(BM_FrameOfRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
