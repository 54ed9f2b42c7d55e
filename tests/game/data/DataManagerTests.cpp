/*
 * Runs a data store against real SQLite files, from creating and upgrading tables to reading and
 * writing rows. What a reopened store does depends on the version kept in the file: the same
 * version leaves the tables alone, a new one rebuilds them and keeps the data of surviving
 * columns. To prepare such a file, a test lets the store go out of scope, alters the file with
 * Exec and opens it again. Results are read through the store and also from the file by path, so
 * that the store's memory cannot hide what is really stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "support/DataStoreFixtures.h"

namespace {

using testdata::Exec;
using testdata::OpenStore;
using testdata::Scalar;
using testdata::StoreOptions;

// An id of 0 leaves the choice of id to the store when the row is added; updates and deletes need
// a real one.
std::shared_ptr<MetricsTypes::Inventory> Item(int id, int itemId, const char* count,
                                              int placement) {
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->id = id;
  row->item_id = itemId;
  row->count = count;
  row->placement = placement;
  return row;
}

// Returns the message of the DataManagerException the action throws, or a marker text that equals
// no expected message, so that a missing failure shows up as a mismatch. Other exception types
// pass through and fail the test.
template <class F>
std::string MessageOf(F&& action) {
  try {
    action();
  } catch (const DataManagerException& error) {
    return error.what();
  }
  return "<no DataManagerException>";
}

// Opens its own connection on each call, so it sees what is in the file and not the store's list
// of tables. Read-only mode also keeps the check from creating a file that is not there.
bool HasTable(const std::string& path, const std::string& name) {
  engine::SqlConnection db(path, engine::SqlOpenMode::ReadOnly);
  return db.HasTable(name);
}

// File() gives the same path throughout a test, so a second OpenStore acts like a restart on the
// same data, while the folder is new for each test.
class DataStore : public ::testing::Test {
 protected:
  std::string File() const { return folder.File("metrics.db"); }
  testdata::TempFolder folder;
};

TEST_F(DataStore, NewMetricsFileGetsEveryTableAndTheVersion) {
  StoreOptions options;
  options.variables = {{"health", 100, std::nullopt}};
  auto store = OpenStore(File(), options);
  // The expected tables come from the registry, so a type added to the namespace is covered
  // without a change here.
  for (const auto* type : engine::RecordRegistry::Global().TypesInNamespace("MetricsTypes")) {
    EXPECT_TRUE(store->tables.count(type->Name())) << type->Name();
  }
  EXPECT_TRUE(store->tables.count("Variables"));
  // The bookkeeping table is kept out of the list of data tables; its values are reached through
  // dbInfo.
  EXPECT_FALSE(store->tables.count("_db_info"));
  // ASSERT ends the test here because the next line dereferences the result, which is empty for a
  // missing key.
  ASSERT_TRUE(store->dbInfo->Get("db_version"));
  EXPECT_EQ(store->dbInfo->Get("db_version")->number, 1.0);
  EXPECT_FALSE(store->dbInfo->Get("other"));

  std::vector<std::string> columns;
  // Comparing vectors checks the order of the columns as well as their names.
  for (const auto& column : store->tables.at("Inventory").columns) columns.push_back(column.name);
  EXPECT_EQ(columns, (std::vector<std::string>{"id", "item_id", "count", "placement"}));
}

TEST_F(DataStore, SameVersionTouchesNoTableAndNewVersionKeepsSurvivingColumns) {
  StoreOptions options;
  options.variables = {{"health", 100, std::nullopt}};
  {
    // The block closes this store before the file is altered, so the later opens learn of the rows
    // and the variable from the file alone.
    auto store = OpenStore(File(), options);
    store->AddRowData(Item(0, 5, "2.5", 0));
    store->AddRowData(Item(0, 7, "1", 3));
    store->SetVariable("health", 42);
  }
  Exec(File(), "ALTER TABLE Inventory ADD COLUMN legacy INTEGER");
  // Both rows get 9, which gives the sum of 18 for as long as the column is there.
  Exec(File(), "UPDATE Inventory SET legacy = 9");
  Exec(File(), "CREATE TABLE Stray (id INTEGER)");

  {
    auto same = OpenStore(File(), options);
    EXPECT_TRUE(HasTable(File(), "Stray"));
    EXPECT_EQ(Scalar(File(), "SELECT sum(legacy) FROM Inventory"), 18);
  }

  // The raised version is the only setting that differs from the open above, so whatever changes
  // in the file now comes from the upgrade.
  options.version = 2;
  auto store = OpenStore(File(), options);
  EXPECT_FALSE(HasTable(File(), "Stray"));
  EXPECT_TRUE(HasTable(File(), "Variables"));
  // SQLite owns sqlite_sequence and does not let it be dropped, so clearing out unknown tables
  // such as Stray has to pass over it.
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
  // The stored 42 survives the upgrade and wins over the declared 100.
  EXPECT_EQ(store->GetVariable("health").number, 42.0);
}

TEST_F(DataStore, LeftoverOldTablesFromAnEarlierCrashAreCopiedBack) {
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
  // Inventory now exists twice, as a filled Old_ table and an empty new one, while Popups below is
  // left under its Old_ name alone. Recovery has to copy into an existing table in one case and
  // create the table first in the other.
  Exec(File(),
       "CREATE TABLE Inventory (id integer primary key not null, item_id integer, count "
       "varchar(140), placement integer)");
  Exec(File(), "ALTER TABLE Popups RENAME TO Old_Popups");

  StoreOptions options;
  options.version = 2;
  auto store = OpenStore(File(), options);
  EXPECT_FALSE(HasTable(File(), "Old_Inventory"));
  EXPECT_FALSE(HasTable(File(), "Old_Popups"));
  ASSERT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 1u);
  ASSERT_EQ(store->GetTableData<MetricsTypes::Popups>().size(), 1u);
  // The popup was the first row of its table, so it got id 1 and has to keep it through the
  // recovery.
  EXPECT_EQ(store->GetRowData<MetricsTypes::Popups>(1)->count, 2);
}

// The tables are made by hand because a read-only store does not create missing data tables, as
// the check on Targets shows. It does not drop the unknown Stray either, yet _db_info is there
// after opening.
TEST_F(DataStore, ReadOnlyStoreRefusesWritesButReads) {
  Exec(File(), "CREATE TABLE Equipment (id INTEGER PRIMARY KEY, name TEXT, price INTEGER)");
  Exec(File(), "INSERT INTO Equipment VALUES (1, 'knife', 5), (2, 'axe', 7)");
  Exec(File(), "CREATE TABLE Stray (id INTEGER)");
  StoreOptions options;
  options.nameSpace = "DictTypes";
  options.readOnly = true;
  auto store = OpenStore(File(), options);

  EXPECT_TRUE(HasTable(File(), "_db_info"));
  EXPECT_TRUE(HasTable(File(), "Stray"));
  EXPECT_FALSE(HasTable(File(), "Targets"));
  EXPECT_EQ(store->GetRowData<DictTypes::Equipment>(2)->name, "axe");

  auto row = std::make_shared<DictTypes::Equipment>();
  // With a real id set, the refusals below cannot come from the check for a missing id.
  row->id = 1;
  // Lists the add, update and delete calls in their single and batch forms, with deletes both by
  // row and by id, since each overload needs the read-only check for itself.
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
  for (const auto& write : writes) EXPECT_EQ(MessageOf(write), "Database is readable only");
  EXPECT_EQ(Scalar(File(), "SELECT count(*) FROM Equipment"), 2);
}

TEST_F(DataStore, AddRowDataGivesNextIdOrKeepsAPresetOne) {
  for (bool caching : {true, false}) {
    testdata::TempFolder local;
    StoreOptions options;
    options.caching = caching;
    auto store = OpenStore(local.File("m.db"), options);
    auto first = Item(0, 1, "1", 0);
    EXPECT_EQ(store->AddRowData(first), 1);
    EXPECT_EQ(first->id, 1);
    store->AddRowData(Item(7, 1, "1", 0));
    auto preset = Item(40, 2, "1", 0);
    // The return value is the highest id before the add, here 7, while the row itself keeps 40.
    // The row after it continues from 40 and gets 41.
    EXPECT_EQ(store->AddRowData(preset), 7);
    EXPECT_EQ(preset->id, 40);
    EXPECT_EQ(store->AddRowData(Item(0, 3, "1", 0)), 41);
    // The library's own exception gets through here, not a DataManagerException, so MessageOf
    // would not catch it.
    EXPECT_THROW(store->AddRowData(Item(40, 2, "1", 0)), SQLite::Exception);
    EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 4u);

    // The new rows take 42 and 43; the preset 50 in the middle is stored but does not affect the
    // numbering within the batch.
    EXPECT_EQ(store->AddTableData<MetricsTypes::Inventory>(
                  {Item(0, 1, "1", 0), Item(50, 1, "1", 0), Item(0, 1, "1", 0)}),
              43);
    EXPECT_EQ(store->GetRowData<MetricsTypes::Inventory>(43)->item_id, 1);
  }
}

TEST_F(DataStore, MissingRowsAndMissingIdsFailWithTheirMessages) {
  for (bool caching : {true, false}) {
    testdata::TempFolder local;
    StoreOptions options;
    options.caching = caching;
    auto store = OpenStore(local.File("m.db"), options);
    store->AddRowData(Item(0, 1, "1", 0));
    try {
      store->GetRowData<MetricsTypes::Inventory>(12);
      ADD_FAILURE() << "no failure";
    } catch (const DataManagerException& error) {
      EXPECT_STREQ(error.what(), "No row with ID 12");
      EXPECT_EQ(error.rowID, 12);
    }
    // Set to true beforehand, so the false after the call proves that the flag was written.
    bool exists = true;
    EXPECT_EQ(store->GetRowData<MetricsTypes::Inventory>(12, exists), nullptr);
    EXPECT_FALSE(exists);
    EXPECT_TRUE(store->GetRowData<MetricsTypes::Inventory>(1, exists));
    EXPECT_TRUE(exists);

    EXPECT_EQ(MessageOf([&] { store->DeleteRowData(Item(0, 1, "1", 0)); }),
              "Row data must have ID for deleting");
    EXPECT_EQ(MessageOf([&] { store->DeleteRowData<MetricsTypes::Inventory>(0); }),
              "Row data must have ID for deleting");
    EXPECT_EQ(MessageOf([&] { store->UpdateRowData(Item(0, 1, "1", 0)); }),
              "Row data must have ID for updating");
    EXPECT_EQ(
        MessageOf([&] {
          // Row 1 gets item id 9 before id 0 stops the loop, and that write stays.
          store->UpdateTableData<MetricsTypes::Inventory>({Item(1, 9, "1", 0), Item(0, 1, "1", 0)});
        }),
        "Row data must have ID for updating");
    // The row before the failing one is already written.
    EXPECT_EQ(store->GetRowData<MetricsTypes::Inventory>(1)->item_id, 9);

    store->DeleteRowData<MetricsTypes::Inventory>(99);
    EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 1u);
    // Id 0 is skipped in a batch delete, though the single delete above rejects it.
    store->DeleteTableData<MetricsTypes::Inventory>(std::vector<int>{1, 0});
    EXPECT_TRUE(store->GetTableData<MetricsTypes::Inventory>().empty());
  }
}

TEST_F(DataStore, CachedRowsAreSharedObjects) {
  auto store = OpenStore(File(), {});
  for (int i = 0; i < 3; ++i) store->AddRowData(Item(0, 10 + i, "1", 0));
  auto a = store->GetRowData<MetricsTypes::Inventory>(2);
  auto b = store->Find<MetricsTypes::Inventory>([](const auto& row) { return row.item_id == 11; });
  EXPECT_EQ(a.get(), b.get());
  a->count = "5";
  EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>()[1]->count, "5");
  // The change to the shared object shows up in the store's next read but not in the file, which
  // still has 1 until UpdateRowData is called.
  EXPECT_EQ(Scalar(File(), "SELECT count FROM Inventory WHERE id = 2"), 1);

  // The update takes the cached row's place: order is kept.
  auto replacement = Item(2, 99, "3", 4);
  store->UpdateRowData(replacement);
  const auto rows = store->GetTableData<MetricsTypes::Inventory>();
  ASSERT_EQ(rows.size(), 3u);
  // Comparing addresses shows that the cache took over the caller's object and did not copy its
  // fields into the old row.
  EXPECT_EQ(rows[1].get(), replacement.get());
  EXPECT_EQ(rows[0]->item_id, 10);
  EXPECT_EQ(
      store->FindAll<MetricsTypes::Inventory>([](const auto& row) { return row.id != 2; }).size(),
      2u);
}

TEST_F(DataStore, UpdateOfAnIdWithoutARowChangesNothing) {
  std::vector<std::string> log;
  auto store = OpenStore(File(), {}, &log);
  store->AddRowData(Item(0, 1, "1", 0));
  store->UpdateRowData(Item(8, 2, "1", 0));
  EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 1u);
  EXPECT_EQ(Scalar(File(), "SELECT count(*) FROM Inventory"), 1);
  // Since nothing is thrown, the log is where the missed update can be noticed; matching part of
  // the line leaves the rest of its wording free.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("no row with ID 8") != std::string::npos;
  }));
}

TEST_F(DataStore, WithoutCachingReadsSeeTheFile) {
  StoreOptions options;
  options.caching = false;
  auto store = OpenStore(File(), options);
  // Written past the store, so the read can find this row only by going to the file.
  Exec(File(), "INSERT INTO Inventory (id, item_id, count, placement) VALUES (3, 4, '1', 0)");
  EXPECT_EQ(store->GetRowData<MetricsTypes::Inventory>(3)->item_id, 4);
  EXPECT_NE(store->GetRowData<MetricsTypes::Inventory>(3).get(),
            store->GetRowData<MetricsTypes::Inventory>(3).get());
}

TEST_F(DataStore, SettingsAndTypesAreChecked) {
  StoreOptions options;
  options.nameSpace = "";
  EXPECT_EQ(MessageOf([&] { OpenStore(File(), options); }), "Namespace of data types required");
  auto store = OpenStore(File(), {});
  EXPECT_EQ(MessageOf([&] { store->CreateTable("Nothing"); }), "Unknown data type 'Nothing'");
  // Equipment is a registered type of another namespace, which this store does not serve.
  EXPECT_EQ(MessageOf([&] { store->GetTableData<DictTypes::Equipment>(); }),
            "Unknown data type 'Equipment'");
}

}  // namespace
