// Route characters on patrol: 200 enemies walking legs among 40 waypoint
// volumes on an 84 x 84 ground, each leg to a random point of a random
// waypoint's area, begun with its turn on the spot, ended with a rest of 1 s,
// every waypoint hearing the trigger reports of those who walk through it. The
// baseline is a level of the same agents on the same ground among the same
// trigger volumes, sent to the same kind of points by bare SetDestination
// calls when they arrive and their rest is over. Both are timed as whole
// frames. Reports the route characters against the baseline (goal: at most
// 1.5x) and the route level's frame as a share of a 60-frames-per-second
// frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/WaypointManager.h"
#include "game/core/GameLayers.h"
#include "game/events/HeroEvent.h"

namespace {

using engine::Vector3;

constexpr int kWalkers = 200;
constexpr int kWaypoints = 40;  // a grid of 8 x 5
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalfLevel = 40.0f;
constexpr Vector3 kArea{4.0f, 3.0f, 4.0f};
constexpr float kSpeed = 3.5f;
constexpr float kRest = 1.0f;
constexpr int kWarmUp = 120;
constexpr int kTimedFrames = 600;
// The patrol circle whose children are the waypoints.
constexpr const char* kCircle = "Waypoints";

double Timed(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Vector3 WaypointAt(int i) {
  return {-35.0f + 10.0f * static_cast<float>(i % 8), 0.0f,
          -20.0f + 10.0f * static_cast<float>(i / 8)};
}

float Flat(const Vector3& a, const Vector3& b) {
  return glm::distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z));
}

// The ground, the waypoint volumes under one parent (with their WaypointManager when
// `managed`) and the walkers' bodies: capsule, kinematic body and agent.
struct Ground {
  explicit Ground(bool managed) {
    engine::WorldOptions options;
    options.fixedDeltaTime = kFrame;
    world = std::make_unique<engine::World>(options);
    GameLayers::Define(world->layers());
    RegisterLevelTemplates(*world);
    LevelBuilder build(*world);
    build.Ground("Ground", {0, 0, 0}, 2 * kHalfLevel + 4, 2 * kHalfLevel + 4);
    engine::GameObject* circle = world->CreateObject(kCircle);
    for (int i = 0; i < kWaypoints; ++i) {
      if (managed) {
        WaypointManager* waypoint = build.Waypoint(i + 1, WaypointAt(i), kArea);
        waypoint->transform()->SetParent(circle->transform());
        continue;
      }
      engine::GameObject* volume = world->CreateObject("Volume", circle);
      volume->SetLayer(GameLayers::kWaypoints);
      volume->transform()->SetPosition(WaypointAt(i) + engine::kUp * (kArea.y * 0.5f));
      auto* box = volume->AddComponent<engine::BoxCollider>();
      box->SetSize(kArea);
      box->SetIsTrigger(true);
      volume->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
          engine::Bounds({0.0f, 0.0f, 0.0f}, kArea));
    }
  }
  std::unique_ptr<engine::World> world;
};

Vector3 Start(engine::Random& random) {
  return {random.Range(-kHalfLevel, kHalfLevel), 0, random.Range(-kHalfLevel, kHalfLevel)};
}

// The route level: the player far off in a corner, out of every walker's sight, and 200
// enemies patrolling the children of "Waypoints".
struct RouteLevel : Ground {
  RouteLevel() : Ground(true) {
    LevelBuilder build(*world);
    world->BeginBuild();
    engine::GameObject* body = world->CreateObject("PlayerMain");
    body->SetTag(PlayerManager::kPlayerTag);
    body->SetLayer(GameLayers::kPlayer);
    body->transform()->SetPosition({kHalfLevel, 0, kHalfLevel});
    body->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<PlayerManager>();
    world->EndBuild();
    engine::Random random(11);
    for (int i = 0; i < kWalkers; ++i) {
      CharacterManager* walker = build.Enemy("Walker", 1, Start(random));
      walker->visibility = 0.5f;
      walker->isPatrolling = true;
      walker->patrolCircle = kCircle;
      walker->patrolDelay = static_cast<int>(kRest);
      walker->actionType = CharacterManager::kMoveToWaypoint;
      walker->agent->SetSpeed(kSpeed);
      walkers.push_back(walker);
    }
    HeroEvent ready{.status = HeroEvent::Status::Ready};
    for (CharacterManager* walker : walkers) walker->OnGameStarted(ready);
    for (int i = 0; i < kWarmUp; ++i) Frame();
  }

