/*
 * Runs the SQL connection against real files: tables and rows through record types, free
 * statements with bound values, and the kinds of error it reports. Each test starts with a new
 * database in a temporary folder. Failures are mostly checked by passing an action to FailureOf,
 * which gives the error kind, or none if the action succeeds. The later tests turn to opening:
 * missing files, folders, write-protected files and odd names, and finally to waiting for a lock
 * that a second connection holds.
 */
#include "engine/sql/SqlConnection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SqlTestTypes.h"
#include "support/DataTestFiles.h"
#include "support/TestHelpers.h"

namespace {

using engine::SqlErrorKind;
using engine::SqlOpenMode;
using sqltest::Barrel;
using sqltest::BarrelType;
using sqltest::Crate;
using sqltest::CrateType;
using sqltest::FailureOf;
using testing_support::MessageOf;

class SqlConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers the type before any test uses the connection; the call is cheap to repeat, as
    // later calls return the same description.
    BarrelType();
    db = std::make_unique<engine::SqlConnection>(File(), SqlOpenMode::ReadWriteCreate);
  }
  std::string File() const { return folder.File("t.db"); }
  // Must stay above db: members are destroyed in reverse order, so the connection closes before
  // the folder object goes.
  testdata::TempFolder folder;
  std::unique_ptr<engine::SqlConnection> db;
};

// SQLite writes some declared types in capitals.
std::string Lower(std::string text) {
  // The cast to unsigned char keeps tolower defined for bytes above 127, which may be negative as
  // plain char.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(SqlConnectionTest, CreatedTableDeclaresTheColumnsInOrder) {
  db->CreateTable(CrateType());
  const auto info = db->ListColumns("Crate");
  ASSERT_EQ(info.size(), 5u);
  const char* names[] = {"id", "label", "weight", "stamp", "exact"};
  const char* types[] = {"integer", "varchar(140)", "float", "bigint", "float"};
  for (std::size_t i = 0; i < info.size(); ++i) {
    EXPECT_EQ(info[i].name, names[i]);
    EXPECT_EQ(Lower(info[i].type), types[i]);
  }
  EXPECT_EQ(info[0].pk, 1);
  EXPECT_EQ(info[0].notnull, 1);
  EXPECT_EQ(info[1].pk, 0);
  EXPECT_EQ(db->ListTables(), std::vector<std::string>{"Crate"});

  // What the type declares is what the file reports, and the layouts of every
  // table come in one listing.
  const auto declared = engine::DeclaredColumns(CrateType());
  // The loop below indexes both lists with one counter, so their sizes must agree before it runs.
  ASSERT_EQ(declared.size(), info.size());
  for (std::size_t i = 0; i < info.size(); ++i) {
    EXPECT_EQ(declared[i].name, info[i].name);
    EXPECT_EQ(Lower(declared[i].type), Lower(info[i].type));
    EXPECT_EQ(declared[i].notnull, info[i].notnull);
    EXPECT_EQ(declared[i].pk, info[i].pk);
  }
  // The table name differs from the type's name and contains quotes, so every statement on this
  // path has to quote it properly. The name must come back from the listing without the added
  // quotes.
  db->CreateTable(BarrelType(), "Odd \"name\"");
  const auto layouts = db->ListTableLayouts();
  ASSERT_EQ(layouts.size(), 2u);
  EXPECT_EQ(layouts[0].name, "Crate");
  EXPECT_EQ(layouts[0].columns.size(), 5u);
  EXPECT_EQ(layouts[1].name, "Odd \"name\"");
  ASSERT_EQ(layouts[1].columns.size(), 2u);
  EXPECT_EQ(layouts[1].columns[1].name, "volume");
  // One at a time they are the same, and each table can be read whole meanwhile.
  std::vector<std::string> seen;
  db->ForEachTableLayout([&](const engine::SqlTableInfo& table) {
    seen.push_back(table.name + ":" + std::to_string(table.columns.size()));
    // Runs a full select while the listing is still in progress, which shows that the callback may
    // use the same connection.
    if (table.name == "Crate") {
      EXPECT_TRUE(db->SelectAll(CrateType()).empty());
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Crate:5", "Odd \"name\":2"}));
}

