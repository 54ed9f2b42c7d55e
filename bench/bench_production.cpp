// Speed of a base frame with production going on: 10 building indicators,
// each looking every frame for its building's most recently queued unit
// among 1,000 Production rows (the player stands by them all, so every one
// looks), and 20 work-in-progress blocks ticking once a second of real time
// over their recipes' end times; against a plain loop over the same rows in
// a vector finding each building's last row and comparing its end with now.
// The frame's share of a 60 fps budget is reported too.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/base/CheckProductionCompletion.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/inventory/WIPBlock.h"

namespace {

constexpr int kRows = 1000;
constexpr int kBuildings = 10;
constexpr int kBlocks = 20;
constexpr float kFrame = 1.0f / 60.0f;
// The benchmark names in main spell this number out, so a change here must be made there too.
constexpr int kTimedFrames = 1200;
constexpr const char* kScene = "Base";

using MetricsTypes::Production;

struct BaseFrame {
  // Declared ahead of the world so that it is destroyed after it, once the stores working in the
  // folder are gone.
  bench::BenchFolder folder{"production"};
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  std::vector<Production> plain;
  std::vector<CheckProductionCompletion*> indicators;
  std::vector<WIPBlock*> blocks;
  std::vector<double> ratios;
  std::int64_t checksum = 0;

  // The order matters: the stores must exist before Fill writes to them, and the rows and recipes
  // are in place before the base scene is built. The closing step and UpdateData calls keep
  // start-up work out of the timed frames.
  BaseFrame() {
    world->scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      engine::GameObject* busObject = w.CreateObject("EventsServer");
      global->EventsServer = busObject->AddComponent<EventsServer>();
      EventsServer::AddHosts(*busObject);
    });
    world->scenes().Register(kScene, [this](engine::World& w, engine::Scene&) { Build(w); });
    world->scenes().LoadScene("Globals");
    // Loading the base scene comes next, and the stores and event server must survive it because
    // the base's objects work with them.
    for (const char* name : {"Global", "Dictionary", "Metrics", "EventsServer"})
      world->KeepAlive(world->Find(name));
    // SQLite then hands its writes to the system without waiting for the disk, which keeps flush
    // delays out of the set-up and the frames.
    for (DataManager* store : {G::O->Dictionary.get(), G::O->Metrics.get()})
      store->sqlite->Execute("PRAGMA synchronous = OFF");
    Fill();
    world->scenes().LoadScene(kScene);
    world->Step(kFrame);
    for (WIPBlock* block : blocks) block->UpdateData();
  }

  // Units of 20 recipes queued at the ten buildings in turn, the later ones
  // still running, so that no indicator shows and every block keeps ticking.
  void Fill() {
    const std::int64_t now = world->clock().now();
    std::vector<std::shared_ptr<Production>> rows;
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_shared<Production>();
      row->recipe_id = i % kBlocks + 1;
      row->item_id = 4;
      row->building_id = i % kBuildings + 1;
      row->date_start = now - kRows + i;
      // Ends are two apart, starting 500 before now: row 0 is long finished, row 250 ends right
      // now, and row 999 ends 1498 later. The last row of each building is among rows 990 to 999,
      // so it has at least 1480 left.
      row->date_end = now - kRows / 2 + 2 * i;
      rows.push_back(row);
    }
    G::O->Metrics->AddTableData(rows);
    // The baseline's copy is read back from the store, so it scans the rows as the store returns
    // them, in the same order.
    for (const auto& row : G::O->Metrics->GetTableData<Production>()) plain.push_back(*row);
    std::vector<std::shared_ptr<DictTypes::Recipes>> recipes;
    for (int id = 1; id <= kBlocks; ++id) {
      auto recipe = std::make_shared<DictTypes::Recipes>();
      recipe->id = id;
      recipe->item_result = 4;
      recipe->time = 60;
      recipe->building = 7;
      recipes.push_back(recipe);
    }
    G::O->Dictionary->AddTableData(recipes);
  }

  // Runs as the scene's callback and appends raw pointers to indicators and blocks. Loading the
  // scene a second time would leave the earlier pointers in the lists.
  void Build(engine::World& w) {
    engine::GameObject* body = w.CreateObject("PlayerMain");
    body->SetTag("Player");
    for (int b = 1; b <= kBuildings; ++b) {
      engine::GameObject* indicator = w.CreateObject("Indicator" + std::to_string(b));
      // The x position cycles through 0, 1 and 2, which keeps the ten indicators in a tight
      // cluster.
      indicator->transform()->SetPosition({static_cast<float>(b % 3), 2.0f, 0.0f});
      indicator->AddComponent<engine::MeshRenderer>();
      for (const char* name : {"FrontSprite", "BackSprite"})
        w.CreateObject<engine::RectTransform>(name, indicator)->AddComponent<engine::Image>();
      auto* check = indicator->AddComponent<CheckProductionCompletion>();
      // Ids 1 to 10 match the building_id values from Fill, so each indicator has 100 rows to
      // choose from.
      check->buildingID = b;
      indicators.push_back(check);
    }
    engine::GameObject* list = w.CreateObject<engine::RectTransform>("WIPContent");
    const std::int64_t now = w.clock().now();
    for (int r = 1; r <= kBlocks; ++r) {
      engine::GameObject* made = w.CreateObject<engine::RectTransform>("WIPPrefab", list);
      made->AddComponent<engine::Image>();
      auto* block = made->AddComponent<WIPBlock>();
      const auto part = [&](const char* name) {
        return w.CreateObject<engine::RectTransform>(name, made);
      };
      block->fillBar = part("Fill");
      block->productionTimerValue = part("Timer");
      block->productionTimerValue->AddComponent<engine::Text>();
      block->productionTimerIcon = part("Clock");
      // Matches a recipe added by Fill, whose ids also run from 1 to kBlocks.
      block->recipeDictId = r;
      block->timeStart = now;
      // An end this far ahead keeps the blocks unfinished for the length of the run.
      block->timeEnd = now + 3600;
      blocks.push_back(block);
    }
  }

  // Each building's last row, and whether its unit is finished.
  void Baseline() {
    const std::int64_t now = world->clock().now();
    for (int b = 1; b <= kBuildings; ++b) {
      const Production* last = nullptr;
      for (const Production& row : plain)
        if (row.building_id == b) last = &row;
      // A building without rows adds nothing. With the rows from Fill the last units are still
      // running, so the sum stays 0; it exists to give the loop a result that is used.
      checksum += last && now > last->date_end ? 1 : 0;
    }
  }

  // Times the baseline and the world step back to back, whichever part is being reported, so both
  // meet the same machine conditions. A null pointer means the caller does not want that time.
  // With 4 microseconds for the baseline and 6 for the step, the stored ratio is 1.5.
  void Frame(double* baseline, double* measured, double*) {
    const double b = bench::TimedSeconds([&] { Baseline(); });
    const double m = bench::TimedSeconds([&] { world->Step(kFrame); });
    if (baseline) *baseline += b;
    if (measured) *measured += m;
    // Skips a baseline too short for the clock to register, which would otherwise divide by zero.
    if (b > 0) ratios.push_back(m / b);
  }
};

