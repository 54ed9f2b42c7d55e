/*
 * Checks what opening a DataManager does to a file: creating missing tables, migrating to another
 * version, recovering from an interrupted migration, and refusing files that are not its own.
 * Tests prepare a file with raw SQL or an earlier store, open it, then look at it through the
 * store and through separate queries on the path. Some call OpenStore directly; others go through
 * OpenAsTheGame, where a failure is read back from the world. An added table named Stray serves as
 * a probe, since a migration drops it and an ordinary opening leaves it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/sql/SqlTransaction.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/data/MetricsVariables.h"
#include "support/DataStoreFixtures.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

using testdata::Exec;
using testdata::HasTable;
using testdata::Item;
using testdata::OpenStore;
using testdata::Scalar;
using testdata::StoreFailureOf;
using testdata::StoreOptions;

// store does not own what it points to and is usable only while the world it was opened in lives.
struct Opening {
  DataManager* store = nullptr;
  std::string failure;  // what its opening threw; "opened" when nothing
};

Opening OpenAsTheGame(engine::World& world, const std::string& path) {
  auto* store = testdata::AddMetricsStore(world, path);
  // Reports the last exception, so the world passed in must hold none from earlier work. A success
  // gives the plain text "opened", which lets one string carry either outcome.
  return {store, world.caughtExceptions().empty() ? "opened" : world.caughtExceptions().back()};
}

// A metrics file as this game leaves it, with one inventory row.
void MakeMetricsFile(const std::string& path) {
  // The store is a temporary, gone at the end of this statement, so the file is free for the next
  // step of a test.
  OpenStore(path, {})->AddRowData(Item(0, 5, "1", 0));
}

class DataManagerSchema : public ::testing::Test {
 protected:
  std::string File() const { return folder.File("metrics.db"); }
  testdata::TempFolder folder;
};

TEST_F(DataManagerSchema, NewMetricsFileGetsEveryTableAndTheVersion) {
  StoreOptions options;
  options.variables = {{"health", 100, std::nullopt}};
  auto store = OpenStore(File(), options);
  for (const auto* type : engine::RecordRegistry::global().typesInNamespace("MetricsTypes")) {
    EXPECT_TRUE(store->tables.count(type->name())) << type->name();
  }
  EXPECT_TRUE(store->tables.count("Variables"));
  // _db_info is kept out of tables and read through dbInfo instead.
  EXPECT_FALSE(store->tables.count("_db_info"));
  ASSERT_TRUE(store->dbInfo->Get("db_version"));
  EXPECT_EQ(store->dbInfo->Get("db_version")->number, 1.0);
  EXPECT_FALSE(store->dbInfo->Get("other"));

  std::vector<std::string> columns;
  for (const auto& column : store->tables.at("Inventory").columns) columns.push_back(column.name);
  EXPECT_EQ(columns, (std::vector<std::string>{"id", "item_id", "count", "placement"}));
}

TEST_F(DataManagerSchema, SameVersionTouchesNoTableAndNewVersionKeepsSurvivingColumns) {
  StoreOptions options;
  options.variables = {{"health", 100, std::nullopt}};
  {
    auto store = OpenStore(File(), options);
    store->AddRowData(Item(0, 5, "2.5", 0));
    store->AddRowData(Item(0, 7, "1", 3));
    store->SetVariable("health", 42);
  }
  // Changed behind the store's back: a column and a table its record types do not know. With 9 in
  // both rows the sum below is 18 as long as the column is left alone.
  Exec(File(), "ALTER TABLE Inventory ADD COLUMN legacy INTEGER");
  Exec(File(), "UPDATE Inventory SET legacy = 9");
  Exec(File(), "CREATE TABLE Stray (id INTEGER)");

  {
    auto same = OpenStore(File(), options);
    EXPECT_TRUE(HasTable(File(), "Stray"));
    EXPECT_EQ(Scalar(File(), "SELECT sum(legacy) FROM Inventory"), 18);
  }

  options.version = 2;
  std::vector<std::string> log;
  auto store = OpenStore(File(), options, &log);
  // What the migration drops is told.
  const auto told = [&](const std::string& part) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos && line.find("was dropped") != std::string::npos;
    });
  };
  EXPECT_EQ(told("table 'Stray'"), 1);
  EXPECT_EQ(told("column 'legacy' of table 'Inventory'"), 1);
  // A lone quote matches a drop message for whatever name it quotes, so 2 means that nothing
  // beyond Stray and legacy was reported as dropped.
  EXPECT_EQ(told("'"), 2);
  EXPECT_FALSE(HasTable(File(), "Stray"));
  EXPECT_TRUE(HasTable(File(), "Variables"));
  // SQLite keeps this table for AUTOINCREMENT itself and refuses to drop it, so the cleaning of
  // unknown tables has to pass it by.
  EXPECT_TRUE(HasTable(File(), "sqlite_sequence"));
  EXPECT_TRUE(HasTable(File(), "_db_info"));
  EXPECT_FALSE(HasTable(File(), "Old_Inventory"));
  EXPECT_EQ(store->dbInfo->Get("db_version")->number, 2.0);
  EXPECT_EQ(
      Scalar(File(), "SELECT count(*) FROM pragma_table_info('Inventory') WHERE name = 'legacy'"),
      0);
  const auto rows = store->GetTableData<MetricsTypes::Inventory>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->item_id, 5);
  EXPECT_EQ(rows[0]->count, "2.5");
  EXPECT_EQ(rows[1]->placement, 3);
  // 42 and not 100: the saved value outlives the migration, and the declared one does not replace
  // it.
  EXPECT_EQ(store->GetVariable("health").number, 42.0);
}

TEST_F(DataManagerSchema, LeftoverOldTablesFromAnEarlierCrashAreCopiedBack) {
  {
    auto store = OpenStore(File(), {});
    store->AddRowData(Item(0, 5, "1", 0));
    auto popup = std::make_shared<MetricsTypes::Popups>();
    popup->popup_dict_id = 3;
    popup->count = 2;
    store->AddRowData(popup);
  }
  // An older build stopped between the rename and the copy of Inventory, and
  // right after the rename of Popups.
  Exec(File(), "ALTER TABLE Inventory RENAME TO Old_Inventory");
  Exec(File(),
       "CREATE TABLE Inventory (id integer primary key not null, item_id integer, count "
       "varchar(140), placement integer)");
  Exec(File(), "ALTER TABLE Popups RENAME TO Old_Popups");

  // The two tables are now at different stages: Inventory exists again but is empty, its row being
  // in Old_Inventory, while Popups exists only as Old_Popups. The opening, made a migration by
  // version 2, has to fill the first and bring back the second.
  StoreOptions options;
  options.version = 2;
  auto store = OpenStore(File(), options);
  EXPECT_FALSE(HasTable(File(), "Old_Inventory"));
  EXPECT_FALSE(HasTable(File(), "Old_Popups"));
  ASSERT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 1u);
  ASSERT_EQ(store->GetTableData<MetricsTypes::Popups>().size(), 1u);
  // Looked up by id 1, so the copy must keep ids as well as values.
  EXPECT_EQ(store->GetRowData<MetricsTypes::Popups>(1)->count, 2);
}

TEST_F(DataManagerSchema, ReadOnlyStoreRefusesWritesButReads) {
  Exec(File(), "CREATE TABLE Equipment (id INTEGER PRIMARY KEY, name TEXT, price INTEGER)");
  Exec(File(), "INSERT INTO Equipment VALUES (1, 'knife', 5), (2, 'axe', 7)");
  Exec(File(), "CREATE TABLE Stray (id INTEGER)");
  StoreOptions options;
  options.nameSpace = "DictTypes";
  options.readOnly = true;
  auto store = OpenStore(File(), options);

  // The file was made without a version table, so the opening added one even though the store is
  // read-only. It runs no migration, though: Stray stays and Targets is not created.
  EXPECT_TRUE(HasTable(File(), "_db_info"));
  EXPECT_TRUE(HasTable(File(), "Stray"));
  EXPECT_FALSE(HasTable(File(), "Targets"));
  EXPECT_EQ(store->GetRowData<DictTypes::Equipment>(2)->name, "axe");

  // Id 1 is in the file, so a refusal below cannot be put down to a missing row.
  auto row = std::make_shared<DictTypes::Equipment>();
  row->id = 1;
  const std::vector<std::function<void()>> writes = {
      [&] { store->AddRowData(std::make_shared<DictTypes::Equipment>()); },
      [&] { store->AddTableData<DictTypes::Equipment>({row}); },
      [&] { store->UpdateRowData(row); },
      [&] { store->UpdateTableData<DictTypes::Equipment>({row}); },
      [&] { store->DeleteRowData(row); },
      [&] { store->DeleteRowData<DictTypes::Equipment>(1); },
      [&] { store->DeleteTableData<DictTypes::Equipment>({row}); },
      [&] { store->DeleteTableData<DictTypes::Equipment>(std::vector<int>{1}); },
  };
  for (const auto& write : writes) EXPECT_EQ(StoreFailureOf(write), "Database is readable only");
  EXPECT_EQ(Scalar(File(), "SELECT count(*) FROM Equipment"), 2);
}

// Every file a writable store must not rewrite is refused at open, the file
// left byte for byte as it was, and the store holds nothing of it.
TEST_F(DataManagerSchema, FilesThatAreNotItsOwnAreRefusedUntouched) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    std::string message;
    bool locked = false;
  };
  const Case cases[] = {
      {"written by a newer game",
       [](const std::string& path) {
         MakeMetricsFile(path);
         // FutureTable and future_col are what a migration would drop, so the byte comparison at
         // the end also shows that none ran.
         Exec(path,
              "UPDATE _db_info SET number = 2 WHERE name = 'db_version';"
              "CREATE TABLE FutureTable (id INTEGER PRIMARY KEY);"
              "ALTER TABLE Inventory ADD COLUMN future_col TEXT");
       },
       "Database file was written by a newer version of the game (version 2)"},
      {"of another program",
       [](const std::string& path) {
         Exec(path,
              "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT);"
              "INSERT INTO users VALUES (1, 'someone')");
       },
       "Database file holds none of the tables of MetricsTypes"},
      {"the dictionary",
       [](const std::string& path) {
         // A sound store file, yet for other record types: its tables decide that it is refused,
         // not its version row.
         StoreOptions dictionary;
         dictionary.nameSpace = "DictTypes";
         OpenStore(path, dictionary);
       },
       "Database file holds none of the tables of MetricsTypes"},
      {"not a database",
       [](const std::string& path) { testdata::WriteBytes(path, std::string(3000, 'q')); },
       "Database file is not a database or is damaged"},
      {"locked past the busy time-out", MakeMetricsFile, "Database file is locked", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testdata::TempFolder local;
    const auto path = local.File("metrics.db");
    c.make(path);
    // Opened for each case but takes the lock only in the last one. It lives to the end of the
    // loop body, so the lock is held throughout the store's opening.
    engine::SqlConnection holder(path, engine::SqlOpenMode::ReadWrite, testdata::NoSleep());
    if (c.locked) holder.Execute("BEGIN EXCLUSIVE");
    const auto before = testdata::ReadBytes(path);
    testing_support::TestWorld world;
    const auto [store, failure] = OpenAsTheGame(world, path);
    EXPECT_NE(failure.find(c.message), std::string::npos) << failure;
    world.TakeCaughtExceptions();
    EXPECT_FALSE(store->sqlite);
    EXPECT_TRUE(store->tables.empty());
    EXPECT_TRUE(store->cache.empty());
    EXPECT_EQ(testdata::ReadBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
  }
}

TEST_F(DataManagerSchema, AFileItMayNotWriteIsRefusedUntouched) {
  MakeMetricsFile(File());
  const auto before = testdata::ReadBytes(File());
  testdata::MakeReadOnly(folder, File());
  // Runs without privileges because a privileged user may write the file in spite of its mode.
  // Only text is brought back, so the checks stay in the parent process.
  const std::string outcome = testdata::AsUnprivileged([&] {
    // A world of the child process: its outcome comes back as text.
    engine::World world;
    return OpenAsTheGame(world, File()).failure;
  });
  EXPECT_NE(outcome.find("Database file is read-only"), std::string::npos) << outcome;
  EXPECT_EQ(testdata::ReadBytes(File()), before);
}

// What is not refused: a new file, an empty one, one of a crashed first start
// that only got its version table, and one whose lock is let go in time.
TEST_F(DataManagerSchema, NewAndEmptyFilesBecomeMetricsFiles) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"no file", [](const std::string&) {}},
      {"an empty file", [](const std::string& path) { testdata::WriteBytes(path, ""); }},
      {"only the version table",
       [](const std::string& path) {
         // No metrics table here either, as in the refused file of another program, but no foreign
         // one: that difference makes it a file to fill in.
         Exec(path, "CREATE TABLE _db_info ( name TEXT, number INTEGER, text TEXT )");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testdata::TempFolder local;
    const auto path = local.File("metrics.db");
    c.make(path);
    testing_support::TestWorld world;
    EXPECT_EQ(OpenAsTheGame(world, path).failure, "opened");
    EXPECT_EQ(Scalar(path, "SELECT number FROM _db_info WHERE name = 'db_version'"),
              kMetricsDataBaseVersion);
    EXPECT_TRUE(HasTable(path, "SceneOpeningNumber"));
    EXPECT_TRUE(HasTable(path, "Variables"));
  }
}

TEST_F(DataManagerSchema, ALockLetGoWithinTheBusyTimeoutIsWaitedFor) {
  MakeMetricsFile(File());
  engine::SqlConnection other(File(), engine::SqlOpenMode::ReadWrite);
  other.Execute("BEGIN EXCLUSIVE");
  other.Execute("INSERT INTO Inventory (id, item_id, count, placement) VALUES (9, 6, '1', 0)");
  StoreOptions options;
  int pauses = 0;
  // Called for each pause while the file is locked. Pauses 1 to 4 leave the lock in place, the
  // fifth commits, and the next try succeeds, so the count stops at 5. A lock that is never let go
  // ends in the locked error of the refusal test.
  options.connection.wait = [&](std::chrono::milliseconds) {
    if (++pauses == 5) other.Execute("COMMIT");
  };
  auto store = OpenStore(File(), options);
  EXPECT_EQ(pauses, 5);
  // It opened after the other writer, and sees its row.
  EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 2u);
}

// A version table whose version row went missing gets the row back, so the
// migration runs once and not at every start.
TEST_F(DataManagerSchema, AMissingVersionRowIsAddedAgain) {
  MakeMetricsFile(File());
  // The row named other keeps the table from being empty, so the missing version row itself must
  // be noticed. It must also survive: one added row and this one make 2.
  Exec(File(),
       "DELETE FROM _db_info WHERE name = 'db_version';"
       "INSERT INTO _db_info (name, number) VALUES ('other', 5)");
  OpenStore(File(), {});
  EXPECT_EQ(Scalar(File(), "SELECT number FROM _db_info WHERE name = 'db_version'"), 1);
  EXPECT_EQ(Scalar(File(), "SELECT count(*) FROM _db_info"), 2);
  // A migration would drop Stray, so finding it after another opening proves that the added row
  // now counts as the current version.
  Exec(File(), "CREATE TABLE Stray (id INTEGER)");
  OpenStore(File(), {});
  EXPECT_TRUE(HasTable(File(), "Stray"));
  EXPECT_EQ(Scalar(File(), "SELECT count(*) FROM Inventory"), 1);
}

// The layouts the store keeps after a migration are those the file holds.
TEST_F(DataManagerSchema, TablesAfterAMigrationAreWhatTheFileHolds) {
  StoreOptions options;
  options.variables = {{"health", 100, std::nullopt}};
  MakeMetricsFile(File());
  Exec(File(), "ALTER TABLE Inventory ADD COLUMN legacy INTEGER; CREATE TABLE Stray (id INTEGER)");
  options.version = 2;
  auto store = OpenStore(File(), options);
  // A copy, since DetectTables reads the layouts from the file again into tables, replacing what
  // the migration left there.
  const auto kept = store->tables;
  store->DetectTables();
  // Equal sizes, together with finding each name below, make the two sets of tables the same;
  // equal column counts then allow indexing both by i.
  ASSERT_EQ(kept.size(), store->tables.size());
  for (const auto& [name, table] : store->tables) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(kept.count(name));
    const auto& columns = kept.at(name).columns;
    ASSERT_EQ(columns.size(), table.columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(columns[i].name, table.columns[i].name);
      EXPECT_EQ(columns[i].pk, table.columns[i].pk);
      EXPECT_EQ(columns[i].notnull, table.columns[i].notnull);
    }
  }
}

}  // namespace
