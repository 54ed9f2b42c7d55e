// Speed of recording the player's dead body with the items moved onto it:
// PlayerManager::GeneratePlayerLootAndUpdateStats(true) over 500 inventory
// rows in an on-disk metrics file (each row's item looked up in the
// dictionary; the 250 backpack items deleted from the inventory and written
// into the record; the record and its scene stored in two variables; all in
// one transaction), against bare sqlite3 doing the same on files of its own:
// the same reads of the rows and of their items (which the game's stores
// take from their row caches), one DELETE per moved row and an UPDATE per
// variable, committed as one transaction. The rows taken
// are put back between rounds, outside the timing. Both pairs run with the
// disk syncs the game's files have and with the syncs off.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "engine/core/World.h"
#include "game/characters/PlayerCorpse.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"

namespace {

constexpr int kRows = 500;
constexpr int kItems = 10;
// Odd items lie in the backpack and move onto the body; even ones are weapons and stay.
bool Moves(int item) {
  return item % 2 == 1;
}
int ItemOfRow(int row) {
  return row % kItems + 1;
}

std::shared_ptr<MetricsTypes::Inventory> Row(int item) {
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->item_id = item;
  row->placement = Moves(item) ? 0 : 9;
  row->count = "3.75";
  return row;
}

struct CorpseWorld {
  bench::BenchFolder folder{"corpse"};
  engine::World world;
  PlayerManager* body = nullptr;

  CorpseWorld() {
    world.scenes().Register(
        "Globals", [this](engine::World& w, engine::Scene&) { bench::AddGlobalStores(w, folder); });
    world.scenes().LoadScene("Globals");
    std::vector<std::shared_ptr<DictTypes::Equipment>> items;
    for (int id = 1; id <= kItems; ++id) {
      auto item = std::make_shared<DictTypes::Equipment>();
      item->id = id;
      item->pic = "item" + std::to_string(id);
      item->place_type = Moves(id) ? 0 : 8;
      item->strength_type = 1;
      items.push_back(item);
    }
    G::O->Dictionary->AddTableData(items);
    std::vector<std::shared_ptr<MetricsTypes::Inventory>> rows;
    for (int i = 0; i < kRows; ++i) rows.push_back(Row(ItemOfRow(i)));
    G::O->Metrics->AddTableData(rows);
    engine::GameObject* player = world.CreateObject("PlayerMain");
    player->transform()->SetPosition({12.5f, 0.0f, -3.25f});
    body = player->AddComponent<PlayerManager>();
    world.log().SetCapacity(64);
  }

