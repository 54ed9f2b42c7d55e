// Speed of the profile panel under fire: one frame in which the player takes
// 20 hits, each changeHealth asking the window router whether a blocking
// window is open and announcing "Profile", which has the panel redraw itself
// (the player state, the worn equipment read afresh over 300 inventory rows of
// which 12 are worn, bars, numbers, thirteen cells). The baseline does the
// same reads and arithmetic in a plain loop over the same rows held in
// vectors: the eight window flags, the health kept within its bounds, the
// worn rows and the mask found, the bars' places, the numbers' texts and the
// cells' pictures. Both report the frame's share of a 60 fps budget in
// percent (100 = the whole 16.7 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "content/scenes/HudProfile.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/hud/PlayerStatusGUI.h"
#include "game/windows/WindowProcessor.h"

namespace {

constexpr int kItems = 40;
constexpr int kRows = 300;
constexpr int kWorn = 12;
constexpr int kHits = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;

std::shared_ptr<DictTypes::Equipment> MakeItem(int id) {
  auto item = std::make_shared<DictTypes::Equipment>();
  item->id = id;
  item->name = "Item " + std::to_string(id);
  item->pic = "pic" + std::to_string(id);
  item->place_type = id <= kWorn ? id : 0;
  item->influence_attack = item->influence_speed = item->influence_shoot = item->influence_health =
      1.0f;
  item->influence_common = 1.0f;
  return item;
}

// The stores, the bus, the player state, a router on "Windows" with its
// eight blocking windows shut, and the HUD's profile panel as the level
// builder lays it.
struct HudWorld {
  bench::BenchFolder folder{"hud-status"};
  engine::World world;
  PlayerData* player = nullptr;
  PlayerStatusGUI* panel = nullptr;
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> rows;

  HudWorld() {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      bench::AddTextsAndBus(w, folder, *global);
      RegisterLevelTemplates(w);
      player = w.CreateObject("PlayerData")->AddComponent<PlayerData>();
      global->PlayerData = player;
    });
    world.scenes().LoadScene("Globals");
    G::O->Metrics->sqlite->Execute("PRAGMA synchronous = OFF");
    std::vector<std::shared_ptr<DictTypes::Equipment>> items;
    for (int id = 1; id <= kItems; ++id) items.push_back(MakeItem(id));
    G::O->Dictionary->AddTableData(items);
    G::O->Dictionary->AddRowData(bench::MakeLevel());
    for (int i = 0; i < kRows; ++i) {
      rows.push_back(std::make_shared<MetricsTypes::Inventory>());
      rows.back()->item_id = i < kWorn ? i + 1 : kWorn + 1 + i % (kItems - kWorn);
      rows.back()->count = i == 2 ? "0.8" : "1";
      rows.back()->placement = i < kWorn ? i + 1 : 0;
    }
    G::O->Metrics->AddTableData(rows);

    engine::GameObject* windows = world.CreateObject<engine::RectTransform>("Windows");
    windows->AddComponent<engine::Canvas>();
    auto* router = windows->AddComponent<WindowProcessor>();
    for (auto* field : {&router->productionWindow, &router->shopWindow, &router->inventoryWindow,
                        &router->charTasksWindow, &router->dailyRewardWindow,
                        &router->levelUpWindow, &router->gameoverWindow, &router->specialWindow}) {
      *field = world.CreateObject<engine::RectTransform>("Window", windows);
      (*field)->SetActive(false);
    }
    engine::GameObject* hud = world.CreateObject<engine::RectTransform>("GUI Layer");
    hud->AddComponent<engine::Canvas>();
    panel = HudProfile::Build(world, hud);
    world.log().SetCapacity(64);
    world.Step(kFrame);
    world.Step(kFrame);
  }
};

