/*
 * Plays whole loot sessions on the full panel: records are offered, dragged by pointer or taken
 * with pickAll, and closePickup ends the search. Loot that is dragged is staged in the
 * LootSession, which tracks whether a record is offered, in the backpack or worn. The results are
 * read in two places: the journal tells what was left as loot, and ledger snapshots from before
 * and after tell what changed in the storage. The backpack must therefore be filled before the
 * first snapshot. After pickAll the panel stays up for half a second, so the tests wait 0.6 s
 * before they look at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include "engine/core/World.h"
#include "game/inventory/LootCells.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/ShowInventory.h"
#include "support/InventoryKill.h"
#include "support/LootWindowsCanvas.h"

namespace {

using inventory_test::kFrame;
using Ledger = inventory_test::InventoryLedger;
using testing::ElementsAre;
using testing::IsEmpty;

class ShowInventoryPickupTest : public inventory_test::LootWindowsCanvas {
 protected:
  // A backpack with `free` of its 8 cells empty: planks 6 in one row each.
  void FillBackpack(int free) {
    // Each call of Own adds a separate row, so FillBackpack(1) stores seven planks in cells 0 to 6
    // and leaves cell 7 free.
    for (int i = 0; i < 8 - free; ++i) Own(6, "1", 0);
  }
  // Loot can also come up in the small window, so the helper makes sure that the full panel is the
  // one in use. It returns void because the ASSERT macros require that.
  void OpenPanel(const Loot& loot) {
    ShowLoot(loot);
    ASSERT_TRUE(full.object->activeSelf());
    ASSERT_FALSE(small->gameObject()->activeSelf());
  }
  // Null when the place is empty, which the tests use to see that a record has left it.
  DragHandler* LootCell(int place) { return LootSlot(place).ItemCell(); }
  // How many of the panel's records are at a place now.
  int Where(LootSession::Place place) { return full.window->lootSession().CountAt(place); }
  bool Open() const { return full.object->activeSelf(); }
};

TEST_F(ShowInventoryPickupTest, TakeAllFillsTheFreeCellsPaysTheMoneyAndLeavesTheRest) {
  struct Case {
    const char* name;
    int free;
    Loot loot;
    std::vector<Ledger::Change> changes;
    // A leftover begins with the item and its count, so "5:3:0" is item 5 three times. The order
    // matters in these lists.
    std::vector<std::string> leftovers;
  };
  // Take-all works from the last place to the first. With one free cell, item 8 in the second
  // place gets it and item 4 is left. The two planks need no cell, because they join a row already
  // held: the count of item 6 rises by 2 and no row is added. In the last case the panel's three
  // places are left in the order 11, 8, 4, and the fourth record, 12, follows them.
  const std::vector<Case> cases = {
      {"two new items and 50 money, one free cell",
       1,
       {Record(4), Record(8), Money(50)},
       {{Ledger::kWood, 50}, {Ledger::CountOf(8), 1}, {Ledger::RowsOf(8, 0), 1}},
       {"4:1:0"}},
      {"three new items, no free cell",
       0,
       {Record(4), Record(8), Record(11)},
       {},
       {"11:1:0", "8:1:0", "4:1:0"}},
      {"an item held and a new one, no free cell",
       0,
       {Record(6, "2"), Record(11)},
       {{Ledger::CountOf(6), 2}},
       {"11:1:0"}},
      {"a fourth record",
       0,
       {Record(4), Record(8), Record(11), Record(12)},
       {},
       {"11:1:0", "8:1:0", "4:1:0", "12:1:0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows and journal are emptied for each case, because both the free cells and the leftovers
    // read at the end would otherwise include the case before.
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    journal->heard.clear();
    FillBackpack(c.free);
    const auto before = ledger.Take();
    OpenPanel(c.loot);
    full.window->pickAll();
    // The panel is still open right after the call and closes on its own within the 0.6 s below.
    EXPECT_TRUE(Open());
    Wait(0.6f);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(G::O->Variables->lockClicks);
    EXPECT_EQ(LeftoversOfTheEnd(), c.leftovers);
    ledger.ExpectChanges(before, ledger.Take(), c.changes);
  }
}

TEST_F(ShowInventoryPickupTest, TheLootPlacesShowEachRecordOnceWhetherThePanelWasOnOrOff) {
  for (const bool onScreen : {false, true}) {
    SCOPED_TRACE(onScreen ? "panel already on screen" : "panel switched off");
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    journal->heard.clear();
    FillBackpack(1);
    // With the panel already on, opening the loot does not switch it on again. The records must be
    // drawn without that switch, and not twice when it does happen.
    full.object->SetActive(onScreen);
    world.Frames(1, kFrame);
    const auto before = ledger.Take();
    OpenPanel({Record(4), Record(8), Record(11)});
    std::vector<int> shown;
    for (DragHandler* cell : CellsIn(full.window->itemsContent.get()))
      shown.push_back(cell && cell->rowData ? cell->rowData->item_id : -1);
    EXPECT_THAT(shown, ElementsAre(4, 8, 11));
    // The cells are counted apart from the places, since two cells lying in one place could pass
    // for a single one in the list above.
    EXPECT_EQ(LootCells::CountCells(*full.window->itemsContent), 3);
    // The cells shown are the session's own: a drop stages the record.
    Drag(At(LootSlot(1)), At(GridSlot(7)));
    EXPECT_EQ(Where(LootSession::Place::Backpack), 1);
    full.window->closePickup();
    EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("11:1:0", "4:1:0"));
    ledger.ExpectChanges(before, ledger.Take(),
                         {{Ledger::CountOf(8), 1}, {Ledger::RowsOf(8, 0), 1}});
  }
}

TEST_F(ShowInventoryPickupTest, AStoredRowDraggedIntoTheLootIsRemovedAtTheCloseAndLeftAsLoot) {
  FillBackpack(0);
  const int bandage = Own(5, "3", 0);
  // Eight planks and the bandage make nine rows. Removing the first plank leaves eight, with the
  // bandage last, in cell 7.
  metrics().DeleteRowData<MetricsTypes::Inventory>(Inventory().front()->id);
  const auto before = ledger.Take();
  OpenPanel({Record(4), Record(8)});
  ASSERT_EQ(full.GridItems().back(), 5);
  Drag(Centre(*full.GridCells()[7]->gameObject()), At(LootSlot(2)));
  ASSERT_TRUE(LootCell(2));
  // The cell in the loot still stands for the stored row, so the close knows which row to remove.
  EXPECT_EQ(LootCell(2)->rowData->id, bandage);
  EXPECT_FALSE(full.GridCells()[7]);
  full.window->closePickup();
  EXPECT_EQ(player->checkAvailableItems(5), 0.0f);
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("5:3:0", "8:1:0", "4:1:0"));
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(5), -3}, {Ledger::RowsOf(5, 0), -1}});
}

TEST_F(ShowInventoryPickupTest, AStoredRowDraggedOutAndTakenBackKeepsItsCount) {
  FillBackpack(1);
  const int bandage = Own(5, "3", 0);
  const auto before = ledger.Take();
  OpenPanel({Record(5), Record(8)});
  Drag(Centre(*full.GridCells()[7]->gameObject()), At(LootSlot(2)));
  ASSERT_TRUE(LootSlot(2).ItemCell());
  // Backwards from the last place: the bandage returns to the cell it had left, item 8 then finds
  // no cell, and the loose bandage joins the stored row, 3 + 1 = 4.
  full.window->pickAll();
  Wait(0.6f);
  // The same row id has survived the trip, so the ledger shows one more piece and no row removed
  // or added.
  ASSERT_TRUE(InventoryRow(bandage));
  EXPECT_EQ(InventoryRow(bandage)->count, "4");
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("8:1:0"));
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::CountOf(5), 1}});
}

TEST_F(ShowInventoryPickupTest, LootDroppedOnTheHelmetSlotIsWornAtTheClose) {
  // The backpack is full on purpose: wearing loot must not need a free cell.
  FillBackpack(0);
  const auto before = ledger.Take();
  OpenPanel({Record(8), Record(4)});
  Drag(At(LootSlot(0)), At(*full.equipment[1]));
  ASSERT_TRUE(full.equipment[1]->ItemCell());
  EXPECT_EQ(Where(LootSession::Place::Equipment), 1);
  // Cleared after the drop, so the one "Dressing" counted below comes from the close and not from
  // the drag.
  recorder->Clear();
  full.window->closePickup();
  Wait(0.6f);
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("4:1:0"));
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::CountOf(8), 1}, {Ledger::RowsOf(8, 1), 1}});
  EXPECT_EQ(recorder->Count("Dressing"), 1);
}

TEST_F(ShowInventoryPickupTest, ABagPutOnOrTakenOffMidSessionKeepsEveryRecord) {
  FillBackpack(1);
  const int bag = Own(9, "1", 0);
  // Seven planks and the bag, less the first plank, leave planks in cells 0 to 5, the bag in cell
  // 6 and cell 7 free.
  metrics().DeleteRowData<MetricsTypes::Inventory>(Inventory().front()->id);
  const auto before = ledger.Take();
  OpenPanel({Record(4), Record(8), Record(11)});
  // Loot 11 staged in the one free cell, then the bag worn: four more cells.
  Drag(At(LootSlot(2)), At(GridSlot(7)));
  EXPECT_EQ(Where(LootSession::Place::Backpack), 1);
  const int bagCell = 6;
  ASSERT_EQ(full.GridCells()[bagCell]->rowData->id, bag);
  Drag(At(GridSlot(bagCell)), At(*full.equipment[5]));
  EXPECT_EQ(full.GridSlots(), 12);
  EXPECT_EQ(Where(LootSession::Place::Backpack), 1);
  // One staged and two offered still make the three records of the start: the redraw into twelve
  // cells has neither lost nor doubled one.
  EXPECT_EQ(Where(LootSession::Place::Offered), 2);
  ASSERT_TRUE(LootCell(0));
  ASSERT_TRUE(LootCell(1));
  EXPECT_FALSE(LootCell(2));
  // An "Inventory" redraw draws the same.
  PlacementFollowUps::Status("Inventory");
  world.Frames(1, kFrame);
  EXPECT_EQ(Where(LootSession::Place::Backpack), 1);
  const std::vector<int> items = full.GridItems();
  // The staged record is not a stored row, so a redraw has to put it back itself, and exactly
  // once.
  EXPECT_EQ(std::count(items.begin(), items.end(), 11), 1);
  full.window->closePickup();
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("8:1:0", "4:1:0"));
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(11), 1},
                        {Ledger::RowsOf(11, 0), 1},
                        {Ledger::RowsOf(9, 0), -1},
                        {Ledger::RowsOf(9, 5), 1}});
}

TEST_F(ShowInventoryPickupTest, StagedLootThatLosesItsCellGoesBackToTheLoot) {
  FillBackpack(0);
  const int bag = Own(9, "1", 5);
  for (int i = 0; i < 3; ++i) Own(12, "1", 0);
  // Seven planks and three of item 12 fill ten of the twelve cells that the worn bag gives, so
  // cells 10 and 11 are free for loot.
  metrics().DeleteRowData<MetricsTypes::Inventory>(Inventory().front()->id);
  const auto before = ledger.Take();
  OpenPanel({Record(4), Record(8), Record(11)});
  ASSERT_EQ(full.GridSlots(), 12);
  Drag(At(LootSlot(0)), At(GridSlot(10)));
  Drag(At(LootSlot(1)), At(GridSlot(11)));
  EXPECT_EQ(Where(LootSession::Place::Backpack), 2);
  // The bag taken off into the last free cell: eight cells, the loot comes back.
  Drag(At(*full.equipment[5]), At(LootSlot(0)));
  // Without the bag there are eight cells for ten stored rows. The staged loot gives way, while
  // the stored rows stay in the storage even where no cell is left for them.
  EXPECT_EQ(full.GridSlots(), 8);
  EXPECT_EQ(Where(LootSession::Place::Backpack), 0);
  full.window->closePickup();
  EXPECT_FALSE(InventoryRow(bag));
  const auto left = LeftoversOfTheEnd();
  // Three offered records and the bag make four, one more than the panel has places, so none may
  // be dropped for lack of a place. Their order is left open here.
  EXPECT_EQ(left.size(), 4u);
  for (const char* record : {"4:1:0", "8:1:0", "11:1:0", "9:1:0"})
    EXPECT_EQ(std::count(left.begin(), left.end(), record), 1) << record;
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(9), -1}, {Ledger::RowsOf(9, 5), -1}});
}

TEST_F(ShowInventoryPickupTest, CloseWithinTakeAllsHalfSecondEndsTheSearchOnce) {
  FillBackpack(0);
  OpenPanel({Record(4), Money(10)});
  full.window->pickAll();
  full.window->closePickup();
  // The wait runs past the moment when take-all would have closed the panel, so a second end would
  // have been noted by now.
  Wait(1.0f);
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("4:1:0"));
  // A new opening is not closed by the old take-all.
  OpenPanel({Record(4), Record(8)});
  full.window->pickAll();
  // This opening comes while the second session's take-all is still waiting to close the panel.
  OpenPanel({Record(11), Record(12)});
  Wait(1.0f);
  EXPECT_TRUE(Open());
  // The first search ended with closePickup and the second when the third loot was opened. The
  // third is still running, so it has no end yet.
  EXPECT_EQ(journal->Ends().size(), 2u);
}

TEST_F(ShowInventoryPickupTest, TheTopCameraLooksFiftyDegreesDownAlongMinusZUpright) {
  FillBackpack(0);
  OpenPanel({Record(4), Record(8)});
  engine::GameObject* camera = full.window->pCam.get();
  ASSERT_TRUE(camera);
  // The camera hangs on the root and not on the body itself, unlike the front camera of the
  // inventory window.
  EXPECT_EQ(camera->transform()->parent(), body->transform()->root());
  testing_support::ExpectNear(camera->transform()->localPosition(), {2.0f, 2.0f, 6.5f});
  const float down = glm::radians(50.0f);
  // For 50 degrees this is about (0, -0.77, -0.64): steeply down, with the rest along minus z and
  // nothing sideways.
  testing_support::ExpectNear(camera->transform()->forward(),
                              {0.0f, -std::sin(down), -std::cos(down)});
  // The direction alone leaves the roll open. Upright, the up vector has a y of cos 50 degrees,
  // about 0.64; upside down it would be negative.
  EXPECT_GT(camera->transform()->up().y, 0.5f);
  EXPECT_NEAR(camera->transform()->right().x, -1.0f, 1e-4f);
  full.window->closePickup();
  EXPECT_FALSE(full.window->pCam);
}

TEST_F(ShowInventoryPickupTest, TakeAllAndTheCloseAreWholeOrAbsent) {
  FillBackpack(1);
  const int plank = Inventory().front()->id;
  OpenPanel({Record(4), Record(8), Money(25)});
  // The plank swaps places with loot 4, which is staged in the grid.
  Drag(Centre(*full.GridCells()[0]->gameObject()), At(LootSlot(0)));
  ASSERT_EQ(LootSlot(0).ItemCell()->rowData->id, plank);
  // The close exchanges one plank for one piece of item 4, both or neither. The 25 money is
  // missing from this list because closing does not take it; it appears with take-all below.
  inventory_test::ExpectWholeOrNothing(ledger, metrics(), [&] { full.window->closePickup(); },
                                       {{Ledger::CountOf(6), -1},
                                        {Ledger::RowsOf(6, 0), -1},
                                        {Ledger::CountOf(4), 1},
                                        {Ledger::RowsOf(4, 0), 1}});
  // The one free cell is the staged loot's: take-all pays and takes no new item.
  inventory_test::ExpectWholeOrNothing(ledger, metrics(), [&] { full.window->pickAll(); },
                                       {{Ledger::kWood, 25}});
}

}  // namespace