TEST_F(SqlConnectionTest, RowsRoundTripAndUpdateDeleteWorkById) {
  db->CreateTable(CrateType());
  Crate a;
  a.id = 3;
  // Holds both kinds of quote and a complete statement; it must return as plain text, with the
  // table still there.
  a.label = "it's \"quoted\"; DROP TABLE Crate";
  a.weight = 1.5f;
  // Needs more than 32 bits, so a narrowing anywhere between record and column would show.
  a.stamp = 4102444800LL;
  a.exact = 0.1;
  db->Insert(CrateType(), a);
  EXPECT_EQ(db->SelectLastId(CrateType()), 3);

  auto back = std::static_pointer_cast<Crate>(db->SelectById(CrateType(), 3));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->label, a.label);
  EXPECT_FLOAT_EQ(back->weight, 1.5f);
  EXPECT_EQ(back->stamp, 4102444800LL);
  EXPECT_DOUBLE_EQ(back->exact, 0.1);

  back->label = "changed";
  // Update and Delete return the number of rows changed: 1 here, and 0 for an id that is not in
  // the table, without an error.
  EXPECT_EQ(db->Update(CrateType(), *back), 1);
  Crate ghost;
  ghost.id = 99;
  EXPECT_EQ(db->Update(CrateType(), ghost), 0);
  EXPECT_EQ(std::static_pointer_cast<Crate>(db->SelectAll(CrateType()).at(0))->label, "changed");

  EXPECT_EQ(db->Delete(CrateType(), 99), 0);
  EXPECT_EQ(db->Delete(CrateType(), 3), 1);
  EXPECT_EQ(db->SelectById(CrateType(), 3), nullptr);
  // With the only row deleted, the last id falls back to 0.
  EXPECT_EQ(db->SelectLastId(CrateType()), 0);
}

TEST_F(SqlConnectionTest, ReadingMatchesColumnsByName) {
  // Columns in another order, one missing, one extra, NULLs, and values of
  // another kind than their field, which convert as SQLite converts them.
  db->ExecuteScript(
      "CREATE TABLE Crate (extra TEXT, exact REAL, label TEXT, id INTEGER PRIMARY KEY, stamp);"
      "INSERT INTO Crate VALUES ('x', 2.5, 'one', 1, '12');"
      "INSERT INTO Crate VALUES (NULL, NULL, NULL, 2, 7.9);");
  const auto rows = db->SelectAll(CrateType());
  ASSERT_EQ(rows.size(), 2u);
  auto first = std::static_pointer_cast<Crate>(rows[0]);
  auto second = std::static_pointer_cast<Crate>(rows[1]);
  EXPECT_EQ(first->id, 1);
  EXPECT_EQ(first->label, "one");
  EXPECT_DOUBLE_EQ(first->exact, 2.5);
  EXPECT_EQ(first->weight, 0.0f);
  // The stamp column has no declared type, so SQLite keeps '12' as text and converts it to 12 only
  // when it is read as an integer.
  EXPECT_EQ(first->stamp, 12);
  EXPECT_EQ(second->id, 2);
  EXPECT_EQ(second->label, "");
  EXPECT_EQ(second->exact, 0.0);
  // Reading 7.9 as an integer cuts off the fraction and gives 7; it does not round to 8.
  EXPECT_EQ(second->stamp, 7);
}

