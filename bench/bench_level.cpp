// A raid level brought to life by its level controller: 100 zombies of 25
// routes of four, each route coming in at one of 20 waypoints on an 84 x 84
// ground and walking to another, every second route then patrolling the
// waypoints; the player far off, out of every zombie's sight.
//
// The frames: the level set up with the routes' delay of 1 s (the four of a
// route come 1, 3, 6 and 10 s after the start), then 60 s of game time at 60
// frames a second, each frame timed whole. Reports the mean frame and the
// worst frame after the last spawn as shares of a 60 fps frame (goals: a
// mean of at most 0.25, no frame over the budget).
//
// The set-up: the level scene built and its controller's set-up run, every
// route without delay so that all 100 come in during it, against building
// the same scene and instantiating the same character template at the same
// waypoints in a plain loop (goal: at most 2x). Both are timed from the scene
// build to the end of the second frame, when the characters' own start steps
// have run; the stores are made untimed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "content/scenes/CharacterTemplates.h"
#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/WaypointManager.h"
#include "game/core/G.h"
#include "game/core/GameLayers.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/levels/GameManager.h"

namespace {

using engine::Vector3;

constexpr int kRoutes = 25;
constexpr int kPerRoute = 4;
constexpr int kWaypoints = 20;  // a grid of 5 x 4
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalfLevel = 40.0f;
constexpr Vector3 kArea{4.0f, 3.0f, 4.0f};
constexpr int kTimedFrames = 3600;
constexpr int kZombieType = 1;
constexpr const char* kScene = "BenchLevel";
// The holder of the waypoints, which the patrolling routes walk among.
constexpr const char* kCircle = "Waypoints";
constexpr double kBudget = 1.0 / 60.0;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

Vector3 WaypointAt(int i) {
  return {-32.0f + 16.0f * static_cast<float>(i % 5), 0.0f,
          -24.0f + 16.0f * static_cast<float>(i / 5)};
}

int StartOf(int route) {
  return route % kWaypoints + 1;
}

// The dictionary rows of the level: the zombie type, its character, the routes and the
// manifest listing them.
void AddRows(DataManager& dictionary, int delay) {
  auto type = std::make_shared<DictTypes::EnemiesTypes>();
  type->id = kZombieType;
  type->hp = 60;
  type->speed = 3;
  type->attack = 8;
  type->hat_id = type->body_armor_id = type->mask_id = type->weapons_id = type->pack_id = "0";
  type->character_id = "[1]";
  type->loot_drop = "[4,5,6]";
  type->max_money = 15;
  type->add_xp = 10;
  dictionary.AddRowData(type);
  auto character = std::make_shared<DictTypes::Characters>();
  character->id = 1;
  character->pic = "zombie_1";
  dictionary.AddRowData(character);
  std::vector<std::shared_ptr<DictTypes::EnemiesRoutes>> routes;
  std::string listed;
  const std::string four = "[1,1,1,1]";
  for (int r = 0; r < kRoutes; ++r) {
    auto route = std::make_shared<DictTypes::EnemiesRoutes>();
    route->id = r + 1;
    route->enemy_type = four;
    route->start_zone = StartOf(r);
    route->finish_zone = StartOf(r + 7);
    route->finish_zone_type = 1;
    route->delay = delay;
    route->generation_type = 2;
    route->speed = 3.5f;
    route->attack_type = r % 2 == 0 ? 4 : 0;
    route->patrol_circle = r % 2 == 0 ? kCircle : "0";
    routes.push_back(route);
    listed += (r == 0 ? "[" : ",") + std::to_string(r + 1);
  }
  dictionary.AddTableData(routes);
  auto manifest = std::make_shared<DictTypes::OnLevelManifest>();
  manifest->id = 1;
  manifest->scene_name = kScene;
  manifest->main_scenario_min = 0;
  manifest->main_scenario_max = 100;
  manifest->main_scenario_exceptions = "0";
  manifest->OnLevelItems = manifest->OnLevelZones = manifest->OnLevelEvents = "0";
  manifest->FriendlyRoutes = manifest->OnLevelAnimals = "0";
  manifest->EnemiesRoutes = listed + "]";
  dictionary.AddRowData(manifest);
}

// The ground, the waypoints under their holder and the character templates, as the level
// scene and the plain loop both have them.
void BuildGround(engine::World& world, GameManager& templates) {
  LevelBuilder build(world);
  build.Ground("Ground", {0, 0, 0}, 2 * kHalfLevel + 4, 2 * kHalfLevel + 4);
  engine::GameObject* circle = world.CreateObject(kCircle);
  for (int i = 0; i < kWaypoints; ++i)
    build.Waypoint(i + 1, WaypointAt(i), kArea)->transform()->SetParent(circle->transform());
  build.Templates(templates);
}

// A world with the start-up stores and the bus, the level templates and the scene "BenchLevel".
struct LevelWorld {
  explicit LevelWorld(int delay) {
    engine::WorldOptions options;
    options.fixedDeltaTime = kFrame;
    world = std::make_unique<engine::World>(options);
    world->log().SetCapacity(64);
    GameLayers::Define(world->layers());
    RegisterLevelTemplates(*world);
    world->scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      engine::GameObject* bus = w.CreateObject("EventsServer");
      global->EventsServer = bus->AddComponent<EventsServer>();
      EventsServer::AddHosts(*bus);
    });
    world->scenes().LoadScene("Globals");
    G::O->Metrics->sqlite->Execute("PRAGMA synchronous = OFF");
    AddRows(*G::O->Dictionary, delay);
  }
  ~LevelWorld() { world.reset(); }

  // The level scene with its controller, whose set-up runs at the next frame.
  void LoadLevel() {
    world->scenes().Register(kScene, [this](engine::World& w, engine::Scene&) {
      engine::GameObject* holder = w.CreateObject("GameManager");
      holder->SetTag(LevelController::kTag);
      level = holder->AddComponent<GameManager>();
      BuildGround(w, *level);
    });
    world->scenes().LoadScene(kScene, engine::LoadMode::Additive);
  }

  // The player's body far off the ground, out of every zombie's sight; play begins.
  void StartPlay() {
    world->BeginBuild();
    engine::GameObject* body = world->CreateObject("PlayerMain");
    body->SetTag(PlayerManager::kPlayerTag);
    body->SetLayer(GameLayers::kPlayer);
    body->transform()->SetPosition({10 * kHalfLevel, 0, 10 * kHalfLevel});
    body->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<PlayerManager>();
    world->EndBuild();
    world->Step(kFrame);
    level->playerInstanceMain = body;
    G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::Ready});
  }

  bench::BenchFolder folder{"level-" + std::to_string(++made)};
  std::unique_ptr<engine::World> world;
  GameManager* level = nullptr;
  static inline int made = 0;
};

