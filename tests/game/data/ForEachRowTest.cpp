// Walking a table in place: the rows GetTableData would list, in its order,
// whether the store caches the table or reads it from the file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/MetricsTypes.h"
#include "support/DataStoreFixtures.h"

namespace {

TEST(ForEachRow, VisitsTheRowsOfTheTableInTableOrder) {
  for (bool caching : {true, false}) {
    SCOPED_TRACE(caching ? "cached" : "from the file");
    // Each pass gets its own folder, so ids start at 1 again and the same literals hold for both
    // modes.
    testdata::TempFolder folder;
    testdata::StoreOptions options;
    options.caching = caching;
    auto store = testdata::OpenStore(folder.File("metrics.db"), options);
    for (const char* count : {"3", "0.5", "7"}) {
      auto row = std::make_shared<MetricsTypes::Inventory>();
      row->item_id = 4;
      row->count = count;
      store->AddRowData(row);
    }
    // Removing the middle row leaves a gap: ids 1 and 3 remain, and neither way of reading may
    // renumber them or return row 2.
    store->DeleteRowData<MetricsTypes::Inventory>(2);
    std::vector<std::string> listed;
    for (const auto& row : store->GetTableData<MetricsTypes::Inventory>())
      listed.push_back(std::to_string(row->id) + ":" + row->count);
    std::vector<std::string> visited;
    store->ForEachRow<MetricsTypes::Inventory>([&](const MetricsTypes::Inventory& row) {
      visited.push_back(std::to_string(row.id) + ":" + row.count);
    });
    // Comparing with literals first matters, since two equally wrong lists would still satisfy the
    // next check.
    EXPECT_EQ(visited, (std::vector<std::string>{"1:3", "3:7"}));
    EXPECT_EQ(visited, listed);
    // No row was added to this table, so the callback must not run at all.
    int equipment = 0;
    store->ForEachRow<MetricsTypes::EquipmentUnlock>([&](const auto&) { ++equipment; });
    EXPECT_EQ(equipment, 0);
  }
}

}  // namespace