  // Puts back the rows the last round took.
  void Refill() {
    std::vector<std::shared_ptr<MetricsTypes::Inventory>> rows;
    for (int i = 0; i < kRows; ++i)
      if (Moves(ItemOfRow(i))) rows.push_back(Row(ItemOfRow(i)));
    G::O->Metrics->AddTableData(rows);
    body->lootDropWithPlacementForDorbesh.clear();
  }
};

void BM_GeneratePlayerLoot(benchmark::State& state) {
  CorpseWorld setup;
  if (state.range(0) == 0) G::O->Metrics->sqlite->Execute("PRAGMA synchronous = OFF");
  for (auto _ : state) {
    setup.body->GeneratePlayerLootAndUpdateStats(true);
    state.PauseTiming();
    setup.Refill();
    state.ResumeTiming();
  }
  state.counters["carried"] = static_cast<double>(
      PlayerCorpse::FromJson(G::O->Metrics->GetVariable("player_corpse_position").text.value_or(""))
          ->lootDropItems.size());
}

void Exec(sqlite3* db, const char* sql) {
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

void BM_PlainLoot(benchmark::State& state) {
  bench::BenchFolder folder("corpse-plain");
  sqlite3* dictionary = nullptr;
  sqlite3* metrics = nullptr;
  sqlite3_open(folder.File("dictionary.db").c_str(), &dictionary);
  sqlite3_open(folder.File("metrics.db").c_str(), &metrics);
  if (state.range(0) == 0) Exec(metrics, "PRAGMA synchronous = OFF");
  Exec(dictionary,
       "CREATE TABLE Equipment (id integer primary key not null, place_type integer, "
       "strength_type integer)");
  for (int id = 1; id <= kItems; ++id)
    Exec(dictionary, ("INSERT INTO Equipment VALUES (" + std::to_string(id) + ", " +
                      (Moves(id) ? "0" : "8") + ", 1)")
                         .c_str());
  Exec(metrics,
       "CREATE TABLE Inventory (id integer primary key autoincrement not null, item_id integer, "
       "count varchar(140), placement integer)");
  Exec(metrics, "CREATE TABLE Variables (name varchar(140) primary key, number float, text text)");
  Exec(metrics,
       "INSERT INTO Variables VALUES ('player_corpse_position', 0, ''), "
       "('player_corpse_scene', 0, '')");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(metrics, "INSERT INTO Inventory (item_id, count, placement) VALUES (?, ?, ?)",
                     -1, &insert, nullptr);
  const auto add = [&](bool onlyMoved) {
    Exec(metrics, "BEGIN");
    for (int i = 0; i < kRows; ++i) {
      const int item = ItemOfRow(i);
      if (onlyMoved && !Moves(item)) continue;
      sqlite3_bind_int(insert, 1, item);
      sqlite3_bind_text(insert, 2, "3.75", -1, SQLITE_STATIC);
      sqlite3_bind_int(insert, 3, Moves(item) ? 0 : 9);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    Exec(metrics, "COMMIT");
  };
  add(false);
  sqlite3_stmt* rows = nullptr;
  sqlite3_stmt* lookup = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* variable = nullptr;
  sqlite3_prepare_v2(metrics, "SELECT id, item_id, count, placement FROM Inventory ORDER BY id", -1,
                     &rows, nullptr);
  sqlite3_prepare_v2(dictionary, "SELECT place_type, strength_type FROM Equipment WHERE id = ?", -1,
                     &lookup, nullptr);
  sqlite3_prepare_v2(metrics, "DELETE FROM Inventory WHERE id = ?", -1, &remove, nullptr);
  sqlite3_prepare_v2(metrics, "UPDATE Variables SET text = ? WHERE name = ?", -1, &variable,
                     nullptr);
  std::size_t carried = 0;
  for (auto _ : state) {
    PlayerCorpse record;
    record.pos = {12.5f, 0.0f, -3.25f};
    Exec(metrics, "BEGIN IMMEDIATE");
    // The item reads share one read transaction, as a cached dictionary reads none at all.
    Exec(dictionary, "BEGIN");
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const int id = sqlite3_column_int(rows, 0);
      const int item = sqlite3_column_int(rows, 1);
      const std::string count = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
      sqlite3_bind_int(lookup, 1, item);
      const bool found = sqlite3_step(lookup) == SQLITE_ROW;
      const int place = found ? sqlite3_column_int(lookup, 0) : -1;
      const int strength = found ? sqlite3_column_int(lookup, 1) : 0;
      sqlite3_reset(lookup);
      if ((place != 0 && place != 7) || strength == 5) continue;
      record.lootDropItems.push_back(item);
      record.lootDropItemsCount.push_back(count);
      sqlite3_bind_int(remove, 1, id);
      sqlite3_step(remove);
      sqlite3_reset(remove);
    }
    sqlite3_reset(rows);
    Exec(dictionary, "COMMIT");
    const std::string text = record.ToJson();
    for (const auto& [name, value] :
         {std::pair<const char*, std::string>{"player_corpse_position", text},
          {"player_corpse_scene", "Globals"}}) {
      sqlite3_bind_text(variable, 1, value.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(variable, 2, name, -1, SQLITE_STATIC);
      sqlite3_step(variable);
      sqlite3_reset(variable);
    }
    Exec(metrics, "COMMIT");
    carried = record.lootDropItems.size();
    state.PauseTiming();
    add(true);
    state.ResumeTiming();
  }
  for (sqlite3_stmt* statement : {insert, rows, lookup, remove, variable})
    sqlite3_finalize(statement);
  sqlite3_close(metrics);
  sqlite3_close(dictionary);
  state.counters["carried"] = static_cast<double>(carried);
}

}  // namespace

// The argument: 1 with the disk syncs, 0 without.
BENCHMARK(BM_GeneratePlayerLoot)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoot)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"the dead body recorded over 500 inventory rows (250 moved), disk synced",
        "BM_GeneratePlayerLoot/1", "BM_PlainLoot/1", 2},
       {"the dead body recorded over 500 inventory rows (250 moved), syncs off",
        "BM_GeneratePlayerLoot/0", "BM_PlainLoot/0", 2}});
}