TEST_F(SqlConnectionTest, BoundStatementsAndScalars) {
  db->ExecuteScript("CREATE TABLE Notes (name TEXT, number INTEGER, text TEXT)");
  // An empty optional is bound as NULL, which is how the first row gets no text.
  const std::optional<std::string> none;
  EXPECT_EQ(
      db->Execute("INSERT INTO Notes VALUES (?, ?, ?)", {"a'; DROP TABLE Notes; --", 1.5, none}),
      1);
  EXPECT_EQ(db->Execute("INSERT INTO Notes VALUES (?, ?, ?)", {std::string("b"), 2, "two"}), 1);
  // Both rows change, hence 2: the stored 1.5 becomes 11.5 and the 2 becomes 12. An INTEGER column
  // keeps 1.5 as it is, because converting it would lose the fraction.
  EXPECT_EQ(db->Execute("UPDATE Notes SET number = number + ?", {10}), 2);

  EXPECT_EQ(db->QueryScalar<std::int64_t>("SELECT count(*) FROM Notes"), 2);
  EXPECT_EQ(db->QueryScalar<double>("SELECT number FROM Notes WHERE name LIKE 'a%'"), 11.5);
  EXPECT_EQ(db->QueryScalar<std::string>("SELECT text FROM Notes WHERE name = ?", {"b"}), "two");
  // No row, and NULL, are both none.
  EXPECT_EQ(db->QueryScalar<std::string>("SELECT text FROM Notes WHERE name = ?", {"c"}),
            std::nullopt);
  EXPECT_EQ(db->QueryScalar<std::string>("SELECT text FROM Notes WHERE number = 11.5"),
            std::nullopt);

  std::vector<std::string> seen;
  db->Query("SELECT name, number FROM Notes ORDER BY number", {}, [&](const engine::SqlRow& row) {
    // The first row holds 11.5, but int64 cuts it to 11, which is why the expected text below says
    // 11.
    seen.push_back(row.text(0) + "=" + std::to_string(row.int64(1)));
    // A reader may run the same statement again while it runs.
    EXPECT_EQ(db->QueryScalar<std::int64_t>("SELECT count(*) FROM Notes"), 2);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a'; DROP TABLE Notes; --=11", "b=12"}));
  EXPECT_TRUE(db->HasTable("Notes"));
  EXPECT_EQ(db->CountRows("Notes"), 2);
}

TEST_F(SqlConnectionTest, FailuresCarryTheirKind) {
  db->CreateTable(BarrelType());
  Barrel b;
  b.id = 1;
  db->Insert(BarrelType(), b);
  // Each action fails in its own way, and FailureOf turns the exception into the kind to compare.
  // All of them use the same connection, so one failure must not spoil the next case.
  const struct {
    const char* what;
    std::function<void()> action;
    SqlErrorKind kind;
  } cases[] = {
      {"a taken id", [&] { db->Insert(BarrelType(), b); }, SqlErrorKind::Constraint},
      {"a broken statement", [&] { db->Execute("SELEC 1"); }, SqlErrorKind::Error},
      {"a missing table", [&] { db->CountRows("Nothing"); }, SqlErrorKind::Error},
      {"a broken script", [&] { db->ExecuteScript("CREATE TABLE ("); }, SqlErrorKind::Error},
      {"an interruption",
       [&] {
         // SQLite calls the handler after every single step of its virtual machine, and an answer
         // of true stops the statement, so the count is interrupted almost at once.
         db->SetProgressHandler(1, [] { return true; });
         db->QueryScalar<std::int64_t>("SELECT count(*) FROM Barrel");
       },
       SqlErrorKind::Interrupted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FailureOf(c.action), c.kind);
    // Removes the handler again; otherwise every later statement on this connection would be
    // interrupted too.
    db->SetProgressHandler(0, nullptr);
  }
  // A kept statement is usable again after its failure, and a statement that
  // cannot be prepared says why each time.
  b.id = 2;
  EXPECT_NO_THROW(db->Insert(BarrelType(), b));
  // The same broken statement already failed in the table above, and its second failure must still
  // carry the full message.
  EXPECT_EQ(MessageOf<engine::SqlException>([&] { db->Execute("SELEC 1"); }),
            "near \"SELEC\": syntax error");
}

TEST_F(SqlConnectionTest, OpeningRefusesWhatIsNotAFileItMayUse) {
  const auto text = folder.File("text.db");
  // Long enough to be read as a database header, but with the wrong content.
  testdata::WriteBytes(text, std::string(4096, 'x'));
  std::filesystem::create_directory(folder.File("folder.db"));
  const struct {
    const char* what;
    std::string path;
    SqlOpenMode mode;
    SqlErrorKind kind;
  } cases[] = {
      {"a missing file", folder.File("missing.db"), SqlOpenMode::ReadOnly,
       SqlErrorKind::CannotOpen},
      {"a missing file without create", folder.File("missing.db"), SqlOpenMode::ReadWrite,
       SqlErrorKind::CannotOpen},
      {"a folder", folder.File("folder.db"), SqlOpenMode::ReadWriteCreate,
       SqlErrorKind::CannotOpen},
      {"no name", "", SqlOpenMode::ReadWriteCreate, SqlErrorKind::CannotOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The connection is a temporary, so if opening were to succeed it would close again at once
    // and FailureOf would report no failure.
    EXPECT_EQ(FailureOf([&] { engine::SqlConnection(c.path, c.mode); }), c.kind);
  }
  // Two cases above tried this path without permission to create, and a refused open must not
  // leave an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing.db")));

  // A file that is not a database opens, and its first statement says so.
  engine::SqlConnection notDb(text, SqlOpenMode::ReadWrite);
  EXPECT_EQ(FailureOf([&] { notDb.ListTables(); }), SqlErrorKind::NotADatabase);
  // The bytes are compared to show that trying to read the file as a database has not altered it.
  EXPECT_EQ(testdata::ReadBytes(text), std::string(4096, 'x'));
}

TEST_F(SqlConnectionTest, AFileThatCannotBeWrittenIsReadOnlyAtOpen) {
  db->CreateTable(BarrelType());
  // Closes the connection first, so that the file is not held open for writing when its
  // permissions change.
  db.reset();
  testdata::MakeReadOnly(folder, File());
  // A privileged user can write to the file whatever its permission bits say, so the check has to
  // run without those rights. It sums up its result as a string, which is compared outside.
  const std::string outcome = testdata::AsUnprivileged([&] {
    // SQLite on its own falls back to reading when a file is write-protected, and the error would
    // only come with the first write. Both writable modes must therefore be refused at open, while
    // a read-only open works.
    for (SqlOpenMode mode : {SqlOpenMode::ReadWrite, SqlOpenMode::ReadWriteCreate}) {
      const auto kind = FailureOf([&] { engine::SqlConnection(File(), mode); });
      if (kind != SqlErrorKind::ReadOnly) return std::string("writable mode not refused");
    }
    engine::SqlConnection reader(File(), SqlOpenMode::ReadOnly);
    return "read-only, " + std::to_string(reader.ListTables().size()) + " table";
  });
  EXPECT_EQ(outcome, "read-only, 1 table");
}

TEST_F(SqlConnectionTest, NamesAreFilesNeverUrisOrSpecialNames) {
  // The names below are relative, so the test works inside the temporary folder and their files
  // are created there.
  const testdata::InFolder here(folder.Path());
  // SQLite can treat the first name as a database in memory and the other two as URIs. Here each
  // must become a file with just that name.
  for (const char* name : {":memory:", "file:uri.db", "file:other.db?mode=memory"}) {
    SCOPED_TRACE(name);
    {
      engine::SqlConnection named(name, SqlOpenMode::ReadWriteCreate);
      named.CreateTable(BarrelType());
      EXPECT_EQ(named.path(), name);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / name));
    // Opened again after the first connection has closed, so the table can only come from the
    // file; a database in memory would be gone.
    engine::SqlConnection again(name, SqlOpenMode::ReadOnly);
    EXPECT_TRUE(again.HasTable("Barrel"));
  }
  // These are the files that would appear if the names had been read as URIs with the prefix
  // removed.
  EXPECT_FALSE(std::filesystem::exists(folder.File("uri.db")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("other.db")));
}

// Another connection holds the write lock of the file; a statement of ours
// waits for it, pause after pause, up to the busy time-out.
TEST_F(SqlConnectionTest, ALockIsWaitedForUpToTheBusyTimeout) {
  db->CreateTable(BarrelType());
  struct Case {
    const char* what;
    int releaseAfterPauses;  // 0: never
    bool succeeds;
  };
  const Case cases[] = {
      {"released after the first pause", 1, true},
      {"released after twenty pauses", 20, true},
      {"held past the time-out", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SqlConnection other(File(), SqlOpenMode::ReadWrite);
    // An exclusive lock also keeps other connections from reading in the default journal mode, so
    // even the SelectLastId below has to wait.
    other.Execute("BEGIN EXCLUSIVE");
    int pauses = 0;
    std::chrono::milliseconds waited{0};
    engine::SqlConnectionOptions options;
    options.busyTimeout = std::chrono::milliseconds(2000);
    // Takes the place of real sleeping: it adds up the requested pauses and can release the lock
    // from inside one, so a single thread plays both sides and the test does not spend the time.
    // The counter is at least 1 when compared, so a setting of 0 never matches.
    options.wait = [&](std::chrono::milliseconds pause) {
      waited += pause;
      if (++pauses == c.releaseAfterPauses) other.Execute("ROLLBACK");
    };
    engine::SqlConnection waiting(File(), SqlOpenMode::ReadWrite, options);
    Barrel b;
    const auto failure = FailureOf([&] {
      // The next id comes from the table itself: 1 in the first case and 2 in the second, so the
      // cases do not collide.
      b.id = static_cast<int>(waiting.SelectLastId(BarrelType())) + 1;
      waiting.Insert(BarrelType(), b);
    });
    if (c.succeeds) {
      EXPECT_EQ(failure, std::nullopt);
      // Waiting must end with the very pause in which the lock was released, without an extra one.
      EXPECT_EQ(pauses, c.releaseAfterPauses);
      EXPECT_LT(waited, options.busyTimeout);
    } else {
      EXPECT_EQ(failure, SqlErrorKind::Busy);
      // The pauses must add up to exactly 2000 ms, so the last one may not run past the time-out.
      // This is checked before the next statement, which waits as well and adds to the sum.
      EXPECT_EQ(waited, options.busyTimeout);
      EXPECT_EQ(MessageOf<engine::SqlException>([&] { waiting.CountRows("Barrel"); }),
                "database is locked");
      // Frees the lock that this case held to the end, so that the count after the loop can read
      // the file.
      other.Execute("ROLLBACK");
    }
  }
  // One row from each of the two cases that succeeded, and none from the one that timed out.
  EXPECT_EQ(db->CountRows("Barrel"), 2);
}

// Inside a quoted SQL name a double quote is written twice, so a name containing one cannot end
// the quoting early.
TEST(QuoteIdentifier, DoublesInnerQuotes) {
  EXPECT_EQ(engine::QuoteIdentifier("a"), "\"a\"");
  EXPECT_EQ(engine::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

}  // namespace
