// 1,000 running interface tweens against a plain loop doing the same arithmetic on the same
// transforms. Goal: a frame of tweens costs at most 2.5 times the plain loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "engine/core/World.h"
#include "game/ui/Transition.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween ends during a run.
constexpr float kDuration = 1.0e7f;

class Host : public engine::Behaviour {};

struct Scene {
  engine::World world;
  Host* host = nullptr;
  std::vector<engine::Transform*> transforms;

  Scene() {
    host = world.CreateObject("Host")->AddComponent<Host>();
    for (int i = 0; i < kTweens; ++i)
      transforms.push_back(world.CreateObject("Item " + std::to_string(i))->transform());
  }
};

void BM_TweenFrame(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < kTweens; ++i)
    scene.host->StartRoutine(Transition::MoveLocal(
        scene.transforms[i], engine::Vector3(static_cast<float>(i), 100.0f, 0.0f), kDuration));
  scene.world.Step(kFrame);
  for (auto _ : state) scene.world.Step(kFrame);
  benchmark::DoNotOptimize(scene.transforms.front()->localPosition());
  state.counters["tweens"] = kTweens;
}

// What each tween does at a step, written as one loop: check the target, interpolate, write.
void BM_PlainLoopFrame(benchmark::State& state) {
  Scene scene;
  struct Tween {
    engine::Ref<engine::Transform> target;
    engine::Vector3 start, goal;
    double realTime = 0.0, elapsed = 0.0;
  };
  std::vector<Tween> tweens;
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back({scene.transforms[i], scene.transforms[i]->localPosition(),
                      engine::Vector3(static_cast<float>(i), 100.0f, 0.0f), 0.0, 0.0});
  double clock = 0.0;
  for (auto _ : state) {
    clock += kFrame;
    for (auto& t : tweens) {
      if (!t.target) continue;
      if (t.elapsed > kDuration) continue;
      float k = static_cast<float>(std::clamp(t.elapsed / kDuration, 0.0, 1.0));
      t.target->SetLocalPosition(t.start + (t.goal - t.start) * k);
      t.elapsed += clock - t.realTime;
      t.realTime = clock;
    }
    benchmark::ClobberMemory();
  }
  state.counters["tweens"] = kTweens;
}

// The share of the routine scheduler: as many routines that only wait between steps.
engine::Routine IdleSteps() {
  while (true) co_await engine::Wait(Transition::timeStep);
}

void BM_IdleRoutineFrame(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < kTweens; ++i) scene.host->StartRoutine(IdleSteps());
  scene.world.Step(kFrame);
  for (auto _ : state) scene.world.Step(kFrame);
  state.counters["routines"] = kTweens;
}

BENCHMARK(BM_TweenFrame);
BENCHMARK(BM_PlainLoopFrame);
BENCHMARK(BM_IdleRoutineFrame);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"1,000 tweens", "BM_TweenFrame", "BM_PlainLoopFrame", 2.5},
       {"of which waiting routines alone", "BM_IdleRoutineFrame", "BM_PlainLoopFrame", 0}});
}
