/*
 * Checks that rows added inside a DataTransaction reach the file and the cache together at Commit,
 * or leave no trace when the object is destroyed without one. Each test opens a store on a fresh
 * path, adds Popups rows through it, then compares the file's row count with the counts in the
 * store's table. Scope braces matter throughout, because leaving a block is what ends a
 * transaction. The last two tests look at the start instead: which lock it takes, and which stores
 * it refuses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/data/DataTransaction.h"
#include "game/data/MetricsTypes.h"
#include "support/DataStoreFixtures.h"
#include "support/TempFolder.h"
#include "support/TestHelpers.h"

namespace {

using MetricsTypes::Popups;

class DataTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override { store = testdata::OpenStore(Path(), {}); }
  std::string Path() const { return folder.File("metrics.db"); }

  void Add(int count) {
    auto row = std::make_shared<Popups>();
    row->count = count;
    store->AddRowData(row);
  }
  // The counts of the cached rows, in table order.
  std::vector<int> Cached() {
    std::vector<int> counts;
    for (const auto& row : store->GetTableData<Popups>()) counts.push_back(row->count);
    return counts;
  }
  // Asks the file by its path rather than through the store, so this count shows what was
  // committed even if the cache says otherwise.
  std::int64_t InFile() const { return testdata::Scalar(Path(), "SELECT COUNT(*) FROM Popups"); }

  testing_support::TempFolder folder;
  std::unique_ptr<DataManager> store;
};

TEST_F(DataTransactionTest, WritesLastTogetherOrNotAtAll) {
  {
    DataTransaction transaction(*store);
    Add(1);
    Add(2);
    transaction.Commit();
  }
  EXPECT_EQ(InFile(), 2);
  {
    DataTransaction transaction(*store);
    Add(3);
    Add(4);
  }
  // The second block ended without Commit, so rows 3 and 4 were rolled back.
  EXPECT_EQ(InFile(), 2);
  EXPECT_EQ(Cached(), (std::vector<int>{1, 2})) << "the cache is read again from the file";
}

TEST_F(DataTransactionTest, AnInnerTransactionIsPartOfTheOuterOne) {
  {
    DataTransaction outer(*store);
    Add(1);
    {
      DataTransaction kept(*store);
      Add(2);
      kept.Commit();
    }
    {
      DataTransaction dropped(*store);
      Add(3);
    }
    // Dropping the inner transaction takes back row 3 alone; rows 1 and 2 stay although the outer
    // one is still open.
    EXPECT_EQ(Cached(), (std::vector<int>{1, 2}));
    outer.Commit();
  }
  EXPECT_EQ(InFile(), 2);
  {
    DataTransaction outer(*store);
    {
      DataTransaction inner(*store);
      Add(4);
      inner.Commit();
    }
  }
  EXPECT_EQ(InFile(), 2) << "an inner commit does not outlive its outer transaction";
  EXPECT_EQ(Cached(), (std::vector<int>{1, 2}));
}

TEST_F(DataTransactionTest, HoldsTheWriteLockFromItsStart) {
  // Neither side waits for the other's lock: the test never sleeps.
  engine::SqlConnectionOptions noWait;
  noWait.busyTimeout = std::chrono::milliseconds(0);
  testdata::StoreOptions options;
  options.connection = noWait;
  store = testdata::OpenStore(Path(), options);
  engine::SqlConnection otherGame(Path(), engine::SqlOpenMode::ReadWrite, noWait);
  {
    DataTransaction transaction(*store);
    // The transaction has written nothing yet, so a refusal here shows that its constructor
    // already took the write lock.
    EXPECT_NE(testing_support::MessageOf([&] { otherGame.Execute("BEGIN IMMEDIATE"); }),
              "<no exception>");
    transaction.Commit();
  }
  otherGame.Execute("BEGIN IMMEDIATE");
  // Now the roles are swapped: the other connection holds the lock and the constructor itself has
  // to throw.
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>([&] { DataTransaction t(*store); }),
            "Database file is locked");
  otherGame.Execute("ROLLBACK");
}

TEST_F(DataTransactionTest, AStoreThatCannotWriteIsRefused) {
  testdata::StoreOptions options;
  options.readOnly = true;
  auto readOnly = testdata::OpenStore(Path(), options);
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>([&] { DataTransaction t(*readOnly); }),
            "Database is readable only");
  DataManager closed;
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>([&] { DataTransaction t(closed); }),
            "Database file cannot be opened");
}

}  // namespace
