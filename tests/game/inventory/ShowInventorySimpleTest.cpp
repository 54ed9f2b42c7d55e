// The simple backpack window: its seeding, its grid under a filter, and its
// Eat, Split and Delete buttons, each checked against the ledger.

#include "game/inventory/ShowInventorySimple.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Variables.h"
#include "support/SpareBackpackCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::kFrame;
using Ledger = InventoryLedger;

// The tests drive the component through its own methods: a cell is put in selectedItem, a button
// method runs, and ledger snapshots from before and after are compared.
class ShowInventorySimpleTest : public inventory_test::SpareBackpackCanvas {
 protected:
  void SetUp() override {
    SpareBackpackCanvas::SetUp();
    simple = window->AddComponent<ShowInventorySimple>();
  }
  // Opens the window and selects the cell at backpack position `index`.
  DragHandler& Select(std::size_t index) {
    // A closed window is opened here, so a snapshot taken before the first Select also catches
    // anything the opening writes.
    if (!window->activeSelf()) Open();
    DragHandler* cell = Cells().at(index);
    EXPECT_NE(cell, nullptr);
    simple->selectedItem = cell->gameObject();
    return *cell;
  }
  ShowInventorySimple* simple = nullptr;
};

TEST_F(ShowInventorySimpleTest, OnlyANeverSeededSaveGetsTheStartingItems) {
  // Item 1 is stored but not drawn among the backpack items, so a new save ends with 2 + 1 = 3
  // rows.
  G::O->Variables->initialItems = {4, 6, 1};
  const struct {
    const char* name;
    int initialized;
    std::vector<int> drawn;
  } cases[] = {{"a new save", 0, {4, 6}}, {"an emptied backpack", 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases start from an empty table and log the same "FOUND ITEMS: 0", so only
    // game_initialized decides whether items are given.
    for (const auto& row : Inventory()) metrics().DeleteRowData(row);
    SetVariable("game_initialized", c.initialized);
    Open();
    EXPECT_TRUE(Logged("FOUND ITEMS: 0"));
    EXPECT_EQ(Items(), c.drawn);
    EXPECT_EQ(static_cast<int>(Inventory().size()),
              static_cast<int>(c.drawn.size()) + (c.initialized ? 0 : 1));
    for (const auto& row : Inventory()) EXPECT_EQ(row->count, "1");
    // Enabled again with rows present: nothing more.
    Close();
    EXPECT_TRUE(Cells().empty());
    const auto before = ledger.Take();
    Open();
    ledger.ExpectChanges(before, ledger.Take(), {});
    Close();
  }
}

TEST_F(ShowInventorySimpleTest, TheGridFillsTheBackpackAndAFilterKeepsOneColour) {
  Own(8, "1", 1);
  Own(4, "2", 0);
  Own(6, "3", 0);
  // Four rows are owned, but the helmet at placement 1 is worn and stays out of the count, so the
  // title reads 3 of 8.
  Own(7, "1", 0);
  Open();
  EXPECT_EQ(Cells().size(), 8u);
  EXPECT_EQ(Items(), (std::vector<int>{4, 6, 7}));
  EXPECT_NE(slots.equipment[1]->ItemCell(), nullptr);
  EXPECT_EQ(TextAt("Inventory/Inventory title"), "РЮКЗАК    <color=#E1B155>3</color>/8");
  // Each redraw is followed by a frame before the cells are read. Filter 31 removes the plank's
  // cell but keeps the five free ones: 8 - 1 = 7.
  simple->redrawInventoryItems(31);
  world.Frames(1, kFrame);
  // Food of either place type stays; the plank's slot goes.
  EXPECT_EQ(Items(), (std::vector<int>{4, 7}));
  EXPECT_EQ(Cells().size(), 7u);
  // The chosen tab's target lies 30 units beyond that of an unchosen one.
  EXPECT_EQ(world.Find("Filter switches/Tab31")->GetComponent<InventoryFilter>()->targetX, 1158);
  EXPECT_EQ(world.Find("Filter switches/Tab0")->GetComponent<InventoryFilter>()->targetX, 1128);
}

TEST_F(ShowInventorySimpleTest, EatingFeedsThePlayerAndStoresTheCount) {
  Own(4, "3", 0);
  player->food = 50;
  const auto before = ledger.Take();
  Select(0);
  simple->eatSelectedItem();
  EXPECT_EQ(CountsOf(4), std::vector<std::string>{"2"});
  EXPECT_FLOAT_EQ(player->food, 75.0f);
  EXPECT_EQ(recorder->Count("ConsumeItem"), 1);
  // The change list is complete: one piece less and no row gone, because two pieces remain. The
  // food value goes from 50 to 75.
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::CountOf(4), -1}});
  // The next drawing shows what is stored.
  simple->redrawInventoryItems(0);
  world.Frames(1, kFrame);
  EXPECT_FLOAT_EQ(Cells().at(0)->countValue, 2.0f);
  // Anything but food or medicine is not eaten.
  Own(6, "2", 0);
  simple->redrawInventoryItems(0);
  world.Frames(1, kFrame);
  // The snapshot follows Own, so the plank's new row does not count as a change made by eating.
  const auto middle = ledger.Take();
  Select(1);
  simple->eatSelectedItem();
  ledger.ExpectChanges(middle, ledger.Take(), {});
}

TEST_F(ShowInventorySimpleTest, SplittingPutsTheBiggerHalfIntoTheFirstFreeCell) {
  Own(1, "1", 0);
  Own(6, "5", 0);
  const auto before = ledger.Take();
  Select(1);
  simple->splitSelectedItem();
  world.Frames(1, kFrame);
  EXPECT_EQ(CountsOf(6), (std::vector<std::string>{"2", "3"}));
  // The 5 pieces become 2 and 3, so their sum is unchanged and the ledger sees just one more row.
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::RowsOf(6, 0), 1}});
  // Cells 0 and 1 are taken, which makes index 2 the first free one.
  EXPECT_EQ(Cells().at(2)->rowData->item_id, 6);
  // A single piece does not split.
  const auto middle = ledger.Take();
  Select(0);
  simple->splitSelectedItem();
  ledger.ExpectChanges(middle, ledger.Take(), {});
}

TEST_F(ShowInventorySimpleTest, DeletingThrowsAwayWhatMayGoAndRefreshesTheWornGear) {
  Own(10, "1", 0);
  Own(6, "4", 0);
  const auto before = ledger.Take();
  Select(0);
  simple->deleteSelectedItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  // The refused delete logs this even though a cell was selected.
  EXPECT_TRUE(Logged("NO SELECTED ITEM"));
  Select(1);
  simple->deleteSelectedItem();
  world.Frames(1, kFrame);
  // The snapshot from before the refused delete is used again, so this difference covers both
  // attempts.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(6), -4}, {Ledger::RowsOf(6, 0), -1}});

  // A worn helmet: the player's maximum health drops with it.
  Own(8, "1", 1);
  StartPlayer();
  ASSERT_FLOAT_EQ(player->healthMax, 110.0f);
  // Closing and opening redraws the window, which gives the newly stored helmet a cell in its
  // slot.
  Close();
  Open();
  simple->selectedItem = slots.equipment[1]->ItemCell()->gameObject();
  // Cleared here so that the counts below belong to this delete alone.
  recorder->Clear();
  simple->deleteSelectedItem();
  EXPECT_FLOAT_EQ(player->healthMax, 100.0f);
  EXPECT_EQ(recorder->Count("Profile"), 1);
  EXPECT_EQ(recorder->Count("ConsumeItem"), 1);
}

}  // namespace
