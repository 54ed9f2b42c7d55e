// Speed of the research window's drawing of a placement, which runs at every
// opening, tab or filter press, purchase and equip: the 60 rows of one
// placement drawn (ResearchItem::InitItem on rows already made), each with
// its two stats of the worn outfit (calcStuffStatsClear, without and with the
// item fitted) and its stat ranges over the 60 items of the placement;
// against a plain loop doing the same arithmetic over the same rows held in
// vectors with their dictionary rows already resolved. The player wears 8
// outfit pieces and carries 40 more rows.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/PlayerData.h"
#include "game/characters/statsData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/inventory/ResearchItem.h"
#include "game/l10n/LocalizationManager.h"

namespace {

constexpr int kRows = 60;
constexpr int kPlacement = 9;
// Weapon ids run from 100 to 159, clear of the outfit ids 1 to 8. Raising kOutfits to 100 or more
// would make the two sets collide in the equipment table.
constexpr int kFirstWeapon = 100;
constexpr int kOutfits = 8;
constexpr int kCarried = 40;

// Derives the influences from the id, so both benchmarks see the same varied but repeatable data.
// Id 104 gives attack 1.2 (104 % 3 = 2), speed 1.05, shoot 1.2, health 1.0 and common 10.
std::shared_ptr<DictTypes::Equipment> MakeItem(int id, int placeType) {
  auto item = std::make_shared<DictTypes::Equipment>();
  item->id = id;
  item->name = "Item " + std::to_string(id);
  item->pic = "item_" + std::to_string(id);
  item->place_type = placeType;
  item->influence_attack = 1.0f + static_cast<float>(id % 3) * 0.1f;
  item->influence_speed = id % 4 == 0 ? 1.05f : 1.0f;
  item->influence_shoot = 1.0f + static_cast<float>(id % 5) * 0.05f;
  item->influence_health = 1.0f + static_cast<float>(id % 2) * 0.05f;
  item->influence_common = static_cast<float>(6 + id % 20);
  item->gun_type = 4;
  return item;
}

// Holds the data both benchmarks read through G::O. Members are destroyed in reverse order, so the
// world goes before the folder holding its store files; keep folder declared first. The pointers
// in rows are borrowed from objects the world creates.
struct ResearchWorld {
  bench::BenchFolder folder{"research"};
  engine::World world;
  PlayerData* player = nullptr;
  std::vector<ResearchItem*> rows;

  ResearchWorld() {
    // The callback captures this, so the struct must stay at its address while the scene can still
    // be loaded.
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      engine::GameObject* l10n = w.CreateObject("L10n");
      bench::AddStore(l10n, folder.File("localization.db"), "L10nTypes");
      global->L10n = l10n->AddComponent<LocalizationManager>();
      engine::GameObject* busObject = w.CreateObject("EventsServer");
      global->EventsServer = busObject->AddComponent<EventsServer>();
      EventsServer::AddHosts(*busObject);
      player = w.CreateObject("PlayerData")->AddComponent<PlayerData>();
      global->PlayerData = player;
    });
    // Runs the callback above, which fills in player and the stores; the lines below use them
    // straight away, so no table can be filled before this call.
    world.scenes().LoadScene("Globals");
    std::vector<std::shared_ptr<DictTypes::Equipment>> items;
    std::vector<std::shared_ptr<L10nTypes::Equipment>> names;
    std::vector<std::shared_ptr<DictTypes::AmmoUpgrade>> upgrades;
    // Each outfit piece takes its own id as place type, which gives one piece for each of the
    // places 1 to 8.
    for (int id = 1; id <= kOutfits; ++id) items.push_back(MakeItem(id, id));
    for (int k = 0; k < kRows; ++k) {
      const int id = kFirstWeapon + k;
      // Weapons share place type 8 with outfit piece 8, so fitting one replaces that piece and
      // leaves the other seven in the stats.
      items.push_back(MakeItem(id, 8));
      auto upgrade = std::make_shared<DictTypes::AmmoUpgrade>();
      upgrade->id = k + 1;
      upgrade->placement = kPlacement;
      upgrade->item_id = id;
      upgrade->player_level = 1 + k % 5;
      upgrade->price = 50 + k;
      upgrade->ammo_num = 90;
      upgrades.push_back(upgrade);
    }
    for (const auto& item : items) {
      // The name row carries the id of its item, which ties the two tables together.
      auto name = std::make_shared<L10nTypes::Equipment>();
      name->id = item->id;
      name->English = item->name;
      names.push_back(name);
    }
    G::O->Dictionary->AddTableData(items);
    G::O->Dictionary->AddTableData(upgrades);
    G::O->Dictionary->AddRowData(bench::MakeLevel());
    G::O->L10n->GetComponent<DataManager>()->AddTableData(names);
    std::vector<std::shared_ptr<MetricsTypes::Inventory>> owned;
    for (int i = 0; i < kOutfits + kCarried; ++i) {
      auto row = std::make_shared<MetricsTypes::Inventory>();
      // The first 8 rows are the worn pieces, with placement equal to item id. The other 40 have
      // placement 0 and ids 108 to 147; they stay distinct because kOutfits + kCarried is below
      // kRows.
      row->item_id = i < kOutfits ? i + 1 : kFirstWeapon + i % kRows;
      row->count = "1";
      row->placement = i < kOutfits ? i + 1 : 0;
      owned.push_back(row);
    }
    G::O->Metrics->AddTableData(owned);
    player->exp = 5;
    world.log().SetCapacity(64);
    engine::GameObject* content = world.CreateObject<engine::RectTransform>("ContentView");
    for (int k = 0; k < kRows; ++k)
      rows.push_back(
          world.CreateObject<engine::RectTransform>("Row", content)->AddComponent<ResearchItem>());
  }
};

