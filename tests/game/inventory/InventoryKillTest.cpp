// A split, a swap and a double-tap swap killed at any point leave the file
// as it was before or as it is after, never in between: no half split, no two
// rows in one placement.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/InventoryCanvas.h"
#include "support/InventoryKill.h"
#include "support/InventoryLedger.h"

namespace {

using inventory_test::InventoryLedger;
using Ledger = InventoryLedger;

class InventoryKillTest : public inventory_test::InventoryCanvas {
 protected:
  void ExpectWholeOrNothing(const std::function<void()>& step,
                            const std::vector<Ledger::Change>& changes) {
    inventory_test::ExpectWholeOrNothing(ledger, metrics(), step, changes);
  }

  Ledger ledger{folder.File("metrics.db")};
};

TEST_F(InventoryKillTest, ASplitIsWholeOrAbsent) {
  Owned(6, "5.45", *backpack[0]);
  ExpectWholeOrNothing([&] { Drag(At(*backpack[0]), At(Zone(Slot::kSplitZone))); },
                       {{Ledger::RowsOf(6, 0), 1}});
}

TEST_F(InventoryKillTest, ADroppedSwapIsWholeOrAbsent) {
  Owned(8, "1", *backpack[2]);
  Owned(16, "0.95", *equipment[1]);
  ExpectWholeOrNothing([&] { Drag(At(*backpack[2]), At(*equipment[1])); },
                       {{Ledger::RowsOf(8, 0), -1},
                        {Ledger::RowsOf(8, 1), 1},
                        {Ledger::RowsOf(16, 1), -1},
                        {Ledger::RowsOf(16, 0), 1}});
}

TEST_F(InventoryKillTest, ADoubleTapSwapIsWholeOrAbsent) {
  Owned(14, "1", *equipment[9]);
  Owned(1, "1", *equipment[10]);
  Owned(2, "1", *equipment[11]);
  Owned(3, "1", *equipment[12]);
  ExpectWholeOrNothing([&] { DoubleTap(At(*equipment[9])); }, {{Ledger::RowsOf(14, 9), -1},
                                                               {Ledger::RowsOf(14, 12), 1},
                                                               {Ledger::RowsOf(3, 12), -1},
                                                               {Ledger::RowsOf(3, 9), 1}});
}

}  // namespace
