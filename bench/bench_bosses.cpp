// The watchers and the bosses of a level, every frame: 50 angler worms in a
// ring watching the player, the wall check with 10 walls on its view ray, and
// the boss mutant and the giant worm in their fights (flames on, turning
// toward the player). The baseline asks, in the same frame and on the same
// state, the same distance checks, sight lines, ray-all calls and angle
// sums directly. Reports the components against the baseline (goal: at most
// 1.5x), and the whole frame (components, spits in flight, animators,
// physics) as a share of a 60-frames-per-second frame.
//
// The worms' slime and the bosses' fire do no harm, so the level keeps going.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CheckForWallVisibility.h"
#include "game/characters/GiantWormManager.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/StaticCharacterManager.h"
#include "game/core/GameLayers.h"
#include "game/events/HeroEvent.h"

namespace {

using engine::Vector3;

constexpr int kWorms = 50;
constexpr int kWalls = 10;
// Serves both as the fixed step of the World and as the time passed to Step, so the two stay
// equal.
constexpr float kFrame = 1.0f / 60.0f;
// Smaller than the visibility of 12 given to the worms, so each one passes the distance check and
// its facing decides whether a sight line is cast.
constexpr float kRing = 10.0f;
constexpr int kWarmUp = 120;
// Also part of the benchmark names that main looks up ("iterations:600"). When this changes, those
// strings have to change with it, or the ratio line is not printed.
constexpr int kTimedFrames = 600;

double Timed(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Drops the height, so that angles are measured on the ground plane only.
Vector3 Flat(Vector3 v) {
  v.y = 0.0f;
  return v;
}

// The whole scene of one benchmark run. The World owns the objects; the raw pointers here are only
// handles to them and are valid as long as world is.
struct Level {
  Level() {
    engine::WorldOptions options;
    options.fixedDeltaTime = kFrame;
    world = std::make_unique<engine::World>(options);
    // The layer names are defined first because the masks further down are asked for by name.
    GameLayers::Define(world->layers());
    RegisterLevelTemplates(*world);
    LevelBuilder build(*world);
    build.Ground("Ground", {0, 0, 0}, 60, 60);
    build.LevelController();
    Player();
    // The walls stand from z -0.4 to z -2.92 (-0.4 - 0.28 * 9), all between the player at 0 and
    // the camera at -3.47.
    for (int i = 0; i < kWalls; ++i)
      build.DisappearingWall("Wall", {0.0f, 0.0f, -0.4f - 0.28f * static_cast<float>(i)},
                             {3.0f, 3.0f, 0.05f});
    for (int i = 0; i < kWorms; ++i) {
      // The added turn runs through 0, 40, 80, 120 and 160 degrees, so 10 of the 50 worms look
      // straight at the player and the others look past by a growing angle.
      const float angle = 6.2831853f * static_cast<float>(i) / kWorms;
      // Facing the player, give or take: some look away and see nothing.
      const float yaw = -angle * 57.29578f - 90.0f + static_cast<float>(i % 5) * 40.0f;
      StaticCharacterManager* worm = build.AnglerWorm(
          "AnglerWorm", 7, {kRing * std::cos(angle), 0.0f, kRing * std::sin(angle)}, yaw);
      worm->visibility = 12;
      worm->attackDamage = 0;
      worms.push_back(worm);
    }
    Bosses();
    HeroEvent ready{.status = HeroEvent::Status::Ready};
    for (StaticCharacterManager* worm : worms) worm->OnGameStarted(ready);
    boss->OnGameStarted(ready);
    giant->OnGameStarted(ready);
    // The bench calls the watches and the fights itself, to time them apart from the frame.
    for (CharacterManager* c : std::vector<CharacterManager*>(worms.begin(), worms.end()))
      c->isGameStarted = false;
    boss->isGameStarted = false;
    giant->isGameStarted = false;
    // The sight mask leaves out the layers of the worm and the player themselves, so a hit on the
    // line means that something else stands between them.
    sight = world->layers().AllExcept({"Enemy", "Player", "Waypoints", "Character"});
    wallMask = world->layers().Mask({CheckForWallVisibility::kWallLayer});
    // The null pointers throw the timings away; these frames run in the constructor, before the
    // benchmark's own loop.
    for (int i = 0; i < kWarmUp; ++i) Frame(nullptr, nullptr, nullptr);
  }

  // The player's body next to a still camera 3.5 behind it, and the wall check.
  void Player() {
    world->BeginBuild();
    engine::GameObject* root = world->CreateObject("Player");
    body = world->CreateObject("PlayerMain", root);
    body->SetTag(PlayerManager::kPlayerTag);
    body->SetLayer(GameLayers::kPlayer);
    // A height of 1.8 centred at 0.9 puts the feet at y 0, level with the ground.
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<engine::OutlineHighlight>();
    body->AddComponent<PlayerManager>();
    engine::GameObject* camera = world->CreateObject("ThirdPersonCamera", root);
    camera->transform()->SetPosition({0.0f, 1.89f, -3.47f});
    camera->AddComponent<engine::Camera>();
    // Switched off so that it does not move the camera, and the view ray stays the same from frame
    // to frame.
    camera->AddComponent<engine::ThirdPersonCamera>()->SetEnabled(false);
    check = world->CreateObject("WallCheck")->AddComponent<CheckForWallVisibility>();
    world->EndBuild();
    // Called last, when the body, its tag and the camera are in place to be found.
    check->SetPlayerAndCamera();
  }

  void Bosses() {
    world->BeginBuild();
    // The last argument only carries the type to create: it is a null pointer that is never
    // dereferenced, and T is read from its declared type.
    auto fighter = [&](const char* name, const Vector3& at, auto* kind) {
      using T = std::remove_pointer_t<decltype(kind)>;
      engine::GameObject* made = world->CreateObject(name);
      made->SetTag(BaseCharacterManager::kEnemyTag);
      made->SetLayer(GameLayers::kEnemy);
      made->transform()->SetPosition(at);
      made->AddComponent<engine::CapsuleCollider>()->SetRadius(1.0f);
      made->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      T* character = made->AddComponent<T>();
      character->attackDamage = 0;
      character->hp = character->dictHP = 1000;
      return character;
    };
    boss = fighter("BossMutant", {4.0f, 0.0f, 4.0f}, static_cast<CharacterManager*>(nullptr));
    boss->entityType = BaseCharacterManager::EntityType::BossMutant;
    giant = fighter("GiantWorm", {-4.0f, 0.0f, 4.0f}, static_cast<GiantWormManager*>(nullptr));
    giant->entityType = BaseCharacterManager::EntityType::GiantWormBoss;
    giant->flamethrower = world->CreateObject("Fire", giant->gameObject());
    world->EndBuild();
  }

  // Runs at the start of every frame and puts both bosses back into the flamethrower attack,
  // whatever the previous frame made of their state. Without it the measured work could change in
  // the course of a run.
  void StartFights() {
    boss->actionType = CharacterManager::kBossMutantAttack;
    boss->subActionType = "flamethrower";
    boss->bossMutantChargeTimer = 1000;
    giant->subActionType = "flamethrower";
    giant->flamethrowerDelay = -1;
    giant->readyToAttack = true;
  }

  // The queries the watches, the wall check and the fights make this frame, asked directly.
  void Baseline() {
    engine::Physics& physics = engine::Physics::Of(*world);
    const Vector3 playerAt = body->transform()->position();
    // The tests go from cheap to dear: distance, then facing, then the line through the physics
    // world. Worms that fail an early one cost no sight line.
    for (const StaticCharacterManager* worm : worms) {
      const Vector3 at = worm->transform()->position();
      if (glm::distance(at, playerAt) > worm->visibility) continue;
      const Vector3 forward = glm::normalize(worm->transform()->forward());
      if (!(glm::dot(forward, glm::normalize(playerAt - at)) > worm->characterFOV)) continue;
      // A free line adds 1. The sum gives every query a result that is used, so the compiler
      // cannot drop the calls.
      checksum += physics.Linecast(at, playerAt, nullptr, sight) ? 0 : 1;
    }
    const Vector3 from = check->playerCamera->transform()->position();
    // Aims one unit above the body's origin. From the camera at (0, 1.89, -3.47) to (0, 1, 0) the
    // ray is about 3.58 long, and the length limits the cast to what lies before the player.
    const Vector3 ray = playerAt + engine::kUp - from;
    checksum += static_cast<std::int64_t>(
        physics.RaycastAll(from, glm::normalize(ray), glm::length(ray), wallMask).size());
    for (const CharacterManager* fighter : {static_cast<const CharacterManager*>(boss),
                                            static_cast<const CharacterManager*>(giant)}) {
      // The angle is taken on the flat vectors, the distance on the full one. From its starting
      // place at (4, 0, 4) the boss is about 5.66 away and so within the 6.
      const Vector3 toPlayer = playerAt - fighter->transform()->position();
      checksum += engine::Angle(Flat(fighter->transform()->forward()), Flat(toPlayer)) <= 5 ? 1 : 0;
      checksum += glm::length(toPlayer) <= 6 ? 1 : 0;
    }
  }

  void Frame(double* baseline, double* components, double* step) {
    StartFights();
    // Done outside the timings, so that neither side pays for transforms the previous step left to
    // be passed on to physics.
    engine::Physics::Of(*world).SyncTransforms();
    // The baseline goes first: it only reads, so the components then start from the same state.
    // Turned around, it would see what they had already changed.
    const double b = Timed([&] { Baseline(); });
    const double c = Timed([&] {
      for (StaticCharacterManager* worm : worms) worm->Manager();
      check->Update();
      boss->Manager();
      giant->Manager();
    });
    const double s = Timed([&] { world->Step(kFrame); });
    if (baseline) *baseline += b;
    if (components) *components += c;
    if (step) *step += s;
    // One ratio per frame, from two timings taken right after each other: 30 us against 20 us
    // gives 1.5. A baseline too short for the clock to register is left out, as it would divide by
    // zero.
    if (b > 0) ratios.push_back(c / b);
  }

  std::unique_ptr<engine::World> world;
  engine::GameObject* body = nullptr;
  CheckForWallVisibility* check = nullptr;
  std::vector<StaticCharacterManager*> worms;
  CharacterManager* boss = nullptr;
  GiantWormManager* giant = nullptr;
  std::uint32_t sight = 0;
  std::uint32_t wallMask = 0;
  std::int64_t checksum = 0;
  std::vector<double> ratios;
};

using Part = bench::FramePart;

// Builds a fresh Level for each benchmark, outside the timed loop. Every iteration runs all three
// parts of the frame, and part only chooses which timing is reported, so the three benchmarks do
// the same work.
void Run(benchmark::State& state, Part part) {
  Level level;
  bench::TimeFrameParts(state, part, level.ratios,
                        [&](double* baseline, double* measured, double* rest) {
                          level.Frame(baseline, measured, rest);
                        });
  benchmark::DoNotOptimize(level.checksum);
  // Counted once, after the last frame. These counters show whether the scene was really at work:
  // no attacking worm or no recorded wall would mean that little was measured, and a caught count
  // above 0 that exceptions were thrown on the way.
  int attacking = 0;
  for (const StaticCharacterManager* worm : level.worms)
    attacking += worm->actionType == CharacterManager::kAttackEnemy ? 1 : 0;
  state.counters["worms_attacking"] = attacking;
  state.counters["walls_recorded"] = static_cast<double>(level.check->hiddenWalls.size());
  state.counters["caught"] = static_cast<double>(level.world->caughtExceptionCount());
}

void BM_BossesBaselineQueries(benchmark::State& state) {
  Run(state, Part::Baseline);
}
void BM_BossesComponents(benchmark::State& state) {
  Run(state, Part::Measured);
}
// Has no baseline of its own; its budget_fraction is the frame's seconds times 60, so a frame of 2
// ms gives 0.12.
void BM_BossesWholeFrame(benchmark::State& state) {
  Run(state, Part::Frame);
}

// Manual time makes the library use the seconds set through SetIterationTime instead of the whole
// iteration. Both settings add to the printed name, giving "/iterations:600/manual_time".
BENCHMARK(BM_BossesBaselineQueries)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossesComponents)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossesWholeFrame)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The two names have to match the printed ones exactly, since a ratio whose benchmark is not
// found, for example because a filter left it out, is skipped without a message. Missing the goal
// of 1.5 prints "NOT MET" but does not change the exit code.
int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"50 angler worms, the wall check and both bosses, against the same queries asked directly",
        "BM_BossesComponents/iterations:600/manual_time",
        "BM_BossesBaselineQueries/iterations:600/manual_time", 1.5}});
}
