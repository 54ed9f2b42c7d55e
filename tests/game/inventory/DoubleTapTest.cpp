// What a double tap on an item cell does: wear, swap or take off an item,
// or eat a piece.

#include "game/inventory/DragHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"

namespace {

using inventory_test::InventoryLedger;
using Ledger = InventoryLedger;
using Journal = std::vector<std::string>;

class DoubleTapTest : public inventory_test::InventoryCanvas {
 protected:
  // Base members are built first, so the folder exists when the ledger is given its path. Tests
  // take a snapshot before and after an action; ExpectChanges then compares the two, and an empty
  // list means that nothing may differ.
  Ledger ledger{folder.File("metrics.db")};
};

TEST_F(DoubleTapTest, ABackpackHelmetSwapsWithTheWornOne) {
  // The index of an equipment slot is also the placement stored for its row, here 1, while a row
  // in the backpack has placement 0 whichever cell it lies in.
  const int helmet = Owned(8, "1", *backpack[3]).rowData->id;
  const int cap = Owned(16, "0.95", *equipment[1]).rowData->id;
  const auto before = ledger.Take();
  DoubleTap(At(*backpack[3]));
  EXPECT_EQ(RowIn(*equipment[1]), helmet);
  EXPECT_EQ(RowIn(*backpack[3]), cap);
  EXPECT_EQ(PlacementOf(helmet), 1);
  EXPECT_EQ(PlacementOf(cap), 0);
  // Each item leaves one placement and enters the other. The total counts are not listed, so a
  // swap that lost or doubled a piece would fail here.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::RowsOf(8, 0), -1},
                        {Ledger::RowsOf(8, 1), 1},
                        {Ledger::RowsOf(16, 1), -1},
                        {Ledger::RowsOf(16, 0), 1}});
}

TEST_F(DoubleTapTest, AWornHelmetGoesToTheFirstFreeBackpackSlotWhileThereIsOne) {
  DragHandler& worn = Owned(8, "1", *equipment[1]);
  // Slots 2 and 5 stay free, so landing in 2 shows that the search takes the lowest free index and
  // not just any gap.
  for (int i = 0; i < inventory_test::kBackpackSlots; ++i)
    if (i != 2 && i != 5) Owned(4, "1", *backpack[i]);
  const auto before = ledger.Take();
  DoubleTap(At(*equipment[1]));
  EXPECT_EQ(worn.CurrentSlot(), backpack[2]);
  EXPECT_EQ(PlacementOf(worn.rowData->id), 0);
  // The slot a cell returns to after a drag has to follow the move, or a later release could send
  // it back to the equipment.
  EXPECT_EQ(worn.startParent.get(), backpack[2]->transform());
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::RowsOf(8, 1), -1}, {Ledger::RowsOf(8, 0), 1}});

  // Back on, and with the backpack full nothing happens.
  Wait(1.5f);
  DoubleTap(At(*backpack[2]));
  ASSERT_EQ(worn.CurrentSlot(), equipment[1]);
  // Slot 2 became free again when the helmet went back on, so filling 2 and 5 leaves no room in
  // the backpack.
  Owned(4, "1", *backpack[2]);
  Owned(4, "1", *backpack[5]);
  const auto full = ledger.Take();
  // The pause makes the earlier presses too old to pair with the next ones; otherwise the first
  // new press could complete a double tap by itself.
  Wait(1.5f);
  DoubleTap(At(*equipment[1]));
  EXPECT_EQ(worn.CurrentSlot(), equipment[1]);
  // A refused double tap must also leave the cell at its normal size, not stuck part way through a
  // press.
  EXPECT_EQ(worn.transform()->localScale(), engine::Vector3(1.0f));
  ledger.ExpectChanges(full, ledger.Take(), {});
}