void BM_LevelFrames(benchmark::State& state) {
  LevelWorld setup(1);
  setup.LoadLevel();
  setup.world->Step(kFrame);
  setup.StartPlay();
  double total = 0, worst = 0;
  std::int64_t frames = 0;
  // Where each route character stood when spawning ended: who walked on from there.
  std::vector<std::pair<engine::Ref<CharacterManager>, Vector3>> spawned;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    setup.world->Step(kFrame);
    const double seconds = Seconds(start);
    state.SetIterationTime(seconds);
    total += seconds;
    ++frames;
    // Spawning is over once every routine has ended.
    if (setup.level->runningSpawns() != 0) continue;
    worst = std::max(worst, seconds);
    if (!spawned.empty()) continue;
    for (CharacterManager* character : setup.world->FindObjectsOfType<CharacterManager>())
      if (character->routeID != 0)
        spawned.emplace_back(character, character->transform()->position());
  }
  int walked = 0;
  for (const auto& [character, from] : spawned)
    if (character && glm::distance(character->transform()->position(), from) > 1.0f) ++walked;
  state.counters["walked_on"] = walked;
  state.counters["budget_fraction"] =
      total / static_cast<double>(std::max<std::int64_t>(frames, 1)) / kBudget;
  state.counters["worst_after_spawns"] = worst / kBudget;
  state.counters["spawned"] = setup.level->spawnedByRoutes();
  state.counters["caught"] = static_cast<double>(setup.world->caughtExceptionCount());
}

// Per iteration a fresh level world (its stores made untimed), then timed: `load` brings
// the scene, and two frames run. The characters of the scene are counted at the end.
template <class Load>
void TimeSetUps(benchmark::State& state, Load&& load) {
  std::size_t characters = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto setup = std::make_unique<LevelWorld>(0);
    state.ResumeTiming();
    load(*setup);
    setup->world->Step(kFrame);
    setup->world->Step(kFrame);
    state.PauseTiming();
    characters = setup->world->FindObjectsOfType<CharacterManager>().size();
    setup.reset();
    state.ResumeTiming();
  }
  state.counters["characters"] = static_cast<double>(characters);
}

void BM_LevelSetUp(benchmark::State& state) {
  TimeSetUps(state, [](LevelWorld& setup) { setup.LoadLevel(); });
}

// The baseline: the same scene, and the same template instantiated at the same waypoints.
void BM_PlainSetUp(benchmark::State& state) {
  TimeSetUps(state, [](LevelWorld& setup) {
    setup.world->scenes().Register(kScene, [](engine::World& w, engine::Scene&) {
      auto* templates = w.CreateObject("GameManager")->AddComponent<GameManager>();
      templates->SetEnabled(false);
      BuildGround(w, *templates);
      const engine::GameObject* zombie = templates->charactersList->Find("zombie_1");
      for (int r = 0; r < kRoutes; ++r) {
        const engine::GameObject* at = w.Find("Waypoint" + std::to_string(StartOf(r)));
        for (int k = 0; k < kPerRoute; ++k)
          w.Instantiate(*zombie, at->transform()->position(), at->transform()->rotation());
      }
    });
    setup.world->scenes().LoadScene(kScene, engine::LoadMode::Additive);
  });
}

BENCHMARK(BM_LevelFrames)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSetUp)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelSetUp)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const std::string frames = "BM_LevelFrames/iterations:3600/manual_time";
  return bench::RunWithSummary(
      argc, argv,
      bench::Summary{
          {{"the level's set-up with 100 route characters, against the plain scene and loop",
            "BM_LevelSetUp/iterations:5", "BM_PlainSetUp/iterations:5", 2.0}},
          {{"100 route characters, mean frame, share of a 60 fps frame", frames, "budget_fraction",
            0.25},
           {"their worst frame after the last spawn, share of a 60 fps frame", frames,
            "worst_after_spawns", 1.0},
           {"characters spawned by the routes", frames, "spawned", 0.0, false, ""},
           {"of them walked on after the last spawn", frames, "walked_on", 0.0, false, ""}},
          {}});
}
