// The brains of a crowded level: 200 zombies and 20 friendly riflemen among
// 50 wall boxes on an 80 x 80 ground, with the player walking a circle in the
// middle, every character's state machine (CharacterManager::Manager) run
// once a frame. The baseline runs, in the same frame and on the same state,
// the same distance checks, sight lines and rays as those state machines ask
// for, in plain loops over prepared lists of positions. Reports the state
// machines against the baseline (goal: at most 2x), and the whole frame
// (state machines, routines, agents walking, animators, physics) as a share
// of a 60-frames-per-second frame (goal: under a quarter).
//
// The zombies fight with their hands and their blows do no harm, the
// riflemen have no bullets, so the level does not wind down: zombies that see
// the player chase it, the others stand; riflemen turn to the nearest zombie
// in reach again and again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerManager.h"
#include "game/core/GameLayers.h"
#include "game/events/HeroEvent.h"

namespace {

using engine::Vector3;

constexpr int kZombies = 200;
constexpr int kRiflemen = 20;
constexpr int kWalls = 50;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalfLevel = 38.0f;
constexpr float kCircle = 12.0f;
// Radians a second of the player's walk round the circle: 3 units a second.
constexpr float kWalk = 3.0f / kCircle;
// Frames before the timing starts, and frames timed, the same for every run.
constexpr int kWarmUp = 120;
constexpr int kTimedFrames = 600;

double Timed(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What the baseline knows of a character at the start of a frame.
struct Prepared {
  Vector3 position{0.0f};
  Vector3 forward{0.0f};
  Vector3 eye{0.0f};
  Vector3 target{0.0f};
  float visibility = 0;
  float fov = 0;
  float reach = 0;
  bool busy = false;  // inactive or held by a turn
  bool idle = false;
  bool attacking = false;
  bool ranged = false;
};

struct Level {
  Level() {
    engine::WorldOptions options;
    options.fixedDeltaTime = kFrame;
    world = std::make_unique<engine::World>(options);
    GameLayers::Define(world->layers());
    RegisterLevelTemplates(*world);
    LevelBuilder build(*world);
    engine::Random random(11);  // the same level for every run
    build.Ground("Ground", {0, 0, 0}, 2 * kHalfLevel + 4, 2 * kHalfLevel + 4);
    for (int i = 0; i < kWalls; ++i)
      build.Wall("Wall",
                 {random.Range(-kHalfLevel, kHalfLevel), 0, random.Range(-kHalfLevel, kHalfLevel)},
                 {1.0f, 3.0f, 6.0f}, random.Range(0.0f, 180.0f));
    world->BeginBuild();
    body = world->CreateObject("PlayerMain");
    body->SetTag(PlayerManager::kPlayerTag);
    body->SetLayer(GameLayers::kPlayer);
    body->transform()->SetPosition({kCircle, 0, 0});
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<PlayerManager>();
    world->EndBuild();
    for (int i = 0; i < kZombies; ++i) {
      CharacterManager* zombie = build.Enemy(
          "Zombie", 1,
          {random.Range(-kHalfLevel, kHalfLevel), 0, random.Range(-kHalfLevel, kHalfLevel)});
      zombie->visibility = 10;
      zombie->attackDamage = 0;
      zombie->actionType = CharacterManager::kIdle;
      zombies.push_back(zombie);
    }
    for (int i = 0; i < kRiflemen; ++i) {
      CharacterManager* rifleman = build.Friendly(
          "Rifleman", 3, 0, {random.Range(-15.0f, 15.0f), 0, random.Range(-15.0f, 15.0f)});
      rifleman->weaponType = CharacterManager::kRifle;
      rifleman->visibility = 20;
      rifleman->actionType = CharacterManager::kIdle;
      riflemen.push_back(rifleman);
    }
    HeroEvent ready{.status = HeroEvent::Status::Ready};
    for (CharacterManager* npc : Everyone()) {
      npc->OnGameStarted(ready);
      // The bench calls the state machines itself, to time them apart from the frame.
      npc->isGameStarted = false;
    }
    sight = world->layers().AllExcept({"Enemy", "Player", "Waypoints", "Character"});
    shooter = world->layers().AllExcept({"Enemy", "Player", "Waypoints"});
    for (int i = 0; i < kWarmUp; ++i) Frame(nullptr, nullptr, nullptr);
  }

  std::vector<CharacterManager*> Everyone() const {
    std::vector<CharacterManager*> all = zombies;
    all.insert(all.end(), riflemen.begin(), riflemen.end());
    return all;
  }

  static Prepared Prepare(const CharacterManager& npc, const engine::GameObject* player) {
    Prepared p;
    p.position = npc.transform()->position();
    p.forward = npc.transform()->forward();
    p.eye = npc.activeWeapon ? npc.activeWeapon->transform()->position() : p.position;
    const engine::GameObject* target = npc.enemyToAttack ? npc.enemyToAttack.get() : player;
    p.target = target->transform()->position();
    p.visibility = npc.visibility;
    p.fov = npc.characterFOV;
    p.reach = npc.weaponAttackDistance;
    p.busy = !npc.isActive || npc.isRotating;
    p.idle = npc.actionType == CharacterManager::kIdle;
    p.attacking = npc.actionType == CharacterManager::kAttackEnemy;
    p.ranged = CharacterManager::IsRanged(npc.weaponType);
    return p;
  }

  // The queries the state machines make this frame, asked directly. A character
  // that sights someone attacks in the same frame, as its state machine does.
  void Baseline() {
    engine::Physics& physics = engine::Physics::Of(*world);
    const Vector3 playerAt = body->transform()->position();
    for (const Prepared& z : preparedZombies) {
      if (z.busy) continue;
      bool attacking = z.attacking;
      if (z.idle)
        for (const Prepared& r : preparedRiflemen) {
          const float d = glm::distance(z.position, r.position);
          if (d > z.visibility) continue;
          const Vector3 forward = glm::normalize(z.forward);
          if (!(glm::dot(forward, glm::normalize(r.position - z.position)) > z.fov)) continue;
          if (!physics.Raycast(z.position, forward, nullptr, d, sight)) {
            attacking = true;
            break;
          }
        }
      if (glm::distance(z.position, playerAt) <= z.visibility &&
          !physics.Linecast(z.position, playerAt, nullptr, sight))
        attacking = true;
      if (attacking) checksum += glm::distance(z.position, z.target) < 1.5f ? 1 : 0;
    }
    for (const Prepared& r : preparedRiflemen) {
      if (r.busy) continue;
      bool attacking = r.attacking;
      if (r.idle)
        for (const Prepared& z : preparedZombies)
          if (glm::distance(r.position, z.position) <= r.visibility) {
            attacking = true;
            break;
          }
      if (!attacking) continue;
      float best = std::numeric_limits<float>::infinity();
      for (const Prepared& z : preparedZombies) {
        const float d = glm::distance(r.position, z.position);
        if (!(d < r.reach) || !(d < best)) continue;
        if (physics.Linecast(r.eye, z.position, nullptr, shooter)) continue;
        best = d;
      }
      checksum += std::isfinite(best) ? 1 : 0;
    }
  }

  // One frame: the baseline's queries and the state machines on the same state, then the
  // world's frame. Each part's seconds are added where asked.
  void Frame(double* baseline, double* managers, double* step) {
    clock += kFrame;
    body->transform()->SetPosition(
        {kCircle * std::cos(clock * kWalk), 0, kCircle * std::sin(clock * kWalk)});
    body->transform()->SetRotation(engine::AngleAxis(-clock * kWalk * 57.29578f, engine::kUp));
    engine::Physics::Of(*world).SyncTransforms();
    preparedZombies.clear();
    preparedRiflemen.clear();
    for (const CharacterManager* z : zombies) preparedZombies.push_back(Prepare(*z, body));
    for (const CharacterManager* r : riflemen) preparedRiflemen.push_back(Prepare(*r, body));
    const double b = Timed([&] { Baseline(); });
    const double m = Timed([&] {
      for (CharacterManager* npc : zombies) npc->Manager();
      for (CharacterManager* npc : riflemen) npc->Manager();
    });
    const double s = Timed([&] { world->Step(kFrame); });
    if (baseline) *baseline += b;
    if (managers) *managers += m;
    if (step) *step += s;
    if (b > 0) ratios.push_back(m / b);
  }

  std::unique_ptr<engine::World> world;
  engine::GameObject* body = nullptr;
  std::vector<CharacterManager*> zombies;
  std::vector<CharacterManager*> riflemen;
  std::vector<Prepared> preparedZombies;
  std::vector<Prepared> preparedRiflemen;
  std::uint32_t sight = 0;
  std::uint32_t shooter = 0;
  float clock = 0;
  std::int64_t checksum = 0;
  std::vector<double> ratios;
};

using Part = bench::FramePart;

void Run(benchmark::State& state, Part part) {
  Level level;
  bench::TimeFrameParts(state, part, level.ratios,
                        [&](double* baseline, double* measured, double* rest) {
                          level.Frame(baseline, measured, rest);
                        });
  benchmark::DoNotOptimize(level.checksum);
  int chasing = 0, attacking = 0;
  for (const CharacterManager* z : level.zombies) {
    chasing += z->agent && !z->agent->isStopped() ? 1 : 0;
    attacking += z->actionType == CharacterManager::kAttackEnemy ? 1 : 0;
  }
  state.counters["zombies_walking"] = chasing;
  state.counters["zombies_attacking"] = attacking;
  state.counters["caught"] = static_cast<double>(level.world->caughtExceptionCount());
}

void BM_NpcBaselineQueries(benchmark::State& state) {
  Run(state, Part::Baseline);
}
void BM_NpcManagers(benchmark::State& state) {
  Run(state, Part::Measured);
}
void BM_NpcWholeFrame(benchmark::State& state) {
  Run(state, Part::Frame);
}

BENCHMARK(BM_NpcBaselineQueries)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NpcManagers)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NpcWholeFrame)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"the state machines of 220 characters, against the same queries asked directly",
        "BM_NpcManagers/iterations:600/manual_time",
        "BM_NpcBaselineQueries/iterations:600/manual_time", 2.0}});
}
