// The backpack grid and the equipment slots of an item window: the capacity
// and its header, the filters, the worn items and the weapon marker, and a
// redraw that keeps to its own window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::ItemWindowsCanvas;

class ShowInventoryGridTest : public ItemWindowsCanvas {
 protected:
  // The label is compared with its colour markup: the coloured number is the count of backpack
  // rows, and the number after the slash is the capacity.
  std::string Header() { return inventory.TextAt("Inventory/Inventory title"); }
};

TEST_F(ShowInventoryGridTest, TheGridHoldsEightCellsAndFourMoreWithTheBag) {
  // One row with a count of 3 gives 1 in the header, because rows are counted and not pieces.
  Own(4, "3", 0);
  Open(inventory);
  EXPECT_EQ(inventory.GridSlots(), 8);
  EXPECT_EQ(inventory.GridItems(), std::vector<int>{4});
  EXPECT_EQ(Header(), "Backpack    <color=#E1B155>1</color>/8");
  Close(inventory);

  // The bag is stored with placement 5, so it is worn: it adds four cells, 8 + 4 = 12, but does
  // not raise the header's count of backpack rows.
  Own(9, "1", 5);
  Open(inventory);
  EXPECT_EQ(inventory.GridSlots(), 12);
  EXPECT_EQ(Header(), "Backpack    <color=#E1B155>1</color>/12");
}

TEST_F(ShowInventoryGridTest, RowsBeyondTheCapacityStayStoredAndUndrawn) {
  // Ten rows meet eight cells: the first eight are drawn in stored order, items 12 and 14 are not,
  // and the header still says 10.
  const std::vector<int> items = {1, 2, 3, 4, 5, 6, 8, 11, 12, 14};
  for (int item : items) Own(item, "1", 0);
  InventoryLedger ledger(folder.File("metrics.db"));
  const auto before = ledger.Take();
  Open(inventory);
  EXPECT_EQ(inventory.GridItems(), std::vector<int>(items.begin(), items.begin() + 8));
  EXPECT_EQ(Header(), "Backpack    <color=#E1B155>10</color>/8");
  // The empty list means that opening the window has changed nothing in the storage, so the two
  // undrawn rows are still there.
  ledger.ExpectChanges(before, ledger.Take(), {});
}