TEST_F(DoubleTapTest, AWornWeaponSwapsWithTheLastListedWeaponSlot) {
  // All four weapon slots, 9 to 12, are taken, so the worn weapon has to swap. Row 0 goes from 9
  // to 12 and row 3 from 12 to 9, while the weapon in 10 stays although its slot comes first.
  const int rows[] = {
      Owned(14, "1", *equipment[9]).rowData->id, Owned(1, "1", *equipment[10]).rowData->id,
      Owned(2, "1", *equipment[11]).rowData->id, Owned(3, "1", *equipment[12]).rowData->id};
  const auto before = ledger.Take();
  DoubleTap(At(*equipment[9]));
  EXPECT_EQ(RowIn(*equipment[12]), rows[0]);
  EXPECT_EQ(RowIn(*equipment[9]), rows[3]);
  EXPECT_EQ(PlacementOf(rows[0]), 12);
  EXPECT_EQ(PlacementOf(rows[3]), 9);
  EXPECT_EQ(PlacementOf(rows[1]), 10);
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::RowsOf(14, 9), -1},
                        {Ledger::RowsOf(14, 12), 1},
                        {Ledger::RowsOf(3, 12), -1},
                        {Ledger::RowsOf(3, 9), 1}});
}

TEST_F(DoubleTapTest, AWeaponFromTheBackpackTakesTheFirstFreeWeaponSlot) {
  // With slot 9 taken, the first free weapon slot is 10. A free slot is preferred to a swap,
  // unlike in the test above.
  Owned(14, "1", *equipment[9]);
  const int knife = Owned(1, "1", *backpack[0]).rowData->id;
  DoubleTap(At(*backpack[0]));
  EXPECT_EQ(RowIn(*equipment[10]), knife);
  EXPECT_EQ(PlacementOf(knife), 10);
}

TEST_F(DoubleTapTest, AnItemWithNoSlotOfItsTypeStays) {
  DragHandler& odd = Owned(17, "1", *backpack[0]);
  const auto before = ledger.Take();
  DoubleTap(At(*backpack[0]));
  EXPECT_EQ(odd.CurrentSlot(), backpack[0]);
  ledger.ExpectChanges(before, ledger.Take(), {});
}

TEST_F(DoubleTapTest, FoodLosesOnePieceAndTheLastPieceGoesWithItsRow) {
  struct Case {
    int item;
    const char* count;
    std::vector<Ledger::Change> changes;
    bool cellStays;
  };
  // Item 4 feeds and item 5 heals. Eating one of three pieces changes only the count; eating the
  // last one takes the row and the cell as well.
  const Case cases[] = {
      {4, "3", {{Ledger::CountOf(4), -1}}, true},
      {4, "1", {{Ledger::CountOf(4), -1}, {Ledger::RowsOf(4, 0), -1}}, false},
      {5, "2", {{Ledger::CountOf(5), -1}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " x " + c.count);
    DragHandler& food = Owned(c.item, c.count, *backpack[1]);
    // The position is read before the tap, because the animation is expected there even when the
    // last piece takes its cell away.
    const engine::Vector2 at = At(*backpack[1]);
    // The Ref turns false once the object is destroyed, so it can be tested after the tap, when
    // the plain reference to the handler may no longer be valid.
    engine::Ref<engine::GameObject> object = food.gameObject();
    player->food = 50;
    player->health = 50;
    const auto before = ledger.Take();
    // Cleared after the item is placed, so that only what the tap causes is compared.
    recorder->Clear();
    canvasRouter->animations.clear();
    DoubleTap(At(*backpack[1]));
    ledger.ExpectChanges(before, ledger.Take(), c.changes);
    // Healing dresses the player again (the player state's own rule).
    EXPECT_EQ(recorder->journal, c.item == 5 ? (Journal{"Dressing", "Profile", "ConsumeItem"})
                                             : (Journal{"Profile", "ConsumeItem"}));
    // Starting from 50, item 4 adds 25 food and item 5 adds 20 health; neither touches the other
    // value.
    EXPECT_EQ(player->food, c.item == 4 ? 75 : 50);
    EXPECT_EQ(player->health, c.item == 5 ? 70 : 50);
    EXPECT_EQ(canvasRouter->animations,
              (std::vector<std::string>{std::to_string(c.item) + " at " +
                                        std::to_string(static_cast<int>(at.x)) + ", " +
                                        std::to_string(static_cast<int>(at.y))}));
    // A cell counts as gone when its object is destroyed or merely inactive, since removal hides
    // it first.
    EXPECT_EQ(static_cast<bool>(object) && object->activeSelf(), c.cellStays);
    // Frees the slot for the next case, which puts its item in the same place.
    if (object) object->GetComponent<DragHandler>()->RemoveFromScene();
    Wait(1.5f);
  }
}

}  // namespace
