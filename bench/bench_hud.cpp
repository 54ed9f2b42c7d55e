// The HUD's frame step with 100 pinned objects (60 enemies, 20 loot objects,
// 10 pinned objects and 10 waypoints) and the task block sliding, against a
// plain loop doing the same offsets, clamps and position writes over the same
// positions kept in vectors. Goal: within 3 times the plain loop; the frame
// is also shown as a share of a 60-frames-per-second frame. Second case: 20
// GetItem hero events in one frame (a take-all), each repeating the game
// start (the rebuild, the item factory's waypoint pins and the task count)
// over those pins, as a share of the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PinDataStore.h"
#include "game/characters/WaypointManager.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/hud/Odin.h"
#include "game/inventory/ObjectsGenerator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameMicros = 1.0e6 / 60.0;
constexpr int kEnemies = 60;
constexpr int kLoot = 20;
constexpr int kPinned = 10;
constexpr int kWaypoints = 10;
constexpr int kTakeAll = 20;

struct HudWorld {
  bench::BenchFolder folder{"hud"};
  engine::World world;
  Odin* odin = nullptr;
  engine::GameObject* player = nullptr;
  std::vector<engine::Transform*> targets;

  HudWorld() {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      engine::GameObject* busObject = w.CreateObject("EventsServer");
      global->EventsServer = busObject->AddComponent<EventsServer>();
      EventsServer::AddHosts(*busObject);
      global->ObjectsGenerator =
          w.CreateObject("ObjectsGenerator")->AddComponent<ObjectsGenerator>();
    });
    world.scenes().LoadScene("Globals");
    G::O->Metrics->sqlite->Execute("PRAGMA synchronous = OFF");
    world.resources().RegisterTemplate(
        Odin::kPinTemplate, [](engine::World& w, engine::GameObject* parent) {
          engine::GameObject* pin = w.CreateObject<engine::RectTransform>("PinObject", parent);
          pin->AddComponent<engine::Image>();
          return pin;
        });
    world.resources().Register("targets/pin5", engine::Sprite::Create("targets/pin5", 8, 8));

    player = world.CreateObject("PlayerMain");
    player->AddComponent<engine::ThirdPersonController>();
    engine::GameObject* hud = world.CreateObject<engine::RectTransform>("GUI Layer");
    odin = hud->AddComponent<Odin>();
    odin->taskBlock = world.CreateObject<engine::RectTransform>("TaskBlock", hud);
    engine::GameObject* minimap = world.CreateObject<engine::RectTransform>("Minimap", hud);
    world.CreateObject<engine::RectTransform>(Odin::kPinParent, minimap);
    world.CreateObject<engine::RectTransform>(Odin::kPlayerArrow, minimap)
        ->transform()
        ->SetPosition({800.0f, 1200.0f, 0.0f});

    int n = 0;
    const auto place = [&](engine::GameObject* go) {
      // Spread over a 40 by 40 square around the player: some pins on the
      // rim, some hidden, most inside.
      const float x = static_cast<float>((n * 7) % 41 - 20);
      const float z = static_cast<float>((n * 13) % 41 - 20);
      ++n;
      go->transform()->SetPosition({x, 0.0f, z});
      targets.push_back(go->transform());
      return go;
    };
    for (int i = 0; i < kEnemies; ++i) {
      engine::GameObject* go = place(world.CreateObject("Enemy" + std::to_string(i)));
      go->SetTag("Enemy");
      go->AddComponent<CharacterManager>()->enemyTypeID = 1;
      go->AddComponent<PinDataStore>();
    }
    for (int i = 0; i < kLoot; ++i)
      place(world.CreateObject("Loot" + std::to_string(i)))->AddComponent<PinDataStore>()->pinType =
          "pin5";
    for (int i = 0; i < kPinned; ++i) {
      engine::GameObject* go = place(world.CreateObject("Pinned" + std::to_string(i)));
      go->SetTag("Pinned");
      go->AddComponent<PinDataStore>();
    }
    for (int i = 0; i < kWaypoints; ++i) {
      engine::GameObject* go = place(world.CreateObject("Waypoint" + std::to_string(i + 1)));
      go->SetTag("Waypoint");
      go->AddComponent<WaypointManager>();
    }
    world.Step(kFrame);
    // The game start, twice: the first call makes the pins, the next places them.
    GameStart();
    GameStart();
  }

  void GameStart() { G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::GetItem}); }

  // Keeps the task block sliding between its two targets.
  void KeepSliding() {
    if (odin->taskBlockXto == 0.0f) {
      const bool shown = odin->taskBlock->transform()->position().x > 0.0f;
      if (shown)
        odin->hideTask();
      else
        odin->showTask();
    }
  }
};

