// The runner's account of what the player owns: a line per changed row and
// balance between two reads, and the closing summary.

#include "game/inventory/InventoryTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayerDataWorld.h"

namespace {

using Lines = std::vector<std::string>;

class InventoryTraceTest : public player_test::PlayerDataWorld {};

TEST_F(InventoryTraceTest, EachReadTellsWhatChangedSinceTheLast) {
  SetVariable("wood_rubles", 100);
  SetVariable("gold_rubles", 0);
  const int food = Own(4, "2", 0);
  const int armour = Own(11, "0.95", 0);
  InventoryTrace trace;
  // The first read has nothing to compare with, so each row and balance is reported, and the
  // balances appear without an arrow.
  EXPECT_EQ(trace.Changes(&metrics()),
            (Lines{"inventory row " + std::to_string(food) + ": item 4, count 2, placement 0",
                   "inventory row " + std::to_string(armour) + ": item 11, count 0.95, placement 0",
                   "money: 100", "gold: 0"}));
  // A read also becomes the base for the next one, so an unchanged store gives no lines.
  EXPECT_EQ(trace.Changes(&metrics()), Lines{});

  auto row = InventoryRow(armour);
  row->placement = 2;
  metrics().UpdateRowData(row);
  metrics().DeleteRowData<MetricsTypes::Inventory>(food);
  const int tea = Own(16, "1", 0);
  SetVariable("wood_rubles", 91);
  // Rows still stored come before the one that is gone, whose item is known from the previous
  // read. The gold did not change and is left out.
  EXPECT_EQ(
      trace.Changes(&metrics()),
      (Lines{"inventory row " + std::to_string(armour) + ": item 11, count 0.95, placement 2",
             "inventory row " + std::to_string(tea) + ": item 16, count 1, placement 0",
             "inventory row " + std::to_string(food) + ": gone (item 4)", "money: 100 -> 91"}));
  EXPECT_EQ(trace.Changes(nullptr), Lines{});
}

TEST_F(InventoryTraceTest, TheSummaryAddsUpItemsAndCountsRowsByPlacement) {
  SetVariable("wood_rubles", 85);
  SetVariable("gold_rubles", 3);
  Own(4, "2", 0);
  Own(4, "1.45", 0);
  Own(11, "0.95", 2);
  Own(14, "1", 9);
  // Counts are added per item, 2 + 1.45 = 3.45 for item 4, while the second part counts rows, so
  // item 4 gives 0=2.
  EXPECT_EQ(InventoryTrace::Summary(metrics()),
            "inventory: items 4=3.45 11=0.95 14=1; rows by placement 0=2 2=1 9=1; money 85; "
            "gold 3");
}

}  // namespace
