// What an item cell shows of its row's count, and what it stores.

#include "game/inventory/DragHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"

namespace {

using inventory_test::InventoryLedger;

class DragHandlerCountTest : public inventory_test::InventoryCanvas {
 protected:
  static std::string Label(const DragHandler& cell) {
    return cell.countCurrent->GetComponent<engine::Text>()->text();
  }
  static engine::Color Bar(const DragHandler& cell) {
    return cell.durabiltyCurrent->GetComponent<engine::Image>()->color();
  }
  InventoryLedger ledger{folder.File("metrics.db")};
};

// Turns byte channels from 0 to 255 into the engine's 0 to 1 range, fully opaque.
engine::Color Bytes(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

TEST_F(DragHandlerCountTest, TheCountShowsPiecesBadgeAndDurability) {
  const engine::Color red = Bytes(224, 35, 7), orange = Bytes(249, 154, 3),
                      green = Bytes(108, 204, 90);
  struct Case {
    const char* count;
    bool badge;
    const char* label;
    int durability;
    engine::Color bar;
  };
  // The whole part of a count is the number of pieces and the fraction is the durability in
  // percent; a whole number means 100. So "2.5" shows 2 pieces and a half-length orange bar. The
  // percentage is cut, not rounded, after float arithmetic: 2.29 gives 28, 5.45 gives 44 and 2.07
  // gives 6. The badge appears only above one piece, so 1.7 has it and 0.95 does not.
  const Case cases[] = {
      {"1", false, "1", 100, green},   {"2", true, "2", 100, green},
      {"2.5", true, "2", 50, orange},  {"4.25", true, "4", 25, red},
      {"1.7", true, "1", 70, green},   {"2.29", true, "2", 28, red},
      {"5.45", true, "5", 44, orange}, {"2.07", true, "2", 6, red},
      {"0.95", false, "0", 95, green}, {"3", true, "3", 100, green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    DragHandler& cell = Owned(6, c.count, *backpack[0]);
    EXPECT_EQ(cell.countBlock->activeSelf(), c.badge);
    EXPECT_EQ(Label(cell), c.label);
    EXPECT_EQ(cell.durabiltyValue, c.durability);
    EXPECT_FLOAT_EQ(cell.durabiltyCurrent->transform()->localScale().x, c.durability / 100.0f);
    // The cases put 28 and below in red, 44 and 50 in orange, and 70 and above in green.
    EXPECT_EQ(Bar(cell), c.bar);
    EXPECT_FLOAT_EQ(cell.countValue, CountFromText(c.count));
    cell.RemoveFromScene();
  }
}

TEST_F(DragHandlerCountTest, ForcedShowingWinsOverTheLimiter) {
  DragHandler& cell = Owned(6, "1", *backpack[0]);
  // The last argument forces the badge on for a count that would otherwise hide it, as a single
  // piece does by default.
  cell.setCount(1, false, true);
  EXPECT_TRUE(cell.countBlock->activeSelf());
  // The badge needs a count above the limiter: with 0 as the limiter, 0.5 shows it and 0 does not.
  cell.countLimiter = 0;
  cell.setCount(0.5f, false, false);
  EXPECT_TRUE(cell.countBlock->activeSelf());
  cell.setCount(0, false, false);
  EXPECT_FALSE(cell.countBlock->activeSelf());
}

TEST_F(DragHandlerCountTest, ACountShownWithoutWritingStaysOnTheScreen) {
  DragHandler& cell = Owned(6, "2.5", *backpack[0]);
  const int row = cell.rowData->id;
  // The second argument decides whether the count is written. With false, the 7 reaches the label
  // but neither the cell's row nor the stored one.
  cell.setCount(7, false, true);
  EXPECT_EQ(Label(cell), "7");
  EXPECT_EQ(InventoryRow(row)->count, "2.5");
  EXPECT_EQ(cell.rowData->count, "2.5");
  // A later write of the row writes what is stored, not what was shown.
  cell.setPlacement(0);
  // Asks the database file directly, so a right answer from the cache alone would not pass.
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"),
                             "SELECT count(*) FROM Inventory WHERE count = '2.5'"),
            1);
}

TEST_F(DragHandlerCountTest, AWrittenCountReachesTheFileAndTheCacheOnItsOwnCopy) {
  DragHandler& cell = Owned(6, "2.5", *backpack[0]);
  const int row = cell.rowData->id;
  const auto before = ledger.Take();
  cell.setCount(1.5f, true, false);
  EXPECT_EQ(InventoryRow(row)->count, "1.5");
  // The cached row and the cell's row are separate objects, so a change made to one does not show
  // in the other by itself.
  EXPECT_NE(InventoryRow(row).get(), cell.rowData.get());
  ledger.ExpectChanges(before, ledger.Take(), {{InventoryLedger::CountOf(6), -1}});
}

TEST_F(DragHandlerCountTest, ACountOfZeroWrittenDeletesTheRowAndTheCell) {
  DragHandler& cell = Owned(6, "2", *backpack[0]);
  // Taken before the count is set, since the cell's object does not outlive the next frame.
  engine::Ref<engine::GameObject> object = cell.gameObject();
  const int row = cell.rowData->id;
  const auto before = ledger.Take();
  cell.setCount(0, true, false);
  EXPECT_FALSE(InventoryRow(row));
  // Gone from the grid at once, destroyed at the end of the frame.
  EXPECT_TRUE(backpack[0]->IsFree());
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"ConsumeItem"}));
  world.Frames(1, inventory_test::kFrame);
  EXPECT_FALSE(object);
  // Both pieces and the row go: the total falls by 2 and the rows in the backpack by 1.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{InventoryLedger::CountOf(6), -2}, {InventoryLedger::RowsOf(6, 0), -1}});
}

TEST_F(DragHandlerCountTest, ACountOfZeroOnALootCellRemovesOnlyTheCell) {
  // This row is made by hand and never stored, so setting it to zero, even with writing asked for,
  // changes the cell's own data and leaves the file and the journal untouched.
  MetricsTypes::Inventory loot;
  loot.item_id = 6;
  loot.count = "1";
  auto* object = factory->GenerateItemObject(0, &loot, true, false);
  DragHandler& cell = *object->GetComponent<DragHandler>();
  cell.MoveInto(*backpack[1]);
  const auto before = ledger.Take();
  cell.setCount(0, true, false);
  EXPECT_TRUE(backpack[1]->IsFree());
  EXPECT_EQ(cell.rowData->count, "0");
  EXPECT_TRUE(recorder->journal.empty());
  ledger.ExpectChanges(before, ledger.Take(), {});
}

}  // namespace
