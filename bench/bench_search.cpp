// One pass of the level controller's search watcher (GameManager::ExaminePass)
// over a crowded level: 300 bodies to search (half of them with hips), 300
// living enemies, 20 chests, 10 bridges and 50 friendly characters around
// the player's body. The baseline makes the same decisions in a plain loop
// over the same values laid out in vectors: the same distances, modifiers,
// outlines and the mode. Reports the pass against the baseline (goal: at
// most 3x) and the pass's share of a 60-frames-per-second frame, in percent.

#include <benchmark/benchmark.h>

#include <chrono>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerManager.h"
#include "game/core/Settings.h"
#include "game/levels/BridgeManager.h"
#include "game/levels/GameManager.h"

namespace {

using engine::Vector3;

constexpr int kBodies = 300;
constexpr int kEnemies = 300;
constexpr int kChests = 20;
constexpr int kBridges = 10;
constexpr int kFriends = 50;
constexpr float kHalfLevel = 40.0f;

// What the baseline knows of a searchable object.
struct Searchable {
  Vector3 point{0.0f};
  float outlineReach = 0;
  float searchMod = 0;
  bool outlined = false;
};
struct Enemy {
  Vector3 position{0.0f};
  bool active = false;
};
struct Friend {
  Vector3 position{0.0f};
  float hp = 0;
};
struct Bridge {
  Vector3 position{0.0f};
  bool outlined = false;
};

struct Level {
  Level() {
    world = std::make_unique<engine::World>();
    engine::Random random(17);  // the same level for every run
    auto at = [&] {
      return Vector3{random.Range(-kHalfLevel, kHalfLevel), 0.0f,
                     random.Range(-kHalfLevel, kHalfLevel)};
    };
    world->BeginBuild();
    body = world->CreateObject("PlayerMain");
    body->SetTag(PlayerManager::kPlayerTag);
    auto character = [&](const char* name, const char* tag, const Vector3& position) {
      engine::GameObject* object = world->CreateObject(name);
      object->SetTag(tag);
      object->transform()->SetPosition(position);
      object->AddComponent<engine::OutlineHighlight>();
      return object->AddComponent<CharacterManager>();
    };
    const float highlight = GameManager().highlightDistance;
    for (int i = 0; i < kBodies; ++i) {
      CharacterManager* dead = character("Body", BaseCharacterManager::kDeadWithLootTag, at());
      dead->distanceToSearchMod = (i % 3) * 0.25f;
      dead->highlightDistanceMod = (i % 4) * 0.5f;
      Vector3 point = dead->transform()->position();
      if (i % 2 == 0) {
        engine::GameObject* hips = world->CreateObject(GameManager::kHips, dead->gameObject());
        hips->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        point += Vector3{0.0f, 1.0f, 0.0f};
      }
      searchables.push_back(
          {point, highlight + dead->highlightDistanceMod, dead->distanceToSearchMod, false});
    }
    // The enemies stand beyond the run distance, so the mode turns on the searchables.
    for (int i = 0; i < kEnemies; ++i) {
      Vector3 position = at();
      if (glm::length(position) < 16.0f) position *= 16.0f / (glm::length(position) + 0.01f);
      character("Zombie", BaseCharacterManager::kEnemyTag, position);
      enemies.push_back({position, true});
    }
    for (int i = 0; i < kChests; ++i) {
      CharacterManager* chest = character("Chest", BaseCharacterManager::kEnemyTag, at());
      chest->isChest = true;
      searchables.push_back({chest->transform()->position(), highlight, 0, false});
      chests.push_back(static_cast<int>(searchables.size()) - 1);
    }
    for (int i = 0; i < kBridges; ++i) {
      engine::GameObject* bridge = world->CreateObject("Bridge");
      bridge->SetTag(BridgeManager::kTag);
      bridge->transform()->SetPosition(at());
      bridge->AddComponent<engine::OutlineHighlight>();
      bridges.push_back({bridge->transform()->position(), false});
    }
    for (int i = 0; i < kFriends; ++i) {
      CharacterManager* friendly = character("Friend", BaseCharacterManager::kCharacterTag, at());
      friendly->hp = 100;
      friends.push_back({friendly->transform()->position(), 100});
    }
    level = world->CreateObject("GameManager")->AddComponent<GameManager>();
    world->EndBuild();
    world->Step(1.0f / 60.0f);
    level->playerInstanceMain = body;
    // The chests are active as the game leaves them.
    for (CharacterManager* c : world->FindObjectsOfType<CharacterManager>()) c->isActive = true;
  }

  // The same decisions as one watcher pass, over the prepared values.
  bool PlainPass() {
    const Vector3 from = body->transform()->position();
    for (const Friend& f : friends)
      if (f.hp <= 0 && glm::distance(from, f.position) <= level->allyHealDistance) return false;
    bool bridgeNear = false;
    for (Bridge& b : bridges) {
      b.outlined = glm::distance(from, b.position) <= level->highlightDistance;
      bridgeNear = bridgeNear || b.outlined;
    }
    bool inReach = false;
    for (Searchable& s : searchables) {
      const float d = glm::distance(from, s.point);
      s.outlined = d <= s.outlineReach;
      inReach = inReach || d + s.searchMod < level->distanceToCorpseToExamine;
    }
    bool enemyNear = false;
    const float run = Settings().runDistanceToEnemy;
    for (const Enemy& e : enemies)
      if (e.active && glm::distance(from, e.position) < run) enemyNear = true;
    for (int chest : chests)
      if (glm::distance(from, searchables[static_cast<std::size_t>(chest)].point) < run)
        enemyNear = true;
    return (inReach || bridgeNear) && !enemyNear;
  }

  // Moves the player's body to the next of a few spots, the same in both loops.
  void Move(int step) {
    const float angle = static_cast<float>(step % 16) * 0.39f;
    body->transform()->SetPosition({12.0f * std::cos(angle), 0.0f, 12.0f * std::sin(angle)});
  }

  std::unique_ptr<engine::World> world;
  engine::GameObject* body = nullptr;
  GameManager* level = nullptr;
  std::vector<Searchable> searchables;
  std::vector<int> chests;
  std::vector<Enemy> enemies;
  std::vector<Bridge> bridges;
  std::vector<Friend> friends;
};

void BM_WatcherPass(benchmark::State& state) {
  Level level;
  int step = 0;
  double seconds = 0;
  std::int64_t passes = 0;
  for (auto _ : state) {
    level.Move(step++);
    const auto start = std::chrono::steady_clock::now();
    level.level->ExaminePass();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++passes;
    benchmark::DoNotOptimize(level.level->canExamineCorpse);
  }
  state.counters["frame_percent"] = seconds / static_cast<double>(passes) * 60.0 * 100.0;
}

void BM_PlainPass(benchmark::State& state) {
  Level level;
  int step = 0;
  for (auto _ : state) {
    level.Move(step++);
    benchmark::DoNotOptimize(level.PlainPass());
  }
}

}  // namespace

BENCHMARK(BM_WatcherPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  bench::Summary summary;
  summary.ratios = {
      {"one search watcher pass over 300 bodies, 300 enemies, 20 chests, "
       "10 bridges and 50 friends",
       "BM_WatcherPass", "BM_PlainPass", 3}};
  summary.goals = {{"the watcher pass's share of a 60 fps frame", "BM_WatcherPass", "frame_percent",
                    0, false, "%"}};
  return bench::RunWithSummary(argc, argv, summary);
}
