/*
 * Sets up a metrics store in a world and checks both outcomes of its opening: a usable database,
 * or an error that the world collects while the store stays empty.
 */
#include <gtest/gtest.h>

#include "game/data/MetricsTypes.h"
#include "support/DataStoreFixtures.h"
#include "support/TestWorld.h"

namespace {

TEST(DataManagerComponent, OpensTheDatabaseOfItsObjectAtCreation) {
  testdata::TempFolder folder;
  testing_support::TestWorld world;
  auto* store = testdata::AddMetricsStore(world, folder.File("metrics.db"));
  EXPECT_EQ(world.caughtExceptionCount(), 0u);
  ASSERT_TRUE(store->sqlite);
  EXPECT_EQ(store->GetVariable("main_scenario_id").number, 0.0);
  // Counting the row through the file shows that AddRowData writes to the database and not only to
  // memory.
  store->AddRowData(std::make_shared<MetricsTypes::Popups>());
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), "SELECT count(*) FROM Popups"), 1);
}

TEST(DataManagerComponent, AFileThatCannotBeOpenedIsAClearError) {
  testdata::TempFolder folder;
  testdata::WriteBytes(folder.File("metrics.db"), std::string(3000, 'q'));
  testing_support::TestWorld world;
  auto* store = testdata::AddMetricsStore(world, folder.File("metrics.db"));
  const auto caught = world.TakeCaughtExceptions();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_NE(caught[0].find("Database file is not a database or is damaged"), std::string::npos)
      << caught[0];
  EXPECT_TRUE(store->tables.empty());
  // The refused file must keep its bytes; 3000 letters q are no SQLite header.
  EXPECT_EQ(testdata::ReadBytes(folder.File("metrics.db")), std::string(3000, 'q'));
}

}  // namespace
