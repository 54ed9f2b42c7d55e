// The world's kernel against plain code in the same run:
//   - one frame of N active behaviours whose per-frame step is trivial, of N
//     routines resuming every frame, and of N routines waiting 1 s each, each
//     against a plain loop of virtual calls over the same objects (N = 1,000,
//     10,000 and 100,000, printed as a scaling table); and, as the floor under
//     routines, 10,000 bare coroutines of the same body resumed by a plain loop;
//   - starting and stopping one routine, against making, running and ending a
//     bare coroutine of the same body;
//   - unloading a scene of 100,000 objects and destroying a world that holds
//     them, against building them;
//   - looking up the objects of one tag among 10,000.
// Counters:
//   ratio            frame time / plain-loop time
//   allocs_per_frame heap allocations per frame in steady state (goal: 0)
//   frame_us         microseconds per frame of the world
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <coroutine>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "BenchRatios.h"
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

constexpr float kFrame = 0.02f;  // one fixed step per frame

class Ticking : public engine::Behaviour {
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};

// Uses no per-frame step of its own (the world drops it from those lists);
// the baseline still calls its virtual Update.
class Host : public engine::Behaviour {
 public:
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

// Waits `first` seconds, then steps once a second.
engine::Routine EverySecond(int& ticks, float first) {
  co_await engine::Wait(first);
  while (true) {
    ++ticks;
    co_await engine::Wait(1.0f);
  }
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// One `frame` and one `plain` loop over the same objects per iteration, timed apart.
template <class Frame, class Plain>
void MeasurePair(benchmark::State& state, Frame&& frame, Plain&& plain) {
  double frameTime = 0.0, plainTime = 0.0;
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const std::size_t before = gAllocations.load(std::memory_order_relaxed);
    auto t0 = Clock::now();
    frame();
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

// `warmFrames` frames first: starts, first steps, lists settled (and, for long waits, every
// place they are kept in used once).
template <class Plain>
void Measure(benchmark::State& state, engine::World& world, Plain&& plain, int warmFrames = 3) {
  world.Run(warmFrames, kFrame);
  MeasurePair(
      state, [&] { world.Step(kFrame); }, std::forward<Plain>(plain));
}

// A coroutine type with nothing around it: made, run to its first wait and ended.
struct Bare {
  struct promise_type {
    Bare get_return_object() {
      return Bare{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

__attribute__((noinline)) void ResumeAll(const std::vector<std::coroutine_handle<>>& coroutines) {
  for (std::coroutine_handle<> coroutine : coroutines) coroutine.resume();
}

__attribute__((noinline)) Bare BareForever(int& ticks) {
  while (true) {
    ++ticks;
    co_await std::suspend_always{};
  }
}

void BM_FrameOfBehaviours(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::World world;
  std::vector<engine::Behaviour*> objects;
  objects.reserve(count);
  for (int i = 0; i < count; ++i)
    objects.push_back(world.CreateObject("B")->AddComponent<Ticking>());
  Measure(state, world, [&] { PlainLoop(objects); });
}
BENCHMARK(BM_FrameOfBehaviours)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// N hosts, each running the routine `start` makes for the host's index.
template <class Start>
void MeasureRoutines(benchmark::State& state, Start&& start, int warmFrames = 3) {
  const auto count = static_cast<int>(state.range(0));
  engine::World world;
  std::vector<engine::Behaviour*> hosts;
  hosts.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto* host = world.CreateObject("R")->AddComponent<Host>();
    host->StartRoutine(start(*host, i));
    hosts.push_back(host);
  }
  Measure(
      state, world, [&] { PlainLoop(hosts); }, warmFrames);
}

void BM_FrameOfRoutines(benchmark::State& state) {
  MeasureRoutines(state, [](Host& host, int) { return Forever(host.ticks); });
}
BENCHMARK(BM_FrameOfRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Spread over a second of frames, so that every frame resumes a fiftieth of them.
void BM_FrameOfWaitingRoutines(benchmark::State& state) {
  // Ten seconds: the routine scheduler's timing wheel (eight seconds) has turned once.
  MeasureRoutines(
      state,
      [](Host& host, int i) {
        return EverySecond(host.ticks, static_cast<float>(i % 50) * kFrame);
      },
      static_cast<int>(10.0f / kFrame));
}
BENCHMARK(BM_FrameOfWaitingRoutines)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// The floor under every-frame routines: as many bare coroutines of the same body, resumed by a
// plain loop over their handles, against the same plain loop of virtual calls.
void BM_FrameOfBareCoroutines(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::World world;
  std::vector<engine::Behaviour*> hosts;
  std::vector<std::coroutine_handle<>> coroutines;
  for (int i = 0; i < count; ++i) {
    auto* host = world.CreateObject("R")->AddComponent<Host>();
    coroutines.push_back(BareForever(host->ticks).handle);
    hosts.push_back(host);
  }
  MeasurePair(
      state, [&] { ResumeAll(coroutines); }, [&] { PlainLoop(hosts); });
  for (std::coroutine_handle<> coroutine : coroutines) coroutine.destroy();
}
BENCHMARK(BM_FrameOfBareCoroutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The world is stepped now and then, so that it can drop the records of ended routines (a
// cost of starting and stopping them, counted with it).
template <class Body>
void StartAndStop(benchmark::State& state, engine::World& world, Body&& body) {
  std::int64_t n = 0;
  for (auto _ : state) {
    body();
    if ((++n & 1023) == 0) world.Step(kFrame);
  }
  state.counters["op_ns"] = benchmark::Counter(
      static_cast<double>(n) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StartStopRoutine(benchmark::State& state) {
  engine::World world;
  auto* host = world.CreateObject("Host")->AddComponent<Host>();
  StartAndStop(state, world, [host] {
    engine::RoutineHandle handle = host->StartRoutine(Forever(host->ticks));
    handle.Stop();
  });
}
BENCHMARK(BM_StartStopRoutine);

void BM_StartStopBareCoroutine(benchmark::State& state) {
  engine::World world;
  int ticks = 0;
  StartAndStop(state, world, [&ticks] {
    Bare bare = BareForever(ticks);
    bare.handle.destroy();
  });
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_StartStopBareCoroutine);

// A level of 100,000 objects: flat roots, every tenth with a behaviour.
constexpr int kLevelObjects = 100000;

void BuildLevel(engine::World& world, engine::Scene&) {
  for (int i = 0; i < kLevelObjects; ++i) {
    engine::GameObject* go = world.CreateObject("Item");
    if (i % 10 == 0) go->AddComponent<Host>();
  }
}

// Each teardown against the build of the same level just before it, in a world of its own.
void BM_LevelTeardown(benchmark::State& state) {
  double build = 0, unload = 0, rebuild = 0, destroy = 0;
  std::int64_t runs = 0;
  const auto newWorld = [] {
    auto world = std::make_unique<engine::World>();
    world->scenes().Register("Level", BuildLevel);
    return world;
  };
  for (auto _ : state) {
    auto world = newWorld();
    auto t0 = Clock::now();
    world->scenes().LoadScene("Level", engine::LoadMode::Additive);
    auto t1 = Clock::now();
    world->scenes().UnloadScene("Level");
    auto t2 = Clock::now();
    world = newWorld();
    auto t3 = Clock::now();
    world->scenes().LoadScene("Level", engine::LoadMode::Additive);
    auto t4 = Clock::now();
    world.reset();
    auto t5 = Clock::now();
    build += Seconds(t1 - t0);
    unload += Seconds(t2 - t1);
    rebuild += Seconds(t4 - t3);
    destroy += Seconds(t5 - t4);
    ++runs;
  }
  const double n = static_cast<double>(runs);
  state.counters["build_ms"] = build / n * 1e3;
  state.counters["unload_ms"] = unload / n * 1e3;
  state.counters["world_destroy_ms"] = destroy / n * 1e3;
  state.counters["unload_ratio"] = build > 0 ? unload / build : 0.0;
  state.counters["world_destroy_ratio"] = rebuild > 0 ? destroy / rebuild : 0.0;
}
BENCHMARK(BM_LevelTeardown)->Unit(benchmark::kMillisecond)->Iterations(3);

// 10,000 objects in 100 groups; 100 of them tagged "Enemy", a fifth of those inactive.
void BM_FindGameObjectsWithTag(benchmark::State& state) {
  engine::World world;
  for (int g = 0; g < 100; ++g) {
    engine::GameObject* group = world.CreateObject("Group");
    for (int i = 0; i < 99; ++i) {
      engine::GameObject* go = world.CreateObject("Item", group);
      if (i == g % 99) {
        go->SetTag("Enemy");
        if (g % 5 == 0) go->SetActive(false);
      }
    }
  }
  std::size_t found = 0;
  for (auto _ : state) {
    std::vector<engine::GameObject*> enemies = world.FindGameObjectsWithTag("Enemy");
    found = enemies.size();
    benchmark::DoNotOptimize(enemies.data());
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindGameObjectsWithTag)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithSummary(
      argc, argv,
      {{{"Start and stop of a routine", "BM_StartStopRoutine", "BM_StartStopBareCoroutine", 0}},
       {{"10,000 behaviours", "BM_FrameOfBehaviours/10000", "ratio", 3},
        {"10,000 every-frame routines", "BM_FrameOfRoutines/10000", "ratio", 2},
        {"10,000 bare coroutines in a plain loop (the floor)", "BM_FrameOfBareCoroutines/10000",
         "ratio", 0},
        {"10,000 routines waiting 1 s, a frame", "BM_FrameOfWaitingRoutines/10000", "frame_us", 0,
         false, " us"},
        {"Start and stop of a routine", "BM_StartStopRoutine", "op_ns", 0, false, " ns"},
        {"Unload of 100,000 objects against building them", "BM_LevelTeardown", "unload_ratio", 2},
        {"World of 100,000 objects destroyed against building them", "BM_LevelTeardown",
         "world_destroy_ratio", 2}},
       {{"Behaviours, a frame", "BM_FrameOfBehaviours", "frame_us", "plain_us"},
        {"Every-frame routines, a frame", "BM_FrameOfRoutines", "frame_us", "plain_us"},
        {"Routines waiting 1 s, a frame", "BM_FrameOfWaitingRoutines", "frame_us", "plain_us"}}});
}