// The same reads and arithmetic straight over the rows, from values at hand.
struct PlainPanel {
  std::vector<int> itemIds, placements;
  std::vector<std::string> counts;
  std::array<bool, 8> windowsOpen{};
  std::array<std::shared_ptr<engine::Sprite>, 13> cells;
  std::shared_ptr<engine::Sprite> full = engine::Sprite::Create("energy-seg-full", 8, 8);
  std::shared_ptr<engine::Sprite> empty = engine::Sprite::Create("energy-seg-def", 8, 8);
  float health = 100, healthMax = 100, food = 80, foodMax = 100, airLimit = 100;
  int energy = 13, level = 1, exp = 5, expMax = 10;
  float healthX = 0, foodX = 0, airX = 0;
  std::string healthText, foodText, levelText, expText;

  void Hit() {
    bool open = false;
    for (bool window : windowsOpen) open = open || window;
    if (open) return;
    health = std::clamp(health - 1.0f, 0.0f, healthMax);
    Redraw();
  }
  void Redraw() {
    std::array<int, 13> worn{};
    int used = 0;
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
      if (placements[i] == 0) ++used;
      if (placements[i] >= 1 && placements[i] <= 12) worn[placements[i]] = static_cast<int>(i) + 1;
    }
    benchmark::DoNotOptimize(used);
    const float mask = worn[3] ? CountFromText(counts[worn[3] - 1]) : 0.0f;
    airX = std::floor(mask * 100.0f) / airLimit * 296.0f - 298.0f;
    healthX = health / healthMax * 442.0f - 436.0f;
    foodX = food / foodMax * 442.0f - 436.0f;
    healthText = std::to_string(static_cast<int>(std::ceil(health)));
    foodText = std::to_string(static_cast<int>(std::ceil(food)));
    levelText = "<color=#FF9900>" + std::to_string(level) + "</color> lvl";
    expText = "<color=#E1B155>" + std::to_string(exp) + "</color>/" + std::to_string(expMax);
    for (int i = 0; i < 13; ++i) cells[static_cast<std::size_t>(i)] = i < energy ? full : empty;
  }
};

void BM_PanelUnderFire(benchmark::State& state) {
  HudWorld setup;
  double frameMs = 0;
  for (auto _ : state) {
    setup.player->health = setup.player->healthMax;
    const auto start = std::chrono::steady_clock::now();
    for (int hit = 0; hit < kHits; ++hit) setup.player->changeHealth(-1.0f);
    setup.world.Step(kFrame);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    frameMs += took.count();
  }
  if (setup.player->health != setup.player->healthMax - kHits)
    state.SkipWithError("the hits did not all land");
  state.counters["percent_of_budget"] =
      100.0 * frameMs / static_cast<double>(state.iterations()) / kBudgetMs;
}

void BM_PlainPanelUnderFire(benchmark::State& state) {
  PlainPanel plain;
  for (int i = 0; i < kRows; ++i) {
    plain.itemIds.push_back(i < kWorn ? i + 1 : kWorn + 1 + i % (kItems - kWorn));
    plain.placements.push_back(i < kWorn ? i + 1 : 0);
    plain.counts.push_back(i == 2 ? "0.8" : "1");
  }
  double frameMs = 0;
  for (auto _ : state) {
    plain.health = plain.healthMax;
    const auto start = std::chrono::steady_clock::now();
    for (int hit = 0; hit < kHits; ++hit) plain.Hit();
    benchmark::DoNotOptimize(plain.healthText);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    frameMs += took.count();
  }
  state.counters["percent_of_budget"] =
      100.0 * frameMs / static_cast<double>(state.iterations()) / kBudgetMs;
}

}  // namespace

BENCHMARK(BM_PanelUnderFire)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPanelUnderFire)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::RunWithSummary(argc, argv,
                               {{{"A frame of 20 hits redrawing the panel over 300 rows",
                                  "BM_PanelUnderFire", "BM_PlainPanelUnderFire", 3}},
                                {{"That frame, share of a 60 fps frame", "BM_PanelUnderFire",
                                  "percent_of_budget", 0, false, "%"}},
                                {}});
}
