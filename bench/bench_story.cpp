// Speed of the story's kill counting, which runs at every kill of a raid:
// 500 HeroEvent Killer through the bus to StoryManager over 100 tasks in an
// on-disk metrics file (30 open kill tasks, 10 of them listing the victim; 40
// completed kill tasks that list it too; 30 open money tasks), against a
// plain loop doing the same walk over the same rows held in vectors with
// their definitions resolved, the same list reads and writes, and the same
// UPDATE of every column of each counted row through sqlite3 directly, on a
// file of its own. Both pairs run twice: with the disk syncs the game's files
// have (each UPDATE waits for the disk, which then takes most of the time),
// and with the syncs off on both files, which leaves the cost of the walk.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/story/StoryManager.h"

namespace {

using IntList = Utils::JSONList::Int;

constexpr int kTasks = 100;
constexpr int kKillsPerRound = 500;
constexpr int kVictim = 1;
// Goals far away: no task completes while the bench counts.
constexpr int kFarGoal = 100000000;

// Task i (1..100) is of definition i: 1-10 open kill tasks listing the
// victim, 11-30 open kill tasks of other kinds, 31-70 completed kill tasks
// listing the victim, 71-100 open money tasks.
std::shared_ptr<DictTypes::Targets> Definition(int id) {
  auto target = std::make_shared<DictTypes::Targets>();
  target->id = id;
  const bool money = id > 70;
  target->target_type = money ? 41 : 2;
  target->enemy_type = money ? "0" : (id <= 10 || id > 30) ? "[1,4]" : "[2,3]";
  target->enemy_number = kFarGoal;
  target->item_number = kFarGoal;
  return target;
}

std::shared_ptr<MetricsTypes::Targets> Task(int id) {
  auto task = std::make_shared<MetricsTypes::Targets>();
  task->target_dict_id = id;
  task->completed = id > 30 && id <= 70 ? 1 : 0;
  task->sender = "trader";
  return task;
}

struct StoryWorld {
  bench::BenchFolder folder{"story"};
  engine::World world;

  StoryWorld() {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      engine::GameObject* busObject = w.CreateObject("EventsServer");
      global->EventsServer = busObject->AddComponent<EventsServer>();
      EventsServer::AddHosts(*busObject);
      global->StoryManager = w.CreateObject("StoryManager")->AddComponent<StoryManager>();
    });
    world.scenes().LoadScene("Globals");
    std::vector<std::shared_ptr<DictTypes::Targets>> definitions;
    std::vector<std::shared_ptr<MetricsTypes::Targets>> tasks;
    for (int id = 1; id <= kTasks; ++id) {
      definitions.push_back(Definition(id));
      tasks.push_back(Task(id));
    }
    G::O->Dictionary->AddTableData(definitions);
    G::O->Metrics->AddTableData(tasks);
    world.log().SetCapacity(64);
    world.Step(0.02f);
  }
};

void BM_StoryKills(benchmark::State& state) {
  StoryWorld setup;
  if (state.range(0) == 0) G::O->Metrics->sqlite->Execute("PRAGMA synchronous = OFF");
  EventsServer& bus = *G::O->EventsServer;
  for (auto _ : state) {
    for (int kill = 0; kill < kKillsPerRound; ++kill)
      bus.Invoke(HeroEvent{.status = HeroEvent::Status::Killer, .victimID = kVictim});
  }
  const auto counted = G::O->Metrics->GetRowData<MetricsTypes::Targets>(1);
  state.counters["kills on task 1"] = counted->enemies_total;
}

// The same tasks in a vector, each with its definition at hand.
struct PlainTask {
  MetricsTypes::Targets row;
  const DictTypes::Targets* target = nullptr;
};

void Bind(sqlite3_stmt* update, const MetricsTypes::Targets& row) {
  sqlite3_bind_int(update, 1, row.target_dict_id);
  sqlite3_bind_int(update, 2, row.completed);
  sqlite3_bind_text(update, 3, row.enemies_id.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(update, 4, row.enemies_number.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(update, 5, row.enemies_total);
  sqlite3_bind_int(update, 6, row.item_id);
  sqlite3_bind_int(update, 7, row.item_number);
  sqlite3_bind_text(update, 8, row.sender.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(update, 9, row.got_prize);
  sqlite3_bind_int(update, 10, row.id);
}

void BM_PlainKills(benchmark::State& state) {
  bench::BenchFolder folder("story-plain");
  sqlite3* db = nullptr;
  sqlite3_open(folder.File("metrics.db").c_str(), &db);
  if (state.range(0) == 0) sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
  sqlite3_exec(db,
               "CREATE TABLE Targets (id integer primary key not null, target_dict_id integer, "
               "completed integer, enemies_id varchar(140), enemies_number varchar(140), "
               "enemies_total integer, item_id integer, item_number integer, sender "
               "varchar(140), got_prize integer)",
               nullptr, nullptr, nullptr);
  std::vector<std::shared_ptr<DictTypes::Targets>> definitions;
  std::vector<PlainTask> tasks;
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Targets (target_dict_id, completed, enemies_id, enemies_number, "
                     "enemies_total, item_id, item_number, sender, got_prize, id) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     -1, &insert, nullptr);
  for (int id = 1; id <= kTasks; ++id) {
    definitions.push_back(Definition(id));
    MetricsTypes::Targets row = *Task(id);
    row.id = id;
    Bind(insert, row);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    tasks.push_back({row, definitions.back().get()});
  }
  sqlite3_finalize(insert);
  sqlite3_stmt* update = nullptr;
  sqlite3_prepare_v2(db,
                     "UPDATE Targets SET target_dict_id = ?, completed = ?, enemies_id = ?, "
                     "enemies_number = ?, enemies_total = ?, item_id = ?, item_number = ?, "
                     "sender = ?, got_prize = ? WHERE id = ?",
                     -1, &update, nullptr);
  for (auto _ : state) {
    for (int kill = 0; kill < kKillsPerRound; ++kill) {
      for (PlainTask& task : tasks) {
        if (task.row.completed != 0 || task.target->target_type != 2) continue;
        const IntList kinds(task.target->enemy_type);
        if (std::find(kinds.begin(), kinds.end(), kVictim) == kinds.end()) continue;
        IntList ids(task.row.enemies_id);
        IntList numbers(task.row.enemies_number);
        numbers.resize(ids.size(), 0);
        const auto at = std::find(ids.begin(), ids.end(), kVictim);
        if (at != ids.end()) {
          ++numbers[static_cast<std::size_t>(at - ids.begin())];
        } else {
          ids.push_back(kVictim);
          numbers.push_back(1);
        }
        task.row.enemies_id = ids.ToJSON();
        task.row.enemies_number = numbers.ToJSON();
        task.row.enemies_total = 0;
        for (int count : numbers) task.row.enemies_total += count;
        Bind(update, task.row);
        sqlite3_step(update);
        sqlite3_reset(update);
      }
    }
  }
  sqlite3_finalize(update);
  sqlite3_close(db);
  state.counters["kills on task 1"] = tasks.front().row.enemies_total;
}

}  // namespace

// The argument: 1 with the disk syncs, 0 without.
BENCHMARK(BM_StoryKills)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainKills)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"500 kills over 100 tasks (10 counted per kill), disk synced",
                                "BM_StoryKills/1", "BM_PlainKills/1", 2},
                               {"500 kills over 100 tasks (10 counted per kill), syncs off",
                                "BM_StoryKills/0", "BM_PlainKills/0", 2}});
}
