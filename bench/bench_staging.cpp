// The machine gun of the staged scenes: 100 bullet routines in flight at once
// among 50 zombie capsules and 20 walls, each routine stepping its bullet 1.5
// units a frame for 3 s while the bullet's projectile component ray-tests the
// stretch it covered every physics step; a routine that ends is replaced by a
// new one. The baseline steps the same bullets, made from the same template
// without the projectile component, in one plain loop that casts the same
// stretch rays through Physics::Raycast and replaces each bullet after the
// same life. Both run the same World frame (one physics step a frame), so the
// ratio is what the routines and the projectile component cost over the bare
// loop. Reports it, and the frame's share of a 60-frames-per-second budget.
//
// The zombies are asleep (tag "SleepingEnemy": the shots fly on through them)
// and the shots explode on a timer that never runs out, so a hit on a wall
// leaves the shot flying on: the work stays the same from frame to frame.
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
#include "game/levels/EventsProcessor.h"

namespace {

using engine::Vector3;

constexpr int kBullets = 100;
constexpr int kZombies = 50;
constexpr int kWalls = 20;
constexpr float kFrame = 1.0f / 60.0f;  // one physics step per frame
// The field the bullets cross: they fly 1.5 units a frame for 3 s from the gun at its middle.
constexpr float kHalfField = 120.0f;
constexpr float kStep = 1.5f;
constexpr float kLife = 3.0f;
// The routine's wait before its bullet leaves the gun, and after the bullet is gone.
constexpr float kLeave = 0.2f;
constexpr float kTail = 0.5f;
constexpr float kChestHeight = 1.0f;
// A routine aims 0.65 above the point it is given: the point lies that far below the muzzle.
constexpr Vector3 kAimDrop{0.0f, kChestHeight - 0.65f, 0.0f};

// A heading in the ground plane, drawn from `random`.
Vector3 Heading(engine::Random& random) {
  const float angle = random.Range(0.0f, 6.2831853f);
  return {std::cos(angle), 0.0f, std::sin(angle)};
}

// Keeps 100 of the gun's bullet routines running, each toward a point drawn anew.
class Trigger : public engine::Behaviour {
 public:
  engine::Ref<EventsProcessor> gun;
  engine::Random random{11};
  void Update() override {
    while (gun->runningRoutineCount() < static_cast<std::size_t>(kBullets))
      gun->StartRoutine(gun->FireBullet(Heading(random) * 10.0f + kAimDrop, true, 0.0f));
  }
};

// The baseline: the same bullets stepped and ray-tested in one loop, each
// slot on the routine's clock: 0.2 s before its bullet leaves the gun, 3 s of
// flight, 0.5 s after it is gone.
class PlainBullets : public engine::Behaviour {
 public:
  struct Shot {
    engine::Ref<engine::GameObject> bullet;
    Vector3 heading{0.0f, 0.0f, 0.0f};
    Vector3 previous{0.0f, 0.0f, 0.0f};
    float clock = 0;
    float age = 0;
    bool flown = false;
  };
  std::shared_ptr<engine::Template> shape;
  std::vector<Shot> shots;
  engine::Random random{11};
  std::int64_t hits = 0;

