// The Eat, Split and Delete buttons of the inventory window on the selected
// cell, each checked against the ledger of what the player owns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::ItemWindowsCanvas;
using inventory_test::kFrame;
using Ledger = InventoryLedger;

// The tests set the window's selected cell directly and call the button handlers, so no drag or
// tap is involved. The ledger shows what was stored, while the recorder and the router show the
// events and animations that went with it.
class ShowInventoryActionsTest : public ItemWindowsCanvas {
 protected:
  // Opens the inventory window and selects the cell of backpack position `index`.
  DragHandler& Select(std::size_t index) {
    // The window is opened only when it is closed, so rows added with Own before the first Select
    // are there when it opens. A test that changes the rows later closes the window first.
    if (!inventory.object->activeSelf()) Open(inventory);
    DragHandler* cell = inventory.GridCells().at(index);
    EXPECT_NE(cell, nullptr);
    inventory.window->selectedItem = cell->gameObject();
    return *cell;
  }
  DragHandler& SelectWorn(int placement) {
    if (!inventory.object->activeSelf()) Open(inventory);
    DragHandler* cell = inventory.equipment[placement]->ItemCell();
    EXPECT_NE(cell, nullptr);
    inventory.window->selectedItem = cell->gameObject();
    return *cell;
  }
  // The counts of the item's rows, in table order.
  std::vector<std::string> CountsOf(int item) {
    std::vector<std::string> counts;
    for (const auto& row : Inventory())
      if (row->item_id == item) counts.push_back(row->count);
    return counts;
  }
  // Compares whole journal entries, so an event that carries more text after its type is not
  // counted.
  int Statuses(const std::string& type) {
    int n = 0;
    for (const std::string& entry : recorder->journal) n += entry == type ? 1 : 0;
    return n;
  }
  std::string Header() { return inventory.TextAt("Inventory/Inventory title"); }

  Ledger ledger{folder.File("metrics.db")};
};

// The stack of 3 goes down to 2 and keeps its row. The next two pieces empty it, and the row goes
// with the last one: the count falls by 2 and the rows by 1.
TEST_F(ShowInventoryActionsTest, EatingTakesOnePieceAndTheLastOneTakesTheRow) {
  Own(4, "3", 0);
  const auto before = ledger.Take();
  Select(0);
  inventory.window->eatSelectedItem();
  EXPECT_EQ(CountsOf(4), std::vector<std::string>{"2"});
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::CountOf(4), -1}});
  EXPECT_EQ(router->animations, std::vector<std::string>{"4"});
  EXPECT_EQ(Statuses("ConsumeItem"), 1);

  const auto middle = ledger.Take();
  inventory.window->eatSelectedItem();
  // No new Select in between: the selection survives a bite as long as pieces are left.
  inventory.window->eatSelectedItem();
  world.Frames(1, kFrame);
  EXPECT_TRUE(CountsOf(4).empty());
  EXPECT_EQ(inventory.GridItems(), std::vector<int>{});
  EXPECT_EQ(Header(), "Backpack    <color=#E1B155>0</color>/8");
  ledger.ExpectChanges(middle, ledger.Take(),
                       {{Ledger::CountOf(4), -2}, {Ledger::RowsOf(4, 0), -1}});
  // The removed cell counts as no selection: nothing more is eaten or raised.
  recorder->Clear();
  inventory.window->eatSelectedItem();
  EXPECT_EQ(Statuses("ConsumeItem"), 0);
}

TEST_F(ShowInventoryActionsTest, MedicineRestoresItsWholeAmountWithinTheMaximum) {
  Own(5, "2", 0);
  // One piece restores 25. From 50 that gives 75; from 90 it would give 115, but the result stops
  // at the maximum of 100. The two cases use up both pieces, so the row is gone at the end.
  const struct {
    float health;
    float after;
  } cases[] = {{50.0f, 75.0f}, {90.0f, 100.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.health));
    player->health = c.health;
    Select(0);
    inventory.window->eatSelectedItem();
    EXPECT_FLOAT_EQ(player->health, c.after);
  }
  EXPECT_TRUE(CountsOf(5).empty());
}

TEST_F(ShowInventoryActionsTest, EatingAWeaponChangesNothingButRaisesConsumeItem) {
  Own(1, "1", 0);
  const auto before = ledger.Take();
  Select(0);
  inventory.window->eatSelectedItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  // The event follows the press on a selected cell and not the eating: a weapon raises it although
  // nothing is consumed and no animation plays.
  EXPECT_EQ(Statuses("ConsumeItem"), 1);
  EXPECT_TRUE(router->animations.empty());

  // No selection: no event either, and the highlights still go.
  inventory.window->selectedItem = nullptr;
  // Highlights something first, so the check on the opacity of slot 9 further down shows that the
  // press cleared it even without a selection.
  inventory.window->highlightSlot(8);
  inventory.window->eatSelectedItem();
  EXPECT_EQ(Statuses("ConsumeItem"), 1);
  EXPECT_EQ(ItemWindowPaint::ImageOf(inventory.equipment[9]->highlighter.get())->color().a, 0.0f);
}

