// Speed of the item grids: one opening of a window over 300 stored inventory
// rows (an 80-item dictionary) builds a cell for each row with the item
// factory (the row and its item looked up, the name localised, icon, frame,
// glow, badge and count set) into a grid of slots, and then the finger drags
// one cell onto another, which swaps them and writes both rows in one
// transaction (a pointer script through the event system, 14 frames of 1/60
// s). The baseline opens the same window by instantiating the same template
// 300 times and setting the same fields and rows in a plain loop from values
// already at hand (rows read, dictionary rows resolved, names localised,
// sprites loaded), with the same drag-and-swap. Both report the building
// frame's and the drag's average frame's share of a 60 fps budget (1 = the
// whole 16.7 ms).
//
// And a redraw of the level's inventory window (as the level builder lays it)
// over 40 backpack rows and 12 worn ones, each backpack filter once: the
// window's own redrawInventoryItems against clearing the grid and the slots
// and instantiating the same slots and cells straight from the templates, from
// values already at hand, with the same filter rule. Both count the redraw
// with the frame that clears what it took away, as a share of a 60 fps frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "content/scenes/ItemWindowsBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryCount.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/Slot.h"
#include "game/l10n/LocalizationManager.h"
#include "game/windows/WindowProcessor.h"

namespace {

constexpr int kItems = 80;
constexpr int kRows = 300;
constexpr int kColumns = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;
// Press, hold past the lift, three moves, release: the frames of one drag.
constexpr int kHoldFrames = 10;
constexpr int kDragFrames = 1 + kHoldFrames + 3 + 1;

const char* kPictures[] = {"knife",   "axe",   "pistol", "canned_food",
                           "bandage", "plank", "nails",  "helmet"};

std::shared_ptr<DictTypes::Equipment> MakeItem(int id) {
  auto item = std::make_shared<DictTypes::Equipment>();
  item->id = id;
  item->name = "Item " + std::to_string(id);
  item->pic = kPictures[id % 8];
  item->place_type = id % 9;
  item->colore_type = 1 + id % 4;
  item->influence_common = 1.0f;
  return item;
}

// An inventory window of 300 slots on a canvas, the stores behind Global, and
// the item factory on the bundled templates.
struct InventoryWorld {
  bench::BenchFolder folder{"inventory"};
  engine::World world;
  ObjectsGenerator* factory = nullptr;
  std::vector<Slot*> slots;
  std::vector<int> rowIds;
  int swaps = 0;

  InventoryWorld() {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      engine::GameObject* texts = w.CreateObject("L10n");
      bench::AddStore(texts, folder.File("localization.db"), "L10nTypes");
      global->L10n = texts->AddComponent<LocalizationManager>();
      RegisterLevelTemplates(w);
      factory = w.CreateObject("ObjectsGenerator")->AddComponent<ObjectsGenerator>();
      factory->itemPrefab = w.resources().LoadTemplate(LevelTemplatePaths::kItem);
      factory->slotPrefab = w.resources().LoadTemplate(LevelTemplatePaths::kItemSlot);
      global->ObjectsGenerator = factory;
    });
    world.scenes().LoadScene("Globals");
    // Both sides write the same two rows per swap; the disk's wait for them
    // would only add the same noise to both.
    G::O->Metrics->sqlite->Execute("PRAGMA synchronous = OFF");
    std::vector<std::shared_ptr<DictTypes::Equipment>> items;
    std::vector<std::shared_ptr<L10nTypes::Equipment>> names;
    for (int id = 1; id <= kItems; ++id) {
      items.push_back(MakeItem(id));
      names.push_back(std::make_shared<L10nTypes::Equipment>());
      names.back()->id = id;
      names.back()->English = "Item " + std::to_string(id);
    }
    G::O->Dictionary->AddTableData(items);
    G::O->L10n->GetComponent<DataManager>()->AddTableData(names);
    std::vector<std::shared_ptr<MetricsTypes::Inventory>> rows;
    for (int i = 0; i < kRows; ++i) {
      rows.push_back(std::make_shared<MetricsTypes::Inventory>());
      rows.back()->item_id = 1 + i % kItems;
      rows.back()->count = i % 3 == 0 ? "2.45" : "3";
    }
    G::O->Metrics->AddTableData(rows);
    for (const auto& row : rows) rowIds.push_back(row->id);