TEST_F(ShowInventoryGridTest, AFilterShowsItsPlaceOrColourTypeAndOddPlacesOnlyUnderThree) {
  // Place types: helmet 1, bag 5, odd thing 11 (colour 3), odd tool 11
  // (colour 2); colour types: food 31, bandage 32, herbal tea 3.
  for (int item : {8, 9, 4, 5, 18, 17, 19}) Own(item, "1", 0);
  Open(inventory);
  // Filter 3 goes by place 11 and not by colour: both odd items show although one has colour 2,
  // while the herbal tea, whose colour type is 3, stays out.
  const struct {
    int filter;
    std::vector<int> shown;
  } cases[] = {
      {0, {8, 9, 4, 5, 18, 17, 19}}, {1, {8}}, {3, {18, 17}}, {5, {9}}, {31, {4}}, {32, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("filter " + std::to_string(c.filter));
    inventory.window->redrawInventoryItems(c.filter);
    EXPECT_EQ(inventory.window->CurrentFilterType, c.filter);
    EXPECT_EQ(inventory.GridItems(), c.shown);
    // The matching items first, then every empty cell.
    const std::vector<DragHandler*> cells = inventory.GridCells();
    // Each row the filter hides takes its cell out of the grid. With filter 3, two of the seven
    // rows show, so 8 - (7 - 2) = 3 cells remain: two filled and the one that was empty anyway.
    ASSERT_EQ(cells.size(), 8 - (7 - c.shown.size()));
    for (std::size_t i = 0; i < cells.size(); ++i)
      EXPECT_EQ(cells[i] != nullptr, i < c.shown.size());
    // Within the same frame, lookups by tag find only the drawn cells, and
    // every backpack slot they find stands in the grid.
    EXPECT_EQ(world.FindGameObjectsWithTag(DragHandler::kTag).size(), c.shown.size());
    for (engine::GameObject* found : world.FindGameObjectsWithTag(Slot::kTag)) {
      // Slots of other types carry the same tag but stand outside the grid, so they are passed
      // over.
      if (found->GetComponent<Slot>()->slotType == Slot::kBackpack) {
        EXPECT_EQ(found->parent(), inventory.At(Slot::kBackpackGrid)) << found->name();
      }
    }
    for (engine::Transform* tab : inventory.At("Filter switches")->transform()->children()) {
      auto* filter = tab->gameObject()->GetComponent<InventoryFilter>();
      const bool chosen = filter->filterColore == c.filter;
      // The chosen tab aims 30 units further along x. The target is checked and not the position,
      // so the test need not wait for the tab to get there.
      EXPECT_EQ(filter->targetX, chosen ? 1158 : 1128);
      EXPECT_EQ(ItemWindowPaint::ImageOf(tab->gameObject())->sprite()->name(),
                chosen ? "tab-on" : "tab-off");
      EXPECT_EQ(ItemWindowPaint::ImageOf(filter->iconObject.get())->sprite()->name(),
                chosen ? "icon-on" : "icon-off");
    }
  }
  // The header counts the rows, whatever the filter shows.
  EXPECT_EQ(Header(), "Backpack    <color=#E1B155>7</color>/8");
}

TEST_F(ShowInventoryGridTest, WornRowsFillEverySlotOfTheirPlacementAndNoOther) {
  // Two rows share placement 1. Both have to appear in the one helmet slot, which is why row ids
  // are compared below: the item number is 8 for both.
  const int first = Own(8, "1", 1);
  const int second = Own(8, "0.95", 1);
  Own(6, "1", 14);  // no slot takes placement 14
  Open(inventory);
  std::vector<int> inHelmetSlot;
  for (engine::Transform* child : inventory.equipment[1]->transform()->children())
    if (auto* cell = child->gameObject()->GetComponent<DragHandler>()) {
      inHelmetSlot.push_back(cell->rowData->id);
      EXPECT_TRUE(cell->isDraggable);
      EXPECT_EQ(cell->scrollContent.get(), inventory.grid);
    }
  EXPECT_EQ(inHelmetSlot, (std::vector<int>{first, second}));
  int cells = 0;
  // The search covers the whole world and not just this window's slots, so a cell for item 6 would
  // be found wherever it had been drawn.
  for (engine::GameObject* cell : world.FindGameObjectsWithTag(DragHandler::kTag))
    cells += cell->GetComponent<DragHandler>()->rowData->item_id == 6 ? 1 : 0;
  EXPECT_EQ(cells, 0);
  EXPECT_EQ(inventory.GridItems(), std::vector<int>{});
}

TEST_F(ShowInventoryGridTest, TheWeaponMarkerSitsOnTheWeaponSlotInHand) {
  engine::Transform* marker = inventory.window->weaponSelector->transform();
  // No slot is expected at this position, so finding the marker here after the opening means that
  // it was not moved.
  const engine::Vector3 away{-999.0f, -999.0f, 0.0f};
  // In the last case the hand holds slot 10 but only slot 9 is filled: the marker must not fall
  // back to the weapon that is there.
  const struct {
    int inHand;
    std::vector<int> worn;
    int markedSlot;  // 0: the marker stays away
  } cases[] = {{10, {9, 10}, 10}, {9, {9, 10}, 9}, {10, {9}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("weapon in hand " + std::to_string(c.inHand));
    // The rows of the earlier cases go first; otherwise a weapon left in slot 10 would give the
    // last case a slot to mark.
    for (const auto& row : Inventory()) metrics().DeleteRowData(row);
    for (int placement : c.worn) Own(1, "1", placement);
    player->currentWeaponSlot = c.inHand;
    marker->SetLocalPosition(away);
    Open(inventory);
    const engine::Vector3 expected =
        c.markedSlot ? inventory.equipment[c.markedSlot]->transform()->localPosition() : away;
    EXPECT_EQ(marker->localPosition(), expected);
    Close(inventory);
  }
}

TEST_F(ShowInventoryGridTest, ARedrawClearsOnlyItsOwnCells) {
  const int row = Own(8, "1", 1);
  Own(4, "2", 0);
  // A loot cell on a canvas of its own, and a cell in the closed shop window's slot.
  engine::GameObject* loot = interface_test::MakeCanvas(world, "LootPanel", {400.0f, 400.0f});
  // The loot slot has the backpack type, so a redraw that cleared cells by slot type or tag alone
  // would take this cell too.
  Slot& lootSlot = inventory_test::WindowSlots::Place(*factory, Slot::kBackpack, 0, "LootSlot",
                                                      loot, {0.0f, 0.0f});
  MetricsTypes::Inventory found;
  found.item_id = 6;
  found.count = "1";
  // The loot cell is made from a record that is not stored, with 0 as its row, while the shop's
  // cell below is made from a stored row's id and no record.
  engine::Ref<engine::GameObject> lootCell = factory->GenerateItemObject(0, &found, true, false);
  lootCell->GetComponent<DragHandler>()->MoveInto(lootSlot);
  engine::Ref<engine::GameObject> shopCell =
      factory->GenerateItemObject(row, nullptr, false, false);
  shopCell->GetComponent<DragHandler>()->MoveInto(*shop.equipment[1]);

  Open(inventory);
  // The first cell is held across the redraw: the grid shows item 4 again afterwards, but in a new
  // object, and the old one must be gone.
  const engine::Ref<engine::GameObject> drawn = inventory.GridCells()[0]->gameObject();
  inventory.window->redrawInventoryItems(0);
  world.Frames(1, inventory_test::kFrame);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(inventory.GridItems(), std::vector<int>{4});
  EXPECT_TRUE(lootCell && lootCell->activeSelf());
  EXPECT_EQ(lootCell->transform()->parent(), lootSlot.transform());
  EXPECT_TRUE(shopCell);
  EXPECT_EQ(shopCell->transform()->parent(), shop.equipment[1]->transform());

  // The closed shop window draws nothing into the open window's grid.
  const engine::Ref<engine::GameObject> kept = inventory.GridCells()[0]->gameObject();
  // The grid's content alone would not show a needless redraw, since item 4 would simply return.
  // The held cell does, because a redraw would destroy it.
  shop.window->redrawInventoryItems(0);
  world.Frames(1, inventory_test::kFrame);
  EXPECT_TRUE(kept);
  EXPECT_EQ(inventory.GridItems(), std::vector<int>{4});
}

TEST_F(ShowInventoryGridTest, ACellTheFactoryCannotDrawIsLoggedAndTheRestIsDrawn) {
  Own(4, "2", 0);
  // The row that cannot be drawn stands between two that can, so item 5 in the grid proves that
  // the loop goes on after the failure.
  const int missing = Own(77, "1", 0);
  Own(5, "1", 0);
  Open(inventory);
  EXPECT_EQ(inventory.GridItems(), (std::vector<int>{4, 5}));
  EXPECT_EQ(
      world.TakeErrorLines("inventory row " + std::to_string(missing) + " is not drawn").size(),
      1u);
}

}  // namespace