TEST_F(ShowInventoryActionsTest, SplittingPutsTheBiggerHalfIntoTheFirstFreeCell) {
  // The new cell gets half the count rounded up and the old one keeps the rest: 5 / 2 = 2.5 gives
  // 3 and leaves 2. A fraction stays with the old cell: 1.45 / 2 = 0.725 gives 1 and leaves 0.45.
  const struct {
    const char* count;
    const char* kept;
    const char* split;
  } cases[] = {
      {"5", "2", "3"}, {"4", "2", "2"}, {"2", "1", "1"}, {"3", "1", "2"}, {"1.45", "0.45", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    for (const auto& row : Inventory()) metrics().DeleteRowData(row);
    // The stack stands between two other items in position 1, so the first free cell is position 3
    // and not the one next to the stack.
    Own(1, "1", 0);
    Own(6, c.count, 0);
    Own(2, "1", 0);
    const auto before = ledger.Take();
    Select(1);
    inventory.window->splitSelectedItem();
    world.Frames(1, kFrame);
    EXPECT_EQ(CountsOf(6), (std::vector<std::string>{c.kept, c.split}));
    // Only the number of rows grows. The total count is the same before and after, so a piece lost
    // or gained by the split would fail here.
    ledger.ExpectChanges(before, ledger.Take(), {{Ledger::RowsOf(6, 0), 1}});
    // The new cell stands in the first empty cell of the grid.
    const std::vector<DragHandler*> cells = inventory.GridCells();
    ASSERT_NE(cells[3], nullptr);
    EXPECT_EQ(cells[3]->rowData->item_id, 6);
    EXPECT_EQ(Header(), "Backpack    <color=#E1B155>4</color>/8");
    // Closed so that the next Select opens the window again and shows the rows of the next case.
    Close(inventory);
  }
}

TEST_F(ShowInventoryActionsTest, ASplitNeedsAStackAStoredRowAndAFreeCell) {
  // A full grid: eight rows, the plank stack among them.
  for (int item : {1, 2, 3, 14, 8, 11, 12}) Own(item, "1", 0);
  Own(6, "4", 0);
  const auto before = ledger.Take();
  // Position 7 is the last of the eight cells and holds the stack of 4. It could be split, but the
  // new half would have no cell to go to.
  Select(7);
  inventory.window->splitSelectedItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  // A single piece.
  Select(0);
  inventory.window->splitSelectedItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_EQ(inventory.GridItems().size(), 8u);
}

TEST_F(ShowInventoryActionsTest, DeletingThrowsTheWholeRowAway) {
  Own(6, "7", 0);
  Own(4, "2", 0);
  const auto before = ledger.Take();
  Select(0);
  inventory.window->deleteSelectedItem();
  world.Frames(1, kFrame);
  // The whole stack goes in one press: all 7 pieces and their row, while the other item keeps its
  // own.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(6), -7}, {Ledger::RowsOf(6, 0), -1}});
  EXPECT_EQ(Header(), "Backpack    <color=#E1B155>1</color>/8");
  for (DragHandler* cell : inventory.GridCells()) EXPECT_TRUE(!cell || cell->rowData->item_id == 4);
  // Its cell is gone, so a second press finds no selection.
  inventory.window->deleteSelectedItem();
  EXPECT_TRUE(Logged("NO SELECTED ITEM"));
  // Still compared with the state before the first press, so the same single deletion shows that
  // the second press took nothing more.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(6), -7}, {Ledger::RowsOf(6, 0), -1}});
}

TEST_F(ShowInventoryActionsTest, DeletingAWornHelmetRefreshesThePlayer) {
  Own(8, "1", 1);
  StartPlayer();
  ASSERT_FLOAT_EQ(player->healthMax, 110.0f);
  // Health is set to the raised maximum, so the loss of the helmet must lower both: the maximum
  // from 110 to 100 and the current health with it.
  player->health = 110.0f;
  SelectWorn(1);
  // Cleared after the window has been opened and the cell selected, so events raised by those
  // steps are not counted.
  recorder->Clear();
  inventory.window->deleteSelectedItem();
  EXPECT_FLOAT_EQ(player->healthMax, 100.0f);
  EXPECT_FLOAT_EQ(player->health, 100.0f);
  EXPECT_EQ(inventory.TextAt("Status/Stat 4/Text"), "100");
  EXPECT_EQ(Statuses("Profile"), 1);
  EXPECT_EQ(Statuses("ConsumeItem"), 1);
  Wait(0.6f);
  // Either event name is accepted, but there must be exactly one in total.
  EXPECT_EQ(Statuses("Undressing") + Statuses("Dressing"), 1);
}

// Item 10 is refused with the same message as a press without a selection, and both its row and
// its cell stay.
TEST_F(ShowInventoryActionsTest, AKeptItemIsNeverThrownAway) {
  Own(10, "1", 0);
  const auto before = ledger.Take();
  Select(0);
  inventory.window->deleteSelectedItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_TRUE(Logged("NO SELECTED ITEM"));
  EXPECT_EQ(inventory.GridItems(), std::vector<int>{10});
}

}  // namespace