// World setup and the table fetch sit outside the timed loop, so only the InitItem calls are
// measured.
void BM_DrawPlacement(benchmark::State& state) {
  ResearchWorld setup;
  const auto upgrades = G::O->Dictionary->GetTableData<DictTypes::AmmoUpgrade>();
  for (auto _ : state) {
    // Row k is paired with upgrade k, so the table must hold at least as many upgrades as there
    // are rows; both counts come from kRows.
    for (std::size_t k = 0; k < setup.rows.size(); ++k)
      setup.rows[k]->InitItem(upgrades[k]->item_id, upgrades[k]->id);
    benchmark::DoNotOptimize(setup.rows.back()->param1_price);
  }
  state.counters["rows"] = kRows;
}

// The same stats and ranges over vectors with the dictionary rows resolved.
struct Range {
  float low = 0.0f;
  float high = 0.0f;
  // Stores floored bounds but compares the raw value, so 110.7 after 110 just writes 110 again.
  // Both bounds start at 0, so low stays 0 while the values are positive.
  void Take(float value) {
    if (value < low) low = std::floor(value);
    if (value > high) high = std::floor(value);
  }
};

// Multiplies the level's stats by the influences of the worn pieces. A null fitted gives the
// outfit as worn; otherwise fitted stands in for the piece of its place type, and changes nothing
// if no piece has that type. Worn attack factors multiply to about 2.30; fitting id 102 swaps
// piece 8's 1.2 for 1.0 and gives about 1.92.
statsData OutfitStats(const DictTypes::Levels& level,
                      const std::vector<const DictTypes::Equipment*>& worn,
                      const DictTypes::Equipment* fitted) {
  statsData stats;
  stats.attack = static_cast<float>(level.attack);
  // Speed is scaled down by 10 here and scaled back by the caller after the multiplications.
  stats.speed = level.speed / 10.0f;
  stats.shoot = static_cast<float>(level.shoot);
  stats.health = static_cast<float>(level.health);
  for (const DictTypes::Equipment* item : worn) {
    const DictTypes::Equipment* used =
        fitted && fitted->place_type == item->place_type ? fitted : item;
    // An influence of zero or less is skipped, so it leaves the stat unchanged instead of wiping
    // it out.
    if (used->influence_attack > 0) stats.attack *= used->influence_attack;
    if (used->influence_speed > 0) stats.speed *= used->influence_speed;
    if (used->influence_shoot > 0) stats.shoot *= used->influence_shoot;
    if (used->influence_health > 0) stats.health *= used->influence_health;
  }
  return stats;
}

void BM_PlainDrawPlacement(benchmark::State& state) {
  ResearchWorld setup;
  const DictTypes::Levels level = *bench::MakeLevel();
  std::vector<const DictTypes::Equipment*> worn;
  // Shares ownership of the rows behind the raw pointers in worn and placement. Growth of this
  // vector moves only the shared pointers, not the rows, so the raw pointers stay valid.
  std::vector<std::shared_ptr<DictTypes::Equipment>> keep;
  for (int id = 1; id <= kOutfits; ++id) {
    keep.push_back(G::O->Dictionary->GetRowData<DictTypes::Equipment>(id));
    worn.push_back(keep.back().get());
  }
  std::vector<const DictTypes::Equipment*> placement;
  for (const auto& upgrade : G::O->Dictionary->GetTableData<DictTypes::AmmoUpgrade>()) {
    keep.push_back(G::O->Dictionary->GetRowData<DictTypes::Equipment>(upgrade->item_id));
    placement.push_back(keep.back().get());
  }
  for (auto _ : state) {
    float total = 0.0f;
    for (const DictTypes::Equipment* item : placement) {
      // The base stats are the same for every row, yet are worked out inside the loop to match the
      // two stat calculations of each drawn row.
      statsData base = OutfitStats(level, worn, nullptr);
      statsData fitted = OutfitStats(level, worn, item);
      base.speed *= 10.0f;
      fitted.speed *= 10.0f;
      Range attack, shoot, speed, health;
      // Each row scans the whole placement, so one iteration makes 60 x 60 = 3600 visits with four
      // Take calls each. The ranges scale the base stats, not the fitted ones.
      for (const DictTypes::Equipment* other : placement) {
        attack.Take(base.attack * other->influence_attack * 100.0f);
        shoot.Take(base.shoot * other->influence_shoot * 100.0f);
        speed.Take(base.speed * other->influence_speed * 100.0f);
        health.Take(base.health * other->influence_health * 100.0f);
      }
      // Summing the results into a value passed to DoNotOptimize keeps the compiler from dropping
      // the work that produces them.
      total += attack.high + shoot.high + speed.high + health.high + fitted.attack;
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["rows"] = kRows;
}

}  // namespace

// The function names become the benchmark names that main looks up as strings, so a rename has to
// be made in both places.
BENCHMARK(BM_DrawPlacement)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainDrawPlacement)->Unit(benchmark::kMicrosecond);

// The measured benchmark is named before its baseline; swapping them would invert the ratio that
// is held against 3.
int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"research placement of 60 rows drawn", "BM_DrawPlacement", "BM_PlainDrawPlacement", 3}});
}
