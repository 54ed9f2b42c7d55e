// A purchase, a sale and a split of the item windows killed at any point
// leave the file as it was before or as it is after: never the money taken
// without the item, the item gone without the pay, or half a split.

#include <gtest/gtest.h>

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

}  // namespace
