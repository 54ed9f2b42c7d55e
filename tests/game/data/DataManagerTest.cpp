/*
 * Checks that a data store keeps three views of a row in step: the row object the caller holds,
 * the store's cache and the SQLite file. A test opens a store on a file in a temporary folder,
 * changes rows through it, then reads back through the store and, where the two could differ, from
 * the file itself. Several tests run with and without caching because the results must be the same
 * either way. The later tests make a batch, a transaction or a single write fail and expect rows,
 * ids and variables to be as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "support/DataStoreFixtures.h"
#include "support/TestHelpers.h"

namespace {

using testdata::Exec;
using testdata::Item;
using testdata::OpenStore;
using testdata::Scalar;
using testdata::StoreFailureOf;
using testdata::StoreOptions;

// GoogleTest builds a new fixture for each test, so File() names a path that no earlier test has
// written to. Tests that loop over caching make their own folder inside the loop, or the second
// pass would find the first pass's rows and count its ids from there.
class DataManagerRows : public ::testing::Test {
 protected:
  std::string File() const { return folder.File("metrics.db"); }
  testdata::TempFolder folder;
};

// An id of 0 asks the store to pick one, which the add writes into the caller's row; a preset id
// is kept.
TEST_F(DataManagerRows, AddRowDataGivesNextIdOrKeepsAPresetOne) {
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
    // Ids 1 and 7 are stored by now, so adding the row preset to 40 returns 7, the highest id
    // before it, and not the row's own id. The next generated id is then 41.
    EXPECT_EQ(store->AddRowData(preset), 7);
    EXPECT_EQ(preset->id, 40);
    EXPECT_EQ(store->AddRowData(Item(0, 3, "1", 0)), 41);
    // A duplicate id comes out as the database layer's exception. The size check after it shows
    // that the refused row did not stay in the cache either: 1, 7, 40 and 41 remain.
    EXPECT_THROW(store->AddRowData(Item(40, 2, "1", 0)), engine::SqlException);
    EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 4u);

    // Counting goes on from 41, so the two rows with id 0 become 42 and 43. The preset 50 between
    // them does not move the count, or the last row would get 51. The batch returns the last
    // generated id.
    EXPECT_EQ(store->AddTableData<MetricsTypes::Inventory>(
                  {Item(0, 1, "1", 0), Item(50, 1, "1", 0), Item(0, 1, "1", 0)}),
              43);
    EXPECT_EQ(store->GetRowData<MetricsTypes::Inventory>(43)->item_id, 1);
  }
}

TEST_F(DataManagerRows, MissingRowsAndMissingIdsFailWithTheirMessages) {
  for (bool caching : {true, false}) {
    testdata::TempFolder local;
    StoreOptions options;
    options.caching = caching;
    auto store = OpenStore(local.File("m.db"), options);
    store->AddRowData(Item(0, 1, "1", 0));
    // The exception is caught by hand because its rowID is checked as well as its text.
    try {
      store->GetRowData<MetricsTypes::Inventory>(12);
      ADD_FAILURE() << "no failure";
    } catch (const DataManagerException& error) {
      EXPECT_STREQ(error.what(), "No row with ID 12");
      EXPECT_EQ(error.rowID, 12);
    }
    // Starts as true so that the false below must have been written by the call. This form returns
    // null for a missing row, where the form without the flag throws.
    bool exists = true;
    EXPECT_EQ(store->GetRowData<MetricsTypes::Inventory>(12, exists), nullptr);
    EXPECT_FALSE(exists);
    EXPECT_TRUE(store->GetRowData<MetricsTypes::Inventory>(1, exists));
    EXPECT_TRUE(exists);

    EXPECT_EQ(StoreFailureOf([&] { store->DeleteRowData(Item(0, 1, "1", 0)); }),
              "Row data must have ID for deleting");
    EXPECT_EQ(StoreFailureOf([&] { store->DeleteRowData<MetricsTypes::Inventory>(0); }),
              "Row data must have ID for deleting");
    EXPECT_EQ(StoreFailureOf([&] { store->UpdateRowData(Item(0, 1, "1", 0)); }),
              "Row data must have ID for updating");
    // A batch update works row by row and is not undone on failure, unlike a batch add, which
    // stores nothing when one row is refused.
    EXPECT_EQ(
        StoreFailureOf([&] {
          store->UpdateTableData<MetricsTypes::Inventory>({Item(1, 9, "1", 0), Item(0, 1, "1", 0)});
        }),
        "Row data must have ID for updating");
    // The row before the failing one is already written.
    EXPECT_EQ(store->GetRowData<MetricsTypes::Inventory>(1)->item_id, 9);

    // An id that no row has is not a failure for a delete, whereas id 0 is.
    store->DeleteRowData<MetricsTypes::Inventory>(99);
    EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 1u);
    // The batch delete passes over id 0, which the single delete refuses, so row 1 still goes.
    // Spelling out the vector type selects the overload that takes ids instead of rows.
    store->DeleteTableData<MetricsTypes::Inventory>(std::vector<int>{1, 0});
    EXPECT_TRUE(store->GetTableData<MetricsTypes::Inventory>().empty());
  }
}

// With caching on, a read hands out the cached object itself. A caller's change is therefore seen
// by other readers at once, but reaches the file only through an update.
TEST_F(DataManagerRows, CachedRowsAreSharedObjects) {
  auto store = OpenStore(File(), {});
  for (int i = 0; i < 3; ++i) store->AddRowData(Item(0, 10 + i, "1", 0));
  auto a = store->GetRowData<MetricsTypes::Inventory>(2);
  // The loop gives ids 1 to 3 the item ids 10 to 12, so searching for 11 has to find the row with
  // id 2.
  auto b = store->Find<MetricsTypes::Inventory>([](const auto& row) { return row.item_id == 11; });
  EXPECT_EQ(a.get(), b.get());
  a->count = "5";
  EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>()[1]->count, "5");
  EXPECT_EQ(Scalar(File(), "SELECT count FROM Inventory WHERE id = 2"), 1);

  // The update takes the cached row's place: order is kept.
  auto replacement = Item(2, 99, "3", 4);
  store->UpdateRowData(replacement);
  const auto rows = store->GetTableData<MetricsTypes::Inventory>();
  ASSERT_EQ(rows.size(), 3u);
  // The cache now holds the caller's replacement object, so the pointer a no longer refers to a
  // cached row.
  EXPECT_EQ(rows[1].get(), replacement.get());
  EXPECT_EQ(rows[0]->item_id, 10);
  EXPECT_EQ(
      store->FindAll<MetricsTypes::Inventory>([](const auto& row) { return row.id != 2; }).size(),
      2u);
}

// Such an update does not throw; the log line is its only sign. Cache and file are both checked,
// because putting the row into the cache alone would make the two disagree.
TEST_F(DataManagerRows, UpdateOfAnIdWithoutARowChangesNothing) {
  std::vector<std::string> log;
  auto store = OpenStore(File(), {}, &log);
  store->AddRowData(Item(0, 1, "1", 0));
  store->UpdateRowData(Item(8, 2, "1", 0));
  EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 1u);
  EXPECT_EQ(Scalar(File(), "SELECT count(*) FROM Inventory"), 1);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("no row with ID 8") != std::string::npos;
  }));
}

TEST_F(DataManagerRows, WithoutCachingReadsSeeTheFile) {
  StoreOptions options;
  options.caching = false;
  auto store = OpenStore(File(), options);
  Exec(File(), "INSERT INTO Inventory (id, item_id, count, placement) VALUES (3, 4, '1', 0)");
  EXPECT_EQ(store->GetRowData<MetricsTypes::Inventory>(3)->item_id, 4);
  // Both returned pointers live until the comparison ends, so the second object cannot reuse the
  // first one's address. Different addresses therefore mean that each read built its own row.
  EXPECT_NE(store->GetRowData<MetricsTypes::Inventory>(3).get(),
            store->GetRowData<MetricsTypes::Inventory>(3).get());
}

TEST_F(DataManagerRows, SettingsAndTypesAreChecked) {
  StoreOptions options;
  options.nameSpace = "";
  EXPECT_EQ(StoreFailureOf([&] { OpenStore(File(), options); }),
            "Namespace of data types required");
  auto store = OpenStore(File(), {});
  EXPECT_EQ(StoreFailureOf([&] { store->CreateTable("Nothing"); }), "Unknown data type 'Nothing'");
  // The type exists, but in another namespace than the store's, so it is as unknown as a made-up
  // name.
  EXPECT_EQ(StoreFailureOf([&] { store->GetTableData<DictTypes::Equipment>(); }),
            "Unknown data type 'Equipment'");
}

// The colliding row sits between two good ones, so the failure has rows on both sides to undo.
// Generated ids must go back to 0, or a retry would take them for preset ones.
TEST_F(DataManagerRows, AFailedBatchStoresNoRowAndGivesTheIdsBack) {
  for (bool caching : {true, false}) {
    SCOPED_TRACE(caching ? "caching" : "not caching");
    testdata::TempFolder local;
    StoreOptions options;
    options.caching = caching;
    auto store = OpenStore(local.File("m.db"), options);
    store->AddRowData(Item(5, 1, "1", 0));
    auto first = Item(0, 2, "1", 0);
    auto taken = Item(5, 3, "1", 0);
    auto last = Item(0, 4, "1", 0);
    EXPECT_THROW(store->AddTableData<MetricsTypes::Inventory>({first, taken, last}),
                 engine::SqlException);
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(taken->id, 5);
    EXPECT_EQ(last->id, 0);
    EXPECT_EQ(Scalar(local.File("m.db"), "SELECT count(*) FROM Inventory"), 1);
    EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 1u);
    // The same rows go in once the taken id is freed.
    taken->id = 0;
    // The highest stored id is still 5, so the three rows get 6, 7 and 8. A result of 8 shows that
    // the failed attempt used up no ids.
    EXPECT_EQ(store->AddTableData<MetricsTypes::Inventory>({first, taken, last}), 8);
    EXPECT_EQ(store->GetTableData<MetricsTypes::Inventory>().size(), 4u);
  }
}

TEST_F(DataManagerRows, ATransactionStandsWholeOrNotAtAll) {
  StoreOptions options;
  options.variables = {{"health", 100, std::nullopt}};
  auto store = OpenStore(File(), options);
  store->AddRowData(Item(0, 1, "1", 0));
  store->GetVariable("health");  // now in the cache

  auto added = Item(0, 2, "1", 0);
  EXPECT_THROW(store->RunInTransaction([&] {
    store->AddRowData(added);
    // This is the cached object, changed in place. Putting the old pointer back would not undo
    // that, so the rollback has to restore the row's contents too, which the check for a count of
    // "1" proves.
    auto changed = store->GetRowData<MetricsTypes::Inventory>(1);
    changed->count = "9";
    store->UpdateRowData(changed);
    store->SetVariable("health", 5);
    throw std::runtime_error("a later step failed");
  }),
               std::runtime_error);
  // The file, the cache, the row's id and the variable are as before.
  EXPECT_EQ(added->id, 0);
  EXPECT_EQ(Scalar(File(), "SELECT count(*) FROM Inventory"), 1);
  const auto rows = store->GetTableData<MetricsTypes::Inventory>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->count, "1");
  EXPECT_EQ(store->GetVariable("health").number, 100.0);

  // A failed inner transaction is caught by the outer one, which stands.
  store->RunInTransaction([&] {
    store->AddRowData(Item(0, 3, "1", 0));
    try {
      store->RunInTransaction([&] {
        store->AddRowData(Item(0, 4, "1", 0));
        store->DeleteRowData<MetricsTypes::Inventory>(1);
        throw std::runtime_error("inner step failed");
      });
    } catch (const std::runtime_error&) {
    }
  });
  EXPECT_EQ(Scalar(File(), "SELECT count(*) FROM Inventory"), 2);
  // Items 1 and 3 are left, with a sum of 4. The row count alone would not prove it: had the inner
  // add and delete both stuck, items 3 and 4 would also be two rows, but with a sum of 7.
  EXPECT_EQ(Scalar(File(), "SELECT sum(item_id) FROM Inventory"), 4);
  std::vector<int> items;
  for (const auto& row : store->GetTableData<MetricsTypes::Inventory>())
    items.push_back(row->item_id);
  EXPECT_EQ(items, (std::vector<int>{1, 3}));
}

// A write after opening that the file refuses is the store's failure, and
// changes neither the file nor the cache.
TEST_F(DataManagerRows, AWriteTheFileRefusesChangesNeitherFileNorCache) {
  StoreOptions options;
  options.variables = {{"health", 100, std::nullopt}};
  // Long enough that storing it needs more pages than the small file has, which is what makes the
  // page limit below bite.
  const std::string big(20000, 'b');
  // Refuse gets both the store and a second connection because the cases need different ones: a
  // lock must be held by somebody else, while a page limit counts only for the connection that
  // sets it.
  struct Case {
    const char* what;
    std::function<void(DataManager&, engine::SqlConnection&)> refuse;
    std::string message;
  };
  const Case cases[] = {
      {"locked past the busy time-out",
       [](DataManager&, engine::SqlConnection& other) { other.Execute("BEGIN EXCLUSIVE"); },
       "Database file is locked"},
      {"full",
       [](DataManager& store, engine::SqlConnection&) {
         // The limit is set to the present page count, so the file cannot grow and SQLite reports
         // it as full.
         const auto pages = store.sqlite->QueryScalar<std::int64_t>("PRAGMA page_count");
         store.sqlite->QueryScalar<std::int64_t>("PRAGMA max_page_count = " +
                                                 std::to_string(pages.value_or(1)));
       },
       "Database file cannot be written: the disk is full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testdata::TempFolder local;
    const auto path = local.File("m.db");
    auto store = OpenStore(path, options);
    store->AddRowData(Item(0, 1, "1", 0));
    const auto before = testdata::ReadBytes(path);
    {
      // The inner block ends the second connection, and with it the open exclusive transaction,
      // before the file and the store are read again below.
      engine::SqlConnection other(path, engine::SqlOpenMode::ReadWrite, testdata::NoSleep());
      c.refuse(*store, other);
      auto added = Item(0, 2, big.c_str(), 0);
      auto changed = Item(1, 5, big.c_str(), 0);
      const std::vector<std::pair<const char*, std::function<void()>>> writes = {
          {"add", [&] { store->AddRowData(added); }},
          {"add a batch", [&] { store->AddTableData<MetricsTypes::Inventory>({added}); }},
          {"update", [&] { store->UpdateRowData(changed); }},
          {"variable", [&] { store->SetVariable("health", big); }},
      };
      // The writes share the same rows and run one after another, so each failure must leave added
      // with id 0 for the next one to start from the same state.
      for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(StoreFailureOf(write), c.message);
        EXPECT_EQ(added->id, 0);
      }
    }
    EXPECT_EQ(testdata::ReadBytes(path), before);
    const auto rows = store->GetTableData<MetricsTypes::Inventory>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->item_id, 1);
    EXPECT_EQ(store->GetVariable("health").number, 100.0);
  }
}

}  // namespace
