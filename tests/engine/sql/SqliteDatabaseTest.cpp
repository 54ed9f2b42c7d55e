/*
 * Drives the SqliteDatabase component through a first open, a reopening and a failed open, with
 * real files in a temporary folder. WithPackagedCopy builds the packaged file first, then points
 * the world's device at a data folder and sets up the component; the connection itself comes from
 * Open. Tables mark where a file came from: Shipped is in the packaged copy, Played is added to
 * the user's file.
 */
#include "engine/sql/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SqlTestTypes.h"
#include "support/DataTestFiles.h"
#include "support/TestWorld.h"

namespace {

// A database component for `name` in the device's data folder `user`, with a
// packaged copy that holds the table "Shipped".
engine::SqliteDatabase* WithPackagedCopy(engine::World& world, const testdata::TempFolder& folder,
                                         const std::string& user, const std::string& name) {
  const auto packaged = folder.File("packaged.db");
  // The connection is a temporary, gone at the end of this statement, so the packaged file is
  // closed before it is copied.
  engine::SqlConnection(packaged, engine::SqlOpenMode::ReadWriteCreate)
      .ExecuteScript("CREATE TABLE Shipped (id INTEGER)");
  world.device().persistentDataPath = folder.File(user);
  auto* database = world.CreateObject("Store")->AddComponent<engine::SqliteDatabase>();
  database->databaseName = name;
  database->packagedCopy = packaged;
  return database;
}

TEST(SqliteDatabase, OpensInTheDataFolderFromThePackagedCopyOnce) {
  testdata::TempFolder folder;
  testing_support::TestWorld world;
  auto* database = WithPackagedCopy(world, folder, "user", "game.db");
  EXPECT_EQ(database->path(), folder.File("user") + "/game.db");
  EXPECT_TRUE(database->Open()->HasTable("Shipped"));
  EXPECT_EQ(database->Open(), database->Open());
  database->Open()->ExecuteScript("CREATE TABLE Played (id INTEGER)");

  // A file that exists is never replaced by the packaged copy.
  database->Close();
  EXPECT_FALSE(database->IsOpen());
  EXPECT_TRUE(database->Open()->HasTable("Played"));
}

TEST(SqliteDatabase, PackagedCopyReachesAFolderNotMadeYetWithoutCreate) {
  testdata::TempFolder folder;
  testing_support::TestWorld world;
  auto* database = WithPackagedCopy(world, folder, "fresh/user", "dict.db");
  // ReadOnly cannot create a database, so Shipped can be found only if the copy was put in place
  // first.
  database->mode = engine::SqlOpenMode::ReadOnly;
  EXPECT_TRUE(database->Open()->HasTable("Shipped"));
  EXPECT_FALSE(std::filesystem::exists(database->path() + ".partial"));
}

TEST(SqliteDatabase, AMissingFileOpenedWithoutCreateFails) {
  testdata::TempFolder folder;
  testing_support::TestWorld world;
  auto* database = world.CreateObject("Store")->AddComponent<engine::SqliteDatabase>();
  database->databaseName = folder.File("missing.db");
  database->mode = engine::SqlOpenMode::ReadOnly;
  // FailureOf gives nullopt when nothing is thrown, so an open that succeeds fails this check too.
  EXPECT_EQ(sqltest::FailureOf([&] { database->Open(); }), engine::SqlErrorKind::CannotOpen);
  EXPECT_FALSE(database->IsOpen());
}

}  // namespace
