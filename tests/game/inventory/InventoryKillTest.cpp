// A split, a swap and a double-tap swap killed at any point leave the file
// as it was before or as it is after, never in between: no half split, no two
// rows in one placement.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"
#include "support/KillHarness.h"

namespace {

using inventory_test::InventoryLedger;
using Ledger = InventoryLedger;

class InventoryKillTest : public inventory_test::InventoryCanvas {
 protected:
  // Runs the step cut at every point; each cut run must read as before or as
  // the finished run, which must read as `changes` say.
  void ExpectWholeOrNothing(const std::function<void()>& step,
                            const std::vector<Ledger::Change>& changes) {
    const auto before = ledger.Take();
    std::vector<Ledger::Snapshot> seen;
    bool finished = false;
    const int runs = testing_support::CutAtEveryStep(metrics(), step, [&](const auto& run) {
      seen.push_back(ledger.Take());
      finished = run.finished;
    });
    ASSERT_TRUE(finished);
    const Ledger::Snapshot& after = seen.back();
    ledger.ExpectChanges(before, after, changes);
    int cutBefore = 0;
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
      const bool asBefore = Ledger::Same(seen[i], before);
      EXPECT_TRUE(asBefore || Ledger::Same(seen[i], after)) << "cut at step " << i + 1;
      cutBefore += asBefore ? 1 : 0;
    }
    EXPECT_GT(cutBefore, 0);
    EXPECT_GT(runs, 10);
    // The parent's world never ran the step: its store and its file agree.
    ledger.ExpectChanges(before, ledger.Take(), {});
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