    engine::GameObject* canvas = world.CreateObject<engine::RectTransform>("Windows");
    canvas->AddComponent<engine::Canvas>()->SetSize({2400.0f, 2000.0f});
    engine::GameObject* window =
        world.CreateObject<engine::RectTransform>("InventoryWindow", canvas);
    window->AddComponent<ShowInventory>();
    engine::GameObject* grid = world.CreateObject<engine::RectTransform>("Grid", window);
    for (int i = 0; i < kRows; ++i) {
      engine::GameObject* slot = factory->GenerateSlotObject(Slot::kBackpack);
      slot->transform()->SetParent(grid->transform(), false);
      static_cast<engine::RectTransform*>(slot->transform())
          ->SetAnchoredPosition({-1140.0f + 120.0f * static_cast<float>(i % kColumns),
                                 900.0f - 120.0f * static_cast<float>(i / kColumns)});
      slots.push_back(slot->GetComponent<Slot>());
    }
    world.log().SetCapacity(64);
    world.Step(kFrame);
  }

  engine::Vector2 At(int slot) const {
    const engine::Vector3 p = slots[static_cast<std::size_t>(slot)]->transform()->position();
    return {p.x, p.y};
  }

  // One drag of the first cell onto the second, or back: a swap of two rows.
  // Returns the slot dragged from.
  int DragAndSwap() {
    const int from = swaps % 2 == 0 ? 0 : 1;
    const engine::Vector2 a = At(from);
    const engine::Vector2 b = At(1 - from);
    engine::ScriptedInput& script = engine::Input::Of(world).Script();
    script.Press(a).Next(1 + kHoldFrames).MoveTo(a + engine::Vector2(20.0f, 0.0f)).Next();
    script.MoveTo((a + b) * 0.5f).Next().MoveTo(b).Next().Release();
    ++swaps;
    return from;
  }

  // Whether the cell built for slot `from` now lies in the other one.
  bool Swapped(int from) const {
    const DragHandler* cell = slots[static_cast<std::size_t>(1 - from)]->ItemCell();
    return cell && cell->rowData->id == rowIds[static_cast<std::size_t>(from)];
  }

  // Steps frames and returns the milliseconds they took.
  double Frames(int count) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) world.Step(kFrame);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
  }

  void Clear() {
    for (engine::GameObject* cell : world.FindGameObjectsWithTag(DragHandler::kTag))
      world.DestroyImmediate(cell);
  }
};

// One opening: the cells are built, then a drag-and-swap; the building frame
// and the frames of the drag are timed.
template <class Build>
void RunOpenings(benchmark::State& state, InventoryWorld& setup, Build&& build) {
  double buildMs = 0;
  double dragMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    build();
    setup.world.Step(kFrame);
    const std::chrono::duration<double, std::milli> built =
        std::chrono::steady_clock::now() - start;
    buildMs += built.count();
    const int from = setup.DragAndSwap();
    dragMs += setup.Frames(kDragFrames);
    state.PauseTiming();
    if (!setup.Swapped(from)) state.SkipWithError("the drag did not swap the two cells");
    setup.Clear();
    state.ResumeTiming();
  }
  const double openings = static_cast<double>(state.iterations());
  state.counters["build_frame_of_budget"] = buildMs / openings / kBudgetMs;
  state.counters["drag_frame_of_budget"] = dragMs / openings / kDragFrames / kBudgetMs;
}

