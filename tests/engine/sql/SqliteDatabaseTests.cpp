/*
 * Opens the SqliteDatabase component in an engine world and checks where its file comes from. The
 * path joins the device's data folder and the database name; the first Connection call copies the
 * packaged file there, and later calls return the connection already open. After Close, the next
 * Connection opens the existing file again.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <SQLiteCpp/Exception.h>

#include "engine/core/World.h"
#include "engine/sql/SqliteDatabase.h"
#include "support/DataTestFiles.h"

namespace {

TEST(SqliteDatabase, OpensInTheDataFolderFromThePackagedCopyOnce) {
  testdata::TempFolder folder;
  const auto packaged = folder.File("packaged.db");
  {
    // The block closes this connection before the component uses the file.
    engine::SqlConnection db(packaged, engine::SqlOpenMode::ReadWriteCreate);
    db.Execute("CREATE TABLE Shipped (id INTEGER)");
  }
  engine::World world;
  world.device().persistentDataPath = folder.File("user");
  auto* database = world.CreateObject("Store")->AddComponent<engine::SqliteDatabase>();
  database->databaseName = "game.db";
  database->packagedCopy = packaged;
  EXPECT_EQ(database->Path(), folder.File("user") + "/game.db");
  EXPECT_TRUE(database->Connection()->HasTable("Shipped"));
  EXPECT_EQ(database->Connection(), database->Connection());
  // Played exists only in the user's file, so finding it after the reopening shows that the file
  // was kept.
  database->Connection()->Execute("CREATE TABLE Played (id INTEGER)");

  // A file that exists is never replaced by the packaged copy.
  database->Close();
  EXPECT_FALSE(database->IsOpen());
  EXPECT_TRUE(database->Connection()->HasTable("Played"));
}

TEST(SqliteDatabase, PackagedCopyReachesAFolderNotMadeYetWithoutCreate) {
  testdata::TempFolder folder;
  const auto packaged = folder.File("packaged.db");
  {
    engine::SqlConnection db(packaged, engine::SqlOpenMode::ReadWriteCreate);
    db.Execute("CREATE TABLE Shipped (id INTEGER)");
  }
  engine::World world;
  world.device().persistentDataPath = folder.File("fresh/user");
  auto* database = world.CreateObject("Store")->AddComponent<engine::SqliteDatabase>();
  database->databaseName = "dict.db";
  database->packagedCopy = packaged;
  database->mode = engine::SqlOpenMode::ReadOnly;
  EXPECT_TRUE(database->Connection()->HasTable("Shipped"));
  // No .partial file may stay beside the database once the copy is done.
  EXPECT_FALSE(std::filesystem::exists(database->Path() + ".partial"));
}

TEST(SqliteDatabase, AMissingFileOpenedWithoutCreateFails) {
  testdata::TempFolder folder;
  engine::World world;
  auto* database = world.CreateObject("Store")->AddComponent<engine::SqliteDatabase>();
  database->databaseName = folder.File("missing.db");
  database->mode = engine::SqlOpenMode::ReadOnly;
  // The SQLiteCpp exception comes out to the caller, and the component does not count as open
  // afterwards.
  EXPECT_THROW(database->Connection(), SQLite::Exception);
  EXPECT_FALSE(database->IsOpen());
}

}  // namespace
