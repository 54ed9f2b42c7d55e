// Speed of the loot panel: one session per round over a backpack of 8 rows
// (a 40-item dictionary): the panel opens on a chest's three loot records
// (the grid, the equipment slots and the three loot cells built by the item
// factory), the first record is dropped on the grid's free cell, a stored row
// is dropped into the loot place it left, and the close stores the staged
// record, removes the row, and raises EndSearch, which resets the chest and
// rewrites its stored row, all in one transaction. The baseline makes the
// same writes directly through the store in one transaction: the staged
// record inserted, the row deleted, the chest's row rewritten. The rows are
// put back between rounds, outside the timing. Goal: within 3x.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "content/scenes/ItemWindowsBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "content/scenes/LootObjects.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/DataTransaction.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/GenericResourceHandler.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/Slot.h"
#include "game/l10n/LocalizationManager.h"
#include "game/windows/WindowProcessor.h"

namespace {

constexpr int kItems = 40;
constexpr int kBackpack = 7;
constexpr float kFrame = 1.0f / 60.0f;
const std::vector<int> kPrizes = {31, 32, 33};

struct LootBenchWorld {
  bench::BenchFolder folder{"loot"};
  engine::World world;
  ShowInventory* panel = nullptr;
  GenericResourceHandler* chest = nullptr;
  std::vector<int> rows;

  LootBenchWorld() {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      global->Variables = w.CreateObject("Variables")->AddComponent<Variables>();
      global->Variables->initialItems.clear();
      engine::GameObject* texts = w.CreateObject("L10n");
      bench::AddStore(texts, folder.File("localization.db"), "L10nTypes");
      global->L10n = texts->AddComponent<LocalizationManager>();
      engine::GameObject* bus = w.CreateObject("EventsServer");
      global->EventsServer = bus->AddComponent<EventsServer>();
      EventsServer::AddHosts(*bus);
      RegisterLevelTemplates(w);
      auto* factory = w.CreateObject("ObjectsGenerator")->AddComponent<ObjectsGenerator>();
      factory->itemPrefab = w.resources().LoadTemplate(LevelTemplatePaths::kItem);
      factory->itemPickupPrefab = w.resources().LoadTemplate(LevelTemplatePaths::kItemPickup);
      factory->itemMoneyPickupPrefab =
          w.resources().LoadTemplate(LevelTemplatePaths::kItemMoneyPickup);
      factory->slotPrefab = w.resources().LoadTemplate(LevelTemplatePaths::kItemSlot);
      global->ObjectsGenerator = factory;
    });
    world.scenes().LoadScene("Globals");
    G::O->Dictionary->AddRowData(bench::MakeLevel());
    std::vector<std::shared_ptr<DictTypes::Equipment>> items;
    std::vector<std::shared_ptr<L10nTypes::Equipment>> names;
    for (int id = 1; id <= kItems; ++id) {
      auto item = std::make_shared<DictTypes::Equipment>();
      item->id = id;
      item->name = "Item " + std::to_string(id);
      item->pic = "item";
      item->colore_type = 1 + id % 4;
      item->influence_common = 1.0f;
      items.push_back(item);
      names.push_back(std::make_shared<L10nTypes::Equipment>());
      names.back()->id = id;
      names.back()->English = item->name;
    }
    G::O->Dictionary->AddTableData(items);
    G::O->L10n->GetComponent<DataManager>()->AddTableData(names);
    // The panel's header names the backpack.
    auto header = std::make_shared<L10nTypes::Generic>();
    header->id = 1;
    header->key = "backpack";
    header->English = "Backpack";
    G::O->L10n->GetComponent<DataManager>()->AddRowData(header);
    for (int i = 0; i < kBackpack; ++i) rows.push_back(Own(1 + i));
    G::O->PlayerData = world.CreateObject("PlayerData")->AddComponent<PlayerData>();