void BM_FactoryCellsAndSwap(benchmark::State& state) {
  InventoryWorld setup;
  RunOpenings(state, setup, [&] {
    for (int i = 0; i < kRows; ++i) {
      auto* object = setup.factory->GenerateItemObject(setup.rowIds[static_cast<std::size_t>(i)],
                                                       nullptr, false, false);
      auto* cell = object->GetComponent<DragHandler>();
      cell->MoveInto(*setup.slots[static_cast<std::size_t>(i)]);
      cell->isDraggable = true;
    }
  });
}

// Everything the factory looks up for a stored row's cell, looked up once.
struct ReadyCell {
  MetricsTypes::Inventory row;
  DictTypes::Equipment item;
  std::shared_ptr<engine::Sprite> icon, frame, glow, badge;
  float count = 0;
};

std::vector<ReadyCell> ReadyCells(engine::World& world, const std::vector<int>& rowIds) {
  std::vector<ReadyCell> ready;
  const char* colours[] = {"", "red", "green", "orange", "blue"};
  for (int id : rowIds) {
    ReadyCell r;
    r.row = *G::O->Metrics->GetRowData<MetricsTypes::Inventory>(id);
    r.item = *G::O->Dictionary->GetRowData<DictTypes::Equipment>(r.row.item_id);
    r.item.name = "Item " + std::to_string(r.item.id);
    const std::string colour = colours[r.item.colore_type];
    r.icon = world.resources().Load<engine::Sprite>("Equipment/" + r.item.pic);
    r.frame = world.resources().Load<engine::Sprite>("slot-" + colour);
    r.glow = world.resources().Load<engine::Sprite>("glow-" + colour);
    r.badge = world.resources().Load<engine::Sprite>("qty-" + colour);
    r.count = CountFromText(r.row.count);
    ready.push_back(std::move(r));
  }
  return ready;
}

// The cell of a ready row, made from the template straight into its slot.
DragHandler* PlainCell(engine::World& world, const engine::Template& cellTemplate,
                       const ReadyCell& r, Slot& slot) {
  engine::GameObject* object =
      world.Instantiate(cellTemplate, engine::Vector3(0.0f), engine::IdentityRotation());
  auto* cell = object->GetComponent<DragHandler>();
  cell->rowData = std::make_shared<MetricsTypes::Inventory>(r.row);
  cell->dictData = r.item;
  cell->placeType = r.item.place_type;
  cell->coloreType = cell->coloreTypeDigit = r.item.colore_type;
  cell->itemID = r.row.id;
  cell->itemImage->GetComponent<engine::Image>()->SetSprite(r.icon);
  object->GetComponent<engine::Image>()->SetSprite(r.frame);
  cell->itemGlow->GetComponent<engine::Image>()->SetSprite(r.glow);
  cell->countBlock->GetComponent<engine::Image>()->SetSprite(r.badge);
  cell->countCurrent->GetComponent<engine::Text>()->SetText(InventoryCount::WholeText(r.count));
  cell->countValue = r.count;
  cell->setDurability(InventoryCount::Durability(r.count));
  cell->MoveInto(slot);
  cell->isDraggable = true;
  return cell;
}

void BM_PlainCellsAndSwap(benchmark::State& state) {
  InventoryWorld setup;
  engine::World& world = setup.world;
  const std::vector<ReadyCell> ready = ReadyCells(world, setup.rowIds);
  const auto cellTemplate = world.resources().LoadTemplate(LevelTemplatePaths::kItem);
  RunOpenings(state, setup, [&] {
    for (int i = 0; i < kRows; ++i)
      PlainCell(world, *cellTemplate, ready[static_cast<std::size_t>(i)],
                *setup.slots[static_cast<std::size_t>(i)]);
  });
}

// ---- a redraw of the inventory window

constexpr int kBackpackRows = 40;
constexpr int kWornRows = 12;
constexpr int kBag = kItems + 1;
constexpr int kBagPlacement = 5;
constexpr int kRedrawFilters[] = {0, 1, 3, 5, 31, 32};
constexpr int kOddPlaceTypes = 10;
constexpr int kOddPlacesFilter = 3;

