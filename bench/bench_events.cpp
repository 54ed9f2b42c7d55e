// The event bus's delivery against calling the same callbacks through a plain
// vector of std::function, with 1 and with 10 listeners. Goal: within 3x of
// the plain loop, with no allocation per Invoke ("allocs/op" must read 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "engine/core/World.h"
#include "game/events/EventsServer.h"
#include "game/events/ZoneEvent.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

class Counter : public engine::Behaviour {
 public:
  long sum = 0;
  void OnZoneEvent(ZoneEvent& event) { sum += event.zonePointID; }
};

void BM_EventsServerInvoke(benchmark::State& state) {
  engine::World world;
  auto* busObject = world.CreateObject("EventsServer");
  auto* bus = busObject->AddComponent<EventsServer>();
  EventsServer::AddHosts(*busObject);
  std::vector<Counter*> counters;
  for (int i = 0; i < state.range(0); ++i) {
    counters.push_back(world.CreateObject("listener")->AddComponent<Counter>());
    bus->AddListener(counters.back(), &Counter::OnZoneEvent);
  }
  ZoneEvent event{.zonePointID = 1};
  bus->Invoke(event);  // fills the host cache

  const long before = gAllocations.load();
  for (auto _ : state) {
    bus->Invoke(event);
    benchmark::ClobberMemory();
  }
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(counters.front()->sum);
}

void BM_PlainFunctionVector(benchmark::State& state) {
  engine::World world;
  std::vector<Counter*> counters;
  std::vector<std::function<void(ZoneEvent&)>> callbacks;
  for (int i = 0; i < state.range(0); ++i) {
    counters.push_back(world.CreateObject("listener")->AddComponent<Counter>());
    Counter* counter = counters.back();
    callbacks.emplace_back([counter](ZoneEvent& e) { counter->OnZoneEvent(e); });
  }
  ZoneEvent event{.zonePointID = 1};

  const long before = gAllocations.load();
  for (auto _ : state) {
    for (auto& callback : callbacks) callback(event);
    benchmark::ClobberMemory();
  }
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(counters.front()->sum);
}

}  // namespace

BENCHMARK(BM_EventsServerInvoke)->Arg(1)->Arg(10);
BENCHMARK(BM_PlainFunctionVector)->Arg(1)->Arg(10);

namespace {

// Prints, after the usual table, each bus time over the plain loop's time
// with the same number of listeners.

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"Invoke with 1 listener", "BM_EventsServerInvoke/1", "BM_PlainFunctionVector/1", 3},
       {"Invoke with 10 listeners", "BM_EventsServerInvoke/10", "BM_PlainFunctionVector/10", 3}});
}
