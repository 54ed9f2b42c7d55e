#pragma once

// The loot road's windows on the item windows' canvas (ItemWindowsCanvas):
// under "Windows" the small loot window "PickupSmall" (its row of cells
// "itemsContent", the background "windowBack" and the pick button at
// (0, -200)) and the loot panel "PickupFull" (an item window of type
// "pickup" with the three-cell row "itemsContent" at y = -480), both switched
// off; the player's body "PlayerMain" at (2, 0, 5) under "Level"; the searched
// object "Crate" and a journal of the search events; the ledger of the
// metrics file with the player's rows.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/events/EventsServer.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/inventory/PickupSmall.h"
#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"
#include "support/LootWorld.h"

namespace inventory_test {

class LootWindowsCanvas : public ItemWindowsCanvas {
 protected:
  using Status = SearchCorpseEvent::Status;
  using Loot = std::vector<std::shared_ptr<MetricsTypes::Inventory>>;

  void SetUp() override {
    ItemWindowsCanvas::SetUp();
    world.resources().Register("win-small", engine::Sprite::Create("win-small", 400, 300));
    world.resources().Register("win-big", engine::Sprite::Create("win-big", 900, 300));

    engine::GameObject* smallWindow = Box(world, "PickupSmall", windows, {900.0f, 300.0f}, false);
    small = smallWindow->AddComponent<PickupSmall>();
    small->itemsContent = Box(world, "itemsContent", smallWindow, {600.0f, 120.0f}, false);
    small->windowBack = Box(world, "windowBack", smallWindow, {10.0f, 10.0f});
    small->pickButton = Box(world, "pickButton", smallWindow, {120.0f, 60.0f});
    small->pickButton->transform()->SetLocalPosition({0.0f, -200.0f, 0.0f});
    small->winSmall = world.resources().Load<engine::Sprite>("win-small");
    small->winBig = world.resources().Load<engine::Sprite>("win-big");
    smallWindow->SetActive(false);

    full = Window("PickupFull", "pickup");
    engine::GameObject* lootRow = Box(world, "itemsContent", full.object, {660.0f, 110.0f}, false);
    interface_test::RectOf(lootRow)->SetAnchoredPosition({0.0f, -480.0f});
    auto* lootLayout = lootRow->AddComponent<engine::GridLayoutGroup>();
    lootLayout->cellSize = {200.0f, 110.0f};
    lootLayout->spacing = {20.0f, 0.0f};
    lootLayout->columns = 3;
    full.window->itemsContent = lootRow;

    engine::GameObject* level = world.CreateObject("Level");
    body = world.CreateObject("PlayerMain", level);
    body->transform()->SetLocalPosition({2.0f, 0.0f, 5.0f});
    crate = world.CreateObject("Crate");
    crate->SetTag(CollectableResourceHandler::kSearchableTag);
    searched = crate->AddComponent<CollectableResourceHandler>();
    journal = world.CreateObject("Journal")->AddComponent<loot_test::SearchJournal>();
    G::O->EventsServer->AddListener(journal, &loot_test::SearchJournal::OnSearch);
    world.Frames(1, kFrame);
    recorder->Clear();
  }

  static std::shared_ptr<MetricsTypes::Inventory> Record(int item, const std::string& count = "1",
                                                         int placement = 0) {
    auto record = std::make_shared<MetricsTypes::Inventory>();
    record->item_id = item;
    record->count = count;
    record->placement = placement;
    return record;
  }
  static std::shared_ptr<MetricsTypes::Inventory> Money(int amount) {
    return Record(0, "1", amount);
  }

  // The search of the crate reaches its window, with `loot` on offer (the
  // crate keeps it as its own list): the window the router would choose,
  // unless `route` is false (a test's router opens it).
  void ShowLoot(const Loot& loot, bool generic = false, bool route = true) {
    searched->lootDrop = loot;
    SearchCorpseEvent ev;
    ev.status = Status::ShowWindow;
    ev.gameObject = crate;
    ev.lootItems = loot;
    ev.genericSearch = generic;
    G::O->EventsServer->Invoke(ev);
    if (route) {
      if (LootSession::FreeSlots(*player, loot) < static_cast<int>(loot.size()))
        full.window->pickupItems(ev);
      else
        small->pickupItems(ev);
    }
    world.Frames(1, kFrame);
  }

  // The leftovers of the only EndSearch so far, as "item:count:placement".
  std::vector<std::string> LeftoversOfTheEnd() {
    const auto ends = journal->Ends();
    EXPECT_EQ(ends.size(), 1u);
    std::vector<std::string> left;
    if (ends.empty()) return left;
    for (const auto& record : ends.back().lootItems) {
      EXPECT_EQ(record->id, 0);
      left.push_back(std::to_string(record->item_id) + ":" + record->count + ":" +
                     std::to_string(record->placement));
    }
    return left;
  }

  // The loot cells of a row, in order (none where a place holds no cell).
  static std::vector<DragHandler*> CellsIn(engine::GameObject* row) {
    std::vector<DragHandler*> cells;
    for (engine::Transform* child : row->transform()->children()) {
      if (!child->gameObject()->activeSelf()) continue;
      if (auto* cell = child->gameObject()->GetComponent<DragHandler>()) {
        cells.push_back(cell);
      } else if (auto* slot = child->gameObject()->GetComponent<Slot>()) {
        cells.push_back(slot->ItemCell());
      }
    }
    return cells;
  }

  // The loot panel's slot of a place, and the screen point of a grid slot.
  Slot& LootSlot(int place) {
    auto* slot = full.window->itemsContent->transform()
                     ->children()[static_cast<std::size_t>(place)]
                     ->gameObject()
                     ->GetComponent<Slot>();
    return *slot;
  }
  Slot& GridSlot(int index) {
    return *full.grid->transform()
                ->children()[static_cast<std::size_t>(index)]
                ->gameObject()
                ->GetComponent<Slot>();
  }

  PickupSmall* small = nullptr;
  TestItemWindow full;
  engine::GameObject* body = nullptr;
  engine::GameObject* crate = nullptr;
  CollectableResourceHandler* searched = nullptr;
  loot_test::SearchJournal* journal = nullptr;
  InventoryLedger ledger{folder.File("metrics.db")};
};

}  // namespace inventory_test