  double Frame() {
    legEnds.resize(walkers.size());
    const double seconds = Timed([&] { world->Step(kFrame); });
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      if (walkers[i]->waypointPosition != legEnds[i]) ++legs;
      legEnds[i] = walkers[i]->waypointPosition;
    }
    return seconds;
  }

  std::vector<CharacterManager*> walkers;
  std::vector<Vector3> legEnds;
  std::int64_t legs = 0;
};

// The baseline: the same agents sent by hand.
struct BareLevel : Ground {
  struct Walker {
    engine::NavMeshAgent* agent = nullptr;
    Vector3 end{0.0f};
    float rest = 0;
  };

  BareLevel() : Ground(false) {
    engine::Random placement(11);
    for (int i = 0; i < kWalkers; ++i) {
      world->BeginBuild();
      engine::GameObject* body = world->CreateObject("Walker");
      body->SetLayer(GameLayers::kEnemy);
      body->transform()->SetPosition(Start(placement));
      auto* capsule = body->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(1.8f);
      capsule->SetCenter({0.0f, 0.9f, 0.0f});
      body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      auto* agent = body->AddComponent<engine::NavMeshAgent>();
      world->EndBuild();
      agent->SetSpeed(kSpeed);
      walkers.push_back({agent, body->transform()->position(), 0.0f});
    }
    volumes = world->Find(kCircle);
    for (int i = 0; i < kWarmUp; ++i) Frame();
  }

  void Send(Walker& walker) {
    const auto& children = volumes->transform()->children();
    const engine::GameObject* target = children[random.Index(children.size())]->gameObject();
    const Vector3 center = target->transform()->position();
    const Vector3 half = target->GetComponent<engine::Renderer>()->bounds().extents;
    walker.end = {center.x + random.Range(-half.x, half.x), center.y,
                  center.z + random.Range(-half.z, half.z)};
    walker.agent->SetDestination(walker.end);
    ++legs;
  }

  double Frame() {
    return Timed([&] {
      for (Walker& walker : walkers) {
        if (Flat(walker.end, walker.agent->transform()->position()) > 1.0f) continue;
        if (walker.rest > 0) {
          walker.rest -= kFrame;
          if (walker.rest <= 0) Send(walker);
          continue;
        }
        walker.rest = kRest;
      }
      world->Step(kFrame);
    });
  }

  std::vector<Walker> walkers;
  engine::GameObject* volumes = nullptr;
  engine::Random random{5};
  std::int64_t legs = 0;
};

template <class L>
void Run(benchmark::State& state) {
  L level;
  const std::int64_t legsBefore = level.legs;
  double total = 0;
  for (auto _ : state) {
    const double seconds = level.Frame();
    total += seconds;
    state.SetIterationTime(seconds);
  }
  const double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["budget_fraction"] = total / frames * 60.0;
  state.counters["legs_per_second"] =
      static_cast<double>(level.legs - legsBefore) / (frames * kFrame);
  state.counters["caught"] = static_cast<double>(level.world->caughtExceptionCount());
}

void BM_RoutesBareAgents(benchmark::State& state) {
  Run<BareLevel>(state);
}
void BM_RoutesPatrolling(benchmark::State& state) {
  Run<RouteLevel>(state);
}

BENCHMARK(BM_RoutesBareAgents)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutesPatrolling)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithSummary(
      argc, argv,
      bench::Summary{
          {{"200 route characters patrolling 40 waypoints, against bare agents sent alike",
            "BM_RoutesPatrolling/iterations:600/manual_time",
            "BM_RoutesBareAgents/iterations:600/manual_time", 1.5}},
          {{"the route level's frame, share of a 60 fps frame",
            "BM_RoutesPatrolling/iterations:600/manual_time", "budget_fraction", 0.0}},
          {}});
}