// Microseconds per iteration of the loop since `start`, as a percentage of
// a 60-frames-per-second frame.
double ShareOfFrame(std::chrono::steady_clock::time_point start, const benchmark::State& state) {
  const double micros =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  return micros / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
         kFrameMicros * 100.0;
}

void BM_HudFrame(benchmark::State& state) {
  HudWorld hud;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    hud.KeepSliding();
    hud.odin->Update();
  }
  state.counters["frame_pct"] = ShareOfFrame(start, state);
  benchmark::DoNotOptimize(hud.odin->taskBlock->transform()->position());
  state.counters["pins"] = static_cast<double>(hud.targets.size());
  state.counters["caught"] = static_cast<double>(hud.world.caughtExceptionCount());
}

// The same offsets, clamps and writes as one loop over vectors.
void BM_PlainPinsFrame(benchmark::State& state) {
  HudWorld hud;
  std::vector<engine::Vector3> positions;
  std::vector<engine::Transform*> pins;
  std::vector<bool> edge;
  for (engine::Transform* target : hud.targets) {
    positions.push_back(target->position());
    const auto* store = target->gameObject()->GetComponent<PinDataStore>();
    pins.push_back(store && store->pin ? store->pin->transform() : nullptr);
    edge.push_back(false);
  }
  engine::Transform* block = hud.odin->taskBlock->transform();
  engine::Vector3 velocity{0.0f, 0.0f, 0.0f};
  float goal = 560.0f;
  const engine::Vector3 arrow{800.0f, 1200.0f, 0.0f};
  const float m = 5.8f;
  const float scale = 35.7f;
  for (auto _ : state) {
    const engine::Vector3 at = block->position();
    if (std::abs(at.x - goal) < 0.001f) goal = goal > 0.0f ? -890.0f : 560.0f;
    const float step = std::clamp((goal - at.x) * kFrame / 0.3f, -1e4f, 1e4f);
    velocity.x = step;
    block->SetPosition({at.x + step, at.y, at.z});
    const engine::Vector3 player = hud.player->transform()->position();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (!pins[i]) continue;
      const auto offset = [&](float d) {
        if (edge[i]) return std::clamp(d, -m, m);
        if (d >= 15.0f) return 18.0f;
        if (d <= -15.0f) return -18.0f;
        return std::clamp(d, -m, m);
      };
      const float ox = offset(positions[i].x - player.x);
      const float oz = offset(positions[i].z - player.z);
      pins[i]->SetPosition({arrow.x - ox * scale, arrow.y - oz * scale, 0.0f});
    }
    benchmark::ClobberMemory();
  }
  state.counters["pins"] = static_cast<double>(positions.size());
}

// 20 hero events in one frame, each repeating the game start.
void BM_TakeAllGameStarts(benchmark::State& state) {
  HudWorld hud;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    for (int i = 0; i < kTakeAll; ++i) hud.GameStart();
  state.counters["frame_pct"] = ShareOfFrame(start, state);
  state.counters["events"] = kTakeAll;
  state.counters["caught"] = static_cast<double>(hud.world.caughtExceptionCount());
}

BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPinsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TakeAllGameStarts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::Summary summary;
  summary.ratios = {{"HUD frame, 100 pins and a slide", "BM_HudFrame", "BM_PlainPinsFrame", 3.0}};
  summary.goals = {{.label = "HUD frame, share of a 60 fps frame",
                    .benchmark = "BM_HudFrame",
                    .counter = "frame_pct",
                    .unit = "%"},
                   {.label = "20 game starts in one frame, share of a 60 fps frame",
                    .benchmark = "BM_TakeAllGameStarts",
                    .counter = "frame_pct",
                    .goal = 25.0,
                    .unit = "%"}};
  return bench::RunWithSummary(argc, argv, std::move(summary));
}
