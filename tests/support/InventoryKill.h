#pragma once

// A step of the inventory killed at every point of its writes must leave the
// file as it was before or as it is after, never in between: the kill
// harness (KillHarness.h) runs it cut at each step of SQLite's machine, and
// the ledger (InventoryLedger.h) reads every cut run's file.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/data/DataManager.h"
#include "support/InventoryLedger.h"
#include "support/KillHarness.h"

namespace inventory_test {

// Runs `step` cut at every point; each cut run must read as before or as the
// finished run, which must read as `changes` say. At least one cut must come
// before anything was written, and the parent's store never ran the step.
inline void ExpectWholeOrNothing(InventoryLedger& ledger, DataManager& metrics,
                                 const std::function<void()>& step,
                                 const std::vector<InventoryLedger::Change>& changes) {
  using Ledger = InventoryLedger;
  const auto before = ledger.Take();
  std::vector<Ledger::Snapshot> seen;
  bool finished = false;
  const int runs = testing_support::CutAtEveryStep(metrics, step, [&](const auto& run) {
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
  ledger.ExpectChanges(before, ledger.Take(), {});
}

}  // namespace inventory_test
