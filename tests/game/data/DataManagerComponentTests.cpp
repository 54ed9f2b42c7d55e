/*
 * Opens a metrics store the way a scene object does and checks a good and a damaged file. AddStore
 * fills in the components while their object is inactive; activating it opens the database, and an
 * error raised then is found in the world's list of caught exceptions, not thrown at the test.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/data/MetricsTypes.h"
#include "game/data/MetricsVariables.h"
#include "support/DataStoreFixtures.h"

namespace {

// A store object as a scene sets it up: the database component and the store
// on one object, fields set before the object wakes.
DataManager* AddStore(engine::World& world, const std::string& folder, const std::string& file) {
  auto* object = world.CreateObject("Metrics");
  // Must come before AddComponent: on an active object the components would wake with folder and
  // databaseName still unset.
  object->SetActive(false);
  auto* database = object->AddComponent<engine::SqliteDatabase>();
  database->folder = folder;
  database->databaseName = file;
  auto* store = object->AddComponent<DataManager>();
  store->dataTypesNamespace = "MetricsTypes";
  store->enableDataCaching = true;
  store->dataVariablesDeclaration = MetricsVariablesDeclaration();
  object->SetActive(true);
  return store;
}

TEST(DataManagerComponent, OpensTheDatabaseOfItsObjectAtCreation) {
  testdata::TempFolder folder;
  engine::World world;
  auto* store = AddStore(world, folder.Path().string(), "metrics.db");
  EXPECT_EQ(world.caughtExceptionCount(), 0u);
  ASSERT_TRUE(store->sqlite);
  EXPECT_EQ(store->GetVariable("main_scenario_id").number, 0.0);
  store->AddRowData(std::make_shared<MetricsTypes::Popups>());
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), "SELECT count(*) FROM Popups"), 1);
}

TEST(DataManagerComponent, AFileThatCannotBeOpenedIsAClearError) {
  testdata::TempFolder folder;
  testdata::WriteBytes(folder.File("metrics.db"), std::string(3000, 'q'));
  engine::World world;
  auto* store = AddStore(world, folder.Path().string(), "metrics.db");
  // ASSERT and not EXPECT, because the next line reads element 0.
  ASSERT_EQ(world.caughtExceptionCount(), 1u);
  EXPECT_NE(world.caughtExceptions()[0].find("Database file is not a database or is damaged"),
            std::string::npos)
      << world.caughtExceptions()[0];
  // The store object still exists after the failure, but holds no tables.
  EXPECT_TRUE(store->tables.empty());
  EXPECT_EQ(testdata::ReadBytes(folder.File("metrics.db")), std::string(3000, 'q'));
}

}  // namespace
