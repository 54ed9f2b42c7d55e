// A purchase, a sale and a split of the item windows, and a production
// start, take and speed-up, killed at any point leave the file as it was
// before or as it is after: never the money taken without the item, the item
// gone without the pay, half a split, the ingredients gone without the order,
// the product given with the order kept, or the gold paid for nothing.

#include <gtest/gtest.h>

#include "game/inventory/WIPBlock.h"
#include "support/InventoryKill.h"
#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::kFrame;
using Ledger = InventoryLedger;

class ShowInventoryKillTest : public inventory_test::ItemWindowsCanvas {
 protected:
  void ExpectWholeOrNothing(const std::function<void()>& step,
                            const std::vector<Ledger::Change>& changes) {
    inventory_test::ExpectWholeOrNothing(ledger, metrics(), step, changes);
  }
  void OpenShop() {
    auto offer = player_test::Row<DictTypes::Shop>(1);
    offer->items = "[4]";
    offer->player_level = 1;
    dictionary().AddRowData(offer);
    shop.object->SetActive(true);
    shop.window->redrawShopTypes(ShowInventory::kShopBuilding, 6);
    world.Frames(1, kFrame);
  }

  // The production orders on the ledger: their number and the sum of their
  // ends, in seconds from now.
  void CountUnits() {
    ledger.AddExtra(kUnits, [](DataManager& m) {
      return static_cast<double>(m.GetTableData<MetricsTypes::Production>().size());
    });
    ledger.AddExtra(kUnitEnds, [base = Now()](DataManager& m) {
      double sum = 0;
      for (const auto& row : m.GetTableData<MetricsTypes::Production>())
        sum += static_cast<double>(row->date_end - base);
      return sum;
    });
  }
  void Unit(int building, std::int64_t start, std::int64_t end) {
    auto unit = player_test::Row<MetricsTypes::Production>();
    unit->recipe_id = 2;
    unit->item_id = 4;
    unit->building_id = building;
    unit->date_start = start;
    unit->date_end = end;
    metrics().AddRowData(unit);
  }
  std::int64_t Now() { return world.manualClock().now(); }

  static constexpr const char* kUnits = "production rows";
  static constexpr const char* kUnitEnds = "production ends";
  Ledger ledger{folder.File("metrics.db")};
};

TEST_F(ShowInventoryKillTest, APurchaseIsWholeOrAbsent) {
  SetVariable(Ledger::kWood, 100);
  Own(4, "2", 0);
  OpenShop();
  shop.window->selectShopItem(4);
  ExpectWholeOrNothing([&] { shop.window->buyItem(); },
                       {{Ledger::kWood, -30}, {Ledger::CountOf(4), 1}});
}

TEST_F(ShowInventoryKillTest, ASaleIsWholeOrAbsent) {
  const int row = Own(4, "4", 0);
  OpenShop();
  shop.window->selectSellItem(4, row);
  ExpectWholeOrNothing([&] { shop.window->sellItem(); },
                       {{Ledger::kWood, 40}, {Ledger::CountOf(4), -4}, {Ledger::RowsOf(4, 0), -1}});
}

TEST_F(ShowInventoryKillTest, ASplitIsWholeOrAbsent) {
  Own(6, "5", 0);
  Open(inventory);
  inventory.window->selectedItem = inventory.GridCells()[0]->gameObject();
  ExpectWholeOrNothing([&] { inventory.window->splitSelectedItem(); }, {{Ledger::RowsOf(6, 0), 1}});
}

TEST_F(ShowInventoryKillTest, AProductionStartIsWholeOrAbsent) {
  Recipe(2, 4, 7, 60, 1, {{6, 2}, {5, 1}});
  Own(6, "3", 0);
  Own(5, "1", 0);
  OpenProductionAt(7, 7);
  CountUnits();
  ExpectWholeOrNothing([&] { production.window->startProduction(); }, {{Ledger::CountOf(6), -2},
                                                                       {Ledger::CountOf(5), -1},
                                                                       {Ledger::RowsOf(5, 0), -1},
                                                                       {kUnits, 1},
                                                                       {kUnitEnds, 60}});
}

TEST_F(ShowInventoryKillTest, AProductionTakeIsWholeOrAbsent) {
  Recipe(2, 4, 7, 60, 1, {});
  Unit(7, Now() - 120, Now() - 60);
  Unit(7, Now() - 60, Now() - 1);
  Unit(7, Now(), Now() + 60);
  OpenProductionAt(7, 7);
  CountUnits();
  ExpectWholeOrNothing(
      [&] { production.window->getProduced(); },
      {{Ledger::CountOf(4), 2}, {Ledger::RowsOf(4, 0), 1}, {kUnits, -2}, {kUnitEnds, 61}});
}

TEST_F(ShowInventoryKillTest, AProductionSpeedUpIsWholeOrAbsent) {
  Recipe(2, 4, 7, 60, 1, {});
  SetVariable(Ledger::kGold, 3);
  Unit(7, Now(), Now() + 60);
  Unit(7, Now() + 60, Now() + 120);
  OpenProductionAt(7, 7);
  CountUnits();
  auto* block =
      production.At("WIPContent")->transform()->GetChild(0)->gameObject()->GetComponent<WIPBlock>();
  ExpectWholeOrNothing([&] { block->speedupConstruction(); },
                       {{Ledger::kGold, -1}, {kUnitEnds, -60}});
}

}  // namespace