  void Update() override {
    engine::Physics& physics = engine::Physics::Of(world());
    const float dt = world().time().deltaTime();
    for (Shot& shot : shots) {
      shot.clock += dt;
      if (shot.clock >= kLeave + kLife + kTail) shot = Shot{};
      if (!shot.flown && shot.clock >= kLeave) {
        const Vector3 muzzle{0.0f, kChestHeight, 0.0f};
        shot.bullet = world().Instantiate(*shape, muzzle, engine::IdentityRotation());
        shot.heading = Heading(random);
        shot.previous = muzzle;
        shot.flown = true;
        continue;
      }
      if (!shot.bullet) continue;
      if (shot.age >= kLife) {
        world().Destroy(shot.bullet.get());
        shot.bullet = nullptr;
        continue;
      }
      engine::Transform* at = shot.bullet->transform();
      const Vector3 now = at->position() + shot.heading * kStep;
      at->SetPosition(now);
      shot.age += dt;
      engine::RaycastHit hit;
      if (physics.Raycast(shot.previous, shot.heading, &hit, kStep, ExplodingProjectile::kHitMask))
        ++hits;
      shot.previous = now;
    }
  }
};

// A kinematic ball on the projectiles' layer, with the projectile component when `hits`.
std::shared_ptr<engine::Template> BulletTemplate(bool hits) {
  return std::make_shared<engine::Template>(
      "Bench/Bullet", [hits](engine::World& w, engine::GameObject* parent) {
        engine::GameObject* bullet = w.CreateObject("Bullet", parent);
        bullet->SetLayer(ExplodingProjectile::kIgnoredLayer);
        bullet->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
        auto* body = bullet->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        if (hits) {
          auto* shot = bullet->AddComponent<ExplodingProjectile>();
          shot->explodeOnTimer = true;
          shot->explosionTimer = 1e9f;
        }
        return bullet;
      });
}

struct Field {
  explicit Field(bool routines) {
    engine::WorldOptions options;
    options.fixedDeltaTime = kFrame;
    world = std::make_unique<engine::World>(options);
    world->log().SetListener([](const engine::LogLine&) {});
    GameLayers::Define(world->layers());
    engine::Random random(7);  // the same field for both runs
    for (int i = 0; i < kZombies; ++i) {
      engine::GameObject* zombie = world->CreateObject("Zombie");
      zombie->SetTag("SleepingEnemy");
      zombie->transform()->SetPosition(
          {random.Range(-kHalfField, kHalfField), 0, random.Range(-kHalfField, kHalfField)});
      auto* capsule = zombie->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(1.8f);
      capsule->SetCenter({0.0f, 0.9f, 0.0f});
    }
    for (int i = 0; i < kWalls; ++i) {
      engine::GameObject* wall = world->CreateObject("Wall");
      wall->transform()->SetPositionAndRotation(
          {random.Range(-kHalfField, kHalfField), 1.5f, random.Range(-kHalfField, kHalfField)},
          engine::AngleAxis(random.Range(0.0f, 180.0f), engine::kUp));
      wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 3.0f, 6.0f});
    }
    if (routines) {
      engine::GameObject* gunObject = world->CreateObject("Machinegun");
      gunObject->transform()->SetPosition({0.0f, kChestHeight, 0.0f});
      auto* gun = world->CreateObject("EventsProcessor")->AddComponent<EventsProcessor>();
      gun->machinegunObject = gunObject;
      gun->bulletPrefab = BulletTemplate(true);
      world->CreateObject("Trigger")->AddComponent<Trigger>()->gun = gun;
    } else {
      auto* plain = world->CreateObject("PlainBullets")->AddComponent<PlainBullets>();
      plain->shape = BulletTemplate(false);
      plain->shots.resize(kBullets);
      // The slots start spread over the cycle, as the routines do once the first have ended.
      for (int i = 0; i < kBullets; ++i)
        plain->shots[static_cast<std::size_t>(i)].clock =
            (kLeave + kLife + kTail) * static_cast<float>(i) / kBullets;
    }
    // Past the start steps, and long enough for the flights to spread over their lives.
    world->Run(300, kFrame);
  }
  std::unique_ptr<engine::World> world;
};

void Frames(benchmark::State& state, bool routines) {
  Field field(routines);
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    field.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  // The frame's time over the 1/60 s of a frame at 60 frames per second.
  state.counters["budget_fraction"] = seconds / frames * 60.0;
  if (routines) {
    const auto* gun = field.world->FindObjectOfType<EventsProcessor>();
    state.counters["routines"] = static_cast<double>(gun->runningRoutineCount());
  }
  state.counters["caught"] = static_cast<double>(field.world->caughtExceptionCount());
}

void BM_PlainBulletLoopFrame(benchmark::State& state) {
  Frames(state, false);
}

void BM_BulletRoutinesFrame(benchmark::State& state) {
  Frames(state, true);
}

BENCHMARK(BM_PlainBulletLoopFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletRoutinesFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"100 machine-gun bullet routines with their projectiles, against "
                                "the same bullets stepped and ray-tested in one loop",
                                "BM_BulletRoutinesFrame", "BM_PlainBulletLoopFrame", 1.5}});
}
