// Speed of the player's stats and equipment record, which the HUD, the
// inventory windows and the player character ask for again and again:
// calcStuffStats(0, 0, 0, 0, 0) plus getPlayerEquipment() on 300 inventory
// rows (12 of them worn) over an 80-item dictionary, against a plain loop
// doing the same arithmetic and building the same record over the same rows
// held in vectors with their dictionary rows already resolved.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "engine/core/World.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"

namespace {

// MakeRow spreads the unworn rows by a remainder over kItems - kWorn, here 68, so kItems must stay
// above kWorn.
constexpr int kItems = 80;
constexpr int kRows = 300;
constexpr int kWorn = 12;  // one item at each placement 1 to 12

std::shared_ptr<DictTypes::Equipment> MakeItem(int id) {
  auto item = std::make_shared<DictTypes::Equipment>();
  item->id = id;
  item->name = "Item " + std::to_string(id);
  item->pic = "item_" + std::to_string(id);
  // Items 1 to 12 are worn at the placement of their id.
  item->place_type = id <= 8 ? id : (id <= kWorn ? 8 : 0);
  // The factors depend on the id alone, so both benchmarks work on equal items. Attack cycles
  // through 1.0, 1.1 and 1.2: item 4 gets 1.1, item 5 gets 1.2.
  item->influence_attack = 1.0f + static_cast<float>(id % 3) * 0.1f;
  item->influence_speed = id % 4 == 0 ? 1.05f : 1.0f;
  // Zero stands for no effect here. Apply skips factors that are not above zero; multiplying by
  // this one would wipe out the stat.
  item->influence_shoot = id % 5 == 0 ? 1.2f : 0.0f;
  item->influence_health = 1.0f + static_cast<float>(id % 2) * 0.05f;
  // Item 5 is worn at placement 5, the slot the record takes as the backpack, so this 4 becomes
  // four extra backpack slots.
  item->influence_common = id == 5 ? 4.0f : 1.0f;
  return item;
}

std::shared_ptr<MetricsTypes::Inventory> MakeRow(int index) {
  auto row = std::make_shared<MetricsTypes::Inventory>();
  const bool worn = index < kWorn;
  // Unworn rows cycle through items 13 to 80 and skip the worn ones: index 12 gives 13 + 12 = 25,
  // index 67 gives 80, and index 68 wraps to 13.
  row->item_id = worn ? index + 1 : kWorn + 1 + index % (kItems - kWorn);
  row->count = worn ? "1.75" : "3";
  row->placement = worn ? index + 1 : 0;
  return row;
}

// The start-up managers the player state reads: the dictionary and metrics
// stores on files, behind Global.
struct PlayerWorld {
  // Declared before the world, so it is built first and destroyed last, and the folder outlasts
  // the stores that use it.
  bench::BenchFolder folder{"player"};
  engine::World world;
  PlayerData* player = nullptr;

  PlayerWorld() {
    // The callback holds a raw this, so the struct must stay at its address for as long as the
    // callback can run.
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      player = w.CreateObject("PlayerData")->AddComponent<PlayerData>();
      global->PlayerData = player;
    });
    // Has to run before the lines below, which reach the stores through G::O and use the player
    // pointer that the callback sets.
    world.scenes().LoadScene("Globals");
    std::vector<std::shared_ptr<DictTypes::Equipment>> items;
    for (int id = 1; id <= kItems; ++id) items.push_back(MakeItem(id));
    G::O->Dictionary->AddTableData(items);
    G::O->Dictionary->AddRowData(bench::MakeLevel());
    std::vector<std::shared_ptr<MetricsTypes::Inventory>> rows;
    for (int i = 0; i < kRows; ++i) rows.push_back(MakeRow(i));
    G::O->Metrics->AddTableData(rows);
    player->exp = 5;
    // Must equal weaponSlot in the plain loop, or the two benchmarks would count different weapons
    // in the stats.
    player->currentWeaponSlot = 9;
    world.log().SetCapacity(64);
  }
};

void BM_PlayerStatsAndEquipment(benchmark::State& state) {
  PlayerWorld setup;
  PlayerData& player = *setup.player;
  for (auto _ : state) {
    statsData stats = player.calcStuffStats(0, 0, 0, 0, 0);
    gearData gear = player.getPlayerEquipment();
    benchmark::DoNotOptimize(stats);
    benchmark::DoNotOptimize(gear);
  }
}

