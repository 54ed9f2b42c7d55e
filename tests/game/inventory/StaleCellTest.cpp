// Cells whose row changed behind them, and counts that are not numbers: a
// log line, nothing written, nothing eaten, no crash.

#include "game/inventory/DragHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"

namespace {

using inventory_test::InventoryLedger;

class StaleCellTest : public inventory_test::InventoryCanvas {
 protected:
  // The ledger opens the metrics.db of the inherited folder; base classes are built before this
  // member, so the folder is there by then.
  InventoryLedger ledger{folder.File("metrics.db")};
};

TEST_F(StaleCellTest, ACellWhoseRowIsGoneOrReusedWritesNothing) {
  struct Action {
    const char* name;
    // The gestures ignore the cell they are given and work through screen positions; the written
    // count calls setCount on it directly.
    std::function<void(DragHandler&)> run;
  };
  const Action actions[] = {
      {"moved to a free backpack slot",
       [&](DragHandler&) { Drag(At(*backpack[0]), At(*backpack[2])); }},
      {"eaten by a double tap", [&](DragHandler&) { DoubleTap(At(*backpack[0])); }},
      {"eaten in the eat zone",
       [&](DragHandler&) { Drag(At(*backpack[0]), At(Zone(Slot::kEatZone))); }},
      {"split", [&](DragHandler&) { Drag(At(*backpack[0]), At(Zone(Slot::kSplitZone))); }},
      {"thrown away", [&](DragHandler&) { Drag(At(*backpack[0]), At(Zone(Slot::kTrashZone))); }},
      {"swapped with a backpack item",
       [&](DragHandler&) { Drag(At(*backpack[0]), At(*backpack[1])); }},
      {"given a written count", [&](DragHandler& cell) { cell.setCount(1, true, false); }},
  };
  for (const bool reused : {false, true}) {
    for (const Action& action : actions) {
      SCOPED_TRACE(std::string(action.name) + (reused ? ", its id reused" : ", its row gone"));
      // Item 6 is the swap's target, and its row is added before item 4's, so the row deleted
      // below is the newest and the next one added can get its id.
      Owned(6, "1", *backpack[1]);
      DragHandler& cell = Owned(4, "4", *backpack[0]);
      const int id = cell.rowData->id;
      metrics().DeleteRowData<MetricsTypes::Inventory>(id);
      if (reused) {
        // A new row with another id would leave the cell's row merely gone and repeat the first
        // round, so the test stops here.
        ASSERT_EQ(Own(8, "1", 0), id);
      }
      player->food = 50;
      // Taken after the delete and the reuse, so the ledger compares what the action alone did;
      // the empty list below allows no change.
      const auto before = ledger.Take();
      action.run(cell);
      Wait(0.6f);
      ledger.ExpectChanges(before, ledger.Take(), {});
      EXPECT_EQ(player->food, 50);
      EXPECT_EQ(world
                    .TakeErrorLines(reused ? "now holds item 8; nothing written"
                                           : "is no longer stored; nothing written")
                    .size(),
                1u);
      EXPECT_EQ(cell.CurrentSlot(), backpack[0]) << "the cell goes home";
      EXPECT_EQ(backpack[1]->ItemCell()->dictData.id, 6);
      // Clears all tagged cells and then their rows, item 6's included, so the next action finds
      // both backpack slots free.
      for (engine::GameObject* go : world.FindGameObjectsWithTag(DragHandler::kTag))
        go->GetComponent<DragHandler>()->RemoveFromScene();
      metrics().DeleteTableData(Inventory());
      Wait(1.5f);
    }
  }
}

TEST_F(StaleCellTest, ACountThatIsNoNumberIsNeitherEatenNorSplitButMoves) {
  struct Case {
    const char* name;
    Slot* to;
    // Null marks the case that must succeed, and it also selects the slot expected at the end.
    const char* error;
  };
  const Case cases[] = {
      {"eaten", &Zone(Slot::kEatZone), "Eating: the count 'some' of inventory row"},
      {"split", &Zone(Slot::kSplitZone), "Split: the count 'some' of inventory row"},
      {"moved", backpack[3], nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int id = Own(4, "some", 0);
    DragHandler& cell = Put(id, *backpack[0]);
    world.TakeErrorLines("is not a number; shown as 0");
    // The cell now holds a usable 3 while its row still says "some", so eating or splitting by the
    // cell's own number would show up as a change.
    cell.countValue = 3;  // as a window may show it
    const auto before = ledger.Take();
    Drag(At(*backpack[0]), At(*c.to));
    ledger.ExpectChanges(before, ledger.Take(), {});
    EXPECT_EQ(InventoryRow(id)->count, "some");
    if (c.error) {
      EXPECT_EQ(world.TakeErrorLines(c.error).size(), 1u);
    }
    // A refused cell is back in slot 0; the moved one stays in slot 3, since a move needs no
    // number.
    EXPECT_EQ(cell.CurrentSlot(), c.error ? backpack[0] : backpack[3]);
    cell.RemoveFromScene();
    metrics().DeleteTableData(Inventory());
    Wait(1.5f);
  }
}

}  // namespace