using Part = bench::FramePart;

void Run(benchmark::State& state, Part part) {
  BaseFrame level;
  bench::TimeFrameParts(state, part, level.ratios,
                        [&](double* baseline, double* measured, double* rest) {
                          level.Frame(baseline, measured, rest);
                        });
  // Reading the sum here keeps the optimiser from removing the baseline's scans.
  benchmark::DoNotOptimize(level.checksum);
  int shown = 0;
  // Should come to 0, because no building's last unit is finished; another value means the frame
  // did different work from what was planned.
  for (const CheckProductionCompletion* indicator : level.indicators)
    shown += indicator->isActive ? 1 : 0;
  int ticking = 0;
  for (const WIPBlock* block : level.blocks) ticking += block->producedCountStart >= 0 ? 1 : 0;
  state.counters["indicators_shown"] = shown;
  state.counters["blocks_ticked"] = ticking;
  // Reports exceptions the world caught while stepping, which would otherwise pass unseen and make
  // a frame look cheaper than it is.
  state.counters["caught"] = static_cast<double>(level.world->caughtExceptionCount());
}

void BM_ProductionBaselineLastRows(benchmark::State& state) {
  Run(state, Part::Baseline);
}
void BM_ProductionFrame(benchmark::State& state) {
  Run(state, Part::Frame);
}

// The iteration count is fixed so that both benchmarks cover the same number of frames. Manual
// time makes the library use the reported time of one part, as Frame runs both parts in each
// iteration.
BENCHMARK(BM_ProductionBaselineLastRows)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProductionFrame)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The library adds the iteration count and manual_time to the registered names, so these strings
  // must carry the same suffixes to find their results.
  return bench::RunWithSummary(
      argc, argv,
      {{{"10 indicators over 1,000 orders and 20 ticking blocks, against a plain loop over the "
         "same rows",
         "BM_ProductionFrame/iterations:1200/manual_time",
         "BM_ProductionBaselineLastRows/iterations:1200/manual_time", 2.0}},
       {{"share of a 60 fps frame", "BM_ProductionFrame/iterations:1200/manual_time",
         "budget_fraction", 0.05}},
       {}});
}