// The same rows in plain vectors, each with its dictionary row resolved.
struct PlainRow {
  MetricsTypes::Inventory row;
  // Not owned: the items vector in the benchmark has to outlive the rows.
  const DictTypes::Equipment* dict = nullptr;
};

// Multiplies the item's factors into the running stats, so the base values must be set first. The
// speed factor scales both walking and sprinting.
void Apply(statsData& stats, const DictTypes::Equipment& item) {
  if (item.influence_attack > 0) stats.attack *= item.influence_attack;
  if (item.influence_speed > 0) {
    stats.speed *= item.influence_speed;
    stats.sprint *= item.influence_speed;
  }
  if (item.influence_shoot > 0) stats.shoot *= item.influence_shoot;
  if (item.influence_health > 0) stats.health *= item.influence_health;
}

void BM_PlainStatsAndEquipment(benchmark::State& state) {
  std::vector<std::shared_ptr<DictTypes::Equipment>> items;
  for (int id = 1; id <= kItems; ++id) items.push_back(MakeItem(id));
  std::vector<PlainRow> rows;
  for (int i = 0; i < kRows; ++i) {
    auto row = MakeRow(i);
    // Ids start at 1 and items were added in id order, so item 80 sits at index 79. Resolving this
    // here keeps the lookup out of the timed loop.
    rows.push_back({*row, items[static_cast<std::size_t>(row->item_id - 1)].get()});
  }
  const auto level = bench::MakeLevel();
  const int weaponSlot = 9;
  for (auto _ : state) {
    statsData stats;
    stats.attack = static_cast<float>(level->attack);
    stats.speed = level->speed / 10;
    stats.sprint = level->sprint_speed / 10;
    stats.shoot = static_cast<float>(level->shoot);
    stats.health = static_cast<float>(level->health);
    stats.food = level->food;
    // Nine of the 300 rows pass: placements 1 to 8 and the weapon in slot 9. Items 4 and 8 then
    // raise speed by 1.05 * 1.05 = 1.1025, while item 5 alone changes shoot, by 1.2. Items 10 to
    // 12 are worn but do not count.
    for (const PlainRow& r : rows)
      if ((r.row.placement >= 1 && r.row.placement <= 8) || r.row.placement == weaponSlot)
        Apply(stats, *r.dict);

    gearData gear;
    for (const PlainRow& r : rows) {
      if (r.row.placement >= 1 && r.row.placement <= 12) {
        auto item = std::make_shared<itemRowData>();
        item->id = r.row.id;
        item->count = r.row.count;
        item->item_id = r.row.item_id;
        item->placement = r.row.placement;
        item->dict = *r.dict;
        gear.slots[static_cast<std::size_t>(r.row.placement)] = std::move(item);
      } else if (r.row.placement == 0) {
        // Placement 0 means carried but not worn, which makes 288 rows here.
        ++gear.backpackSlotsUsed;
      }
    }
    // The named fields share ownership with the slots, so no record is copied. An empty slot would
    // give a null pointer, hence the backpack test below.
    gear.weapon = gear.slots[weaponSlot];
    gear.helmet = gear.slots[1];
    gear.armor = gear.slots[2];
    gear.mask = gear.slots[3];
    gear.boots = gear.slots[4];
    gear.backpack = gear.slots[5];
    gear.bike = gear.slots[6];
    gear.misc1 = gear.slots[7];
    gear.misc2 = gear.slots[8];
    gear.extra_weapon1 = gear.slots[10];
    gear.extra_weapon2 = gear.slots[11];
    gear.extra_weapon3 = gear.slots[12];
    if (gear.backpack && gear.backpack->dict.influence_common > 0)
      gear.backpackSlotsTotal += static_cast<int>(gear.backpack->dict.influence_common);
    // Comes last because it needs both the finished count of used slots and the total with the
    // backpack's bonus.
    gear.backpackSlotsFree = gear.backpackSlotsTotal - gear.backpackSlotsUsed;
    benchmark::DoNotOptimize(stats);
    benchmark::DoNotOptimize(gear);
  }
}

}  // namespace

BENCHMARK(BM_PlayerStatsAndEquipment);
BENCHMARK(BM_PlainStatsAndEquipment);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"Stats and equipment record on 300 rows",
                                "BM_PlayerStatsAndEquipment", "BM_PlainStatsAndEquipment", 3}});
}
