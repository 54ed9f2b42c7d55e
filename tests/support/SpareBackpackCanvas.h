#pragma once

// The two spare backpack windows as a scene would hold them (no bundled
// scene does), on the player state's world with the item factory:
//
//   "Windows" (root canvas 2000 x 1200)
//     "InventoryWindow" (switched off; the window under test)
//       "Inventory/Scroll View/Viewport/Content" (the grid), "Inventory/Inventory title"
//       "Filter switches" (tabs 0, 4 and 31; PickupFull reads them by
//             "InventoryWindow/Filter switches")
//       "Status/Stat 1" to "4" (Text, Arrow, a pulse animator),
//       "Status/Money Back/Money Value" (a plain text),
//       "Status/Gold Back/Gold Value" (a rich text)
//       the equipment slots 1 to 12 and the four zones (WindowSlots)
//
// The items: weapons 1 and 3 (place type 8), canned food 4 (colour 31,
// place type 0), a ration 7 (colour 31, place type 2), a bandage 5 (colour
// 32), planks 6 (colour 4), a helmet 8 (health 1.1), the gold compass 10
// (never thrown away).

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/TextGraphic.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/ItemWindowPaint.h"
#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"
#include "support/PlayerDataWorld.h"

namespace inventory_test {

class SpareBackpackCanvas : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    factory = MakeItemFactory(world);
    for (const char* sprite : {"arrow-increase", "arrow-decrease", "tab-on", "tab-off"})
      world.resources().Register(sprite, engine::Sprite::Create(sprite, 8, 8));
    const auto colour = [](int type) {
      return [type](DictTypes::Equipment& e) { e.colore_type = type; };
    };
    Item(1, "Knife", 8, 2);
    Item(3, "Pistol", 8, 8);
    Item(4, "Canned food", 0, 25, colour(31));
    Item(7, "Ration", 2, 10, colour(31));
    Item(5, "Bandage", 0, 20, colour(32));
    Item(6, "Plank", 0, 1, colour(4));
    Item(8, "Helmet", 1, 1, [](DictTypes::Equipment& e) { e.influence_health = 1.1f; });
    Item(10, "Gold compass", 7, 1, [](DictTypes::Equipment& e) { e.strength_type = 5; });
    Build();
    StartPlayer();
    world.Frames(1, kFrame);
    recorder->Clear();
  }

  void Build() {
    windows = interface_test::MakeCanvas(world, "Windows", {2000.0f, 1200.0f});
    window = Box(world, "InventoryWindow", windows, {2000.0f, 1200.0f}, false);
    window->SetActive(false);
    engine::GameObject* inventory = Box(world, "Inventory", window, {2000.0f, 240.0f}, false);
    interface_test::RectOf(inventory)->SetAnchoredPosition({0.0f, 300.0f});
    grid = inventory;
    for (const char* level : {"Scroll View", "Viewport", "Content"})
      grid = Box(world, level, grid, {2000.0f, 240.0f}, false);
    Box(world, "Inventory title", inventory, {400.0f, 60.0f}, false)
        ->AddComponent<engine::RichText>();
    engine::GameObject* tabs = Box(world, "Filter switches", window, {400.0f, 60.0f}, false);
    for (int filter : {0, 4, 31}) {
      engine::GameObject* tab = Box(world, "Tab" + std::to_string(filter), tabs, {60.0f, 60.0f});
      auto* filterTab = tab->AddComponent<InventoryFilter>();
      filterTab->filterColore = filter;
      filterTab->selectedButton = world.resources().Load<engine::Sprite>("tab-on");
      filterTab->unselectedButton = world.resources().Load<engine::Sprite>("tab-off");
    }
    engine::GameObject* status = Box(world, "Status", window, {1000.0f, 100.0f}, false);
    for (int k = 1; k <= 4; ++k) {
      engine::GameObject* stat = Box(world, "Stat " + std::to_string(k), status, {100.0f, 60.0f});
      Box(world, "Text", stat, {100.0f, 60.0f}, false)->AddComponent<engine::Text>();
      Box(world, "Arrow", stat, {40.0f, 40.0f});
      stat->AddComponent<engine::Animator>()->SetController(OneStateController("Pulse", {"Pulse"}));
    }
    Box(world, "Money Value", Box(world, "Money Back", status, {200.0f, 60.0f}, false),
        {200.0f, 60.0f}, false)
        ->AddComponent<engine::Text>();
    Box(world, "Gold Value", Box(world, "Gold Back", status, {200.0f, 60.0f}, false),
        {200.0f, 60.0f}, false)
        ->AddComponent<engine::RichText>();
    slots.LaySlots(world, *factory, window);
  }

  void Open() {
    window->SetActive(true);
    world.Frames(1, kFrame);
  }
  void Close() {
    window->SetActive(false);
    world.Frames(1, kFrame);
  }
  // The cells of the grid in order (none where a slot is empty).
  std::vector<DragHandler*> Cells() const {
    std::vector<DragHandler*> cells;
    for (engine::Transform* child : grid->transform()->children())
      if (auto* slot = child->gameObject()->GetComponent<Slot>();
          slot && child->gameObject()->activeSelf())
        cells.push_back(slot->ItemCell());
    return cells;
  }
  std::vector<int> Items() const {
    std::vector<int> items;
    for (DragHandler* cell : Cells())
      if (cell) items.push_back(cell->rowData->item_id);
    return items;
  }
  std::string TextAt(const std::string& path) {
    auto* text = ItemWindowPaint::TextOf(world.Find(path));
    return text ? text->text() : std::string("<none>");
  }
  std::vector<std::string> CountsOf(int item) {
    std::vector<std::string> counts;
    for (const auto& row : Inventory())
      if (row->item_id == item) counts.push_back(row->count);
    return counts;
  }

  ObjectsGenerator* factory = nullptr;
  engine::GameObject* windows = nullptr;
  engine::GameObject* window = nullptr;
  engine::GameObject* grid = nullptr;
  WindowSlots slots;
  InventoryLedger ledger{folder.File("metrics.db")};
};

}  // namespace inventory_test