// The level's inventory window as the level builder lays it, open over 40
// backpack rows and 12 worn ones (a bag of 32 more cells among them), with the
// player state and the item factory behind it.
struct RedrawWorld {
  bench::BenchFolder folder{"inventory-redraw"};
  engine::World world;
  ObjectsGenerator* factory = nullptr;
  ShowInventory* window = nullptr;
  std::vector<int> backpackRows;
  std::vector<int> wornRows;

  RedrawWorld() {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      engine::GameObject* texts = w.CreateObject("L10n");
      bench::AddStore(texts, folder.File("localization.db"), "L10nTypes");
      global->L10n = texts->AddComponent<LocalizationManager>();
      engine::GameObject* bus = w.CreateObject("EventsServer");
      global->EventsServer = bus->AddComponent<EventsServer>();
      EventsServer::AddHosts(*bus);
      RegisterLevelTemplates(w);
      factory = w.CreateObject("ObjectsGenerator")->AddComponent<ObjectsGenerator>();
      factory->itemPrefab = w.resources().LoadTemplate(LevelTemplatePaths::kItem);
      factory->slotPrefab = w.resources().LoadTemplate(LevelTemplatePaths::kItemSlot);
      global->ObjectsGenerator = factory;
      global->PlayerData = w.CreateObject("PlayerData")->AddComponent<PlayerData>();
    });
    world.scenes().LoadScene("Globals");
    G::O->Metrics->sqlite->Execute("PRAGMA synchronous = OFF");
    std::vector<std::shared_ptr<DictTypes::Equipment>> items;
    for (int id = 1; id <= kItems; ++id) items.push_back(MakeItem(id));
    items.push_back(MakeItem(kBag));
    items.back()->place_type = kBagPlacement;
    items.back()->influence_common = kBackpackRows - 8;
    G::O->Dictionary->AddTableData(items);
    std::vector<std::shared_ptr<L10nTypes::Equipment>> names;
    for (const auto& item : items) {
      names.push_back(std::make_shared<L10nTypes::Equipment>());
      names.back()->id = item->id;
      names.back()->English = item->name;
    }
    G::O->L10n->GetComponent<DataManager>()->AddTableData(names);
    G::O->Dictionary->AddRowData(bench::MakeLevel());
    int textId = 0;
    for (const char* key : {"backpack", "information", "item_desc_info"}) {
      auto text = std::make_shared<L10nTypes::Generic>();
      text->id = ++textId;
      text->key = key;
      text->English = key;
      G::O->L10n->GetComponent<DataManager>()->AddRowData(text);
    }
    std::vector<std::shared_ptr<MetricsTypes::Inventory>> rows;
    for (int i = 0; i < kBackpackRows + kWornRows; ++i) {
      auto row = std::make_shared<MetricsTypes::Inventory>();
      const bool worn = i >= kBackpackRows;
      row->placement = worn ? i - kBackpackRows + 1 : 0;
      row->item_id = row->placement == kBagPlacement ? kBag : 1 + (i * 7) % kItems;
      row->count = i % 3 == 0 ? "2.45" : "3";
      rows.push_back(row);
    }
    G::O->Metrics->AddTableData(rows);
    for (const auto& row : rows) (row->placement == 0 ? backpackRows : wornRows).push_back(row->id);

    engine::GameObject* windows = world.CreateObject<engine::RectTransform>("Windows");
    windows->AddComponent<engine::Canvas>()->SetSize({2732.0f, 2048.0f});
    auto* router = windows->AddComponent<WindowProcessor>();
    ItemWindowsBuilder(world).Build(windows, *router);
    window = router->inventoryWindow->GetComponent<ShowInventory>();
    world.log().SetCapacity(64);
    world.Step(kFrame);
    router->inventoryWindow->SetActive(true);
    world.Step(kFrame);
  }

  engine::GameObject* grid() const { return window->invetoryContent.get(); }
  std::vector<Slot*> WornSlots() const {
    std::vector<Slot*> slots(kWornRows + 1, nullptr);
    for (engine::Transform* child : window->transform()->children())
      if (auto* slot = child->gameObject()->GetComponent<Slot>();
          slot && slot->itemPlacing >= 1 && slot->itemPlacing <= kWornRows)
        slots[static_cast<std::size_t>(slot->itemPlacing)] = slot;
    return slots;
  }
  // The cells drawn now: backpack cells in the grid and worn ones in the slots.
  int Drawn() const {
    int cells = 0;
    window->gameObject()->ForEachDescendant([&](engine::GameObject& object) {
      if (object.activeInHierarchy() && object.GetComponent<DragHandler>()) ++cells;
    });
    return cells;
  }
};