    engine::GameObject* canvas = world.CreateObject<engine::RectTransform>("Windows");
    canvas->AddComponent<engine::Canvas>()->SetSize({2400.0f, 1400.0f});
    auto* router = canvas->AddComponent<WindowProcessor>();
    ItemWindowsBuilder(world).Build(canvas, *router);
    LootObjects(world).Windows(canvas, *router);
    panel = router->pickupFullWindow->GetComponent<ShowInventory>();
    chest = LootObjects(world).Chest("SupplyBox", kPrizes, 120, 5, {4.0f, 0.0f, 3.0f});
    world.log().SetCapacity(64);
    world.Step(kFrame);
  }

  static int Own(int item) {
    auto row = std::make_shared<MetricsTypes::Inventory>();
    row->item_id = item;
    row->count = "2";
    return G::O->Metrics->AddRowData(row);
  }

  SearchCorpseEvent Search() const {
    SearchCorpseEvent ev;
    ev.status = SearchCorpseEvent::Status::ShowWindow;
    ev.gameObject = chest->gameObject();
    for (int item : kPrizes) {
      auto record = std::make_shared<MetricsTypes::Inventory>();
      record->item_id = item;
      record->count = "1";
      ev.lootItems.push_back(record);
    }
    return ev;
  }

  // The cell under the drop's finger lands in `slot`.
  void Drop(DragHandler& cell, Slot& slot) {
    cell.startParent = cell.transform()->parent();
    DragHandler::Shared(world).itemBeingDragged = cell.gameObject();
    engine::PointerEventData data;
    slot.OnDrop(data);
    DragHandler::Shared(world).itemBeingDragged = nullptr;
  }

  Slot& LootPlace(int place) const {
    return *panel->itemsContent->transform()
                ->children()[static_cast<std::size_t>(place)]
                ->gameObject()
                ->GetComponent<Slot>();
  }
  Slot& GridSlot(int index) const {
    return *panel->invetoryContent->transform()
                ->children()[static_cast<std::size_t>(index)]
                ->gameObject()
                ->GetComponent<Slot>();
  }

  // One session: open, two drops, close.
  bool Session() {
    panel->pickupItems(Search());
    DragHandler* loot = LootPlace(0).ItemCell();
    DragHandler* carried = GridSlot(0).ItemCell();
    if (!loot || !carried) return false;
    Drop(*loot, GridSlot(kBackpack));
    Drop(*carried, LootPlace(0));
    panel->closePickup();
    return !panel->gameObject()->activeSelf();
  }

  // Back to the backpack of the start: the staged record's row goes, the
  // removed row comes back.
  void Refill() {
    for (const auto& row : G::O->Metrics->GetTableData<MetricsTypes::Inventory>())
      if (row->item_id > kBackpack) G::O->Metrics->DeleteRowData<MetricsTypes::Inventory>(row->id);
    rows.erase(rows.begin());
    rows.push_back(Own(1));
    world.Step(kFrame);
  }
};

void BM_LootPanelSession(benchmark::State& state) {
  LootBenchWorld setup;
  for (auto _ : state) {
    if (!setup.Session()) state.SkipWithError("the session did not run its drops and close");
    state.PauseTiming();
    setup.Refill();
    state.ResumeTiming();
  }
}

void BM_PlainLootWrites(benchmark::State& state) {
  LootBenchWorld setup;
  DataManager& metrics = *G::O->Metrics;
  for (auto _ : state) {
    {
      DataTransaction transaction(metrics);
      auto staged = std::make_shared<MetricsTypes::Inventory>();
      staged->item_id = kPrizes.front();
      staged->count = "1";
      metrics.AddRowData(staged);
      metrics.DeleteRowData<MetricsTypes::Inventory>(setup.rows.front());
      for (const auto& row : metrics.GetTableData<MetricsTypes::GenericChestsOpenTime>()) {
        if (row->chest_id != setup.chest->chestID) continue;
        auto rewritten = std::make_shared<MetricsTypes::GenericChestsOpenTime>(*row);
        rewritten->item_id = kPrizes.back();
        rewritten->open_time = row->open_time + 1;
        metrics.UpdateRowData(rewritten);
      }
      transaction.Commit();
    }
    state.PauseTiming();
    setup.Refill();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_LootPanelSession)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLootWrites)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"a loot panel session (three records, two drops, the close to a chest)",
        "BM_LootPanelSession", "BM_PlainLootWrites", 3}});
}
