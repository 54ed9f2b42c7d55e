/*
 * Checks how a transaction object's lifetime maps to the database: leaving scope without Commit
 * undoes the work, a nested object covers its own part, and a transaction can wait for another
 * connection to finish writing. Each test starts from a new file with an empty Barrel table, and
 * row counts show which inserts survived.
 */
#include "engine/sql/SqlTransaction.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "SqlTestTypes.h"
#include "engine/sql/SqlConnection.h"
#include "support/DataTestFiles.h"

namespace {

using sqltest::Barrel;
using sqltest::BarrelType;

class SqlTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = std::make_unique<engine::SqlConnection>(folder.File("t.db"),
                                                 engine::SqlOpenMode::ReadWriteCreate);
    db->CreateTable(BarrelType());
  }
  void Add(int id) {
    Barrel b;
    b.id = id;
    db->Insert(BarrelType(), b);
  }
  // Members are destroyed in reverse order, so the connection goes before the folder that holds
  // its file.
  testdata::TempFolder folder;
  std::unique_ptr<engine::SqlConnection> db;
};

TEST_F(SqlTransactionTest, RollsBackUnlessCommitted) {
  {
    engine::SqlTransaction transaction(*db);
    EXPECT_TRUE(db->IsInTransaction());
    Add(1);
  }
  EXPECT_FALSE(db->IsInTransaction());
  EXPECT_EQ(db->CountRows("Barrel"), 0);
  {
    engine::SqlTransaction transaction(*db, engine::SqlTransaction::Mode::Deferred);
    Add(1);
    transaction.Commit();
  }
  EXPECT_EQ(db->CountRows("Barrel"), 1);
}

TEST_F(SqlTransactionTest, NestedOnesAreSavepointsOfTheOuter) {
  try {
    engine::SqlTransaction outer(*db);
    Add(1);
    {
      engine::SqlTransaction kept(*db);
      Add(2);
      kept.Commit();
    }
    {
      engine::SqlTransaction dropped(*db);
      Add(3);
    }
    EXPECT_TRUE(db->IsInTransaction());
    // Rows 1 and 2 are left: row 3 went with dropped, while the rows inserted before it stayed.
    EXPECT_EQ(db->CountRows("Barrel"), 2);
    outer.Commit();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  EXPECT_EQ(db->CountRows("Barrel"), 2);

  // An outer one that rolls back takes the committed inner one with it.
  try {
    engine::SqlTransaction outer(*db);
    engine::SqlTransaction inner(*db);
    Add(4);
    inner.Commit();
    // Unwinding destroys inner first, already committed, then outer, which was not, so row 4 is
    // undone.
    throw std::runtime_error("step failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(db->CountRows("Barrel"), 2);
}

TEST_F(SqlTransactionTest, AnImmediateOneWaitsForAnotherWriter) {
  engine::SqlConnectionOptions options;
  engine::SqlConnection other(folder.File("t.db"), engine::SqlOpenMode::ReadWrite);
  int pauses = 0;
  options.wait = [&](std::chrono::milliseconds) {
    // The other writer finishes while we wait.
    if (++pauses == 3) other.Execute("COMMIT");
  };
  engine::SqlConnection waiting(folder.File("t.db"), engine::SqlOpenMode::ReadWrite, options);
  // From here other holds SQLite's write lock, so the transaction below can start only after the
  // third call of wait has committed it.
  other.Execute("BEGIN IMMEDIATE");
  other.Execute("INSERT INTO Barrel (id, volume) VALUES (7, 1)");
  {
    engine::SqlTransaction transaction(waiting);
    // Inside, the other writer's row is already there to build on.
    EXPECT_EQ(waiting.SelectLastId(BarrelType()), 7);
    transaction.Commit();
  }
  EXPECT_EQ(pauses, 3);
}

}  // namespace