// Each filter drawn once, then the frame that clears what the drawing took
// away; the redraw's share of a 60 fps frame is counted.
template <class Redraw>
void RunRedraws(benchmark::State& state, RedrawWorld& setup, Redraw&& redraw) {
  double ms = 0;
  int drawn = 0;
  for (auto _ : state) {
    for (int filter : kRedrawFilters) {
      const auto start = std::chrono::steady_clock::now();
      redraw(filter);
      setup.world.Step(kFrame);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      ms += took.count();
    }
    state.PauseTiming();
    drawn = setup.Drawn();
    state.ResumeTiming();
  }
  if (drawn == 0) state.SkipWithError("the redraw drew no cell");
  const double redraws = static_cast<double>(state.iterations()) * std::size(kRedrawFilters);
  state.counters["redraw_frame_of_budget"] = ms / redraws / kBudgetMs;
  state.counters["cells_at_last_filter"] = drawn;
}

void BM_WindowRedraw(benchmark::State& state) {
  RedrawWorld setup;
  RunRedraws(state, setup, [&](int filter) { setup.window->redrawInventoryItems(filter); });
}

void BM_PlainRedraw(benchmark::State& state) {
  RedrawWorld setup;
  engine::World& world = setup.world;
  const std::vector<ReadyCell> backpack = ReadyCells(world, setup.backpackRows);
  const std::vector<ReadyCell> worn = ReadyCells(world, setup.wornRows);
  const std::vector<Slot*> wornSlots = setup.WornSlots();
  const auto cellTemplate = world.resources().LoadTemplate(LevelTemplatePaths::kItem);
  const auto slotTemplate = world.resources().LoadTemplate(LevelTemplatePaths::kItemSlot);
  engine::Transform* grid = setup.grid()->transform();
  RunRedraws(state, setup, [&](int filter) {
    for (engine::Transform* slot : std::vector<engine::Transform*>(grid->children()))
      world.Destroy(slot->gameObject());
    for (Slot* slot : wornSlots)
      if (slot)
        if (DragHandler* cell = slot->ItemCell()) world.Destroy(cell->gameObject());
    for (const ReadyCell& r : worn)
      PlainCell(world, *cellTemplate, r, *wornSlots[static_cast<std::size_t>(r.row.placement)]);
    for (const ReadyCell& r : backpack) {
      engine::GameObject* slot = world.Instantiate(*slotTemplate, grid->gameObject());
      DragHandler* cell = PlainCell(world, *cellTemplate, r, *slot->GetComponent<Slot>());
      const bool shown =
          filter == 0 || ((cell->placeType == filter || cell->coloreTypeDigit == filter) &&
                          (cell->placeType <= kOddPlaceTypes || filter == kOddPlacesFilter));
      if (!shown) world.Destroy(slot);
    }
  });
}

}  // namespace

BENCHMARK(BM_FactoryCellsAndSwap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCellsAndSwap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRedraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWithSummary(argc, argv,
                               {{{"300 cells from stored rows and a drag-and-swap",
                                  "BM_FactoryCellsAndSwap", "BM_PlainCellsAndSwap", 2},
                                 {"Window redraw of 40 backpack and 12 worn rows, each filter once",
                                  "BM_WindowRedraw", "BM_PlainRedraw", 2}},
                                {{"One window redraw, share of a 60 fps frame", "BM_WindowRedraw",
                                  "redraw_frame_of_budget", 0.1}},
                                {}});
}
