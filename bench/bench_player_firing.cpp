// A frame of the player's firing loop with a firearm among 200 characters
// that its aim takes for enemies: 150 tagged "Enemy" and 50 animals (tagged
// "Animal", which a firearm's aim counts as enemies each frame). The frame is
// what the loop does while the button is held and the next shot is not due:
// the update aim (the best-facing enemy in reach, and the turn toward it) and
// the walking-speed decision (its scan for an enemy within the run distance
// comes once a second, so one frame in sixty).
//
// The baseline is a plain loop over the same 200 characters held in an array,
// reading their positions from their transforms as the player does: the same
// scores of the same rule, and once in sixty frames the same scan for a near
// enemy. The ratio is what finding the targets costs (the lookups by tag,
// their characters and their state) over the arithmetic on their places.
// Also reported: the frame's share of a 60 fps budget, and, for scale, the
// same loop over positions copied into an array beforehand.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerManager.h"
#include "game/core/GameLayers.h"
#include "game/levels/GameManager.h"

namespace {

using engine::Vector3;

constexpr int kEnemies = 150;
constexpr int kAnimals = 50;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpread = 30.0f;
constexpr float kReach = 5.0f;         // a firearm's weaponAttackDistance
constexpr float kRunDistance = 15.0f;  // the settings' runDistanceToEnemy

struct Level {
  Level() {
    engine::WorldOptions options;
    options.fixedDeltaTime = kFrame;
    world = std::make_unique<engine::World>(options);
    GameLayers::Define(world->layers());
    engine::GameObject* holder = world->CreateObject("GameManager");
    holder->SetTag(LevelController::kTag);
    holder->AddComponent<GameManager>();

    // The player, in the middle of the crowd.
    engine::GameObject* root = world->CreateObject("Player");
    world->BeginBuild();
    engine::GameObject* main = world->CreateObject("PlayerMain", root);
    main->SetTag(PlayerManager::kPlayerTag);
    main->AddComponent<engine::ThirdPersonController>();
    body = main->AddComponent<PlayerManager>();
    world->EndBuild();
    world->CreateObject("ThirdPersonCamera", root)->AddComponent<engine::ThirdPersonCamera>();

    engine::Random random(11);
    for (int i = 0; i < kEnemies + kAnimals; ++i) {
      const bool animal = i % 4 == 3;
      const Vector3 at{random.Range(-kSpread, kSpread), 0.0f, random.Range(-kSpread, kSpread)};
      world->BeginBuild();
      engine::GameObject* creature = world->CreateObject(animal ? "Wolf" : "Zombie");
      creature->SetTag(animal ? "Animal" : BaseCharacterManager::kEnemyTag);
      creature->SetLayer(GameLayers::kEnemy);
      creature->transform()->SetPosition(at);
      auto* capsule = creature->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(1.8f);
      capsule->SetCenter({0.0f, 0.9f, 0.0f});
      creature->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      creature->AddComponent<engine::Animator>();
      creature->AddComponent<CharacterManager>()->isAnimal = animal;
      world->EndBuild();
      positions.push_back(at);
      transforms.push_back(creature->transform());
    }
    // Past the body's set-up; then it holds a rifle with the button down.
    world->Run(70, kFrame);
    body->currentWeaponClass = "ranged";
    body->currentWeapon = "rifle";
    body->isFiring = true;
    body->rangedAttackTimer = 1e9f;
    body->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  }
  std::unique_ptr<engine::World> world;
  PlayerManager* body = nullptr;
  std::vector<Vector3> positions;
  std::vector<engine::Transform*> transforms;
};

double FrameShare(double seconds, std::int64_t frames) {
  return seconds / static_cast<double>(std::max<std::int64_t>(frames, 1)) * 60.0;
}

// The baseline's frame over positions that `place` gives for each index.
template <class Place>
void PlainFrames(benchmark::State& state, const Level& level, Place place) {
  const Vector3 here{0.0f, 0.0f, 0.0f};
  const Vector3 facing{0.0f, 0.0f, 1.0f};
  const std::size_t count = level.positions.size();
  std::int64_t frame = 0;
  std::int64_t chosen = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    int best = -1;
    float bestScore = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < count; ++i) {
      const Vector3 offset = place(i) - here;
      const float distance = glm::length(offset);
      if (!(distance < kReach) || !(bestScore > distance)) continue;
      const float score = distance - glm::dot(offset, facing);
      if (best < 0 || score < bestScore) {
        best = static_cast<int>(i);
        bestScore = score;
      }
    }
    if (++frame % 60 == 0)
      for (std::size_t i = 0; i < count; ++i)
        if (glm::length(place(i) - here) <= kRunDistance) break;
    benchmark::DoNotOptimize(best);
    chosen += best >= 0 ? 1 : 0;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["budget_fraction"] = FrameShare(seconds, state.iterations());
  state.counters["aimed"] = static_cast<double>(chosen > 0);
}

void BM_PlainAimFrame(benchmark::State& state) {
  Level level;
  PlainFrames(state, level, [&](std::size_t i) { return level.transforms[i]->position(); });
}

void BM_PlainArrayAimFrame(benchmark::State& state) {
  Level level;
  PlainFrames(state, level, [&](std::size_t i) { return level.positions[i]; });
}

void BM_PlayerAimFrame(benchmark::State& state) {
  Level level;
  PlayerManager& body = *level.body;
  std::int64_t chosen = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body.RotateTowardsEnemyUpdateVersion();
    body.UpdateWalkingSpeed();
    chosen += body.enemyToAttack ? 1 : 0;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["budget_fraction"] = FrameShare(seconds, state.iterations());
  state.counters["budget_percent"] = 100.0 * FrameShare(seconds, state.iterations());
  state.counters["aimed"] = static_cast<double>(chosen > 0);
  state.counters["caught"] = static_cast<double>(level.world->caughtExceptionCount());
}

BENCHMARK(BM_PlainArrayAimFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainAimFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayerAimFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithSummary(
      argc, argv,
      {{{"The player's aim and walking decision among 200 characters, against a plain loop "
         "over their transforms",
         "BM_PlayerAimFrame", "BM_PlainAimFrame", 3.0},
        {"The same, against a plain loop over their positions copied into an array",
         "BM_PlayerAimFrame", "BM_PlainArrayAimFrame", 0}},
       {{"The player's aim frame, share of a 60 fps frame", "BM_PlayerAimFrame", "budget_percent",
         0, false, "%"}},
       {}});
}
