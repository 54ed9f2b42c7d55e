/*
 * Puts a metrics file through killed, failed and refused openings and checks that its rows and
 * schema come out whole. Interruptions are driven by SQLite's C progress hook with a small counter
 * passed as its data pointer. A hook either ends a forked child or makes the running statement
 * fail, after which the test reopens the file by path and checks it. Every attempt starts from a
 * copy of one prepared file, so damage from one round cannot reach the next.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/data/MetricsTypes.h"
#include "support/DataStoreFixtures.h"

namespace {

using testdata::OpenStore;
using testdata::Scalar;
using testdata::StoreOptions;

constexpr int kRows = 3000;

// A metrics file of the first version with thousands of inventory and task rows.
void MakeFilledFile(const std::string& path) {
  auto store = OpenStore(path, {});
  auto& db = store->sqlite->Database();
  // Without the commit at the end, the destructor would roll back all of the inserts.
  SQLite::Transaction transaction(db);
  for (int i = 1; i <= kRows; ++i) {
    db.exec("INSERT INTO Inventory (id, item_id, count, placement) VALUES (" + std::to_string(i) +
            ", " + std::to_string(i % 80) + ", '1.5', 0)");
    db.exec("INSERT INTO Targets (id, target_dict_id, sender) VALUES (" + std::to_string(i) + ", " +
            std::to_string(i) + ", 'trader')");
  }
  transaction.commit();
}

// Every row is there, and the schema is wholly the old one or wholly the new.
void ExpectNothingLost(const std::string& path, const std::string& context) {
  EXPECT_EQ(Scalar(path, "SELECT count(*) FROM Inventory"), kRows) << context;
  // Recomputes what the inserts stored. Row 79 holds item 79, row 80 holds 0 and row 81 holds 1,
  // so a swapped or lost item_id shifts the sum even when the row count is right.
  EXPECT_EQ(Scalar(path, "SELECT sum(item_id) FROM Inventory"), [] {
    std::int64_t sum = 0;
    for (int i = 1; i <= kRows; ++i) sum += i % 80;
    return sum;
  }()) << context;
  EXPECT_EQ(Scalar(path, "SELECT count(*) FROM Targets WHERE sender = 'trader'"), kRows) << context;
  EXPECT_EQ(Scalar(path, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'Old_%'"), 0)
      << context;
  const auto version = Scalar(path, "SELECT number FROM _db_info WHERE name = 'db_version'");
  const auto stray = Scalar(path, "SELECT count(*) FROM sqlite_master WHERE name = 'Stray'");
  // Only two states pass: the old version with Stray, or the new one without it. The migration
  // removes that table because no metrics type declares it.
  EXPECT_TRUE((version == 1 && stray == 1) || (version == 2 && stray == 0))
      << context << ": version " << version << ", stray " << stray;
}

// Shared by a test and its hook through a raw pointer, so it must outlive the connection that
// carries the hook. Writing Interruption{5} sets the limit and leaves the count at 0.
struct Interruption {
  int after;
  int calls = 0;
};

// Cuts the power: the child process ends on the spot, in the middle of a statement.
int ExitChild(void* data) {
  auto* cut = static_cast<Interruption*>(data);
  // Skips destructors and exit handlers, so the transaction under way stays unfinished on disk and
  // recovery is left to the next open.
  if (++cut->calls >= cut->after) ::_exit(0);
  return 0;
}

// Fails the running statement, as a full disk or an I/O error would.
int FailStatement(void* data) {
  auto* cut = static_cast<Interruption*>(data);
  // SQLite interrupts the statement on any nonzero result. The count stays past the limit, so
  // later checks on the same connection fail as well.
  return ++cut->calls >= cut->after ? 1 : 0;
}

void Migrate(const std::string& path, int (*hook)(void*), Interruption* cut) {
  // The hook is set on the raw handle before the store opens, and is asked about every 50 steps of
  // SQLite's virtual machine. Setting it later would leave the opening statements uncut.
  auto connection =
      std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadWriteCreate);
  ::sqlite3_progress_handler(connection->Database().getHandle(), 50, hook, cut);
  DataManager store;
  store.dataTypesNamespace = "MetricsTypes";
  // The prepared file carries version 1, so this higher number triggers the migration.
  store.dataBaseVersion = 2;
  store.enableDataCaching = true;
  store.logSink = [](const std::string&) {};
  store.Open(connection);
}

class StoreReliability : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFilledFile(folder.File("pristine.db"));
    testdata::Exec(folder.File("pristine.db"), "CREATE TABLE Stray (id INTEGER)");
  }
  std::string FreshCopy() {
    const auto copy = folder.File("metrics.db");
    std::filesystem::remove(copy);
    // An old journal next to a new copy would be taken for that copy's own and rolled back into
    // it.
    std::filesystem::remove(copy + "-journal");
    std::filesystem::copy_file(folder.File("pristine.db"), copy);
    return copy;
  }
  testdata::TempFolder folder;
};

TEST_F(StoreReliability, MigrationKilledAtAnyPointLosesNoRow) {
  int reachedEnd = 0;
  // Grows by a quarter plus one each round, for example 8, 11, 14, 18, 23. The loop ends at the
  // first limit the migration never reaches.
  for (int after = 1; after < 1000000 && reachedEnd == 0; after = after + after / 4 + 1) {
    const auto path = FreshCopy();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Only the exit code comes back from the child: 0 cut, 1 finished, 2 threw. Nothing it counts
    // in its own copy of memory is visible to the parent.
    if (child == 0) {
      Interruption cut{after};
      try {
        Migrate(path, ExitChild, &cut);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(1);  // the migration finished before the cut
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "after " << after;
    if (WEXITSTATUS(status) == 1) ++reachedEnd;
    ExpectNothingLost(path, "killed after " + std::to_string(after));
    // The next start migrates what the cut left.
    Interruption none{1 << 30};
    // The limit of 1 << 30 checks is far beyond what this migration needs, so the hook is
    // installed but does not fire.
    Migrate(path, FailStatement, &none);
    ExpectNothingLost(path, "restarted after " + std::to_string(after));
    EXPECT_EQ(Scalar(path, "SELECT number FROM _db_info WHERE name = 'db_version'"), 2);
  }
  EXPECT_EQ(reachedEnd, 1) << "the cuts never reached the end of the migration";
}

TEST_F(StoreReliability, MigrationFailedAtAnyStatementLosesNoRow) {
  bool finished = false;
  for (int after = 1; !finished; after = after + after / 4 + 1) {
    const auto path = FreshCopy();
    // Made anew for each round, so the count restarts at 0.
    Interruption cut{after};
    try {
      Migrate(path, FailStatement, &cut);
      finished = true;
    } catch (const std::exception&) {
    }
    ExpectNothingLost(path, "failed after " + std::to_string(after));
    // Ends the test if ever larger limits still do not let the migration finish.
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
  // The first 8192 bytes stay intact, so the file passes for a database at first sight and must be
  // caught by a closer look than its header.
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
    EXPECT_EQ(testdata::ReadBytes(path), before);
  }
}

TEST_F(StoreReliability, LockedFileIsRefused) {
  const auto path = FreshCopy();
  engine::SqlConnection other(path, engine::SqlOpenMode::ReadWrite);
  // An exclusive lock keeps other connections from reading as well as writing when a rollback
  // journal is used, so the store cannot even look at the schema.
  other.Execute("BEGIN EXCLUSIVE");
  try {
    OpenStore(path, {});
    ADD_FAILURE() << "locked file was opened";
  } catch (const DataManagerException& error) {
    EXPECT_STREQ(error.what(), "Database file is locked");
  }
  other.Execute("ROLLBACK");
}

}  // namespace
