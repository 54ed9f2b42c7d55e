// The player's building rows seeded from the dictionary, once.

#include "game/base/BuildingsTableUpdater.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "support/DataStoreFixtures.h"
#include "support/TempFolder.h"

namespace {

// Runs the updater twice on the same two stores: first with an empty player table, then with one
// row altered and one dictionary building added.
TEST(BuildingsTableUpdater, SeedsMissingRowsOnceAndKeepsTheOthers) {
  testdata::TempFolder folder;
  testdata::StoreOptions dictOptions;
  dictOptions.nameSpace = "DictTypes";
  auto dictionary = testdata::OpenStore(folder.File("dictionary.db"), dictOptions);
  // Both stores have a type named Buildings; the dictionary is opened with its namespace set, the
  // player's store with the default options.
  auto metrics = testdata::OpenStore(folder.File("metrics.db"), testdata::StoreOptions{});
  for (int id = 1; id <= 8; ++id) {
    auto building = std::make_shared<DictTypes::Buildings>();
    building->id = id;
    dictionary->AddRowData(building);
  }

  BuildingsTableUpdater::UpdateBuildingsTable(*dictionary, *metrics);
  auto rows = metrics->GetTableData<MetricsTypes::Buildings>();
  ASSERT_EQ(rows.size(), 8u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row->id);
    // The whole chain of comparisons is the condition of ?:, so buildings 1, 6 and 7 expect 1 and
    // the other five expect 0.
    EXPECT_EQ(row->is_built, row->id == 1 || row->id == 6 || row->id == 7 ? 1 : 0);
    EXPECT_EQ(row->is_production_unlocked, 0);
  }

  // A player's later state stays; a new dictionary building gets its row.
  auto changed = std::make_shared<MetricsTypes::Buildings>(*rows[2]);
  // rows[2] is the row with id 3, which starts as not built, so a reseeding would show as a reset.
  changed->is_built = 1;
  changed->is_production_unlocked = 1;
  metrics->UpdateRowData(changed);
  auto added = std::make_shared<DictTypes::Buildings>();
  added->id = 9;
  dictionary->AddRowData(added);
  BuildingsTableUpdater::UpdateBuildingsTable(*dictionary, *metrics);
  rows = metrics->GetTableData<MetricsTypes::Buildings>();
  // Eight rows kept and one added for id 9; a second row for a known id would raise the count.
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(metrics->GetRowData<MetricsTypes::Buildings>(3)->is_production_unlocked, 1);
  EXPECT_EQ(metrics->GetRowData<MetricsTypes::Buildings>(9)->is_built, 0);
}

}  // namespace
