// 300 bullets in flight among 100 creature capsules and 50 wall boxes, each
// bullet's stretch since the previous physics step tested every fixed step:
// once by ExplodingProjectile, once by one behaviour that casts the same
// segment rays through Physics::Raycast directly. Both run the same World
// frame (the same objects, moved the same way, the same physics step), so the
// ratio is what the projectile component costs over the bare rays. Reports
// it, and the frame's share of a 60-frames-per-second budget.
//
// The creatures are asleep (tag "SleepingEnemy": the shots fly on through
// them) and the shots explode on a timer that never runs out, so a hit on a
// wall places the shot at the wall and leaves it flying: the level stays the
// same from frame to frame, and every ray, hit or not, is a real one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/core/GameLayers.h"

namespace {

using engine::Vector3;

constexpr int kBullets = 300;
constexpr int kCreatures = 100;
constexpr int kWalls = 50;
constexpr float kFrame = 1.0f / 60.0f;  // one fixed step per frame
constexpr float kHalfLevel = 40.0f;
constexpr float kBulletSpeed = 40.0f;
constexpr float kChestHeight = 1.0f;

// Flies its bullet at a steady speed, turning back at the level's edge. It
// keeps the flight path itself, so a shot placed at a wall by a hit flies on.
class Flight : public engine::Behaviour {
 public:
  Vector3 position{0.0f, 0.0f, 0.0f};
  Vector3 velocity{0.0f, 0.0f, 0.0f};
  void Update() override {
    position += velocity * world().time().deltaTime();
    for (int axis : {0, 2})
      if (std::abs(position[axis]) > kHalfLevel) {
        velocity[axis] = -velocity[axis];
        position[axis] = std::copysign(kHalfLevel, position[axis]);
      }
    transform()->SetPosition(position);
  }
};

// The baseline: every fixed step, the same segment rays as the projectiles
// cast, through Physics::Raycast, with the same rule for where the next
// stretch starts.
class DirectRays : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> bullets;
  std::vector<Vector3> previous;
  std::int64_t hits = 0;
  void FixedUpdate() override {
    engine::Physics& physics = engine::Physics::Of(world());
    for (std::size_t i = 0; i < bullets.size(); ++i) {
      engine::Transform* at = bullets[i]->transform();
      const Vector3 from = previous[i];
      const Vector3 now = at->position();
      const Vector3 stretch = now - from;
      const float distance = glm::length(stretch);
      previous[i] = now;
      if (!(distance > 0.0f)) continue;
      engine::RaycastHit hit;
      if (!physics.Raycast(from, stretch / distance, &hit, distance, ExplodingProjectile::kHitMask))
        continue;
      ++hits;
      if (hit.gameObject()->CompareTag("SleepingEnemy")) continue;
      at->SetPosition(hit.point);
      previous[i] = hit.point;
    }
  }
};

struct Level {
  explicit Level(bool projectiles) {
    engine::WorldOptions options;
    options.fixedDeltaTime = kFrame;
    world = std::make_unique<engine::World>(options);
    GameLayers::Define(world->layers());
    engine::Random random(7);  // the same level for both runs
    for (int i = 0; i < kCreatures; ++i) {
      engine::GameObject* creature = world->CreateObject("Zombie");
      creature->SetTag("SleepingEnemy");
      creature->transform()->SetPosition(
          {random.Range(-38.0f, 38.0f), 0, random.Range(-38.0f, 38.0f)});
      auto* capsule = creature->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(1.8f);
      capsule->SetCenter({0.0f, 0.9f, 0.0f});
    }
    for (int i = 0; i < kWalls; ++i) {
      engine::GameObject* wall = world->CreateObject("Wall");
      wall->transform()->SetPositionAndRotation(
          {random.Range(-38.0f, 38.0f), 1.5f, random.Range(-38.0f, 38.0f)},
          engine::AngleAxis(random.Range(0.0f, 180.0f), engine::kUp));
      wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 3.0f, 6.0f});
    }
    DirectRays* direct =
        projectiles ? nullptr : world->CreateObject("Rays")->AddComponent<DirectRays>();
    for (int i = 0; i < kBullets; ++i) {
      const Vector3 start{random.Range(-kHalfLevel, kHalfLevel), kChestHeight,
                          random.Range(-kHalfLevel, kHalfLevel)};
      const float heading = random.Range(0.0f, 6.2831853f);
      world->BeginBuild();
      engine::GameObject* bullet = world->CreateObject("Bullet");
      bullet->SetLayer(ExplodingProjectile::kIgnoredLayer);
      bullet->transform()->SetPosition(start);
      bullet->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
      auto* body = bullet->AddComponent<engine::Rigidbody>();
      body->SetIsKinematic(true);
      body->SetUseGravity(false);
      auto* flight = bullet->AddComponent<Flight>();
      flight->position = start;
      flight->velocity = Vector3(std::cos(heading), 0.0f, std::sin(heading)) * kBulletSpeed;
      if (projectiles) {
        auto* shot = bullet->AddComponent<ExplodingProjectile>();
        shot->damage = 10;
        shot->explodeOnTimer = true;
        shot->explosionTimer = 1e9f;
      } else {
        direct->bullets.emplace_back(bullet);
        direct->previous.push_back(start);
      }
      world->EndBuild();
    }
    // Past the start steps and the first stretches.
    world->Run(10, kFrame);
  }
  std::unique_ptr<engine::World> world;
};

void Frames(benchmark::State& state, bool projectiles) {
  Level level(projectiles);
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    level.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  // The frame's time over the 1/60 s of a frame at 60 frames per second.
  state.counters["budget_fraction"] = seconds / frames * 60.0;
  if (!projectiles) {
    const auto* rays = level.world->FindObjectOfType<DirectRays>();
    state.counters["hits_per_frame"] = static_cast<double>(rays->hits) / (frames + 10.0);
  }
  state.counters["caught"] = static_cast<double>(level.world->caughtExceptionCount());
}

void BM_DirectRaysFrame(benchmark::State& state) {
  Frames(state, false);
}

void BM_ExplodingProjectileFrame(benchmark::State& state) {
  Frames(state, true);
}

BENCHMARK(BM_DirectRaysFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodingProjectileFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"300 projectiles tested by ExplodingProjectile, against the same "
                                "rays cast directly",
                                "BM_ExplodingProjectileFrame", "BM_DirectRaysFrame", 1.5}});
}
