/*
 * Interrupts the creation and migration of a metrics file at many points and checks that the file
 * is never left half changed. A callback run from SQLite's progress handler either ends a forked
 * child process or fails the running statement, and the parent then inspects the file through
 * fresh queries. The fixture builds one filled file per test, and each attempt works on a new copy
 * of it. Attempts move the cut further along until one run finishes before its cut is reached. A
 * separate test feeds in files that are not sound databases.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/sql/SqlTransaction.h"
#include "game/data/MetricsTypes.h"
#include "game/data/MetricsVariables.h"
#include "support/DataStoreFixtures.h"

namespace {

using testdata::OpenStore;
using testdata::Scalar;
using testdata::StoreOptions;

constexpr int kRows = 3000;

// A metrics file of the first version with thousands of inventory and task rows.
void MakeFilledFile(const std::string& path) {
  auto store = OpenStore(path, {});
  auto& db = *store->sqlite;
  // One transaction around the 6000 inserts avoids a commit, with its disk writes, for each of
  // them.
  engine::SqlTransaction transaction(db);
  for (int i = 1; i <= kRows; ++i) {
    db.Execute("INSERT INTO Inventory (id, item_id, count, placement) VALUES (?, ?, '1.5', 0)",
               {i, i % 80});
    db.Execute("INSERT INTO Targets (id, target_dict_id, sender) VALUES (?, ?, 'trader')", {i, i});
  }
  transaction.Commit();
}

// Every row is there, and the schema is wholly the old one or wholly the new.
void ExpectNothingLost(const std::string& path, const std::string& context) {
  EXPECT_EQ(Scalar(path, "SELECT count(*) FROM Inventory"), kRows) << context;
  // The sum catches rows that survive with a wrong item_id, which a count would miss. 3000 rows
  // make 37 full cycles of 0 to 79, at 3160 each, plus 1 to 40, which is 820: 117740 in all.
  EXPECT_EQ(Scalar(path, "SELECT sum(item_id) FROM Inventory"), [] {
    std::int64_t sum = 0;
    for (int i = 1; i <= kRows; ++i) sum += i % 80;
    return sum;
  }()) << context;
  EXPECT_EQ(Scalar(path, "SELECT count(*) FROM Targets WHERE sender = 'trader'"), kRows) << context;
  // No table may remain under an Old_ name, whether the run was cut or finished. In LIKE the
  // underscore matches any single character.
  EXPECT_EQ(Scalar(path, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'Old_%'"), 0)
      << context;
  const auto version = Scalar(path, "SELECT number FROM _db_info WHERE name = 'db_version'");
  // The fixture adds Stray by hand and no metrics type declares it, so the migration drops it. Its
  // presence must change together with the version number: version 2 with Stray still there, or
  // version 1 without it, means a half-applied migration.
  const auto stray = Scalar(path, "SELECT count(*) FROM sqlite_master WHERE name = 'Stray'");
  EXPECT_TRUE((version == 1 && stray == 1) || (version == 2 && stray == 0))
      << context << ": version " << version << ", stray " << stray;
}

// Cuts the power after `after` checks: the child process ends on the spot, in
// the middle of a statement.
std::function<bool()> ExitChildAfter(int after) {
  // The counter lives inside the closure, hence mutable; each call of this function starts a new
  // count at 0.
  return [after, calls = 0]() mutable {
    // _exit runs no destructors, so SQLite gets no chance to roll back or tidy up. Whatever
    // journal is on disk has to be enough for the next open.
    if (++calls >= after) ::_exit(0);
    return false;
  };
}

// Fails the running statement after `after` checks, as a full disk or an I/O
// error would.
std::function<bool()> FailStatementAfter(int after) {
  // Once the limit is reached it keeps returning true: with after = 3 the answers are false,
  // false, true, true. Later statements that reach a check fail too, including any attempt at
  // cleaning up.
  return [after, calls = 0]() mutable { return ++calls >= after; };
}

// Opens `path` with a metrics store of `version` declaring `variables`, checked
// every 50 steps of every statement by `cut`.
void OpenCut(const std::string& path, int version, std::function<bool()> cut,
             std::vector<DataVariableInitializer> variables = {}) {
  auto connection = std::make_shared<engine::SqlConnection>(
      path, engine::SqlOpenMode::ReadWriteCreate, testdata::NoSleep());
  // Installed before Open, so the statements the store runs while opening are counted from the
  // first one.
  connection->SetProgressHandler(50, std::move(cut));
  DataManager store;
  store.dataTypesNamespace = "MetricsTypes";
  store.dataBaseVersion = version;
  store.enableDataCaching = true;
  store.dataVariablesDeclaration = std::move(variables);
  store.logSink = [](const std::string&) {};
  store.Open(connection);
}

// The file is at version 1, so asking for version 2 is what sets off the migration. An empty cut
// lets it run through.
void Migrate(const std::string& path, std::function<bool()> cut) {
  OpenCut(path, 2, std::move(cut));
}

class StoreReliability : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFilledFile(folder.File("pristine.db"));
    // Added after MakeFilledFile has closed its store, so the version 1 store never sees the
    // table.
    testdata::Exec(folder.File("pristine.db"), "CREATE TABLE Stray (id INTEGER)");
  }
  std::string FreshCopy() {
    const auto copy = folder.File("metrics.db");
    std::filesystem::remove(copy);
    // A journal left by a killed child belongs to the previous copy. SQLite would try to roll it
    // back into the new one, so it has to go as well.
    std::filesystem::remove(copy + "-journal");
    std::filesystem::copy_file(folder.File("pristine.db"), copy);
    return copy;
  }
  testdata::TempFolder folder;
};

TEST_F(StoreReliability, MigrationKilledAtAnyPointLosesNoRow) {
  int reachedEnd = 0;
  // The step grows with the position: 1, 2, 3, 4, 6, 8, 11, 14 and so on. Early cuts are tried
  // densely and the late ones still come within reach in few rounds.
  for (int after = 1; after < 1000000 && reachedEnd == 0; after = after + after / 4 + 1) {
    const auto path = FreshCopy();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports by exit code: 0 for a cut, 1 for a finished migration, 2 for an exception.
    // It must leave through _exit on every path, or it would go on running the parent's tests.
    if (child == 0) {
      try {
        Migrate(path, ExitChildAfter(after));
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(1);  // the migration finished before the cut
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read, so it fails here.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "after " << after;
    if (WEXITSTATUS(status) == 1) ++reachedEnd;
    ExpectNothingLost(path, "killed after " + std::to_string(after));
    // The next start migrates what the cut left.
    Migrate(path, nullptr);
    ExpectNothingLost(path, "restarted after " + std::to_string(after));
    EXPECT_EQ(Scalar(path, "SELECT number FROM _db_info WHERE name = 'db_version'"), 2);
  }
  EXPECT_EQ(reachedEnd, 1) << "the cuts never reached the end of the migration";
}

TEST_F(StoreReliability, MigrationFailedAtAnyStatementLosesNoRow) {
  bool finished = false;
  for (int after = 1; !finished; after = after + after / 4 + 1) {
    const auto path = FreshCopy();
    try {
      // No fork is needed: the failure arrives as an exception, and unwinding OpenCut releases the
      // store and connection before the file is checked.
      Migrate(path, FailStatementAfter(after));
      finished = true;
    } catch (const std::exception&) {
    }
    ExpectNothingLost(path, "failed after " + std::to_string(after));
    ASSERT_LT(after, 100000);
  }
}

TEST_F(StoreReliability, FilesThatAreNotSoundDatabasesAreRefusedAndLeftAsTheyWere) {
  const auto text = folder.File("text.db");
  testdata::WriteBytes(text,
                       "this is a saved game written by something else\n" + std::string(2000, 'z'));
  const auto damaged = folder.File("damaged.db");
  std::string bytes = testdata::ReadBytes(folder.File("pristine.db"));
  ASSERT_GT(bytes.size(), 16384u);
  // Damage starts at 8192 and hits every seventh byte, so the header at the front still looks like
  // a database and the fault lies deeper in. The size check above guarantees that a good part of
  // the file is affected.
  for (std::size_t i = 8192; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
  testdata::WriteBytes(damaged, bytes);

  for (const auto& path : {text, damaged}) {
    const auto before = testdata::ReadBytes(path);
    try {
      OpenStore(path, {});
      ADD_FAILURE() << path << " was opened";
    } catch (const DataManagerException& error) {
      EXPECT_STREQ(error.what(), "Database file is not a database or is damaged");
      EXPECT_FALSE(error.innerMessage.empty());
    }
    // Refusing is not enough; the attempt must not have changed a single byte.
    EXPECT_EQ(testdata::ReadBytes(path), before);
  }
}

// A first start cut at any point leaves a file without tables or with the
// whole schema and every declared variable, never a part of it.
TEST_F(StoreReliability, FreshSchemaKilledAtAnyPointIsWholeOrAbsent) {
  const auto tables = [](const std::string& path) {
    return Scalar(path, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
  };
  const std::int64_t variables = static_cast<std::int64_t>(MetricsVariablesDeclaration().size());
  // An uncut run supplies the expected number of tables, so this test needs no edit when a table
  // is added.
  std::int64_t whole = 0;
  {
    const auto path = folder.File("whole.db");
    OpenCut(path, 1, nullptr, MetricsVariablesDeclaration());
    whole = tables(path);
  }
  int reachedEnd = 0;
  for (int after = 1; after < 1000000 && reachedEnd == 0; after = after + after / 4 + 1) {
    const auto path = folder.File("fresh.db");
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-journal");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        OpenCut(path, 1, ExitChildAfter(after), MetricsVariablesDeclaration());
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "after " << after;
    if (WEXITSTATUS(status) == 1) ++reachedEnd;
    const auto found = tables(path);
    EXPECT_TRUE(found == 0 || found == whole) << "after " << after << ": " << found << " tables";
    // With the whole schema present the variables must be there too, which shows that both were
    // committed as one.
    if (found == whole) {
      EXPECT_EQ(Scalar(path, "SELECT count(*) FROM Variables"), variables) << "after " << after;
    }
  }
  EXPECT_EQ(reachedEnd, 1) << "the cuts never reached the end of the first start";
}

}  // namespace
